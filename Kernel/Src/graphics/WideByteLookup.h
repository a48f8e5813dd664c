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

// The same for a table whose entries from 128 on are all 0: only its first half is read.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) inline __m512i
WideByteLookupLow(__m512i idx, const uint8_t* table) {
    // The codes from 128 on (top bit set) picked out by one test, straight into a mask.
    const __mmask64 low = _mm512_testn_epi8_mask(idx, _mm512_set1_epi8(static_cast<char>(0x80)));
    return _mm512_maskz_permutex2var_epi8(low, _mm512_loadu_si512(table), idx,
                                          _mm512_loadu_si512(table + 64));
}

// One of the two, as the table's upper half is known to be 0 (low) or not.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) inline __m512i
WideByteLookup(__m512i idx, const uint8_t* table, bool low) {
    return low ? WideByteLookupLow(idx, table) : WideByteLookup(idx, table);
}
#endif
