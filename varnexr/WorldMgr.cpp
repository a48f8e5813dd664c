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
    if (record != nullptr)
        mCurrentKey = key;
    else if (!error.empty())
        SetWorldMgrError(error);
    return record;
}

AbsGLWorldRecord* WorldMgr::Find(int32_t key) {
    mWalking = false;
    return Deliver(key);
}

AbsGLWorldRecord* WorldMgr::First() {
    const auto& rows = mStore->Rows();
    mWalking = !rows.empty();
    if (!mWalking)
        return nullptr;
    const int32_t key = rows.begin()->first;
    AbsGLWorldRecord* record = Deliver(key);
    mCurrentKey = key; // a damaged row does not stop the walk at the same place
    return record;
}

// The row after the last key returned, whatever changed in between (rows written or
// removed by any handle, a compaction).
AbsGLWorldRecord* WorldMgr::Next() {
    if (!mWalking)
        return nullptr;
    const auto& rows = mStore->Rows();
    const auto next = rows.upper_bound(mCurrentKey);
    if (next == rows.end()) {
        mWalking = false;
        return nullptr;
    }
    AbsGLWorldRecord* record = Deliver(next->first);
    mCurrentKey = next->first; // a damaged row does not stop the walk at the same place
    return record;
}

int32_t WorldMgr::CurrentKey() {
    return mCurrentKey;
}
