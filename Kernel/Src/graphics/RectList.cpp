#include "RectList.h"

#include "KernelErrorMgr.h"

RectList::RectList(int capacity, bool indexed) {
    UseStorage(capacity);
    if (indexed)
        mPlaces = std::make_unique<RectGrid>(mCapacity);
}

RectList::RectList(const RectList& other) {
    UseStorage(other.mCapacity);
    CopyFrom(other);
}

RectList& RectList::operator=(const RectList& other) {
    if (this == &other)
        return *this;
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
    if (mPlaces != nullptr)
        mPlaces = std::make_unique<RectGrid>(mCapacity);
}

void RectList::CopyFrom(const RectList& other) {
    mCount = other.mCount;
    mHoles = other.mHoles;
    for (int i = 0; i < mCount; ++i) {
        mFilled[i] = other.mFilled[i];
        mRects[i] = other.mRects[i];
    }
    mPlacesStale = true;
}

void RectList::Add(const Qel_Rect& rect) {
    if (mCount >= mCapacity)
        KernelErrorMgr::FatalNumAt("Rectlist", __LINE__, kFatalRectListFull);
    mRects[mCount] = rect;
    mFilled[mCount] = 1;
    if (mPlaces != nullptr && !mPlacesStale)
        mPlaces->Insert(mCount, rect);
    ++mCount;
}

void RectList::RemoveAt(int i) {
    if (i >= 0 && i < mCount && mFilled[i]) {
        mFilled[i] = 0;
        ++mHoles;
        if (mPlaces != nullptr && !mPlacesStale)
            mPlaces->Drop(i);
    }
}

void RectList::Pack() {
    int to = 0;
    for (int from = 0; from < mCount; ++from) {
        if (!mFilled[from])
            continue;
        mRects[to] = mRects[from];
        mFilled[to] = 1;
        ++to;
    }
    if (to != mCount)
        mPlacesStale = true;
    mCount = to;
    mHoles = 0;
}

void RectList::Clear() {
    mCount = 0;
    mHoles = 0;
    // Filed again only once a search finds the list long enough.
    mPlacesStale = true;
}

int RectList::Near(const Qel_Rect& area) {
    if (mPlaces == nullptr || mCount < RectGrid::kWorthFrom) {
        mPlacesStale = true;
        return RectGrid::kEverySlot;
    }
    if (mPlacesStale) {
        mPlaces->Clear();
        for (int i = 0; i < mCount; ++i)
            if (mFilled[i])
                mPlaces->Insert(i, mRects[i]);
        mPlacesStale = false;
    }
    return mPlaces->Query(area);
}
