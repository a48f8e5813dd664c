// The world record types: registration order, type ids and sizes, the fixed images'
// fields against datakit's writer, and round trips through a table.
#include "FrpsysFixture.h"

#include "FRPContainerRecords.h"
#include "FRPGameStateRecords.h"
#include "FRPWorldRecords.h"
#include "WorldTableWriter.h"

#include "GLRecordFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Checks the world record types from three sides: what the factory creates, what bytes a record
// encodes to, and what a table hands back. Registration is compared with a fixed list of ids and
// sizes, and that order is then looked for in the factory. Layout is checked by comparing whole
// encoded images, either with a byte pattern or with images built separately by the test writers.
// The table tests send a record through Write and Find and read its fields from the copy that
// returns.
class WorldRecordsTest : public FrpsysFixture {
protected:
    // Writes the record into a fresh writable table and finds it again.
    std::unique_ptr<AbsGLWorldRecord> RoundTrip(AbsGLWorldRecord& record, int32_t key) {
        // These are EXPECT checks because gtest's ASSERT macros can't be used in a function that
        // returns a value; callers assert that the result isn't null.
        EXPECT_EQ(db.OpenTable(kTableDynamicObjects, 1, FRPTableName::kDynamicObjects), 1);
        EXPECT_EQ(db.Write(kTableDynamicObjects, key, &record), 1);
        return std::unique_ptr<AbsGLWorldRecord>(db.Find(kTableDynamicObjects, key));
    }
    // Size() fixes the buffer before Encode fills it through a bare pointer, so Encode must write
    // no more than Size() reports.
    template <class T> static std::string Image(T& record) {
        std::string bytes(static_cast<size_t>(record.Size()), '\0');
        record.Encode(reinterpret_cast<uint8_t*>(bytes.data()));
        return bytes;
    }
};

} // namespace

TEST_F(WorldRecordsTest, EveryTypeIsRegisteredInOrderWithItsIdAndSize) {
    struct Expected {
        uint16_t type;
        int size; // -1: a stream, sized by its content
    };
    // Row order matters: row i is compared with entry i of FRPWorldRecordOrder().
    const Expected expected[] = {
        {20000, 28}, {210, 240},  {220, 44},     {10300, 52}, {400, 6},      {410, 10},
        {10330, 15}, {260, 12},   {300, 60},     {310, 16},   {10760, 2192}, {10750, 88},
        {10740, 28}, {10730, 60}, {10720, 20},   {10710, 12}, {10700, 352},  {11500, 76},
        {11600, 12}, {11610, 12}, {30000, 9008}, {13000, 16}, {9100, 56},    {9000, 119},
    };
    // Must stop the test on a mismatch, since the loop below indexes the order list without a
    // bounds check.
    ASSERT_EQ(FRPWorldRecordOrder().size(), std::size(expected));
    const std::vector<uint16_t>& registered = theFactory()->RegisteredTypes();
    size_t at = 0;
    for (const Expected& e : expected) {
        EXPECT_EQ(FRPWorldRecordOrder()[at++], e.type);
        EXPECT_TRUE(theFactory()->IsRegistered(e.type)) << e.type;
        std::unique_ptr<AbsGLWorldRecord> record(theFactory()->Create(e.type));
        ASSERT_NE(record, nullptr) << e.type;
        EXPECT_EQ(record->TypeId(), e.type);
        EXPECT_EQ(record->Size(), e.size) << e.type; // streams: their empty length
    }
    // The framework's types keep their relative order in the factory.
    std::vector<uint16_t> inFactory;
    // The outer loop follows the factory, so the result has its order. Types missing from the
    // table are dropped, and one registered twice would appear twice and fail the comparison.
    for (uint16_t type : registered)
        for (const Expected& e : expected)
            if (e.type == type)
                inFactory.push_back(type);
    EXPECT_EQ(inFactory, FRPWorldRecordOrder());
}

// Every byte of a fixed image survives a decode and an encode, fields included.
TEST_F(WorldRecordsTest, FixedImagesKeepEveryByte) {
    for (uint16_t type : FRPWorldRecordOrder()) {
        std::unique_ptr<AbsGLWorldRecord> record(theFactory()->Create(type));
        if (record->StorageKind() != AbsGLWorldRecord::Storage::kFixedImage)
            continue;
        std::vector<uint8_t> in(static_cast<size_t>(record->Size()));
        // 37 is odd, so 256 consecutive bytes all differ (11, 48, 85, ...) and a moved or swapped
        // byte shows.
        for (size_t i = 0; i < in.size(); ++i)
            in[i] = static_cast<uint8_t>(i * 37 + 11);
        record->Decode(in.data());
        // Starts zeroed, so a byte Encode leaves out differs from the pattern, except where that
        // is itself 0, first at i = 145.
        std::vector<uint8_t> out(in.size());
        record->Encode(out.data());
        EXPECT_EQ(out, in) << type;
    }
}

TEST_F(WorldRecordsTest, FieldsLieWhereDatakitWritesThem) {
    FRPItemRecord item;
    item.mKey = 12;
    item.mKind = 4;
    item.mView = 20100;
    item.mLoop = 2;
    item.mCel = 1;
    item.mWidth = 1;
    item.mHeight = 3;
    item.mMaximum = 100;
    item.mAttributes = 0x2000000;
    EXPECT_EQ(Image(item), ItemRecordImage({12, 4, 20100, 2, 1, 1, 3, 100, 0x2000000}));

    FRPChapterRecord chapter;
    chapter.mKey = 2;
    chapter.mLevel = 3;
    chapter.mCameraX = -5;
    chapter.mCameraY = 6;
    chapter.mHeading = 192;
    EXPECT_EQ(Image(chapter), ChapterRecordImage(2, 3, -5, 6, 192));

    FRPKeywordRecord keyword;
    keyword.mKey = 40;
    keyword.mState = 2;
    keyword.mCaptionNoun = 7;
    keyword.mTopicNoun = 8;
    EXPECT_EQ(Image(keyword), KeywordRecordImage(40, 2, 7, 8));

    FRPFlagRecord flags;
    flags.mKey = 1;
    // The first and last flag and the last counter pin the ends of the arrays; the zeros between
    // must match too.
    flags.mFlags[0] = 5;
    flags.mFlags[1999] = -1;
    flags.mCounters[199] = -77;
    std::vector<int32_t> flagValues(2000, 0), counterValues(200, 0);
    flagValues[0] = 5;
    flagValues[1999] = -1;
    counterValues[199] = -77;
    EXPECT_EQ(Image(flags), FlagRecordImage(flagValues, counterValues));
}

TEST_F(WorldRecordsTest, RecordsComeBackFromATableWithTheirFields) {
    FRPCityRecord city;
    city.mKey = 3;
    city.mPicture = 11500;
    city.mLabelRight = 600;
    // Too large for 16 bits: a field cut to that width would return 4464.
    city.mHighestSound = 70000;
    city.mTargets = {1, 2, 3, 4, 5, 6};
    city.mLocationY[5] = 479;
    auto back = RoundTrip(city, 3);
    ASSERT_NE(back, nullptr);
    // The static_cast below is valid only for this type, so a wrong id has to end the test here.
    ASSERT_EQ(back->TypeId(), kRecordCity);
    const auto& c = static_cast<FRPCityRecord&>(*back);
    EXPECT_EQ(c.mKey, 3);
    EXPECT_EQ(c.mPicture, 11500u);
    EXPECT_EQ(c.mLabelRight, 600);
    EXPECT_EQ(c.mHighestSound, 70000u);
    EXPECT_EQ(c.mTargets, city.mTargets);
    EXPECT_EQ(c.mLocationY[5], 479);

    // A person carries its type-310 part inside its own image.
    FRPPersonRecord person;
    person.mKey = 9;
    person.mKeywords[15] = 44;
    person.mPart.mKey = 0x1234;
    // Assigning to back destroys the city record, so c dangles from here on.
    back = RoundTrip(person, 9);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->TypeId(), kRecordPerson);
    EXPECT_EQ(static_cast<FRPPersonRecord&>(*back).mKeywords[15], 44);
    EXPECT_EQ(static_cast<FRPPersonRecord&>(*back).mPart.mKey, 0x1234);
    // substr runs to the end of the image, so the part must come last, with nothing after it.
    EXPECT_EQ(Image(person).substr(FRPPersonRecord::kPartAt), Image(person.mPart));

    FRPSpellRecord spell;
    spell.mKey = 48;
    spell.mComponents = {0x010F, 0x0203, 0x0F0F, 4, 5};
    spell.mSecondFlags = 7;
    back = RoundTrip(spell, 48);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<FRPSpellRecord&>(*back).mComponents, spell.mComponents);
    EXPECT_EQ(static_cast<FRPSpellRecord&>(*back).mSecondFlags, 7);

    FRPDynamicObjectRecord thing;
    thing.mThingType = 3;
    thing.mReference = 30001;
    // Negative, so a lost sign would show in the value read back.
    thing.mThingId = -2;
    back = RoundTrip(thing, 77);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<FRPDynamicObjectRecord&>(*back).mReference, 30001);
    EXPECT_EQ(static_cast<FRPDynamicObjectRecord&>(*back).mThingId, -2);
}
