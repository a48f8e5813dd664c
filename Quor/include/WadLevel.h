// One 3D level read from its WAD resource (type 5, number 7000 + level): the lumps read
// in place and checked once, the texture names resolved into the level's texture list, the
// THINGS turned into live things with sprites and subsector lists, and the point queries
// (subsector, floor height, sector special) the walker and the game ask. The level cache
// fills a level step by step; the current level publishes its arrays to the renderer.
#pragma once

#include "QuorReport.h"
#include "TrackedAlloc.h"
#include "WadLumps.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QuorLevelDiffRecord;
class QuorLevelRecord;
class QuorTextureCache;
class QuorTextureNames;
class QuorWorldTables;

// One live thing.
struct LevelThing {
    int32_t x = 0, y = 0;
    int32_t z = 0;          // the negated floor height under it
    int32_t subsector = -1; // -1: in no list
    int32_t next = -1;      // the next thing of the same subsector, -1 at the end
    int32_t inUse = 0;
    int32_t angle = 0; // 256 units a turn, not wrapped
    const uint8_t* texture = nullptr;
    char sprite[10] = {};
    int16_t objectId = 0;
};

// One texture of the level.
struct LevelTexture {
    int32_t columnLength = 0, columnCount = 0;
    char name[11] = {};
    uint8_t sky = 0;
    int32_t scale = 0;
    int32_t masked = 0;
    const uint8_t* data = nullptr;
};

// Start angles and live-thing angles from the THINGS angle in degrees: the start angle is
// wrapped into 0..255, the live angle is not.
int32_t ThingStartAngle(int32_t degrees);
int32_t ThingLiveAngle(int32_t degrees);

class WadLevel : public Tracked {
public:
    static constexpr uint16_t kNoLevel = 0xFFFF;
    static constexpr uint16_t kLevelResourceBase = 7000;
    static constexpr int32_t kSubsectorLists = 5000;
    static constexpr int32_t kTextureSlots = 200;
    static constexpr int32_t kExtraTextures = 8;
    static constexpr int32_t kSideSlice = 20, kSectorSlice = 20, kThingSlice = 10;
    static constexpr int32_t kThingGrowth = 10;

    // What LoadLumps found.
    enum class LoadResult { kLoaded, kNotYet, kRefused };

    WadLevel();
    ~WadLevel();
    WadLevel(const WadLevel&) = delete;
    WadLevel& operator=(const WadLevel&) = delete;

    // The view's texture cache and the texture name table (both stay the caller's).
    void SetTextures(QuorTextureCache* textures, const QuorTextureNames* names = nullptr) {
        mTextures = textures;
        mNames = names;
    }
    void SetErrorMgr(QuorErrorReporter* errors) { mErrors = errors; }
    void SetDatabase(QuorWorldTables* database) { mDatabase = database; }
    void SetLevel(uint16_t level) { mLevel = level; }
    uint16_t Level() const { return mLevel; }
    // "level N (resource 7000 + N)", the name errors give a level.
    std::string Name() const;

    // Loads the resource and reads its lumps. kNotYet while the resource can't be loaded;
    // kRefused (reported with the level's name, the level left empty) when the lumps do
    // not pass their checks.
    LoadResult LoadLumps();
    bool Loaded() const { return mLevelHandle != 0; }

    // The level's record of table "WORLD" (error 16 when it is missing) and its
    // differences of "WRLDDIFF" (none is no error); false when the level can't go on.
    bool FetchLevelRecord();
    bool FetchDiffRecord();
    QuorLevelRecord* LevelRecord() const { return mLevelRecord.get(); }
    QuorLevelDiffRecord* DiffRecord() const { return mDiffRecord.get(); }
    void SetDiffRecord(std::unique_ptr<QuorLevelDiffRecord> record);
    std::unique_ptr<QuorLevelDiffRecord> TakeDiffRecord();
    int32_t DiffThingCount() const;

    // The passes, each one slice a call; true when the pass is complete.
    bool ResolveSideTextures();
    bool ResolveSectorTextures();
    // extraSlots: things that will be added after spawning (the level's differences).
    bool SpawnThings(int32_t extraSlots = 0);

    // Adds a live thing for every thing of the differences.
    void AddDiffThings();
    // The level record's eight extra texture names, registered.
    bool LoadExtraTextures();

    void SetLight(uint8_t level);
    uint8_t Light() const { return mLight; }

    void Publish();
    void LockTextures();
    void UnlockTextures();
    bool TexturesLocked() const { return mTexturesLocked != 0; }
    void Unload(bool releaseTextures);

    // Queries (an empty level answers 0, -1 or false).
    int32_t FindSubsector(int32_t x, int32_t y) const;
    int32_t GetFloorHeight(int32_t x, int32_t y) const;
    int32_t GetSectorSpecial(int32_t x, int32_t y) const;
    int32_t FindLinedefByTag(int32_t tag) const;
    // The first static thing of the level record with the object id, else the first thing
    // of the differences with the group (its first position).
    bool GetThingPosition(int32_t id, int32_t* x, int32_t* y) const;
    // False when a thing of the differences whose sprite is a camp-forbidding texture
    // (resources 5856..5915) stands within the radius of the camera.
    bool IsCampAllowed(int32_t cameraX, int32_t cameraY, int32_t radius) const;

    // Live things: a slot for a sprite row at a point (the first free one; the array grows
    // by ten when none is free), linking it into a subsector list, taking it out of its
    // list, and freeing it.
    int32_t NewThingSlot(int32_t spriteRow, int32_t x, int32_t y);
    void LinkThing(int32_t slot, int32_t subsector);
    void DetachThing(int32_t slot);
    void UnlinkThing(int32_t slot);
    // Sets the sprite name of a slot, releasing the old name and registering the new one;
    // the texture is locked again when the level's textures are locked.
    void SetThingSprite(int32_t slot, const std::string& name);

    const WadLumps& Lumps() const { return mLumps; }
    int32_t StartX() const { return mStartX; }
    int32_t StartY() const { return mStartY; }
    int32_t StartZ() const { return mStartZ; }
    int32_t StartAngle() const { return mStartAngle; }
    int32_t ThingCount() const { return mThingCount; }
    void SetThingCount(int32_t count) { mThingCount = count; }
    int32_t ThingSlots() const { return static_cast<int32_t>(mThings.size()); }
    LevelThing& Thing(int32_t slot) { return mThings[static_cast<size_t>(slot)]; }
    const LevelThing& Thing(int32_t slot) const { return mThings[static_cast<size_t>(slot)]; }
    int32_t SubsectorThings(int32_t subsector) const {
        return mSubsectorThings[static_cast<size_t>(subsector)];
    }
    int32_t TextureCount() const { return mTextureCount; }
    const LevelTexture& Texture(int32_t i) const { return mTextureList[static_cast<size_t>(i)]; }
    const LevelTexture& ExtraTexture(int32_t i) const {
        return mExtraTextures[static_cast<size_t>(i)];
    }
    const std::vector<int16_t>& Blockmap() const { return mBlockmap; }
    const uint8_t* LinedefDrawn() const { return mLinedefDrawn.data(); }

private:
    void Refuse(const std::string& why);
    int32_t ResolveName(uint8_t* name);
    void ClearThingLists();
    bool LockTexture(LevelTexture& texture);
    bool IsPublished() const;

    QuorWorldTables* mDatabase = nullptr;
    std::unique_ptr<QuorLevelRecord> mLevelRecord;
    std::unique_ptr<QuorLevelDiffRecord> mDiffRecord;
    QuorErrorReporter* mErrors = nullptr;
    QuorTextureCache* mTextures = nullptr;
    const QuorTextureNames* mNames = nullptr;
    uint16_t mLevel = kNoLevel;
    int32_t mStartX = 0, mStartY = 0, mStartZ = 0, mStartAngle = 0;
    uint8_t mLight = 255;
    int32_t mTexturesLocked = 0;
    uint16_t mThingsHandle = 0; // the THINGS part split off the resource (0 none)
    uint16_t mLevelHandle = 0;  // the level resource (0 none)
    uint16_t mResourceNumber = 0;
    int32_t mSidesDone = 0, mSectorsDone = 0, mThingsDone = 0, mThingsSkipped = 0;
    int32_t mThingCount = 0;
    WadLumps mLumps;
    std::vector<int16_t> mBlockmap;
    std::vector<LevelThing> mThings;
    std::vector<int32_t> mSubsectorThings;
    std::array<LevelTexture, kTextureSlots> mTextureList{};
    int32_t mTextureCount = 0;
    std::array<LevelTexture, kExtraTextures> mExtraTextures{};
    std::vector<uint8_t> mLinedefDrawn;
};
