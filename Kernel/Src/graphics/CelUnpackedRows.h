// What is found once from a run-length cel's rows for cels drawn again and again, each
// kept for the data and skip colour it was found from.
#pragma once

#include "CelPixels.h"
#include "RleRowUnpack.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// What a cel's pixels were found from: the addresses of its data, its size and its skip
// colour.
class CelDataKey {
public:
    explicit CelDataKey(const CelPixels& cel)
        : mControl(cel.pixels), mLiterals(cel.literals), mRowTable(cel.rowTable), mEnd(cel.end),
          mWidth(cel.width), mHeight(cel.height), mSkipColour(cel.skipColour) {}

    // Whether the cel is the one this key was made from.
    bool Of(const CelPixels& cel) const {
        return cel.pixels == mControl && cel.literals == mLiterals && cel.rowTable == mRowTable &&
               cel.end == mEnd && cel.width == mWidth && cel.height == mHeight &&
               cel.skipColour == mSkipColour;
    }

protected:
    const uint8_t* mControl;
    const uint8_t* mLiterals;
    const uint8_t* mRowTable;
    const uint8_t* mEnd;
    int32_t mWidth;
    int32_t mHeight;
    uint8_t mSkipColour;
};

// A run-length cel unpacked once into plain rows, for cels drawn again and again: each
// pixel holds its literal or fill colour, and the skip colour where a transparent run
// (or the damaged rest of a row) leaves the destination as it is. Drawn through the
// uncompressed blitters with the skip colour, the rows give what the run-length rows give.
// That holds for the drawing rules that test the skip colour on every pixel, unless a
// fill run has the skip colour (drawn from runs, left from plain rows): such a cel, and
// one too large to be worth holding twice, keeps no rows.
class CelUnpackedRows : private CelDataKey {
public:
    // Cels of more pixels than this are drawn from their runs.
    static constexpr int64_t kMaxPixels = 256 * 256;

    // Unpacks every row of a run-length cel.
    explicit CelUnpackedRows(const CelPixels& cel);
    CelUnpackedRows(const CelUnpackedRows&) = delete;
    CelUnpackedRows& operator=(const CelUnpackedRows&) = delete;

    // Whether these rows were unpacked from exactly this cel's data.
    bool From(const CelPixels& cel) const { return Of(cel); }
    // False when the cel keeps no rows.
    bool Usable() const { return mPixels != nullptr; }
    // Describes the rows in out as an uncompressed cel (Usable only), field by field in
    // place: the draw reads them at once, and a copy from a temporary would wait for it.
    void PixelsIn(CelPixels& out) const {
        out.width = mWidth;
        out.height = mHeight;
        out.skipColour = mSkipColour;
        out.compressed = false;
        out.pixels = mPixels.get();
        out.literals = nullptr;
        out.rowTable = nullptr;
        out.end = mPixels.get() + static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight);
        out.drawnFromStart = nullptr;
    }

private:
    std::unique_ptr<uint8_t[]> mPixels;
};

// For each row of a run-length cel, the pixels from its start that may be drawn straight
// into place (RleRowDrawnPixels), found once so that rows drawn again and again are not
// looked at run by run on every draw.
class CelDrawnRows : private CelDataKey {
public:
    // Narrower cels are never drawn straight from their runs into place: they keep none.
    static constexpr int32_t kMinWidth = kRleUnpackSlack + 1;
    // Whether the cel is one that keeps them.
    static bool Keeps(const CelPixels& cel) { return cel.compressed && cel.width >= kMinWidth; }

    // Walks every row of a run-length cel at least kMinWidth wide.
    explicit CelDrawnRows(const CelPixels& cel);
    CelDrawnRows(const CelDrawnRows&) = delete;
    CelDrawnRows& operator=(const CelDrawnRows&) = delete;

    // The pixels of each row when they were found from exactly this cel's data and skip
    // colour, else null.
    const uint16_t* For(const CelPixels& cel) const { return Of(cel) ? mDrawn.get() : nullptr; }

private:
    std::unique_ptr<uint16_t[]> mDrawn;
};
