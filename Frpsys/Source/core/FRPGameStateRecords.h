// The game-state records of "TRW_GSVG.WDB", filled by the saved-game writer and read by
// the restore: one party-member record per party slot (type 9100, keys 9101-9104) and the
// game record (type 9000, key 9100). Both store their own stream: the fields in the order
// declared below, little-endian, each list as a u16 count and its elements.
#pragma once

#include "AbsGLWorldRecord.h"
#include "FRPRecordType.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class FRPStreamReader;
class FRPStreamWriter;

// An item with one time: worn items and party packs (expiry), inventory items (time
// stamp). 10 bytes.
struct FRPItemEntry {
    uint16_t mItemId = 0;
    uint32_t mAttributes = 0;
    uint32_t mTime = 0;
};

// An active item with its timed bonuses. 36 bytes.
struct FRPActiveItemEntry {
    static constexpr int kStatBonuses = 4;  // statistics 2, 4, 5, 6
    static constexpr int kSkillBonuses = 7; // skills 1, 2, 5, 7, 11, 12, 13

    uint16_t mItemId = 0;
    uint32_t mAttributes = 0;
    uint32_t mTimeStamp = 0;
    uint32_t mValue = 0;
    std::array<uint16_t, kStatBonuses> mStatBonus{};
    std::array<uint16_t, kSkillBonuses> mSkillBonus{};
};

// A skill: type, its first 32-bit value, four values (the second its level), one more
// u16 and one more u32. 20 bytes.
struct FRPSkillEntry {
    uint16_t mType = 0;
    uint32_t mFirst = 0;
    std::array<uint16_t, 4> mValues{};
    uint16_t mMore = 0;
    uint32_t mLast = 0;
};

struct FRPResearchEntry {
    uint16_t mSpell = 0;
    uint16_t mPoints = 0;
};

class FRPPartyMemberRecord : public AbsGLWorldRecord {
public:
    static constexpr uint16_t kTypeId = kRecordPartyMember;
    static constexpr int kFixedSize = 56;
    static constexpr int kStats = 14;

    uint16_t mKey = 0;
    uint32_t mInParty = 0;
    uint32_t mSecondFlag = 0;
    // health, maximum health, speed, maximum speed, range, maximum range, stamina, maximum
    // stamina, strength, maximum strength, fatigue, incapacity, poison, starvation
    std::array<int16_t, kStats> mStats{};
    uint16_t mResearchSpell = 0;
    uint16_t mLastPowerLevel = 0;
    uint32_t mFurtherValue = 0;
    std::vector<FRPItemEntry> mWorn;
    std::vector<FRPActiveItemEntry> mActive;
    std::vector<FRPItemEntry> mInventory;
    std::vector<FRPSkillEntry> mSkills; // ordinary, then magic
    std::vector<FRPResearchEntry> mResearch;

    int Write(int file) override;
    int Read(int file) override;
    int Size() override;
    uint16_t TypeId() override { return kTypeId; }
    Storage StorageKind() const override { return Storage::kOwnStream; }

    void AddWorn(const FRPItemEntry& e) { mWorn.push_back(e); }
    void AddActive(const FRPActiveItemEntry& e) { mActive.push_back(e); }
    void AddInventory(const FRPItemEntry& e) { mInventory.push_back(e); }
    void AddSkill(const FRPSkillEntry& e) { mSkills.push_back(e); }
    void AddResearch(const FRPResearchEntry& e) { mResearch.push_back(e); }

private:
    void Reset();
};

struct FRPPartySpellEntry {
    uint16_t mSpellId = 0;
    uint32_t mWakeUp = 0;
    uint16_t mValue = 0;
    uint32_t mIconView = 0;
    uint16_t mIconLoop = 0;
    uint16_t mIconCel = 0;
};

struct FRPScheduledScript {
    std::string mText; // stored without a terminator, at most 65,535 bytes
    uint32_t mDue = 0;
};

class FRPGameStateRecord : public AbsGLWorldRecord {
public:
    static constexpr uint16_t kTypeId = kRecordGameState;
    static constexpr int kFixedSize = 119;
    static constexpr int kNoteKinds = 6;
    static constexpr uint16_t kNoLevel = 0xFFFF;

    uint16_t mKey = 0;
    uint32_t mVersion = 0;
    uint16_t mCombatLevel = 0;
    uint16_t mAssistLevel = 0;
    uint16_t mWalkStep = 0;
    uint16_t mTurnStep = 0;
    uint16_t mNextEncounter = 0;
    uint32_t mSmallView = 0;
    uint32_t mLowDetail = 0;
    // containers, places 1, persons, drops, places 4, places 5
    std::array<uint32_t, kNoteKinds> mNotes{};
    uint32_t mAutoTraining = 0;
    uint32_t mAutoResearch = 0;
    uint32_t mCombatAssist = 0;
    uint32_t mConfinedMode = 0;
    uint32_t mMovementPanel = 0;
    uint32_t mSpeech = 0;
    uint32_t mAmbientSound = 0; // stored right after the small-view word
    uint16_t mMapX = 0;
    uint16_t mMapY = 0;
    uint8_t mChapter = 0;
    uint32_t mClock = 0;
    uint32_t mCheatBits = 0;
    uint32_t mMessageBits = 0;
    uint32_t mOtherGroupTime = 0;
    uint16_t mLevel = 0; // kNoLevel when the party is in no 3D level
    uint32_t mPosX = 0;
    uint32_t mPosY = 0;
    uint32_t mHeading = 0;
    std::vector<FRPItemEntry> mFirstPack;
    std::vector<FRPItemEntry> mSecondPack;
    std::vector<FRPPartySpellEntry> mSpells;
    std::vector<FRPScheduledScript> mScripts;

    int Write(int file) override;
    int Read(int file) override;
    int Size() override;
    uint16_t TypeId() override { return kTypeId; }
    Storage StorageKind() const override { return Storage::kOwnStream; }

    void AddFirstPack(const FRPItemEntry& e) { mFirstPack.push_back(e); }
    void AddSecondPack(const FRPItemEntry& e) { mSecondPack.push_back(e); }
    void AddSpell(const FRPPartySpellEntry& e) { mSpells.push_back(e); }
    // False when the text is longer than a stored script can be.
    bool AddScript(const std::string& text, uint32_t due);

private:
    void Reset();
};
