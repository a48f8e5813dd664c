// The container records of "TRW_CONT.WDB": plain containers and piles (type 400), chests
// (410) and card-list or owned containers (10330). Each stores its own stream:
//   u16 key, u16 kind, u16 count, count x {u16 item id; u32 attribute word},
// then for type 410 u16 lock word and u16 special word, for type 10330 a u32 mask of the
// accepted item kinds and five 8-bit values.
#pragma once

#include "AbsGLWorldRecord.h"
#include "FRPRecordType.h"

#include <array>
#include <cstdint>
#include <vector>

class FRPStreamReader;
class FRPStreamWriter;

struct FRPContainerEntry {
    uint16_t mItemId = 0;
    uint32_t mAttributes = 0;
};

class FRPContainerRecord : public AbsGLWorldRecord {
public:
    static constexpr uint16_t kTypeId = kRecordContainer;
    static constexpr int kFixedSize = 6;
    static constexpr int kEntrySize = 6;

    uint16_t mKey = 0;
    uint16_t mKind = 0;

    FRPContainerRecord() = default;

    int Write(int file) override;
    int Read(int file) override;
    int Size() override;
    uint16_t TypeId() override { return kTypeId; }
    Storage StorageKind() const override { return Storage::kOwnStream; }

    // Key 0, kind 0, no entries.
    virtual void Init();
    // Appends an entry (equal items are two entries): 1, or 0 when the list is full.
    int AddEntry(uint16_t itemId, uint32_t attributes);
    // The entry at i, or null when i is out of range.
    FRPContainerEntry* GetEntry(int i);
    // 0 when i is out of range, else 1.
    int RemoveEntry(int i);
    int NumEntries() const { return static_cast<int>(mEntries.size()); }

protected:
    virtual int TailSize() { return 0; }
    virtual void WriteTail(FRPStreamWriter&) {}
    virtual void ReadTail(FRPStreamReader&) {}

private:
    std::vector<FRPContainerEntry> mEntries;
};

// A chest: lock word (low byte ease, 200 or more unlocked; high byte trap knowledge) and
// special word (0 plain, 1-4 traps, 5 and 7 bead puzzle, 6 and 8 lever puzzle).
class FRPLockedContainerRecord : public FRPContainerRecord {
public:
    static constexpr uint16_t kTypeId = kRecordLockedContainer;

    uint16_t mLockWord = 0;
    uint16_t mSpecialWord = 0;

    uint16_t TypeId() override { return kTypeId; }
    void Init() override;

protected:
    int TailSize() override { return 4; }
    void WriteTail(FRPStreamWriter& out) override;
    void ReadTail(FRPStreamReader& in) override;
};

// A card list or owned grid: the accepted item kinds (bit i: kind i + 1) and five values
// its grid keeps while shown.
class FRPCardContainerRecord : public FRPContainerRecord {
public:
    static constexpr uint16_t kTypeId = kRecordCardContainer;
    static constexpr int kGridValues = 5;

    uint32_t mAcceptedKinds = 0;
    std::array<uint8_t, kGridValues> mGridValues{};

    uint16_t TypeId() override { return kTypeId; }
    void Init() override;

protected:
    int TailSize() override { return 4 + kGridValues; }
    void WriteTail(FRPStreamWriter& out) override;
    void ReadTail(FRPStreamReader& in) override;
};
