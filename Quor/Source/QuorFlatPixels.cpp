#include "QuorFlatPixels.h"

#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#define QUOR_FLAT_SIMD 1
#endif

namespace {

using Span = QuorFlatPixels::Span;

template <typename Index>
void PlainPixels(uint8_t* __restrict out, int count, const uint8_t* __restrict texels,
                 const uint8_t* __restrict table, uint32_t u, uint32_t v, uint32_t du, uint32_t dv,
                 uint32_t mask, Index index) {
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const uint32_t i0 = index(u, v) & mask;
        const uint32_t i1 = index(u - du, v + dv) & mask;
        const uint32_t i2 = index(u - 2 * du, v + 2 * dv) & mask;
        const uint32_t i3 = index(u - 3 * du, v + 3 * dv) & mask;
        out[x] = table[texels[i0]];
        out[x + 1] = table[texels[i1]];
        out[x + 2] = table[texels[i2]];
        out[x + 3] = table[texels[i3]];
        u -= 4 * du;
        v += 4 * dv;
    }
    for (; x < count; ++x) {
        out[x] = table[texels[index(u, v) & mask]];
        u -= du;
        v += dv;
    }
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
    if ((s.size & (s.size - 1)) != 0) {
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

#define QUOR_FLAT_WIDE __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi")))

// The all-lanes forms of the intrinsics that start from an undefined register (which
// GCC's -Wmaybe-uninitialized takes for a read of an uninitialised value).
constexpr __mmask16 kAllLanes = 0xFFFF;

// Shorter spans cost the wide kernel more in its setup than they gain.
constexpr int kWideFrom = 12;

QUOR_FLAT_WIDE inline __m512i ShiftRight(__m512i a, unsigned int n) {
    return _mm512_maskz_srli_epi32(kAllLanes, a, n);
}

// Sixteen columns at a time: the indices in 32-bit lanes, the texels gathered as dwords
// that end at the texel (so a gather never reads past the texture's last texel: the three
// bytes before the first texel are the texture's header), narrowed to bytes and looked up
// in the shade table held in four registers: the low and high 128 entries by the low
// seven bits, the top bit picks one. Indices stay below 2^30 (e < 2^15), inside the
// gather's signed 32-bit range.
template <bool kPowerOfTwo> QUOR_FLAT_WIDE void DrawWideOf(const Span& s) {
    const __m512i lane = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    __m512i us =
        _mm512_sub_epi32(_mm512_set1_epi32(static_cast<int>(s.u)),
                         _mm512_mullo_epi32(lane, _mm512_set1_epi32(static_cast<int>(s.du))));
    __m512i vs =
        _mm512_add_epi32(_mm512_set1_epi32(static_cast<int>(s.v)),
                         _mm512_mullo_epi32(lane, _mm512_set1_epi32(static_cast<int>(s.dv))));
    const __m512i du16 = _mm512_set1_epi32(static_cast<int>(16 * s.du));
    const __m512i dv16 = _mm512_set1_epi32(static_cast<int>(16 * s.dv));
    const __m512i mask = _mm512_set1_epi32(static_cast<int>(s.mask));
    const __m512i size =
        _mm512_set1_epi32(static_cast<int>(kPowerOfTwo ? std::countr_zero(s.size) : s.size));
    const __m512i table0 = _mm512_loadu_si512(s.table), table1 = _mm512_loadu_si512(s.table + 64);
    const __m512i table2 = _mm512_loadu_si512(s.table + 128);
    const __m512i table3 = _mm512_loadu_si512(s.table + 192);
    const uint8_t* ends = s.texels - 3;
    // The texels of the next sixteen columns (lanes outside `lanes` read nothing).
    auto texels = [&](__mmask16 lanes) QUOR_FLAT_WIDE {
        const __m512i row = ShiftRight(vs, 16);
        const __m512i across = kPowerOfTwo ? _mm512_maskz_sllv_epi32(kAllLanes, row, size)
                                           : _mm512_mullo_epi32(row, size);
        const __m512i index = _mm512_and_si512(_mm512_sub_epi32(ShiftRight(us, 16), across), mask);
        us = _mm512_sub_epi32(us, du16);
        vs = _mm512_add_epi32(vs, dv16);
        const __m512i words =
            _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), lanes, index, ends, 1);
        return _mm512_maskz_cvtepi32_epi8(kAllLanes, ShiftRight(words, 24));
    };
    auto shade = [&](__m512i bytes) QUOR_FLAT_WIDE {
        return _mm512_mask_blend_epi8(_mm512_movepi8_mask(bytes),
                                      _mm512_permutex2var_epi8(table0, bytes, table1),
                                      _mm512_permutex2var_epi8(table2, bytes, table3));
    };
    uint8_t* out = s.out;
    int x = 0;
    for (; x + 64 <= s.count; x += 64) {
        const __m128i a = texels(kAllLanes), b = texels(kAllLanes);
        const __m128i c = texels(kAllLanes), d = texels(kAllLanes);
        const __m512i bytes = _mm512_maskz_inserti64x4(
            0xFF, _mm512_castsi256_si512(_mm256_inserti128_si256(_mm256_castsi128_si256(a), b, 1)),
            _mm256_inserti128_si256(_mm256_castsi128_si256(c), d, 1), 1);
        _mm512_storeu_si512(out + x, shade(bytes));
    }
    for (; x < s.count; x += 16) {
        const int left = s.count - x;
        const __mmask16 lanes = left >= 16 ? kAllLanes : __mmask16((1u << left) - 1);
        _mm512_mask_storeu_epi8(out + x, __mmask64(lanes),
                                shade(_mm512_zextsi128_si512(texels(lanes))));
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
    if ((s.size & (s.size - 1)) == 0)
        DrawWideOf<true>(s);
    else
        DrawWideOf<false>(s);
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
    return kernel != Kernel::kWide || WideSupported();
}

QuorFlatPixels::Kernel QuorFlatPixels::Best() {
    static const Kernel best = Supported(Kernel::kWide) ? Kernel::kWide : Kernel::kBaseline;
    return best;
}

void QuorFlatPixels::Draw(Kernel kernel, const Span& span) {
    if (span.count <= 0)
        return;
    switch (kernel) {
    case Kernel::kWide:
#ifdef QUOR_FLAT_SIMD
        if (WideSupported() && span.count >= kWideFrom) {
            DrawWide(span);
            return;
        }
        DrawBaseline(span);
        return;
#endif
        break;
    case Kernel::kBaseline:
        DrawBaseline(span);
        return;
    case Kernel::kPlain:
        break;
    }
    DrawPlain(span);
}

void QuorFlatPixels::Shade(Kernel kernel, uint8_t* out, const uint8_t* texels, int count,
                           const uint8_t* table) {
#ifdef QUOR_FLAT_SIMD
    if (kernel == Kernel::kWide && WideSupported()) {
        ShadeWide(out, texels, count, table);
        return;
    }
#endif
    for (int x = 0; x < count; ++x)
        out[x] = table[texels[x]];
}
