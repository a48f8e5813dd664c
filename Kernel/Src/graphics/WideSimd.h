// Whether the processor has the 64-byte byte permutes, blends and masks (AVX-512 F, BW and
// VBMI) that the wide paths of the cel blitters and of text drawing are written in.
#pragma once

#if defined(__x86_64__)
#define BELMOR_WIDE_SIMD 1
#endif

bool HasWideBytePermutes();
