// A list of up to 200 rectangles to erase, repaint or show. Slots may be emptied while
// the list is walked (RemoveAt leaves a hole, the count stays) and are closed with an
// explicit Pack. The rectangles are held in the list itself, so filling and emptying it
// allocates nothing.
#pragma once

#include "QelTypes.h"
#include "TrackedAlloc.h"

#include <cstdint>

class RectList : public Tracked {
public:
    static constexpr int kCapacity = 200;

    RectList() = default;

    // Appends a copy; a full list is the fatal error 69.
    void Add(const Qel_Rect& rect);
    // Empties slot i (nothing for an index outside the list).
    void RemoveAt(int i);
    // Moves the filled slots to the front in order and sets the count.
    void Pack();
    void Clear() { mCount = 0; }

    // Slots in use, holes included.
    int Count() const { return mCount; }
    bool IsFull() const { return mCount >= kCapacity; }
    // The rectangle in slot i, or null for a hole.
    const Qel_Rect* At(int i) const { return mFilled[i] ? &mRects[i] : nullptr; }
    Qel_Rect* At(int i) { return mFilled[i] ? &mRects[i] : nullptr; }

private:
    Qel_Rect mRects[kCapacity];
    bool mFilled[kCapacity] = {};
    int32_t mCount = 0;
};
