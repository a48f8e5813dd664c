// The 3D world's records: the element records of a level (fixed images, QuorRecordImage.h),
// the level record of table "WORLD" and the per-level difference record of "WRLDDIFF"
// (own streams of their elements), and the thing index and the view state of "DRS".
// Lookups are linear in list order; the first match wins.
#pragma once

#include "QuorRecordImage.h"
#include "QuorRecordType.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A level object the renderer can report (28 bytes).
class QuorStaticThingRecord : public QuorImageRecord<kQuorStaticThing, 28> {
public:
    enum Kind : int32_t { kWall = 1, kFloor = 2, kThing = 3 };

    uint16_t mNumber = 0;
    int32_t mKind = 0;
    int32_t mSourceId = 0; // the linedef or sector tag, or the THINGS object id
    uint16_t mObjectId = 0;
    int32_t mX = 0;
    int32_t mY = 0;

protected:
    void Fields(QuorFieldCursor& cursor) override;
};

// A line whose crossing preloads a neighbouring level (12 bytes).
class QuorNeighbourLineRecord : public QuorImageRecord<kQuorNeighbourLine, 12> {
public:
    uint16_t mNumber = 0;
    int16_t mLineTag = 0;
    int16_t mLevel = 0;

protected:
    void Fields(QuorFieldCursor& cursor) override;
};

// A line that moves the party into another level (12 bytes).
class QuorTeleportLineRecord : public QuorImageRecord<kQuorTeleportLine, 12> {
public:
    uint16_t mNumber = 0;
    int16_t mLineTag = 0;
    int16_t mLevel = 0;
    int16_t mDestinationTag = 0; // 1..4

protected:
    void Fields(QuorFieldCursor& cursor) override;
};

// A line whose crossing calls the trigger handler (12 bytes).
class QuorEventLineRecord : public QuorImageRecord<kQuorEventLine, 12> {
public:
    uint16_t mNumber = 0;
    int16_t mLineTag = 0;
    uint16_t mObjectId = 0;

protected:
    void Fields(QuorFieldCursor& cursor) override;
};

// A sky texture name of a level (20 bytes).
class QuorTextureNameRecord : public QuorImageRecord<kQuorTextureName, 20> {
public:
    static constexpr int kNameSize = 14;

    uint16_t mNumber = 0;
    std::array<char, kNameSize> mName{};

    // The name up to its first NUL (at most 14 characters).
    std::string Name() const;
    // Keeps at most 13 characters, so the stored name stays NUL-terminated.
    void SetName(const std::string& name);

protected:
    void Fields(QuorFieldCursor& cursor) override;
};

// A thing the game added or changed in a level (56 bytes).
class QuorThingRecord : public QuorImageRecord<kQuorThing, 56> {
public:
    uint16_t mSequence = 0;
    int32_t mKind = QuorStaticThingRecord::kThing;
    int32_t mObjectId = 0;
    int16_t mGroup = 0;
    int32_t mFirstX = 0;
    int32_t mFirstY = 0;
    int32_t mThingId = 0;
    int32_t mX = 0;
    int32_t mY = 0;
    int32_t mAngle = 0;
    int32_t mSpriteRow = -1;
    int32_t mLiveSlot = 0; // run time
    int32_t mVisible = 1;  // 1 shown, 0 hidden

protected:
    void Fields(QuorFieldCursor& cursor) override;
};

// The view's saved state, record 5 of "DRS" (108 bytes).
class QuorViewStateRecord : public QuorImageRecord<kQuorViewState, 108> {
public:
    static constexpr int kSlots = 5;
    struct SoundSlot {
        int16_t sound = -1;
        int32_t minimumTicks = 900;
        int32_t maximumTicks = 3600;
        int32_t dueTick = 900;
    };

    int16_t mKey = 0;
    int32_t mActive = 0;
    int32_t mSavedTicks = 0;
    int16_t mVolumeMinimum = 12;
    int16_t mVolumeMaximum = 0;
    uint8_t mAmbientStage = 0;
    int16_t mLoopSound = 0;
    int16_t mLoopVolume = 127;
    std::array<SoundSlot, kSlots> mSlots{};

protected:
    void Fields(QuorFieldCursor& cursor) override;
};

// The records that move their own byte stream.
class QuorStreamRecord : public AbsGLWorldRecord {
public:
    Storage StorageKind() const override { return Storage::kOwnStream; }
};

// A level of table "WORLD": its key and five element lists, stored as the key, then per
// list a u16 count and the elements by their own Write.
class QuorLevelRecord : public QuorStreamRecord {
public:
    static constexpr uint16_t kTypeId = kQuorLevel;
    static constexpr int kEmptySize = 12;

    uint16_t mKey = 0;
    std::vector<QuorStaticThingRecord> mStaticThings;
    std::vector<QuorNeighbourLineRecord> mNeighbourLines;
    std::vector<QuorTeleportLineRecord> mTeleportLines;
    std::vector<QuorEventLineRecord> mEventLines;
    std::vector<QuorTextureNameRecord> mTextureNames;

    int Write(int file) override;
    int Read(int file) override;
    int Size() override;
    uint16_t TypeId() override { return kTypeId; }

    const QuorStaticThingRecord* FindStaticThing(int32_t kind, int32_t sourceId) const;
    const QuorStaticThingRecord* FindStaticThingByObject(uint16_t objectId) const;
    const QuorNeighbourLineRecord* FindNeighbourLine(int16_t lineTag) const;
    const QuorTeleportLineRecord* FindTeleportLine(int16_t lineTag) const;
    const QuorEventLineRecord* FindEventLine(int16_t lineTag) const;
    // The extra texture name at a position of its list, or null.
    const QuorTextureNameRecord* TextureNameAt(size_t position) const;
};

// The things of one level that the game added or changed, in table "WRLDDIFF": key, next
// sequence number, count, then the type-11 elements.
class QuorLevelDiffRecord : public QuorStreamRecord {
public:
    static constexpr uint16_t kTypeId = kQuorLevelDiff;
    static constexpr int kEmptySize = 6;

    uint16_t mKey = 0;
    uint16_t mNextSequence = 1;
    std::vector<QuorThingRecord> mThings;
    int32_t mChanged = 0; // run time: cleared by Write and by Read

    int Write(int file) override;
    int Read(int file) override;
    int Size() override;
    uint16_t TypeId() override { return kTypeId; }

    // The next sequence number; the stored one counts on.
    uint16_t NextSequence() { return mNextSequence++; }
    // Appends a copy of the thing and marks the record changed.
    void Append(const QuorThingRecord& thing);
    // Drops every thing with the id; marks the record changed when one went.
    void Remove(int32_t thingId);

    QuorThingRecord* FindThing(int32_t kind, int32_t objectId);
    QuorThingRecord* FindByGroup(int16_t group);
    QuorThingRecord* FindByThingId(int32_t thingId);
};

// The thing index, record 23 of "DRS": which level holds each thing id, and the id to try
// next.
class QuorThingIndexRecord : public QuorStreamRecord {
public:
    static constexpr uint16_t kTypeId = kQuorThingIndex;
    static constexpr int kEmptySize = 8;
    static constexpr int kEntrySize = 8;

    struct Entry {
        int32_t level = 0;
        int32_t thingId = 0;
    };

    uint16_t mKey = kQuorThingIndexKey;
    int32_t mNextThingId = 1;
    std::vector<Entry> mEntries;
    int32_t mChanged = 0; // run time: cleared by Write and by Read

    int Write(int file) override;
    int Read(int file) override;
    int Size() override;
    uint16_t TypeId() override { return kTypeId; }

    // A thing id not in the index, from the stored next id on (after -1 comes 1); 0 when
    // every id is taken. The stored next id becomes the result + 1.
    int32_t NewThingId();
    // The same search over the ids 1..idCount - 1 only (after the last comes 1): the full
    // range is 2^32 ids; a small range lets a test fill the index.
    int32_t NewThingIdWithin(uint64_t idCount);
    void Add(int32_t level, int32_t thingId);
    void Remove(int32_t thingId);
    // The level of the thing, -1 when it is not in the index.
    int32_t LevelOf(int32_t thingId) const;
    const Entry* Find(int32_t thingId) const;
};
