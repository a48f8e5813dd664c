// A list of up to 200 rectangles to erase, repaint or show. Slots may be emptied while
// the list is walked (RemoveAt leaves a hole, the count stays) and are closed with an
// explicit Pack. The rectangles are held in the list itself and only the slots in use
// are ever touched, so making, filling, copying and emptying a list allocates nothing
// and costs only what it holds.
#pragma once

#include "QelTypes.h"
#include "TrackedAlloc.h"

#include <cstdint>
#include <cstring>

class RectList : public Tracked {
public:
    static constexpr int kCapacity = 200;

    RectList() {}
    RectList(const RectList& other) { CopyFrom(other); }
    RectList& operator=(const RectList& other) {
        if (this != &other)
            CopyFrom(other);
        return *this;
    }

    // Appends a copy; a full list is fatal (kFatalRectListFull).
    void Add(const Qel_Rect& rect);
    // Empties slot i (nothing for an index outside the list).
    void RemoveAt(int i);
    // Moves the filled slots to the front in order and sets the count.
    void Pack();
    void Clear() { mCount = 0; }

    // Slots in use, holes included.
    int Count() const { return mCount; }
    bool IsFull() const { return mCount >= kCapacity; }
    // The rectangle in slot i (below Count()), or null for a hole.
    const Qel_Rect* At(int i) const { return mFilled[i] ? &mRects[i] : nullptr; }
    Qel_Rect* At(int i) { return mFilled[i] ? &mRects[i] : nullptr; }
    // Slot i (below Count()) whether filled or a hole, and whether it is filled.
    const Qel_Rect& Slot(int i) const { return mRects[i]; }
    bool Filled(int i) const { return mFilled[i] != 0; }

private:
    void CopyFrom(const RectList& other) {
        mCount = other.mCount;
        std::memcpy(mFilled, other.mFilled, static_cast<size_t>(mCount));
        for (int i = 0; i < mCount; ++i)
            mRects[i] = other.mRects[i];
    }

    int32_t mCount = 0;
    uint8_t mFilled[kCapacity]; // slots at and beyond the count are never read
    union {
        Qel_Rect mRects[kCapacity];
    };
};
