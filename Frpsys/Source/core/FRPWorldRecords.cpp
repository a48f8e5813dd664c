/*
 * Gives the byte offsets of the fields in the fixed record images. One Layout function serves both
 * directions: Encode runs it to store members into the image, Decode to load them, so a changed
 * offset changes reading and writing together. The base class moves the key at byte 4 before
 * Layout runs, so no offset here is below 6.
 */
#include "FRPWorldRecords.h"

void FRPChapterRecord::Layout(FRPRecordLayout& layout) {
    // Bytes 6 and 7 belong to no field and go back as they were read.
    layout.I32(8, mLevel);
    layout.I32(12, mCameraX);
    layout.I32(16, mCameraY);
    layout.I32(20, mHeading);
    layout.I32(24, mExtra);
}

void FRPBeadRecord::Layout(FRPRecordLayout& layout) {
    layout.I16s(6, mPattern);
    layout.I16s(16, mTray);
    layout.I16s(36, mTrade);
}

void FRPSpellRecord::Layout(FRPRecordLayout& layout) {
    layout.U16(6, mGroup);
    layout.U16s(8, mValues);
    layout.U16(14, mLowestLevel);
    layout.U16(16, mHighestLevel);
    layout.U16(18, mLevelStep);
    layout.U16(20, mValue);
    layout.U16(22, mBase);
    layout.U16(24, mMode);
    layout.U16(26, mPercent);
    layout.U16(28, mExtra);
    layout.U16s(30, mComponents);
    layout.U16(40, mFirstFlags);
    layout.U16(42, mSecondFlags);
}

void FRPItemRecord::Layout(FRPRecordLayout& layout) {
    layout.U16(6, mKind);
    layout.U16(8, mView);
    layout.U16(10, mLoop);
    layout.U16(12, mCel);
    layout.I16(14, mValue);
    layout.U8(16, mWidth);
    layout.U8(17, mHeight);
    layout.U8(18, mMaximum);
    layout.U32(20, mAttributes);
    layout.U16(24, mProtection);
    // Byte 19 has no field, since the 32-bit value starts at 20.
    layout.U16(26, mDurability);
    layout.U16(28, mBlockValue);
    layout.U16(30, mWeaponValue);
    layout.U16s(32, mDamage);
    layout.U16s(38, mToHit);
    layout.U16(44, mRangedDamage);
    layout.U16(46, mAccuracy);
    layout.U16(48, mAmmunitionDamage);
    layout.U16(50, mShelfLife);
}

void FRPRecordType260::Layout(FRPRecordLayout& layout) {
    layout.U16(6, mState);
    layout.U16(8, mCaptionNoun);
    layout.U16(10, mTopicNoun);
}

void FRPRecordType300::Layout(FRPRecordLayout& layout) {
    layout.U16s(6, mKeywords);
    // The embedded record has its own encode and decode, so it is handed its 16 bytes, 44 to 59,
    // instead of this layout. Bytes 38 to 43, after the keywords, have no field.
    if (layout.Storing())
        mPart.Encode(layout.At(kPartAt));
    else
        mPart.Decode(layout.At(kPartAt));
}

void FRPCombatScenarioRecord::Layout(FRPRecordLayout& layout) {
    layout.I32(8, mState);
    layout.U16(12, mChapterMask);
}

void FRPCityRecord::Layout(FRPRecordLayout& layout) {
    layout.U32(8, mPicture);
    layout.U16(12, mLabelLeft);
    layout.U16(14, mLabelTop);
    layout.U16(16, mLabelRight);
    layout.U16(18, mUnused);
    layout.U32(20, mLowestSound);
    layout.U32(24, mHighestSound);
    layout.U32s(28, mTargets);
    layout.U16s(52, mLocationX);
    layout.U16s(64, mLocationY);
}

void FRPRoomRecord::Layout(FRPRecordLayout& layout) {
    layout.U16(6, mOpening);
    layout.U16(8, mClosing);
}

void FRPFlagRecord::Layout(FRPRecordLayout& layout) {
    // The three arrays fill the image to its end: flags at 8 to 8007, counters at 8008 to 8807,
    // times at 8808 to 9007.
    layout.I32s(8, mFlags);
    layout.I32s(8 + 4 * kFlags, mCounters);
    layout.U32s(8 + 4 * (kFlags + kCounters), mTimes);
}

void FRPDynamicObjectRecord::Layout(FRPRecordLayout& layout) {
    layout.U16(6, mThingType);
    layout.U16(8, mReference);
    layout.I32(12, mThingId);
}
