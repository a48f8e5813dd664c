// A list of rectangles to erase, repaint or show: up to 200, or up to a capacity chosen
// when the list is made (the frame's erase and show lists hold one rectangle for every
// draw entry a plane can have). Slots may be emptied while the list is walked (RemoveAt
// leaves a hole, the count stays) and are closed with an explicit Pack. The rectangles
// are held in the list itself, or for a larger capacity in storage allocated when the
// list is made, and only the slots in use are ever touched, so filling, copying into an
// existing list and emptying it allocate nothing and cost only what it holds. A list made
// indexed also files its rectangles by place, for Near: all but the last one added, which
// is often taken out again at once (a merged rectangle that the next one merges with) and
// is looked at on its own instead.
#pragma once

#include "QelTypes.h"
#include "RectGrid.h"
#include "RectListIndex.h"
#include "SIList.h"
#include "TrackedAlloc.h"

#include <cstdint>
#include <memory>

class RectList : public Tracked {
public:
    static constexpr int kCapacity = 200;
    // The capacity of the frame's erase and show lists: two rectangles for every item a
    // plane can hold.
    static constexpr int kFrameCapacity = 2 * SIList::kCapacity;

    RectList() {}
    // A list of up to `capacity` rectangles (kCapacity to kFrameCapacity).
    RectList(int capacity, bool indexed);
    // A copy takes the other's capacity, not its index.
    RectList(const RectList& other);
    RectList& operator=(const RectList& other);

    // Appends a copy; a full list is fatal (kFatalRectListFull).
    void Add(const Qel_Rect& rect);
    // Empties slot i (nothing for an index outside the list).
    void RemoveAt(int i);
    // Moves the filled slots to the front in order and sets the count.
    void Pack();
    void Clear();

    // Slots in use, holes included.
    int Count() const { return mCount; }
    int Capacity() const { return mCapacity; }
    // Slots emptied since the last pack.
    int Holes() const { return mHoles; }
    bool IsFull() const { return mCount >= mCapacity; }
    // The rectangle in slot i (below Count()), or null for a hole.
    const Qel_Rect* At(int i) const { return mFilled[i] ? &mRects[i] : nullptr; }
    Qel_Rect* At(int i) { return mFilled[i] ? &mRects[i] : nullptr; }
    // Slot i (below Count()) whether filled or a hole, and whether it is filled.
    const Qel_Rect& Slot(int i) const { return mRects[i]; }
    bool Filled(int i) const { return mFilled[i] != 0; }

    // Calls visit(slot) in list order, until a call answers true, for the slots whose
    // rectangles may meet `area`: for an indexed list those the index finds, each filled,
    // then those not yet filed that meet it (answers true); else every slot, holes
    // included (answers false: an unindexed or short list, or an area too large for the
    // index).
    template <class Visit> bool VisitNear(const Qel_Rect& area, Visit&& visit);
    bool Indexed() const { return mPlaces != nullptr; }

private:
    // The slots an indexed list leaves out of its index: the last ones added, this many.
    static constexpr int kUnfiled = 1;
    // Lists shorter than this are walked: a walk of a few slots costs less than a search.
    static constexpr int kIndexFrom = 16;

    void CopyFrom(const RectList& other);
    void UseStorage(int capacity);
    // Files the slots from mFiled up to `end` (those still filled).
    void FileUpTo(int end);

    int32_t mCount = 0;
    int32_t mHoles = 0;
    int32_t mCapacity = kCapacity;
    Qel_Rect* mRects = mInlineRects;
    uint8_t* mFilled = mInlineFilled;
    std::unique_ptr<Qel_Rect[]> mHeapRects;
    std::unique_ptr<uint8_t[]> mHeapFilled;
    std::unique_ptr<RectListIndex> mPlaces; // indexed lists only
    int32_t mFiled = 0;               // slots below this are filed in mPlaces, those above are not
    uint8_t mInlineFilled[kCapacity]; // slots at and beyond the count are never read
    union {
        Qel_Rect mInlineRects[kCapacity];
    };
};

// Emptying a slot and searching run for every rectangle merged into the show list: inline.

inline void RectList::RemoveAt(int i) {
    if (i >= 0 && i < mCount && mFilled[i]) {
        mFilled[i] = 0;
        ++mHoles;
        if (mPlaces != nullptr && i < mFiled)
            mPlaces->Remove(i);
    }
}

template <class Visit> inline bool RectList::VisitNear(const Qel_Rect& area, Visit&& visit) {
    const int found = mPlaces == nullptr || mCount < kIndexFrom || RectGrid::WalkOnly()
                          ? RectListIndex::kEverySlot
                          : mPlaces->Query(area);
    if (found == RectListIndex::kEverySlot) {
        for (int s = 0; s < mCount; ++s)
            if (visit(s))
                break;
        return false;
    }
    const int32_t* slots = mPlaces->Found();
    for (int k = 0; k < found; ++k)
        if (visit(slots[k]))
            return true;
    // The slots not filed come after every filed one.
    for (int i = mFiled; i < mCount; ++i)
        if (mFilled[i] && mRects[i].Meets(area) && visit(i))
            return true;
    return true;
}
