#include "QuorWallColumns.h"

#include "QuorFrame.h"
#include "QuorShadeVectors.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstring>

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

namespace {

using QuorWallColumns::WallEdges;
using QuorWallColumns::WallParts;

// Columns c..count - 1 one by one, by the plain test (edges at column c).
template <bool kCeiling, bool kFloor, bool kWall>
int PlainUntouched(const int32_t* windowTops, const int32_t* windowBottoms, WallEdges edges, int c,
                   int count) {
    for (; c < count; ++c) {
        if (!QuorWallColumns::Untouched(
                windowTops[c], windowBottoms[c], static_cast<int32_t>(edges.top >> 16),
                static_cast<int32_t>(edges.bottom >> 16), WallParts{kCeiling, kFloor, kWall}))
            return c;
        edges.top += edges.topStep;
        edges.bottom += edges.bottomStep;
    }
    return count;
}

#if defined(__x86_64__)

// Four columns at a time in SSE2 lanes (part of the x86-64 baseline) where the rows of
// all the columns fit 16.16 in 32 bits (their 32-bit sums wrap to the same bits); a wall
// whose rows reach further, close by the camera, takes the plain test.
constexpr int kLanes = 4;

// Whether edge + i * step fits in 32 bits for i = 0..count - 1.
bool RowsFit(int64_t edge, int64_t step, int count) {
    auto fits = [](int64_t v) {
        return static_cast<uint64_t>(v - int64_t{INT32_MIN}) <= uint64_t{UINT32_MAX};
    };
    return fits(edge) && fits(edge + step * (count - 1));
}

// NAME: the test LANES columns at a time in vectors V of the intrinsics P (P##...##SI for
// the whole-vector ones), for a count of LANES columns or more; FEWER takes fewer.
#define QUOR_DEFINE_UNTOUCHED(NAME, TARGET, V, P, SI, LANES, FEWER)                                \
    template <bool kCeiling, bool kFloor, bool kWall>                                              \
    TARGET int NAME(const int32_t* windowTops, const int32_t* windowBottoms, WallEdges edges,      \
                    int count) {                                                                   \
        if (count < LANES)                                                                         \
            return FEWER<kCeiling, kFloor, kWall>(windowTops, windowBottoms, edges, count);        \
        if (!RowsFit(edges.top, edges.topStep, count) ||                                           \
            !RowsFit(edges.bottom, edges.bottomStep, count))                                       \
            return PlainUntouched<kCeiling, kFloor, kWall>(windowTops, windowBottoms, edges, 0,    \
                                                           count);                                 \
        /* Lane i's rows from i steps, as 32-bit sums that wrap. */                                \
        alignas(32) int32_t steps[2][LANES];                                                       \
        for (int i = 0; i < LANES; ++i) {                                                          \
            steps[0][i] =                                                                          \
                static_cast<int32_t>(static_cast<uint32_t>(edges.topStep) * uint32_t(i));          \
            steps[1][i] =                                                                          \
                static_cast<int32_t>(static_cast<uint32_t>(edges.bottomStep) * uint32_t(i));       \
        }                                                                                          \
        const V topSteps = P##loadu_##SI(reinterpret_cast<const V*>(steps[0]));                    \
        const V bottomSteps = P##loadu_##SI(reinterpret_cast<const V*>(steps[1]));                 \
        /* Bit i set where column at + i is touched. */                                            \
        auto touched = [&](int at) TARGET {                                                        \
            const V tops = P##loadu_##SI(reinterpret_cast<const V*>(windowTops + at));             \
            const V bottoms = P##loadu_##SI(reinterpret_cast<const V*>(windowBottoms + at));       \
            const V top = P##srai_epi32(                                                           \
                P##add_epi32(P##set1_epi32(static_cast<int32_t>(edges.top + edges.topStep * at)),  \
                             topSteps),                                                            \
                16);                                                                               \
            const V bottom = P##srai_epi32(                                                        \
                P##add_epi32(                                                                      \
                    P##set1_epi32(static_cast<int32_t>(edges.bottom + edges.bottomStep * at)),     \
                    bottomSteps),                                                                  \
                16);                                                                               \
            /* Untouched without min and max: a part touches a column when the window holds */     \
            /* two rows or more and the part's clipped rows hold one. */                           \
            V parts = P##setzero_##SI();                                                           \
            if constexpr (kCeiling)                                                                \
                parts = P##or_##SI(parts, P##cmpgt_epi32(top, tops));                              \
            if constexpr (kFloor)                                                                  \
                parts = P##or_##SI(parts, P##cmpgt_epi32(bottoms, bottom));                        \
            if constexpr (kWall)                                                                   \
                parts = P##or_##SI(parts, P##and_##SI(P##and_##SI(P##cmpgt_epi32(bottom, top),     \
                                                                  P##cmpgt_epi32(bottoms, top)),   \
                                                      P##cmpgt_epi32(bottom, tops)));              \
            const V lanes = P##and_##SI(P##cmpgt_epi32(bottoms, tops), parts);                     \
            return static_cast<uint32_t>(P##movemask_ps(P##cast##SI##_ps(lanes)));                 \
        };                                                                                         \
        int c = 0;                                                                                 \
        for (; c + LANES <= count; c += LANES) {                                                   \
            if (const uint32_t lanes = touched(c); lanes != 0)                                     \
                return c + std::countr_zero(lanes);                                                \
        }                                                                                          \
        if (c == count)                                                                            \
            return count;                                                                          \
        /* The last columns within the last lanes, the ones before them known untouched. */        \
        const int at = count - LANES;                                                              \
        const uint32_t lanes = touched(at);                                                        \
        return lanes != 0 ? at + std::countr_zero(lanes) : count;                                  \
    }

// Every column by the plain test.
template <bool kCeiling, bool kFloor, bool kWall>
int PlainFrom0(const int32_t* windowTops, const int32_t* windowBottoms, WallEdges edges,
               int count) {
    return PlainUntouched<kCeiling, kFloor, kWall>(windowTops, windowBottoms, edges, 0, count);
}

#define QUOR_NO_TARGET
QUOR_DEFINE_UNTOUCHED(UntouchedOf, QUOR_NO_TARGET, __m128i, _mm_, si128, kLanes, PlainFrom0)
// The same eight columns at a time in AVX2 lanes.
QUOR_DEFINE_UNTOUCHED(UntouchedAvx2, __attribute__((target("avx2"))), __m256i, _mm256_, si256, 8,
                      UntouchedOf)

bool UntouchedAvx2Supported() {
    static const bool supported = __builtin_cpu_supports("avx2");
    return supported;
}

#else

template <bool kCeiling, bool kFloor, bool kWall>
int UntouchedOf(const int32_t* windowTops, const int32_t* windowBottoms, WallEdges edges,
                int count) {
    return PlainUntouched<kCeiling, kFloor, kWall>(windowTops, windowBottoms, edges, 0, count);
}

#endif

} // namespace

int QuorWallColumns::UntouchedColumns(const int32_t* windowTops, const int32_t* windowBottoms,
                                      WallEdges edges, int count, WallParts parts) {
#if defined(__x86_64__)
    return UntouchedColumns(UntouchedAvx2Supported(), windowTops, windowBottoms, edges, count,
                            parts);
#else
    return UntouchedColumns(false, windowTops, windowBottoms, edges, count, parts);
#endif
}

template <bool kCeiling, bool kFloor, bool kWall>
int QuorWallColumns::UntouchedColumnsOf(const int32_t* windowTops, const int32_t* windowBottoms,
                                        WallEdges edges, int count) {
#if defined(__x86_64__)
    if (UntouchedAvx2Supported())
        return UntouchedAvx2<kCeiling, kFloor, kWall>(windowTops, windowBottoms, edges, count);
#endif
    return UntouchedOf<kCeiling, kFloor, kWall>(windowTops, windowBottoms, edges, count);
}

#define QUOR_UNTOUCHED_OF(C, F, W)                                                                 \
    template int QuorWallColumns::UntouchedColumnsOf<C, F, W>(const int32_t*, const int32_t*,      \
                                                              WallEdges, int);
QUOR_UNTOUCHED_OF(true, true, true)
QUOR_UNTOUCHED_OF(true, true, false)
QUOR_UNTOUCHED_OF(true, false, true)
QUOR_UNTOUCHED_OF(true, false, false)
QUOR_UNTOUCHED_OF(false, true, true)
QUOR_UNTOUCHED_OF(false, true, false)
QUOR_UNTOUCHED_OF(false, false, true)
QUOR_UNTOUCHED_OF(false, false, false)
#undef QUOR_UNTOUCHED_OF

int QuorWallColumns::UntouchedColumns(bool avx2, const int32_t* windowTops,
                                      const int32_t* windowBottoms, WallEdges edges, int count,
                                      WallParts parts) {
    auto by = [&]<bool kCeiling, bool kFloor, bool kWall>() {
        if (avx2)
            return UntouchedColumnsOf<kCeiling, kFloor, kWall>(windowTops, windowBottoms, edges,
                                                               count);
        return UntouchedOf<kCeiling, kFloor, kWall>(windowTops, windowBottoms, edges, count);
    };
    auto of = [&]<bool kCeiling, bool kFloor>() {
        return parts.wall ? by.template operator()<kCeiling, kFloor, true>()
                          : by.template operator()<kCeiling, kFloor, false>();
    };
    if (parts.ceiling)
        return parts.floor ? of.template operator()<true, true>()
                           : of.template operator()<true, false>();
    return parts.floor ? of.template operator()<false, true>()
                       : of.template operator()<false, false>();
}

#if QUOR_WIDE_COLUMNS

// GCC's own intrinsics start some registers from an undefined value on purpose.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace {

using QuorWallColumns::GroupBase;
using QuorWallColumns::kGroup;
using QuorWallColumns::kWideBits;

// A group's columns by their lane (column - base), with their rows (a lane without a
// column covers no row) and the rows of the whole group.
struct GroupLanes {
    GroupLanes(const QuorWallColumn* columns, int count) : base(GroupBase(columns[0].column)) {
        std::fill(tops, tops + kGroup, INT_MAX);
        std::fill(bottoms, bottoms + kGroup, INT_MIN);
        for (int c = 0; c < count; ++c) {
            const QuorWallColumn& column = columns[c];
            const int lane = column.column - base;
            lanes[lane] = &column;
            used |= 1u << lane;
            tops[lane] = column.top;
            bottoms[lane] = column.bottom;
            first = std::min(first, column.top);
            last = std::max(last, column.bottom);
        }
    }
    // Whether the lane's column has rows in tile .. tile + rows - 1, and its v at row tile.
    bool Meets(int lane, int32_t tile, int32_t rows, uint32_t& v) const {
        const QuorWallColumn* column = lanes[lane];
        if (column == nullptr || column->top >= tile + rows || column->bottom < tile)
            return false;
        v = column->v + static_cast<uint32_t>(tile - column->top) * column->step;
        return true;
    }

    int base;
    const QuorWallColumn* lanes[kGroup] = {};
    uint32_t used = 0;
    alignas(64) int32_t tops[kGroup];
    alignas(64) int32_t bottoms[kGroup];
    int32_t first = INT_MAX, last = INT_MIN;
};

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
// it x[j] holds row j (of each lane's 16 rows), column c in byte c. Defined for the
// 512-bit registers and the 256-bit ones (P the prefix of their intrinsics).
#define QUOR_DEFINE_TRANSPOSE(TARGET, V, P)                                                        \
    TARGET inline void Transpose(V(&x)[16]) {                                                      \
        V pairs[16], quads[16];                                                                    \
        _Pragma("GCC unroll 8") for (int p = 0; p < 8; ++p) {                                      \
            pairs[2 * p] = P##unpacklo_epi8(x[2 * p], x[2 * p + 1]);     /* rows 0..7 */           \
            pairs[2 * p + 1] = P##unpackhi_epi8(x[2 * p], x[2 * p + 1]); /* rows 8..15 */          \
        }                                                                                          \
        /* quads[4q + m]: rows 4m..4m+3 of columns 4q..4q+3. */                                    \
        _Pragma("GCC unroll 4") for (int q = 0; q < 4; ++q) {                                      \
            quads[4 * q] = P##unpacklo_epi16(pairs[4 * q], pairs[4 * q + 2]);                      \
            quads[4 * q + 1] = P##unpackhi_epi16(pairs[4 * q], pairs[4 * q + 2]);                  \
            quads[4 * q + 2] = P##unpacklo_epi16(pairs[4 * q + 1], pairs[4 * q + 3]);              \
            quads[4 * q + 3] = P##unpackhi_epi16(pairs[4 * q + 1], pairs[4 * q + 3]);              \
        }                                                                                          \
        /* Two rows of columns 0..7 and of columns 8..15 in each. */                               \
        _Pragma("GCC unroll 4") for (int m = 0; m < 4; ++m) {                                      \
            const V leftLow = P##unpacklo_epi32(quads[m], quads[4 + m]);                           \
            const V leftHigh = P##unpackhi_epi32(quads[m], quads[4 + m]);                          \
            const V rightLow = P##unpacklo_epi32(quads[8 + m], quads[12 + m]);                     \
            const V rightHigh = P##unpackhi_epi32(quads[8 + m], quads[12 + m]);                    \
            x[4 * m] = P##unpacklo_epi64(leftLow, rightLow);                                       \
            x[4 * m + 1] = P##unpackhi_epi64(leftLow, rightLow);                                   \
            x[4 * m + 2] = P##unpacklo_epi64(leftHigh, rightHigh);                                 \
            x[4 * m + 3] = P##unpackhi_epi64(leftHigh, rightHigh);                                 \
        }                                                                                          \
    }

QUOR_DEFINE_TRANSPOSE(QUOR_WIDE_TARGET, __m512i, _mm512_)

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

bool Avx512Supported() {
    static const bool supported =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi");
    return supported;
}

QUOR_WIDE_TARGET void DrawAvx512(uint8_t* frame, const QuorWallColumn* columns, int count, int k) {
    const GroupLanes group(columns, count);
    const int base = group.base;
    const auto& lanes = group.lanes;
    const auto used = static_cast<__mmask16>(group.used);
    const int32_t first = group.first, last = group.last;
    const __m512i topRows = _mm512_load_si512(group.tops),
                  bottomRows = _mm512_load_si512(group.bottoms);
    const int length = 1 << k;
    const __m512i mask = _mm512_set1_epi8(static_cast<char>(length - 1));
    const __mmask64 texelBytes = k >= kWideBits ? ~__mmask64{0} : (__mmask64{1} << length) - 1;
    uint8_t* const out = frame + base;
    for (int32_t tile = first; tile <= last; tile += kTileRows) {
        __m512i x[kGroup];
#pragma GCC unroll 16
        for (int lane = 0; lane < kGroup; ++lane) {
            uint32_t v = 0;
            if (!group.Meets(lane, tile, kTileRows, v)) {
                x[lane] = _mm512_setzero_si512();
                continue;
            }
            const QuorWallColumn* column = lanes[lane];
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

#define QUOR_AVX2_TARGET __attribute__((target("avx2")))

// The AVX2 drawer: a tile of 32 rows of each column of the group in a 256-bit register,
// from the column's texels shaded once (so a tile's pixels are byte shuffles of at most
// four 16-byte windows); the tiles transposed into rows; a row stored whole where every
// column of the group covers it, else byte by byte (a byte outside the group's columns
// may belong to another thread's band).
constexpr int kAvx2TileRows = 32;
// The drawer takes columns of 2^k texels for kAvx2LeastBits <= k <= kWideBits (a
// window of 16 texels at least); shorter groups draw column by column.
constexpr int kAvx2LeastBits = 4;
constexpr int32_t kAvx2LeastRows = 160;

// A column's v in its shifted form (left by 16 - k, so that the texel index is the top k
// bits) at rows 0..7 of the frame, and its step over eight rows, as 32-bit lanes.
struct Avx2Rows {
    __m256i v, ahead;
    template <int k> QUOR_AVX2_TARGET static Avx2Rows Of(uint32_t v, uint32_t step) {
        constexpr int kUp = 16 - k;
        const uint32_t shifted = step << kUp;
        return {_mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(v << kUp)),
                                 _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7),
                                                    _mm256_set1_epi32(static_cast<int>(shifted)))),
                _mm256_set1_epi32(static_cast<int>(8 * shifted))};
    }
};

// The texel indices of rows tile..tile + 31 as bytes in order, from the column's rows at
// row 0 and its step shifted.
template <int k>
QUOR_AVX2_TARGET inline __m256i Avx2Indices(const Avx2Rows& rows, uint32_t tileShift) {
    constexpr int kDown = 32 - k;
    const __m256i a0 = _mm256_add_epi32(rows.v, _mm256_set1_epi32(static_cast<int>(tileShift)));
    const __m256i a1 = _mm256_add_epi32(a0, rows.ahead), a2 = _mm256_add_epi32(a1, rows.ahead);
    const __m256i a3 = _mm256_add_epi32(a2, rows.ahead);
    // Bytes of rows 0..3, 8..11, 16..19, 24..27 | 4..7, 12..15, 20..23, 28..31.
    const __m256i bytes = _mm256_packus_epi16(
        _mm256_packus_epi32(_mm256_srli_epi32(a0, kDown), _mm256_srli_epi32(a1, kDown)),
        _mm256_packus_epi32(_mm256_srli_epi32(a2, kDown), _mm256_srli_epi32(a3, kDown)));
    return _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}

// shaded [index] for 32 indices below 2^k: each window of 16 texels looked up by the low
// four bits of every index, then index bit 4 and up (moved to the byte's top bit) picks
// between neighbouring windows' answers.
template <int k> QUOR_AVX2_TARGET inline __m256i Avx2Lookup(__m256i index, const uint8_t* shaded) {
    constexpr int kWindows = 1 << (k - 4);
    __m256i texels[kWindows];
    for (int w = 0; w < kWindows; ++w)
        texels[w] = _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(_mm_load_si128(
                                            reinterpret_cast<const __m128i*>(shaded + 16 * w))),
                                        index);
    for (int bit = 4, n = kWindows; n > 1; ++bit, n /= 2) {
        const __m256i pick = _mm256_slli_epi16(index, 7 - bit);
        for (int i = 0; i < n / 2; ++i)
            texels[i] = _mm256_blendv_epi8(texels[2 * i], texels[2 * i + 1], pick);
    }
    return texels[0];
}

QUOR_DEFINE_TRANSPOSE(QUOR_AVX2_TARGET, __m256i, _mm256_)

// out [i] = table [texels [i]] for the 2^k texels of a column (k of 4..6).
template <int k>
QUOR_AVX2_TARGET inline void Avx2ShadeColumn(uint8_t* out, const uint8_t* texels,
                                             const uint8_t* table) {
    if constexpr (k == 4) {
        __m256i v[1] = {
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(texels)))};
        QuorShadeVectors(v, table);
        _mm_store_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(v[0]));
    } else {
        constexpr int kVectors = 1 << (k - 5);
        __m256i v[kVectors];
        for (int i = 0; i < kVectors; ++i)
            v[i] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + 32 * i));
        QuorShadeVectors(v, table);
        for (int i = 0; i < kVectors; ++i)
            _mm256_store_si256(reinterpret_cast<__m256i*>(out + 32 * i), v[i]);
    }
}

// The columns of a group that cover each row, as the bits of the group's lanes.
struct Avx2Cover {
    __m256i topsLow, topsHigh, bottomsLow, bottomsHigh;
    QUOR_AVX2_TARGET uint32_t operator()(int32_t row) const { return Meet(row, row); }
    // The columns with a row in from..to.
    QUOR_AVX2_TARGET uint32_t Meet(int32_t from, int32_t to) const {
        const __m256i f = _mm256_set1_epi32(from), t = _mm256_set1_epi32(to);
        auto inside = [&](__m256i tops, __m256i bottoms) QUOR_AVX2_TARGET {
            return _mm256_andnot_si256(
                _mm256_or_si256(_mm256_cmpgt_epi32(tops, t), _mm256_cmpgt_epi32(f, bottoms)),
                _mm256_set1_epi32(-1));
        };
        const uint32_t low = static_cast<uint32_t>(
            _mm256_movemask_ps(_mm256_castsi256_ps(inside(topsLow, bottomsLow))));
        const uint32_t high = static_cast<uint32_t>(
            _mm256_movemask_ps(_mm256_castsi256_ps(inside(topsHigh, bottomsHigh))));
        return low | high << 8;
    }
};

QUOR_AVX2_TARGET inline void Avx2StoreRow(uint8_t* out, __m128i row, uint32_t inside) {
    if (inside == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), row);
        return;
    }
    alignas(16) uint8_t bytes[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(bytes), row);
    // A row's columns are mostly one run (a wall's slanted edge): its bytes go out as two
    // stores of a power of two that overlap, whatever its length.
    const int first = std::countr_zero(inside);
    const int length = 32 - std::countl_zero(inside) - first;
    if (std::popcount(inside) == length) {
        auto copy = [&](int size) {
            std::memcpy(out + first, bytes + first, size_t(size));
            std::memcpy(out + first + length - size, bytes + first + length - size, size_t(size));
        };
        if (length >= 8)
            copy(8);
        else if (length >= 4)
            copy(4);
        else if (length >= 2)
            copy(2);
        else
            out[first] = bytes[first];
        return;
    }
    for (; inside != 0; inside &= inside - 1) {
        const int c = std::countr_zero(inside);
        out[c] = bytes[c];
    }
}

// k is known to the compiler, so that the windows of a lookup unroll.
template <int k>
QUOR_AVX2_TARGET void DrawAvx2Of(uint8_t* frame, const QuorWallColumn* columns, int count) {
    const GroupLanes group(columns, count);
    const int base = group.base;
    const auto& lanes = group.lanes;
    const int32_t first = group.first, last = group.last;
    // Each column's texels shaded once; neighbouring columns often share them.
    alignas(32) uint8_t shaded[kGroup][1 << kWideBits];
    const uint8_t* sources[kGroup] = {};
    // Each column's v at rows 0..7 (wrapping), so that its v at a tile is one product away.
    Avx2Rows rows0[kGroup];
    uint32_t shiftedSteps[kGroup] = {};
    const QuorWallColumn* previous = nullptr;
    for (int lane = 0; lane < kGroup; ++lane) {
        const QuorWallColumn* column = lanes[lane];
        if (column == nullptr)
            continue;
        rows0[lane] = Avx2Rows::Of<k>(column->v - static_cast<uint32_t>(column->top) * column->step,
                                      column->step);
        shiftedSteps[lane] = column->step << (16 - k);
        if (previous != nullptr && previous->texels == column->texels &&
            previous->table == column->table) {
            sources[lane] = sources[previous->column - base];
        } else {
            Avx2ShadeColumn<k>(shaded[lane], column->texels, column->table);
            sources[lane] = shaded[lane];
        }
        previous = column;
    }
    const Avx2Cover cover{_mm256_load_si256(reinterpret_cast<const __m256i*>(group.tops)),
                          _mm256_load_si256(reinterpret_cast<const __m256i*>(group.tops + 8)),
                          _mm256_load_si256(reinterpret_cast<const __m256i*>(group.bottoms)),
                          _mm256_load_si256(reinterpret_cast<const __m256i*>(group.bottoms + 8))};
    // The rows every lane's column covers, where there is a column in every lane.
    struct {
        int32_t first = INT_MAX, last = INT_MIN;
    } whole;
    if (group.used == (1u << kGroup) - 1) {
        whole.first = *std::max_element(group.tops, group.tops + kGroup);
        whole.last = *std::min_element(group.bottoms, group.bottoms + kGroup);
    }
    uint8_t* const out = frame + base;
    for (int32_t tile = first; tile <= last; tile += kAvx2TileRows) {
        __m256i x[kGroup];
        const uint32_t meet = cover.Meet(tile, tile + kAvx2TileRows - 1);
        for (int lane = 0; lane < kGroup; ++lane) {
            x[lane] = (meet >> lane & 1) != 0
                          ? Avx2Lookup<k>(
                                Avx2Indices<k>(rows0[lane], uint32_t(tile) * shiftedSteps[lane]),
                                sources[lane])
                          : _mm256_setzero_si256();
        }
        Transpose(x);
        const int32_t rows = std::min(last - tile + 1, kAvx2TileRows);
        auto half = [&](int j) QUOR_AVX2_TARGET {
            return j < 16 ? _mm256_castsi256_si128(x[j]) : _mm256_extracti128_si256(x[j - 16], 1);
        };
        // Rows wholeFrom..wholeTo of the tile every lane covers go out whole, one store each;
        // the others by the columns that cover them.
        int wholeFrom = rows, wholeTo = rows - 1;
        if (whole.first <= whole.last && whole.first < tile + rows && whole.last >= tile) {
            wholeFrom = std::max(whole.first, tile) - tile;
            wholeTo = std::min(whole.last, tile + rows - 1) - tile;
        }
        auto partial = [&](int j) QUOR_AVX2_TARGET {
            const int32_t row = tile + j;
            if (const uint32_t inside = cover(row); inside != 0)
                Avx2StoreRow(out + size_t(row) * kStride, half(j), inside);
        };
        int j = 0;
        for (; j < wholeFrom; ++j)
            partial(j);
        uint8_t* row = out + size_t(tile + j) * kStride;
        for (; j <= wholeTo && j < 16; ++j, row += kStride)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row), _mm256_castsi256_si128(x[j]));
        for (; j <= wholeTo; ++j, row += kStride)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row),
                             _mm256_extracti128_si256(x[j - 16], 1));
        for (; j < rows; ++j)
            partial(j);
    }
}

void DrawAvx2(uint8_t* frame, const QuorWallColumn* columns, int count, int k) {
    static_assert(kAvx2LeastBits == 4 && kWideBits == 6);
    if (k == 4)
        DrawAvx2Of<4>(frame, columns, count);
    else if (k == 5)
        DrawAvx2Of<5>(frame, columns, count);
    else
        DrawAvx2Of<6>(frame, columns, count);
}

bool Avx2Supported() {
    static const bool supported = __builtin_cpu_supports("avx2");
    return supported;
}

// Whether the AVX2 drawer takes a group of rows first..last of columns of 2^k texels.
bool Avx2Fits(int64_t first, int64_t last, int k) {
    return k >= kAvx2LeastBits && k <= kWideBits && last - first + 1 >= kAvx2LeastRows;
}

} // namespace

bool QuorWallColumns::MayDrawWide(int64_t first, int64_t last, int k) {
    return Avx512Supported() || (Avx2Supported() && Avx2Fits(first, last, k));
}

bool QuorWallColumns::Supported(WideKernel kernel) {
    return kernel == WideKernel::kAvx512 ? Avx512Supported() : Avx2Supported();
}

void QuorWallColumns::DrawWide(WideKernel kernel, uint8_t* frame, const QuorWallColumn* columns,
                               int count, int k) {
    if (count <= 0)
        return;
    if (kernel == WideKernel::kAvx512 && Avx512Supported()) {
        DrawAvx512(frame, columns, count, k);
        return;
    }
    int32_t first = INT_MAX, last = INT_MIN;
    for (int c = 0; c < count; ++c) {
        first = std::min(first, columns[c].top);
        last = std::max(last, columns[c].bottom);
    }
    if (Avx2Supported() && Avx2Fits(first, last, k)) {
        DrawAvx2(frame, columns, count, k);
        return;
    }
    DrawPlain(frame, columns, count, k);
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#else

bool QuorWallColumns::Supported(WideKernel) {
    return false;
}

bool QuorWallColumns::MayDrawWide(int64_t, int64_t, int) {
    return false;
}

void QuorWallColumns::DrawWide(WideKernel, uint8_t* frame, const QuorWallColumn* columns, int count,
                               int k) {
    DrawPlain(frame, columns, count, k);
}

#endif
