/*
 * Holds flags, counters and times in fixed arrays and moves them as one record through the
 * database manager. Load and Save each open the flag table, make one transfer and close it again,
 * so the setters and getters work on memory alone and changes reach the table only through Save.
 * Both answer 0 for success, the reverse of the database calls they test.
 */
#include "FRPFlagMgr.h"

#include "FRPDatabaseMgr.h"
#include "FRPGameHooks.h"
#include "FRPWorldRecords.h"

#include <memory>

FRPFlagMgr::FRPFlagMgr(FRPDatabaseMgr& database, FRPGameHooks* hooks)
    : mDatabase(database), mHooks(hooks) {}

FRPFlagMgr::~FRPFlagMgr() = default;

void FRPFlagMgr::SetFlag(uint16_t i, int32_t v) {
    // The index is unsigned, so one upper check covers the range: 1999 is the last flag stored and
    // 2000 is dropped.
    if (i < kFlags)
        mFlags[i] = v;
}

void FRPFlagMgr::SetCounter(uint16_t i, int32_t v) {
    if (i < kCounters)
        mCounters[i] = v;
}

void FRPFlagMgr::SetTime(uint16_t i, FRPTime t) {
    if (i < kTimes)
        mTimes[i] = t;
}

int32_t FRPFlagMgr::GetFlag(uint16_t i) {
    return i < kFlags ? mFlags[i] : 0;
}

int32_t FRPFlagMgr::GetCounter(uint16_t i) {
    return i < kCounters ? mCounters[i] : 0;
}

FRPTime* FRPFlagMgr::GetTime(FRPTime* result, uint16_t i) {
    *result = i < kTimes ? mTimes[i] : FRPTime{};
    return result;
}

void FRPFlagMgr::Report(FRPErrorCode code) {
    if (mHooks != nullptr)
        mHooks->ReportError(code, FRPTableName::kFlags, FRPErrorMode::kFatal);
}

int FRPFlagMgr::Load() {
    if (mDatabase.OpenTable(kTableFlags, 1, FRPTableName::kFlags) == 0) {
        Report(FRPErrorCode::kOpenTable);
        return 1;
    }
    std::unique_ptr<FRPFlagRecord> record =
        mDatabase.FindAs<FRPFlagRecord>(kTableFlags, kRecordKey);
    // The record belongs to the caller and outlives the closing, and closing before the null check
    // covers the failure path too.
    mDatabase.Close(kTableFlags);
    if (record == nullptr) {
        Report(FRPErrorCode::kMissingRecord);
        return 1;
    }
    // The arrays change only from here on, so a failed Load leaves the current state as it was.
    mFlags = record->mFlags;
    mCounters = record->mCounters;
    for (int i = 0; i < kTimes; ++i)
        mTimes[static_cast<size_t>(i)].mValue = record->mTimes[static_cast<size_t>(i)];
    return 0;
}

int FRPFlagMgr::Save() {
    if (mDatabase.OpenTable(kTableFlags, 1, FRPTableName::kFlags) == 0) {
        Report(FRPErrorCode::kOpenTable);
        return 1;
    }
    std::unique_ptr<FRPFlagRecord> record(new (__FILE__, __LINE__) FRPFlagRecord());
    record->mKey = kRecordKey;
    record->mFlags = mFlags;
    record->mCounters = mCounters;
    for (int i = 0; i < kTimes; ++i)
        record->mTimes[static_cast<size_t>(i)] = mTimes[static_cast<size_t>(i)].mValue;
    int result = 0;
    if (mDatabase.Update(kTableFlags, kRecordKey, record.get()) == 0) {
        Report(FRPErrorCode::kWriteBack);
        result = 1;
    }
    mDatabase.Close(kTableFlags);
    return result;
}
