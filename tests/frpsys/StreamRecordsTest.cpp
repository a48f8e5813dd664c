// The records that store their own stream: container records and the game-state records,
// byte for byte, with their sizes, resets and short reads and writes.
#include "FrpsysFixture.h"

#include "FRPContainerRecords.h"
#include "FRPGameStateRecords.h"
#include "FileSizeLimit.h"
#include "WorldTableWriter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Passes records through a real file, so that Read and Write are tested on their own, without a
// table around them.
class StreamRecordsTest : public FrpsysFixture {
protected:
    // The record's stream as Write puts it into a file; Write's result in written.
    std::string Stream(AbsGLWorldRecord& record, int* written = nullptr) {
        // Mode 2 opens for writing and starts the file empty: the container test writes 22 bytes
        // and then 21, and compares the whole file each time. ReadFrom opens with 1 to read.
        const int fd = kernel.FileOpen("STREAM.BIN", 2);
        EXPECT_GE(fd, 0);
        const int result = record.Write(fd);
        // Closed before the file is read back by its path.
        kernel.FileClose(fd);
        if (written != nullptr)
            *written = result;
        return Sandbox::ReadFile(box.SaveDir() / "STREAM.BIN");
    }
    // Read's result for the bytes as the record's file.
    int ReadFrom(AbsGLWorldRecord& record, const std::string& bytes) {
        Sandbox::WriteFile(box.SaveDir() / "STREAM.BIN", bytes);
        const int fd = kernel.FileOpen("STREAM.BIN", 1);
        EXPECT_GE(fd, 0);
        const int result = record.Read(fd);
        kernel.FileClose(fd);
        return result;
    }
};

} // namespace

TEST_F(StreamRecordsTest, ContainersMatchTheirByteLayout) {
    FRPContainerRecord plain;
    FRPLockedContainerRecord chest;
    FRPCardContainerRecord cards;
    // Empty containers: 6, 10 and 15 bytes.
    EXPECT_EQ(Stream(plain).size(), 6u);
    // The 6 bytes shared by all containers, then 4 for the lock and special words; the card
    // container adds 9 instead, 4 for the accepted kinds and 5 for the grid values.
    EXPECT_EQ(Stream(chest).size(), 10u);
    EXPECT_EQ(Stream(cards).size(), 15u);

    chest.mKey = 17;
    chest.mKind = 5;
    ASSERT_EQ(chest.AddEntry(300, 0x2000005), 1);
    ASSERT_EQ(chest.AddEntry(300, 0x2000005), 1); // two equal items stay two
    chest.mLockWord = 0x01C8;
    chest.mSpecialWord = 6;
    EXPECT_EQ(chest.NumEntries(), 2);
    // Each entry takes 6 bytes, so this comes to 22.
    EXPECT_EQ(chest.Size(), 6 + 12 + 4);
    // Words are stored low byte first: 0x01C8 gives C8 01 and 6 gives 06 00. The length 4 has to
    // be given, as the literal would otherwise end at its first zero byte.
    EXPECT_EQ(Stream(chest), ContainerStream(17, 5, {{300, 0x2000005}, {300, 0x2000005}},
                                             std::string("\xC8\x01\x06\x00", 4)));

    cards.mKey = 2;
    cards.mKind = 8;
    cards.AddEntry(9, 1);
    cards.mAcceptedKinds = 0x80000001;
    cards.mGridValues = {1, 2, 3, 4, 255};
    EXPECT_EQ(
        Stream(cards),
        ContainerStream(2, 8, {{9, 1}}, std::string("\x01\x00\x00\x80\x01\x02\x03\x04\xFF", 9)));
    EXPECT_EQ(cards.Size(), 6 + 6 + 9);
}

TEST_F(StreamRecordsTest, ContainerEntriesAreAddedGotAndRemovedWithinRange) {
    FRPContainerRecord c;
    c.AddEntry(1, 10);
    c.AddEntry(2, 20);
    // With two entries the valid indices are 0 and 1; 2 and -1 lie just outside on either side.
    ASSERT_NE(c.GetEntry(1), nullptr);
    EXPECT_EQ(c.GetEntry(1)->mItemId, 2);
    EXPECT_EQ(c.GetEntry(2), nullptr);
    EXPECT_EQ(c.GetEntry(-1), nullptr);
    EXPECT_EQ(c.RemoveEntry(2), 0);
    EXPECT_EQ(c.RemoveEntry(-1), 0);
    // The entries behind a removed one move down, so an index held by a caller means another entry
    // afterwards.
    EXPECT_EQ(c.RemoveEntry(0), 1);
    EXPECT_EQ(c.GetEntry(0)->mItemId, 2);
    EXPECT_EQ(c.NumEntries(), 1);
}

// Read starts from an empty record whatever it held; a short read keeps what came.
TEST_F(StreamRecordsTest, ReadStartsEmptyAndStopsAtAShortRead) {
    FRPLockedContainerRecord chest;
    chest.mKey = 99;
    chest.AddEntry(5, 5);
    chest.mSpecialWord = 3;
    const std::string stored =
        ContainerStream(4, 6, {{7, 70}, {8, 80}}, std::string("\x02\x00\x01\x00", 4));
    ASSERT_EQ(ReadFrom(chest, stored), 1);
    EXPECT_EQ(chest.mKey, 4);
    EXPECT_EQ(chest.NumEntries(), 2);
    EXPECT_EQ(chest.GetEntry(1)->mAttributes, 80u);
    EXPECT_EQ(chest.mLockWord, 2);
    EXPECT_EQ(chest.mSpecialWord, 1);

    // 15 bytes hold the head and the first entry whole but only 3 bytes of the second, which is
    // dropped. The special word is 0 and not the 1 of the previous read, because Read resets the
    // record before it reads.
    EXPECT_EQ(ReadFrom(chest, stored.substr(0, 6 + 6 + 3)), 0);
    EXPECT_EQ(chest.mKey, 4);
    EXPECT_EQ(chest.NumEntries(), 1);
    EXPECT_EQ(chest.mSpecialWord, 0);
    // One byte short in the last word is a failure as well.
    EXPECT_EQ(ReadFrom(chest, stored.substr(0, stored.size() - 1)), 0);

    FRPGameStateRecord game;
    game.mVersion = 5;
    game.AddScript("old", 1);
    FRPGameStateRecord empty;
    // An empty record's stream must clear both the plain values and the lists; otherwise the old
    // script would stay beside the loaded state.
    ASSERT_EQ(ReadFrom(game, Stream(empty)), 1);
    EXPECT_EQ(game.mVersion, 0u);
    EXPECT_TRUE(game.mScripts.empty());

    FRPPartyMemberRecord member;
    member.AddWorn({1, 2, 3});
    FRPPartyMemberRecord blank;
    ASSERT_EQ(ReadFrom(member, Stream(blank)), 1);
    EXPECT_TRUE(member.mWorn.empty());
}

TEST_F(StreamRecordsTest, AShortWriteFailsTheRecord) {
    FRPContainerRecord c;
    for (int i = 0; i < 100; ++i)
        c.AddEntry(static_cast<uint16_t>(i), 0);
    // Starts at 1 so that the 0 checked below must come from Write.
    int written = 1;
    {
        // The record needs 6 + 100 x 6 = 606 bytes, far above the limit. The limit ends with this
        // block, so the second Stream can write all of it.
        FileSizeLimit limit(64);
        Stream(c, &written);
    }
    EXPECT_EQ(written, 0);
    Stream(c, &written);
    EXPECT_EQ(written, 1);
}

TEST_F(StreamRecordsTest, TheGameRecordMatchesItsByteLayout) {
    FRPGameStateRecord game;
    game.mKey = 9100;
    game.mVersion = 0x01020304;
    game.mCombatLevel = 2;
    game.mNextEncounter = 30000;
    game.mSmallView = 1;
    game.mAmbientSound = 0xAA;
    game.mLowDetail = 0xBB;
    game.mNotes = {1, 2, 3, 4, 5, 6};
    game.mSpeech = 0xCC;
    game.mMapX = 100;
    game.mMapY = 200;
    game.mChapter = 3;
    game.mClock = 0x00050A1E;
    // Goes into the stream as 0xFFFF.
    game.mLevel = FRPGameStateRecord::kNoLevel;
    game.mHeading = 128;
    game.AddFirstPack({10, 0x4000001, 77});
    game.AddSpell({44, 1000, 3, 10500, 1, 2});
    ASSERT_TRUE(game.AddScript("HELLO", 0x00020000));
    // A script of 5 characters takes 11 bytes.
    EXPECT_EQ(game.Size(), 119 + 10 + 16 + 11);

    // The expected stream is built by hand, field by field, and not by the record's own code.
    // Fields the test leaves unset are written as zeros, so that those after them are checked at
    // their right place.
    ByteWriter expect;
    expect.U16(9100);
    expect.U32(0x01020304);
    expect.U16(2);
    expect.U16(0);
    expect.U16(0);
    expect.U16(0);
    expect.U16(30000);
    expect.U32(1);    // small view
    expect.U32(0xAA); // ambient sound, right after it
    expect.U32(0xBB); // low detail
    for (uint32_t n = 1; n <= 6; ++n)
        expect.U32(n);
    expect.Fill(3 * 4 + 4 + 4); // training, research, assist, confined, movement panel
    expect.U32(0xCC);
    expect.U16(100);
    expect.U16(200);
    expect.U8(3);
    expect.U32(0x00050A1E);
    expect.Fill(3 * 4); // cheat bits, message bits, other group's time
    expect.U16(0xFFFF);
    expect.Fill(2 * 4);
    expect.U32(128);
    expect.U16(1); // first pack
    expect.U16(10);
    expect.U32(0x4000001);
    expect.U32(77);
    expect.U16(0); // second pack
    expect.U16(1); // spells
    expect.U16(44);
    expect.U32(1000);
    expect.U16(3);
    expect.U32(10500);
    expect.U16(1);
    expect.U16(2);
    expect.U16(1); // scripts
    // The length comes first and the characters follow without a terminator, so a reader has to
    // rely on the count.
    expect.U16(5);
    expect.Bytes("HELLO");
    expect.U32(0x00020000);
    EXPECT_EQ(Stream(game), expect.Data());

    FRPGameStateRecord back;
    // Reads the bytes built by hand, so a mistake made alike in Write and Read can't cancel itself
    // out.
    ASSERT_EQ(ReadFrom(back, expect.Data()), 1);
    EXPECT_EQ(back.mAmbientSound, 0xAAu);
    EXPECT_EQ(back.mLowDetail, 0xBBu);
    EXPECT_EQ(back.mScripts.at(0).mText, "HELLO");
    EXPECT_EQ(back.mScripts.at(0).mDue, 0x00020000u);
    EXPECT_EQ(back.mSpells.at(0).mIconView, 10500u);
    EXPECT_EQ(back.Size(), game.Size());
}

TEST_F(StreamRecordsTest, ThePartyMemberRecordMatchesItsByteLayout) {
    FRPPartyMemberRecord m;
    m.mKey = 9102;
    m.mInParty = 1;
    // Fourteen signed words; -54 and -1 show that the sign survives.
    m.mStats = {10, 20, 3, 4, 5, 6, 7, 8, 9, 10, -54, 0, 1, -1};
    m.mResearchSpell = 12;
    m.mFurtherValue = 0xDEADBEEF;
    m.AddWorn({5, 6, 7});
    FRPActiveItemEntry active;
    active.mItemId = 8;
    active.mStatBonus = {1, 2, 3, 4};
    active.mSkillBonus = {5, 6, 7, 8, 9, 10, 11};
    m.AddActive(active);
    m.AddInventory({9, 10, 11});
    m.AddSkill({3, 0x11223344, {1, 50, 2, 3}, 4, 0x55667788});
    m.AddResearch({48, 250});
    // The 56 fixed bytes include five two-byte counts; then one entry of each list follows in
    // stream order: worn, active, inventory, skill, research. Together they make 136.
    EXPECT_EQ(m.Size(), 56 + 10 + 36 + 10 + 20 + 4);

    ByteWriter expect;
    expect.U16(9102);
    expect.U32(1);
    expect.U32(0);
    for (int16_t v : m.mStats)
        expect.I16(v);
    expect.U16(12);
    expect.U16(0);
    expect.U32(0xDEADBEEF);
    expect.U16(1);
    expect.U16(5);
    expect.U32(6);
    expect.U32(7);
    expect.U16(1);
    expect.U16(8);
    // Fields of the active entry between its item id and its bonuses that the test leaves at zero.
    expect.Fill(12);
    // One loop covers both arrays, since they lie next to each other: 1 to 4 are the stat bonuses,
    // 5 to 11 the skill bonuses.
    for (uint32_t v = 1; v <= 11; ++v)
        expect.U16(v);
    expect.U16(1);
    expect.U16(9);
    expect.U32(10);
    expect.U32(11);
    expect.U16(1);
    expect.U16(3);
    expect.U32(0x11223344);
    // The skill's four values and the single 4 after them, two bytes each.
    for (uint32_t v : {1, 50, 2, 3, 4})
        expect.U16(v);
    expect.U32(0x55667788);
    expect.U16(1);
    expect.U16(48);
    expect.U16(250);
    const std::string stream = Stream(m);
    EXPECT_EQ(stream, expect.Data());
    // Size is worked out apart from Write, so the two have to be kept in step when a field is
    // added.
    EXPECT_EQ(static_cast<int>(stream.size()), m.Size());

    FRPPartyMemberRecord back;
    ASSERT_EQ(ReadFrom(back, stream), 1);
    EXPECT_EQ(back.mStats, m.mStats);
    EXPECT_EQ(back.mActive.at(0).mSkillBonus, active.mSkillBonus);
    EXPECT_EQ(back.mSkills.at(0).mValues[1], 50);
    EXPECT_EQ(back.mResearch.at(0).mPoints, 250);
}

// Stream records go through a table like any other.
TEST_F(StreamRecordsTest, StreamRecordsRoundTripThroughATable) {
    ASSERT_EQ(db.OpenTable(kTableContainers, 1, FRPTableName::kContainers), 1);
    FRPCardContainerRecord cards;
    cards.mKey = 3;
    cards.mKind = 2;
    cards.AddEntry(1, 2);
    cards.mGridValues[4] = 9;
    ASSERT_EQ(db.Write(kTableContainers, 3, &cards), 1);
    auto back = db.FindAs<FRPCardContainerRecord>(kTableContainers, 3);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetEntry(0)->mAttributes, 2u);
    EXPECT_EQ(back->mGridValues[4], 9);
    // The record is there, but FindAs answers null when it isn't of the type asked for, so callers
    // have to check.
    EXPECT_EQ(db.FindAs<FRPContainerRecord>(kTableContainers, 3), nullptr); // another type
}
