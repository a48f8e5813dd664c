// The {screen item, rectangle} pairs a plane draws in one frame (up to 250). The list
// does not own the items. Entries live in the list itself, so a frame allocates nothing.
#pragma once

#include "QelTypes.h"
#include "TrackedAlloc.h"

#include <cstdint>

class ScreenItem;

struct DrawItem {
    ScreenItem* item = nullptr;
    Qel_Rect rect;
};

class DrawList : public Tracked {
public:
    static constexpr int kCapacity = 250;

    DrawList() = default;

    // Appends; a full list is the fatal "Draw items list exceeds 250".
    void Add(ScreenItem* item, const Qel_Rect& rect);
    // Empties slot i; a bad index or an empty slot is fatal (kFatalNoListItemThere).
    void RemoveAt(int i);
    void Pack();
    // Packs, then puts the entries into the drawing order of their items.
    void Sort();
    void Clear() { mCount = 0; }

    int Count() const { return mCount; }
    const DrawItem* At(int i) const { return mFilled[i] ? &mEntries[i] : nullptr; }
    DrawItem* At(int i) { return mFilled[i] ? &mEntries[i] : nullptr; }

private:
    DrawItem mEntries[kCapacity];
    bool mFilled[kCapacity] = {};
    int32_t mCount = 0;
};
