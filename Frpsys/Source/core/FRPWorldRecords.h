// The world records that leave their storage to the record library: fixed images of the
// sizes the tables keep (FRPImageRecord.h), fields after the key in their stored order.
// Records whose fields only other screens read carry their key and keep the rest of
// their image unchanged.
#pragma once

#include "FRPImageRecord.h"
#include "FRPRecordType.h"
#include "FRPTime.h"

#include <array>
#include <cstdint>

// Chapter start (table 20000, key = chapter).
class FRPChapterRecord : public FRPImageRecord<kRecordChapter, 28> {
public:
    int32_t mLevel = 0;
    int32_t mCameraX = 0;
    int32_t mCameraY = 0;
    int32_t mHeading = 0;
    int32_t mExtra = 0; // read by no operation

protected:
    void Layout(FRPRecordLayout& layout) override;
};

// Bead puzzle (table 210, key = container number).
class FRPBeadRecord : public FRPImageRecord<kRecordBead, 240> {
public:
    std::array<int16_t, 5> mPattern{};
    std::array<int16_t, 10> mTray{};
    std::array<int16_t, 100> mTrade{}; // 10 rows of 10

protected:
    void Layout(FRPRecordLayout& layout) override;
};

// Spell definition (table 220, key = spell 1..48).
class FRPSpellRecord : public FRPImageRecord<kRecordSpell, 44> {
public:
    uint16_t mGroup = 0;
    std::array<uint16_t, 3> mValues{};
    uint16_t mLowestLevel = 0;
    uint16_t mHighestLevel = 0;
    uint16_t mLevelStep = 0;
    uint16_t mValue = 0;
    uint16_t mBase = 0;
    uint16_t mMode = 0;
    uint16_t mPercent = 0;
    uint16_t mExtra = 0;
    std::array<uint16_t, 5> mComponents{}; // low byte component (15 none), high byte amount
    uint16_t mFirstFlags = 0;
    uint16_t mSecondFlags = 0;

protected:
    void Layout(FRPRecordLayout& layout) override;
};

// Item definition (table 10300, key = item id).
class FRPItemRecord : public FRPImageRecord<kRecordItem, 52> {
public:
    uint16_t mKind = 0;
    uint16_t mView = 0;
    uint16_t mLoop = 0;
    uint16_t mCel = 0;
    int16_t mValue = 0;
    uint8_t mWidth = 0;
    uint8_t mHeight = 0;
    uint8_t mMaximum = 0;
    uint32_t mAttributes = 0;
    uint16_t mProtection = 0;
    uint16_t mDurability = 0;
    uint16_t mBlockValue = 0;
    uint16_t mWeaponValue = 0;
    std::array<uint16_t, 3> mDamage{}; // attack modes 3, 2, 1
    std::array<uint16_t, 3> mToHit{};  // attack modes 3, 2, 1
    uint16_t mRangedDamage = 0;
    uint16_t mAccuracy = 0;
    uint16_t mAmmunitionDamage = 0;
    uint16_t mShelfLife = 0;

protected:
    void Layout(FRPRecordLayout& layout) override;
};

// Keyword record of "TRW_KEYW.WDB" (key = keyword number). State 0 hidden, 1 available
// and not yet heard, 2 and 3 heard in two voice styles.
class FRPRecordType260 : public FRPImageRecord<kRecordKeyword, 12> {
public:
    uint16_t mState = 0;
    uint16_t mCaptionNoun = 0;
    uint16_t mTopicNoun = 0;

protected:
    void Layout(FRPRecordLayout& layout) override;
};
using FRPKeywordRecord = FRPRecordType260;

// The part at the end of a type-300 record.
class FRPRecordType310 : public FRPImageRecord<kRecordPersonPart, 16> {};

// Person of "TRO_NPC.WDB" (key = person): 16 keyword numbers (0 an empty slot), and a
// whole type-310 record as its last member, made and destroyed with it.
class FRPRecordType300 : public FRPImageRecord<kRecordPerson, 60> {
public:
    static constexpr int kKeywordSlots = 16;
    static constexpr int kPartAt = 44;

    std::array<uint16_t, kKeywordSlots> mKeywords{};
    FRPRecordType310 mPart;

protected:
    void Layout(FRPRecordLayout& layout) override;
};
using FRPPersonRecord = FRPRecordType300;

// Records whose fields the combat set-up reads.
class FRPCombatGridRecord : public FRPImageRecord<kRecordCombatGrid, 2192> {};
class FRPCombatTrRecord : public FRPImageRecord<kRecordCombatTr, 88> {};
class FRPCombatSpRecord : public FRPImageRecord<kRecordCombatSp, 28> {};
class FRPEnemyRecord : public FRPImageRecord<kRecordEnemy, 60> {};
class FRPFormationRecord : public FRPImageRecord<kRecordFormation, 20> {};
class FRPRecordType10710 : public FRPImageRecord<kRecord10710, 12> {};

// Combat scenario (table 10700, keys 20000-26999): its state (2 = finished) and the
// chapters it belongs to; the other fields are the combat set-up's.
class FRPCombatScenarioRecord : public FRPImageRecord<kRecordCombatScenario, 352> {
public:
    static constexpr int32_t kFinished = 2;

    int32_t mState = 0;
    uint16_t mChapterMask = 0;

protected:
    void Layout(FRPRecordLayout& layout) override;
};

// City screen (table 11500, key = city number).
class FRPCityRecord : public FRPImageRecord<kRecordCity, 76> {
public:
    static constexpr int kLocations = 6;

    uint32_t mPicture = 0;
    uint16_t mLabelLeft = 0;
    uint16_t mLabelTop = 0;
    uint16_t mLabelRight = 0;
    uint16_t mUnused = 0;
    uint32_t mLowestSound = 0;
    uint32_t mHighestSound = 0;
    std::array<uint32_t, kLocations> mTargets{};
    std::array<uint16_t, kLocations> mLocationX{};
    std::array<uint16_t, kLocations> mLocationY{};

protected:
    void Layout(FRPRecordLayout& layout) override;
};

// Room (table 11600, key = room number): opening and closing time (low words of FRPTime).
class FRPRoomRecord : public FRPImageRecord<kRecordRoom, 12> {
public:
    uint16_t mOpening = 0;
    uint16_t mClosing = 0;

protected:
    void Layout(FRPRecordLayout& layout) override;
};

class FRPRecordType11610 : public FRPImageRecord<kRecord11610, 12> {};

// The flag record (table 30000, key 1): every flag, counter and remembered time.
class FRPFlagRecord : public FRPImageRecord<kRecordFlags, 9008> {
public:
    static constexpr int kFlags = 2000;
    static constexpr int kCounters = 200;
    static constexpr int kTimes = 50;

    std::array<int32_t, kFlags> mFlags{};
    std::array<int32_t, kCounters> mCounters{};
    std::array<uint32_t, kTimes> mTimes{}; // packed FRPTime values

protected:
    void Layout(FRPRecordLayout& layout) override;
};

// Dynamic 3D object (table 13000, key = object number).
class FRPDynamicObjectRecord : public FRPImageRecord<kRecordDynamicObject, 16> {
public:
    uint16_t mThingType = 0;
    uint16_t mReference = 0;
    int32_t mThingId = 0; // 0 = none

protected:
    void Layout(FRPRecordLayout& layout) override;
};
