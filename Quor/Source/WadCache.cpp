/*
 * Keeps up to two levels in memory, the current one and a spare, so that the next level can be
 * loaded in steps while the current one is in use. Prepare sets the spare up, each Step moves its
 * load forward, and ChangeLevel or Teleport finishes the load, swaps the slots and publishes the
 * result. mLoading tells whether a load is running and mStep where it stands; both refer to the
 * spare. Changed difference records are saved before a switch empties a slot. The thing index is
 * loaded and saved separately, through its own table.
 */
#include "WadCache.h"

#include "CurrentLevel.h"
#include "QuorRecordType.h"
#include "QuorWorldRecords.h"
#include "QuorWorldTables.h"
#include "WadLevel.h"

#include <utility>

namespace {

// An unused slot reads as kNoLevel, so callers can compare level numbers without testing for null.
int32_t LevelNumber(const std::unique_ptr<WadLevel>& level) {
    return level != nullptr ? level->Level() : WadLevel::kNoLevel;
}

} // namespace

WadCache::WadCache() = default;

WadCache::~WadCache() = default;

// Prepare calls this for a reused spare as well as a new one, so each load works with the cache's
// present tables, textures and error reporter.
void WadCache::Configure(WadLevel& level) {
    level.SetDatabase(mDatabase);
    level.SetTextures(mTextures, mNames);
    level.SetErrorMgr(mErrors);
}

void WadCache::SetErrorMgr(QuorErrorReporter* errors) {
    mErrors = errors;
    for (WadLevel* level : {mCurrent.get(), mSpare.get()}) {
        if (level != nullptr)
            level->SetErrorMgr(errors);
    }
}

void WadCache::SetLight(uint8_t light) {
    mLight = light;
    for (WadLevel* level : {mCurrent.get(), mSpare.get()}) {
        if (level != nullptr)
            level->SetLight(light);
    }
}

void WadCache::LockTextures() {
    // Only the current level is locked. The flag is kept even without one, so that SwitchTo can
    // lock the level that comes next.
    if (mCurrent != nullptr)
        mCurrent->LockTextures();
    mTexturesLocked = 1;
}

void WadCache::UnlockTextures() {
    if (mCurrent != nullptr)
        mCurrent->UnlockTextures();
    mTexturesLocked = 0;
}

void WadCache::Prepare(uint16_t level) {
    // A level in either slot needs no new load, and one that is still loading in the spare simply
    // goes on. kNoLevel gets past this test only if both slots hold a level.
    if (level == LevelNumber(mCurrent) || level == LevelNumber(mSpare))
        return;
    if (level == WadLevel::kNoLevel) {
        DropSpare();
        return;
    }
    if (mSpare != nullptr) {
        // The save comes before Unload, while the slot still has its level number and difference
        // record.
        SaveDiff(*mSpare);
        mSpare->Unload(true);
    } else {
        mSpare.reset(new ("WadCache", __LINE__) WadLevel);
    }
    Configure(*mSpare);
    mSpare->SetLevel(level);
    mSpare->SetLight(mLight);
    mLoading = 1;
    mStep = kFetchLevelRecord;
}

void WadCache::StopLoading() {
    mLoading = 0;
    // With mStep back at the start, FinishLoading returns false and SwitchTo doesn't swap the
    // emptied spare in.
    mStep = kFetchLevelRecord;
    if (mSpare != nullptr)
        mSpare->Unload(true);
}

void WadCache::Step() {
    StepOnce(false);
}

// Does at most one stage of the spare's load per call. finishing is true when the caller waits for
// the level, and it changes only what happens when the lumps are not ready.
void WadCache::StepOnce(bool finishing) {
    if (mLoading == 0 || mSpare == nullptr)
        return;
    WadLevel& level = *mSpare;
    switch (mStep) {
    case kFetchLevelRecord:
        if (level.FetchLevelRecord())
            mStep = kFetchDiffRecord;
        else
            StopLoading();
        break;
    case kFetchDiffRecord:
        // The load goes on whether or not a difference record turns up; SaveDiff accepts a level
        // without one.
        level.FetchDiffRecord();
        mStep = kLoadLumps;
        break;
    case kLoadLumps:
        switch (level.LoadLumps()) {
        case WadLevel::LoadResult::kLoaded:
            level.SetLight(mLight);
            mStep = kSideTextures;
            break;
        case WadLevel::LoadResult::kNotYet:
            // In the background the load is tried again next cycle; a caller that needs
            // the level now gets an error naming it.
            if (finishing) {
                Report(QuorErrorCode::kInternal,
                       (level.Name() + ": the level resource can't be loaded").c_str());
                // This also clears mLoading, which ends the loop in FinishLoading; otherwise it
                // would ask for the same lumps forever.
                StopLoading();
            }
            break;
        case WadLevel::LoadResult::kRefused:
            StopLoading();
            break;
        }
        break;
    case kSideTextures:
        // False leaves mStep as it is, so the next call carries on with the same stage. The sector
        // textures and the spawning of things work the same way.
        if (level.ResolveSideTextures())
            mStep = kSectorTextures;
        break;
    case kSectorTextures:
        if (level.ResolveSectorTextures())
            mStep = kSpawnThings;
        break;
    case kSpawnThings:
        // The level's own things are spawned first and those of the difference record added in the
        // next stage, but their count is already passed here.
        if (level.SpawnThings(level.DiffThingCount()))
            mStep = kDiffThings;
        break;
    case kDiffThings:
        level.AddDiffThings();
        mStep = kExtraTextures;
        break;
    case kExtraTextures:
        if (level.LoadExtraTextures()) {
            mStep = kDone;
            mLoading = 0;
        } else {
            StopLoading();
        }
        break;
    default:
        mLoading = 0;
        break;
    }
}

// Runs the remaining stages in one go. It also returns true at once if the spare was complete
// already, as after a Swap.
bool WadCache::FinishLoading() {
    while (mLoading != 0 && mStep != kDone)
        StepOnce(true);
    return mSpare != nullptr && mStep == kDone;
}

void WadCache::DropSpare() {
    if (mSpare != nullptr) {
        SaveDiff(*mSpare);
        mSpare->Unload(true);
    }
    mStep = kFetchLevelRecord;
    mLoading = 0;
}

void WadCache::Swap() {
    std::swap(mCurrent, mSpare);
    // The level now in the spare slot was the current one: loaded, or empty.
    mLoading = 0;
    // kDone lets a teleport back to the previous level swap it in again without loading.
    mStep = LevelNumber(mSpare) != WadLevel::kNoLevel ? kDone : kFetchLevelRecord;
}

void WadCache::PublishCurrent() {
    // Without a current level the shared description is reset, so that it doesn't go on describing
    // an old one.
    if (mCurrent != nullptr)
        mCurrent->Publish();
    else
        TheCurrentLevel() = CurrentLevel{};
}

void WadCache::ChangeLevel(uint16_t level) {
    SwitchTo(level, true);
}

void WadCache::Teleport(uint16_t level) {
    SwitchTo(level, false);
}

// With level 3 current and 4 in the spare, Teleport(4) finishes 4 if needed and swaps, leaving 3
// in the spare. ChangeLevel(3) empties both slots and reads 3 anew.
void WadCache::SwitchTo(uint16_t level, bool emptyBoth) {
    // Remembered here because UnlockTextures clears the flag. The unlock must come before the swap
    // to reach the level that was locked; the lock at the end then goes to whichever level is
    // current.
    const bool locked = mTexturesLocked != 0;
    if (locked)
        UnlockTextures();
    if (emptyBoth) {
        // Both old levels are saved and emptied, so even the current level is read again.
        DropSpare();
        // DropSpare works on the spare alone, so the current level is swapped there to be saved
        // and emptied too.
        Swap();
        DropSpare();
        Prepare(level);
    } else if (LevelNumber(mCurrent) != level && LevelNumber(mSpare) != level) {
        Prepare(level);
    }
    // Only the level asked for becomes current: a teleport into the current level keeps
    // it, and a level that can't be loaded leaves the current slot as it is.
    if (LevelNumber(mCurrent) != level && FinishLoading() && LevelNumber(mSpare) == level)
        Swap();
    PublishCurrent();
    if (locked)
        LockTextures();
}

// Returns true when there is nothing to save: no record, no change or no tables.
bool WadCache::SaveDiff(WadLevel& level) {
    QuorLevelDiffRecord* diff = level.DiffRecord();
    if (diff == nullptr || diff->mChanged != 1 || mDatabase == nullptr)
        return true;
    const int32_t key = level.Level();
    // The stored record is fetched only to learn whether the key exists, in which case it is
    // removed before the new one is written.
    std::unique_ptr<AbsGLWorldRecord> stored(mDatabase->Find(QuorTable::kWorldDiff, key));
    if (stored != nullptr && mDatabase->Remove(QuorTable::kWorldDiff, key) == 0) {
        Report(QuorErrorCode::kRemoveRecord, QuorTable::kWorldDiffFile);
        return false;
    }
    if (mDatabase->Write(QuorTable::kWorldDiff, key, diff) == 0) {
        Report(QuorErrorCode::kInsertRecord, QuorTable::kWorldDiffFile);
        return false;
    }
    return true;
}

bool WadCache::LoadThingIndex() {
    // The old index goes first, so after a failure there is none rather than an outdated one.
    mIndex.reset();
    if (mDatabase == nullptr) {
        Report(QuorErrorCode::kInternal, "no world tables");
        return false;
    }
    if (mDatabase->OpenTable(QuorTable::kDrs, 1, QuorTable::kDrsOpenName) == 0) {
        Report(QuorErrorCode::kOpenTable, QuorTable::kDrsFile);
        return false;
    }
    mIndex = mDatabase->FindAs<QuorThingIndexRecord>(QuorTable::kDrs, kQuorThingIndexKey);
    mDatabase->Close(QuorTable::kDrs);
    // True means that the table could be opened, not that it held an index.
    return true;
}

bool WadCache::SaveLevels() {
    bool ok = true;
    for (WadLevel* level : {mCurrent.get(), mSpare.get()}) {
        // SaveDiff stands before ok, so the second level is saved even if the first one failed.
        if (level != nullptr)
            ok = SaveDiff(*level) && ok;
    }
    if (mIndex == nullptr || mDatabase == nullptr)
        return ok;
    if (mDatabase->OpenTable(QuorTable::kDrs, 1, QuorTable::kDrsOpenName) == 0) {
        Report(QuorErrorCode::kOpenTable, QuorTable::kDrsFile);
        return false;
    }
    std::unique_ptr<AbsGLWorldRecord> stored(mDatabase->Find(QuorTable::kDrs, kQuorThingIndexKey));
    // Update is for a key that is already in the table, Write for a new one.
    if (stored != nullptr) {
        if (mDatabase->Update(QuorTable::kDrs, kQuorThingIndexKey, mIndex.get()) == 0) {
            Report(QuorErrorCode::kUpdateRecord, QuorTable::kDrsFile);
            ok = false;
        }
    } else if (mDatabase->Write(QuorTable::kDrs, kQuorThingIndexKey, mIndex.get()) == 0) {
        Report(QuorErrorCode::kInsertRecord, QuorTable::kDrsFile);
        ok = false;
    }
    // Reached after a failed write too, so the table doesn't stay open.
    mDatabase->Close(QuorTable::kDrs);
    return ok;
}

// Saves nothing: changes that are to last must go through SaveLevels before this. The level
// objects themselves stay in their slots.
void WadCache::ReleaseLevels() {
    for (WadLevel* level : {mCurrent.get(), mSpare.get()}) {
        if (level != nullptr)
            level->TakeDiffRecord();
    }
    mIndex.reset();
}
