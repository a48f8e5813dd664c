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
};
constexpr RunCodes kRunCodes = [] {
    RunCodes codes{};
    for (int c = 0; c < 256; ++c) {
        const bool literal = c < 0x80, fill = !literal && c < 0xC0;
        codes.count[c] = static_cast<uint8_t>(literal ? c : c & 0x3F);
        codes.advance[c] = static_cast<uint8_t>(literal ? c : fill ? 1 : 0);
        codes.keep[c] = literal ? 0xFF : 0;
    }
    return codes;
}();

// The unpacking in pieces of W bytes. Inlined into a function per instruction set, so that
// the vector operations are compiled for it.
template <int W>
[[gnu::always_inline]] inline bool UnpackRuns(const RleRowReader& reader, int32_t count,
                                              uint8_t* out) {
    typedef uint8_t Piece __attribute__((vector_size(W)));
    const uint8_t* control = reader.Control();
    const uint8_t* const controlEnd = reader.ControlEnd();
    const uint8_t* literals = reader.LiteralsAt();
    const uint8_t* const literalsEnd = reader.LiteralsEnd();
    if (reader.Damaged() || reader.Left() < count || literalsEnd - literals < kRleUnpackSlack)
        return false;
    // Every run reads kRleUnpackSlack literal bytes, all inside the stream.
    const uint8_t* const literalsLast = literalsEnd - kRleUnpackSlack;
    uint8_t* o = out;
    uint8_t* const end = out + count;
    while (o < end) {
        if (control >= controlEnd || literals > literalsLast)
            return false;
        const uint32_t c = *control++;
        if (c > kEmptySkipRun)
            return false;
        const Piece keep = Piece{} + kRunCodes.keep[c];
        const Piece fill = (Piece{} + *literals) & ~keep;
        for (int32_t k = 0; k < kRunStore; k += W) {
            Piece bytes;
            std::memcpy(&bytes, literals + k, W);
            bytes = (bytes & keep) | fill;
            std::memcpy(o + k, &bytes, W);
        }
        const uint32_t n = kRunCodes.count[c];
        if (n > kRunStore) // literal runs only
            for (int32_t k = kRunStore; k < 2 * kRunStore; k += W)
                std::memcpy(o + k, literals + k, W);
        literals += kRunCodes.advance[c];
        o += n;
    }
    return true;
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

__attribute__((target("avx512f,avx512bw"))) bool Unpack64(const RleRowReader& reader, int32_t count,
                                                          uint8_t* out) {
    return UnpackRuns<64>(reader, count, out);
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
    static const RleUnpackWidth widest =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
            ? RleUnpackWidth::k64
        : __builtin_cpu_supports("avx2") ? RleUnpackWidth::k32
                                         : RleUnpackWidth::k16;
    return widest;
#else
    return RleUnpackWidth::k16;
#endif
}

bool UnpackRleRow(const RleRowReader& reader, int32_t count, uint8_t* out, RleUnpackWidth width) {
    if (width > WidestRleUnpack())
        width = WidestRleUnpack();
#ifdef BELMOR_WIDE_SIMD
    if (width == RleUnpackWidth::k64)
        return Unpack64(reader, count, out);
    if (width == RleUnpackWidth::k32)
        return Unpack32(reader, count, out);
#endif
    return Unpack16(reader, count, out);
}

bool CopyBytesWithout(uint8_t* d, const uint8_t* s, int32_t n, uint8_t skip, RleUnpackWidth width) {
    if (width > WidestRleUnpack())
        width = WidestRleUnpack();
#ifdef BELMOR_WIDE_SIMD
    if (width == RleUnpackWidth::k64)
        return Copy64(d, s, n, skip);
    if (width == RleUnpackWidth::k32)
        return Copy32(d, s, n, skip);
#endif
    return Copy16(d, s, n, skip);
}
