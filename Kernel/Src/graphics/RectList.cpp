/*
 * Keeps rectangles in numbered slots and holds the optional index in step with them. Add appends
 * and, once the list is long enough, files all but the newest slot; Pack renumbers the index and
 * the slots together. Both sides rely on mFiled: slots below it are the index's business, and
 * VisitNear looks at the rest itself.
 */
#include "RectList.h"

#include "KernelErrorMgr.h"

RectList::RectList(int capacity, bool indexed) {
    UseStorage(capacity);
    if (indexed)
        mPlaces = std::make_unique<RectListIndex>(mCapacity);
}

RectList::RectList(const RectList& other) {
    UseStorage(other.mCapacity);
    CopyFrom(other);
}

RectList& RectList::operator=(const RectList& other) {
    if (this == &other)
        return *this;
    // Storage is replaced only when the other's slots do not fit, so the capacity may stay
    // different from the other's.
    if (other.mCount > mCapacity)
        UseStorage(other.mCapacity);
    CopyFrom(other);
    return *this;
}

void RectList::UseStorage(int capacity) {
    capacity = capacity < kFrameCapacity ? capacity : kFrameCapacity;
    if (capacity <= kCapacity)
        return;
    mHeapRects.reset(new Qel_Rect[static_cast<size_t>(capacity)]);
    mHeapFilled.reset(new uint8_t[static_cast<size_t>(capacity)]);
    mRects = mHeapRects.get();
    mFilled = mHeapFilled.get();
    mCapacity = capacity;
    // An index has a fixed number of slots, so larger storage needs a new, empty one.
    if (mPlaces != nullptr) {
        mPlaces = std::make_unique<RectListIndex>(mCapacity);
        mFiled = 0;
    }
}

void RectList::CopyFrom(const RectList& other) {
    mCount = other.mCount;
    mHoles = other.mHoles;
    for (int i = 0; i < mCount; ++i) {
        mFilled[i] = other.mFilled[i];
        mRects[i] = other.mRects[i];
    }
    if (mPlaces != nullptr) {
        mPlaces->Clear();
        mFiled = 0;
        if (mCount >= kIndexFrom)
            FileUpTo(mCount - kUnfiled);
    }
}

// Holes are passed over but still move mFiled on. The sixteenth rectangle of a fresh indexed list
// files slots 0 to 14 at once.
void RectList::FileUpTo(int end) {
    for (; mFiled < end; ++mFiled)
        if (mFilled[mFiled])
            mPlaces->Insert(mFiled, mRects[mFiled]);
}

void RectList::Add(const Qel_Rect& rect) {
    if (mCount >= mCapacity)
        KernelErrorMgr::FatalNumAt("Rectlist", __LINE__, kFatalRectListFull);
    mRects[mCount] = rect;
    mFilled[mCount] = 1;
    ++mCount;
    // A short list is walked: it is filed once it has grown long enough to be searched.
    if (mPlaces != nullptr && mCount >= kIndexFrom && mCount - mFiled > kUnfiled)
        FileUpTo(mCount - kUnfiled);
}

void RectList::Pack() {
    if (mHoles == 0)
        return;
    // The index reads the old filled flags, so it goes before the loop below overwrites them.
    if (mPlaces != nullptr)
        mPlaces->Pack(mFilled, mFiled);
    int to = 0;
    int filed = 0;
    for (int from = 0; from < mCount; ++from) {
        // The boundary moves with its slot: with five slots, a hole at 1 and mFiled 4, it becomes
        // 3.
        if (from == mFiled)
            filed = to;
        if (!mFilled[from])
            continue;
        mRects[to] = mRects[from];
        mFilled[to] = 1;
        ++to;
    }
    // With every slot filed the loop never reaches mFiled, so the boundary is the new count.
    mFiled = mFiled >= mCount ? to : filed;
    mCount = to;
    mHoles = 0;
}

void RectList::Clear() {
    mCount = 0;
    mHoles = 0;
    if (mPlaces != nullptr) {
        mPlaces->Clear();
        mFiled = 0;
    }
}
