/*
 * Answers which filed rectangles may meet an area by combining bit sets, without testing a single
 * rectangle. Insert sets a slot's bit in the bands its rectangle crosses; Query has QueryWords and
 * OrBands combine the bands of the area into mAcc, then lists the surviving bits in mFound, which
 * the next query overwrites. Insert only adds bits, so a slot can be filed under a new rectangle
 * only after Clear.
 */
#include "RectGrid.h"

#include "FixedWords.h"

#include <algorithm>
#include <cstddef>

// The word count rounds up, so 65 slots take (65 + 63) / 64 = 2 words; a negative count gives an
// index that files nothing.
RectGrid::RectGrid(int slots)
    : mSlots(std::max(slots, 0)), mWords((mSlots + 63) / 64),
      mRows(static_cast<size_t>(kSide) * mWords, 0),
      mColumns(static_cast<size_t>(kSide) * mWords, 0), mDropped(mWords, 0), mAcc(mWords, 0),
      mFound(mSlots) {}

void RectGrid::Clear() {
    // Insert keeps mWordsInUse above the word of every filed slot, so the band words beyond it are
    // still zero.
    const int words = mWordsInUse;
    for (int band = 0; band < kSide; ++band) {
        std::fill_n(mRows.begin() + static_cast<std::ptrdiff_t>(band) * mWords, words, 0);
        std::fill_n(mColumns.begin() + static_cast<std::ptrdiff_t>(band) * mWords, words, 0);
    }
    std::fill_n(mDropped.begin(), words, 0);
    mWordsInUse = 0;
}

void RectGrid::Drop(int slot) {
    if (slot < 0 || slot >= mSlots)
        return;
    // The slot's bits stay in its bands; only this mask hides it. Slot 70 is bit 6 of word 1.
    mDropped[slot >> 6] |= uint64_t{1} << (slot & 63);
}

void RectGrid::Insert(int slot, const Qel_Rect& rect) {
    if (rect.IsEmpty() || slot < 0 || slot >= mSlots)
        return;
    const int word = slot >> 6;
    const uint64_t bit = uint64_t{1} << (slot & 63);
    // Query and Clear look no further than this many words, so it must cover the new slot's word.
    mWordsInUse = std::max(mWordsInUse, word + 1);
    const CellSpan span = SpanOf(rect);
    for (int y = span.y0; y <= span.y1; ++y)
        mRows[static_cast<size_t>(y) * mWords + word] |= bit;
    for (int x = span.x0; x <= span.x1; ++x)
        mColumns[static_cast<size_t>(x) * mWords + word] |= bit;
}

template <int kWords>
[[gnu::always_inline]] inline void RectGrid::OrBands(const uint64_t* bands, int first, int last,
                                                     uint64_t* into) const {
    const int words = kWords != 0 ? kWords : mWordsInUse;
    std::fill_n(into, words, 0);
    for (int band = first; band <= last; ++band) {
        const uint64_t* set = bands + static_cast<size_t>(band) * mWords;
        for (int w = 0; w < words; ++w)
            into[w] |= set[w];
    }
}

template <int kWords> void RectGrid::QueryWords(const CellSpan& span) {
    const int words = kWords != 0 ? kWords : mWordsInUse;
    // With kWords 0 these arrays are one-element placeholders, since an array cannot have length
    // zero, and the rows are gathered straight in mAcc.
    uint64_t rows[kWords != 0 ? kWords : 1], columns[kWords != 0 ? kWords : 1];
    uint64_t* r = kWords != 0 ? rows : mAcc.data();
    uint64_t* c = kWords != 0 ? columns : nullptr;
    if (kWords != 0) {
        OrBands<kWords>(mRows.data(), span.y0, span.y1, r);
        OrBands<kWords>(mColumns.data(), span.x0, span.x1, c);
        for (int w = 0; w < words; ++w)
            mAcc[w] = r[w] & c[w];
        return;
    }
    // Many words: the rows into the accumulator, then each column band's words ANDed in
    // after ORing them word by word.
    OrBands<0>(mRows.data(), span.y0, span.y1, r);
    for (int w = 0; w < words; ++w) {
        uint64_t any = 0;
        for (int x = span.x0; x <= span.x1; ++x)
            any |= mColumns[static_cast<size_t>(x) * mWords + w];
        r[w] &= any;
    }
}

int RectGrid::Query(const Qel_Rect& area) {
    if (area.IsEmpty() || sWalkOnly)
        return kEverySlot;
    const CellSpan span = SpanOf(area);
    // All 32 columns by 3 rows make 96 cells and are still searched; a fourth row makes 128 and
    // the caller walks.
    if (span.Count() > kMaxQueryCells)
        return kEverySlot;
    // The usual short sets with their length known to the compiler.
    const int words = mWordsInUse;
    WithFixedWords<8>(words, [&](auto n) { QueryWords<decltype(n)::value>(span); });
    const uint64_t* bits = mAcc.data();
    int32_t* out = mFound.data();
    int count = 0;
    for (int w = 0; w < words; ++w) {
        uint64_t word = bits[w] & ~mDropped[w];
        while (word != 0) {
            out[count++] = w * 64 + __builtin_ctzll(word);
            // Clears the lowest set bit, so the slots come out ascending and the loop ends after
            // one pass per bit.
            word &= word - 1;
        }
    }
    return count;
}
