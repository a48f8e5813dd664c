// Shading bytes through a 256-byte table in AVX2 registers, for the wall and flat drawers.
#pragma once

#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>

// table [texel] for the 32 texels of each of n vectors: each 16-entry window of the table is
// loaded once for all of them and looked up by every texel's low four bits; each answer is
// folded at once into a running tree of picks by texel bits 4..7 (the byte's top bit
// after a shift), so that few registers stay live and nothing spills.
template <int n>
__attribute__((target("avx2"))) inline void QuorShadeVectors(__m256i (&texels)[n],
                                                             const uint8_t* table) {
    const __m256i low = _mm256_set1_epi8(0x0F);
    __m256i lows[n], partial[n][5];
    for (int i = 0; i < n; ++i)
        lows[i] = _mm256_and_si256(texels[i], low);
#pragma GCC unroll 16
    for (int w = 0; w < 16; ++w) {
        const __m256i window = _mm256_broadcastsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(table + 16 * w)));
        for (int i = 0; i < n; ++i) {
            __m256i s = _mm256_shuffle_epi8(window, lows[i]);
            // Windows w - 2^level + 1 .. w pair up with the ones before them.
            int level = 0;
            for (int m = w; (m & 1) != 0; m >>= 1, ++level)
                s = _mm256_blendv_epi8(partial[i][level], s,
                                       _mm256_slli_epi16(texels[i], 3 - level));
            partial[i][level] = s;
        }
    }
    for (int i = 0; i < n; ++i)
        texels[i] = partial[i][4];
}
#endif
