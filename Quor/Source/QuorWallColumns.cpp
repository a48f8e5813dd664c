#include "QuorWallColumns.h"

#include "QuorFrame.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#if defined(__x86_64__)
#include <immintrin.h>
#define QUOR_WIDE_COLUMNS 1
#define QUOR_WIDE_TARGET __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi")))
#else
#define QUOR_WIDE_COLUMNS 0
#endif

namespace {
constexpr size_t kStride = QuorFrame::kStride;
} // namespace

void QuorWallColumns::DrawPlain(uint8_t* frame, const QuorWallColumn* columns, int count, int k) {
    for (int c = 0; c < count; ++c) {
        const QuorWallColumn& column = columns[c];
        DrawColumn(frame + size_t(column.top) * kStride + size_t(column.column),
                   column.bottom - column.top + 1, column.texels, column.table, column.v,
                   column.step, k);
    }
}

#if QUOR_WIDE_COLUMNS

// GCC's own intrinsics start some registers from an undefined value on purpose.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace {

// A tile holds 64 rows of each column of the group: one 512-bit register per column.
constexpr int kTileRows = 64;

// table [texel] for 64 texels: two 128-byte permutes, chosen by the texel's top bit.
QUOR_WIDE_TARGET inline __m512i Shade(__m512i texel, const uint8_t* table) {
    const __m512i t0 = _mm512_loadu_si512(table), t1 = _mm512_loadu_si512(table + 64);
    const __m512i t2 = _mm512_loadu_si512(table + 128), t3 = _mm512_loadu_si512(table + 192);
    const __m512i low = _mm512_permutex2var_epi8(t0, texel, t1);
    const __m512i high = _mm512_permutex2var_epi8(t2, texel, t3);
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(texel), low, high);
}

// The texels of 64 rows: column [((v + i * step) >> 16) AND mask] for row i. Byte 2 of each
// row's v is its index: two byte permutes gather those of 32 rows each.
QUOR_WIDE_TARGET inline __m512i Texels(__m512i column, uint32_t v, uint32_t step, __m512i mask) {
    const __m512i rows = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m512i ahead = _mm512_set1_epi32(static_cast<int>(step * 16));
    const __m512i a0 =
        _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(v)),
                         _mm512_mullo_epi32(rows, _mm512_set1_epi32(static_cast<int>(step))));
    const __m512i a1 = _mm512_add_epi32(a0, ahead);
    const __m512i a2 = _mm512_add_epi32(a1, ahead);
    const __m512i a3 = _mm512_add_epi32(a2, ahead);
    // Byte 4i + 2 of the 128 bytes of a pair, for i = 0..31, in bytes 0..31 and again in
    // bytes 32..63.
    const __m512i pick = _mm512_set_epi8(
        126, 122, 118, 114, 110, 106, 102, 98, 94, 90, 86, 82, 78, 74, 70, 66, 62, 58, 54, 50, 46,
        42, 38, 34, 30, 26, 22, 18, 14, 10, 6, 2, 126, 122, 118, 114, 110, 106, 102, 98, 94, 90, 86,
        82, 78, 74, 70, 66, 62, 58, 54, 50, 46, 42, 38, 34, 30, 26, 22, 18, 14, 10, 6, 2);
    const __m512i low = _mm512_permutex2var_epi8(a0, pick, a1);
    const __m512i high = _mm512_permutex2var_epi8(a2, pick, a3);
    const __m512i index = _mm512_mask_blend_epi8(~__mmask64{0xFFFFFFFF}, low, high);
    return _mm512_permutexvar_epi8(_mm512_and_si512(index, mask), column);
}

// Sixteen columns of 16 rows in each 128-bit lane become sixteen rows of 16 columns: after
// it x[j] holds row j (of each lane's 16 rows), column c in byte c.
QUOR_WIDE_TARGET inline void Transpose(__m512i (&x)[16]) {
    __m512i pairs[16], quads[16];
#pragma GCC unroll 8
    for (int p = 0; p < 8; ++p) {
        pairs[2 * p] = _mm512_unpacklo_epi8(x[2 * p], x[2 * p + 1]);     // rows 0..7
        pairs[2 * p + 1] = _mm512_unpackhi_epi8(x[2 * p], x[2 * p + 1]); // rows 8..15
    }
#pragma GCC unroll 4
    for (int q = 0; q < 4; ++q) {
        // quads[4q + m]: rows 4m..4m+3 of columns 4q..4q+3.
        quads[4 * q] = _mm512_unpacklo_epi16(pairs[4 * q], pairs[4 * q + 2]);
        quads[4 * q + 1] = _mm512_unpackhi_epi16(pairs[4 * q], pairs[4 * q + 2]);
        quads[4 * q + 2] = _mm512_unpacklo_epi16(pairs[4 * q + 1], pairs[4 * q + 3]);
        quads[4 * q + 3] = _mm512_unpackhi_epi16(pairs[4 * q + 1], pairs[4 * q + 3]);
    }
#pragma GCC unroll 4
    for (int m = 0; m < 4; ++m) {
        // Two rows of columns 0..7 and of columns 8..15 in each.
        const __m512i leftLow = _mm512_unpacklo_epi32(quads[m], quads[4 + m]);
        const __m512i leftHigh = _mm512_unpackhi_epi32(quads[m], quads[4 + m]);
        const __m512i rightLow = _mm512_unpacklo_epi32(quads[8 + m], quads[12 + m]);
        const __m512i rightHigh = _mm512_unpackhi_epi32(quads[8 + m], quads[12 + m]);
        x[4 * m] = _mm512_unpacklo_epi64(leftLow, rightLow);
        x[4 * m + 1] = _mm512_unpackhi_epi64(leftLow, rightLow);
        x[4 * m + 2] = _mm512_unpacklo_epi64(leftHigh, rightHigh);
        x[4 * m + 3] = _mm512_unpackhi_epi64(leftHigh, rightHigh);
    }
}

// The 16 rows of lane L of the tile (rows first + 16L ..), each stored where its columns
// lie inside their rows; rows past last are left.
// When every column of the group covers all of the lane's rows, one mask serves them all.
template <int L>
QUOR_WIDE_TARGET inline void StoreRows(uint8_t* base, const __m512i (&x)[16], int32_t first,
                                       int32_t last, __m512i tops, __m512i bottoms,
                                       __mmask16 lanes) {
    const int32_t from = first + 16 * L;
    if (from > last)
        return;
    const int32_t to = std::min(last, from + 15);
    const __mmask16 whole = _mm512_cmple_epi32_mask(tops, _mm512_set1_epi32(from)) &
                            _mm512_cmpge_epi32_mask(bottoms, _mm512_set1_epi32(to));
    uint8_t* out = base + size_t(from) * kStride;
    if (whole == lanes && to == from + 15) {
#pragma GCC unroll 16
        for (int j = 0; j < 16; ++j, out += kStride)
            _mm_mask_storeu_epi8(out, lanes, _mm512_extracti32x4_epi32(x[j], L));
        return;
    }
    for (int j = 0; j <= to - from; ++j, out += kStride) {
        const __m512i r = _mm512_set1_epi32(from + j);
        const __mmask16 inside =
            _mm512_cmple_epi32_mask(tops, r) & _mm512_cmpge_epi32_mask(bottoms, r);
        _mm_mask_storeu_epi8(out, inside, _mm512_extracti32x4_epi32(x[j], L));
    }
}

} // namespace

bool QuorWallColumns::WideSupported() {
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi");
}

QUOR_WIDE_TARGET void QuorWallColumns::DrawWide(uint8_t* frame, const QuorWallColumn* columns,
                                                int count, int k) {
    if (count <= 0)
        return;
    const int base = GroupBase(columns[0].column);
    const QuorWallColumn* lanes[kGroup] = {};
    __mmask16 used = 0;
    alignas(64) int32_t tops[kGroup], bottoms[kGroup];
    std::fill(tops, tops + kGroup, INT_MAX);
    std::fill(bottoms, bottoms + kGroup, INT_MIN);
    int32_t first = INT_MAX, last = INT_MIN;
    for (int c = 0; c < count; ++c) {
        const QuorWallColumn& column = columns[c];
        const int lane = column.column - base;
        lanes[lane] = &column;
        used = static_cast<__mmask16>(used | (1u << lane));
        tops[lane] = column.top;
        bottoms[lane] = column.bottom;
        first = std::min(first, column.top);
        last = std::max(last, column.bottom);
    }
    const __m512i topRows = _mm512_load_si512(tops), bottomRows = _mm512_load_si512(bottoms);
    const int length = 1 << k;
    const __m512i mask = _mm512_set1_epi8(static_cast<char>(length - 1));
    const __mmask64 texelBytes = k >= kWideBits ? ~__mmask64{0} : (__mmask64{1} << length) - 1;
    uint8_t* const out = frame + base;
    for (int32_t tile = first; tile <= last; tile += kTileRows) {
        __m512i x[kGroup];
#pragma GCC unroll 16
        for (int lane = 0; lane < kGroup; ++lane) {
            const QuorWallColumn* column = lanes[lane];
            if (column == nullptr || column->top >= tile + kTileRows || column->bottom < tile) {
                x[lane] = _mm512_setzero_si512();
                continue;
            }
            const uint32_t v = column->v + static_cast<uint32_t>(tile - column->top) * column->step;
            const __m512i texels = _mm512_maskz_loadu_epi8(texelBytes, column->texels);
            x[lane] = Shade(Texels(texels, v, column->step, mask), column->table);
        }
        Transpose(x);
        const int32_t tileLast = std::min(last, tile + kTileRows - 1);
        StoreRows<0>(out, x, tile, tileLast, topRows, bottomRows, used);
        StoreRows<1>(out, x, tile, tileLast, topRows, bottomRows, used);
        StoreRows<2>(out, x, tile, tileLast, topRows, bottomRows, used);
        StoreRows<3>(out, x, tile, tileLast, topRows, bottomRows, used);
    }
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#else

bool QuorWallColumns::WideSupported() {
    return false;
}

void QuorWallColumns::DrawWide(uint8_t* frame, const QuorWallColumn* columns, int count, int k) {
    DrawPlain(frame, columns, count, k);
}

#endif
