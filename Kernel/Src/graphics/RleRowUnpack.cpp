#include "RleRowUnpack.h"

#include "WideSimd.h"

#include <algorithm>
#include <cstring>

#ifdef BELMOR_WIDE_SIMD
#include <immintrin.h>
#endif

namespace {

// Bytes stored for every run: fill and skip runs are at most 63 pixels, so only literal
// runs longer than this take a second store.
constexpr int32_t kRunStore = 64;
static_assert(2 * kRunStore == kRleUnpackSlack);

// The control byte of a skip run of no pixels; those above it leave pixels.
constexpr uint32_t kEmptySkipRun = 0xC0;

// What a control byte asks for, looked up rather than tested so that no branch depends on
// the kind of run.
struct RunCodes {
    uint8_t count[256];   // pixels
    uint8_t advance[256]; // literal bytes used
    uint8_t keep[256];    // 0xFF for a literal run: its bytes are stored, else its colour
    // The pixels, or for a skip run or a run of no pixels kStopRun, which carries the walk
    // past the end of any row so that it needs no test for them; the literal bytes used
    // above kWalkAdvance. One load gives both.
    uint32_t walk[256];
    uint32_t literalMask[256]; // all ones for a literal run, else none
};
constexpr uint32_t kStopRun = 0x4000;
constexpr int kWalkAdvance = 16;
constexpr uint32_t kWalkPixels = (1u << kWalkAdvance) - 1;
constexpr RunCodes kRunCodes = [] {
    RunCodes codes{};
    for (int c = 0; c < 256; ++c) {
        const bool literal = c < 0x80, fill = !literal && c < 0xC0;
        codes.count[c] = static_cast<uint8_t>(literal ? c : c & 0x3F);
        codes.advance[c] = static_cast<uint8_t>(literal ? c : fill ? 1 : 0);
        codes.keep[c] = literal ? 0xFF : 0;
        const uint32_t pixels =
            (literal || fill) && codes.count[c] != 0 ? codes.count[c] : kStopRun;
        codes.walk[c] = pixels | uint32_t{codes.advance[c]} << kWalkAdvance;
        codes.literalMask[c] = literal ? ~0u : 0u;
    }
    return codes;
}();

// Stores run c of n pixels at o: kRunStore bytes of its literals or of its colour, in pieces
// of W bytes, and for a run longer than that kRunStore more literal bytes. Most runs are
// short: in pieces of half kRunStore the second is stored only for runs longer than the
// first, since storing bytes, not testing the length, is what limits the unpacking there
// (in narrower pieces the test costs more than it saves).
template <int W>
[[gnu::always_inline]] inline void StoreRun(uint8_t* o, const uint8_t* literals, uint32_t c,
                                            uint32_t n) {
    constexpr int32_t kHalf = kRunStore / 2;
    constexpr int32_t kPiece = W < kHalf ? W : kHalf;
    typedef uint8_t Piece __attribute__((vector_size(kPiece)));
    const Piece keep = Piece{} + kRunCodes.keep[c];
    const Piece fill = (Piece{} + *literals) & ~keep;
    for (int32_t k = 0; k < kRunStore; k += kPiece) {
        if (kPiece == kHalf && k == kHalf && n <= kHalf)
            return;
        Piece bytes;
        std::memcpy(&bytes, literals + k, kPiece);
        bytes = (bytes & keep) | fill;
        std::memcpy(o + k, &bytes, kPiece);
    }
    if (n > kRunStore) // literal runs, and a run that stops the walk
        for (int32_t k = kRunStore; k < 2 * kRunStore; k += kPiece)
            std::memcpy(o + k, literals + k, kPiece);
}

// Whether the streams hold count control bytes and count + kRleUnpackSlack literal bytes.
// Then the runs of count pixels lie inside them as long as every run leaves pixels (each
// then takes at most as many bytes of either stream as it leaves pixels), and the walk of
// the runs tests only for its end, a run that leaves no pixels taking the walk past it.
bool WalkStaysInside(const RleRowReader& reader, int32_t count) {
    return reader.ControlEnd() - reader.Control() >= count &&
           reader.LiteralsEnd() - reader.LiteralsAt() - kRleUnpackSlack >= count;
}

// Walks the runs of count pixels where WalkStaysInside holds, Store::Run(o, literals, c, n)
// storing each run as StoreRun does. True when the walk reached the row's end; else it
// stopped at a run that leaves no pixels, and `stop` is that run's control byte.
template <class Store>
[[gnu::always_inline]] inline bool WalkRuns(const RleRowReader& reader, int32_t count, uint8_t* out,
                                            uint32_t& stop) {
    const uint8_t* c = reader.Control();
    const uint8_t* l = reader.LiteralsAt();
    // The place is held as an address: a run that stops the walk takes it past the buffer.
    uintptr_t o = reinterpret_cast<uintptr_t>(out);
    const uintptr_t end = o + static_cast<uintptr_t>(count);
    while (o < end) {
        const uint32_t code = *c++;
        const uint32_t walk = kRunCodes.walk[code];
        Store::Run(reinterpret_cast<uint8_t*>(o), l, code, walk & kWalkPixels);
        l += walk >> kWalkAdvance;
        o += walk & kWalkPixels;
    }
    stop = c[-1];
    return o - end < kRleUnpackSlack;
}

template <int W> struct StoreRunIn {
    [[gnu::always_inline]] static void Run(uint8_t* o, const uint8_t* literals, uint32_t c,
                                           uint32_t n) {
        StoreRun<W>(o, literals, c, n);
    }
};

// The walk with tests of every run, from the row's start. Every run reads kRleUnpackSlack
// literal bytes, all inside the stream.
template <int W>
[[gnu::always_inline]] inline bool UnpackTestedRuns(const RleRowReader& reader, int32_t count,
                                                    uint8_t* out) {
    const uint8_t* control = reader.Control();
    const uint8_t* literals = reader.LiteralsAt();
    const uint8_t* const literalsLast = reader.LiteralsEnd() - kRleUnpackSlack;
    uint8_t* o = out;
    uint8_t* const end = out + count;
    while (o < end) {
        if (control >= reader.ControlEnd() || literals > literalsLast)
            return false;
        const uint32_t c = *control++;
        if (c > kEmptySkipRun)
            return false;
        const uint32_t n = kRunCodes.count[c];
        StoreRun<W>(o, literals, c, n);
        literals += kRunCodes.advance[c];
        o += n;
    }
    return true;
}

// The unpacking in pieces of W bytes. Inlined into a function per instruction set, so that
// the vector operations are compiled for it.
template <int W>
[[gnu::always_inline]] inline bool UnpackRuns(const RleRowReader& reader, int32_t count,
                                              uint8_t* out) {
    if (reader.Damaged() || reader.Left() < count ||
        reader.LiteralsEnd() - reader.LiteralsAt() < kRleUnpackSlack)
        return false;
    // A skip run ends the unpacking; a run of no pixels (not a fault) has the row walked
    // with tests.
    uint32_t stop = 0;
    if (WalkStaysInside(reader, count)) {
        if (WalkRuns<StoreRunIn<W>>(reader, count, out, stop))
            return true;
        if (stop > kEmptySkipRun)
            return false;
    }
    return UnpackTestedRuns<W>(reader, count, out);
}

// Rows drawn straight into their place, without a second pass over them: the runs that
// start more than kRleUnpackSlack pixels before the row's end are stored there (what a
// run stores past its end, the runs after it store over), then those whose stores end
// within the row, and the last ones byte for byte, cut at the row's end, so that nothing
// is stored past it. That takes rows whose pixels are all drawn: no skip run, no run of no
// pixels, no literal of the skip colour, all of which AllDrawn finds before anything is
// stored.

// Vectors of W bytes, and the sums of their bytes in each of their eight-byte words.
template <int W> struct Lanes {
    typedef uint8_t Bytes __attribute__((vector_size(W)));
    typedef uint16_t Halves __attribute__((vector_size(W)));
    typedef uint32_t Words __attribute__((vector_size(W)));
    typedef uint64_t Longs __attribute__((vector_size(W)));
    // (By reference: vectors wider than the baseline's are not passed by value.)
    [[gnu::always_inline]] static void Sums(const Bytes& bytes, Longs& sums) {
        const Halves h = reinterpret_cast<Halves>(bytes);
        const Words w = reinterpret_cast<Words>((h & 0xFF) + (h >> 8));
        const Longs l = reinterpret_cast<Longs>((w & 0xFFFF) + (w >> 16));
        sums = (l & 0xFFFFFFFF) + (l >> 32);
    }
};

// Whether every one of the first count pixels of the row is drawn. The control bytes are
// looked at a piece at a time until their runs hold count pixels (false if that takes more
// than count of them), then the literal bytes those runs take at most. Bytes that follow
// the row's runs in the last piece, or follow its literal bytes, may refuse a row.
template <int W>
[[gnu::always_inline]] inline bool AllDrawn(const uint8_t* control, const uint8_t* literals,
                                            int32_t count, uint8_t skip) {
    using Piece = typename Lanes<W>::Bytes;
    using Longs = typename Lanes<W>::Longs;
    Piece refused{};
    uint64_t pixels = 0, advance = 0;
    for (int32_t k = 0; pixels < static_cast<uint64_t>(count); k += W) {
        if (k + W > count)
            return false; // rows of runs of a pixel or two are left to the unpacking
        Piece c;
        std::memcpy(&c, control + k, W);
        const Piece n = c & 0x7F; // the pixels of a literal or a fill run
        refused |= reinterpret_cast<Piece>((c >= kEmptySkipRun) | (n == 0));
        const Piece used = c < 0x80 ? c : 1; // the literal bytes they take
        // Pixels in the low half of each word, literal bytes in the high half.
        Longs pixelSums, usedSums;
        Lanes<W>::Sums(n, pixelSums);
        Lanes<W>::Sums(used, usedSums);
        const Longs sums = pixelSums + (usedSums << 32);
        uint64_t words[W / 8];
        std::memcpy(words, &sums, W);
        uint64_t total = 0;
        for (uint64_t w : words)
            total += w;
        pixels += total & 0xFFFFFFFF;
        advance += total >> 32;
    }
    // As many literal bytes as the runs take, at most count, in pieces the last of which
    // overlaps the one before.
    const int32_t bytes =
        static_cast<int32_t>(advance < static_cast<uint64_t>(count) ? advance : count);
    if (bytes < W) // only where a run is refused: the others take a byte or more
        return false;
    const Piece skips = Piece{} + skip;
    for (int32_t k = 0;; k += W) {
        const int32_t at = k + W > bytes ? bytes - W : k;
        Piece l;
        std::memcpy(&l, literals + at, W);
        refused |= reinterpret_cast<Piece>(l == skips);
        if (at + W == bytes)
            break;
    }
    uint64_t words[W / 8];
    std::memcpy(words, &refused, W);
    uint64_t any = 0;
    for (uint64_t w : words)
        any |= w;
    return any == 0;
}

// Walks runs that all leave pixels, of literals and fills only, while the place o lies
// before end, storing the pixels of each run and up to a piece past them; in pieces of
// half kRunStore a fill run stores all kRunStore bytes, since a test of its length is
// foreseen less often than the second store costs. Here a branch on the kind of run costs
// less than storing both kinds alike: rows mostly alternate between a literal and a fill
// run, which the processor foresees. With kFitting the walk stops instead before the
// first run whose stores would pass end.
template <int W, bool kFitting = false>
[[gnu::always_inline]] inline void WalkDrawnRunsTo(const uint8_t*& c, const uint8_t*& l,
                                                   uint8_t*& o, const uint8_t* end) {
    constexpr int32_t kPiece = W < kRunStore / 2 ? W : kRunStore / 2;
    // In narrower pieces a fill stores only the pieces its pixels take.
    constexpr bool kWholeFills = kPiece == kRunStore / 2;
    typedef uint8_t Piece __attribute__((vector_size(kPiece)));
    const uint8_t* control = c;
    const uint8_t* literals = l;
    uint8_t* at = o;
    while (kFitting || at < end) {
        const uintptr_t code = *control;
        if (kFitting) {
            // A run stores its pixels rounded up to whole pieces, a whole fill kRunStore.
            const uintptr_t stored = kWholeFills && code >= 0x80
                                         ? kRunStore
                                         : ((code & 0x7F) + kPiece - 1) & ~uintptr_t{kPiece - 1};
            if (stored > static_cast<uintptr_t>(end - at))
                break;
        }
        ++control;
        if (code >= 0x80) {
            const Piece colour = Piece{} + *literals;
            ++literals;
            std::memcpy(at, &colour, kPiece);
            for (uintptr_t k = kPiece; k < kRunStore; k += kPiece)
                if (kWholeFills || code > 0x80 + k)
                    std::memcpy(at + k, &colour, kPiece);
            at += code - 0x80; // no control byte here is 0xC0 or more
            // Each kind of run tests for the end itself, so that either takes one jump
            // (the two statements below, told apart, keep the tests apart), and leaves the
            // two places in the same registers (else the compiler moves them between
            // registers once for every run).
            __asm__("# fill" : "+r"(literals), "+r"(at));
            if (!kFitting && at >= end)
                break;
        } else {
            Piece bytes;
            std::memcpy(&bytes, literals, kPiece);
            std::memcpy(at, &bytes, kPiece);
            // Most literal runs take one piece: the others are laid out of the way.
            if (__builtin_expect(code > kPiece, 0))
                for (uintptr_t k = kPiece; k < code; k += kPiece) {
                    std::memcpy(&bytes, literals + k, kPiece);
                    std::memcpy(at + k, &bytes, kPiece);
                }
            literals += code;
            at += code;
            __asm__("# literal" : "+r"(literals), "+r"(at));
            if (!kFitting && at >= end)
                break;
        }
    }
    c = control;
    l = literals;
    o = at;
}

// Stores n bytes at d, 0 < n <= 2 * W: from s, or with `fill` (when s is null) its colour,
// in two pieces of the widest width not above n that overlap.
template <int W>
[[gnu::always_inline]] inline void StoreExactly(uint8_t* d, const uint8_t* s, uint8_t fill,
                                                size_t n) {
    if constexpr (W == 1) {
        d[0] = s ? s[0] : fill;
        if (n == 2)
            d[1] = s ? s[1] : fill;
    } else {
        if (n < static_cast<size_t>(W)) {
            StoreExactly<W / 2>(d, s, fill, n);
            return;
        }
        typedef uint8_t Piece __attribute__((vector_size(W)));
        Piece first = Piece{} + fill, last = first;
        if (s) {
            std::memcpy(&first, s, W);
            std::memcpy(&last, s + n - W, W);
        }
        std::memcpy(d, &first, W);
        std::memcpy(d + n - W, &last, W);
    }
}

// Stores the runs from o to end, the last cut at end, storing nothing past it.
template <int W>
[[gnu::always_inline]] inline void WalkDrawnRunsExactlyTo(const uint8_t* c, const uint8_t* l,
                                                          uint8_t* o, uint8_t* end) {
    constexpr int32_t kPiece = W < kRunStore / 2 ? W : kRunStore / 2;
    while (o < end) {
        const uint32_t code = *c++;
        const size_t left = static_cast<size_t>(end - o);
        size_t n = code & 0x7F;
        n = n < left ? n : left;
        const uint8_t* s = code >= 0x80 ? nullptr : l;
        // Runs longer than two pieces go a piece at a time until two are left.
        size_t k = 0;
        for (; n - k > 2 * kPiece; k += kPiece)
            StoreExactly<kPiece>(o + k, s ? s + k : s, *l, kPiece);
        StoreExactly<kPiece>(o + k, s ? s + k : s, *l, n - k);
        l += code >= 0x80 ? 1 : code;
        o += n;
    }
}

template <int W> struct AllDrawnIn {
    [[gnu::always_inline]] static bool Check(const uint8_t* control, const uint8_t* literals,
                                             int32_t count, uint8_t skip) {
        return AllDrawn<W>(control, literals, count, skip);
    }
};

// Whether the row is long enough to be drawn in place and its streams hold what the walks
// of its first count pixels read, as long as each of its runs there leaves pixels.
[[gnu::always_inline]] inline bool Walkable(const RleRowReader& reader, int32_t count) {
    return count > kRleUnpackSlack && !reader.Damaged() && reader.Left() >= count &&
           WalkStaysInside(reader, count);
}

// Whether DrawRuns draws the row (Check::Check tests it as AllDrawn does).
template <class Check>
[[gnu::always_inline]] inline bool Drawable(const RleRowReader& reader, int32_t count,
                                            uint8_t skip) {
    return Walkable(reader, count) &&
           Check::Check(reader.Control(), reader.LiteralsAt(), count, skip);
}

// Whether row y of the cel is drawn in place: as Drawable tests it, or, where the cel
// keeps what its rows draw (RleRowDrawnPixels), by what it keeps.
template <class Check>
[[gnu::always_inline]] inline bool RowDrawable(const CelPixels& cel, int32_t y, int32_t count) {
    if (cel.drawnFromStart != nullptr)
        return count > kRleUnpackSlack && cel.drawnFromStart[y] >= count;
    return Drawable<Check>(cel.RleRow(y), count, cel.skipColour);
}

// Draws the row as DrawRleRow does, in pieces of W bytes (32 at most), where Drawable holds.
template <int W>
[[gnu::always_inline]] inline void DrawDrawable(const RleRowReader& reader, int32_t count,
                                                uint8_t* d) {
    const uint8_t* c = reader.Control();
    const uint8_t* l = reader.LiteralsAt();
    uint8_t* o = d;
    uint8_t* const end = d + count;
    WalkDrawnRunsTo<W>(c, l, o, end - kRleUnpackSlack);
    // Runs starting before end - kRleUnpackSlack store nothing past end; after them, those
    // whose stores end by end, so that rest < kRleUnpackSlack, the most a run stores.
    WalkDrawnRunsTo<W, true>(c, l, o, end);
    WalkDrawnRunsExactlyTo<W>(c, l, o, end);
}

template <int W, class Check = AllDrawnIn<W>>
[[gnu::always_inline]] inline bool DrawRuns(const RleRowReader& reader, int32_t count, uint8_t* d,
                                            uint8_t skip) {
    if (!Drawable<Check>(reader, count, skip))
        return false;
    DrawDrawable<W>(reader, count, d);
    return true;
}

// Rows of a cel drawn as DrawRuns draws them, one after another until one is refused.
// Rows that follow one another straight in memory (step is count or -count) go in blocks
// of kBlockRows: the block's rows are tested first, then drawn in the order of their
// addresses, each but the last of them storing its last runs whole, past its end into the
// start of the row drawn next, which stores over those bytes. Only one row a block then
// takes the slower walk that cuts its last run at its end.
constexpr int32_t kBlockRows = 16;
template <int W, class Check = AllDrawnIn<W>>
[[gnu::always_inline]] inline int32_t DrawRowsOf(const CelPixels& cel, int32_t first, int32_t rows,
                                                 int32_t count, uint8_t* d, ptrdiff_t step) {
    if (step != count && step != -static_cast<ptrdiff_t>(count)) {
        for (int32_t k = 0; k < rows; ++k, d += step) {
            if (!RowDrawable<Check>(cel, first + k, count))
                return k;
            DrawDrawable<W>(cel.RleRow(first + k), count, d);
        }
        return rows;
    }
    for (int32_t k = 0; k < rows; k += kBlockRows) {
        const int32_t n = rows - k < kBlockRows ? rows - k : kBlockRows;
        int32_t drawable = 0;
        while (drawable < n && RowDrawable<Check>(cel, first + k + drawable, count))
            ++drawable;
        for (int32_t j = 0; j < drawable; ++j) {
            // Row `row` of the block lies at the j-th lowest address of its rows.
            const int32_t row = step > 0 ? j : drawable - 1 - j;
            const RleRowReader reader = cel.RleRow(first + k + row);
            uint8_t* const at = d + static_cast<ptrdiff_t>(k + row) * step;
            if (j + 1 == drawable) {
                DrawDrawable<W>(reader, count, at);
            } else {
                const uint8_t* c = reader.Control();
                const uint8_t* l = reader.LiteralsAt();
                uint8_t* o = at;
                WalkDrawnRunsTo<W>(c, l, o, at + count);
            }
        }
        if (drawable < n)
            return k + drawable;
    }
    return rows;
}

bool Draw16(const RleRowReader& reader, int32_t count, uint8_t* d, uint8_t skip) {
    return DrawRuns<16>(reader, count, d, skip);
}

int32_t DrawRows16(const CelPixels& cel, int32_t first, int32_t rows, int32_t count, uint8_t* d,
                   ptrdiff_t step) {
    return DrawRowsOf<16>(cel, first, rows, count, d, step);
}

bool Unpack16(const RleRowReader& reader, int32_t count, uint8_t* out) {
    return UnpackRuns<16>(reader, count, out);
}

// Bytes fewer than the narrowest piece.
bool CopyShortWithout(uint8_t* d, const uint8_t* s, int32_t n, uint8_t skip) {
    if (n <= 0)
        return true;
    if (std::memchr(s, skip, static_cast<size_t>(n)) != nullptr)
        return false;
    std::memcpy(d, s, static_cast<size_t>(n));
    return true;
}

// The copies below go in pieces of their width, the last piece overlapping the one before.
bool Copy16(uint8_t* d, const uint8_t* s, int32_t n, uint8_t skip) {
#ifndef BELMOR_WIDE_SIMD
    return CopyShortWithout(d, s, n, skip);
#else
    if (n < 16)
        return CopyShortWithout(d, s, n, skip);
    const __m128i skips = _mm_set1_epi8(static_cast<char>(skip));
    for (int32_t at = 0;; at += 16) {
        at = at + 16 > n ? n - 16 : at;
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, skips)) != 0)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + at), v);
        if (at + 16 == n)
            return true;
    }
#endif
}

#ifdef BELMOR_WIDE_SIMD
__attribute__((target("avx2"))) bool Unpack32(const RleRowReader& reader, int32_t count,
                                              uint8_t* out) {
    return UnpackRuns<32>(reader, count, out);
}

// AllDrawn in AVX2, whose byte sums take one instruction.
struct AllDrawn32 {
    // The bytes of the 32 at p that are the skip colour.
    __attribute__((target("avx2"))) static __m256i SkipsAt(const uint8_t* p, __m256i skips) {
        return _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), skips);
    }
    __attribute__((target("avx2"))) static bool
    Check(const uint8_t* control, const uint8_t* literals, int32_t count, uint8_t skip) {
        const __m256i zero = _mm256_setzero_si256();
        const __m256i ones = _mm256_set1_epi8(1);
        const __m256i pixelBits = _mm256_set1_epi8(0x7F);
        const __m256i skipRuns = _mm256_set1_epi8(static_cast<char>(kEmptySkipRun));
        __m256i refused = zero, sums = zero;
        // Two pieces at a time: most rows' runs take fewer control bytes, so that the
        // loop mostly ends after the first step, as the processor foresees.
        for (int32_t k = 0;; k += 64) {
            if (k + 64 > count)
                return false;
            for (int32_t half = 0; half < 64; half += 32) {
                const __m256i c =
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(control + k + half));
                const __m256i n = _mm256_and_si256(c, pixelBits);
                refused = _mm256_or_si256(
                    refused, _mm256_or_si256(_mm256_cmpeq_epi8(n, zero),
                                             _mm256_cmpeq_epi8(_mm256_max_epu8(c, skipRuns), c)));
                const __m256i used = _mm256_blendv_epi8(c, ones, c);
                sums = _mm256_add_epi64(
                    sums, _mm256_add_epi64(_mm256_sad_epu8(n, zero),
                                           _mm256_slli_epi64(_mm256_sad_epu8(used, zero), 32)));
            }
            __m128i total =
                _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
            total = _mm_add_epi64(total, _mm_unpackhi_epi64(total, total));
            const uint64_t both = static_cast<uint64_t>(_mm_cvtsi128_si64(total));
            if ((both & 0xFFFFFFFF) < static_cast<uint64_t>(count))
                continue;
            const uint64_t advance = both >> 32;
            const int32_t bytes =
                static_cast<int32_t>(advance < static_cast<uint64_t>(count) ? advance : count);
            const __m256i skips = _mm256_set1_epi8(static_cast<char>(skip));
            if (bytes < 32) // only where a run is refused: others take a byte or more
                return false;
            // Four pieces a step, then single ones, the last overlapping the one before.
            int32_t j = 0;
            for (; j + 128 <= bytes; j += 128)
                refused = _mm256_or_si256(
                    _mm256_or_si256(refused, _mm256_or_si256(SkipsAt(literals + j, skips),
                                                             SkipsAt(literals + j + 32, skips))),
                    _mm256_or_si256(SkipsAt(literals + j + 64, skips),
                                    SkipsAt(literals + j + 96, skips)));
            for (; j + 32 <= bytes; j += 32)
                refused = _mm256_or_si256(refused, SkipsAt(literals + j, skips));
            if (j < bytes)
                refused = _mm256_or_si256(refused, SkipsAt(literals + bytes - 32, skips));
            return _mm256_testz_si256(refused, refused);
        }
    }
};

__attribute__((target("avx2"))) bool Draw32(const RleRowReader& reader, int32_t count, uint8_t* d,
                                            uint8_t skip) {
    return DrawRuns<32, AllDrawn32>(reader, count, d, skip);
}

__attribute__((target("avx2"))) int32_t DrawRows32(const CelPixels& cel, int32_t first,
                                                   int32_t rows, int32_t count, uint8_t* d,
                                                   ptrdiff_t step) {
    return DrawRowsOf<32, AllDrawn32>(cel, first, rows, count, d, step);
}

// Runs stored in AVX-512: a literal run's bytes are loaded under a mask (looked up for the
// control byte) into its colour repeated, so that no branch depends on the run's kind; the
// stores are of half kRunStore as in StoreRun. Inlined into the walk of Unpack64, which
// runs AVX-512.
struct StoreRunMasked {
    __attribute__((target("avx512f,avx512bw,avx512vl"))) static void
    Run(uint8_t* o, const uint8_t* literals, uint32_t c, uint32_t n) {
        const __mmask32 literal = _cvtu32_mask32(kRunCodes.literalMask[c]);
        const __m256i colour = _mm256_set1_epi8(static_cast<char>(*literals));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(o),
                            _mm256_mask_loadu_epi8(colour, literal, literals));
        if (n > kRunStore / 2) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + kRunStore / 2),
                                _mm256_mask_loadu_epi8(colour, literal, literals + kRunStore / 2));
            if (n > kRunStore) // literal runs, and a run that stops the walk
                _mm512_storeu_si512(o + kRunStore, _mm512_loadu_si512(literals + kRunStore));
        }
    }
};

__attribute__((target("avx512f,avx512bw,avx512vl"))) bool Unpack64(const RleRowReader& reader,
                                                                   int32_t count, uint8_t* out) {
    if (reader.Damaged() || reader.Left() < count || !WalkStaysInside(reader, count))
        return UnpackRuns<64>(reader, count, out);
    uint32_t stop = 0;
    if (WalkRuns<StoreRunMasked>(reader, count, out, stop))
        return true;
    return stop <= kEmptySkipRun && UnpackTestedRuns<64>(reader, count, out);
}

__attribute__((target("avx2"))) bool Copy32(uint8_t* d, const uint8_t* s, int32_t n, uint8_t skip) {
    if (n < 32)
        return Copy16(d, s, n, skip);
    const __m256i skips = _mm256_set1_epi8(static_cast<char>(skip));
    for (int32_t at = 0;; at += 32) {
        at = at + 32 > n ? n - 32 : at;
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + at));
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, skips)) != 0)
            return false;
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + at), v);
        if (at + 32 == n)
            return true;
    }
}

__attribute__((target("avx512f,avx512bw"))) bool Copy64(uint8_t* d, const uint8_t* s, int32_t n,
                                                        uint8_t skip) {
    if (n < 64)
        return Copy32(d, s, n, skip);
    const __m512i skips = _mm512_set1_epi8(static_cast<char>(skip));
    for (int32_t at = 0;; at += 64) {
        at = at + 64 > n ? n - 64 : at;
        const __m512i v = _mm512_loadu_si512(s + at);
        if (_mm512_cmpeq_epi8_mask(v, skips) != 0)
            return false;
        _mm512_storeu_si512(d + at, v);
        if (at + 64 == n)
            return true;
    }
}
#endif

} // namespace

RleUnpackWidth WidestRleUnpack() {
#ifdef BELMOR_WIDE_SIMD
    static const RleUnpackWidth widest = __builtin_cpu_supports("avx512f") &&
                                                 __builtin_cpu_supports("avx512bw") &&
                                                 __builtin_cpu_supports("avx512vl")
                                             ? RleUnpackWidth::k64
                                         : __builtin_cpu_supports("avx2") ? RleUnpackWidth::k32
                                                                          : RleUnpackWidth::k16;
    return widest;
#else
    return RleUnpackWidth::k16;
#endif
}

RleRowUnpacker RleRowUnpackerOf(RleUnpackWidth width) {
    if (width > WidestRleUnpack())
        width = WidestRleUnpack();
#ifdef BELMOR_WIDE_SIMD
    // Rows are drawn in place in pieces of 32 bytes at most, which AVX2 stores.
    if (width == RleUnpackWidth::k64)
        return {Unpack64, Copy64, Draw32, DrawRows32};
    if (width == RleUnpackWidth::k32)
        return {Unpack32, Copy32, Draw32, DrawRows32};
#endif
    return {Unpack16, Copy16, Draw16, DrawRows16};
}

bool UnpackRleRow(const RleRowReader& reader, int32_t count, uint8_t* out, RleUnpackWidth width) {
    return RleRowUnpackerOf(width).unpack(reader, count, out);
}

bool CopyBytesWithout(uint8_t* d, const uint8_t* s, int32_t n, uint8_t skip, RleUnpackWidth width) {
    return RleRowUnpackerOf(width).copyWithout(d, s, n, skip);
}

int32_t RleRowDrawnPixels(RleRowReader reader, uint8_t skip) {
    // The walks read as many control bytes as they draw pixels and a slack of literal
    // bytes past them.
    const ptrdiff_t room =
        std::min(reader.ControlEnd() - reader.Control(),
                 reader.LiteralsEnd() - reader.LiteralsAt() - ptrdiff_t{kRleUnpackSlack});
    if (room <= 0)
        return 0;
    int32_t drawn = 0;
    RleRun run;
    while (drawn < room) {
        const uint8_t* control = reader.Control();
        // (Next passes over runs of no pixels: then it takes more than one control byte.)
        if (!reader.Next(run) || reader.Control() != control + 1 || run.kind == RleRun::kSkip ||
            std::memchr(run.literals, skip,
                        run.kind == RleRun::kLiteral ? static_cast<size_t>(run.count) : 1) !=
                nullptr)
            return drawn;
        drawn += run.count;
    }
    return static_cast<int32_t>(room);
}

bool DrawRleRow(const RleRowReader& reader, int32_t count, uint8_t* d, uint8_t skip,
                RleUnpackWidth width) {
    return RleRowUnpackerOf(width).draw(reader, count, d, skip);
}
