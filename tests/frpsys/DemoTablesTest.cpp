// The demo installation's world tables, as mkdata writes them, read through the database
// manager: the read-only tables from the install folder and the writable start tables
// once they are in the read/write folder.
#include "DemoLevels.h"
#include "FrpsysFixture.h"
#include "QuorWorldRecords.h"

#include "FRPContainerRecords.h"
#include "FRPFlagMgr.h"
#include "FRPWorldRecords.h"
#include "WorldTableWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

class DemoTablesTest : public FrpsysFixture {};

TEST_F(DemoTablesTest, TheDemoTablesReadBack) {
    std::string error;
    ASSERT_TRUE(WriteDemoTables(box.InstallDir(), &error)) << error;
    for (const auto& [id, name] : {std::pair{kTableChapters, FRPTableName::kChapters},
                                   {kTableItems, FRPTableName::kItems},
                                   {kTableSpells, FRPTableName::kSpells},
                                   {kTableWorld, FRPTableName::kWorld}})
        ASSERT_EQ(db.OpenTable(id, 0, name), 1) << name << ": " << WorldMgrLastError();
    auto chapter = db.FindAs<FRPChapterRecord>(kTableChapters, 1);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->mLevel, 1);
    EXPECT_EQ(chapter->mCameraX, 5631);
    auto item = db.FindAs<FRPItemRecord>(kTableItems, 3);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->mKind, 18);
    auto spell = db.FindAs<FRPSpellRecord>(kTableSpells, 1);
    ASSERT_NE(spell, nullptr);
    EXPECT_EQ(spell->mHighestLevel, 5);
    // The world holds the demo level's record.
    auto level = db.FindAs<QuorLevelRecord>(kTableWorld, DemoLevel::kNumber);
    ASSERT_NE(level, nullptr);
    EXPECT_NE(level->FindEventLine(DemoLevel::kEventTag), nullptr);

    // The start tables, put where the writable tables live.
    std::filesystem::create_directories(box.ScratchDir());
    for (const char* file : {"TRW_FLAG.wdb", "TRW_FLAG.wix", "TRW_KEYW.wdb", "TRW_KEYW.wix",
                             "TRW_CONT.wdb", "TRW_CONT.wix"})
        std::filesystem::copy_file(box.InstallDir() / "RWDATA" / file, ScratchFile(file));
    FRPFlagMgr flags(db, &hooks);
    EXPECT_EQ(flags.Load(), 0);
    EXPECT_EQ(flags.Save(), 0);
    ASSERT_EQ(db.OpenTable(kTableKeywords, 1, FRPTableName::kKeywords), 1);
    auto keyword = db.FindAs<FRPKeywordRecord>(kTableKeywords, 1);
    ASSERT_NE(keyword, nullptr);
    EXPECT_EQ(keyword->mTopicNoun, 11);
    ASSERT_EQ(db.OpenTable(kTableContainers, 1, FRPTableName::kContainers), 1);
    auto chest = db.FindAs<FRPLockedContainerRecord>(kTableContainers, 2);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->NumEntries(), 2);
    EXPECT_EQ(chest->mLockWord, 32);
    EXPECT_TRUE(hooks.reports.empty());
}
