// The fast part of line breaking: the walk over the characters of a line that neither end
// it, start a control sequence, nor make it too wide. Where the processor has 64-byte
// byte permutes it takes 64 characters at a time (their widths by lookup, the line's
// width before and after each by prefix sums), with AVX2 32 at a time; the characters it
// leaves are walked one by one as before, so all give the same breaks.
#pragma once

#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// Where the walk is: the position reached, the width of the characters from the line's
// start up to it, and the break recorded (at a space after the line's first character).
struct LineScan {
    int64_t position = 0;
    int64_t width = 0;
    bool hasBreak = false;
    int64_t breakCount = 0;  // characters before the break
    int64_t breakResume = 0; // where the next line starts when it is taken
    int64_t breakWidth = 0;
    // Where the AVX2 walk keeps the widths of the characters from the line's start on
    // (null: nowhere), for the line's drawing: the first widthsKnown of them are there,
    // in a buffer of widthsRoom bytes and 32 more.
    uint8_t* widths = nullptr;
    int64_t widthsKnown = 0;
    int64_t widthsRoom = 0;
};

// Moves the scan over the characters from its position on that the one-by-one walk would
// take without stopping: ordinary characters that keep the line within maxWidth (any,
// once a break is recorded) and spaces reached while it is within maxWidth, which record
// breaks. It stops before a zero, a line end, a bar, the text's end, or the first
// character that stops the walk; it may stop earlier. text holds size bytes; the line
// starts at lineStart; widths has 256 entries, those from 128 on all 0 when lowCodes.
void SkipFittingCharacters(const uint8_t* text, int64_t size, int64_t lineStart, int64_t maxWidth,
                           const uint8_t* widths, bool lowCodes, LineScan& scan);

// The instruction sets the text kernels (this walk and the glyph tiles' line drawing) are
// written for, plainest first.
enum class TextKernels { kPortable, kAvx2, kAvx512 };
// The most the processor runs: AVX2 with BMI2, or AVX-512 with byte permutes as well.
TextKernels BestTextKernels();

// Whether the walk over many characters at a time is used where the processor has it (the
// default); off, SkipFittingCharacters leaves every character to the walk. Gives the
// setting before.
bool SetWideLineScan(bool on);
// The kernels the walk uses, at most the best the processor runs (kPortable: none, every
// character left to the one by one walk). Gives the kernels used before.
TextKernels SetLineScanKernels(TextKernels kernels);

#if defined(__x86_64__)
// Byte i of the result is table[byte i of c], for a table of 256 entries, by 16-entry
// shuffles: bits 0 to 3 of a code pick the entry, bits 4 to 6 the table (blends on each
// bit moved to the top), and bit 7 makes the shuffles give 0. HalfByteLookup reads the
// first 128 entries; ByteLookup32 also the upper half, with that bit flipped, unless
// lowCodes says the upper half is all 0.
__attribute__((target("avx2"))) inline __m256i HalfByteLookup(__m256i c, const uint8_t* table) {
    __m256i t[8];
    for (int k = 0; k < 8; ++k)
        t[k] = _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(_mm_loadu_si128(
                                       reinterpret_cast<const __m128i*>(table + 16 * k))),
                                   c);
    const __m256i bit4 = _mm256_slli_epi16(c, 3), bit5 = _mm256_slli_epi16(c, 2),
                  bit6 = _mm256_slli_epi16(c, 1);
    const __m256i u0 = _mm256_blendv_epi8(t[0], t[1], bit4),
                  u1 = _mm256_blendv_epi8(t[2], t[3], bit4),
                  u2 = _mm256_blendv_epi8(t[4], t[5], bit4),
                  u3 = _mm256_blendv_epi8(t[6], t[7], bit4);
    return _mm256_blendv_epi8(_mm256_blendv_epi8(u0, u1, bit5), _mm256_blendv_epi8(u2, u3, bit5),
                              bit6);
}

__attribute__((target("avx2"))) inline __m256i ByteLookup32(__m256i c, const uint8_t* table,
                                                            bool lowCodes) {
    const __m256i low = HalfByteLookup(c, table);
    if (lowCodes)
        return low;
    return _mm256_or_si256(
        low, HalfByteLookup(_mm256_xor_si256(c, _mm256_set1_epi8(static_cast<char>(0x80))),
                            table + 128));
}
#endif
