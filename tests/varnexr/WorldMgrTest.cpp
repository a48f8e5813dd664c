// The table library's handles: rows written, found, walked, updated and removed, written
// through to the files, shared between handles on the same files, and compacted.
#include "TestRecords.h"
#include "WorldTableFixture.h"

#include "FileSizeLimit.h"
#include "WorldMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

class WorldMgrTest : public WorldTableFixture {
protected:
    WorldMgrTest() { RegisterTestRecords(); }

    std::unique_ptr<WorldMgr> Open(const char* name = "TRW_TEST.WDB", int readOnly = 0) {
        return std::unique_ptr<WorldMgr>(GetWorldMgr(Writable(name).c_str(), readOnly, 10));
    }
    static TestImageRecord Image(uint16_t key, uint32_t value) {
        TestImageRecord r;
        r.mKey = key;
        r.mValue = value;
        return r;
    }
    // The value of the image record at the key, or -1 when there is none.
    static int64_t ValueAt(WorldMgr& table, int32_t key) {
        std::unique_ptr<AbsGLWorldRecord> found(table.Find(key));
        if (found == nullptr || found->TypeId() != TestImageRecord::kTypeId)
            return -1;
        return static_cast<TestImageRecord&>(*found).mValue;
    }
    static std::vector<int32_t> Keys(WorldMgr& table) {
        std::vector<int32_t> keys;
        for (std::unique_ptr<AbsGLWorldRecord> r(table.First()); r != nullptr;
             r.reset(table.Next()))
            keys.push_back(table.CurrentKey());
        return keys;
    }
};

} // namespace

TEST_F(WorldMgrTest, RowsAreWrittenFoundWalkedInKeyOrderUpdatedAndRemoved) {
    auto table = Open();
    ASSERT_NE(table, nullptr) << WorldMgrLastError();
    for (uint16_t key : {30, 10, 20}) {
        TestImageRecord r = Image(key, key * 100u);
        EXPECT_EQ(table->Write(key, &r), 1);
    }
    EXPECT_EQ(Keys(*table), (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(ValueAt(*table, 20), 2000);
    EXPECT_EQ(table->CurrentKey(), 20);
    EXPECT_EQ(table->Find(25), nullptr);
    // A find between the steps of a walk does not move it.
    std::unique_ptr<AbsGLWorldRecord> step(table->First());
    EXPECT_EQ(ValueAt(*table, 30), 3000);
    step.reset(table->Next());
    EXPECT_EQ(table->CurrentKey(), 20);

    // Write refuses an existing key, Update a missing one, Remove of a missing key is 0.
    TestImageRecord other = Image(20, 7);
    EXPECT_EQ(table->Write(20, &other), 0);
    EXPECT_EQ(ValueAt(*table, 20), 2000);
    EXPECT_EQ(table->Update(25, &other), 0);
    EXPECT_EQ(table->Remove(25), 0);
    EXPECT_EQ(table->Update(20, &other), 1);
    EXPECT_EQ(ValueAt(*table, 20), 7);
    EXPECT_EQ(table->Remove(10), 1);
    EXPECT_EQ(table->Remove(10), 0);
    EXPECT_EQ(Keys(*table), (std::vector<int32_t>{20, 30}));
    EXPECT_EQ(table->Count(), 2);

    // An update of another length or type moves the row; the key keeps one row.
    TestStreamRecord stream;
    stream.mKey = 30;
    stream.mValues = {1, 2, 3};
    EXPECT_EQ(table->Update(30, &stream), 1);
    std::unique_ptr<AbsGLWorldRecord> found(table->Find(30));
    ASSERT_NE(found, nullptr) << WorldMgrLastError();
    ASSERT_EQ(found->TypeId(), TestStreamRecord::kTypeId);
    EXPECT_EQ(static_cast<TestStreamRecord&>(*found).mValues, (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(table->Count(), 2);
}

// Every change is in the files at once: a table read fresh from them, while the writing
// handle is still open, holds it.
TEST_F(WorldMgrTest, ChangesAreInTheFilesBeforeTheHandleCloses) {
    auto table = Open();
    ASSERT_NE(table, nullptr);
    for (uint16_t key = 1; key <= 5; ++key) {
        TestImageRecord r = Image(key, key);
        ASSERT_EQ(table->Write(key, &r), 1);
    }
    TestImageRecord changed = Image(2, 222);
    ASSERT_EQ(table->Update(2, &changed), 1);
    ASSERT_EQ(table->Remove(4), 1);
    TestStreamRecord stream;
    stream.mKey = 9;
    stream.mValues = {9, 99};
    ASSERT_EQ(table->Write(9, &stream), 1);

    ShutdownWorldMgr(0); // the next open reads the files, not the shared table
    auto fresh = Open();
    ASSERT_NE(fresh, nullptr) << WorldMgrLastError();
    EXPECT_EQ(Keys(*fresh), (std::vector<int32_t>{1, 2, 3, 5, 9}));
    EXPECT_EQ(ValueAt(*fresh, 2), 222);
    std::unique_ptr<AbsGLWorldRecord> found(fresh->Find(9));
    ASSERT_NE(found, nullptr) << WorldMgrLastError();
    EXPECT_EQ(static_cast<TestStreamRecord&>(*found).mValues, (std::vector<uint32_t>{9, 99}));
}

// Bytes of a fixed image that no field covers come back as they were written.
TEST_F(WorldMgrTest, FixedImagesRoundTripBytesNoFieldCovers) {
    auto table = Open();
    TestImageRecord r = Image(3, 0x01020304);
    for (int i = 0; i < TestImageRecord::kSize; ++i)
        r.mImage[static_cast<size_t>(i)] = static_cast<uint8_t>(0xA0 + i);
    ASSERT_EQ(table->Write(3, &r), 1);
    std::unique_ptr<AbsGLWorldRecord> found(table->Find(3));
    ASSERT_NE(found, nullptr);
    const auto& back = static_cast<TestImageRecord&>(*found);
    for (int i : {0, 1, 2, 3, 6, 7, 12, 13, 14, 15})
        EXPECT_EQ(back.mImage[static_cast<size_t>(i)], 0xA0 + i) << "byte " << i;
    EXPECT_EQ(back.mValue, 0x01020304u);
}

TEST_F(WorldMgrTest, HandlesOnTheSameFilesShareTheTable) {
    auto a = Open("TRW_SHARE.WDB");
    auto b = std::unique_ptr<WorldMgr>(GetWorldMgr(".\\rwdata\\trw_share.***", 0, 10));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (uint16_t key = 1; key <= 6; ++key) {
        TestImageRecord r = Image(key, key * 10u);
        ASSERT_EQ(a->Write(key, &r), 1);
    }
    EXPECT_EQ(ValueAt(*b, 4), 40);
    for (uint16_t key : {1, 3, 5})
        ASSERT_EQ(b->Remove(key), 1);

    // One handle compacts in the middle of the other's walk: the walk goes on after the
    // key it stood at, and both handles see every row.
    std::unique_ptr<AbsGLWorldRecord> first(a->First());
    ASSERT_NE(first, nullptr);
    const uintmax_t before = FileSize(ScratchFile("TRW_SHARE.wdb"));
    ASSERT_EQ(b->Compact(), 1);
    EXPECT_LT(FileSize(ScratchFile("TRW_SHARE.wdb")), before);
    std::vector<int32_t> walked{a->CurrentKey()};
    for (std::unique_ptr<AbsGLWorldRecord> r(a->Next()); r != nullptr; r.reset(a->Next()))
        walked.push_back(a->CurrentKey());
    EXPECT_EQ(walked, (std::vector<int32_t>{2, 4, 6}));
    EXPECT_EQ(ValueAt(*a, 6), 60);

    // Closing one handle leaves the other working on the same files.
    b.reset();
    TestImageRecord r = Image(7, 70);
    EXPECT_EQ(a->Write(7, &r), 1);
    EXPECT_EQ(ValueAt(*a, 7), 70);

    // Removing the files: the open handle sees an empty table and makes new files when it
    // writes.
    RemoveWorldMgrFiles(Writable("TRW_SHARE.WDB").c_str());
    EXPECT_FALSE(std::filesystem::exists(ScratchFile("TRW_SHARE.wdb")));
    EXPECT_EQ(a->Count(), 0);
    EXPECT_EQ(a->Find(2), nullptr);
    TestImageRecord again = Image(8, 80);
    EXPECT_EQ(a->Write(8, &again), 1);
    EXPECT_TRUE(std::filesystem::exists(ScratchFile("TRW_SHARE.wix")));
    ShutdownWorldMgr(0);
    auto reopened = Open("TRW_SHARE.WDB");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Keys(*reopened), (std::vector<int32_t>{8}));
}

// Files replaced behind the library's back (the database manager copies compacted files
// over a table's) are read again by the next handle that opens them.
TEST_F(WorldMgrTest, AHandleOpenedOnReplacedFilesReadsThemAgain) {
    auto a = Open("TRW_A.WDB");
    auto b = Open("TRW_B.WDB");
    TestImageRecord r = Image(1, 1);
    ASSERT_EQ(a->Write(1, &r), 1);
    r = Image(2, 2);
    ASSERT_EQ(b->Write(2, &r), 1);
    b.reset();
    ASSERT_EQ(kernel.FileCopy(".\\rwdata\\TRW_B.wdb", ".\\rwdata\\TRW_A.wdb"), 1);
    ASSERT_EQ(kernel.FileCopy(".\\rwdata\\TRW_B.wix", ".\\rwdata\\TRW_A.wix"), 1);
    auto again = Open("TRW_A.WDB");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Keys(*again), (std::vector<int32_t>{2}));
    EXPECT_EQ(Keys(*a), (std::vector<int32_t>{2}));
}

TEST_F(WorldMgrTest, CompactShrinksTheFilesAndKeepsTheRows) {
    auto table = Open();
    std::mt19937 random(7);
    for (uint16_t key = 1; key <= 200; ++key) {
        TestImageRecord r = Image(key, key);
        ASSERT_EQ(table->Write(key, &r), 1);
    }
    for (uint16_t key = 1; key <= 200; key += 2)
        ASSERT_EQ(table->Remove(key), 1);
    for (uint16_t key = 2; key <= 200; key += 4) {
        TestStreamRecord s;
        s.mKey = key;
        s.mValues.assign(random() % 5, key);
        ASSERT_EQ(table->Update(key, &s), 1);
    }
    const uintmax_t data = FileSize(ScratchFile("TRW_TEST.wdb"));
    const std::vector<int32_t> keys = Keys(*table);
    ASSERT_EQ(table->Compact(), 1);
    EXPECT_LT(FileSize(ScratchFile("TRW_TEST.wdb")), data);
    EXPECT_EQ(FileSize(ScratchFile("TRW_TEST.wix")), 24u + 16u * keys.size());
    EXPECT_FALSE(std::filesystem::exists(ScratchFile("TRW_TEST.wdb~")));
    EXPECT_EQ(Keys(*table), keys);
    ShutdownWorldMgr(0);
    auto fresh = Open();
    ASSERT_NE(fresh, nullptr) << WorldMgrLastError();
    EXPECT_EQ(Keys(*fresh), keys);
    EXPECT_EQ(ValueAt(*fresh, 4), 4);
    std::unique_ptr<AbsGLWorldRecord> moved(fresh->Find(6));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->TypeId(), TestStreamRecord::kTypeId);
}

// Many rows in random order after the index: a table read from both files holds each.
TEST_F(WorldMgrTest, RowsAfterTheIndexReadBackInTheirOrder) {
    auto table = Open();
    std::vector<uint16_t> keys(10000);
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i] = static_cast<uint16_t>(i + 1);
    std::shuffle(keys.begin(), keys.end(), std::mt19937(3));
    for (uint16_t key : keys) {
        TestImageRecord r = Image(key, key + 1u);
        ASSERT_EQ(table->Write(key, &r), 1);
    }
    for (size_t i = 0; i < keys.size(); i += 3) {
        TestImageRecord r = Image(keys[i], 7);
        ASSERT_EQ(table->Update(keys[i], &r), 1);
        ASSERT_EQ(table->Remove(keys[i + 1 < keys.size() ? i + 1 : i]), 1);
    }
    const std::vector<int32_t> rows = Keys(*table);
    EXPECT_EQ(FileSize(ScratchFile("TRW_TEST.wix")), 24u); // nothing compacted yet
    ShutdownWorldMgr(0);
    auto fresh = Open();
    ASSERT_NE(fresh, nullptr) << WorldMgrLastError();
    EXPECT_EQ(Keys(*fresh), rows);
    EXPECT_EQ(ValueAt(*fresh, keys[0]), 7);
    EXPECT_EQ(ValueAt(*fresh, keys[2]), keys[2] + 1);
    EXPECT_EQ(ValueAt(*fresh, keys[1]), -1);
}

TEST_F(WorldMgrTest, ReadOnlyTablesAreFoundWithoutRegardToCaseAndRefuseChanges) {
    auto made = Open("TRW_LATER.WDB");
    TestImageRecord r = Image(5, 50);
    ASSERT_EQ(made->Write(5, &r), 1);
    made.reset();
    ShutdownWorldMgr(0);
    std::filesystem::create_directories(ReadOnlyFolder());
    std::filesystem::copy_file(ScratchFile("TRW_LATER.wdb"), ReadOnlyFolder() / "Tro_Mixed.WDB");
    std::filesystem::copy_file(ScratchFile("TRW_LATER.wix"), ReadOnlyFolder() / "TRO_MIXED.wix");

    std::unique_ptr<WorldMgr> table(GetWorldMgr(ReadOnly("tro_mixed.***").c_str(), 1, 10));
    ASSERT_NE(table, nullptr) << WorldMgrLastError();
    EXPECT_EQ(ValueAt(*table, 5), 50);
    EXPECT_EQ(table->Write(6, &r), 0);
    EXPECT_EQ(table->Update(5, &r), 0);
    EXPECT_EQ(table->Remove(5), 0);
    EXPECT_EQ(table->Compact(), 0);
    EXPECT_EQ(GetWorldMgr(ReadOnly("TRO_NONE.WDB").c_str(), 1, 10), nullptr);
    EXPECT_NE(std::string(WorldMgrLastError()).find("TRO_NONE.wdb"), std::string::npos)
        << WorldMgrLastError();

    // A writable table of a name whose files are missing is made empty.
    auto fresh = Open("TRW_NEW.WDB");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Count(), 0);
    EXPECT_EQ(FileSize(ScratchFile("TRW_NEW.wdb")), 16u);
}

TEST(WorldTableFileNames, KeepFolderAndBaseAndReplaceTheExtension) {
    char data[64], index[64];
    ASSERT_TRUE(WorldTableFileNames(".\\rwdata\\WORLD.***", data, index, 64));
    EXPECT_STREQ(data, ".\\rwdata\\WORLD.wdb");
    EXPECT_STREQ(index, ".\\rwdata\\WORLD.wix");
    ASSERT_TRUE(WorldTableFileNames("C:\\a.b\\NOEXT", data, index, 64));
    EXPECT_STREQ(data, "C:\\a.b\\NOEXT.wdb");
    EXPECT_FALSE(WorldTableFileNames("C:\\dir\\.WDB", data, index, 64));
    EXPECT_FALSE(WorldTableFileNames(".\\rwdata\\LONGNAME.WDB", data, index, 12));
    const std::string longPath(400, 'a');
    EXPECT_FALSE(WorldTableFileNames(longPath.c_str(), data, index, 64));
}

// A write that fails part way (the disk full) leaves the rows before it, and the table
// takes and keeps later rows.
TEST_F(WorldMgrTest, AWriteThatFailsPartWayLosesNothingElse) {
    auto table = Open();
    TestImageRecord first = Image(1, 10);
    ASSERT_EQ(table->Write(1, &first), 1);
    TestStreamRecord big;
    big.mKey = 2;
    big.mValues.assign(100, 7);
    {
        FileSizeLimit limit(FileSize(ScratchFile("TRW_TEST.wdb")) + 12 + 40);
        EXPECT_EQ(table->Write(2, &big), 0);
    }
    EXPECT_EQ(table->Find(2), nullptr);
    // A shorter row after the failed one, and the table read again from its files.
    TestImageRecord third = Image(3, 30);
    ASSERT_EQ(table->Write(3, &third), 1);
    ShutdownWorldMgr(0);
    auto fresh = Open();
    ASSERT_NE(fresh, nullptr) << WorldMgrLastError();
    EXPECT_EQ(Keys(*fresh), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(ValueAt(*fresh, 3), 30);
    ASSERT_EQ(fresh->Write(2, &big), 1);
    std::unique_ptr<AbsGLWorldRecord> back(fresh->Find(2));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<TestStreamRecord&>(*back).mValues.size(), 100u);
}
