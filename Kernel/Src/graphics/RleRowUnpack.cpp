#include "RleRowUnpack.h"

#include "WideSimd.h"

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
    if (width == RleUnpackWidth::k64)
        return {Unpack64, Copy64};
    if (width == RleUnpackWidth::k32)
        return {Unpack32, Copy32};
#endif
    return {Unpack16, Copy16};
}

bool UnpackRleRow(const RleRowReader& reader, int32_t count, uint8_t* out, RleUnpackWidth width) {
    return RleRowUnpackerOf(width).unpack(reader, count, out);
}

bool CopyBytesWithout(uint8_t* d, const uint8_t* s, int32_t n, uint8_t skip, RleUnpackWidth width) {
    return RleRowUnpackerOf(width).copyWithout(d, s, n, skip);
}
