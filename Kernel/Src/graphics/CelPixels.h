// A cel's pixels resolved to addresses inside its data, and the reader of run-length rows.
//
// Run-length rows (compression 138): the row table holds 2 x height 32-bit entries, entry
// y the offset of row y's control bytes from the control base, entry height + y the
// offset of its literal bytes from the literal base. Control byte c: below 0x80 copies c
// literal bytes, 0x80..0xBF repeats the next literal byte c & 0x3F times, 0xC0 and up
// leaves c & 0x3F pixels of the skip colour.
#pragma once

#include "ByteOrder.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

constexpr int32_t kCompressionNone = 0;
constexpr int32_t kCompressionRle = 138;

struct RleRun {
    enum Kind : uint8_t { kLiteral, kFill, kSkip };
    Kind kind = kSkip;
    int32_t count = 0;
    const uint8_t* literals = nullptr; // literal run: its bytes; fill run: its colour
};

// Walks one row's runs. Every run is cut at the row's width, and the streams are never
// read past their ends: a row whose bytes run out is reported as damaged.
class RleRowReader {
public:
    RleRowReader() = default;
    RleRowReader(const uint8_t* control, const uint8_t* controlEnd, const uint8_t* literals,
                 const uint8_t* literalsEnd, int32_t width)
        : mControl(control), mControlEnd(controlEnd), mLiterals(literals),
          mLiteralsEnd(literalsEnd), mLeft(width) {}
    static RleRowReader DamagedRow() {
        RleRowReader reader;
        reader.mDamaged = true;
        return reader;
    }

    // The next run; false when the row is complete or damaged.
    bool Next(RleRun& run) {
        while (mLeft > 0) {
            if (mControl >= mControlEnd)
                return Fail();
            const uint8_t c = *mControl++;
            int32_t count;
            if (c < 0x80) {
                count = c;
                if (mLiteralsEnd - mLiterals < count)
                    return Fail();
                run.kind = RleRun::kLiteral;
                run.literals = mLiterals;
                mLiterals += count;
            } else if (c < 0xC0) {
                count = c & 0x3F;
                if (mLiterals >= mLiteralsEnd)
                    return Fail();
                run.kind = RleRun::kFill;
                run.literals = mLiterals++;
            } else {
                count = c & 0x3F;
                run.kind = RleRun::kSkip;
                run.literals = nullptr;
            }
            if (count == 0)
                continue;
            run.count = count < mLeft ? count : mLeft;
            mLeft -= run.count;
            return true;
        }
        return false;
    }
    // Walks the next `count` pixels of the row (fewer when the row ends or is damaged
    // first) in one go, as Next would: literal(at, bytes, n) for each literal run and
    // fill(at, n, colour) for each fill run, `at` counting pixels from the walk's start;
    // skip runs are passed over.
    template <class Literal, class Fill> void Walk(int32_t count, Literal&& literal, Fill&& fill) {
        const uint8_t* control = mControl;
        const uint8_t* literals = mLiterals;
        const int32_t end = count < mLeft ? count : mLeft;
        int32_t at = 0;
        while (at < end) {
            if (control >= mControlEnd) {
                Fail();
                return;
            }
            const uint8_t c = *control++;
            const int32_t count = c < 0x80 ? c : c & 0x3F;
            const int32_t n = count < end - at ? count : end - at;
            if (c < 0x80) {
                if (mLiteralsEnd - literals < count) {
                    Fail();
                    return;
                }
                literal(at, literals, n);
                literals += count;
            } else if (c < 0xC0) {
                if (literals >= mLiteralsEnd) {
                    Fail();
                    return;
                }
                fill(at, n, *literals++);
            }
            at += n;
        }
        mControl = control;
        mLiterals = literals;
        mLeft -= at;
    }
    bool Damaged() const { return mDamaged; }
    // Where the next run starts and the pixels left, for decoders of their own.
    const uint8_t* Control() const { return mControl; }
    const uint8_t* ControlEnd() const { return mControlEnd; }
    const uint8_t* LiteralsAt() const { return mLiterals; }
    const uint8_t* LiteralsEnd() const { return mLiteralsEnd; }
    int32_t Left() const { return mLeft; }

private:
    bool Fail() {
        mDamaged = true;
        mLeft = 0;
        return false;
    }

    const uint8_t* mControl = nullptr;
    const uint8_t* mControlEnd = nullptr;
    const uint8_t* mLiterals = nullptr;
    const uint8_t* mLiteralsEnd = nullptr;
    int32_t mLeft = 0;
    bool mDamaged = false;
};

// What a blitter reads of a cel, with every offset already turned into an address that
// lies inside the cel's data.
struct CelPixels {
    int32_t width = 0;
    int32_t height = 0;
    uint8_t skipColour = 0;
    bool compressed = false;
    const uint8_t* pixels = nullptr;   // uncompressed pixels, or the control base
    const uint8_t* literals = nullptr; // literal base (compressed)
    const uint8_t* rowTable = nullptr; // row table (compressed)
    const uint8_t* end = nullptr;      // end of the cel's data
    // Compressed: for each row, the pixels from its start that may be drawn straight into
    // place (RleRowDrawnPixels, found once for the cel: CelDrawnRows); null where not known.
    const uint16_t* drawnFromStart = nullptr;

    // Uncompressed row y.
    const uint8_t* Row(int32_t y) const {
        return pixels + static_cast<size_t>(y) * static_cast<size_t>(width);
    }
    // Reader of compressed row y; a damaged reader when the row's streams lie outside the
    // data.
    RleRowReader RleRow(int32_t y) const {
        const uint32_t controlAt = LoadU32(rowTable + 4 * static_cast<size_t>(y));
        const uint32_t literalAt = LoadU32(rowTable + 4 * (static_cast<size_t>(height) + y));
        if (controlAt > static_cast<size_t>(end - pixels) ||
            literalAt > static_cast<size_t>(end - literals))
            return RleRowReader::DamagedRow();
        return RleRowReader(pixels + controlAt, end, literals + literalAt, end, width);
    }
};
