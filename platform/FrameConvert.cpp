#include "FrameConvert.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define BELMOR_FRAME_SIMD 1
#endif

namespace {

using Kernel = FrameConverter::Kernel;

// Source rows are read into the cache this many rows ahead of their conversion: the
// rows of a bottom-up bitmap are read from the last in memory to the first, an order the
// processor's own prefetching does not follow.
constexpr int kRowsAhead = 4;

// The source row to read ahead while converting row r (the last rows name their own).
inline const uint8_t* RowAhead(const uint8_t* s, ptrdiff_t sourceStride, int r, int rows) {
    return r + kRowsAhead < rows ? s + kRowsAhead * sourceStride : s;
}

// Two pixels looked up from bytes `shift` and `shift` + 8 of `eight`, stored at d.
inline void PlainPair(const uint32_t* colours, uint64_t eight, unsigned shift, uint32_t* d) {
    const uint64_t pair =
        colours[(eight >> shift) & 0xFF] | uint64_t(colours[(eight >> (shift + 8)) & 0xFF]) << 32;
    std::memcpy(d, &pair, sizeof pair);
}

// Eight pixels a step: one 8-byte read, pairs of lookups stored as 8-byte writes.
void PlainRows(const uint32_t* colours, const uint8_t* source, ptrdiff_t sourceStride,
               uint32_t* destination, ptrdiff_t destinationPitch, int width, int rows) {
    for (int r = 0; r < rows; ++r) {
        const uint8_t* s = source + r * sourceStride;
        uint32_t* d = destination + r * destinationPitch;
        const uint8_t* ahead = RowAhead(s, sourceStride, r, rows);
        int x = 0;
        for (; x + 8 <= width; x += 8) {
            if (x % 64 == 0)
                __builtin_prefetch(ahead + x);
            uint64_t eight;
            std::memcpy(&eight, s + x, 8);
            PlainPair(colours, eight, 0, d + x);
            PlainPair(colours, eight, 16, d + x + 2);
            PlainPair(colours, eight, 32, d + x + 4);
            PlainPair(colours, eight, 48, d + x + 6);
        }
        for (; x < width; ++x)
            d[x] = colours[s[x]];
    }
}

#ifdef BELMOR_FRAME_SIMD

#define BELMOR_AVX2_BMI __attribute__((target("avx2,bmi")))

// Byte n of `eight` (the lowest and highest need no field extraction).
BELMOR_AVX2_BMI inline unsigned Byte(uint64_t eight, unsigned n) {
    return n == 0 ? eight & 0xFF : n == 7 ? eight >> 56 : _bextr_u64(eight, 8 * n, 8);
}

// Four pixels from bytes `first` to `first` + 3 of `eight`, each looked up straight into
// its lane of a vector.
BELMOR_AVX2_BMI inline __m128i InsertFour(const uint32_t* colours, uint64_t eight, unsigned first) {
    __m128i four = _mm_cvtsi32_si128(static_cast<int>(colours[Byte(eight, first)]));
    four = _mm_insert_epi32(four, static_cast<int>(colours[Byte(eight, first + 1)]), 1);
    four = _mm_insert_epi32(four, static_cast<int>(colours[Byte(eight, first + 2)]), 2);
    return _mm_insert_epi32(four, static_cast<int>(colours[Byte(eight, first + 3)]), 3);
}

// Sixteen pixels: two 8-byte reads, four 16-byte writes.
BELMOR_AVX2_BMI inline void InsertSixteen(const uint32_t* colours, const uint8_t* s, uint32_t* d) {
    uint64_t low, high;
    std::memcpy(&low, s, 8);
    std::memcpy(&high, s + 8, 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), InsertFour(colours, low, 0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4), InsertFour(colours, low, 4));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 8), InsertFour(colours, high, 0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 12), InsertFour(colours, high, 4));
}

// Sixteen pixels a step. A row of at least sixteen ends with its last sixteen, written
// again in part; shorter rows are looked up pixel by pixel. The table loads go straight
// into vector lanes, which keeps the integer units free for picking out the indices.
BELMOR_AVX2_BMI void InsertRows(const uint32_t* colours, const uint8_t* source,
                                ptrdiff_t sourceStride, uint32_t* destination,
                                ptrdiff_t destinationPitch, int width, int rows) {
    for (int r = 0; r < rows; ++r) {
        const uint8_t* s = source + r * sourceStride;
        uint32_t* d = destination + r * destinationPitch;
        const uint8_t* ahead = RowAhead(s, sourceStride, r, rows);
        if (width < 16) {
            for (int x = 0; x < width; ++x)
                d[x] = colours[s[x]];
            continue;
        }
        int x = 0;
        for (; x + 16 <= width; x += 16) {
            if (x % 64 == 0)
                __builtin_prefetch(ahead + x);
            InsertSixteen(colours, s + x, d + x);
        }
        if (x < width)
            InsertSixteen(colours, s + width - 16, d + width - 16);
    }
}

#define BELMOR_AVX512_VBMI __attribute__((target("avx512f,avx512bw,avx512vbmi")))

// The registers of the byte-permute kernel: each channel of the colour table (blue,
// green, red, alpha) as 256 bytes in four registers, and the byte orders that
// interleave the channels into pixels.
struct PermuteTables {
    __m512i channel[4][4];
    __m512i pairLow, pairHigh; // two channels interleaved: pixels 0-31, 32-63
    __m512i quadLow, quadHigh; // two interleaved pairs: their first 16 pixels, their second
};

// The 64 bytes of channel c for 64 indices: two two-register byte permutes look up the
// low and high 128 entries by the index's low seven bits, its top bit picks one.
BELMOR_AVX512_VBMI inline __m512i LookUp(const PermuteTables& t, int c, __m512i index,
                                         __mmask64 high) {
    return _mm512_mask_blend_epi8(
        high, _mm512_permutex2var_epi8(t.channel[c][0], index, t.channel[c][1]),
        _mm512_permutex2var_epi8(t.channel[c][2], index, t.channel[c][3]));
}

// Sixty-four pixels, the first `count` stored: four channel lookups, then the blue and
// green bytes and the red and alpha bytes interleaved into pairs, the pairs into pixels.
BELMOR_AVX512_VBMI inline void PermuteSixtyFour(const PermuteTables& t, __m512i bytes, uint32_t* d,
                                                int count) {
    const __mmask64 high = _mm512_movepi8_mask(bytes);
    const __m512i blue = LookUp(t, 0, bytes, high), green = LookUp(t, 1, bytes, high);
    const __m512i red = LookUp(t, 2, bytes, high), alpha = LookUp(t, 3, bytes, high);
    const __m512i blueGreen[2] = {_mm512_permutex2var_epi8(blue, t.pairLow, green),
                                  _mm512_permutex2var_epi8(blue, t.pairHigh, green)};
    const __m512i redAlpha[2] = {_mm512_permutex2var_epi8(red, t.pairLow, alpha),
                                 _mm512_permutex2var_epi8(red, t.pairHigh, alpha)};
    const __m512i pixels[4] = {_mm512_permutex2var_epi8(blueGreen[0], t.quadLow, redAlpha[0]),
                               _mm512_permutex2var_epi8(blueGreen[0], t.quadHigh, redAlpha[0]),
                               _mm512_permutex2var_epi8(blueGreen[1], t.quadLow, redAlpha[1]),
                               _mm512_permutex2var_epi8(blueGreen[1], t.quadHigh, redAlpha[1])};
    if (count == 64) {
        for (int k = 0; k < 4; ++k)
            _mm512_storeu_si512(d + 16 * k, pixels[k]);
        return;
    }
    for (int k = 0; k < 4 && count > 16 * k; ++k) {
        const int n = count - 16 * k < 16 ? count - 16 * k : 16;
        _mm512_mask_storeu_epi32(d + 16 * k, static_cast<__mmask16>((1u << n) - 1), pixels[k]);
    }
}

// Sixty-four pixels a step; the last pixels of a row are read and written under masks.
BELMOR_AVX512_VBMI void PermuteRows(const uint8_t (*channels)[256], const uint8_t* source,
                                    ptrdiff_t sourceStride, uint32_t* destination,
                                    ptrdiff_t destinationPitch, int width, int rows) {
    PermuteTables t;
    for (int c = 0; c < 4; ++c)
        for (int q = 0; q < 4; ++q)
            t.channel[c][q] = _mm512_load_si512(channels[c] + 64 * q);
    // A permute index below 64 takes that byte of the first register, from 64 on byte
    // (index - 64) of the second.
    alignas(64) uint8_t order[4][64];
    for (int half = 0; half < 2; ++half) {
        for (int p = 0; p < 32; ++p) {
            order[half][2 * p] = static_cast<uint8_t>(32 * half + p);
            order[half][2 * p + 1] = static_cast<uint8_t>(64 + 32 * half + p);
        }
        for (int p = 0; p < 16; ++p) {
            for (int b = 0; b < 2; ++b) {
                order[2 + half][4 * p + b] = static_cast<uint8_t>(32 * half + 2 * p + b);
                order[2 + half][4 * p + 2 + b] = static_cast<uint8_t>(64 + 32 * half + 2 * p + b);
            }
        }
    }
    t.pairLow = _mm512_load_si512(order[0]);
    t.pairHigh = _mm512_load_si512(order[1]);
    t.quadLow = _mm512_load_si512(order[2]);
    t.quadHigh = _mm512_load_si512(order[3]);
    for (int r = 0; r < rows; ++r) {
        const uint8_t* s = source + r * sourceStride;
        uint32_t* d = destination + r * destinationPitch;
        const uint8_t* ahead = RowAhead(s, sourceStride, r, rows);
        int x = 0;
        for (; x + 64 <= width; x += 64) {
            __builtin_prefetch(ahead + x);
            PermuteSixtyFour(t, _mm512_loadu_si512(s + x), d + x, 64);
        }
        if (x < width) {
            const int n = width - x;
            PermuteSixtyFour(t, _mm512_maskz_loadu_epi8((__mmask64(1) << n) - 1, s + x), d + x, n);
        }
    }
}

#endif

} // namespace

bool FrameConverter::Supported(Kernel kernel) {
    switch (kernel) {
    case Kernel::Plain:
        return true;
    case Kernel::VectorInsert:
#ifdef BELMOR_FRAME_SIMD
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi");
#else
        return false;
#endif
    case Kernel::BytePermute:
#ifdef BELMOR_FRAME_SIMD
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vbmi");
#else
        return false;
#endif
    }
    return false;
}

FrameConverter::Kernel FrameConverter::Best() {
    static const Kernel best = Supported(Kernel::BytePermute)    ? Kernel::BytePermute
                               : Supported(Kernel::VectorInsert) ? Kernel::VectorInsert
                                                                 : Kernel::Plain;
    return best;
}

FrameConverter::FrameConverter(Kernel kernel)
    : mKernel(Supported(kernel) ? kernel : Kernel::Plain) {}

void FrameConverter::Convert(const uint32_t colours[256], const uint8_t* source,
                             ptrdiff_t sourceStride, uint32_t* destination,
                             ptrdiff_t destinationPitch, int width, int rows) {
    if (width <= 0 || rows <= 0)
        return;
#ifdef BELMOR_FRAME_SIMD
    if (mKernel == Kernel::BytePermute) {
        if (!mChannelsValid || std::memcmp(colours, mColours, sizeof mColours) != 0) {
            std::memcpy(mColours, colours, sizeof mColours);
            for (int i = 0; i < 256; ++i)
                for (int c = 0; c < 4; ++c)
                    mChannels[c][i] = static_cast<uint8_t>(colours[i] >> (8 * c));
            mChannelsValid = true;
        }
        PermuteRows(mChannels, source, sourceStride, destination, destinationPitch, width, rows);
        return;
    }
    if (mKernel == Kernel::VectorInsert) {
        InsertRows(colours, source, sourceStride, destination, destinationPitch, width, rows);
        return;
    }
#endif
    PlainRows(colours, source, sourceStride, destination, destinationPitch, width, rows);
}
