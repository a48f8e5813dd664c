// The world database manager: tables by id from both folders, record operations, closed
// and removed tables, compaction and the free-space check.
#include "FrpsysFixture.h"

#include "FRPContainerRecords.h"
#include "FRPWorldRecords.h"
#include "FileLayer.h"
#include "WorldTableWriter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Adds small ready tables and a settable amount of free disk space to the sandboxed manager. A
// failed ASSERT inside these helpers leaves the helper only; the test that called it runs on.
class DatabaseMgrTest : public FrpsysFixture {
protected:
    // Takes away a test's free-space source even when a failed ASSERT ended the test before its
    // own reset, so that no later test runs on it.
    ~DatabaseMgrTest() override { FileSetFreeSpaceSource(nullptr); }

    // Puts a table with the single item 5 into the read-only folder. The 9 in its image is what
    // comes back as mMaximum.
    void InstallItems() {
        std::string error;
        ASSERT_TRUE(WriteWorldTable(
            ReadOnlyFolder(), "TRO_ITEM",
            {{5, kRecordItem, ItemRecordImage({5, 3, 1, 2, 3, 1, 1, 9, 0})}}, &error))
            << error;
    }
    // A writable table 13000 with objects 1..n, the even ones removed again.
    void FillObjects(int n) {
        ASSERT_EQ(db.OpenTable(kTableDynamicObjects, 1, FRPTableName::kDynamicObjects), 1);
        for (int key = 1; key <= n; ++key) {
            FRPDynamicObjectRecord r;
            r.mKey = static_cast<uint16_t>(key);
            // Three times the key, so that the sum of the references tells which records survived.
            // Above key 21845 the product no longer fits 16 bits.
            r.mReference = static_cast<uint16_t>(key * 3);
            ASSERT_EQ(db.Write(kTableDynamicObjects, key, &r), 1);
        }
        // The removed records leave room in the data file that a compaction can win back.
        for (int key = 2; key <= n; key += 2)
            ASSERT_EQ(db.Remove(kTableDynamicObjects, key), 1);
    }
    // Sums the references by walking the table with First and Next. The caller owns each record
    // returned: reset calls Next first and then deletes the record before it. The cast is
    // unchecked, so the table must hold dynamic objects only. After FillObjects(3) the keys 1 and
    // 3 are left, which gives 3 + 9 = 12; a closed or unknown table gives 0.
    int References(int32_t id) {
        int sum = 0;
        for (std::unique_ptr<AbsGLWorldRecord> r(db.First(id)); r != nullptr; r.reset(db.Next(id)))
            sum += static_cast<FRPDynamicObjectRecord&>(*r).mReference;
        return sum;
    }
    // Static, so that the lambdas handed to FileSetFreeSpaceSource can read it without a capture.
    static uint64_t gFreeBytes;
};

uint64_t DatabaseMgrTest::gFreeBytes = 0;

} // namespace

TEST_F(DatabaseMgrTest, TablesOpenByIdFromTheReadOnlyAndTheReadWriteFolder) {
    InstallItems();
    ASSERT_EQ(db.OpenTable(kTableItems, 0, FRPTableName::kItems), 1) << WorldMgrLastError();
    EXPECT_EQ(db.IsOpen(kTableItems), 1);
    auto item = db.FindAs<FRPItemRecord>(kTableItems, 5);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->mMaximum, 9);
    FRPItemRecord copy;
    EXPECT_EQ(db.Write(kTableItems, 6, &copy), 0); // read-only

    // Opening for writing makes the files when there are none; the read-only table above must not
    // get a copy in the read/write folder.
    ASSERT_EQ(db.OpenTable(kTableContainers, 1, FRPTableName::kContainers), 1);
    EXPECT_TRUE(std::filesystem::exists(ScratchFile("TRW_CONT.wdb")));
    EXPECT_FALSE(std::filesystem::exists(ScratchFile("TRO_ITEM.wdb")));

    // A second opening keeps the first name.
    db.Close(kTableContainers);
    ASSERT_EQ(db.OpenTable(kTableContainers, 1, "OTHER.WDB"), 1);
    EXPECT_STREQ(db.FileName(kTableContainers), "TRW_CONT.WDB");
    EXPECT_FALSE(std::filesystem::exists(ScratchFile("OTHER.wdb")));
}

TEST_F(DatabaseMgrTest, AFailedOpenLeavesTheEntryAsItWas) {
    EXPECT_EQ(db.OpenTable(kTablePersons, 0, FRPTableName::kPersons), 0); // no such file
    // A first opening that fails must not leave a new entry behind.
    EXPECT_EQ(db.EntryCount(), 0);
    EXPECT_EQ(db.IsOpen(kTablePersons), 0);

    FillObjects(3);
    // Opening it again from the read-only folder fails: the open table stays open.
    EXPECT_EQ(db.OpenTable(kTableDynamicObjects, 0, nullptr), 0);
    EXPECT_EQ(db.IsOpen(kTableDynamicObjects), 1);
    EXPECT_EQ(References(kTableDynamicObjects), 3 + 9);
    // Still entry 0, as the failed opening of the persons table added none. The failed attempt
    // asked for read-only and must not have changed the flag either.
    EXPECT_TRUE(db.EntryAt(0)->writable);
}

TEST_F(DatabaseMgrTest, RecordOperationsOnUnknownOrClosedTablesAnswerNothing) {
    FillObjects(3);
    db.Close(kTableDynamicObjects);
    FRPDynamicObjectRecord r;
    // The first id has an entry whose table is closed, the second was never opened; both must
    // answer alike.
    for (int32_t id : {int32_t(kTableDynamicObjects), int32_t(4711)}) {
        EXPECT_EQ(db.Find(id, 1), nullptr) << id;
        EXPECT_EQ(db.First(id), nullptr) << id;
        EXPECT_EQ(db.Next(id), nullptr) << id;
        // Key 9 is free and key 1 is in use, so the keys themselves give no reason to refuse: the
        // 0 has to come from the table not being open.
        EXPECT_EQ(db.Write(id, 9, &r), 0) << id;
        EXPECT_EQ(db.Update(id, 1, &r), 0) << id;
        EXPECT_EQ(db.Remove(id, 1), 0) << id;
        EXPECT_EQ(db.IsOpen(id), 0) << id;
    }
    EXPECT_EQ(db.RemoveTable(4711), 0);
    EXPECT_EQ(db.Compact(4711), 0);
    // Reopened, the table holds what it held.
    ASSERT_EQ(db.OpenTable(kTableDynamicObjects, 1, FRPTableName::kDynamicObjects), 1);
    EXPECT_EQ(References(kTableDynamicObjects), 3 + 9);
}

TEST_F(DatabaseMgrTest, RemoveTableForgetsTheTableAndItsFiles) {
    FillObjects(3);
    ASSERT_EQ(db.RemoveTable(kTableDynamicObjects), 1);
    EXPECT_EQ(db.EntryAt(0)->id, -1);
    EXPECT_EQ(db.IsOpen(kTableDynamicObjects), 0);
    EXPECT_FALSE(std::filesystem::exists(ScratchFile("TRW_DYNO.wdb")));
    EXPECT_FALSE(std::filesystem::exists(ScratchFile("TRW_DYNO.wix")));
    ASSERT_EQ(db.OpenTable(kTableDynamicObjects, 1, FRPTableName::kDynamicObjects), 1);
    // The removed table's entry stays in the list with id -1 and isn't taken up again, so the new
    // opening adds a second one. The files are new as well, hence no first record.
    EXPECT_EQ(db.EntryCount(), 2);
    EXPECT_EQ(db.First(kTableDynamicObjects), nullptr);
}

TEST_F(DatabaseMgrTest, CompactShrinksTheFilesKeepsTheRecordsAndLeavesTheTableClosed) {
    FillObjects(40);
    const uintmax_t data = FileSize(ScratchFile("TRW_DYNO.wdb"));
    const int sum = References(kTableDynamicObjects);
    // A compaction leaves the table closed, so each round has to open it again. The second and
    // third rounds run on a table with nothing left to win back and must still succeed and keep
    // the sum, 3 x (1 + 3 + ... + 39) = 1200.
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(db.Compact(kTableDynamicObjects), 1) << round;
        EXPECT_EQ(db.IsOpen(kTableDynamicObjects), 0);
        // No name is needed here: the entry has kept the one from the first opening.
        ASSERT_EQ(db.OpenTable(kTableDynamicObjects, 1, nullptr), 1);
    }
    EXPECT_LT(FileSize(ScratchFile("TRW_DYNO.wdb")), data);
    EXPECT_EQ(References(kTableDynamicObjects), sum);
    EXPECT_FALSE(std::filesystem::exists(ScratchFile("TRW_TMP.wdb")));
    EXPECT_FALSE(std::filesystem::exists(ScratchFile("TRW_DYNO.wdb~")));
    // The scratch table's entry is used again at every compaction.
    EXPECT_EQ(db.EntryCount(), 2);
}

TEST_F(DatabaseMgrTest, CompactOfAnEmptyTableDeletesItsFiles) {
    ASSERT_EQ(db.OpenTable(kTableMapSquares, 1, FRPTableName::kMapSquares), 1);
    // Having nothing to copy counts as success, not as a failure.
    EXPECT_EQ(db.Compact(kTableMapSquares), 1);
    EXPECT_FALSE(std::filesystem::exists(ScratchFile("TRW_MHSQ.wdb")));
    EXPECT_FALSE(std::filesystem::exists(ScratchFile("TRW_TMP.wdb")));
    EXPECT_FALSE(std::filesystem::exists(ScratchFile("TRW_TMP.wix")));
}

TEST_F(DatabaseMgrTest, CompactAllCompactsOnlyWritableTablesAndNeverTableZero) {
    InstallItems();
    std::string error;
    ASSERT_TRUE(WriteWorldTable(ReadOnlyFolder(), "TRO_NPC", {}, &error));
    ASSERT_EQ(db.OpenTable(kTablePersons, 0, FRPTableName::kPersons), 1);
    ASSERT_EQ(db.OpenTable(kTableItems, 0, FRPTableName::kItems), 1);
    db.Close(kTableItems);
    FillObjects(20);
    const uintmax_t data = FileSize(ScratchFile("TRW_DYNO.wdb"));
    EXPECT_EQ(db.CompactAll(), 1);
    EXPECT_LT(FileSize(ScratchFile("TRW_DYNO.wdb")), data);
    // A compacted table is left closed, so the persons table being open shows that it was passed
    // over.
    EXPECT_EQ(db.IsOpen(kTablePersons), 1);
    for (const char* name : {"TRO_NPC.wdb", "TRO_ITEM.wdb", "TRO_NPC.wix", "TRO_ITEM.wix"})
        EXPECT_FALSE(std::filesystem::exists(ScratchFile(name))) << name;
    // A read-only table is not compacted on its own either.
    EXPECT_EQ(db.Compact(kTableItems), 0);
    EXPECT_FALSE(std::filesystem::exists(ScratchFile("TRO_ITEM.wdb")));
}

// A compaction that fails while copying leaves the table's files as they were.
TEST_F(DatabaseMgrTest, AFailedCompactionLeavesTheOldTableWhole) {
    ASSERT_EQ(db.OpenTable(kTableFlags, 1, FRPTableName::kFlags), 1);
    FRPFlagRecord flags;
    flags.mKey = 1;
    flags.mCounters[3] = -9;
    ASSERT_EQ(db.Write(kTableFlags, 1, &flags), 1);
    ASSERT_EQ(db.Update(kTableFlags, 1, &flags), 1);
    const std::string data = Sandbox::ReadFile(ScratchFile("TRW_FLAG.wdb"));
    const std::string index = Sandbox::ReadFile(ScratchFile("TRW_FLAG.wix"));
    // Set only now, because the Write above is subject to the same check. 9008 bytes are 8 whole
    // kilobytes, against none free.
    gFreeBytes = 0; // the 9008-byte record no longer fits the disk
    FileSetFreeSpaceSource([] { return gFreeBytes; });
    EXPECT_EQ(db.Compact(kTableFlags), 0);
    FileSetFreeSpaceSource(nullptr);
    EXPECT_EQ(Sandbox::ReadFile(ScratchFile("TRW_FLAG.wdb")), data);
    EXPECT_EQ(Sandbox::ReadFile(ScratchFile("TRW_FLAG.wix")), index);
    EXPECT_FALSE(std::filesystem::exists(ScratchFile("TRW_TMP.wdb")));
    // The table is closed after a failed compaction as after a successful one, so a caller has to
    // open it again in both cases.
    EXPECT_EQ(db.IsOpen(kTableFlags), 0);
    ASSERT_EQ(db.OpenTable(kTableFlags, 1, nullptr), 1);
    auto back = db.FindAs<FRPFlagRecord>(kTableFlags, 1);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->mCounters[3], -9);
}

// A row that can't be read stops the compaction: nothing of the table is lost.
TEST_F(DatabaseMgrTest, ACompactionStopsAtARowThatCannotBeRead) {
    std::filesystem::create_directories(box.ScratchDir());
    FRPDynamicObjectRecord good;
    good.mKey = 2;
    std::string image(16, '\0');
    good.Encode(reinterpret_cast<uint8_t*>(image.data()));
    std::string error;
    // Row 1 gets only 12 of the image's 16 bytes, row 2 all of them. A compaction that skipped the
    // bad row could finish with row 2 and lose row 1 for good; it has to give up instead.
    ASSERT_TRUE(WriteWorldTable(
        box.ScratchDir(), "TRW_DYNO",
        {{1, kRecordDynamicObject, image.substr(0, 12)}, {2, kRecordDynamicObject, image}},
        &error));
    const std::string data = Sandbox::ReadFile(ScratchFile("TRW_DYNO.wdb"));
    ASSERT_EQ(db.OpenTable(kTableDynamicObjects, 1, FRPTableName::kDynamicObjects), 1);
    EXPECT_EQ(db.Compact(kTableDynamicObjects), 0);
    EXPECT_EQ(Sandbox::ReadFile(ScratchFile("TRW_DYNO.wdb")), data);
    EXPECT_FALSE(std::filesystem::exists(ScratchFile("TRW_TMP.wdb")));
}

// Whole kilobytes of the record against the free ones: 1023 bytes pass with none free,
// 1024 need one.
TEST_F(DatabaseMgrTest, WriteChecksTheFreeSpaceInWholeKilobytes) {
    ASSERT_EQ(db.OpenTable(kTableContainers, 1, FRPTableName::kContainers), 1);
    FRPCardContainerRecord small;   // 15 + 6 x 168 = 1023 bytes
    FRPLockedContainerRecord large; // 10 + 6 x 169 = 1024 bytes
    for (int i = 0; i < 168; ++i)
        small.AddEntry(1, 1);
    for (int i = 0; i < 169; ++i)
        large.AddEntry(1, 1);
    ASSERT_EQ(small.Size(), 1023);
    ASSERT_EQ(large.Size(), 1024);
    gFreeBytes = 0;
    FileSetFreeSpaceSource([] { return gFreeBytes; });
    EXPECT_EQ(db.Write(kTableContainers, 1, &small), 1);
    EXPECT_TRUE(hooks.reports.empty());
    // A refused write reports the full disk as fatal, sets the quit flag and stores nothing under
    // the key.
    EXPECT_EQ(db.Write(kTableContainers, 2, &large), 0);
    ASSERT_EQ(hooks.reports.size(), 1u);
    EXPECT_EQ(hooks.reports[0].code, FRPErrorCode::kDiskFull);
    EXPECT_EQ(hooks.reports[0].mode, FRPErrorMode::kFatal);
    EXPECT_TRUE(hooks.quit);
    EXPECT_EQ(db.Find(kTableContainers, 2), nullptr);
    // Exactly the one kilobyte the record needs: equal is enough. The earlier refusal doesn't
    // block the manager, so the same write now goes through.
    gFreeBytes = 1024;
    EXPECT_EQ(db.Write(kTableContainers, 2, &large), 1);
}

TEST_F(DatabaseMgrTest, MakeTableFileNamesStaysInsideItsBuffers) {
    char data[32], index[32];
    // The path's 20 characters and the terminator fit into 32. The extension is replaced in lower
    // case, whatever the case of the one given.
    ASSERT_TRUE(FRPDatabaseMgr::MakeTableFileNames(".\\rwdata\\TRW_TMP.WDB", data, index, 32));
    EXPECT_STREQ(data, ".\\rwdata\\TRW_TMP.wdb");
    EXPECT_STREQ(index, ".\\rwdata\\TRW_TMP.wix");
    const std::string longName = ".\\rwdata\\" + std::string(300, 'X') + ".WDB";
    EXPECT_FALSE(FRPDatabaseMgr::MakeTableFileNames(longName.c_str(), data, index, 32));
    // 9 characters of folder, 23 of name and 4 of extension make 36, just too long for 32, where
    // the name before it is far too long.
    EXPECT_FALSE(FRPDatabaseMgr::MakeTableFileNames(".\\rwdata\\ABCDEFGHIJKLMNOPQRSTUVW.WDB", data,
                                                    index, 32));
}
