// The spatial index of an indexed RectList (the frame's show list): finds the slots whose
// rectangles may meet an area at a cost that follows what lies near it, and stays valid as
// slots are emptied, appended and packed, so the list never has to be filed again.
//
// Coordinates are cut into bands over 0..1023 on both axes, of 32 pixels across and of 16
// down, so that rows of items a little apart fall into bands of their own (coordinates
// beyond fall into the edge bands). Each filed rectangle takes the lowest free key, so the
// keys stay as few as the rectangles held, however many were added and removed; each row
// band and each column band holds a bit set of the keys whose rectangles cross it. A
// rectangle meets a query's cells exactly when it crosses one of the query's row bands and
// one of its column bands. Emptying a slot clears its key's bits and frees the key; a pack
// only renumbers the slots the keys name. Everything is allocated at construction.
#pragma once

#include "FixedWords.h"
#include "QelTypes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

class RectListIndex {
public:
    static constexpr int kCellShift = 5; // columns
    static constexpr int kSide = 32;
    static constexpr int kRowShift = 4; // rows
    static constexpr int kRowSide = 64;
    // Queries over more cells than this answer "look at every slot".
    static constexpr int kMaxQueryCells = 192;
    // Answer of Query when the caller should walk every slot itself.
    static constexpr int kEverySlot = -1;

    // An index of slots 0 .. slots - 1.
    explicit RectListIndex(int slots);

    void Clear();
    // Files the rectangle of `slot`, a slot not filed now; an empty rectangle meets
    // nothing and is not filed.
    void Insert(int slot, const Qel_Rect& rect);
    // The slot was emptied: its rectangle no longer meets anything.
    void Remove(int slot);
    // The list closed its holes: the filled slots among 0 .. count - 1 (filled[i] non-zero)
    // moved to the front in order.
    void Pack(const uint8_t* filled, int count);
    // Finds the filed slots whose rectangles cross a cell that `area` touches and answers
    // their number (Found() lists them ascending, each once); kEverySlot when the area is
    // empty or too large for the index to help.
    int Query(const Qel_Rect& area);
    const int32_t* Found() const { return mFound.get(); }

private:
    struct CellSpan {
        uint8_t x0, y0, x1, y1;
        int Count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
    };
    // Mostly a coordinate on the grid: one compare, then the shift.
    template <int kShift, int kBands> static uint8_t BandOf(int32_t coordinate) {
        if (static_cast<uint32_t>(coordinate) < (uint32_t{kBands} << kShift)) [[likely]]
            return static_cast<uint8_t>(coordinate >> kShift);
        return coordinate < 0 ? 0 : kBands - 1;
    }
    static CellSpan SpanOf(const Qel_Rect& rect) {
        return CellSpan{BandOf<kCellShift, kSide>(rect.left), BandOf<kRowShift, kRowSide>(rect.top),
                        BandOf<kCellShift, kSide>(rect.right),
                        BandOf<kRowShift, kRowSide>(rect.bottom)};
    }
    // Sets (or clears) the key's bit in the bands of its span.
    template <bool kOn> void Mark(int key, CellSpan span);
    // The keys of the bands of the span into mAcc; the number of words is kWords, or
    // mWordsInUse when kWords is 0.
    template <int kWords> void Gather(CellSpan span);
    // The slots of the keys in mAcc into mFound, ascending; their number.
    int ListFound(int words);

    static constexpr int16_t kNoKey = -1;

    int mSlots;
    int mWords;                           // 64-bit words per key set
    int mWordsInUse = 0;                  // words that have held a key since the last Clear
    std::unique_ptr<uint64_t[]> mRows;    // kRowSide sets of mWords words, one per row band
    std::unique_ptr<uint64_t[]> mColumns; // the same per column band
    std::unique_ptr<uint64_t[]> mFree;    // keys not in use
    std::unique_ptr<uint64_t[]> mAcc; // a query's keys: the rows ORed, ANDed with the columns ORed
    std::unique_ptr<int16_t[]> mKeyOfSlot;
    std::unique_ptr<int16_t[]> mSlotOfKey;
    std::unique_ptr<CellSpan[]> mSpanOfKey;
    std::unique_ptr<int32_t[]> mFound;
};

// The searches and the filing of one rectangle run for every rectangle shown: inline.

template <bool kOn> inline void RectListIndex::Mark(int key, CellSpan span) {
    const std::ptrdiff_t stride = mWords;
    const uint64_t bit = uint64_t{1} << (key & 63);
    uint64_t* row = mRows.get() + span.y0 * stride + (key >> 6);
    uint64_t* const rowEnd = row + (span.y1 - span.y0) * stride;
    uint64_t* column = mColumns.get() + span.x0 * stride + (key >> 6);
    uint64_t* const columnEnd = column + (span.x1 - span.x0) * stride;
    for (;; row += stride) {
        *row = kOn ? *row | bit : *row & ~bit;
        if (row == rowEnd)
            break;
    }
    for (;; column += stride) {
        *column = kOn ? *column | bit : *column & ~bit;
        if (column == columnEnd)
            break;
    }
}

inline void RectListIndex::Insert(int slot, const Qel_Rect& rect) {
    if (slot < 0 || slot >= mSlots)
        return;
    mKeyOfSlot[slot] = kNoKey;
    if (rect.IsEmpty())
        return;
    int word = 0;
    while (mFree[word] == 0)
        if (++word == mWords)
            return; // as many keys as slots: never reached while each slot holds one
    const int key = word * 64 + __builtin_ctzll(mFree[word]);
    mFree[word] &= mFree[word] - 1;
    if (word >= mWordsInUse)
        mWordsInUse = word + 1;
    const CellSpan span = SpanOf(rect);
    mKeyOfSlot[slot] = static_cast<int16_t>(key);
    mSlotOfKey[key] = static_cast<int16_t>(slot);
    mSpanOfKey[key] = span;
    Mark<true>(key, span);
}

inline void RectListIndex::Remove(int slot) {
    if (slot < 0 || slot >= mSlots)
        return;
    const int key = mKeyOfSlot[slot];
    if (key == kNoKey)
        return;
    mKeyOfSlot[slot] = kNoKey;
    Mark<false>(key, mSpanOfKey[key]);
    mFree[key >> 6] |= uint64_t{1} << (key & 63);
}

template <int kWords> inline void RectListIndex::Gather(CellSpan span) {
    const int words = kWords != 0 ? kWords : mWordsInUse;
    const std::ptrdiff_t stride = mWords;
    uint64_t* acc = mAcc.get();
    const uint64_t* row = mRows.get() + span.y0 * stride;
    const uint64_t* const rowEnd = row + (span.y1 - span.y0) * stride;
    const uint64_t* column = mColumns.get() + span.x0 * stride;
    const uint64_t* const columnEnd = column + (span.x1 - span.x0) * stride;
    if (kWords == 0) {
        // Many words: each word's bands ORed, then the two ANDed.
        for (int w = 0; w < words; ++w) {
            uint64_t rows = 0, columns = 0;
            for (const uint64_t* r = row + w; r <= rowEnd + w; r += stride)
                rows |= *r;
            for (const uint64_t* c = column + w; c <= columnEnd + w; c += stride)
                columns |= *c;
            acc[w] = rows & columns;
        }
        return;
    }
    uint64_t rows[kWords != 0 ? kWords : 1] = {}, columns[kWords != 0 ? kWords : 1] = {};
    for (;; row += stride) {
        for (int w = 0; w < kWords; ++w)
            rows[w] |= row[w];
        if (row == rowEnd)
            break;
    }
    if (span.x1 - span.x0 < 4) {
        // The few column bands of most areas without a loop: the last band ORed again in
        // place of those beyond it.
        const std::ptrdiff_t last = (span.x1 - span.x0) * stride;
        const std::ptrdiff_t second = std::min(stride, last), third = std::min(2 * stride, last);
        for (int w = 0; w < kWords; ++w)
            columns[w] = column[w] | column[second + w] | column[third + w] | column[last + w];
    } else {
        for (;; column += stride) {
            for (int w = 0; w < kWords; ++w)
                columns[w] |= column[w];
            if (column == columnEnd)
                break;
        }
    }
    for (int w = 0; w < kWords; ++w)
        acc[w] = rows[w] & columns[w];
}

inline int RectListIndex::ListFound(int words) {
    int32_t* out = mFound.get();
    int count = 0;
    for (int w = 0; w < words; ++w) {
        uint64_t bits = mAcc[w];
        while (bits != 0) {
            out[count++] = mSlotOfKey[w * 64 + __builtin_ctzll(bits)];
            bits &= bits - 1;
        }
    }
    // Keys are not in list order: the few found are put in order by insertion, many by a
    // sort.
    if (count > 16) {
        std::sort(out, out + count);
        return count;
    }
    for (int i = 1; i < count; ++i) {
        const int32_t slot = out[i];
        int j = i;
        for (; j > 0 && out[j - 1] > slot; --j)
            out[j] = out[j - 1];
        out[j] = slot;
    }
    return count;
}

inline int RectListIndex::Query(const Qel_Rect& area) {
    if (area.IsEmpty())
        return kEverySlot;
    const CellSpan span = SpanOf(area);
    if (span.Count() > kMaxQueryCells)
        return kEverySlot;
    const int words = mWordsInUse;
    if (words == 0)
        return 0;
    WithFixedWords<4>(words, [&](auto n) { Gather<decltype(n)::value>(span); });
    return ListFound(words);
}
