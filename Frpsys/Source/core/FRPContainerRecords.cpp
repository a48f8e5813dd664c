/*
 * Stores a container as a fixed head, a counted entry list and a tail supplied by the derived
 * class. Write and Read in the base class run the whole stream and call the tail hooks last, so a
 * derived type adds its own fields by overriding Init, TailSize and the two tail functions. Fields
 * must go out and come back in the same order.
 */
#include "FRPContainerRecords.h"

#include "FRPRecordStream.h"

#include <cstdint>

namespace {
// The entry count is stored as a u16, so a longer list could not be written.
constexpr size_t kMaxEntries = UINT16_MAX;
}

int FRPContainerRecord::Size() {
    // A locked container with 3 entries gives 6 + 6 * 3 + 4 = 28 bytes.
    return kFixedSize + kEntrySize * NumEntries() + TailSize();
}

void FRPContainerRecord::Init() {
    mKey = 0;
    mKind = 0;
    mEntries.clear();
}

int FRPContainerRecord::AddEntry(uint16_t itemId, uint32_t attributes) {
    if (mEntries.size() >= kMaxEntries)
        return 0;
    mEntries.push_back(FRPContainerEntry{itemId, attributes});
    return 1;
}

FRPContainerEntry* FRPContainerRecord::GetEntry(int i) {
    return i >= 0 && i < NumEntries() ? &mEntries[static_cast<size_t>(i)] : nullptr;
}

int FRPContainerRecord::RemoveEntry(int i) {
    if (i < 0 || i >= NumEntries())
        return 0;
    mEntries.erase(mEntries.begin() + i);
    return 1;
}

int FRPContainerRecord::Write(int file) {
    FRPStreamWriter out(file);
    out.U16(mKey);
    out.U16(mKind);
    out.Count(mEntries.size());
    for (const FRPContainerEntry& entry : mEntries) {
        out.U16(entry.mItemId);
        out.U32(entry.mAttributes);
    }
    WriteTail(out);
    return out.Ok() ? 1 : 0;
}

int FRPContainerRecord::Read(int file) {
    // Init is virtual, so this also zeroes the derived tail fields, and it drops entries left from
    // an earlier read.
    Init();
    FRPStreamReader in(file);
    uint16_t count = 0;
    if (!in.U16(mKey) || !in.U16(mKind) || !in.U16(count))
        return 0;
    for (uint16_t i = 0; i < count; ++i) {
        FRPContainerEntry entry;
        if (!in.U16(entry.mItemId) || !in.U32(entry.mAttributes))
            return 0;
        mEntries.push_back(entry);
    }
    // The tail hook returns nothing, so a short tail has to show in the reader's state.
    ReadTail(in);
    return in.Ok() ? 1 : 0;
}

void FRPLockedContainerRecord::Init() {
    FRPContainerRecord::Init();
    mLockWord = mSpecialWord = 0;
}

void FRPLockedContainerRecord::WriteTail(FRPStreamWriter& out) {
    out.U16(mLockWord);
    out.U16(mSpecialWord);
}

void FRPLockedContainerRecord::ReadTail(FRPStreamReader& in) {
    if (in.U16(mLockWord))
        in.U16(mSpecialWord);
}

void FRPCardContainerRecord::Init() {
    FRPContainerRecord::Init();
    mAcceptedKinds = 0;
    mGridValues.fill(0);
}

void FRPCardContainerRecord::WriteTail(FRPStreamWriter& out) {
    out.U32(mAcceptedKinds);
    for (uint8_t v : mGridValues)
        out.U8(v);
}

void FRPCardContainerRecord::ReadTail(FRPStreamReader& in) {
    if (!in.U32(mAcceptedKinds))
        return;
    for (uint8_t& v : mGridValues)
        if (!in.U8(v))
            return;
}
