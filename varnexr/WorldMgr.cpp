/*
 * Serves one table handle by passing its calls to a store that other handles may share, so rows
 * changed through one show up in the others. A read-only handle answers 0 to changes before the
 * store is reached. Lookups and the walk both load records through Deliver, but the walk keeps its
 * own key.
 */
#include "WorldMgr.h"

#include "AbsGLWorldRecord.h"
#include "TableMgr.h"
#include "TableStore.h"

#include "KernelInterface.h"

#include <string>

WorldMgr::WorldMgr(std::shared_ptr<TableStore> store, bool readOnly)
    : mStore(std::move(store)), mReadOnly(readOnly) {}

WorldMgr::~WorldMgr() = default;

int WorldMgr::Compact() {
    return mReadOnly ? 0 : mStore->Compact();
}

int32_t WorldMgr::Count() {
    return static_cast<int32_t>(mStore->Rows().size());
}

int WorldMgr::Write(int32_t key, AbsGLWorldRecord* record) {
    return record != nullptr && !mReadOnly ? mStore->Insert(key, *record) : 0;
}

int WorldMgr::Update(int32_t key, AbsGLWorldRecord* record) {
    return record != nullptr && !mReadOnly ? mStore->Replace(key, *record) : 0;
}

int WorldMgr::Remove(int32_t key) {
    return mReadOnly ? 0 : mStore->Erase(key);
}

AbsGLWorldRecord* WorldMgr::Deliver(int32_t key) {
    std::string error;
    AbsGLWorldRecord* record = mStore->Load(key, error);
    // A failed load leaves the current key alone, and a null without a reason sets no error.
    if (record != nullptr)
        mCurrentKey = key;
    else if (!error.empty())
        SetWorldMgrError(error);
    return record;
}

AbsGLWorldRecord* WorldMgr::Find(int32_t key) {
    return Deliver(key);
}

AbsGLWorldRecord* WorldMgr::First() {
    const auto& rows = mStore->Rows();
    mWalking = !rows.empty();
    if (!mWalking)
        return nullptr;
    mWalkKey = rows.begin()->first;
    AbsGLWorldRecord* record = Deliver(mWalkKey);
    // Set even when Deliver gave null, so CurrentKey names the damaged row.
    mCurrentKey = mWalkKey;
    return record;
}

// The row after the one the walk stands at, whatever changed in between (rows written or
// removed by any handle, a compaction, finds). A damaged row gives null, and the walk
// still moves past it.
AbsGLWorldRecord* WorldMgr::Next() {
    if (!mWalking)
        return nullptr;
    const auto& rows = mStore->Rows();
    // Searching by key needs no stored iterator: with rows 3, 5, 9 and the walk at 5, removing 5
    // still leads to 9.
    const auto next = rows.upper_bound(mWalkKey);
    if (next == rows.end()) {
        // Further calls give null until First restarts the walk, even if higher keys are added.
        mWalking = false;
        return nullptr;
    }
    mWalkKey = next->first;
    AbsGLWorldRecord* record = Deliver(mWalkKey);
    mCurrentKey = mWalkKey;
    return record;
}

int32_t WorldMgr::CurrentKey() {
    return mCurrentKey;
}
