// The pixels of textured wall columns: rows top..bottom of a frame column, each pixel
// table [texels [(v >> 16) mod length]] with v rising by step per row. A plain drawer for
// one column and, where the processor has AVX-512 (VBMI) or AVX2, a wide one that draws a
// group of neighbouring columns of one wall together, a tile of rows at a time, and stores
// whole rows of the group. All give the same pixels.
#pragma once

#include "QuorFrame.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// One column of a group: its frame column and rows, its texture column and shade table,
// and v at row top (the texture's row offset included), 16.16 wrapping in 32 bits.
struct QuorWallColumn {
    int32_t column = 0, top = 0, bottom = 0;
    const uint8_t* texels = nullptr;
    const uint8_t* table = nullptr;
    uint32_t v = 0, step = 0;
};

namespace QuorWallColumns {

// The columns of a group lie in GroupBase (first.column) .. that + kGroup - 1, in rising
// order: a group's rows never reach past the frame's width.
constexpr int kGroup = 16;
constexpr int GroupBase(int firstColumn) {
    return firstColumn < QuorFrame::kStride - kGroup ? firstColumn : QuorFrame::kStride - kGroup;
}
// The wide drawer takes texture columns of 2^k texels for 1 <= k <= kWideBits.
constexpr int kWideBits = 6;

// DrawColumn below with v and step shifted left by 16 - k (only bits 16..15+k of v count:
// so held, the texel index is the top k bits, without a mask).
inline void DrawShiftedColumn(uint8_t* __restrict out, int32_t rows,
                              const uint8_t* __restrict texels, const uint8_t* __restrict table,
                              uint32_t v, uint32_t step, int k) {
    constexpr size_t kStride = QuorFrame::kStride;
    const int down = 32 - k;
    auto four = [&](uint8_t* at, uint32_t from) {
        const uint32_t i0 = from >> down, i1 = (from + step) >> down;
        const uint32_t i2 = (from + 2 * step) >> down, i3 = (from + 3 * step) >> down;
        at[0] = table[texels[i0]];
        at[kStride] = table[texels[i1]];
        at[2 * kStride] = table[texels[i2]];
        at[3 * kStride] = table[texels[i3]];
    };
    if (rows < 4) {
        for (int32_t r = 0; r < rows; ++r, out += kStride, v += step)
            *out = table[texels[v >> down]];
        return;
    }
    // Four rows at a time, the last four ending at the column's last row: past a multiple of
    // four they draw again rows drawn already, with the same pixels. The column's length
    // takes no branch of its own.
    uint8_t* const last = out + size_t(rows - 4) * kStride;
    const uint32_t lastV = v + static_cast<uint32_t>(rows - 4) * step;
    for (; out < last; out += 4 * kStride, v += 4 * step)
        four(out, v);
    four(last, lastV);
}

// Rows rows of one column from out on, at the frame's stride, for a column of 2^k texels
// (1 <= k <= 16). Inline: most columns are a few rows, where the call would cost as much.
inline void DrawColumn(uint8_t* __restrict out, int32_t rows, const uint8_t* __restrict texels,
                       const uint8_t* __restrict table, uint32_t v, uint32_t step, int k) {
    DrawShiftedColumn(out, rows, texels, table, v << (16 - k), step << (16 - k), k);
}

// The rows of a wall along its columns in 16.16: column i's top row is the 32 bits of
// (top + i * topStep) >> 16, its bottom row likewise.
struct WallEdges {
    int64_t top = 0, topStep = 0, bottom = 0, bottomStep = 0;
};
// What of a column a wall's drawing would change: its ceiling (rows 0..top), its floor
// (rows bottom..), its wall rows.
struct WallParts {
    bool ceiling = false, floor = false, wall = false;
};
// Whether a wall leaves a column with the window windowTop..windowBottom as it is: the
// ceiling's rows clipped to the window (windowTop..min (top, windowBottom)), the floor's
// (max (bottom, windowTop)..windowBottom) and the wall's (max (top, windowTop)..min
// (bottom, windowBottom)) each hold no row.
constexpr bool Untouched(int32_t windowTop, int32_t windowBottom, int32_t top, int32_t bottom,
                         WallParts parts) {
    return (!parts.ceiling || windowTop >= std::min(top, windowBottom)) &&
           (!parts.floor || std::max(bottom, windowTop) >= windowBottom) &&
           (!parts.wall || std::max(top, windowTop) >= std::min(bottom, windowBottom));
}
// How many columns a wall leaves as they are from its first on, at most count: columns
// 0..result - 1 are untouched, column result (when below count) is not. The windows of
// the columns are windowTops [i]..windowBottoms [i]. Several columns at a time where their
// rows fit 16.16 in 32 bits, by the widest lanes the processor has.
int UntouchedColumns(const int32_t* windowTops, const int32_t* windowBottoms, WallEdges edges,
                     int count, WallParts parts);
// The same by the four-lane test alone (avx2 false), or eight columns at a time where the
// processor has AVX2 (avx2 true; four at a time where it has not).
int UntouchedColumns(bool avx2, const int32_t* windowTops, const int32_t* windowBottoms,
                     WallEdges edges, int count, WallParts parts);
// The first with the parts known to the compiler, as a wall's column loop knows them.
template <bool kCeiling, bool kFloor, bool kWall>
int UntouchedColumnsOf(const int32_t* windowTops, const int32_t* windowBottoms, WallEdges edges,
                       int count);

// A group of columns of 2^k texels (1 <= k <= kWideBits) into the frame, column by column.
void DrawPlain(uint8_t* frame, const QuorWallColumn* columns, int count, int k);

// The wide drawers: AVX-512 (VBMI), and AVX2 (for groups of columns of 16 texels or more
// whose rows span enough of the frame to gain; any other group it draws column by column).
enum class WideKernel { kAvx2, kAvx512 };
bool Supported(WideKernel kernel);
// The same group as DrawPlain, a tile of rows at a time; only where Supported (kernel).
void DrawWide(WideKernel kernel, uint8_t* frame, const QuorWallColumn* columns, int count, int k);

// Whether DrawWide below can draw a group of columns of 2^k texels whose rows lie in
// first..last other than column by column (else DrawPlain draws it the same for less).
bool MayDrawWide(int64_t first, int64_t last, int k);

// Whether this processor runs either, and the group by the faster one it runs.
inline bool WideSupported() {
    return Supported(WideKernel::kAvx512) || Supported(WideKernel::kAvx2);
}
inline void DrawWide(uint8_t* frame, const QuorWallColumn* columns, int count, int k) {
    DrawWide(Supported(WideKernel::kAvx512) ? WideKernel::kAvx512 : WideKernel::kAvx2, frame,
             columns, count, k);
}

} // namespace QuorWallColumns
