/*
 * Turns a party member and the general game state into flat streams and back. Each record writes
 * its single fields first and then its lists, where PutList and GetList handle the u16 count and a
 * small function per element type handles the fields. The stream carries no field names or tags,
 * so Write, Read and the entry sizes used by Size have to change together. Both Read functions
 * start from Reset, since GetList only appends.
 */
#include "FRPGameStateRecords.h"

#include "FRPRecordStream.h"

#include <cstdint>

namespace {

// A u16 item id, u32 attributes and a u32 time: 2 + 4 + 4.
constexpr int kItemEntrySize = 10;
// The four leading fields take 2 + 4 + 4 + 4 = 14 bytes, so the two bonus arrays together have to
// make up the other 22.
constexpr int kActiveEntrySize = 36;
// The single fields take 2 + 4 + 2 + 4 = 12 bytes, which leaves 8 for mValues.
constexpr int kSkillEntrySize = 20;
constexpr int kResearchEntrySize = 4;
// The spell fields in stream order: 2 + 4 + 2 + 4 + 2 + 2.
constexpr int kSpellEntrySize = 16;
// A u16 length before the text and a u32 due time after it.
constexpr int kScriptOverhead = 6;

// Counts are stored as u16, so 65535 elements make the longest list that can be written.
template <class T> bool Countable(const std::vector<T>& list) {
    return list.size() <= UINT16_MAX;
}

// A list: its count, then each element through the writer function.
template <class T, class Fn>
void PutList(FRPStreamWriter& out, const std::vector<T>& list, Fn put) {
    out.Count(list.size());
    for (const T& e : list)
        put(out, e);
}

// A list read element by element; false at the first short read.
template <class T, class Fn> bool GetList(FRPStreamReader& in, std::vector<T>& list, Fn get) {
    uint16_t count = 0;
    if (!in.U16(count))
        return false;
    // The index can't wrap before the loop ends, because count is at most 65535 and the loop stops
    // when i reaches it.
    for (uint16_t i = 0; i < count; ++i) {
        T e;
        if (!get(in, e))
            return false;
        list.push_back(std::move(e));
    }
    return true;
}

void PutItem(FRPStreamWriter& out, const FRPItemEntry& e) {
    out.U16(e.mItemId);
    out.U32(e.mAttributes);
    out.U32(e.mTime);
}

bool GetItem(FRPStreamReader& in, FRPItemEntry& e) {
    return in.U16(e.mItemId) && in.U32(e.mAttributes) && in.U32(e.mTime);
}

} // namespace

void FRPPartyMemberRecord::Reset() {
    mKey = 0;
    mInParty = mSecondFlag = 0;
    mStats.fill(0);
    mResearchSpell = mLastPowerLevel = 0;
    mFurtherValue = 0;
    mWorn.clear();
    mActive.clear();
    mInventory.clear();
    mSkills.clear();
    mResearch.clear();
}

// Only the list elements are added here, so kFixedSize has to cover the single fields and the five
// list counts. Two worn items and one skill add 2 * 10 + 20 = 40 bytes.
int FRPPartyMemberRecord::Size() {
    return kFixedSize + kItemEntrySize * static_cast<int>(mWorn.size()) +
           kActiveEntrySize * static_cast<int>(mActive.size()) +
           kItemEntrySize * static_cast<int>(mInventory.size()) +
           kSkillEntrySize * static_cast<int>(mSkills.size()) +
           kResearchEntrySize * static_cast<int>(mResearch.size());
}

int FRPPartyMemberRecord::Write(int file) {
    // The lists are measured before the writer is made, so an oversized one is refused without
    // leaving a partial stream.
    if (!Countable(mWorn) || !Countable(mActive) || !Countable(mInventory) || !Countable(mSkills) ||
        !Countable(mResearch))
        return 0;
    FRPStreamWriter out(file);
    out.U16(mKey);
    out.U32(mInParty);
    out.U32(mSecondFlag);
    for (int16_t v : mStats)
        out.I16(v);
    out.U16(mResearchSpell);
    out.U16(mLastPowerLevel);
    out.U32(mFurtherValue);
    PutList(out, mWorn, PutItem);
    PutList(out, mActive, [](FRPStreamWriter& o, const FRPActiveItemEntry& e) {
        o.U16(e.mItemId);
        o.U32(e.mAttributes);
        o.U32(e.mTimeStamp);
        o.U32(e.mValue);
        for (uint16_t v : e.mStatBonus)
            o.U16(v);
        for (uint16_t v : e.mSkillBonus)
            o.U16(v);
    });
    PutList(out, mInventory, PutItem);
    PutList(out, mSkills, [](FRPStreamWriter& o, const FRPSkillEntry& e) {
        o.U16(e.mType);
        o.U32(e.mFirst);
        for (uint16_t v : e.mValues)
            o.U16(v);
        o.U16(e.mMore);
        o.U32(e.mLast);
    });
    PutList(out, mResearch, [](FRPStreamWriter& o, const FRPResearchEntry& e) {
        o.U16(e.mSpell);
        o.U16(e.mPoints);
    });
    // The single puts are not tested one by one; the writer's state answers for them together.
    return out.Ok() ? 1 : 0;
}

// On a short read the values and list elements already read stay in the record, so after a result
// of 0 its contents are incomplete.
int FRPPartyMemberRecord::Read(int file) {
    Reset();
    FRPStreamReader in(file);
    if (!in.U16(mKey) || !in.U32(mInParty) || !in.U32(mSecondFlag))
        return 0;
    for (int16_t& v : mStats)
        if (!in.I16(v))
            return 0;
    if (!in.U16(mResearchSpell) || !in.U16(mLastPowerLevel) || !in.U32(mFurtherValue))
        return 0;
    // The lists have to be read in the order Write puts them. The && chain keeps a later list from
    // being read once an earlier one has come up short.
    const bool read = GetList(in, mWorn, GetItem) &&
                      GetList(in, mActive,
                              [](FRPStreamReader& i, FRPActiveItemEntry& e) {
                                  if (!i.U16(e.mItemId) || !i.U32(e.mAttributes) ||
                                      !i.U32(e.mTimeStamp) || !i.U32(e.mValue))
                                      return false;
                                  for (uint16_t& v : e.mStatBonus)
                                      if (!i.U16(v))
                                          return false;
                                  for (uint16_t& v : e.mSkillBonus)
                                      if (!i.U16(v))
                                          return false;
                                  return true;
                              }) &&
                      GetList(in, mInventory, GetItem) &&
                      GetList(in, mSkills,
                              [](FRPStreamReader& i, FRPSkillEntry& e) {
                                  if (!i.U16(e.mType) || !i.U32(e.mFirst))
                                      return false;
                                  for (uint16_t& v : e.mValues)
                                      if (!i.U16(v))
                                          return false;
                                  return i.U16(e.mMore) && i.U32(e.mLast);
                              }) &&
                      GetList(in, mResearch, [](FRPStreamReader& i, FRPResearchEntry& e) {
                          return i.U16(e.mSpell) && i.U16(e.mPoints);
                      });
    return read ? 1 : 0;
}

void FRPGameStateRecord::Reset() {
    mKey = 0;
    mVersion = 0;
    mCombatLevel = mAssistLevel = mWalkStep = mTurnStep = mNextEncounter = 0;
    mSmallView = mLowDetail = 0;
    mNotes.fill(0);
    mAutoTraining = mAutoResearch = mCombatAssist = 0;
    mConfinedMode = mMovementPanel = mSpeech = mAmbientSound = 0;
    mMapX = mMapY = 0;
    mChapter = 0;
    mClock = mCheatBits = mMessageBits = mOtherGroupTime = 0;
    mLevel = 0;
    mPosX = mPosY = mHeading = 0;
    mFirstPack.clear();
    mSecondPack.clear();
    mSpells.clear();
    mScripts.clear();
}

// The text's length is stored as a u16, so a text of 65536 bytes or more is refused and the list
// stays unchanged.
bool FRPGameStateRecord::AddScript(const std::string& text, uint32_t due) {
    if (text.size() > UINT16_MAX)
        return false;
    mScripts.push_back(FRPScheduledScript{text, due});
    return true;
}

int FRPGameStateRecord::Size() {
    int scripts = 0;
    // A 12-character script counts 12 + 6 = 18 bytes.
    for (const FRPScheduledScript& s : mScripts)
        scripts += static_cast<int>(s.mText.size()) + kScriptOverhead;
    return kFixedSize + kItemEntrySize * static_cast<int>(mFirstPack.size() + mSecondPack.size()) +
           kSpellEntrySize * static_cast<int>(mSpells.size()) + scripts;
}

int FRPGameStateRecord::Write(int file) {
    if (!Countable(mFirstPack) || !Countable(mSecondPack) || !Countable(mSpells) ||
        !Countable(mScripts))
        return 0;
    // One text too long for its u16 length makes the whole record fail before the writer is made.
    for (const FRPScheduledScript& s : mScripts)
        if (s.mText.size() > UINT16_MAX)
            return 0;
    FRPStreamWriter out(file);
    out.U16(mKey);
    out.U32(mVersion);
    out.U16(mCombatLevel);
    out.U16(mAssistLevel);
    out.U16(mWalkStep);
    out.U16(mTurnStep);
    out.U16(mNextEncounter);
    out.U32(mSmallView);
    // The stream order is not the order of Reset: mAmbientSound stands between mSmallView and
    // mLowDetail, apart from mSpeech. Read follows the same order.
    out.U32(mAmbientSound);
    out.U32(mLowDetail);
    for (uint32_t v : mNotes)
        out.U32(v);
    out.U32(mAutoTraining);
    out.U32(mAutoResearch);
    out.U32(mCombatAssist);
    out.U32(mConfinedMode);
    out.U32(mMovementPanel);
    out.U32(mSpeech);
    out.U16(mMapX);
    out.U16(mMapY);
    // This is the one single-byte field of the head. The fields before it add up to an even size,
    // so the clock after it starts at an odd offset, which is no trouble while fields are written
    // one by one.
    out.U8(mChapter);
    out.U32(mClock);
    out.U32(mCheatBits);
    out.U32(mMessageBits);
    out.U32(mOtherGroupTime);
    out.U16(mLevel);
    out.U32(mPosX);
    out.U32(mPosY);
    out.U32(mHeading);
    PutList(out, mFirstPack, PutItem);
    PutList(out, mSecondPack, PutItem);
    PutList(out, mSpells, [](FRPStreamWriter& o, const FRPPartySpellEntry& e) {
        o.U16(e.mSpellId);
        o.U32(e.mWakeUp);
        o.U16(e.mValue);
        o.U32(e.mIconView);
        o.U16(e.mIconLoop);
        o.U16(e.mIconCel);
    });
    PutList(out, mScripts, [](FRPStreamWriter& o, const FRPScheduledScript& s) {
        o.Count(s.mText.size());
        // The text goes out without a terminating zero, so the length in front is what tells the
        // reader where it ends.
        o.Bytes(s.mText.data(), static_cast<int>(s.mText.size()));
        o.U32(s.mDue);
    });
    return out.Ok() ? 1 : 0;
}

int FRPGameStateRecord::Read(int file) {
    Reset();
    FRPStreamReader in(file);
    // Once read turns false, the && chains skip every later read, so the remaining fields keep the
    // zeros from Reset and the lists stay empty.
    bool read = in.U16(mKey) && in.U32(mVersion) && in.U16(mCombatLevel) && in.U16(mAssistLevel) &&
                in.U16(mWalkStep) && in.U16(mTurnStep) && in.U16(mNextEncounter) &&
                in.U32(mSmallView) && in.U32(mAmbientSound) && in.U32(mLowDetail);
    for (uint32_t& v : mNotes)
        read = read && in.U32(v);
    read = read && in.U32(mAutoTraining) && in.U32(mAutoResearch) && in.U32(mCombatAssist) &&
           in.U32(mConfinedMode) && in.U32(mMovementPanel) && in.U32(mSpeech) && in.U16(mMapX) &&
           in.U16(mMapY) && in.U8(mChapter) && in.U32(mClock) && in.U32(mCheatBits) &&
           in.U32(mMessageBits) && in.U32(mOtherGroupTime) && in.U16(mLevel) && in.U32(mPosX) &&
           in.U32(mPosY) && in.U32(mHeading);
    read = read && GetList(in, mFirstPack, GetItem) && GetList(in, mSecondPack, GetItem) &&
           GetList(in, mSpells,
                   [](FRPStreamReader& i, FRPPartySpellEntry& e) {
                       return i.U16(e.mSpellId) && i.U32(e.mWakeUp) && i.U16(e.mValue) &&
                              i.U32(e.mIconView) && i.U16(e.mIconLoop) && i.U16(e.mIconCel);
                   }) &&
           GetList(in, mScripts, [](FRPStreamReader& i, FRPScheduledScript& s) {
               uint16_t length = 0;
               return i.U16(length) && i.Text(s.mText, length) && i.U32(s.mDue);
           });
    return read ? 1 : 0;
}
