// Flags, counters and remembered times: index ranges, and the flag record's save and load.
#include "FrpsysFixture.h"

#include "FRPFlagMgr.h"
#include "FRPWorldRecords.h"
#include "WorldTableWriter.h"

#include <gtest/gtest.h>

namespace {

class FlagMgrTest : public FrpsysFixture {
protected:
    // The start table as the new game's tables bring it: record 1, all zero.
    void SeedFlagTable() {
        // Save needs this record to be there already: it writes record 1 back and doesn't add it.
        std::string error;
        ASSERT_TRUE(WriteWorldTable(box.ScratchDir(), "TRW_FLAG",
                                    {{1, kRecordFlags, FlagRecordImage({}, {})}}, &error))
            << error;
    }
    // Expects exactly one report, so a test that provokes a second one has to clear the list in
    // between.
    void ExpectOneReport(FRPErrorCode code) {
        ASSERT_EQ(hooks.reports.size(), 1u);
        EXPECT_EQ(hooks.reports[0].code, code);
        EXPECT_EQ(hooks.reports[0].detail, "TRW_FLAG.WDB");
        EXPECT_EQ(hooks.reports[0].mode, FRPErrorMode::kFatal);
    }

    // Members of the base fixture are built first, so db and hooks exist when the manager takes
    // them.
    FRPFlagMgr flags{db, &hooks};
};

} // namespace

TEST_F(FlagMgrTest, ANewManagerReadsZeroAndIgnoresIndicesOutOfRange) {
    FRPTime t{123};
    // 49, 199 and 1999 are the last valid indices of times, counters and flags. The larger ones
    // are thus already out of range for the shorter arrays and must read zero there too.
    for (uint16_t i : {0, 49, 199, 1999}) {
        EXPECT_EQ(flags.GetFlag(i), 0);
        EXPECT_EQ(flags.GetCounter(i), 0);
        EXPECT_EQ(flags.GetTime(&t, i)->mValue, 0u);
    }
    // Every valid index holds a value of its own; sets outside the ranges change none.
    for (uint16_t i = 0; i < FRPFlagMgr::kFlags; ++i)
        flags.SetFlag(i, i + 1);
    // Neither i + 1 nor -i - 1 is ever zero, so a zero that one of the sets below puts into a
    // valid place shows up in the final loops.
    for (uint16_t i = 0; i < FRPFlagMgr::kCounters; ++i)
        flags.SetCounter(i, -i - 1);
    for (uint16_t i = 0; i < FRPFlagMgr::kTimes; ++i)
        flags.SetTime(i, FRPTime{i + 1u});
    // From the first index past the end up to the largest that 16 bits hold.
    for (uint16_t i : {2000, 2001, 4000, 65535}) {
        flags.SetFlag(i, 0);
        EXPECT_EQ(flags.GetFlag(i), 0) << i;
    }
    for (uint16_t i : {200, 201, 400, 65535}) {
        flags.SetCounter(i, 0);
        EXPECT_EQ(flags.GetCounter(i), 0) << i;
    }
    for (uint16_t i : {50, 51, 100, 65535}) {
        flags.SetTime(i, FRPTime{});
        EXPECT_EQ(flags.GetTime(&t, i)->mValue, 0u) << i;
    }
    for (uint16_t i = 0; i < FRPFlagMgr::kFlags; ++i)
        ASSERT_EQ(flags.GetFlag(i), i + 1) << i;
    for (uint16_t i = 0; i < FRPFlagMgr::kCounters; ++i)
        ASSERT_EQ(flags.GetCounter(i), -i - 1) << i;
    for (uint16_t i = 0; i < FRPFlagMgr::kTimes; ++i)
        ASSERT_EQ(flags.GetTime(&t, i)->mValue, i + 1u) << i;
}

TEST_F(FlagMgrTest, SaveThenLoadRestoresEveryValueNegativesIncluded) {
    SeedFlagTable();
    // Every third flag is negative: 3 gives -3, while 4 stays 4.
    for (uint16_t i = 0; i < FRPFlagMgr::kFlags; ++i)
        flags.SetFlag(i, i % 3 == 0 ? -i : i);
    // Counter 199 becomes -199001, which 16 bits could not hold.
    for (uint16_t i = 0; i < FRPFlagMgr::kCounters; ++i)
        flags.SetCounter(i, -1000 * i - 1);
    // Fills both halves of the value: time 49 is 0x00310B1E.
    for (uint16_t i = 0; i < FRPFlagMgr::kTimes; ++i)
        flags.SetTime(i, FRPTime{0x10000u * i + 0x0B1E});
    ASSERT_EQ(flags.Save(), 0);
    EXPECT_EQ(db.IsOpen(kTableFlags), 0);

    // A second manager starts at zero, so what it returns can only come from the table.
    FRPFlagMgr loaded(db, &hooks);
    ASSERT_EQ(loaded.Load(), 0);
    EXPECT_TRUE(hooks.reports.empty());
    FRPTime t;
    for (uint16_t i = 0; i < FRPFlagMgr::kFlags; ++i)
        ASSERT_EQ(loaded.GetFlag(i), i % 3 == 0 ? -i : i) << i;
    for (uint16_t i = 0; i < FRPFlagMgr::kCounters; ++i)
        ASSERT_EQ(loaded.GetCounter(i), -1000 * i - 1) << i;
    for (uint16_t i = 0; i < FRPFlagMgr::kTimes; ++i)
        ASSERT_EQ(loaded.GetTime(&t, i)->mValue, 0x10000u * i + 0x0B1E) << i;
}

TEST_F(FlagMgrTest, AMissingFlagRecordIsReportedAsAMissingRecord) {
    EXPECT_EQ(flags.Load(), 1); // the table is made empty
    ExpectOneReport(FRPErrorCode::kMissingRecord);
}

TEST_F(FlagMgrTest, ARecordOfAnotherTypeIsReportedAsAMissingRecord) {
    std::string error;
    ASSERT_TRUE(WriteWorldTable(box.ScratchDir(), "TRW_FLAG",
                                {{1, kRecordKeyword, KeywordRecordImage(1, 1, 1, 1)}}, &error));
    // Set before the failing Load to show that the manager then keeps its old values.
    flags.SetFlag(3, 3);
    EXPECT_EQ(flags.Load(), 1);
    ExpectOneReport(FRPErrorCode::kMissingRecord);
    EXPECT_EQ(flags.GetFlag(3), 3);
}

TEST_F(FlagMgrTest, SaveWithoutTheRecordReportsTheFailedWriteBack) {
    // With no files there, the table is opened empty and has no record 1 to write back to.
    EXPECT_EQ(flags.Save(), 1);
    ExpectOneReport(FRPErrorCode::kWriteBack);
}

TEST_F(FlagMgrTest, ADamagedFlagTableIsReportedAsNotOpening) {
    Sandbox::WriteFile(box.ScratchDir() / "TRW_FLAG.wdb", "not a table");
    Sandbox::WriteFile(box.ScratchDir() / "TRW_FLAG.wix", "nor this");
    EXPECT_EQ(flags.Load(), 1);
    ExpectOneReport(FRPErrorCode::kOpenTable);
    hooks.reports.clear();
    EXPECT_EQ(flags.Save(), 1);
    ExpectOneReport(FRPErrorCode::kOpenTable);
    // The failed Save must not put a new table in place of the damaged one.
    EXPECT_EQ(Sandbox::ReadFile(box.ScratchDir() / "TRW_FLAG.wdb"), "not a table");
}
