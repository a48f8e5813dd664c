// A run-length cel unpacked once into plain rows, for cels drawn again and again: each
// pixel holds its literal or fill colour, and the skip colour where a transparent run
// (or the damaged rest of a row) leaves the destination as it is. Drawn through the
// uncompressed blitters with the skip colour, the rows give what the run-length rows give.
// That holds for the drawing rules that test the skip colour on every pixel, unless a
// fill run has the skip colour (drawn from runs, left from plain rows): such a cel, and
// one too large to be worth holding twice, keeps no rows.
#pragma once

#include "CelPixels.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class CelUnpackedRows {
public:
    // Cels of more pixels than this are drawn from their runs.
    static constexpr int64_t kMaxPixels = 256 * 256;

    // Unpacks every row of a run-length cel.
    explicit CelUnpackedRows(const CelPixels& cel);
    CelUnpackedRows(const CelUnpackedRows&) = delete;
    CelUnpackedRows& operator=(const CelUnpackedRows&) = delete;

    // Whether these rows were unpacked from exactly this cel's data.
    bool From(const CelPixels& cel) const {
        return cel.pixels == mControl && cel.literals == mLiterals && cel.rowTable == mRowTable &&
               cel.end == mEnd && cel.width == mWidth && cel.height == mHeight &&
               cel.skipColour == mSkipColour;
    }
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
    }

private:
    const uint8_t* mControl;
    const uint8_t* mLiterals;
    const uint8_t* mRowTable;
    const uint8_t* mEnd;
    int32_t mWidth;
    int32_t mHeight;
    uint8_t mSkipColour;
    std::unique_ptr<uint8_t[]> mPixels;
};
