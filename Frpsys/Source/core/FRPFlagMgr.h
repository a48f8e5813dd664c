// The story state kept outside world records: 2000 flags, 200 counters and 50 remembered
// game times, all numbered from 0. The saved game carries them as record 1 of the flag
// table. Indices outside the ranges are a caller's error: a set is ignored, a get answers 0.
#pragma once

#include "FRPErrorCode.h"
#include "FRPTime.h"

#include <array>
#include <cstdint>

class FRPDatabaseMgr;
class FRPGameHooks;

class FRPFlagMgr {
public:
    static constexpr int kFlags = 2000;
    static constexpr int kCounters = 200;
    static constexpr int kTimes = 50;
    static constexpr int32_t kRecordKey = 1;

    FRPFlagMgr(FRPDatabaseMgr& database, FRPGameHooks* hooks);
    virtual ~FRPFlagMgr();

    virtual void SetFlag(uint16_t i, int32_t v);
    virtual void SetCounter(uint16_t i, int32_t v);
    virtual void SetTime(uint16_t i, FRPTime t);
    virtual int32_t GetFlag(uint16_t i);
    virtual int32_t GetCounter(uint16_t i);
    virtual FRPTime* GetTime(FRPTime* result, uint16_t i);

    // Copies record 1 of the flag table into the arrays; 0 on success, 1 on failure
    // (error 11 when the table does not open, 16 when the record is missing or not a flag
    // record).
    int Load();
    // Replaces record 1 with the arrays; 0 on success, 1 on failure (error 11, or 2 when
    // the record could not be written back).
    int Save();

private:
    void Report(FRPErrorCode code);

    FRPDatabaseMgr& mDatabase;
    FRPGameHooks* mHooks;
    std::array<int32_t, kFlags> mFlags{};
    std::array<int32_t, kCounters> mCounters{};
    std::array<FRPTime, kTimes> mTimes{};
};
