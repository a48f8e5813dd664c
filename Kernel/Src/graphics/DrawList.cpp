#include "DrawList.h"

#include "KernelErrorMgr.h"
#include "RectGrid.h"
#include "ScreenItem.h"

#include <algorithm>
#include <utility>

namespace {
constexpr const char* kModule = "Drawlist";
} // namespace

void DrawList::Add(ScreenItem* item, const Qel_Rect& rect) {
    if (mCount >= kCapacity)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "Draw items list exceeds %d", kCapacity);
    mEntries[mCount] = DrawItem{item, rect};
    mFilled[mCount] = true;
    if (mItemPlaces != nullptr && !mItemPlacesStale && item != nullptr && ItemFiled(item->mId))
        mItemPlaces->Insert(mCount, item->mId, rect);
    if (mPlaces != nullptr && !mPlacesStale)
        mPlaces->Insert(mCount, rect);
    ++mCount;
}

void DrawList::Clear() {
    mCount = 0;
    mHoles = 0;
    // Filed again only once a search finds the list long enough.
    mItemPlacesStale = true;
    mPlacesStale = true;
}

void DrawList::FileItemPlaces(int32_t id) {
    if (mItemPlaces == nullptr) {
        mItemPlaces = std::make_unique<DrawEntryIndex>(kCapacity);
        mItemPlacesStale = true;
    }
    if (mItemPlacesStale) {
        mItemPlaces->Clear();
        mEveryItemFiled = false;
        mItemsFiledCount = 0;
        mItemPlacesStale = false;
    }
    if (ItemFiled(id))
        return;
    const bool alone = mItemsFiledCount < kItemsFiledAlone;
    if (alone)
        mItemsFiled[mItemsFiledCount++] = id;
    else
        mItemPlaces->Clear();
    for (int i = 0; i < mCount; ++i) {
        const ScreenItem* item = mEntries[i].item;
        if (mFilled[i] && item != nullptr && (!alone || item->mId == id))
            mItemPlaces->Insert(i, item->mId, mEntries[i].rect);
    }
    mEveryItemFiled = !alone;
}

int DrawList::FirstMeeting(int32_t id, const Qel_Rect& rect) {
    if (mCount < RectGrid::kWorthFrom) {
        mItemPlacesStale = true;
        mPlacesStale = true;
        for (int i = 0; i < mCount; ++i)
            if (EntryMeets(i, id, rect))
                return i;
        return -1;
    }
    if (!RectGrid::WalkOnly()) {
        if (mItemPlaces == nullptr || mItemPlacesStale || !ItemFiled(id))
            FileItemPlaces(id);
        const int found =
            mItemPlaces->First(id, rect, [&](int i) { return EntryMeets(i, id, rect); });
        if (found != DrawEntryIndex::kAskWalk)
            return found;
    }
    return WalkFirstMeeting(id, rect);
}

// Through the index by place alone: what the index by item cannot answer.
int DrawList::WalkFirstMeeting(int32_t id, const Qel_Rect& rect) {
    if (mPlaces == nullptr) {
        mPlaces = std::make_unique<RectGrid>(kCapacity);
        mPlacesStale = true;
    }
    if (mPlacesStale) {
        mPlaces->Clear();
        for (int i = 0; i < mCount; ++i)
            if (mFilled[i])
                mPlaces->Insert(i, mEntries[i].rect);
        mPlacesStale = false;
    }
    const int found = mPlaces->Query(rect);
    if (found == RectGrid::kEverySlot) {
        for (int i = 0; i < mCount; ++i)
            if (EntryMeets(i, id, rect))
                return i;
        return -1;
    }
    const int32_t* slots = mPlaces->Found();
    for (int k = 0; k < found; ++k)
        if (EntryMeets(slots[k], id, rect))
            return slots[k];
    return -1;
}

void DrawList::RemoveAt(int i) {
    if (i < 0 || i >= mCount || !mFilled[i])
        KernelErrorMgr::FatalNumAt(kModule, __LINE__, kFatalNoListItemThere);
    mFilled[i] = false;
    ++mHoles;
    if (mPlaces != nullptr && !mPlacesStale)
        mPlaces->Drop(i);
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
    if (to != mCount) {
        mItemPlacesStale = true;
        mPlacesStale = true;
    }
    mCount = to;
    mHoles = 0;
}

namespace {

// An entry with its item's drawing-order key taken out once, so that comparing two
// entries reads no item: the priority, then the row plus depth, then the id; entries
// without an item draw last.
struct KeyedEntry {
    bool noItem;
    int32_t priority;
    int64_t row;
    int32_t id;
    DrawItem entry;
};

KeyedEntry KeyOf(const DrawItem& entry) {
    const ScreenItem* item = entry.item;
    if (item == nullptr)
        return KeyedEntry{true, 0, 0, 0, entry};
    return KeyedEntry{false, item->mPriority, int64_t{item->mPos.y} + item->mZ, item->mId, entry};
}

// DrawsBefore on the keys.
bool KeyBefore(const KeyedEntry& p, const KeyedEntry& q) {
    if (p.noItem != q.noItem)
        return q.noItem;
    if (p.noItem)
        return false;
    if (p.priority != q.priority)
        return p.priority < q.priority;
    if (p.row != q.row)
        return p.row < q.row;
    return p.id < q.id;
}

} // namespace

void DrawList::Sort() {
    // A stable sort: equal keys keep their order (the order a bubble sort leaves). The
    // list is cut into the runs already in order (a frame's list is mostly a few such
    // runs), each short run lengthened by insertion, and merged through one scratch list
    // kept for the program (lists are sorted on the main thread only, one at a time).
    Pack();
    static KeyedEntry keyed[kCapacity];
    static KeyedEntry scratch[kCapacity];
    static int bounds[kCapacity + 1]; // where each run starts, then the end
    for (int i = 0; i < mCount; ++i)
        keyed[i] = KeyOf(mEntries[i]);
    constexpr int kRun = 8;
    SortByRuns(keyed, keyed + mCount, scratch, bounds, KeyBefore, kRun);
    for (int i = 0; i < mCount; ++i)
        mEntries[i] = keyed[i].entry;
    mItemPlacesStale = true;
    mPlacesStale = true;
}
