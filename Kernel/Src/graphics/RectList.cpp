#include "RectList.h"

#include "KernelErrorMgr.h"

void RectList::Add(const Qel_Rect& rect) {
    if (mCount >= kCapacity)
        KernelErrorMgr::FatalNumAt("Rectlist", __LINE__, kFatalRectListFull);
    mRects[mCount] = rect;
    mFilled[mCount] = 1;
    ++mCount;
}

void RectList::RemoveAt(int i) {
    if (i >= 0 && i < mCount)
        mFilled[i] = 0;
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
    mCount = to;
}
