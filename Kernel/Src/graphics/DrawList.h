// The {screen item, rectangle} pairs a plane draws in one frame. The list holds two
// entries for every item a plane can hold (a moving item over a picture draws itself and
// the picture under its old place). It does not own the items. Entries live in the list
// itself, so a frame allocates nothing; the index of entries by place, made on the first
// search, is kept from frame to frame: entries by item and place, and, for what that
// index cannot answer, entries by place alone.
#pragma once

#include "DrawEntryIndex.h"
#include "QelTypes.h"
#include "RectGrid.h"
#include "SIList.h"
#include "ScreenItem.h"
#include "TrackedAlloc.h"

#include <cstdint>
#include <memory>

class ScreenItem;

struct DrawItem {
    ScreenItem* item = nullptr;
    Qel_Rect rect;
};

class DrawList : public Tracked {
public:
    static constexpr int kCapacity = 2 * SIList::kCapacity;

    DrawList() = default;
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    // Appends; a full list is the fatal "Draw items list exceeds 1000".
    void Add(ScreenItem* item, const Qel_Rect& rect);
    // Empties slot i; a bad index or an empty slot is fatal (kFatalNoListItemThere).
    void RemoveAt(int i);
    void Pack();
    // Packs, then puts the entries into the drawing order of their items.
    void Sort();
    void Clear();

    int Count() const { return mCount; }
    bool IsFull() const { return mCount >= kCapacity; }
    // Slots emptied since the last pack.
    int Holes() const { return mHoles; }
    const DrawItem* At(int i) const { return mFilled[i] ? &mEntries[i] : nullptr; }
    DrawItem* At(int i) { return mFilled[i] ? &mEntries[i] : nullptr; }

    // The first slot whose entry draws an item of that id over a rectangle meeting
    // `rect`, or -1.
    int FirstMeeting(int32_t id, const Qel_Rect& rect);

private:
    bool EntryMeets(int i, int32_t id, const Qel_Rect& rect) const {
        const DrawItem& entry = mEntries[i];
        return mFilled[i] && entry.item != nullptr && entry.item->mId == id &&
               rect.Meets(entry.rect);
    }

    DrawItem mEntries[kCapacity];
    bool mFilled[kCapacity] = {};
    int32_t mCount = 0;
    int32_t mHoles = 0;
    // Items are filed only once searched for: the entries of the first few items
    // searched since the entries last moved, then every entry.
    static constexpr int kItemsFiledAlone = 4;
    // Makes sure the entries of the item are filed, starting again when the entries moved
    // since they were filed.
    void FileItemPlaces(int32_t id);
    bool ItemFiled(int32_t id) const {
        if (mEveryItemFiled)
            return true;
        for (int k = 0; k < mItemsFiledCount; ++k)
            if (mItemsFiled[k] == id)
                return true;
        return false;
    }
    int WalkFirstMeeting(int32_t id, const Qel_Rect& rect);

    std::unique_ptr<DrawEntryIndex> mItemPlaces; // null until the first search
    bool mItemPlacesStale = false;
    bool mEveryItemFiled = false;
    int32_t mItemsFiled[kItemsFiledAlone] = {};
    int mItemsFiledCount = 0;
    std::unique_ptr<RectGrid> mPlaces; // entries by place; null until first needed
    bool mPlacesStale = false;         // entries moved since the index was filed
};
