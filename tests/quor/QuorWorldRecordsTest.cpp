// The 3D world's records: registration, exact stored sizes and layouts, round trips
// through a world table, and the difference and thing index operations.
#include "QuorWorldRecords.h"
#include "FRPRecordRegistry.h"
#include "WorldTableFixture.h"
#include "WorldTableWriter.h"

#include "GLRecordFactory.h"
#include "WorldMgr.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

// The tests fill records in memory and check either the bytes that Write puts into a scratch file
// or the record that comes back through a world table. The fixture registers the record types
// before each test body, so that theFactory() can create them by type number. Lookups and edits
// are mostly checked on the copy read back, which shows that the stored form carries all they
// need. The id allocation test works in memory alone.
constexpr int32_t kOpenCreate = 2;

class QuorWorldRecordsTest : public WorldTableFixture {
protected:
    // A new fixture is built for each test, so registration has to bear being repeated within one
    // process.
    QuorWorldRecordsTest() { FRPRegisterWorldRecords(); }

    // The bytes the record's own Write puts into a file.
    std::string Written(AbsGLWorldRecord& record) {
        const int fd = kernel.FileOpen(Writable("RECORD.BIN").c_str(), kOpenCreate);
        // EXPECT rather than ASSERT: the ASSERT macros return without a value, which a function
        // returning a string does not allow.
        EXPECT_GE(fd, 0);
        EXPECT_EQ(record.Write(fd), 1);
        // Closed first, because the stream below opens the file by its own path and must see
        // everything Write put there.
        kernel.FileClose(fd);
        std::ifstream in(ScratchFile("RECORD.BIN"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::unique_ptr<WorldMgr> Table(const std::string& name) {
        return std::unique_ptr<WorldMgr>(GetWorldMgr(Writable(name).c_str(), 0, 10));
    }
    // Writes the record, then reads it back as a separate object that the caller owns and that
    // outlives the table. The type id is checked before the cast, so a missing record or one of
    // another type gives null, and callers assert on that before using the result. Writing also
    // acts on the caller's own record: see the change mark in the difference test.
    template <class T> std::unique_ptr<T> RoundTrip(T& record, int32_t key) {
        std::unique_ptr<WorldMgr> table = Table("WRLDDIFF.WDB");
        EXPECT_EQ(table->Write(key, &record), 1);
        std::unique_ptr<AbsGLWorldRecord> back(table->Find(key));
        if (back == nullptr || back->TypeId() != T::kTypeId)
            return nullptr;
        return std::unique_ptr<T>(static_cast<T*>(back.release()));
    }
    // Reads four bytes, lowest first: 04 03 02 01 gives 0x01020304. The uint8_t casts keep bytes
    // from 0x80 up from being sign-extended, and the top byte is widened to uint32_t because
    // shifting it by 24 as an int could overflow. The caller makes sure that at + 3 lies inside
    // the string.
    static uint32_t U32At(const std::string& b, size_t at) {
        return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8 | uint8_t(b[at + 2]) << 16 |
               uint32_t(uint8_t(b[at + 3])) << 24;
    }
    static uint32_t U16At(const std::string& b, size_t at) {
        return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8;
    }
};

// The position follows from the id, so a test can tell things apart by it: id 6 stands at (60,
// -6).
QuorThingRecord Thing(int32_t thingId, int16_t group, int32_t objectId) {
    QuorThingRecord t;
    t.mThingId = thingId;
    t.mGroup = group;
    t.mObjectId = objectId;
    t.mX = thingId * 10;
    t.mY = -thingId;
    return t;
}

} // namespace

TEST_F(QuorWorldRecordsTest, TheTenTypesRegisterAfterTheFrameworksWithTheirSizes) {
    struct Expected {
        uint16_t type;
        int size; // streams: their empty length
    };
    const Expected expected[] = {{1, 28},  {2, 12},  {4, 12}, {5, 12}, {6, 20},
                                 {10, 12}, {11, 56}, {12, 6}, {13, 8}, {14, 108}};
    const std::vector<uint16_t>& order = theFactory()->RegisteredTypes();
    const size_t frameworkTypes = FRPWorldRecordOrder().size();
    // Stops here if the list is too short, since the loop indexes it past the framework's types.
    ASSERT_GE(order.size(), frameworkTypes + std::size(expected));
    for (size_t k = 0; k < std::size(expected); ++k) {
        EXPECT_EQ(order[frameworkTypes + k], expected[k].type);
        std::unique_ptr<AbsGLWorldRecord> record(theFactory()->Create(expected[k].type));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->TypeId(), expected[k].type);
        EXPECT_EQ(record->Size(), expected[k].size) << expected[k].type;
        // Every record writes exactly the bytes it says it takes.
        EXPECT_EQ(Written(*record).size(), size_t(expected[k].size)) << expected[k].type;
    }
    // The field walks of the fixed images end at their sizes.
    EXPECT_EQ(QuorStaticThingRecord().LaidOutSize(), 28);
    EXPECT_EQ(QuorNeighbourLineRecord().LaidOutSize(), 12);
    EXPECT_EQ(QuorTeleportLineRecord().LaidOutSize(), 12);
    EXPECT_EQ(QuorEventLineRecord().LaidOutSize(), 12);
    EXPECT_EQ(QuorTextureNameRecord().LaidOutSize(), 20);
    EXPECT_EQ(QuorThingRecord().LaidOutSize(), 56);
    EXPECT_EQ(QuorViewStateRecord().LaidOutSize(), 108);
}

TEST_F(QuorWorldRecordsTest, ElementsStoreTheBasePartThenTheirFieldsAtTheirAlignment) {
    QuorStaticThingRecord s;
    // The two bytes differ, so a swapped byte order would show.
    s.mNumber = 0x1234;
    s.mKind = 3;
    s.mSourceId = -2;
    s.mObjectId = 0xBEEF;
    s.mX = 0x01020304;
    s.mY = -5;
    const std::string b = Written(s);
    ASSERT_EQ(b.size(), 28u);
    EXPECT_EQ(U32At(b, 0), 0u); // the base part
    EXPECT_EQ(U16At(b, 4), 0x1234u);
    EXPECT_EQ(U16At(b, 6), 0u); // padding
    EXPECT_EQ(U32At(b, 8), 3u);
    EXPECT_EQ(U32At(b, 12), uint32_t(-2));
    // This two-byte field ends at 18, and the next four-byte one starts at 20, the next multiple
    // of four.
    EXPECT_EQ(U16At(b, 16), 0xBEEFu);
    EXPECT_EQ(U32At(b, 20), 0x01020304u);
    EXPECT_EQ(U32At(b, 24), uint32_t(-5));

    QuorViewStateRecord v; // defaults
    const std::string vb = Written(v);
    ASSERT_EQ(vb.size(), 108u);
    EXPECT_EQ(U16At(vb, 16), 12u);  // volume minimum
    EXPECT_EQ(U16At(vb, 24), 127u); // loop volume
    for (int slot = 0; slot < QuorViewStateRecord::kSlots; ++slot) {
        // Slots take 16 bytes each from byte 28 on; the 80 bytes left up to 108 have room for
        // five.
        const size_t at = 28 + size_t(slot) * 16;
        EXPECT_EQ(U16At(vb, at), 0xFFFFu) << slot;
        EXPECT_EQ(U32At(vb, at + 4), 900u) << slot;
        EXPECT_EQ(U32At(vb, at + 8), 3600u) << slot;
        EXPECT_EQ(U32At(vb, at + 12), 900u) << slot;
    }
}

TEST_F(QuorWorldRecordsTest, AnEmptyLevelWritesTwelveBytes) {
    QuorLevelRecord level;
    level.mKey = 0x0307;
    const std::string b = Written(level);
    // The key comes first, low byte before high. The ten zero bytes fit a two-byte count for each
    // of the five lists.
    EXPECT_EQ(b, std::string("\x07\x03", 2) + std::string(10, '\0'));
}

TEST_F(QuorWorldRecordsTest, ALevelRoundTripsWithEveryListAndItsLookups) {
    QuorLevelRecord level;
    level.mKey = 12;
    QuorStaticThingRecord wall;
    wall.mKind = QuorStaticThingRecord::kWall;
    wall.mSourceId = 40;
    wall.mObjectId = 700;
    // The copy keeps source id 40, so only the kind can tell the two apart in FindStaticThing,
    // while their object ids differ.
    QuorStaticThingRecord thing = wall;
    thing.mKind = QuorStaticThingRecord::kThing;
    thing.mObjectId = 701;
    level.mStaticThings = {wall, thing};
    QuorNeighbourLineRecord n;
    n.mLineTag = 3;
    n.mLevel = 13;
    level.mNeighbourLines = {n};
    QuorTeleportLineRecord t;
    t.mLineTag = 9;
    t.mLevel = 20;
    t.mDestinationTag = 4;
    level.mTeleportLines = {t};
    QuorEventLineRecord e;
    e.mLineTag = 5;
    e.mObjectId = 8000;
    level.mEventLines = {e};
    QuorTextureNameRecord sky;
    sky.SetName("SKYNIGHT01234567"); // cut to 13 characters
    level.mTextureNames = {sky};
    // Two static things, one line of each of the three kinds and one texture name: 12 + 56 + 36 +
    // 20 = 124 bytes.
    EXPECT_EQ(level.Size(), 12 + 2 * 28 + 3 * 12 + 20);
    EXPECT_EQ(Written(level).size(), size_t(level.Size()));

    std::unique_ptr<QuorLevelRecord> back = RoundTrip(level, 12);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->mKey, 12);
    ASSERT_EQ(back->mStaticThings.size(), 2u);
    EXPECT_EQ(back->FindStaticThing(QuorStaticThingRecord::kThing, 40)->mObjectId, 701);
    EXPECT_EQ(back->FindStaticThing(QuorStaticThingRecord::kWall, 40)->mObjectId, 700);
    // The source id alone is not enough: 40 is present, but not with this kind.
    EXPECT_EQ(back->FindStaticThing(QuorStaticThingRecord::kFloor, 40), nullptr);
    EXPECT_EQ(back->FindStaticThingByObject(701)->mKind, QuorStaticThingRecord::kThing);
    EXPECT_EQ(back->FindNeighbourLine(3)->mLevel, 13);
    EXPECT_EQ(back->FindTeleportLine(9)->mDestinationTag, 4);
    EXPECT_EQ(back->FindEventLine(5)->mObjectId, 8000);
    EXPECT_EQ(back->FindEventLine(6), nullptr);
    EXPECT_EQ(back->TextureNameAt(0)->Name(), "SKYNIGHT01234");
    EXPECT_EQ(back->TextureNameAt(1), nullptr);
}

TEST_F(QuorWorldRecordsTest, AStreamCutShortIsRefused) {
    // A level that promises one static thing but holds none, and a thing index whose
    // entry is cut: neither reads.
    ByteWriter level;
    level.U16(4);
    level.U16(1);
    ByteWriter index;
    index.U16(23);
    index.U32(1);
    index.U16(1);
    // Four of the eight bytes an entry takes, after a header of eight.
    index.U32(7);
    std::string error;
    ASSERT_TRUE(WriteWorldTable(
        box.ScratchDir(), "DRS",
        {{4, kQuorLevel, level.Take()}, {23, kQuorThingIndex, index.Take()}}, &error))
        << error;
    std::unique_ptr<WorldMgr> table = Table("DRS.WDB");
    // The table itself must open, so that the nulls below come from the records being refused.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Find(4), nullptr);
    EXPECT_EQ(table->Find(23), nullptr);
}

TEST_F(QuorWorldRecordsTest, ALevelDiffCountsSequencesAndMarksItsChanges) {
    QuorLevelDiffRecord diff;
    diff.mKey = 7;
    EXPECT_EQ(diff.NextSequence(), 1);
    EXPECT_EQ(diff.NextSequence(), 2);
    diff.Append(Thing(5, 50, 500));
    diff.Append(Thing(6, 60, 600));
    EXPECT_EQ(diff.mChanged, 1);
    // A header of 6 bytes and two things of 56 make 118.
    EXPECT_EQ(diff.Size(), 6 + 2 * 56);
    EXPECT_EQ(diff.FindByGroup(60)->mThingId, 6);
    EXPECT_EQ(diff.FindThing(3, 500)->mThingId, 5);
    EXPECT_EQ(diff.FindByThingId(6)->mSpriteRow, -1); // the defaults
    EXPECT_EQ(diff.FindByThingId(6)->mVisible, 1);

    std::unique_ptr<QuorLevelDiffRecord> back = RoundTrip(diff, 7);
    // RoundTrip wrote this very object, and a successful write clears its mark.
    EXPECT_EQ(diff.mChanged, 0); // written
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->mChanged, 0);
    // The counter is stored too, so numbering goes on after 1 and 2 instead of starting again.
    EXPECT_EQ(back->mNextSequence, 3);
    ASSERT_EQ(back->mThings.size(), 2u);
    EXPECT_EQ(back->mThings[1].mX, 60);
    EXPECT_EQ(back->mThings[1].mGroup, 60);

    back->Remove(5);
    EXPECT_EQ(back->mChanged, 1);
    ASSERT_EQ(back->mThings.size(), 1u);
    EXPECT_EQ(back->mThings[0].mThingId, 6);
    // Cleared by hand, so that the next check shows that removing an absent id leaves the mark
    // alone.
    back->mChanged = 0;
    back->Remove(99);
    EXPECT_EQ(back->mChanged, 0);
}

TEST_F(QuorWorldRecordsTest, TheThingIndexRoundTripsAndFindsLevels) {
    QuorThingIndexRecord index;
    index.Add(3, 10);
    index.Add(4, 11);
    index.mNextThingId = 12;
    // A header of 8 bytes and two entries of 8.
    EXPECT_EQ(index.Size(), 8 + 16);
    std::unique_ptr<QuorThingIndexRecord> back = RoundTrip(index, kQuorThingIndexKey);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->mChanged, 0);
    EXPECT_EQ(back->mNextThingId, 12);
    EXPECT_EQ(back->LevelOf(11), 4);
    // An id without an entry gives -1, even though it is the next one to be handed out.
    EXPECT_EQ(back->LevelOf(12), -1);
    back->Remove(10);
    back->Remove(11);
    EXPECT_TRUE(back->mEntries.empty());
    EXPECT_EQ(back->Size(), 8);
}

TEST_F(QuorWorldRecordsTest, NewThingIdSkipsTakenIdsWrapsAndAnswersZeroWhenFull) {
    QuorThingIndexRecord index;
    index.Add(1, 1);
    index.Add(1, 2);
    EXPECT_EQ(index.NewThingId(), 3);
    EXPECT_EQ(index.mNextThingId, 4);

    // After -1 comes 1 (0 is no id); the stored next id after -1 is 1.
    index.mNextThingId = -1;
    EXPECT_EQ(index.NewThingId(), -1);
    EXPECT_EQ(index.mNextThingId, 1);
    // NewThingId only proposes an id; Add is what takes it. With -1 taken, the search goes on to 1
    // and 2, finds both taken and answers 3.
    index.Add(1, -1);
    index.mNextThingId = -1;
    EXPECT_EQ(index.NewThingId(), 3);
    EXPECT_EQ(index.mNextThingId, 4);

    // Over the ids 1..3 only: with all three taken the answer is 0 and the next id 1.
    QuorThingIndexRecord full;
    for (int32_t id : {1, 2, 3})
        full.Add(0, id);
    full.mNextThingId = 2;
    // The limit is exclusive, so 4 allows 1 to 3. The search tries 2, 3 and 1 once each and then
    // gives up instead of looping.
    EXPECT_EQ(full.NewThingIdWithin(4), 0);
    EXPECT_EQ(full.mNextThingId, 1);
    full.Remove(1);
    full.mNextThingId = 2;
    EXPECT_EQ(full.NewThingIdWithin(4), 1); // 2, 3, then wraps to 1
    EXPECT_EQ(full.mNextThingId, 2);
}
