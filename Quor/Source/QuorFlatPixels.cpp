#include "QuorFlatPixels.h"

#include "QuorShadeVectors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#define QUOR_FLAT_SIMD 1
#endif

namespace {

using Span = QuorFlatPixels::Span;

template <typename Index, typename Shade>
void PixelsOf(uint8_t* __restrict out, int count, const uint8_t* __restrict texels, uint32_t u,
              uint32_t v, uint32_t du, uint32_t dv, uint32_t mask, Index index, Shade shade) {
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const uint32_t i0 = index(u, v) & mask;
        const uint32_t i1 = index(u - du, v + dv) & mask;
        const uint32_t i2 = index(u - 2 * du, v + 2 * dv) & mask;
        const uint32_t i3 = index(u - 3 * du, v + 3 * dv) & mask;
        out[x] = shade(texels[i0]);
        out[x + 1] = shade(texels[i1]);
        out[x + 2] = shade(texels[i2]);
        out[x + 3] = shade(texels[i3]);
        u -= 4 * du;
        v += 4 * dv;
    }
    for (; x < count; ++x) {
        out[x] = shade(texels[index(u, v) & mask]);
        u -= du;
        v += dv;
    }
}

// Texels through the shade table, or (table nullptr) texels already shaded.
template <typename Index>
[[gnu::always_inline]] inline void
PlainPixels(uint8_t* __restrict out, int count, const uint8_t* __restrict texels,
            const uint8_t* __restrict table, uint32_t u, uint32_t v, uint32_t du, uint32_t dv,
            uint32_t mask, Index index) {
    if (table == nullptr)
        PixelsOf(out, count, texels, u, v, du, dv, mask, index, [](uint8_t t) { return t; });
    else
        PixelsOf(out, count, texels, u, v, du, dv, mask, index,
                 [table](uint8_t t) { return table[t]; });
}

void DrawPlain(const Span& s) {
    const uint32_t e = s.size;
    PlainPixels(s.out, s.count, s.texels, s.table, s.u, s.v, s.du, s.dv, s.mask,
                [e](uint32_t u, uint32_t v) { return (u >> 16) - e * (v >> 16); });
}

// Four 32-bit lanes (SSE2 on x86-64, part of its baseline).
using Lanes = uint32_t __attribute__((vector_size(16)));

// The texel indices of a power-of-two flat, ((u >> 16) - ((v >> 16) << shift)) AND mask,
// for eight columns at a time in vector lanes; the plain loop takes the rest.
void DrawBaseline(const Span& s) {
    if ((s.size & (s.size - 1)) != 0 || s.table == nullptr) {
        DrawPlain(s);
        return;
    }
    const int shift = std::countr_zero(s.size);
    uint8_t* __restrict out = s.out;
    const uint8_t* __restrict texels = s.texels;
    const uint8_t* __restrict table = s.table;
    uint32_t u = s.u, v = s.v;
    const uint32_t du = s.du, dv = s.dv, mask = s.mask;
    int x = 0;
    if (s.count >= 8) {
        Lanes us = {u, u - du, u - 2 * du, u - 3 * du};
        Lanes vs = {v, v + dv, v + 2 * dv, v + 3 * dv};
        const uint32_t du4 = 4 * du, dv4 = 4 * dv;
        const uint32_t lanesShift = static_cast<uint32_t>(shift);
        for (; x + 8 <= s.count; x += 8) {
            const Lanes a = ((us >> 16) - ((vs >> 16) << lanesShift)) & mask;
            us -= du4;
            vs += dv4;
            const Lanes b = ((us >> 16) - ((vs >> 16) << lanesShift)) & mask;
            us -= du4;
            vs += dv4;
            // The lanes go through memory: one store and a load per index costs less than
            // taking each lane out of its register (the empty asm keeps the compiler from
            // turning the loads back into lane moves).
            alignas(16) uint32_t index[8];
            std::memcpy(index, &a, sizeof a);
            std::memcpy(index + 4, &b, sizeof b);
            asm("" : "+m"(index));
            out[x] = table[texels[index[0]]];
            out[x + 1] = table[texels[index[1]]];
            out[x + 2] = table[texels[index[2]]];
            out[x + 3] = table[texels[index[3]]];
            out[x + 4] = table[texels[index[4]]];
            out[x + 5] = table[texels[index[5]]];
            out[x + 6] = table[texels[index[6]]];
            out[x + 7] = table[texels[index[7]]];
        }
        u -= static_cast<uint32_t>(x) * du;
        v += static_cast<uint32_t>(x) * dv;
    }
    PlainPixels(out + x, s.count - x, texels, table, u, v, du, dv, mask,
                [shift](uint32_t pu, uint32_t pv) { return (pu >> 16) - ((pv >> 16) << shift); });
}

#ifdef QUOR_FLAT_SIMD

#define QUOR_FLAT_AVX2 __attribute__((target("avx2")))

// The texel indices of the next eight columns in 32-bit lanes, from the span's first column
// on.
template <bool kPowerOfTwo> class Avx2Lanes {
public:
    QUOR_FLAT_AVX2 explicit Avx2Lanes(const Span& s) {
        const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
        mU = _mm256_sub_epi32(_mm256_set1_epi32(static_cast<int>(s.u)),
                              _mm256_mullo_epi32(lane, _mm256_set1_epi32(static_cast<int>(s.du))));
        mV = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(s.v)),
                              _mm256_mullo_epi32(lane, _mm256_set1_epi32(static_cast<int>(s.dv))));
        mDu = _mm256_set1_epi32(static_cast<int>(8 * s.du));
        mDv = _mm256_set1_epi32(static_cast<int>(8 * s.dv));
        mMask = _mm256_set1_epi32(static_cast<int>(s.mask));
        mSize = _mm256_set1_epi32(static_cast<int>(s.size));
        mShift = _mm_cvtsi32_si128(__builtin_ctz(s.size)); // size > 0
    }

    // Moves the lanes back by n columns (forward for n < 0).
    QUOR_FLAT_AVX2 void Back(const Span& s, int n) {
        mU = _mm256_add_epi32(mU, _mm256_set1_epi32(static_cast<int>(s.du * uint32_t(n))));
        mV = _mm256_sub_epi32(mV, _mm256_set1_epi32(static_cast<int>(s.dv * uint32_t(n))));
    }

    QUOR_FLAT_AVX2 __m256i Next() {
        const __m256i row = _mm256_srli_epi32(mV, 16);
        const __m256i across =
            kPowerOfTwo ? _mm256_sll_epi32(row, mShift) : _mm256_mullo_epi32(row, mSize);
        const __m256i index =
            _mm256_and_si256(_mm256_sub_epi32(_mm256_srli_epi32(mU, 16), across), mMask);
        mU = _mm256_sub_epi32(mU, mDu);
        mV = _mm256_add_epi32(mV, mDv);
        return index;
    }

private:
    __m256i mU, mV, mDu, mDv, mMask, mSize;
    __m128i mShift;
};

// Eight indices as four pairs in general registers: they leave the vector register two at
// a time (cheaper on the load ports than a store and eight loads).
QUOR_FLAT_AVX2 inline std::array<uint64_t, 4> Avx2Pairs(__m256i index) {
    const __m128i low = _mm256_castsi256_si128(index), high = _mm256_extracti128_si256(index, 1);
    return {static_cast<uint64_t>(_mm_cvtsi128_si64(low)),
            static_cast<uint64_t>(_mm_extract_epi64(low, 1)),
            static_cast<uint64_t>(_mm_cvtsi128_si64(high)),
            static_cast<uint64_t>(_mm_extract_epi64(high, 1))};
}

// Eight shaded columns, their texels and shades read and stored one by one.
template <bool kShaded>
QUOR_FLAT_AVX2 inline void Avx2Shade(uint8_t* __restrict out, int count, __m256i index,
                                     const uint8_t* __restrict texels,
                                     const uint8_t* __restrict table) {
    const std::array<uint64_t, 4> pairs = Avx2Pairs(index);
#pragma GCC unroll 8
    for (int k = 0; k < 8; ++k)
        if (k < count) {
            const uint8_t texel =
                texels[k % 2 == 0 ? static_cast<uint32_t>(pairs[k / 2]) : pairs[k / 2] >> 32];
            const uint8_t shade = kShaded ? texel : table[texel];
            // A store of its own: merged into a word, the bytes cost two operations each.
            asm("movb %1, %0" : "=m"(out[k]) : "q"(shade));
        }
}

// Eight shaded texels: each read straight into its byte of a register (a load and an
// insert in one instruction), the eight stored at once.
QUOR_FLAT_AVX2 inline void Avx2Insert(uint8_t* __restrict out, __m256i index,
                                      const uint8_t* __restrict texels) {
    const std::array<uint64_t, 4> pairs = Avx2Pairs(index);
    __m128i bytes = _mm_cvtsi32_si128(texels[static_cast<uint32_t>(pairs[0])]);
    bytes = _mm_insert_epi8(bytes, texels[pairs[0] >> 32], 1);
    bytes = _mm_insert_epi8(bytes, texels[static_cast<uint32_t>(pairs[1])], 2);
    bytes = _mm_insert_epi8(bytes, texels[pairs[1] >> 32], 3);
    bytes = _mm_insert_epi8(bytes, texels[static_cast<uint32_t>(pairs[2])], 4);
    bytes = _mm_insert_epi8(bytes, texels[pairs[2] >> 32], 5);
    bytes = _mm_insert_epi8(bytes, texels[static_cast<uint32_t>(pairs[3])], 6);
    bytes = _mm_insert_epi8(bytes, texels[pairs[3] >> 32], 7);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), bytes);
}

// Eight columns at a time, their indices found in vector lanes (kShaded: the texels are
// shaded already).
template <bool kPowerOfTwo, bool kShaded = false> QUOR_FLAT_AVX2 void DrawAvx2Of(const Span& s) {
    Avx2Lanes<kPowerOfTwo> lanes(s);
    // The lanes of the first eight columns, moved on to the last eight when the span ends
    // inside a group (copied here: the lanes the loop steps stay in their registers).
    Avx2Lanes<kPowerOfTwo> first = lanes;
    const uint8_t* __restrict texels = s.texels;
    const uint8_t* __restrict table = s.table;
    uint8_t* __restrict out = s.out;
    const int count = s.count;
    // Eight columns at a time; the last ones as the span's last eight, over columns drawn
    // already.
    auto eight = [&](int x, __m256i index) QUOR_FLAT_AVX2 {
        if constexpr (kShaded)
            Avx2Insert(out + x, index, texels);
        else
            Avx2Shade<false>(out + x, 8, index, texels, table);
    };
    if (count < 8) {
        Avx2Shade<kShaded>(out, count, lanes.Next(), texels, table);
        return;
    }
    int x = 0;
    for (; x + 8 <= count; x += 8)
        eight(x, lanes.Next());
    if (x < count) {
        first.Back(s, 8 - count);
        eight(count - 8, first.Next());
    }
}

// out [k] = table [texels [k]], 64 bytes at a time, then 32; a last part of a vector
// shades the span's last 32 bytes again (read before anything is stored, so that out may
// be texels). Fewer than 32 bytes take the plain loop.
QUOR_FLAT_AVX2 void ShadeAvx2(uint8_t* out, const uint8_t* texels, int count,
                              const uint8_t* table) {
    if (count < 32) {
        for (int x = 0; x < count; ++x)
            out[x] = table[texels[x]];
        return;
    }
    auto load = [texels](int x) QUOR_FLAT_AVX2 {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + x));
    };
    auto store = [out](int x, __m256i shaded) QUOR_FLAT_AVX2 {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), shaded);
    };
    __m256i last[1] = {load(count - 32)};
    int x = 0;
    for (; x + 64 <= count; x += 64) {
        __m256i pair[2] = {load(x), load(x + 32)};
        QuorShadeVectors(pair, table);
        store(x, pair[0]);
        store(x + 32, pair[1]);
    }
    if (x + 32 <= count) {
        __m256i one[1] = {load(x)};
        QuorShadeVectors(one, table);
        store(x, one[0]);
        x += 32;
    }
    if (x < count) {
        QuorShadeVectors(last, table);
        store(count - 32, last[0]);
    }
}

bool Avx2Supported() {
    static const bool supported = __builtin_cpu_supports("avx2");
    return supported;
}

#define QUOR_FLAT_WIDE __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi")))

// The all-lanes forms of the intrinsics that start from an undefined register (which
// GCC's -Wmaybe-uninitialized takes for a read of an uninitialised value).
constexpr __mmask16 kAllLanes = 0xFFFF;
constexpr __mmask32 kAllWords = 0xFFFFFFFF;

// Shorter spans cost the wide kernel more in its setup than they gain.
constexpr int kWideFrom = 4;

QUOR_FLAT_WIDE inline __m512i ShiftRight(__m512i a, unsigned int n) {
    return _mm512_maskz_srli_epi32(kAllLanes, a, n);
}

// The texture coordinates of the next sixteen columns in 32-bit lanes.
class WideLanes {
public:
    template <bool kPowerOfTwo> QUOR_FLAT_WIDE static WideLanes Of(const Span& s) {
        const __m512i lane =
            _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
        WideLanes l;
        l.mU =
            _mm512_sub_epi32(_mm512_set1_epi32(static_cast<int>(s.u)),
                             _mm512_mullo_epi32(lane, _mm512_set1_epi32(static_cast<int>(s.du))));
        l.mV =
            _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(s.v)),
                             _mm512_mullo_epi32(lane, _mm512_set1_epi32(static_cast<int>(s.dv))));
        l.mDu = _mm512_set1_epi32(static_cast<int>(16 * s.du));
        l.mDv = _mm512_set1_epi32(static_cast<int>(16 * s.dv));
        l.mMask = _mm512_set1_epi32(static_cast<int>(s.mask));
        l.mSize =
            _mm512_set1_epi32(static_cast<int>(kPowerOfTwo ? std::countr_zero(s.size) : s.size));
        l.mMaskWords = _mm512_set1_epi16(static_cast<short>(s.mask));
        l.mSizeWords =
            _mm512_set1_epi16(static_cast<short>(kPowerOfTwo ? std::countr_zero(s.size) : s.size));
        return l;
    }

    // The texel indices of the next sixteen columns, below e * e.
    template <bool kPowerOfTwo> QUOR_FLAT_WIDE __m512i Next() {
        const __m512i row = ShiftRight(mV, 16);
        const __m512i across = kPowerOfTwo ? _mm512_maskz_sllv_epi32(kAllLanes, row, mSize)
                                           : _mm512_mullo_epi32(row, mSize);
        const __m512i index = _mm512_and_si512(_mm512_sub_epi32(ShiftRight(mU, 16), across), mMask);
        mU = _mm512_sub_epi32(mU, mDu);
        mV = _mm512_add_epi32(mV, mDv);
        return index;
    }

    // The texel indices of the next 64 columns as 16-bit words, for a mask below 2^16:
    // columns 0..31 in `first`, 32..63 in `second`. The words are the upper halves of the
    // coordinates; an index wraps the same in 16 bits as in 32 under such a mask.
    template <bool kPowerOfTwo> QUOR_FLAT_WIDE void NextWords(__m512i& first, __m512i& second) {
        const __m512i upper = _mm512_setr_epi32(0x00030001, 0x00070005, 0x000B0009, 0x000F000D,
                                                0x00130011, 0x00170015, 0x001B0019, 0x001F001D,
                                                0x00230021, 0x00270025, 0x002B0029, 0x002F002D,
                                                0x00330031, 0x00370035, 0x003B0039, 0x003F003D);
        auto words = [&]() QUOR_FLAT_WIDE {
            const __m512i u0 = mU, v0 = mV;
            const __m512i u1 = _mm512_sub_epi32(u0, mDu), v1 = _mm512_add_epi32(v0, mDv);
            mU = _mm512_sub_epi32(u1, mDu);
            mV = _mm512_add_epi32(v1, mDv);
            const __m512i u = _mm512_permutex2var_epi16(u0, upper, u1);
            const __m512i v = _mm512_permutex2var_epi16(v0, upper, v1);
            const __m512i across = kPowerOfTwo ? _mm512_maskz_sllv_epi16(kAllWords, v, mSizeWords)
                                               : _mm512_maskz_mullo_epi16(kAllWords, v, mSizeWords);
            return _mm512_and_si512(_mm512_sub_epi16(u, across), mMaskWords);
        };
        first = words();
        second = words();
    }

private:
    __m512i mU, mV, mDu, mDv, mMask, mSize, mMaskWords, mSizeWords;
};

// The shade table held in four registers: the low and high 128 entries looked up by the
// low seven bits, the top bit picks one.
class WideShade {
public:
    QUOR_FLAT_WIDE explicit WideShade(const uint8_t* table)
        : m0(_mm512_loadu_si512(table)), m1(_mm512_loadu_si512(table + 64)),
          m2(_mm512_loadu_si512(table + 128)), m3(_mm512_loadu_si512(table + 192)) {}
    QUOR_FLAT_WIDE __m512i operator()(__m512i bytes) const {
        return _mm512_mask_blend_epi8(_mm512_movepi8_mask(bytes),
                                      _mm512_permutex2var_epi8(m0, bytes, m1),
                                      _mm512_permutex2var_epi8(m2, bytes, m3));
    }

private:
    __m512i m0, m1, m2, m3;
};

// Stores the shaded bytes of a run of 64 columns, or of the `left` ones that remain.
QUOR_FLAT_WIDE inline void StoreRun(uint8_t* out, int left, __m512i bytes) {
    if (left >= 64)
        _mm512_storeu_si512(out, bytes);
    else
        _mm512_mask_storeu_epi8(out, (__mmask64(1) << left) - 1, bytes);
}

// Four runs of sixteen bytes as one register.
QUOR_FLAT_WIDE inline __m512i Join(__m128i a, __m128i b, __m128i c, __m128i d) {
    return _mm512_maskz_inserti64x4(
        0xFF, _mm512_castsi256_si512(_mm256_inserti128_si256(_mm256_castsi128_si256(a), b, 1)),
        _mm256_inserti128_si256(_mm256_castsi128_si256(c), d, 1), 1);
}

// Sixteen columns at a time: the texels gathered as dwords that end at the texel (so a
// gather never reads past the texture's last texel: the three bytes before the first
// texel are the texture's header), narrowed to bytes and shaded 64 at a time. Indices stay
// below 2^30 (e < 2^15), inside the gather's signed 32-bit range. The span's last run
// gathers only the sixteens it needs; their lanes past the span's end read texels inside
// the texture (every index is masked) that are not stored.
template <bool kPowerOfTwo> QUOR_FLAT_WIDE void DrawGathered(const Span& s) {
    WideLanes lanes = WideLanes::Of<kPowerOfTwo>(s);
    const WideShade shade(s.table);
    const uint8_t* ends = s.texels - 3;
    auto texels = [&]() QUOR_FLAT_WIDE {
        const __m512i words = _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), kAllLanes,
                                                          lanes.Next<kPowerOfTwo>(), ends, 1);
        return _mm512_maskz_cvtepi32_epi8(kAllLanes, ShiftRight(words, 24));
    };
    uint8_t* out = s.out;
    int x = 0;
    for (; x + 64 <= s.count; x += 64) {
        const __m128i a = texels(), b = texels(), c = texels(), d = texels();
        _mm512_storeu_si512(out + x, shade(Join(a, b, c, d)));
    }
    const int left = s.count - x;
    if (left > 0) {
        const __m128i none = _mm_setzero_si128();
        const __m128i a = texels();
        const __m128i b = left > 16 ? texels() : none;
        const __m128i c = left > 32 ? texels() : none;
        const __m128i d = left > 48 ? texels() : none;
        StoreRun(out + x, left, shade(Join(a, b, c, d)));
    }
}

// Windows of 128 texels, the texture's bytes from 128 w on: the texel of index i is byte
// i & 127 of window i >> 7. Where the 64 columns of a run take their texels from few
// windows (a flat seen close up, its texture's columns along the screen's rows), two loads
// and a byte permute per window replace the run's four gathers.
constexpr int kWindowShift = 7;
constexpr uint32_t kWindowBytes = 1u << kWindowShift;
// A window costs about a twentieth of a run's four gathers.
constexpr int64_t kMostWindows = 20;
// Window numbers fit in a byte.
constexpr uint32_t kMostWindowedTexels = 128 * kWindowBytes;

// The 64 indices of a run as bytes: their low byte (the byte in a window), and the window.
struct RunBytes {
    __m512i low, window;
};

// The bytes of a run's 64 word indices (NextWords).
QUOR_FLAT_WIDE inline RunBytes ToBytes(__m512i first, __m512i second) {
    const __m512i low = _mm512_set_epi64(0x7E7C7A7876747270, 0x6E6C6A6866646260, 0x5E5C5A5856545250,
                                         0x4E4C4A4846444240, 0x3E3C3A3836343230, 0x2E2C2A2826242220,
                                         0x1E1C1A1816141210, 0x0E0C0A0806040200);
    return RunBytes{
        _mm512_permutex2var_epi8(first, low, second),
        _mm512_permutex2var_epi8(_mm512_maskz_srli_epi16(kAllWords, first, kWindowShift), low,
                                 _mm512_maskz_srli_epi16(kAllWords, second, kWindowShift))};
}

// About how many windows a run of 64 columns of the span meets, from its steps: it picks
// the kernel (each run finds its own windows exactly).
inline int64_t WindowsPerRun(const Span& s) {
    const int64_t du = std::abs(int64_t(static_cast<int32_t>(s.du)));
    const int64_t dv = std::abs(int64_t(static_cast<int32_t>(s.dv)));
    return ((64 * du + 64 * int64_t(s.size) * dv) >> 16) / kWindowBytes + 2;
}

// A power-of-two flat of 256 to kMostWindowedTexels texels, a run of 64 columns at a time.
// The run's windows follow from its end columns: u and v move in straight lines (without
// their 32-bit wrap, which does not change an index), so its unwrapped indices lie between
// (least u >> 16) - e * (greatest v >> 16) and (greatest u >> 16) - e * (least v >> 16).
QUOR_FLAT_WIDE void DrawWindowed(const Span& s) {
    WideLanes lanes = WideLanes::Of<true>(s);
    const WideShade shade(s.table);
    const int64_t e = s.size, du = static_cast<int32_t>(s.du), dv = static_cast<int32_t>(s.dv);
    const uint32_t windows = (s.mask + 1) >> kWindowShift;
    int64_t u = s.u, v = s.v;
    for (int x = 0; x < s.count; x += 64) {
        __m512i first16, second16;
        lanes.NextWords<true>(first16, second16);
        const RunBytes run = ToBytes(first16, second16);
        const int64_t lastU = u - 63 * du, lastV = v + 63 * dv;
        const int64_t least = (std::min(u, lastU) >> 16) - e * (std::max(v, lastV) >> 16);
        const int64_t greatest = (std::max(u, lastU) >> 16) - e * (std::min(v, lastV) >> 16);
        u -= 64 * du;
        v += 64 * dv;
        const int64_t first = least >> kWindowShift;
        const int64_t count =
            std::min<int64_t>((greatest >> kWindowShift) - first + 1, int64_t(windows));
        __m512i bytes = _mm512_setzero_si512();
        for (int64_t k = 0; k < count; ++k) {
            const uint32_t w = static_cast<uint32_t>(first + k) & (windows - 1);
            const uint8_t* window = s.texels + size_t(w) * kWindowBytes;
            const __mmask64 in =
                _mm512_cmpeq_epi8_mask(run.window, _mm512_set1_epi8(static_cast<char>(w)));
            bytes =
                _mm512_mask_blend_epi8(in, bytes,
                                       _mm512_permutex2var_epi8(_mm512_loadu_si512(window), run.low,
                                                                _mm512_loadu_si512(window + 64)));
        }
        StoreRun(s.out + x, s.count - x, shade(bytes));
    }
}

// A flat of at most 128 texels (of any size): all of it in two registers.
template <bool kPowerOfTwo> QUOR_FLAT_WIDE void DrawSmall(const Span& s) {
    WideLanes lanes = WideLanes::Of<kPowerOfTwo>(s);
    const WideShade shade(s.table);
    const uint32_t texels = s.mask + 1;
    // The texels' first 64 bytes and the rest (nothing past the last texel is read).
    auto bytes = [](uint32_t n) { return n >= 64 ? ~__mmask64(0) : (__mmask64(1) << n) - 1; };
    const __m512i low = _mm512_maskz_loadu_epi8(bytes(texels), s.texels);
    const __m512i high =
        _mm512_maskz_loadu_epi8(bytes(texels > 64 ? texels - 64 : 0), s.texels + 64);
    for (int x = 0; x < s.count; x += 64) {
        __m512i first16, second16;
        lanes.NextWords<kPowerOfTwo>(first16, second16);
        StoreRun(s.out + x, s.count - x,
                 shade(_mm512_permutex2var_epi8(low, ToBytes(first16, second16).low, high)));
    }
}

QUOR_FLAT_WIDE void ShadeWide(uint8_t* out, const uint8_t* texels, int count,
                              const uint8_t* table) {
    const __m512i table0 = _mm512_loadu_si512(table), table1 = _mm512_loadu_si512(table + 64);
    const __m512i table2 = _mm512_loadu_si512(table + 128);
    const __m512i table3 = _mm512_loadu_si512(table + 192);
    for (int x = 0; x < count; x += 64) {
        const int left = count - x;
        const __mmask64 lanes = left >= 64 ? ~__mmask64(0) : (__mmask64(1) << left) - 1;
        const __m512i bytes = _mm512_maskz_loadu_epi8(lanes, texels + x);
        const __m512i shaded = _mm512_mask_blend_epi8(
            _mm512_movepi8_mask(bytes), _mm512_permutex2var_epi8(table0, bytes, table1),
            _mm512_permutex2var_epi8(table2, bytes, table3));
        _mm512_mask_storeu_epi8(out + x, lanes, shaded);
    }
}

void DrawWide(const Span& s) {
    const bool powerOfTwo = (s.size & (s.size - 1)) == 0;
    const uint64_t texels = uint64_t(s.mask) + 1;
    if (texels <= kWindowBytes) {
        if (powerOfTwo)
            DrawSmall<true>(s);
        else
            DrawSmall<false>(s);
        return;
    }
    if (powerOfTwo && texels <= kMostWindowedTexels && texels == uint64_t(s.size) * s.size &&
        ((texels >> kWindowShift) <= uint64_t(kMostWindows) || WindowsPerRun(s) <= kMostWindows)) {
        DrawWindowed(s);
        return;
    }
    if (powerOfTwo)
        DrawGathered<true>(s);
    else
        DrawGathered<false>(s);
}

// The wide kernel from kWideFrom columns on, the baseline one below.
void DrawWideFrom(const Span& s) {
    if (s.count >= kWideFrom)
        DrawWide(s);
    else
        DrawBaseline(s);
}

#endif

bool WideSupported() {
#ifdef QUOR_FLAT_SIMD
    static const bool supported =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi");
    return supported;
#else
    return false;
#endif
}

} // namespace

bool QuorFlatPixels::Supported(Kernel kernel) {
    switch (kernel) {
    case Kernel::kWide:
        return WideSupported();
    case Kernel::kAvx2:
#ifdef QUOR_FLAT_SIMD
        return Avx2Supported();
#else
        return false;
#endif
    case Kernel::kPlain:
    case Kernel::kBaseline:
        break;
    }
    return true;
}

QuorFlatPixels::Kernel QuorFlatPixels::Best() {
    static const Kernel best = Supported(Kernel::kWide)   ? Kernel::kWide
                               : Supported(Kernel::kAvx2) ? Kernel::kAvx2
                                                          : Kernel::kBaseline;
    return best;
}

QuorFlatPixels::Drawer QuorFlatPixels::DrawerFor(Kernel kernel, uint32_t size) {
    switch (kernel) {
    case Kernel::kWide:
#ifdef QUOR_FLAT_SIMD
        if (WideSupported())
            return DrawWideFrom;
        return DrawBaseline;
#endif
        break;
    case Kernel::kAvx2:
#ifdef QUOR_FLAT_SIMD
        if (Avx2Supported())
            return (size & (size - 1)) == 0 ? DrawAvx2Of<true> : DrawAvx2Of<false>;
#endif
        break;
    case Kernel::kBaseline:
        return DrawBaseline;
    case Kernel::kPlain:
        break;
    }
    return DrawPlain;
}

QuorFlatPixels::Drawer QuorFlatPixels::ShadedDrawerFor(Kernel kernel, uint32_t size) {
#ifdef QUOR_FLAT_SIMD
    // The wide kernel shades in registers; on its processors the AVX2 one draws these.
    if ((kernel == Kernel::kAvx2 || kernel == Kernel::kWide) && Avx2Supported()) {
        return (size & (size - 1)) == 0 ? DrawAvx2Of<true, true> : DrawAvx2Of<false, true>;
    }
#endif
    (void)kernel;
    (void)size;
    return DrawPlain;
}

void QuorFlatPixels::Draw(Kernel kernel, const Span& span) {
    if (span.count > 0)
        (span.table != nullptr ? DrawerFor(kernel, span.size)
                               : ShadedDrawerFor(kernel, span.size))(span);
}

void QuorFlatPixels::DrawMasked(const MaskedColumn& c) {
    const uint8_t* __restrict column = c.column;
    const uint8_t* __restrict table = c.table;
    uint8_t* out = c.out;
    int64_t v = c.v;
    const int64_t step = c.step;
    int64_t left = c.count;
    if (step <= 0) {
        // v stays or falls: the rows may cross back out of the wrapped ones.
        for (; left > 0; --left) {
            const int64_t texel = v >> 15;
            if (texel >= c.length)
                return;
            const int64_t at = texel + c.rowOffset;
            const uint8_t colour = column[at >= c.length ? at - c.length : at];
            if (colour != 0)
                *out = table[colour];
            out += c.stride;
            v += step;
        }
        return;
    }
    // v rises: the rows read at offset rowOffset while v stays below `limit` (the texel
    // where the offset reaches the length), then at offset rowOffset - length up to the
    // column's end; each run also ends at v of the row past the last.
    auto run = [&](int64_t limit, int64_t offset) {
        const int64_t stop = std::min(limit, v + left * step);
        int64_t rows = 0;
        for (; v < stop; v += step, ++rows) {
            const uint8_t colour = column[(v >> 15) + offset];
            if (colour != 0)
                *out = table[colour];
            out += c.stride;
        }
        left -= rows;
    };
    run((c.length - c.rowOffset) << 15, c.rowOffset);
    run(c.length << 15, c.rowOffset - c.length);
}

void QuorFlatPixels::Shade(Kernel kernel, uint8_t* out, const uint8_t* texels, int count,
                           const uint8_t* table) {
#ifdef QUOR_FLAT_SIMD
    if (kernel == Kernel::kWide && WideSupported()) {
        ShadeWide(out, texels, count, table);
        return;
    }
    if (kernel == Kernel::kAvx2 && Avx2Supported()) {
        ShadeAvx2(out, texels, count, table);
        return;
    }
#endif
    for (int x = 0; x < count; ++x)
        out[x] = table[texels[x]];
}
