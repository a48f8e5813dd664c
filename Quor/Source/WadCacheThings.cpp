// The level cache's thing operations: things the game adds, moves, hides, shows and
// removes, in a loaded level (its live things and its differences in memory) or in the
// table "WRLDDIFF" for a level that is not loaded.
#include "QuorRecordType.h"
#include "QuorWorldRecords.h"
#include "QuorWorldTables.h"
#include "ThingSprites.h"
#include "WadCache.h"
#include "WadLevel.h"

#include <memory>

namespace {

constexpr const char* kNotIndexed = "a thing id missing from the thing index";
constexpr const char* kNotInLevel = "a thing missing from its level's differences";

} // namespace

// Null tells the caller to work on the table's record instead. A change must pass this test first,
// or it would be made to a stored copy while the loaded level goes on with its own differences.
WadLevel* WadCache::LoadedLevel(int32_t level) {
    // An unloaded WadLevel carries kNoLevel as its number, so a search for that value would match
    // an empty one.
    if (level < 0 || level == WadLevel::kNoLevel)
        return nullptr;
    if (mCurrent != nullptr && mCurrent->Level() == level)
        return mCurrent.get();
    if (mSpare == nullptr || mSpare->Level() != level)
        return nullptr;
    // A spare level still loading is loaded to the end first, so its differences are the
    // ones in memory.
    return FinishLoading() && mSpare->Level() == level ? mSpare.get() : nullptr;
}

// Gives -1 after reporting when there is no index or the index lacks the thing, so callers only
// test for a negative level and return.
int32_t WadCache::LevelOfThing(int32_t thingId) {
    const int32_t level = mIndex != nullptr ? mIndex->LevelOf(thingId) : -1;
    if (level < 0)
        Report(QuorErrorCode::kInternal, kNotIndexed);
    return level;
}

// Takes a new id from the index, writes it back into the spec and enters the thing under its level
// before the record is built. Returns 0 when no id is left, and then nothing is added to the index
// or the level.
int32_t WadCache::AddThing(QuorThingSpec& spec) {
    if (mIndex == nullptr)
        mIndex.reset(new ("WadCache", __LINE__) QuorThingIndexRecord);
    const int32_t id = mIndex->NewThingId();
    if (id == 0) {
        Report(QuorErrorCode::kInternal, "the thing index is full");
        return 0;
    }
    spec.thingId = id;
    mIndex->Add(spec.level, id);
    QuorThingRecord record;
    record.mObjectId = id;
    record.mGroup = spec.group;
    record.mThingId = id;
    record.mFirstX = record.mX = spec.x;
    record.mFirstY = record.mY = spec.y;
    record.mAngle = spec.angle;
    record.mSpriteRow = spec.spriteRow;
    AddToLevel(spec.level, record);
    return id;
}

// The record is taken by value because its kind, visibility, sequence and slot are filled in here.
// For a loaded level it becomes a live thing and an entry in the differences in memory, with no
// write to the table; otherwise the table's record is replaced at once.
void WadCache::AddToLevel(int32_t level, QuorThingRecord record) {
    record.mKind = QuorStaticThingRecord::kThing;
    record.mVisible = 1;
    if (WadLevel* loaded = LoadedLevel(level)) {
        const int32_t slot = loaded->NewThingSlot(record.mSpriteRow, record.mX, record.mY);
        // The reference is taken only after NewThingSlot, which may resize the thing array and
        // move it.
        LevelThing& thing = loaded->Thing(slot);
        thing.angle = record.mAngle;
        thing.objectId = static_cast<int16_t>(record.mObjectId);
        loaded->LinkThing(slot, loaded->FindSubsector(record.mX, record.mY));
        loaded->SetThingCount(loaded->ThingCount() + 1);
        // Fetches only when no differences are in memory, so unsaved ones are not replaced. If the
        // table has none either, an empty record is made below.
        loaded->FetchDiffRecord();
        if (loaded->DiffRecord() == nullptr) {
            std::unique_ptr<QuorLevelDiffRecord> created(new ("WadCache", __LINE__)
                                                             QuorLevelDiffRecord);
            created->mKey = static_cast<uint16_t>(level);
            loaded->SetDiffRecord(std::move(created));
        }
        QuorLevelDiffRecord& diff = *loaded->DiffRecord();
        record.mSequence = diff.NextSequence();
        record.mLiveSlot = slot;
        diff.Append(record);
        return;
    }
    if (mDatabase == nullptr) {
        Report(QuorErrorCode::kInternal, "no world tables");
        return;
    }
    std::unique_ptr<QuorLevelDiffRecord> diff =
        mDatabase->FindAs<QuorLevelDiffRecord>(QuorTable::kWorldDiff, level);
    const bool stored = diff != nullptr;
    if (!stored) {
        diff.reset(new ("WadCache", __LINE__) QuorLevelDiffRecord);
        diff->mKey = static_cast<uint16_t>(level);
    }
    record.mSequence = diff->NextSequence();
    // There is no live thing in an unloaded level. WadLevel::AddDiffThings sets the real slot when
    // it spawns the record.
    record.mLiveSlot = 0;
    diff->Append(record);
    if (stored && mDatabase->Remove(QuorTable::kWorldDiff, level) == 0) {
        Report(QuorErrorCode::kRemoveRecord, QuorTable::kWorldDiffFile);
        return;
    }
    if (mDatabase->Write(QuorTable::kWorldDiff, level, diff.get()) == 0)
        Report(QuorErrorCode::kInsertRecord, QuorTable::kWorldDiffFile);
}

// Moves the live thing and its record together. The record must be one of the level's own
// differences, since their mChanged is set at the end without a null test. When the slot is out of
// range or free, only the record takes the new position.
void WadCache::MoveLoaded(WadLevel& level, QuorThingRecord& record, int32_t x, int32_t y,
                          int32_t angle) {
    const int32_t slot = record.mLiveSlot;
    if (slot >= 0 && slot < level.ThingSlots() && level.Thing(slot).inUse != 0) {
        LevelThing& thing = level.Thing(slot);
        const int32_t subsector = level.FindSubsector(x, y);
        thing.x = x;
        thing.y = y;
        // A thing's z is the negated floor height: a floor at 24 gives -24.
        thing.z = -level.GetFloorHeight(x, y);
        thing.angle = angle;
        // A thing that stays in its subsector keeps its place in that list. Otherwise it is
        // detached first, because LinkThing overwrites the subsector and next fields that
        // DetachThing needs to find and close the gap.
        if (thing.subsector != subsector) {
            level.DetachThing(slot);
            level.LinkThing(slot, subsector);
        }
    }
    record.mX = x;
    record.mY = y;
    record.mAngle = angle;
    level.DiffRecord()->mChanged = 1;
}

void WadCache::MoveThing(int32_t thingId, int32_t x, int32_t y, int32_t angle, uint16_t level) {
    const int32_t from = LevelOfThing(thingId);
    if (from < 0)
        return;
    WadLevel* loaded = LoadedLevel(from);
    QuorThingRecord* record = nullptr;
    std::unique_ptr<QuorLevelDiffRecord> stored;
    if (loaded != nullptr) {
        if (loaded->DiffRecord() != nullptr)
            record = loaded->DiffRecord()->FindByThingId(thingId);
    } else {
        stored = mDatabase != nullptr
                     ? mDatabase->FindAs<QuorLevelDiffRecord>(QuorTable::kWorldDiff, from)
                     : nullptr;
        if (stored == nullptr) {
            Report(QuorErrorCode::kMissingRecord, QuorTable::kWorldDiffFile);
            return;
        }
        record = stored->FindByThingId(thingId);
    }
    if (record == nullptr) {
        Report(QuorErrorCode::kInternal, kNotInLevel);
        return;
    }
    if (from == level) {
        if (loaded != nullptr) {
            MoveLoaded(*loaded, *record, x, y, angle);
            return;
        }
        // In the table the first position moves along with the current one, unlike in MoveLoaded.
        record->mFirstX = record->mX = x;
        record->mFirstY = record->mY = y;
        record->mAngle = angle;
        if (mDatabase->Update(QuorTable::kWorldDiff, from, stored.get()) == 0)
            Report(QuorErrorCode::kUpdateRecord, QuorTable::kWorldDiffFile);
        return;
    }
    // Into another level under the same id.
    QuorThingRecord moved;
    // What must survive is copied first, because record points into differences that RemoveThing
    // changes or frees. Visibility is not among it: AddToLevel sets mVisible to 1.
    moved.mObjectId = record->mObjectId;
    moved.mGroup = record->mGroup;
    moved.mSpriteRow = record->mSpriteRow;
    moved.mThingId = thingId;
    moved.mFirstX = moved.mX = x;
    moved.mFirstY = moved.mY = y;
    moved.mAngle = angle;
    stored.reset();
    RemoveThing(thingId);
    mIndex->Add(level, thingId);
    AddToLevel(level, moved);
}

// Hiding only swaps the sprite: the thing keeps its slot and its place in the subsector list, and
// showing it takes the name from mSpriteRow again. The record must belong to the level's
// differences, as in MoveLoaded.
void WadCache::SetVisible(WadLevel& level, QuorThingRecord& record, int32_t visible) {
    const int32_t slot = record.mLiveSlot;
    if (slot >= 0 && slot < level.ThingSlots() && level.Thing(slot).inUse != 0)
        level.SetThingSprite(slot, visible != 0 ? ThingSpriteName(record.mSpriteRow)
                                                : std::string(kHiddenThingSprite));
    record.mVisible = visible != 0 ? 1 : 0;
    level.DiffRecord()->mChanged = 1;
}

void WadCache::SetThingVisible(int32_t thingId, int32_t visible) {
    const int32_t level = LevelOfThing(thingId);
    if (level < 0)
        return;
    if (WadLevel* loaded = LoadedLevel(level)) {
        QuorThingRecord* record = loaded->DiffRecord() != nullptr
                                      ? loaded->DiffRecord()->FindByThingId(thingId)
                                      : nullptr;
        if (record == nullptr)
            Report(QuorErrorCode::kInternal, kNotInLevel);
        else
            SetVisible(*loaded, *record, visible);
        return;
    }
    std::unique_ptr<QuorLevelDiffRecord> diff =
        mDatabase != nullptr ? mDatabase->FindAs<QuorLevelDiffRecord>(QuorTable::kWorldDiff, level)
                             : nullptr;
    if (diff == nullptr) {
        Report(QuorErrorCode::kMissingRecord, QuorTable::kWorldDiffFile);
        return;
    }
    QuorThingRecord* record = diff->FindByThingId(thingId);
    if (record == nullptr) {
        Report(QuorErrorCode::kInternal, kNotInLevel);
        return;
    }
    record->mVisible = visible != 0 ? 1 : 0;
    if (mDatabase->Update(QuorTable::kWorldDiff, level, diff.get()) == 0)
        Report(QuorErrorCode::kUpdateRecord, QuorTable::kWorldDiffFile);
}

// Takes the thing out of the live level, the differences and, last, the index. The early returns
// leave the index entry in place.
void WadCache::RemoveThing(int32_t thingId) {
    const int32_t level = LevelOfThing(thingId);
    if (level < 0)
        return;
    if (WadLevel* loaded = LoadedLevel(level)) {
        QuorLevelDiffRecord* diff = loaded->DiffRecord();
        QuorThingRecord* record = diff != nullptr ? diff->FindByThingId(thingId) : nullptr;
        if (record == nullptr) {
            Report(QuorErrorCode::kInternal, kNotInLevel);
            return;
        }
        // The slot is read and released before diff->Remove, after which record no longer points
        // at this thing.
        const int32_t slot = record->mLiveSlot;
        if (slot >= 0 && slot < loaded->ThingSlots() && loaded->Thing(slot).inUse != 0) {
            loaded->UnlinkThing(slot);
            loaded->SetThingCount(loaded->ThingCount() - 1);
        }
        diff->Remove(thingId);
        if (diff->mThings.empty()) {
            // The table's record goes only when the table holds one: a record made since
            // the level was loaded was never written.
            std::unique_ptr<AbsGLWorldRecord> stored(
                mDatabase != nullptr ? mDatabase->Find(QuorTable::kWorldDiff, level) : nullptr);
            if (stored != nullptr && mDatabase->Remove(QuorTable::kWorldDiff, level) == 0)
                Report(QuorErrorCode::kRemoveRecord, QuorTable::kWorldDiffFile);
            // The returned pointer is dropped, which frees the emptied record; diff must not be
            // used after this. With none in memory, the next AddToLevel starts from the table or a
            // new record.
            loaded->TakeDiffRecord();
        } else {
            diff->mChanged = 1;
        }
    } else {
        std::unique_ptr<QuorLevelDiffRecord> diff =
            mDatabase != nullptr
                ? mDatabase->FindAs<QuorLevelDiffRecord>(QuorTable::kWorldDiff, level)
                : nullptr;
        if (diff == nullptr) {
            Report(QuorErrorCode::kMissingRecord, QuorTable::kWorldDiffFile);
            return;
        }
        if (diff->FindByThingId(thingId) == nullptr) {
            Report(QuorErrorCode::kInternal, kNotInLevel);
            return;
        }
        diff->Remove(thingId);
        if (!diff->mThings.empty()) {
            if (mDatabase->Update(QuorTable::kWorldDiff, level, diff.get()) == 0)
                Report(QuorErrorCode::kUpdateRecord, QuorTable::kWorldDiffFile);
        } else if (mDatabase->Remove(QuorTable::kWorldDiff, level) == 0) {
            Report(QuorErrorCode::kRemoveRecord, QuorTable::kWorldDiffFile);
        }
    }
    mIndex->Remove(thingId);
}

// Works on the current level alone, not on the spare one or the table. Things already in the
// wanted state are skipped, which spares them a sprite change and leaves mChanged as it was;
// visible must be 0 or 1 for that comparison to hold.
void WadCache::SetGroupVisible(int16_t group, int32_t visible) {
    if (mCurrent == nullptr || mCurrent->DiffRecord() == nullptr)
        return;
    for (QuorThingRecord& record : mCurrent->DiffRecord()->mThings) {
        if (record.mGroup == group && record.mVisible != visible)
            SetVisible(*mCurrent, record, visible);
    }
}

void WadCache::HideThingGroup(int16_t group) {
    SetGroupVisible(group, 0);
}

void WadCache::ShowThingGroup(int16_t group) {
    SetGroupVisible(group, 1);
}
