// The level cache: the current level, which the renderer draws, and a spare level, which
// is either loading in the background (a neighbour the party approaches) or the level the
// party just left; and the world differences: every thing the game adds, moves, hides,
// shows or removes at run time, kept per level in table "WRLDDIFF" and indexed by thing id
// in record 23 of "DRS".
#pragma once

#include "QuorReport.h"
#include "TrackedAlloc.h"

#include <cstdint>
#include <memory>

class QuorLevelDiffRecord;
class QuorTextureCache;
class QuorTextureNames;
class QuorThingIndexRecord;
class QuorThingRecord;
class QuorWorldTables;
class WadLevel;

// A thing as the game describes it.
struct QuorThingSpec {
    int32_t thingId = 0; // written by AddThing; it is also the thing's object id
    int16_t group = 0;
    int32_t unused = 0;
    int16_t level = 0;
    int32_t x = 0, y = 0;
    int32_t angle = 0;     // 0..255
    int32_t spriteRow = 0; // a row of the thing sprite table
};

class WadCache : public Tracked {
public:
    // The loading steps of the spare level; the done step means it is loaded.
    enum Step : int32_t {
        kFetchLevelRecord = 0,
        kFetchDiffRecord = 1,
        kLoadLumps = 2,
        kSideTextures = 4,
        kSectorTextures = 5,
        kSpawnThings = 6,
        kDiffThings = 7,
        kExtraTextures = 8,
        kDone = 10,
    };

    WadCache();
    ~WadCache();
    WadCache(const WadCache&) = delete;
    WadCache& operator=(const WadCache&) = delete;

    void SetDatabase(QuorWorldTables* database) { mDatabase = database; }
    void SetTextures(QuorTextureCache* textures, const QuorTextureNames* names) {
        mTextures = textures;
        mNames = names;
    }
    // Stores the reporter in the cache and in both levels.
    void SetErrorMgr(QuorErrorReporter* errors);
    // Stores the light and applies it to both levels.
    void SetLight(uint8_t light);

    void LockTextures();
    void UnlockTextures();
    bool TexturesLocked() const { return mTexturesLocked != 0; }

    // Starts loading the level into the spare slot, unless it is the current or the spare
    // one already; the level -1 only empties the spare slot.
    void Prepare(uint16_t level);
    // One step of the spare level's loading (the world view calls it once a cycle).
    void Step();
    // Loads the spare level to the end: true when it is loaded; false at once when no
    // loading is active, and false with an error naming the level when it can't be loaded.
    bool FinishLoading();
    void DropSpare();
    void Swap();
    // Empties both slots (their differences saved) and makes the level current.
    void ChangeLevel(uint16_t level);
    // Makes the level current, from the spare slot when it is there; the level left
    // behind stays loaded as the spare.
    void Teleport(uint16_t level);

    bool LoadThingIndex();
    bool SaveLevels();
    // Drops the differences and the thing index from memory (the tables keep them).
    void ReleaseLevels();

    // The thing operations; errors are reported (4, 7, 13 to 16) with the table's name.
    int32_t AddThing(QuorThingSpec& spec);
    void MoveThing(int32_t thingId, int32_t x, int32_t y, int32_t angle, uint16_t level);
    void SetThingVisible(int32_t thingId, int32_t visible);
    void RemoveThing(int32_t thingId);
    void HideThingGroup(int16_t group);
    void ShowThingGroup(int16_t group);

    WadLevel* Current() const { return mCurrent.get(); }
    WadLevel* Spare() const { return mSpare.get(); }
    int32_t LoadingStep() const { return mStep; }
    bool LoadingActive() const { return mLoading != 0; }
    QuorThingIndexRecord* ThingIndex() const { return mIndex.get(); }

private:
    void Configure(WadLevel& level);
    void SwitchTo(uint16_t level, bool emptyBoth);
    void StepOnce(bool finishing);
    void StopLoading();
    void PublishCurrent();
    bool SaveDiff(WadLevel& level);
    // The loaded level of the number (the spare is loaded to the end first), or null.
    WadLevel* LoadedLevel(int32_t level);
    int32_t LevelOfThing(int32_t thingId);
    void AddToLevel(int32_t level, QuorThingRecord record);
    void MoveLoaded(WadLevel& level, QuorThingRecord& record, int32_t x, int32_t y, int32_t angle);
    void SetVisible(WadLevel& level, QuorThingRecord& record, int32_t visible);
    void SetGroupVisible(int16_t group, int32_t visible);
    void Report(QuorErrorCode code, const char* detail) { QuorReport(mErrors, code, detail); }

    QuorWorldTables* mDatabase = nullptr;
    QuorTextureCache* mTextures = nullptr;
    const QuorTextureNames* mNames = nullptr;
    QuorErrorReporter* mErrors = nullptr;
    std::unique_ptr<WadLevel> mCurrent;
    std::unique_ptr<WadLevel> mSpare;
    int32_t mTexturesLocked = 0;
    uint8_t mLight = 255;
    int32_t mStep = kFetchLevelRecord;
    int32_t mLoading = 0;
    std::unique_ptr<QuorThingIndexRecord> mIndex;
};
