// The cel blitters. Each blitter clips the draw to where the cel lies, walks the clipped
// rows, finds the source and destination row and hands the row to an inner loop through
// the shared row record. The variants are instances of a few templates over the pixel
// rule, the direction and the row loop.
#include "CelBlitters.h"

#include "CelObj.h"
#include "CelRemap.h"
#include "PixelBuffer.h"
#include "RleRowUnpack.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#if defined(BELMOR_WIDE_SIMD) || defined(__SSE2__)
#include <immintrin.h>
#endif

int32_t gCelInterlace = 0;
CelRowParams gCelRowParams;

namespace {

// The pieces run-length rows are unpacked in.
RleUnpackWidth gRleUnpackWidth = WidestRleUnpack();
RleRowUnpacker gRleUnpacker = RleRowUnpackerOf(gRleUnpackWidth);

// The x map covers one chunk of destination columns; wider clips are drawn chunk by chunk.
constexpr int32_t kMapSize = CelObj::kScaleTableSize;
int32_t gXMap[kMapSize];
// One decoded source row of a compressed cel (cel widths are 16-bit), with room for the
// stores of UnpackRleRow past the end of a row. It starts a page, so that rows of up to a
// page less the slack lie in one page: a store across a page boundary costs the processor
// many times a store within one, and unpacking stores once for every run.
alignas(4096) uint8_t gRowBuffer[65536 + kRleUnpackSlack];

// ---- Pixel rules ----------------------------------------------------------------------

// Fills n bytes with f. Runs are mostly short: up to 16 bytes take two overlapping
// stores instead of a call.
inline void FillBytes(uint8_t* d, int32_t n, uint8_t f) {
    if (n >= 8 && n <= 16) {
        const uint64_t v = f * 0x0101010101010101ull;
        std::memcpy(d, &v, 8);
        std::memcpy(d + n - 8, &v, 8);
    } else if (n >= 4 && n < 8) {
        const uint32_t v = f * 0x01010101u;
        std::memcpy(d, &v, 4);
        std::memcpy(d + n - 4, &v, 4);
    } else if (n > 16) {
        std::memset(d, f, static_cast<size_t>(n));
    } else {
        for (int32_t i = 0; i < n; ++i)
            d[i] = f;
    }
}

// Copies n literal pixels to d onwards (mirrored: to d downwards), leaving out those of
// the rule's skip colour. Eight pixels at a time go in one store when none of them is the
// skip colour.
template <class Rule, bool Mirrored>
void CopyLiteralsSkipping(const Rule& rule, uint8_t* d, const uint8_t* s, int32_t n, uint8_t skip) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    const uint64_t skips = skip * kOnes;
    // Pixels i .. i + 7 (i .. i + 3 with four): one store when none is the skip colour,
    // else pixel by pixel. Pieces may overlap: they write the same pixels again.
    auto eight = [&](int32_t i) {
        uint64_t v;
        std::memcpy(&v, s + i, 8);
        const uint64_t x = v ^ skips; // a zero byte where a pixel is the skip colour
        if (((x - kOnes) & ~x & kHighs) != 0) {
            for (int32_t k = i; k < i + 8; ++k)
                rule.Pixel(Mirrored ? d - k : d + k, s[k]);
        } else if constexpr (Mirrored) {
            v = __builtin_bswap64(v);
            std::memcpy(d - i - 7, &v, 8);
        } else {
            std::memcpy(d + i, &v, 8);
        }
    };
    auto four = [&](int32_t i) {
        uint32_t v;
        std::memcpy(&v, s + i, 4);
        const uint32_t x = v ^ static_cast<uint32_t>(skips);
        if (((x - 0x01010101u) & ~x & 0x80808080u) != 0) {
            for (int32_t k = i; k < i + 4; ++k)
                rule.Pixel(Mirrored ? d - k : d + k, s[k]);
        } else if constexpr (Mirrored) {
            v = __builtin_bswap32(v);
            std::memcpy(d - i - 3, &v, 4);
        } else {
            std::memcpy(d + i, &v, 4);
        }
    };
    if (n >= 8) {
        int32_t i = 0;
        for (; i + 8 <= n; i += 8)
            eight(i);
        if (i < n)
            eight(n - 8);
    } else if (n >= 4) {
        four(0);
        four(n - 4);
    } else {
        for (int32_t i = 0; i < n; ++i)
            rule.Pixel(Mirrored ? d - i : d + i, s[i]);
    }
}

class PlainRule {
public:
    explicit PlainRule(uint8_t skip) : mSkip(skip) {}
    void Pixel(uint8_t* d, uint8_t p) const {
        if (p != mSkip)
            *d = p;
    }
    template <bool Mirrored> void Literals(uint8_t* d, const uint8_t* s, int32_t n) const {
        CopyLiteralsSkipping<PlainRule, Mirrored>(*this, d, s, n, mSkip);
    }
    void Fill(uint8_t* d, int32_t n, uint8_t f) const { FillBytes(d, n, f); }
    // True when four source pixels need no work: all skip colour, or all already there.
    bool Passes(const uint8_t* s, const uint8_t* d) const {
        uint32_t source, destination;
        std::memcpy(&source, s, 4);
        std::memcpy(&destination, d, 4);
        return source == mSkip * 0x01010101u || source == destination;
    }
    static constexpr bool kGroups = true;

private:
    uint8_t mSkip;
};

class SkippingRule {
public:
    explicit SkippingRule(uint8_t skip) : mSkip(skip) {}
    void Pixel(uint8_t* d, uint8_t p) const {
        if (p != mSkip && p < kRemapFirstColour)
            *d = p;
    }
    void Fill(uint8_t* d, int32_t n, uint8_t f) const {
        if (f < kRemapFirstColour)
            FillBytes(d, n, f);
    }
    bool Passes(const uint8_t*, const uint8_t*) const { return false; }
    template <bool Mirrored> void Literals(uint8_t* d, const uint8_t* s, int32_t n) const {
        for (int32_t i = 0; i < n; ++i)
            Pixel(Mirrored ? d - i : d + i, s[i]);
    }
    static constexpr bool kGroups = false;

private:
    uint8_t mSkip;
};

class ApplyingRule {
public:
    explicit ApplyingRule(uint8_t skip) : mSkip(skip), mRemap(GetCelRemapState()) {}
    void Pixel(uint8_t* d, uint8_t p) const {
        if (p == mSkip)
            return;
        if (p < kRemapFirstColour)
            *d = p;
        else if (Active(p))
            *d = Table(p)[*d];
    }
    void Fill(uint8_t* d, int32_t n, uint8_t f) const {
        if (Active(f)) {
            const uint8_t* table = Table(f);
            for (int32_t i = 0; i < n; ++i)
                d[i] = table[d[i]];
        } else {
            std::memset(d, f, static_cast<size_t>(n));
        }
    }
    bool Passes(const uint8_t*, const uint8_t*) const { return false; }
    template <bool Mirrored> void Literals(uint8_t* d, const uint8_t* s, int32_t n) const {
        for (int32_t i = 0; i < n; ++i)
            Pixel(Mirrored ? d - i : d + i, s[i]);
    }
    static constexpr bool kGroups = false;

private:
    bool Active(uint8_t c) const {
        return c >= kRemapFirstColour && c <= kRemapLastColour && mRemap.active[c] != 0;
    }
    const uint8_t* Table(uint8_t c) const {
        return mRemap.tables + static_cast<size_t>(kRemapLastColour - c) * 256;
    }

    uint8_t mSkip;
    const CelRemapState& mRemap;
};

// ---- Inner row loops (arguments from gCelRowParams) -------------------------------------

// Copies n bytes (Chunk::kSize <= n <= 2 * kSize) as two overlapping moves of Chunk.
template <class Chunk> inline void CopyPair(uint8_t* d, const uint8_t* s, int32_t n) {
    Chunk head, tail;
    std::memcpy(&head, s, sizeof head);
    std::memcpy(&tail, s + n - sizeof tail, sizeof tail);
    std::memcpy(d, &head, sizeof head);
    std::memcpy(d + n - sizeof tail, &tail, sizeof tail);
}

struct Sixteen {
    uint64_t a, b;
};
struct ThirtyTwo {
    Sixteen a, b;
};

// Calls copy(d, s, n), a copy of n bytes, with the copy chosen for n: rows under moving
// items are short, and up to 64 bytes take two overlapping moves of the largest size that
// fits instead of a call.
template <class Use> inline void WithCopyFor(int32_t n, Use use) {
    if (n > 64)
        use([](uint8_t* d, const uint8_t* s, int32_t k) {
            std::memcpy(d, s, static_cast<size_t>(k));
        });
    else if (n >= 32)
        use([](uint8_t* d, const uint8_t* s, int32_t k) { CopyPair<ThirtyTwo>(d, s, k); });
    else if (n >= 16)
        use([](uint8_t* d, const uint8_t* s, int32_t k) { CopyPair<Sixteen>(d, s, k); });
    else if (n >= 8)
        use([](uint8_t* d, const uint8_t* s, int32_t k) { CopyPair<uint64_t>(d, s, k); });
    else if (n >= 4)
        use([](uint8_t* d, const uint8_t* s, int32_t k) { CopyPair<uint32_t>(d, s, k); });
    else
        use([](uint8_t* d, const uint8_t* s, int32_t k) {
            for (int32_t i = 0; i < k; ++i)
                d[i] = s[i];
        });
}

void RowCopyMirrored() {
    const CelRowParams& r = gCelRowParams;
    const uint8_t* s = r.source;
    uint8_t* d = r.destination;
    for (int32_t i = 0; i < r.count; ++i)
        *d-- = *s++;
}

template <class Rule> void RowSkip() {
    const CelRowParams& r = gCelRowParams;
    const Rule rule(r.skipColour);
    const uint8_t* s = r.source;
    uint8_t* d = r.destination;
    int32_t i = 0;
    if constexpr (Rule::kGroups) {
        for (; i + 4 <= r.count; i += 4) {
            if (rule.Passes(s + i, d + i))
                continue;
            for (int32_t k = i; k < i + 4; ++k)
                rule.Pixel(d + k, s[k]);
        }
    }
    for (; i < r.count; ++i)
        rule.Pixel(d + i, s[i]);
}

#ifdef __SSE2__
// The sixteen bytes reversed.
inline __m128i Reversed(__m128i v) {
    v = _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
    v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
    v = _mm_shufflehi_epi16(v, _MM_SHUFFLE(0, 1, 2, 3));
    return _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2));
}
#endif

// RowSkip and RowSkipMirrored of the plain rule, sixteen pixels at a time: the source
// pixels replace the destination's except where they are the skip colour. The last
// sixteen of a row may overlap those before; their destination is read before any store
// (a read of bytes just stored in part waits for the store), and blending the overlap
// again from it gives the same pixels.
// Takes its arguments directly rather than from the row record: the blitter's loop then
// keeps them in registers.
template <bool Mirrored>
void SkipPixelsPlain(const uint8_t* s, uint8_t* d, int32_t n, uint8_t skipColour) {
#ifdef __SSE2__
    if (n >= 16) {
        const __m128i skip = _mm_set1_epi8(static_cast<char>(skipColour));
        auto place = [d](int32_t k) {
            return reinterpret_cast<__m128i*>(Mirrored ? d - k - 15 : d + k);
        };
        auto blend = [&](int32_t k, __m128i there) {
            __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k));
            if constexpr (Mirrored)
                p = Reversed(p);
            const __m128i left = _mm_cmpeq_epi8(p, skip);
            _mm_storeu_si128(place(k),
                             _mm_or_si128(_mm_and_si128(left, there), _mm_andnot_si128(left, p)));
        };
        const int32_t last = n - 16;
        const __m128i lastThere = _mm_loadu_si128(place(last));
        for (int32_t i = 0; i < last; i += 16)
            blend(i, _mm_loadu_si128(place(i)));
        blend(last, lastThere);
        return;
    }
#endif
    const PlainRule rule(skipColour);
    for (int32_t i = 0; i < n; ++i)
        rule.Pixel(Mirrored ? d - i : d + i, s[i]);
}

template <class Rule> void RowSkipMirrored() {
    const CelRowParams& r = gCelRowParams;
    const Rule rule(r.skipColour);
    const uint8_t* s = r.source;
    uint8_t* d = r.destination;
    for (int32_t i = 0; i < r.count; ++i)
        rule.Pixel(d - i, s[i]);
}

template <class Rule> void RowScaledSkip() {
    const CelRowParams& r = gCelRowParams;
    const Rule rule(r.skipColour);
    const uint8_t* s = r.source;
    const int32_t* map = r.xMap + r.first;
    uint8_t* d = r.destination;
    for (int32_t i = 0; i < r.count; ++i)
        rule.Pixel(d + i, s[map[i]]);
}

void RowScaledCopy() {
    const CelRowParams& r = gCelRowParams;
    const uint8_t* s = r.source;
    const int32_t* map = r.xMap + r.first;
    uint8_t* d = r.destination;
    const int32_t head = r.count % 4;
    int32_t i = 0;
    for (; i < head; ++i)
        d[i] = s[map[i]];
    for (; i < r.count; i += 4) {
        d[i] = s[map[i]];
        d[i + 1] = s[map[i + 1]];
        d[i + 2] = s[map[i + 2]];
        d[i + 3] = s[map[i + 3]];
    }
}

// Walks the row's runs past the first `first` pixels; `run` holds what is left of the run
// the first drawn pixel lies in. False when the row ends before.
bool RowRleSkipTo(RleRowReader& control, int32_t first, RleRun& run) {
    while (control.Next(run)) {
        if (run.count > first) {
            if (run.kind == RleRun::kLiteral)
                run.literals += first;
            run.count -= first;
            return true;
        }
        first -= run.count;
    }
    return false;
}

// A plain row drawn left to right without skip-colour pixels: unpacked whole into the row
// buffer, then copied in one go. False when the row is to be walked run by run instead
// (what was copied by then is what the walk draws there).
bool RowRleUnpacked(const RleRowReader& control) {
    // A row that starts with a skip run (the edge of a sprite) is walked.
    constexpr uint8_t kFirstSkipRun = 0xC1;
    if (control.Control() < control.ControlEnd() && *control.Control() >= kFirstSkipRun)
        return false;
    const CelRowParams& r = gCelRowParams;
    return gRleUnpacker.unpack(control, r.first + r.count, gRowBuffer) &&
           gRleUnpacker.copyWithout(r.destination, gRowBuffer + r.first, r.count, r.skipColour);
}

// The row's reader comes as an argument, not in the shared row record: held locally, it
// cannot be taken to change with the pixel stores.
template <class Rule, bool Mirrored> void RowRle(RleRowReader control) {
    if constexpr (std::is_same_v<Rule, PlainRule> && !Mirrored) {
        if (RowRleUnpacked(control))
            return;
    }
    const CelRowParams& r = gCelRowParams;
    const Rule rule(r.skipColour);
    uint8_t* d = r.destination;
    int32_t left = r.count;
    if (r.first != 0) {
        // The run the first drawn pixel lies in is cut at its start.
        RleRun run;
        if (!RowRleSkipTo(control, r.first, run))
            return;
        const int32_t n = std::min(run.count, left);
        if (run.kind == RleRun::kLiteral)
            rule.template Literals<Mirrored>(d, run.literals, n);
        else if (run.kind == RleRun::kFill)
            rule.Fill(Mirrored ? d - n + 1 : d, n, *run.literals);
        d = Mirrored ? d - n : d + n;
        left -= n;
    }
    if (left <= 0)
        return;
    control.Walk(
        left,
        [&](int32_t at, const uint8_t* literals, int32_t n) {
            rule.template Literals<Mirrored>(Mirrored ? d - at : d + at, literals, n);
        },
        [&](int32_t at, int32_t n, uint8_t colour) {
            rule.Fill(Mirrored ? d - at - n + 1 : d + at, n, colour);
        });
}

// ---- Clipping and scaling --------------------------------------------------------------

// Narrows the clip to the columns [left, right] and rows [top, bottom] the cel covers.
bool ClipTo(Qel_Rect& clip, int64_t left, int64_t top, int64_t right, int64_t bottom) {
    clip.left = static_cast<int32_t>(std::max<int64_t>(clip.left, left));
    clip.top = static_cast<int32_t>(std::max<int64_t>(clip.top, top));
    clip.right = static_cast<int32_t>(std::min<int64_t>(clip.right, right));
    clip.bottom = static_cast<int32_t>(std::min<int64_t>(clip.bottom, bottom));
    return !clip.IsEmpty();
}

bool ClipUnscaled(const CelBlit& b, Qel_Rect& clip) {
    const CelPixels& c = b.cel;
    clip = b.clip;
    if (c.width <= 0 || c.height <= 0)
        return false;
    return ClipTo(clip, b.pos.x, b.pos.y, int64_t{b.pos.x} + c.width - 1,
                  int64_t{b.pos.y} + c.height - 1);
}

// Scaled destination offset k takes source offset floor(k x denominator / numerator): the
// cel covers offsets 0 .. (size x numerator - 1) / denominator. Ratios with a term of 0
// or below draw nothing.
bool ClipScaled(const CelBlit& b, Qel_Rect& clip) {
    const CelPixels& c = b.cel;
    clip = b.clip;
    if (c.width <= 0 || c.height <= 0 || b.ratioX.mNumer <= 0 || b.ratioX.mDenom <= 0 ||
        b.ratioY.mNumer <= 0 || b.ratioY.mDenom <= 0)
        return false;
    const int64_t lastX = (int64_t{c.width} * b.ratioX.mNumer - 1) / b.ratioX.mDenom;
    const int64_t lastY = (int64_t{c.height} * b.ratioY.mNumer - 1) / b.ratioY.mDenom;
    if (!ClipTo(clip, b.pos.x, b.pos.y, b.pos.x + lastX, b.pos.y + lastY))
        return false;
    return CelObj::SetScaleTables(b.ratioX, b.ratioY);
}

// Source offset of destination offset k: from the scale table, or computed directly past
// its end.
int32_t ScaledOffset(const int32_t* table, int64_t k, const Ratio& ratio) {
    if (k < CelObj::kScaleTableSize)
        return table[k];
    return static_cast<int32_t>(k * ratio.mDenom / ratio.mNumer);
}

// Fills the x map for destination columns [left, right] (at most kMapSize of them).
void FillXMap(const CelBlit& b, int32_t left, int32_t right) {
    const int32_t* table = CelObj::ScaleTableX();
    for (int32_t x = left; x <= right; ++x) {
        const int32_t s = ScaledOffset(table, int64_t{x} - b.pos.x, b.ratioX);
        gXMap[x - left] = b.mirrored ? b.cel.width - 1 - s : s;
    }
}

// Calls draw(left, right) for each chunk of at most kMapSize columns of the clip, with the
// x map filled for it.
template <class DrawChunk>
void ForEachChunk(const CelBlit& b, const Qel_Rect& clip, DrawChunk drawChunk) {
    for (int64_t left = clip.left; left <= clip.right; left += kMapSize) {
        const int32_t right =
            static_cast<int32_t>(std::min<int64_t>(clip.right, left + kMapSize - 1));
        FillXMap(b, static_cast<int32_t>(left), right);
        drawChunk(static_cast<int32_t>(left), right);
    }
}

// Row addresses of a column of the target, one row after another: pixel buffers are laid
// out linearly, so two lookups give every row.
class TargetRows {
public:
    TargetRows(PixelBuffer& target, int32_t x, int32_t top, int32_t bottom)
        : mFirst(target.Address(x, top)), mTop(top),
          mStep(bottom > top ? target.Address(x, top + 1) - mFirst : 0) {}
    uint8_t* Row(int32_t y) const { return mFirst + (y - mTop) * mStep; }

private:
    uint8_t* mFirst;
    int32_t mTop;
    ptrdiff_t mStep;
};

// Fills an opaque row with colour 0 when black-row mode asks for it.
template <bool Interlace>
bool BlackRow(PixelBuffer& target, int32_t left, int32_t y, int32_t count) {
    if (!Interlace || gCelInterlace == 0 || (y & 1) != 0)
        return false;
    std::memset(target.Address(left, y), 0, static_cast<size_t>(count));
    return true;
}

// ---- Blitter bodies --------------------------------------------------------------------

// The rows of an unscaled uncompressed draw within its clip (from ClipUnscaled), each
// handed to row(source, destination, count, skip colour).
template <bool Mirrored, bool Interlace, class RowLoop>
void UncompressedRowsIn(const CelBlit& b, PixelBuffer& target, const Qel_Rect& clip, RowLoop row) {
    const int32_t count = clip.Width();
    const uint8_t skip = b.cel.skipColour;
    const int32_t column =
        Mirrored ? b.cel.width - 1 - (clip.right - b.pos.x) : clip.left - b.pos.x;
    const TargetRows rows(target, Mirrored ? clip.right : clip.left, clip.top, clip.bottom);
    // Source and destination rows follow each other at fixed distances.
    const uint8_t* source = b.cel.Row(clip.top - b.pos.y) + column;
    const size_t sourceStep = static_cast<size_t>(b.cel.width);
    uint8_t* destination = rows.Row(clip.top);
    const ptrdiff_t destinationStep =
        clip.bottom > clip.top ? rows.Row(clip.top + 1) - destination : 0;
    const bool blackRows = Interlace && gCelInterlace != 0;
    for (int32_t y = clip.top; y <= clip.bottom;
         ++y, source += sourceStep, destination += destinationStep) {
        if (blackRows && BlackRow<Interlace>(target, clip.left, y, count))
            continue;
        row(source, destination, count, skip);
    }
}

// The same with the clip found first.
template <bool Mirrored, bool Interlace, class RowLoop>
void UncompressedRowsBy(const CelBlit& b, PixelBuffer& target, RowLoop row) {
    Qel_Rect clip;
    if (ClipUnscaled(b, clip))
        UncompressedRowsIn<Mirrored, Interlace>(b, target, clip, row);
}

// The same with an inner loop that reads the row record.
template <void (*Row)(), bool Mirrored, bool Interlace>
void UncompressedRows(const CelBlit& b, PixelBuffer& target) {
    CelRowParams& r = gCelRowParams;
    UncompressedRowsBy<Mirrored, Interlace>(
        b, target, [&r](const uint8_t* source, uint8_t* destination, int32_t count, uint8_t skip) {
            r.count = count;
            r.skipColour = skip;
            r.source = source;
            r.destination = destination;
            Row();
        });
}

// Transparent rows of up to 64 pixels in one masked move each: the row is loaded under
// the mask of its width and stored under the mask of its pixels that are not the skip
// colour. Chosen at run time where the processor has the 64-byte byte masks.
constexpr int32_t kMaskedRowsUpTo = 64;

__attribute__((target("avx512f,avx512bw"))) void
MaskedSkipRows(const uint8_t* source, size_t sourceStep, uint8_t* destination,
               ptrdiff_t destinationStep, int32_t rows, int32_t count, uint8_t skip) {
    const __mmask64 width = count >= 64 ? ~__mmask64{0} : (__mmask64{1} << count) - 1;
    const __m512i skips = _mm512_set1_epi8(static_cast<char>(skip));
    for (int32_t y = 0; y < rows; ++y, source += sourceStep, destination += destinationStep) {
        const __m512i p = _mm512_maskz_loadu_epi8(width, source);
        _mm512_mask_storeu_epi8(destination, _mm512_mask_cmpneq_epi8_mask(width, p, skips), p);
    }
}

const bool gHasMaskedRows = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
bool gMaskedRowsOn = true;

// Transparent rows of 16 to 32 pixels as their first and last sixteen, each blended by
// one byte select under the mask of its skip-colour pixels. Both halves are blended from
// the row as it was, so their overlap gets the same pixels from either. Chosen at run
// time where the processor has the three-operand select.
__attribute__((target("avx2"))) void BlendSkipRows(const uint8_t* source, size_t sourceStep,
                                                   uint8_t* destination, ptrdiff_t destinationStep,
                                                   int32_t rows, int32_t count, uint8_t skip) {
    const __m128i skips = _mm_set1_epi8(static_cast<char>(skip));
    const ptrdiff_t last = count - 16;
    for (int32_t y = 0; y < rows; ++y, source += sourceStep, destination += destinationStep) {
        auto* firstPlace = reinterpret_cast<__m128i*>(destination);
        auto* lastPlace = reinterpret_cast<__m128i*>(destination + last);
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
        const __m128i end = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + last));
        const __m128i firstThere = _mm_loadu_si128(firstPlace);
        const __m128i endThere = _mm_loadu_si128(lastPlace);
        _mm_storeu_si128(firstPlace,
                         _mm_blendv_epi8(first, firstThere, _mm_cmpeq_epi8(first, skips)));
        _mm_storeu_si128(lastPlace, _mm_blendv_epi8(end, endThere, _mm_cmpeq_epi8(end, skips)));
    }
}

const bool gHasBlendRows = __builtin_cpu_supports("avx2");
bool gBlendRowsOn = true;

// The row loop of SkipRows handed the rows of a draw within its clip: (source row,
// its step, destination row, its step, rows, pixels in a row, skip colour).
template <class Rows>
void SkipRowsIn(const CelBlit& b, PixelBuffer& t, const Qel_Rect& clip, Rows rows) {
    const TargetRows target(t, clip.left, clip.top, clip.bottom);
    uint8_t* destination = target.Row(clip.top);
    rows(b.cel.Row(clip.top - b.pos.y) + (clip.left - b.pos.x), static_cast<size_t>(b.cel.width),
         destination, clip.bottom > clip.top ? target.Row(clip.top + 1) - destination : 0,
         clip.bottom - clip.top + 1, clip.Width(), b.cel.skipColour);
}

template <class Rule, bool Mirrored> void CompressedRows(const CelBlit& b, PixelBuffer& target) {
    Qel_Rect clip;
    if (!ClipUnscaled(b, clip))
        return;
    CelRowParams& r = gCelRowParams;
    const int32_t first = static_cast<int32_t>(
        Mirrored ? int64_t{b.pos.x} + b.cel.width - 1 - clip.right : int64_t{clip.left} - b.pos.x);
    const TargetRows rows(target, Mirrored ? clip.right : clip.left, clip.top, clip.bottom);
    // Plain rows not clipped on the left are drawn straight into place; a row that cannot
    // be (see DrawRleRow) is drawn below, and those after it go on in place.
    constexpr bool kInPlace = std::is_same_v<Rule, PlainRule> && !Mirrored;
    const ptrdiff_t step = clip.bottom > clip.top ? rows.Row(clip.top + 1) - rows.Row(clip.top) : 0;
    for (int32_t y = clip.top; y <= clip.bottom; ++y) {
        if (kInPlace && first == 0) {
            y += gRleUnpacker.drawRows(b.cel, y - b.pos.y, clip.bottom - y + 1, clip.Width(),
                                       rows.Row(y), step);
            if (y > clip.bottom)
                break;
        }
        r.count = clip.Width();
        r.skipColour = b.cel.skipColour;
        r.first = first;
        r.destination = rows.Row(y);
        RowRle<Rule, Mirrored>(b.cel.RleRow(y - b.pos.y));
    }
}

template <void (*Row)(), bool Interlace>
void ScaledUncompressedRows(const CelBlit& b, PixelBuffer& target) {
    Qel_Rect clip;
    if (!ClipScaled(b, clip))
        return;
    const int32_t* tableY = CelObj::ScaleTableY();
    CelRowParams& r = gCelRowParams;
    ForEachChunk(b, clip, [&](int32_t left, int32_t right) {
        for (int32_t y = clip.top; y <= clip.bottom; ++y) {
            r.count = right - left + 1;
            if (BlackRow<Interlace>(target, left, y, r.count))
                continue;
            r.skipColour = b.cel.skipColour;
            r.xMap = gXMap;
            r.first = 0;
            r.source = b.cel.Row(ScaledOffset(tableY, int64_t{y} - b.pos.y, b.ratioY));
            r.destination = target.Address(left, y);
            Row();
        }
    });
}

// Decodes source row s into the row buffer up to and including column last; transparent
// runs (and the rest of a damaged row) become the skip colour.
void DecodeRow(const CelPixels& c, int32_t s, int32_t last) {
    RleRowReader reader = c.RleRow(s);
    RleRun run;
    int32_t x = 0;
    while (x <= last && reader.Next(run)) {
        const int32_t n = std::min(run.count, last + 1 - x);
        if (run.kind == RleRun::kLiteral)
            std::memcpy(gRowBuffer + x, run.literals, static_cast<size_t>(n));
        else
            std::memset(gRowBuffer + x, run.kind == RleRun::kFill ? *run.literals : c.skipColour,
                        static_cast<size_t>(n));
        x += n;
    }
    if (x <= last)
        std::memset(gRowBuffer + x, c.skipColour, static_cast<size_t>(last + 1 - x));
}

template <class Rule> void ScaledCompressedRows(const CelBlit& b, PixelBuffer& target) {
    Qel_Rect clip;
    if (!ClipScaled(b, clip))
        return;
    const int32_t* tableY = CelObj::ScaleTableY();
    CelRowParams& r = gCelRowParams;
    ForEachChunk(b, clip, [&](int32_t left, int32_t right) {
        const int32_t count = right - left + 1;
        const int32_t last = b.mirrored ? gXMap[0] : gXMap[count - 1];
        int32_t decoded = -1;
        for (int32_t y = clip.top; y <= clip.bottom; ++y) {
            const int32_t s = ScaledOffset(tableY, int64_t{y} - b.pos.y, b.ratioY);
            if (s != decoded) {
                DecodeRow(b.cel, s, last);
                decoded = s;
            }
            r.count = count;
            r.skipColour = b.cel.skipColour;
            r.xMap = gXMap;
            r.first = 0;
            r.source = gRowBuffer;
            r.destination = target.Address(left, y);
            RowScaledSkip<Rule>();
        }
    });
}

} // namespace

// ---- The blitters ----------------------------------------------------------------------

bool SetCelMaskedRows(bool on) {
    const bool was = gMaskedRowsOn;
    gMaskedRowsOn = on;
    return was;
}

bool CelMaskedRowsRun() {
    return gHasMaskedRows;
}

bool SetCelBlendRows(bool on) {
    const bool was = gBlendRowsOn;
    gBlendRowsOn = on;
    return was;
}

RleUnpackWidth SetCelRleUnpackWidth(RleUnpackWidth width) {
    const RleUnpackWidth was = gRleUnpackWidth;
    gRleUnpackWidth = width;
    gRleUnpacker = RleRowUnpackerOf(width);
    return was;
}

void RleRowsMirrored(const CelBlit& b, PixelBuffer& t) {
    CompressedRows<PlainRule, true>(b, t);
}
void RleRows(const CelBlit& b, PixelBuffer& t) {
    CompressedRows<PlainRule, false>(b, t);
}
void CopyRowsMirrored(const CelBlit& b, PixelBuffer& t) {
    UncompressedRows<RowCopyMirrored, true, true>(b, t);
}
// The row loops are handed over as lambdas, so that each is inlined into the loop over
// the rows rather than called through a pointer for every row.
// The rows of a draw all have the same width, so the copy for it is chosen once.
void CopyRows(const CelBlit& b, PixelBuffer& t) {
    Qel_Rect clip;
    if (!ClipUnscaled(b, clip))
        return;
    WithCopyFor(clip.Width(), [&](auto copy) {
        UncompressedRowsIn<false, true>(
            b, t, clip,
            [copy](const uint8_t* s, uint8_t* d, int32_t n, uint8_t) { copy(d, s, n); });
    });
}
void SkipRowsMirrored(const CelBlit& b, PixelBuffer& t) {
    UncompressedRowsBy<true, false>(b, t,
                                    [](const uint8_t* s, uint8_t* d, int32_t n, uint8_t skip) {
                                        SkipPixelsPlain<true>(s, d, n, skip);
                                    });
}
void SkipRows(const CelBlit& b, PixelBuffer& t) {
#ifdef __SSE2__
    // Rows of 16 to 32 pixels (those of most sprites) are their first and last sixteen,
    // blended as SkipPixelsPlain does, with the skip colour spread once per draw.
    Qel_Rect clip;
    if (!ClipUnscaled(b, clip))
        return;
    if (gMaskedRowsOn && gHasMaskedRows && clip.Width() <= kMaskedRowsUpTo) {
        SkipRowsIn(b, t, clip, MaskedSkipRows);
        return;
    }
    if (clip.Width() >= 16 && clip.Width() <= 32 && gBlendRowsOn && gHasBlendRows) {
        SkipRowsIn(b, t, clip, BlendSkipRows);
        return;
    }
    if (clip.Width() >= 16 && clip.Width() <= 32) {
        const __m128i skip = _mm_set1_epi8(static_cast<char>(b.cel.skipColour));
        UncompressedRowsIn<false, false>(
            b, t, clip, [skip](const uint8_t* s, uint8_t* d, int32_t n, uint8_t) {
                auto* lastPlace = reinterpret_cast<__m128i*>(d + n - 16);
                const __m128i lastThere = _mm_loadu_si128(lastPlace);
                const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
                const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + n - 16));
                const __m128i firstLeft = _mm_cmpeq_epi8(first, skip);
                const __m128i lastLeft = _mm_cmpeq_epi8(last, skip);
                auto* firstPlace = reinterpret_cast<__m128i*>(d);
                _mm_storeu_si128(firstPlace,
                                 _mm_or_si128(_mm_and_si128(firstLeft, _mm_loadu_si128(firstPlace)),
                                              _mm_andnot_si128(firstLeft, first)));
                _mm_storeu_si128(lastPlace, _mm_or_si128(_mm_and_si128(lastLeft, lastThere),
                                                         _mm_andnot_si128(lastLeft, last)));
            });
        return;
    }
#endif
    UncompressedRowsBy<false, false>(b, t,
                                     [](const uint8_t* s, uint8_t* d, int32_t n, uint8_t skip) {
                                         SkipPixelsPlain<false>(s, d, n, skip);
                                     });
}
void ScaledRleRows(const CelBlit& b, PixelBuffer& t) {
    ScaledCompressedRows<PlainRule>(b, t);
}
void ScaledCopyRows(const CelBlit& b, PixelBuffer& t) {
    ScaledUncompressedRows<RowScaledCopy, true>(b, t);
}
void ScaledSkipRows(const CelBlit& b, PixelBuffer& t) {
    ScaledUncompressedRows<RowScaledSkip<PlainRule>, false>(b, t);
}

void RleRowsMirroredNoRemap(const CelBlit& b, PixelBuffer& t) {
    CompressedRows<SkippingRule, true>(b, t);
}
void RleRowsNoRemap(const CelBlit& b, PixelBuffer& t) {
    CompressedRows<SkippingRule, false>(b, t);
}
void SkipRowsMirroredNoRemap(const CelBlit& b, PixelBuffer& t) {
    UncompressedRows<RowSkipMirrored<SkippingRule>, true, false>(b, t);
}
void SkipRowsNoRemap(const CelBlit& b, PixelBuffer& t) {
    UncompressedRows<RowSkip<SkippingRule>, false, false>(b, t);
}
void ScaledRleRowsNoRemap(const CelBlit& b, PixelBuffer& t) {
    ScaledCompressedRows<SkippingRule>(b, t);
}
void ScaledSkipRowsNoRemap(const CelBlit& b, PixelBuffer& t) {
    ScaledUncompressedRows<RowScaledSkip<SkippingRule>, false>(b, t);
}

void RleRowsMirroredRemap(const CelBlit& b, PixelBuffer& t) {
    CompressedRows<ApplyingRule, true>(b, t);
}
void RleRowsRemap(const CelBlit& b, PixelBuffer& t) {
    CompressedRows<ApplyingRule, false>(b, t);
}
void SkipRowsMirroredRemap(const CelBlit& b, PixelBuffer& t) {
    UncompressedRows<RowSkipMirrored<ApplyingRule>, true, false>(b, t);
}
void SkipRowsRemap(const CelBlit& b, PixelBuffer& t) {
    UncompressedRows<RowSkip<ApplyingRule>, false, false>(b, t);
}
void ScaledRleRowsRemap(const CelBlit& b, PixelBuffer& t) {
    ScaledCompressedRows<ApplyingRule>(b, t);
}
void ScaledSkipRowsRemap(const CelBlit& b, PixelBuffer& t) {
    ScaledUncompressedRows<RowScaledSkip<ApplyingRule>, false>(b, t);
}
