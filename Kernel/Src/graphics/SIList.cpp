/*
 * Keeps a plane's items in a fixed array that owns them: what is added gets deleted by the list,
 * unless TakeAt lets go of it first. Deleting one item only leaves a null hole, so indexes stay
 * valid during a walk until Pack closes the holes. Sort and Unsort work as a pair through
 * mPermutation, and Unsort needs the list as Sort left it, with no Add, Pack or assignment
 * between.
 */
#include "SIList.h"

#include "KernelErrorMgr.h"
#include "ScreenItem.h"

#include <utility>

namespace {
constexpr const char* kModule = "Silist";
} // namespace

SIList::~SIList() {
    DeleteAll();
}

SIList& SIList::operator=(const SIList& other) {
    if (this == &other)
        return *this;
    // The old items go first because the copies overwrite their slots.
    DeleteAll();
    for (int i = 0; i < other.mCount; ++i)
        mItems[i] =
            other.mItems[i] ? new (kModule, __LINE__) ScreenItem(*other.mItems[i]) : nullptr;
    mCount = other.mCount;
    return *this;
}

void SIList::Add(ScreenItem* item) {
    if (mCount >= kCapacity)
        KernelErrorMgr::FatalNumAt(kModule, __LINE__, kFatalRectListFull);
    mItems[mCount++] = item;
}

int SIList::FindById(int32_t id, int* index) const {
    for (int i = 0; i < mCount; ++i) {
        if (mItems[i] != nullptr && mItems[i]->mId == id) {
            *index = i;
            return 1;
        }
    }
    *index = -1;
    return 0;
}

int SIList::FindIndex(const ScreenItem* item, int* index) const {
    return FindById(item->mId, index);
}

int SIList::Contains(const ScreenItem* item) const {
    int index;
    return FindIndex(item, &index);
}

void SIList::Delete(const ScreenItem* item) {
    int index;
    if (!FindIndex(item, &index))
        KernelErrorMgr::FatalNumAt(kModule, __LINE__, kFatalScreenItemNotInPlane);
    delete mItems[index];
    mItems[index] = nullptr;
}

void SIList::DeleteAt(int i) {
    if (i < 0 || i >= mCount || mItems[i] == nullptr)
        KernelErrorMgr::FatalNumAt(kModule, __LINE__, kFatalNoListItemThere);
    delete mItems[i];
    mItems[i] = nullptr;
}

void SIList::TakeAt(int i) {
    if (i >= 0 && i < mCount)
        mItems[i] = nullptr;
}

void SIList::Pack() {
    int to = 0;
    for (int from = 0; from < mCount; ++from)
        if (mItems[from] != nullptr)
            mItems[to++] = mItems[from];
    for (int i = to; i < mCount; ++i)
        mItems[i] = nullptr;
    mCount = to;
}

void SIList::DeleteAll() {
    for (int i = 0; i < mCount; ++i) {
        delete mItems[i];
        mItems[i] = nullptr;
    }
    mCount = 0;
}

void SIList::Sort() {
    // A stable sort (equal keys and holes keep their order, as a bubble sort leaves them);
    // each item's index before sorting moves with it.
    for (int i = 0; i < mCount; ++i) {
        ScreenItem* item = mItems[i];
        int j = i;
        for (; j > 0 && DrawsBefore(item, mItems[j - 1]); --j) {
            mItems[j] = mItems[j - 1];
            mPermutation[j] = mPermutation[j - 1];
        }
        mItems[j] = item;
        // Priorities 30, 10, 20 come out as 10, 20, 30 with mPermutation 1, 2, 0: the item now in
        // slot j came from slot mPermutation[j].
        mPermutation[j] = i;
    }
}

void SIList::Unsort() {
    for (int i = 0; i < mCount; ++i) {
        // Each swap sends one item to its home slot, so the loop ends: from 1, 2, 0 the first swap
        // gives 2, 1, 0 and the next 0, 1, 2.
        while (mPermutation[i] != i) {
            const int home = mPermutation[i];
            std::swap(mItems[i], mItems[home]);
            std::swap(mPermutation[i], mPermutation[home]);
        }
    }
}
