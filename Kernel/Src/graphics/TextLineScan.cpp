#include "TextLineScan.h"

#include "WideByteLookup.h"
#include "WideSimd.h"

#include <algorithm>
#include <cstring>

#ifdef BELMOR_WIDE_SIMD
#include <immintrin.h>
#endif

namespace {

#ifdef BELMOR_WIDE_SIMD
#define BELMOR_SCAN_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi,bmi,lzcnt")))

constexpr int64_t kChunk = 64;

BELMOR_SCAN_TARGET inline __mmask64 FirstLanes(int64_t n) {
    return n >= kChunk ? ~__mmask64{0} : (__mmask64{1} << n) - 1;
}

// The running sums of 32 16-bit lanes (lane i: lanes 0 .. i).
BELMOR_SCAN_TARGET inline __m512i PrefixSums(__m512i v) {
    // Within each 128-bit lane of 8 words, by shifts; then each lane gains the totals of
    // the lanes below it (each lane's last word spread over it, moved up lane by lane).
    v = _mm512_add_epi16(v, _mm512_bslli_epi128(v, 2));
    v = _mm512_add_epi16(v, _mm512_bslli_epi128(v, 4));
    v = _mm512_add_epi16(v, _mm512_bslli_epi128(v, 8));
    const __m512i last = _mm512_shuffle_epi8(v, _mm512_set1_epi16(0x0F0E));
    const __m512i zero = _mm512_setzero_si512();
    const __m512i below =
        _mm512_maskz_alignr_epi64(0xFF, last, zero, 6); // lane j: lane j - 1's total
    const __m512i two = _mm512_add_epi16(below, _mm512_maskz_alignr_epi64(0xFF, below, zero, 6));
    return _mm512_add_epi16(v,
                            _mm512_add_epi16(two, _mm512_maskz_alignr_epi64(0xFF, two, zero, 4)));
}

// Word i (0 to 63) of the pair of vectors.
BELMOR_SCAN_TARGET inline uint16_t WordOf(__m512i low, __m512i high, int64_t i) {
    const __m512i picked = _mm512_permutexvar_epi16(_mm512_set1_epi16(static_cast<int16_t>(i & 31)),
                                                    i < 32 ? low : high);
    return static_cast<uint16_t>(_mm512_cvtsi512_si32(picked));
}

BELMOR_SCAN_TARGET void SkipWide(const uint8_t* text, int64_t size, int64_t lineStart,
                                 int64_t maxWidth, const uint8_t* widths, bool lowCodes,
                                 LineScan& scan) {
    const __m512i zero = _mm512_setzero_si512();
    while (scan.position >= 0 && scan.position < size) {
        const int64_t p = scan.position;
        const __mmask64 lanes = FirstLanes(size - p);
        const __m512i c = _mm512_maskz_loadu_epi8(lanes, text + p);
        const __m512i w = _mm512_maskz_mov_epi8(lanes, WideByteLookup(c, widths, lowCodes));
        const uint64_t spaces = _mm512_mask_cmpeq_epi8_mask(lanes, c, _mm512_set1_epi8(' '));
        const uint64_t ends = ~lanes | _mm512_cmpeq_epi8_mask(c, zero) |
                              _mm512_cmpeq_epi8_mask(c, _mm512_set1_epi8(10)) |
                              _mm512_cmpeq_epi8_mask(c, _mm512_set1_epi8(13)) |
                              _mm512_cmpeq_epi8_mask(c, _mm512_set1_epi8('|'));
        // The widths of the characters up to and including each, in 16-bit lanes.
        // (The masked forms with every lane kept stand for the plain ones, whose unset
        // source operand the compiler takes for an uninitialised read.)
        const __m512i w0 =
            _mm512_maskz_cvtepu8_epi16(~__mmask32{0}, _mm512_maskz_extracti64x4_epi64(0xFF, w, 0));
        const __m512i w1 =
            _mm512_maskz_cvtepu8_epi16(~__mmask32{0}, _mm512_maskz_extracti64x4_epi64(0xFF, w, 1));
        const __m512i sum0 = PrefixSums(w0);
        const __m512i sum1 =
            _mm512_add_epi16(PrefixSums(w1), _mm512_permutexvar_epi16(_mm512_set1_epi16(31), sum0));
        const __m512i before0 = _mm512_sub_epi16(sum0, w0);
        const __m512i before1 = _mm512_sub_epi16(sum1, w1);
        // Too wide: the line so far and the characters' sums beyond maxWidth. The sums stay
        // below 64 x 255, so the room is clamped into 16 bits without changing a result.
        const auto room =
            static_cast<int16_t>(std::clamp<int64_t>(maxWidth - scan.width, -1, 32767));
        const __m512i limit = _mm512_set1_epi16(room);
        const uint64_t wideBefore = uint64_t{_mm512_cmpgt_epi16_mask(before0, limit)} |
                                    uint64_t{_mm512_cmpgt_epi16_mask(before1, limit)} << 32;
        const uint64_t wideAfter = uint64_t{_mm512_cmpgt_epi16_mask(sum0, limit)} |
                                   uint64_t{_mm512_cmpgt_epi16_mask(sum1, limit)} << 32;
        // Spaces record breaks, except one that starts the line.
        const uint64_t records = spaces & ~uint64_t{p == lineStart ? 1u : 0u};
        // An ordinary character stops the walk when too wide while no break is recorded:
        // before the first recording space.
        const uint64_t unbroken = scan.hasBreak  ? 0
                                  : records == 0 ? ~uint64_t{0}
                                                 : (uint64_t{1} << _tzcnt_u64(records)) - 1;
        const uint64_t stops = ends | (spaces & wideBefore) | (~spaces & wideAfter & unbroken);
        const int64_t taken = stops == 0 ? kChunk : static_cast<int64_t>(_tzcnt_u64(stops));
        if (taken == 0)
            return;
        const uint64_t recorded = records & FirstLanes(taken);
        if (recorded != 0) {
            const auto last = static_cast<int64_t>(63 - _lzcnt_u64(recorded));
            scan.hasBreak = true;
            scan.breakCount = p + last - lineStart;
            scan.breakResume = p + last + 1;
            scan.breakWidth = scan.width + WordOf(before0, before1, last);
        }
        scan.width += WordOf(sum0, sum1, taken - 1);
        scan.position = p + taken;
        if (taken < kChunk)
            return;
    }
}

#define BELMOR_AVX2_SCAN_TARGET __attribute__((target("avx2,bmi,lzcnt")))

constexpr int64_t kShortChunk = 32;

// The running sums of 16 16-bit lanes (lane i: lanes 0 .. i).
BELMOR_AVX2_SCAN_TARGET inline __m256i PrefixSums16(__m256i v) {
    v = _mm256_add_epi16(v, _mm256_slli_si256(v, 2));
    v = _mm256_add_epi16(v, _mm256_slli_si256(v, 4));
    v = _mm256_add_epi16(v, _mm256_slli_si256(v, 8));
    // The upper 8 gain the lower 8's total.
    const __m256i last = _mm256_shuffle_epi8(v, _mm256_set1_epi16(0x0F0E));
    return _mm256_add_epi16(v, _mm256_permute2x128_si256(last, last, 0x08));
}

// The sum of the 32 bytes.
BELMOR_AVX2_SCAN_TARGET inline int64_t WidthSum(__m256i w) {
    const __m256i sums = _mm256_sad_epu8(w, _mm256_setzero_si256());
    __m128i two = _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
    two = _mm_add_epi64(two, _mm_unpackhi_epi64(two, two));
    return _mm_cvtsi128_si64(two);
}

// One bit a lane, in order, of two 16-lane compare results.
BELMOR_AVX2_SCAN_TARGET inline uint32_t LaneBits(__m256i first, __m256i second) {
    return static_cast<uint32_t>(
        _mm256_movemask_epi8(_mm256_permute4x64_epi64(_mm256_packs_epi16(first, second), 0xD8)));
}

// SkipWide 32 characters at a time.
BELMOR_AVX2_SCAN_TARGET void SkipAvx2(const uint8_t* text, int64_t size, int64_t lineStart,
                                      int64_t maxWidth, const uint8_t* widths, bool lowCodes,
                                      LineScan& scan) {
    while (scan.position >= 0 && scan.position < size) {
        const int64_t p = scan.position;
        // Past the text's end the characters read as zeros, which stop the walk.
        __m256i c;
        if (size - p >= kShortChunk) {
            c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + p));
        } else {
            alignas(32) uint8_t rest[kShortChunk] = {};
            std::memcpy(rest, text + p, static_cast<size_t>(size - p));
            c = _mm256_load_si256(reinterpret_cast<const __m256i*>(rest));
        }
        const __m256i w = ByteLookup32(c, widths, lowCodes);
        // The widths of a run of chunks from the line's start are kept for its drawing.
        if (scan.widths != nullptr && p - lineStart == scan.widthsKnown &&
            scan.widthsKnown < scan.widthsRoom) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(scan.widths + scan.widthsKnown), w);
            scan.widthsKnown = std::min(scan.widthsKnown + kShortChunk, size - lineStart);
        }
        const auto spaces = static_cast<uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(c, _mm256_set1_epi8(' '))));
        const auto ends = static_cast<uint32_t>(_mm256_movemask_epi8(
            _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(c, _mm256_setzero_si256()),
                                            _mm256_cmpeq_epi8(c, _mm256_set1_epi8(10))),
                            _mm256_or_si256(_mm256_cmpeq_epi8(c, _mm256_set1_epi8(13)),
                                            _mm256_cmpeq_epi8(c, _mm256_set1_epi8('|'))))));
        const uint32_t records = spaces & ~uint32_t{p == lineStart ? 1u : 0u};
        // No character ends the walk and all of them fit: they are taken whole, the last
        // recording space a break at the width of those before it.
        if (ends == 0) {
            const int64_t total = WidthSum(w);
            if (scan.width + total <= maxWidth) {
                if (records != 0) {
                    const auto last = static_cast<int32_t>(31 - _lzcnt_u32(records));
                    const __m256i before =
                        _mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(last)),
                                          _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                                                           13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                                           23, 24, 25, 26, 27, 28, 29, 30, 31));
                    scan.hasBreak = true;
                    scan.breakCount = p + last - lineStart;
                    scan.breakResume = p + last + 1;
                    scan.breakWidth = scan.width + WidthSum(_mm256_and_si256(w, before));
                }
                scan.width += total;
                scan.position = p + kShortChunk;
                continue;
            }
        }
        // The widths of the characters up to and including each, in 16-bit lanes.
        const __m256i w0 = _mm256_cvtepu8_epi16(_mm256_castsi256_si128(w));
        const __m256i w1 = _mm256_cvtepu8_epi16(_mm256_extracti128_si256(w, 1));
        const __m256i sum0 = PrefixSums16(w0);
        const __m256i total0 = _mm256_shuffle_epi8(sum0, _mm256_set1_epi16(0x0F0E));
        const __m256i sum1 =
            _mm256_add_epi16(PrefixSums16(w1), _mm256_permute2x128_si256(total0, total0, 0x11));
        const __m256i before0 = _mm256_sub_epi16(sum0, w0);
        const __m256i before1 = _mm256_sub_epi16(sum1, w1);
        // The sums stay below 32 x 255, so the room is clamped into 16 bits without
        // changing a result.
        const auto room =
            static_cast<int16_t>(std::clamp<int64_t>(maxWidth - scan.width, -1, 32767));
        const __m256i limit = _mm256_set1_epi16(room);
        const uint32_t wideBefore =
            LaneBits(_mm256_cmpgt_epi16(before0, limit), _mm256_cmpgt_epi16(before1, limit));
        const uint32_t wideAfter =
            LaneBits(_mm256_cmpgt_epi16(sum0, limit), _mm256_cmpgt_epi16(sum1, limit));
        const uint32_t unbroken = scan.hasBreak  ? 0
                                  : records == 0 ? ~uint32_t{0}
                                                 : (uint32_t{1} << _tzcnt_u32(records)) - 1;
        const uint32_t stops = ends | (spaces & wideBefore) | (~spaces & wideAfter & unbroken);
        const int64_t taken = stops == 0 ? kShortChunk : _tzcnt_u32(stops);
        if (taken == 0)
            return;
        alignas(32) uint16_t sums[kShortChunk], befores[kShortChunk];
        _mm256_store_si256(reinterpret_cast<__m256i*>(sums), sum0);
        _mm256_store_si256(reinterpret_cast<__m256i*>(sums + 16), sum1);
        const uint32_t recorded =
            records & (taken >= kShortChunk ? ~uint32_t{0} : (uint32_t{1} << taken) - 1);
        if (recorded != 0) {
            _mm256_store_si256(reinterpret_cast<__m256i*>(befores), before0);
            _mm256_store_si256(reinterpret_cast<__m256i*>(befores + 16), before1);
            const auto last = static_cast<int64_t>(31 - _lzcnt_u32(recorded));
            scan.hasBreak = true;
            scan.breakCount = p + last - lineStart;
            scan.breakResume = p + last + 1;
            scan.breakWidth = scan.width + befores[last];
        }
        scan.width += sums[taken - 1];
        scan.position = p + taken;
        if (taken < kShortChunk)
            return;
    }
}
#endif

#ifdef BELMOR_WIDE_SIMD
TextKernels gScanKernels = BestTextKernels();
#else
TextKernels gScanKernels = TextKernels::kPortable;
#endif

} // namespace

void SkipFittingCharacters(const uint8_t* text, int64_t size, int64_t lineStart, int64_t maxWidth,
                           const uint8_t* widths, bool lowCodes, LineScan& scan) {
#ifdef BELMOR_WIDE_SIMD
    if (gScanKernels == TextKernels::kAvx512)
        SkipWide(text, size, lineStart, maxWidth, widths, lowCodes, scan);
    else if (gScanKernels == TextKernels::kAvx2)
        SkipAvx2(text, size, lineStart, maxWidth, widths, lowCodes, scan);
#else
    (void)text, (void)size, (void)lineStart, (void)maxWidth, (void)widths, (void)lowCodes,
        (void)scan;
#endif
}

TextKernels BestTextKernels() {
#ifdef BELMOR_WIDE_SIMD
    static const TextKernels best =
        (__builtin_cpu_init(), !__builtin_cpu_supports("avx2")) || !__builtin_cpu_supports("bmi2")
            ? TextKernels::kPortable
        : HasWideBytePermutes() ? TextKernels::kAvx512
                                : TextKernels::kAvx2;
    return best;
#else
    return TextKernels::kPortable;
#endif
}

bool SetWideLineScan(bool on) {
    const bool was = gScanKernels != TextKernels::kPortable;
    gScanKernels = on ? BestTextKernels() : TextKernels::kPortable;
    return was;
}

TextKernels SetLineScanKernels(TextKernels kernels) {
    const TextKernels was = gScanKernels;
    gScanKernels = std::min(kernels, BestTextKernels());
    return was;
}
