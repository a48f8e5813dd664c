#include "GlyphTiles.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "TextLineScan.h"
#include "WideByteLookup.h"
#include "WideSimd.h"

#ifdef BELMOR_WIDE_SIMD
#include <immintrin.h>
#endif

namespace {

constexpr int32_t kBlock = 64; // pixels a mask covers
constexpr int32_t kGroupRows = 8;
constexpr int32_t kMaxGroups = GlyphTiles::kMaxHeight / kGroupRows;
// Column bytes of the widest line, with room for the blocks' rounding and a spill.
constexpr int32_t kMaxColumns = GlyphTiles::kMaxWidth / 8 + 16;

constexpr uint64_t kBytes = 0x0101010101010101ull;

// Per shift s: the bits of every byte that stay in it when shifted left by s, and those
// that move on into the next byte.
constexpr auto kStays = [] {
    std::array<uint64_t, 8> masks{};
    for (int s = 0; s < 8; ++s)
        masks[s] = ((0xFFu << s) & 0xFFu) * kBytes;
    return masks;
}();
constexpr auto kMovesOn = [] {
    std::array<uint64_t, 8> masks{};
    for (int s = 0; s < 8; ++s)
        masks[s] = ((1u << s) - 1u) * kBytes;
    return masks;
}();

// A byte of 8 pixel bits (bit 0 leftmost) as 8 byte masks.
constexpr auto kExpand = [] {
    std::array<uint64_t, 256> masks{};
    for (int b = 0; b < 256; ++b)
        for (int i = 0; i < 8; ++i)
            if ((b >> i) & 1)
                masks[b] |= uint64_t{0xFF} << (8 * i);
    return masks;
}();

uint8_t Reversed(uint8_t b) {
    uint8_t r = 0;
    for (int i = 0; i < 8; ++i)
        if ((b >> i) & 1)
            r |= static_cast<uint8_t>(0x80 >> i);
    return r;
}

// Transposes 8 x 8 bytes: byte r of word j becomes byte j of word r.
void Transpose(uint64_t a[8]) {
    auto swap = [a](int i, int j, int shift, uint64_t mask) {
        const uint64_t t = ((a[i] >> shift) ^ a[j]) & mask;
        a[i] ^= t << shift;
        a[j] ^= t;
    };
    for (int j = 0; j < 4; ++j)
        swap(j, j + 4, 32, 0x00000000FFFFFFFFull);
    for (int j : {0, 1, 4, 5})
        swap(j, j + 2, 16, 0x0000FFFF0000FFFFull);
    for (int j : {0, 2, 4, 6})
        swap(j, j + 1, 8, 0x00FF00FF00FF00FFull);
}

// Sets the pixels of row[0 .. 64) whose bits are set in mask to the colour and, with a
// background (not -1), the others to it; row ends `room` pixels on.
void SetPixels(uint8_t* row, uint64_t mask, uint8_t colour, int32_t background, int32_t room) {
    const uint64_t colours = colour * kBytes;
    const bool opaque = background >= 0;
    const uint64_t backs = static_cast<uint8_t>(background) * kBytes;
    for (int32_t q = 0; q < 8 && (mask != 0 || opaque) && 8 * q < room; ++q, mask >>= 8) {
        const auto bits = static_cast<uint8_t>(mask);
        if (bits == 0 && !opaque)
            continue;
        uint8_t* at = row + 8 * q;
        if (8 * q + 8 <= room) {
            const uint64_t m = kExpand[bits];
            uint64_t v = backs;
            if (!opaque)
                std::memcpy(&v, at, 8);
            v = (v & ~m) | (colours & m);
            std::memcpy(at, &v, 8);
        } else {
            for (int i = 0; i < 8 && 8 * q + i < room; ++i)
                if ((bits >> i) & 1)
                    at[i] = colour;
                else if (opaque)
                    at[i] = static_cast<uint8_t>(background);
        }
    }
}

// The rows of one group: the 8 column words of each block become a mask per row.
struct GroupRows {
    const uint64_t* columns; // the group's column words from the first block on
    int32_t blocks;
    int32_t firstX;            // the first block's column
    uint8_t* rows[kGroupRows]; // the group's rows in the bitmap (null: outside it)
    int32_t width;
    uint8_t colour;
    int32_t background; // -1: transparent
};

void DrawGroupPortable(const GroupRows& g) {
    for (int32_t k = 0; k < g.blocks; ++k) {
        uint64_t words[8];
        std::memcpy(words, g.columns + 8 * k, sizeof words);
        Transpose(words);
        const int32_t x = g.firstX + kBlock * k;
        for (int r = 0; r < kGroupRows; ++r)
            if (g.rows[r] != nullptr && (words[r] != 0 || g.background >= 0))
                SetPixels(g.rows[r] + x, words[r], g.colour, g.background, g.width - x);
    }
}

#ifdef BELMOR_WIDE_SIMD
#define BELMOR_WIDE_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))

// Writes one row of a 64-pixel block from its mask: opaque, every pixel up to the
// bitmap's edge (room pixels on); transparent, the pixels under set bits.
BELMOR_WIDE_TARGET inline void WriteBlockRow(uint8_t* at, __mmask64 m, __m512i colours,
                                             __m512i backs, bool opaque, int32_t room) {
    if (opaque) {
        const __m512i v = _mm512_mask_blend_epi8(m, backs, colours);
        if (room >= kBlock)
            _mm512_storeu_si512(at, v);
        else
            _mm512_mask_storeu_epi8(at, (__mmask64{1} << room) - 1, v);
    } else if (m != 0) {
        if (room >= kBlock)
            _mm512_storeu_si512(at, _mm512_mask_blend_epi8(m, _mm512_loadu_si512(at), colours));
        else
            _mm512_mask_storeu_epi8(at, m, colours);
    }
}

// The same with one byte permute a block and 64-pixel blends.
BELMOR_WIDE_TARGET void DrawGroupWide(const GroupRows& g) {
    // Byte 8r + j of the result is byte 8j + r of the block.
    alignas(64) static constexpr auto kTranspose = [] {
        std::array<uint8_t, 64> order{};
        for (int r = 0; r < 8; ++r)
            for (int j = 0; j < 8; ++j)
                order[8 * r + j] = static_cast<uint8_t>(8 * j + r);
        return order;
    }();
    const __m512i order = _mm512_load_si512(kTranspose.data());
    const __m512i colours = _mm512_set1_epi8(static_cast<char>(g.colour));
    const __m512i backs = _mm512_set1_epi8(static_cast<char>(g.background));
    const bool opaque = g.background >= 0;
    for (int32_t k = 0; k < g.blocks; ++k) {
        alignas(64) uint64_t masks[8];
        _mm512_store_si512(masks, _mm512_maskz_permutexvar_epi8(
                                      ~__mmask64{0}, order, _mm512_loadu_si512(g.columns + 8 * k)));
        const int32_t x = g.firstX + kBlock * k;
        for (int r = 0; r < kGroupRows; ++r)
            if (g.rows[r] != nullptr)
                WriteBlockRow(g.rows[r] + x, masks[r], colours, backs, opaque, g.width - x);
    }
}

// The n pixels (0 to 64) from at on that a run writes: opaque, all of them.
BELMOR_WIDE_TARGET inline __mmask64 RunMask(int64_t n) {
    return n >= 64 ? ~__mmask64{0} : (__mmask64{1} << n) - 1;
}

// Word 0 of v, and v moved down by a word: the words of a vector taken out in registers
// (a load from the stack could wait on the pixel stores before it).
BELMOR_WIDE_TARGET inline uint64_t LowWord(__m512i v) {
    return static_cast<uint64_t>(_mm_cvtsi128_si64(_mm512_maskz_extracti32x4_epi32(0xF, v, 0)));
}
BELMOR_WIDE_TARGET inline __m512i NextWord(__m512i v) {
    return _mm512_maskz_alignr_epi64(0xFF, _mm512_setzero_si512(), v, 1);
}

// The pixels of a run in row k: the bits of row k's word that keep selects, packed
// together.
struct RunBits {
    const uint64_t* words; // one per row
    uint64_t keep;
};

__attribute__((target("avx512f,avx512bw,bmi2"))) inline __mmask64 Bits(const RunBits& run,
                                                                       int32_t k) {
    return _cvtu64_mask64(_pext_u64(run.words[k], run.keep));
}

// The rows of a line inside the bitmap: count rows from first on, each the bitmap's width
// after the one above. Their addresses are worked out, not read from memory: a load
// there could wait on the pixel stores before it.
struct LineRows {
    uint8_t* first;
    int64_t stride;
    int32_t count;
};

// Sets the pixels of a run from x on of each row k of the rows to the colour under the
// run's bits; opaque, the others to the background, and then the rest of the 64 from x
// on, up to the rows' end (width), to what the next run overwrites: opaque, the rows are
// set from x to min(x + 64, width). Each row's bits go straight from the packing to the
// mask register: through memory they would wait.
__attribute__((target("avx512f,avx512bw,avx512vbmi,bmi2"))) inline void
WriteRun(const LineRows& rows, int64_t x, int32_t width, const RunBits& run, __m512i colours,
         __m512i backs, bool opaque) {
    uint8_t* at = rows.first + x;
    if (opaque && x + kBlock <= width) {
#pragma GCC unroll 8
        for (int32_t k = 0; k < kGroupRows; ++k, at += rows.stride)
            if (k < rows.count)
                _mm512_storeu_si512(at, _mm512_mask_blend_epi8(Bits(run, k), backs, colours));
    } else if (opaque) {
        const __mmask64 all = RunMask(width - x);
#pragma GCC unroll 8
        for (int32_t k = 0; k < kGroupRows; ++k, at += rows.stride)
            if (k < rows.count)
                _mm512_mask_storeu_epi8(at, all,
                                        _mm512_mask_blend_epi8(Bits(run, k), backs, colours));
    } else {
#pragma GCC unroll 8
        for (int32_t k = 0; k < kGroupRows; ++k, at += rows.stride)
            if (k < rows.count)
                _mm512_mask_storeu_epi8(at, Bits(run, k), colours);
    }
}

// Sets columns from .. to - 1 of the rows to the background, 64 at a time.
BELMOR_WIDE_TARGET inline void FillRuns(const LineRows& rows, int64_t from, int64_t to,
                                        __m512i backs) {
    for (int64_t x = from; x < to; x += kBlock) {
        const __mmask64 part = RunMask(to - x);
        uint8_t* at = rows.first + x;
        for (int32_t k = 0; k < rows.count; ++k, at += rows.stride)
            _mm512_mask_storeu_epi8(at, part, backs);
    }
}

// A line of a font whose glyphs are all one tile, 64 characters at a time: byte lookups
// give every character's row bits (one table a row), its width and the bits its width
// keeps; eight characters of at most 8 pixels each make one 64-bit word a row, whose kept
// bits, packed together (pext), are the row's pixels from the first of them on. A group
// holding a wider glyph (one without pixels) is drawn glyph by glyph. keep: the dim
// pattern by row, as in the tiles. The rows drawn are the line's rows firstRow to
// firstRow + inside - 1 (1 to 8 of them), the first at pixels.
__attribute__((target("avx512f,avx512bw,avx512vbmi,bmi2"))) void
DrawOneTileLineWide(const uint8_t* chars, int32_t count, int32_t penX, const uint8_t* rowBits,
                    const uint8_t* widths, const uint8_t* kept, bool lowCodes, uint64_t keep,
                    int32_t firstRow, int32_t inside, uint8_t* pixels, int32_t width,
                    uint8_t colour, int32_t background) {
    const __m512i colours = _mm512_set1_epi8(static_cast<char>(colour));
    const __m512i backs = _mm512_set1_epi8(static_cast<char>(background));
    const bool opaque = background >= 0;
    const LineRows at{pixels, width, inside};
    // Opaque, the columns before the line are background, and those after it, set last
    // (runs may write on past the line's end).
    if (opaque)
        FillRuns(at, 0, penX, backs);
    int64_t x = penX;
    int64_t set = penX; // opaque, the rows are set up to here
    for (int32_t base = 0; base < count; base += 64) {
        const int32_t n = std::min(count - base, 64);
        const __mmask64 lanes = RunMask(n);
        const __m512i idx = _mm512_maskz_loadu_epi8(lanes, chars + base);
        const __m512i w = _mm512_maskz_mov_epi8(lanes, WideByteLookup(idx, widths, lowCodes));
        __m512i keeps = _mm512_maskz_mov_epi8(lanes, WideByteLookup(idx, kept, lowCodes));
        __m512i sums = _mm512_sad_epu8(w, _mm512_setzero_si512());
        const uint64_t wide = _mm512_cmpgt_epu8_mask(w, _mm512_set1_epi8(8));
        // Each row's glyph bits, kept in registers (the loops over the rows unrolled).
        __m512i bits[kGroupRows];
#pragma GCC unroll 8
        for (int32_t k = 0; k < kGroupRows; ++k) {
            const int32_t r = firstRow + k;
            bits[k] = k < inside
                          ? _mm512_and_si512(WideByteLookup(idx, rowBits + 256 * r, lowCodes),
                                             _mm512_set1_epi8(static_cast<char>(keep >> (8 * r))))
                          : _mm512_setzero_si512();
        }
        for (int32_t g = 0; 8 * g < n; ++g) {
            uint64_t words[kGroupRows];
#pragma GCC unroll 8
            for (int32_t k = 0; k < kGroupRows; ++k) {
                words[k] = LowWord(bits[k]);
                bits[k] = NextWord(bits[k]);
            }
            const uint64_t groupKeep = LowWord(keeps);
            const auto len = static_cast<int64_t>(LowWord(sums));
            keeps = NextWord(keeps);
            sums = NextWord(sums);
            if (((wide >> (8 * g)) & 0xFF) == 0) {
                WriteRun(at, x, width, RunBits{words, groupKeep}, colours, backs, opaque);
                set = std::min<int64_t>(x + kBlock, width);
                x += len;
                continue;
            }
            for (int32_t i = 8 * g; i < std::min(8 * g + 8, n); ++i) {
                const uint8_t c = chars[base + i];
                const int32_t cw = widths[c];
                if (cw > 8) { // a glyph without pixels
                    if (opaque && x + cw > set) {
                        FillRuns(at, set, x + cw, backs);
                        set = x + cw;
                    }
                } else {
                    const uint64_t keepGlyph = uint64_t{kept[c]} << (8 * (i - 8 * g));
                    WriteRun(at, x, width, RunBits{words, keepGlyph}, colours, backs, opaque);
                    set = std::min<int64_t>(x + kBlock, width);
                }
                x += cw;
            }
        }
    }
    if (opaque)
        FillRuns(at, set, width, backs);
}

#define BELMOR_AVX2_TARGET __attribute__((target("avx2,bmi,bmi2")))

// The 32 pixels from at on under set (a byte mask) set to the colour and, opaque, the
// others to the background; only the first n of them (up to 32) are written.
BELMOR_AVX2_TARGET inline void WriteHalfRow(uint8_t* at, __m256i set, __m256i colours,
                                            __m256i backs, bool opaque, int32_t n) {
    if (n >= 32) {
        const __m256i under =
            opaque ? backs : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(at),
                            _mm256_blendv_epi8(under, colours, set));
        return;
    }
    // The row ends inside the 32: its bits back out of the mask, the pixels set 8 by 8.
    SetPixels(at, static_cast<uint32_t>(_mm256_movemask_epi8(set)),
              static_cast<uint8_t>(_mm256_cvtsi256_si32(colours)),
              opaque ? static_cast<uint8_t>(_mm256_cvtsi256_si32(backs)) : -1, n);
}

// The 32-bit half h of row r of a block as a byte mask: rows holds the block's rows as
// DrawGroupAvx2 lays them out.
BELMOR_AVX2_TARGET inline __m256i HalfRowMask(const __m256i rows[2], int32_t r, int32_t h) {
    // Byte i of a dword repeated in every lane goes to bytes 8i to 8i + 7.
    const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2,
                                            2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3);
    const __m256i bit = _mm256_set1_epi64x(static_cast<int64_t>(0x8040201008040201ull));
    const __m256i bits =
        _mm256_permutevar8x32_epi32(rows[r >> 2], _mm256_set1_epi32((r & 3) + 4 * h));
    return _mm256_cmpeq_epi8(_mm256_and_si256(_mm256_shuffle_epi8(bits, spread), bit), bit);
}

// All 8 rows of a block 64 pixels wide inside the bitmap: the loops unrolled.
template <bool kOpaque>
BELMOR_AVX2_TARGET inline void WriteWholeBlock(uint8_t* const* rows, int32_t x,
                                               const __m256i masks[2], __m256i colours,
                                               __m256i backs) {
#pragma GCC unroll 8
    for (int32_t r = 0; r < kGroupRows; ++r)
#pragma GCC unroll 2
        for (int32_t h = 0; h < 2; ++h) {
            auto* at = reinterpret_cast<__m256i*>(rows[r] + x + 32 * h);
            const __m256i under = kOpaque ? backs : _mm256_loadu_si256(at);
            _mm256_storeu_si256(at, _mm256_blendv_epi8(under, colours, HalfRowMask(masks, r, h)));
        }
}

// DrawGroupPortable in 32-byte registers: the 8 column words of a block are transposed
// with byte shuffles and interleaves, and each row's 32-bit halves are spread over 32
// bytes (a byte per bit) to blend the colour with the background or the pixels there.
BELMOR_AVX2_TARGET void DrawGroupAvx2(const GroupRows& g) {
    // Within each 16 bytes (two column words), byte 2r + e becomes byte r of word e.
    const __m256i pairs = _mm256_setr_epi8(0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15, 0,
                                           8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15);
    const __m256i colours = _mm256_set1_epi8(static_cast<char>(g.colour));
    const __m256i backs = _mm256_set1_epi8(static_cast<char>(g.background));
    const bool opaque = g.background >= 0;
    bool allRows = true;
    for (uint8_t* row : g.rows)
        allRows = allRows && row != nullptr;
    for (int32_t k = 0; k < g.blocks; ++k) {
        const auto* words = reinterpret_cast<const __m256i*>(g.columns + 8 * k);
        const __m256i low = _mm256_shuffle_epi8(_mm256_loadu_si256(words), pairs);
        const __m256i high = _mm256_shuffle_epi8(_mm256_loadu_si256(words + 1), pairs);
        // 16-bit lane r: row r of words 0 and 1 (4 and 5 above), and of words 2 and 3 (6, 7).
        const __m256i even = _mm256_permute2x128_si256(low, high, 0x20);
        const __m256i odd = _mm256_permute2x128_si256(low, high, 0x31);
        // Dword r holds pixels 0 to 31 of row r (of r + 4 in the second), dword r + 4 its
        // pixels 32 to 63.
        const __m256i rows[2] = {_mm256_unpacklo_epi16(even, odd),
                                 _mm256_unpackhi_epi16(even, odd)};
        const int32_t x = g.firstX + kBlock * k;
        const int32_t room = g.width - x;
        if (allRows && room >= kBlock) {
            if (opaque)
                WriteWholeBlock<true>(g.rows, x, rows, colours, backs);
            else
                WriteWholeBlock<false>(g.rows, x, rows, colours, backs);
            continue;
        }
        for (int32_t r = 0; r < kGroupRows; ++r) {
            if (g.rows[r] == nullptr)
                continue;
            for (int32_t h = 0; h < 2 && 32 * h < room; ++h)
                WriteHalfRow(g.rows[r] + x + 32 * h, HalfRowMask(rows, r, h), colours, backs,
                             opaque, room - 32 * h);
        }
    }
}

// A one-tile line's pixels by row, 8 rows: word w holds columns 64w to 64w + 63 of each
// (column x at bit x % 64 of row r's), with words to spare past the widest bitmap (they
// are cleared 2 at a time).
constexpr int32_t kLineWords = GlyphTiles::kMaxWidth / 64 + 3;
using LineBits = uint64_t[kLineWords][kGroupRows];

// ORs the pixels of up to 8 characters of a one-tile font (n of them, none wider than 8
// pixels) into the line's bits from x on: their tiles, transposed with byte shuffles and
// interleaves, give a word a row of 8 row bytes, whose bits the glyphs' widths keep
// (keeps: byte j those of glyph j) are packed together (pext) and shifted into place.
BELMOR_AVX2_TARGET inline __attribute__((always_inline)) void
OrGlyphBits(const uint8_t* chars, int32_t n, uint64_t keeps, int64_t x, const uint64_t* tiles,
            uint64_t keep, LineBits& bits) {
    const __m256i pairs = _mm256_setr_epi8(0, 8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15, 0,
                                           8, 1, 9, 2, 10, 3, 11, 4, 12, 5, 13, 6, 14, 7, 15);
    uint64_t t[8];
#pragma GCC unroll 8
    for (int32_t j = 0; j < 8; ++j)
        t[j] = j < n ? tiles[chars[j]] : 0;
    const __m256i keepRows = _mm256_set1_epi64x(static_cast<int64_t>(keep));
    const __m256i a =
        _mm256_and_si256(_mm256_setr_epi64x(static_cast<int64_t>(t[0]), static_cast<int64_t>(t[1]),
                                            static_cast<int64_t>(t[2]), static_cast<int64_t>(t[3])),
                         keepRows);
    const __m256i b =
        _mm256_and_si256(_mm256_setr_epi64x(static_cast<int64_t>(t[4]), static_cast<int64_t>(t[5]),
                                            static_cast<int64_t>(t[6]), static_cast<int64_t>(t[7])),
                         keepRows);
    const __m256i low = _mm256_shuffle_epi8(a, pairs);
    const __m256i high = _mm256_shuffle_epi8(b, pairs);
    const __m256i even = _mm256_permute2x128_si256(low, high, 0x20);
    const __m256i odd = _mm256_permute2x128_si256(low, high, 0x31);
    // Word r: row r's bytes of the 8 glyphs.
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    const __m256i rows[2] = {_mm256_permutevar8x32_epi32(_mm256_unpacklo_epi16(even, odd), order),
                             _mm256_permutevar8x32_epi32(_mm256_unpackhi_epi16(even, odd), order)};
    const int64_t word = x >> 6;
    const __m128i up = _mm_cvtsi64_si128(x & 63);
    const __m128i down = _mm_cvtsi64_si128(64 - (x & 63)); // 64: nothing moves on
    auto* const at = reinterpret_cast<__m256i*>(bits[word]);
#pragma GCC unroll 2
    for (int32_t h = 0; h < 2; ++h) {
        const __m128i first = _mm256_castsi256_si128(rows[h]);
        const __m128i second = _mm256_extracti128_si256(rows[h], 1);
        const __m256i packed = _mm256_setr_epi64x(
            static_cast<int64_t>(_pext_u64(static_cast<uint64_t>(_mm_cvtsi128_si64(first)), keeps)),
            static_cast<int64_t>(
                _pext_u64(static_cast<uint64_t>(_mm_extract_epi64(first, 1)), keeps)),
            static_cast<int64_t>(
                _pext_u64(static_cast<uint64_t>(_mm_cvtsi128_si64(second)), keeps)),
            static_cast<int64_t>(
                _pext_u64(static_cast<uint64_t>(_mm_extract_epi64(second, 1)), keeps)));
        _mm256_store_si256(
            at + h, _mm256_or_si256(_mm256_load_si256(at + h), _mm256_sll_epi64(packed, up)));
        _mm256_store_si256(at + 2 + h, _mm256_or_si256(_mm256_load_si256(at + 2 + h),
                                                       _mm256_srl_epi64(packed, down)));
    }
}

// The bits of a row byte that a glyph's width keeps, by width (0 to 8).
BELMOR_AVX2_TARGET inline __m256i KeptByWidth() {
    return _mm256_setr_epi8(0, 1, 3, 7, 15, 31, 63, 127, -1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 7, 15,
                            31, 63, 127, -1, 0, 0, 0, 0, 0, 0, 0);
}

// OrGlyphBits of characters one by one, their keeps and widths looked up; a glyph wider
// than 8 pixels has none set and only moves the pen on. Gives the pen after them.
BELMOR_AVX2_TARGET inline int64_t OrGlyphsOneByOne(const uint8_t* chars, int32_t n, int64_t x,
                                                   const uint64_t* tiles, const uint8_t* widths,
                                                   const uint8_t* kept, uint64_t keep,
                                                   LineBits& bits) {
    for (int32_t j = 0; j < n; ++j) {
        const uint8_t c = chars[j];
        if (widths[c] <= 8)
            OrGlyphBits(chars + j, 1, kept[c], x, tiles, keep, bits);
        x += widths[c];
    }
    return x;
}

// Writes the pixels of 32 columns from at on from their bits: the colour under set bits,
// and, opaque, the background under the others.
BELMOR_AVX2_TARGET inline void WriteBits32(uint8_t* at, uint32_t bits, __m256i colours,
                                           __m256i backs, bool opaque) {
    const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2,
                                            2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3);
    const __m256i bit = _mm256_set1_epi64x(static_cast<int64_t>(0x8040201008040201ull));
    const __m256i set = _mm256_cmpeq_epi8(
        _mm256_and_si256(_mm256_shuffle_epi8(_mm256_set1_epi32(static_cast<int32_t>(bits)), spread),
                         bit),
        bit);
    auto* to = reinterpret_cast<__m256i*>(at);
    const __m256i under = opaque ? backs : _mm256_loadu_si256(to);
    _mm256_storeu_si256(to, _mm256_blendv_epi8(under, colours, set));
}

// OrGlyphBits of n characters (up to 32; all 32 are read), their widths (from known, when
// given: 32 bytes are read) and kept bits looked up at once, 8 at a time unless one of
// them is wider than 8 pixels. Gives the pen after them.
BELMOR_AVX2_TARGET inline __attribute__((always_inline)) int64_t
OrBlockBits(const uint8_t* at, __m256i c, int32_t n, const uint8_t* known, int64_t x,
            const uint64_t* tiles, const uint8_t* widths, bool lowCodes, const uint8_t* kept,
            uint64_t keep, LineBits& bits) {
    const __m256i lanes = _mm256_cmpgt_epi8(
        _mm256_set1_epi8(static_cast<char>(n)),
        _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                         21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31));
    const __m256i w = _mm256_and_si256(
        known != nullptr ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(known))
                         : ByteLookup32(c, widths, lowCodes),
        lanes);
    const auto wide = ~static_cast<uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_min_epu8(w, _mm256_set1_epi8(8)), w)));
    alignas(32) uint64_t keeps[4], lens[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(keeps), _mm256_shuffle_epi8(KeptByWidth(), w));
    _mm256_store_si256(reinterpret_cast<__m256i*>(lens),
                       _mm256_sad_epu8(w, _mm256_setzero_si256()));
#pragma GCC unroll 4
    for (int32_t g = 0; g < 4; ++g) {
        const int32_t m = std::min(n - 8 * g, 8);
        if (m <= 0)
            break;
        if (((wide >> (8 * g)) & 0xFF) == 0) {
            OrGlyphBits(at + 8 * g, m, keeps[g], x, tiles, keep, bits);
            x += static_cast<int64_t>(lens[g]);
        } else {
            x = OrGlyphsOneByOne(at + 8 * g, m, x, tiles, widths, kept, keep, bits);
        }
    }
    return x;
}

// Writes rows of a line (stride apart, the first from first on) from their bits, chunks
// runs of 32 columns (bits: row 0's first dword of the line's bits, on a word; row k's
// dwords are 2k on), then, with tails (row k's bits at tails[2k]), the 32 columns from
// tailAt on.
template <bool kOpaque>
BELMOR_AVX2_TARGET inline __attribute__((always_inline)) void
WriteLineRows(int32_t rows, uint8_t* first, int64_t stride, const uint32_t* bits, int64_t chunks,
              const uint32_t* tails, int64_t tailAt, uint8_t colour, int32_t background) {
    const __m256i colours = _mm256_set1_epi8(static_cast<char>(colour));
    const __m256i backs = _mm256_set1_epi8(static_cast<char>(background));
    // Whole words of 64 columns, then a last 32 of them when the runs are odd.
    const int64_t words = chunks / 2;
    uint8_t* row = first;
    for (int32_t k = 0; k < rows; ++k, row += stride) {
        uint8_t* at = row;
        const uint32_t* b = bits + 2 * k;
        for (const uint32_t* const end = b + 16 * words; b != end; b += 16, at += 64) {
            WriteBits32(at, b[0], colours, backs, kOpaque);
            WriteBits32(at + 32, b[1], colours, backs, kOpaque);
        }
        if ((chunks & 1) != 0)
            WriteBits32(at, b[0], colours, backs, kOpaque);
        if (tails != nullptr)
            WriteBits32(row + tailAt, tails[2 * k], colours, backs, kOpaque);
    }
}

// 0 to 63: byte indices for moving 32 bytes down by a varying count.
alignas(64) constexpr uint8_t kByteIndices[64] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
    22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
    44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};

// DrawOneTileLineWide in 32-byte registers: the line's glyphs 8 at a time are ORed into
// bits by row (OrGlyphBits; their widths and kept bits looked up 32 at a time), then each
// row is written from its bits 32 columns at a time; opaque, the whole row, from the
// bitmap's left edge to its right. A row's last columns are written by 32 that end at its
// end, when it has that many.
BELMOR_AVX2_TARGET void DrawOneTileLineAvx2(const uint8_t* chars, int32_t count, int32_t penX,
                                            int64_t end, const uint64_t* tiles,
                                            const uint8_t* widths, bool lowCodes,
                                            const uint8_t* kept, uint64_t keep, int32_t firstRow,
                                            int32_t inside, uint8_t* pixels, int32_t width,
                                            uint8_t colour, int32_t background,
                                            const uint8_t* charWidths) {
    const bool opaque = background >= 0;
    // The characters' widths from charWidths[i] on (null: looked up).
    const auto known = [charWidths](int32_t i) {
        return charWidths == nullptr ? nullptr : charWidths + i;
    };
    // Columns from..to - 1 are written.
    const int64_t from = opaque ? 0 : penX & ~63;
    const int64_t to = opaque ? width : end;
    alignas(32) LineBits bits;
    const int64_t cleared = (to + 63) / 64 + 2; // words
    for (int64_t w = 0; w < cleared; ++w) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(bits[w]), _mm256_setzero_si256());
        _mm256_store_si256(reinterpret_cast<__m256i*>(bits[w] + 4), _mm256_setzero_si256());
    }
    int64_t x = penX;
    int32_t i = 0;
    for (; i + 32 <= count; i += 32)
        x = OrBlockBits(chars + i, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(chars + i)),
                        32, known(i), x, tiles, widths, lowCodes, kept, keep, bits);
    if (i < count && i >= 32) {
        // The rest: the 32 characters that end the line, moved down so that the rest comes
        // first (no copy whose stores a load would wait for).
        const int32_t rest = count - i;
        const __m256i last =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(chars + count - 32));
        const __m256i from =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kByteIndices + 32 - rest));
        const __m256i c = _mm256_blendv_epi8(
            _mm256_shuffle_epi8(_mm256_permute2x128_si256(last, last, 0x00), from),
            _mm256_shuffle_epi8(_mm256_permute2x128_si256(last, last, 0x11), from),
            _mm256_slli_epi16(from, 3));
        x = OrBlockBits(chars + i, c, rest, known(i), x, tiles, widths, lowCodes, kept, keep, bits);
    } else if (i < count) {
        alignas(32) uint8_t rest[32] = {};
        std::memcpy(rest, chars + i, static_cast<size_t>(count - i));
        x = OrBlockBits(rest, _mm256_load_si256(reinterpret_cast<const __m256i*>(rest)), count - i,
                        known(i), x, tiles, widths, lowCodes, kept, keep, bits);
    }
    // Columns from..to - 1 of the rows inside, 32 at a time; a range that does not end on
    // a 32 ends with the 32 columns that end it, their bits taken out of the two words
    // they lie in for every row at once.
    const int64_t chunks = (to - from) / 32;
    const auto* const firstBits = reinterpret_cast<const uint32_t*>(bits[from / 64]) + 2 * firstRow;
    uint8_t* const first = pixels + from;
    if (chunks == 0) {
        for (int32_t k = 0; k < inside; ++k)
            SetPixels(first + int64_t{k} * width, firstBits[2 * k], colour, background,
                      static_cast<int32_t>(to - from));
        return;
    }
    alignas(32) uint64_t tails[kGroupRows];
    const uint32_t* tailBits = nullptr;
    if (from + 32 * chunks < to) {
        const int64_t last = to - 32;
        const __m128i down = _mm_cvtsi64_si128(last % 64);
        const __m128i up = _mm_cvtsi64_si128(64 - last % 64); // 64: nothing comes from above
        const auto* const low = reinterpret_cast<const __m256i*>(bits[last / 64]);
        const auto* const high = reinterpret_cast<const __m256i*>(bits[last / 64 + 1]);
        for (int32_t h = 0; h < 2; ++h)
            _mm256_store_si256(reinterpret_cast<__m256i*>(tails) + h,
                               _mm256_or_si256(_mm256_srl_epi64(_mm256_load_si256(low + h), down),
                                               _mm256_sll_epi64(_mm256_load_si256(high + h), up)));
        tailBits = reinterpret_cast<const uint32_t*>(tails) + 2 * firstRow;
    }
    if (opaque)
        WriteLineRows<true>(inside, first, width, firstBits, chunks, tailBits, to - 32 - from,
                            colour, background);
    else
        WriteLineRows<false>(inside, first, width, firstBits, chunks, tailBits, to - 32 - from,
                             colour, background);
}
#endif

#ifdef BELMOR_WIDE_SIMD
TextKernels gKernels = BestTextKernels();
const bool gPext = __builtin_cpu_supports("bmi2");
#else
TextKernels gKernels = TextKernels::kPortable;
#endif

void DrawGroup(const GroupRows& g) {
#ifdef BELMOR_WIDE_SIMD
    if (gKernels == TextKernels::kAvx512)
        DrawGroupWide(g);
    else if (gKernels == TextKernels::kAvx2)
        DrawGroupAvx2(g);
    else
#endif
        DrawGroupPortable(g);
}

} // namespace

bool GlyphTiles::SetWide(bool on) {
    const bool was = gKernels != TextKernels::kPortable;
    gKernels = on ? BestTextKernels() : TextKernels::kPortable;
    return was;
}

TextKernels GlyphTiles::SetKernels(TextKernels kernels) {
    const TextKernels was = gKernels;
    gKernels = std::min(kernels, BestTextKernels());
    return was;
}

void GlyphTiles::Cut(const Font& font) {
    mNumber = font.number;
    mBytes = font.bytes;
    mSize = font.size;
    mLow = font.low;
    mHigh = font.high;
    // Tile 0 is blank: the tile of every glyph without pixels.
    mTiles.assign(1, 0);
    std::fill(std::begin(mTileAt), std::end(mTileAt), 0);
    std::fill(std::begin(mOnlyTile), std::end(mOnlyTile), 0);
    mGroups = 0;
    mRows = 0;
    mUsable = true;
    mOneTileFont = true;
    std::fill(std::begin(mWidth), std::end(mWidth), 0);
    std::fill(std::begin(mColumns), std::end(mColumns), 0);
    for (int c = std::max(font.low, 0); c < std::min(font.high, 256); ++c) {
        const int32_t width = font.widths[c], height = font.heights[c];
        mWidth[c] = static_cast<uint8_t>(width);
        if (width == 0 || height == 0)
            continue;
        if (height > kMaxHeight) {
            mUsable = false;
            return;
        }
        const int32_t rowBytes = (width + 7) / 8;
        const int32_t groups = (height + kGroupRows - 1) / kGroupRows;
        const uint8_t* rows = font.bytes + font.glyphAt[c];
        const size_t at = mTiles.size();
        int32_t inked = 0; // rows down to the glyph's last with a pixel
        for (int32_t g = 0; g < groups; ++g)
            for (int32_t j = 0; j < rowBytes; ++j) {
                const int32_t inByte = std::min(width - 8 * j, 8);
                const auto keep = static_cast<uint8_t>(inByte >= 8 ? 0xFF : (1u << inByte) - 1);
                uint64_t tile = 0;
                for (int32_t r = 0; r < kGroupRows && g * kGroupRows + r < height; ++r) {
                    const uint8_t bits = Reversed(rows[(g * kGroupRows + r) * rowBytes + j]) & keep;
                    tile |= uint64_t{bits} << (8 * r);
                    if (bits != 0)
                        inked = std::max(inked, g * kGroupRows + r + 1);
                }
                mTiles.push_back(tile);
            }
        if (inked == 0) {
            mTiles.resize(at);
            continue;
        }
        mTileAt[c] = static_cast<uint32_t>(at);
        mColumns[c] = static_cast<uint8_t>(rowBytes);
        mRowGroups[c] = static_cast<uint8_t>(groups);
        mOneTileFont = mOneTileFont && rowBytes == 1 && groups == 1;
        mOnlyTile[c] = mTiles[at];
        mGroups = std::max(mGroups, groups);
        mRows = std::max(mRows, inked);
    }
    // A one-tile font's rows and widths as byte tables, for lookups of 64 characters.
    uint8_t* const tables = Tables();
    mLowCodes = true;
    for (int c = 0; c < 256; ++c) {
        for (int r = 0; r < kGroupRows; ++r)
            tables[kRowTables + 256 * r + c] = static_cast<uint8_t>(mOnlyTile[c] >> (8 * r));
        tables[kWidthTable + c] = mWidth[c];
        tables[kKeptTable + c] =
            static_cast<uint8_t>(mWidth[c] >= 8 ? 0xFF : (1u << mWidth[c]) - 1);
        mLowCodes = mLowCodes && (c < 128 || mWidth[c] == 0);
    }
}

bool GlyphTiles::Draw(const uint8_t* chars, int32_t count, int32_t penX, int32_t penY,
                      int32_t advance, const Ink& ink, const Target& target,
                      const uint8_t* widths) const {
    (void)widths; // only the AVX2 kernel takes them
    if (!mUsable || target.width > kMaxWidth || penX < 0 || advance < 0)
        return false;
    const int64_t end = int64_t{penX} + advance;
    if (end > target.width)
        return false;
    // Dim text keeps the bits under 0x55 (leftmost pixel in the top bit) on even rows and
    // under 0xAA on odd ones; a group starts on a row of the pen's parity.
    uint64_t keep = ~uint64_t{0};
    if (ink.dim)
        keep = (penY & 1) == 0 ? 0x55AA55AA55AA55AAull : 0xAA55AA55AA55AA55ull;

#ifdef BELMOR_WIDE_SIMD
    uint8_t* const pixels = target.pixels;
    const int64_t width = target.width, height = target.height;
    if (mOneTileFont && gKernels == TextKernels::kAvx512 && gPext && end != penX && mGroups != 0) {
        // The line's rows inside the bitmap.
        const int64_t top = std::max<int64_t>(0, -int64_t{penY});
        const int64_t bottom = std::min<int64_t>(mRows, height - penY);
        if (top < bottom) {
            const uint8_t* const tables = Tables();
            DrawOneTileLineWide(chars, count, penX, tables + kRowTables, tables + kWidthTable,
                                tables + kKeptTable, mLowCodes, keep, static_cast<int32_t>(top),
                                static_cast<int32_t>(bottom - top), pixels + (penY + top) * width,
                                target.width, ink.colour, ink.background);
        }
        return true;
    }
    if (mOneTileFont && gKernels == TextKernels::kAvx2 && end != penX && mGroups != 0) {
        const int64_t top = std::max<int64_t>(0, -int64_t{penY});
        const int64_t bottom = std::min<int64_t>(mRows, height - penY);
        if (top < bottom)
            DrawOneTileLineAvx2(chars, count, penX, end, mOnlyTile, mWidth, mLowCodes,
                                Tables() + kKeptTable, keep, static_cast<int32_t>(top),
                                static_cast<int32_t>(bottom - top), pixels + (penY + top) * width,
                                target.width, ink.colour, ink.background, widths);
        return true;
    }
#endif
    DrawPortable(chars, count, penX, penY, end, keep, ink, target);
    return true;
}

void GlyphTiles::DrawPortable(const uint8_t* chars, int32_t count, int32_t penX, int32_t penY,
                              int64_t end, uint64_t keep, const Ink& ink,
                              const Target& target) const {
    const bool opaque = ink.background >= 0;
    uint8_t* const pixels = target.pixels;
    const int64_t width = target.width, height = target.height;
    // The rows the line covers, inside the bitmap (set one by one: a block fill of the
    // array would hold up the reads that follow it).
    uint8_t* rows[kMaxGroups * kGroupRows];
    for (int32_t r = 0; r < mGroups * kGroupRows; ++r) {
        const int64_t y = int64_t{penY} + r;
        rows[r] = r < mRows && y >= 0 && y < height ? pixels + y * width : nullptr;
    }
    const auto fill = [&](int64_t from, int64_t to) {
        if (!opaque || to <= from)
            return;
        for (int32_t r = 0; r < mRows; ++r)
            if (rows[r] != nullptr)
                std::memset(rows[r] + from, ink.background, static_cast<size_t>(to - from));
    };
    if (end == penX || mGroups == 0) {
        fill(0, target.width);
        return;
    }

    const int32_t firstBlock = penX / kBlock;
    const auto blocks = static_cast<int32_t>((end + kBlock - 1) / kBlock - firstBlock);
    // Opaque, the columns before the first block and past the last are background.
    fill(0, int64_t{kBlock} * firstBlock);
    fill(int64_t{kBlock} * (firstBlock + blocks), target.width);
    DrawColumns(chars, count, penX, firstBlock, blocks, keep, rows, ink, target);
}

void GlyphTiles::DrawColumns(const uint8_t* chars, int32_t count, int32_t penX, int32_t firstBlock,
                             int32_t blocks, uint64_t keep, uint8_t* const* rows, const Ink& ink,
                             const Target& target) const {
    const int32_t first = 8 * firstBlock; // first column byte
    const int32_t spanColumns = 8 * blocks + 1;
    uint64_t columns[kMaxGroups][kMaxColumns];
    for (int32_t g = 0; g < mGroups; ++g)
        std::memset(columns[g] + first, 0, sizeof(uint64_t) * static_cast<size_t>(spanColumns));

    // Each tile's bits go into the column word it starts in and the one after.
    const uint64_t* const tiles = mTiles.data();
    int32_t x = penX;
    if (mOneTileFont) {
        // The two words are kept in registers and stored whole after every glyph (the
        // last stores of a word hold all its bits): no word is read back from memory.
        uint64_t* const top = columns[0];
        int32_t at = x >> 3;
        uint64_t here = 0, next = 0;
        for (int32_t i = 0; i < count; ++i) {
            const uint8_t c = chars[i];
            const int32_t s = x & 7;
            const int32_t b = x >> 3;
            x += mWidth[c];
            // A glyph whose bits reach into the next word ends there, so the one after it
            // starts in that word or later: next holds nothing while b stays.
            const int32_t moved = b - at;
            here = moved == 0 ? here : moved == 1 ? next : 0;
            next = 0;
            at = b;
            const uint64_t t = mOnlyTile[c] & keep;
            here |= (t << s) & kStays[s];
            next |= (t >> (8 - s)) & kMovesOn[s];
            top[b] = here;
            top[b + 1] = next;
        }
    }
    for (int32_t i = 0; i < count && !mOneTileFont; ++i) {
        const uint8_t c = chars[i];
        const int32_t s = x & 7;
        const int32_t b = x >> 3;
        x += mWidth[c];
        const int32_t tileColumns = mColumns[c];
        const uint64_t* tile = tiles + mTileAt[c];
        for (int32_t g = 0; g < mRowGroups[c] && tileColumns != 0; ++g) {
            uint64_t* to = columns[g] + b;
            for (int32_t j = 0; j < tileColumns; ++j) {
                const uint64_t t = *tile++ & keep;
                to[j] |= (t << s) & kStays[s];
                to[j + 1] |= (t >> (8 - s)) & kMovesOn[s];
            }
        }
    }

    for (int32_t g = 0; g < mGroups; ++g) {
        GroupRows group{columns[g] + first, blocks,     kBlock * firstBlock, {},
                        target.width,       ink.colour, ink.background};
        bool anyRow = false;
        for (int32_t r = 0; r < kGroupRows; ++r) {
            group.rows[r] = rows[g * kGroupRows + r];
            anyRow = anyRow || group.rows[r] != nullptr;
        }
        if (anyRow)
            DrawGroup(group);
    }
}
