/*
 * Allocates the index, empties it and renumbers it after a pack. The band sets hold keys, not
 * slots, so Pack rewrites only the two maps between them and leaves mRows and mColumns alone.
 */
#include "RectListIndex.h"

#include <cstddef>

// Slots and keys are stored as int16_t, which bounds their number.
RectListIndex::RectListIndex(int slots)
    : mSlots(std::clamp(slots, 0, int{INT16_MAX})), mWords((mSlots + 63) / 64),
      mRows(new uint64_t[static_cast<size_t>(kRowSide) * mWords]()),
      mColumns(new uint64_t[static_cast<size_t>(kSide) * mWords]()), mFree(new uint64_t[mWords]()),
      mAcc(new uint64_t[mWords]()), mKeyOfSlot(new int16_t[mSlots]),
      mSlotOfKey(new int16_t[mSlots]), mSpanOfKey(new CellSpan[mSlots]),
      mFound(new int32_t[mSlots]) {
    std::fill_n(mKeyOfSlot.get(), mSlots, kNoKey);
    std::fill_n(mSlotOfKey.get(), mSlots, kNoKey);
    Clear();
}

void RectListIndex::Clear() {
    const int words = mWordsInUse;
    for (int band = 0; band < kRowSide; ++band)
        std::fill_n(mRows.get() + static_cast<ptrdiff_t>(band) * mWords, words, 0);
    for (int band = 0; band < kSide; ++band)
        std::fill_n(mColumns.get() + static_cast<ptrdiff_t>(band) * mWords, words, 0);
    for (int w = 0; w < mWords; ++w) {
        // Only keys below mSlots are offered: 70 slots free 64 keys in word 0 and 6 in word 1. A
        // full word is its own case because shifting by 64 is undefined.
        const int keys = std::min(64, mSlots - 64 * w);
        mFree[w] = keys == 64 ? ~uint64_t{0} : (uint64_t{1} << keys) - 1;
    }
    mWordsInUse = 0;
}

void RectListIndex::Pack(const uint8_t* filled, int count) {
    count = std::min(count, mSlots);
    int to = 0;
    for (int from = 0; from < count; ++from) {
        if (!filled[from])
            continue;
        // `to` never passes `from`, so no key is overwritten before it is read.
        const int16_t key = mKeyOfSlot[from];
        mKeyOfSlot[to] = key;
        if (key != kNoKey)
            mSlotOfKey[key] = static_cast<int16_t>(to);
        ++to;
    }
}
