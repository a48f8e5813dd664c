#include "DrawList.h"

#include "KernelErrorMgr.h"
#include "ScreenItem.h"

#include <utility>

namespace {
constexpr const char* kModule = "Drawlist";
} // namespace

void DrawList::Add(ScreenItem* item, const Qel_Rect& rect) {
    if (mCount >= kCapacity)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "Draw items list exceeds %d", kCapacity);
    mEntries[mCount] = DrawItem{item, rect};
    mFilled[mCount] = true;
    ++mCount;
}

void DrawList::RemoveAt(int i) {
    if (i < 0 || i >= mCount || !mFilled[i])
        KernelErrorMgr::FatalNumAt(kModule, __LINE__, 95);
    mFilled[i] = false;
}

void DrawList::Pack() {
    int to = 0;
    for (int from = 0; from < mCount; ++from) {
        if (!mFilled[from])
            continue;
        mEntries[to] = mEntries[from];
        mFilled[to] = true;
        ++to;
    }
    for (int i = to; i < mCount; ++i)
        mFilled[i] = false;
    mCount = to;
}

void DrawList::Sort() {
    // A stable sort: equal keys keep their order (the order a bubble sort leaves).
    Pack();
    for (int i = 1; i < mCount; ++i) {
        const DrawItem entry = mEntries[i];
        int j = i;
        for (; j > 0 && DrawsBefore(entry.item, mEntries[j - 1].item); --j)
            mEntries[j] = mEntries[j - 1];
        mEntries[j] = entry;
    }
}
