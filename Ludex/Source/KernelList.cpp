/*
 * Keeps an ordered list of untyped pointers in one array, of which the first mCount slots out of
 * mCapacity are in use. Adding makes room first, growing the array when it is full, and drops the
 * new pointer without notice if no memory is available. Removing nulls a slot and closes the gap.
 * The list owns the array but not what its entries point to.
 */
#include "KernelList.h"
#include "GLAlloc.h"

GL_DEFINE_ALLOCATION_OPERATORS(KernelListAsArray)

namespace {
// A fresh array of n null slots (null for n 0).
void** NewArray(int n, int line) {
    if (n <= 0)
        return nullptr;
    void** array =
        static_cast<void**>(GLAlloc(sizeof(void*) * static_cast<unsigned>(n), "Klist", line));
    if (array != nullptr)
        for (int i = 0; i < n; ++i)
            array[i] = nullptr;
    return array;
}
} // namespace

KernelListAsArray::KernelListAsArray(int capacity, int delta) {
    Init(capacity, delta);
}

KernelListAsArray::~KernelListAsArray() {
    GLFree(mItems);
}

void KernelListAsArray::Init(int capacity, int delta) {
    GLFree(mItems);
    mCapacity = capacity > 0 ? capacity : 0;
    mDelta = delta;
    mCount = 0;
    mItems = NewArray(mCapacity, __LINE__);
    // Capacity must match the missing array, so that the next add goes through GrowArray instead
    // of writing through null.
    if (mItems == nullptr)
        mCapacity = 0;
}

// On failure the old array and capacity stay as they were, which callers detect by mCount still
// equalling mCapacity.
void KernelListAsArray::GrowArray() {
    // A delta of 0 or below still grows by one slot.
    const int newCapacity = mCapacity + (mDelta > 0 ? mDelta : 1);
    void** grown = NewArray(newCapacity, __LINE__);
    if (grown == nullptr)
        return;
    for (int i = 0; i < mCapacity; ++i)
        grown[i] = mItems[i];
    GLFree(mItems);
    mItems = grown;
    mCapacity = newCapacity;
}

// Expects i from 0 to mCount. It leaves mCount alone: the caller fills the slot and then counts
// it.
bool KernelListAsArray::MakeSpaceAt(int i) {
    if (mCount == mCapacity)
        GrowArray();
    if (mCount == mCapacity)
        return false; // the array could not grow
    // Runs from the back so that no entry is overwritten before it has moved.
    for (int j = mCount; j > i; --j)
        mItems[j] = mItems[j - 1];
    mItems[i] = nullptr;
    return true;
}

bool KernelListAsArray::MakeSpaceInFront() {
    return MakeSpaceAt(0);
}

bool KernelListAsArray::MakeSpaceInBack() {
    if (mCount == mCapacity)
        GrowArray();
    return mCount < mCapacity;
}

void KernelListAsArray::AddToFront(void* p) {
    if (!MakeSpaceInFront())
        return;
    mItems[0] = p;
    ++mCount;
}

void KernelListAsArray::AddToEnd(void* p) {
    if (!MakeSpaceInBack())
        return;
    mItems[mCount++] = p;
}

void KernelListAsArray::AddBefore(void* ref, void* p) {
    int i;
    if (IndexOf(ref, &i) == 0)
        return;
    if (!MakeSpaceAt(i))
        return;
    mItems[i] = p;
    ++mCount;
}

void KernelListAsArray::AddAfter(void* ref, void* p) {
    int i;
    if (IndexOf(ref, &i) == 0)
        return;
    // After the last entry, i + 1 equals mCount, so nothing shifts and this is an append.
    if (!MakeSpaceAt(i + 1))
        return;
    mItems[i + 1] = p;
    ++mCount;
}

// Moving c in a, b, c gives c, a, b; the count stays the same.
void KernelListAsArray::MoveToFront(void* p) {
    int i;
    if (IndexOf(p, &i) == 0)
        return;
    for (int j = i; j > 0; --j)
        mItems[j] = mItems[j - 1];
    mItems[0] = p;
}

void KernelListAsArray::MoveToBack(void* p) {
    int i;
    if (IndexOf(p, &i) == 0)
        return;
    for (int j = i; j < mCount - 1; ++j)
        mItems[j] = mItems[j + 1];
    mItems[mCount - 1] = p;
}

void KernelListAsArray::Remove(void* p) {
    int i;
    if (IndexOf(p, &i) != 0)
        RemoveAt(i);
}

void KernelListAsArray::RemoveAt(int i) {
    if (i < 0 || i >= mCount)
        return;
    mItems[i] = nullptr;
    // RemoveNulls does not touch mCount. Only one entry is taken off even if other nulls were
    // stored: removing a from a, null, b leaves b, null with a count of 2.
    mCount -= RemoveNulls() > 0 ? 1 : 0;
}

int KernelListAsArray::RemoveNulls() {
    int end = mCount;
    int removed = 0;
    for (int i = 0; i < end;) {
        if (mItems[i] != nullptr) {
            ++i;
            continue;
        }
        // i stays put after the shift, because the entry moved into it may be null too.
        for (int j = i; j < end - 1; ++j)
            mItems[j] = mItems[j + 1];
        mItems[--end] = nullptr;
        ++removed;
    }
    return removed;
}

// Keeps the array and its capacity for reuse.
void KernelListAsArray::Flush() {
    for (int i = 0; i < mCount; ++i)
        mItems[i] = nullptr;
    mCount = 0;
}

// Compares addresses and stops at the first match, so Remove takes out just one of several
// duplicates.
int KernelListAsArray::IndexOf(void* p, int* index) const {
    for (int i = 0; i < mCount; ++i) {
        if (mItems[i] == p) {
            *index = i;
            return 1;
        }
    }
    *index = kNotFound;
    return 0;
}

int KernelListAsArray::IsInList(void* p) const {
    int i;
    return IndexOf(p, &i);
}
