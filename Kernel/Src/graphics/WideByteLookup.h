// A 256-byte table looked up for 64 bytes at once, with the 64-byte byte permutes (only
// to be called where HasWideBytePermutes() holds).
#pragma once

#include "WideSimd.h"

#include <cstdint>

#ifdef BELMOR_WIDE_SIMD
#include <immintrin.h>

// Byte i of the result is table[byte i of idx].
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) inline __m512i
WideByteLookup(__m512i idx, const uint8_t* table) {
    const __m512i low =
        _mm512_permutex2var_epi8(_mm512_loadu_si512(table), idx, _mm512_loadu_si512(table + 64));
    const __m512i high = _mm512_permutex2var_epi8(_mm512_loadu_si512(table + 128), idx,
                                                  _mm512_loadu_si512(table + 192));
    return _mm512_mask_blend_epi8(_mm512_movepi8_mask(idx), low, high);
}
#endif
