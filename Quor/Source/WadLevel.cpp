/*
 * Loads a level in slices, keeps its live things and lends its arrays to the renderer. LoadLumps
 * must succeed first; the texture steps then replace names in the lumps by indexes, and
 * SpawnThings turns THINGS records into slots. These three steps keep their place in counters and
 * are called again until they return true. Things are slots of one array, chained by number into
 * subsector lists, and the differences are added as further slots. Publish hands out raw pointers
 * to the arrays, so it is repeated when the thing array moves.
 */
#include "WadLevel.h"

#include "CurrentLevel.h"
#include "MemoryMgr.h"
#include "QuorMath.h"
#include "QuorTexture.h"
#include "QuorTextureCache.h"
#include "QuorTextureNames.h"
#include "QuorWorldRecords.h"
#include "QuorWorldTables.h"
#include "ResTypeId.h"
#include "ResourceMgr.h"
#include "Singletons.h"
#include "ThingSprites.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// THINGS types with a meaning of their own.
constexpr int32_t kPlayerStartType = 1;
bool IsSkippedType(int32_t type) {
    return type == 2 || type == 3 || type == 4 || type == 11;
}

constexpr const char* kSkyTexture = "SKY4";
// Things whose sprites are these textures forbid camping near them.
constexpr int kCampForbiddenFirst = 5856, kCampForbiddenLast = 5915;

// Sector specials with bit 0 set keep their own light.
constexpr int16_t kOwnLightBit = 1;

// The result is NUL-terminated and zero-filled to its end: with a capacity of 4, "SKY4" becomes
// "SKY". The capacity must be at least 1, or the subtraction wraps.
void CopyBounded(char* to, size_t capacity, const std::string& from) {
    const size_t n = std::min(from.size(), capacity - 1);
    std::memcpy(to, from.data(), n);
    std::memset(to + n, 0, capacity - n);
}

} // namespace

// Turns degrees into units of 256 a circle, as 182/256 is close to 256/360. The shift rounds down,
// and taking off 63 makes 90 degrees come out as 0: 90 * 182 = 16380, shifted 63, less 63 is 0. In
// the same way 180 gives 64, while 0 gives -63, which the mask turns into 193.
int32_t ThingStartAngle(int32_t degrees) {
    return (((degrees * 182) >> 8) - 63) & 0xFF;
}

// Also turned back by a quarter, in units of 64 per 90 degrees, but not masked: 0 gives -64, 90
// gives 0, 270 gives 128 and 360 gives 192.
int32_t ThingLiveAngle(int32_t degrees) {
    // Slightly above 1/90 in single precision, so multiples of 90 degrees give exact
    // multiples of 64.
    constexpr float kDegreesToUnits = 0.011111111f;
    return static_cast<int32_t>(static_cast<float>(degrees * 64) * kDegreesToUnits) - 64;
}

WadLevel::WadLevel() {
    ClearThingLists();
}

WadLevel::~WadLevel() {
    Unload(false);
}

std::string WadLevel::Name() const {
    return "level " + std::to_string(mLevel) + " (resource " +
           std::to_string(kLevelResourceBase + static_cast<uint32_t>(mLevel)) + ")";
}

// The text is built before Unload, which resets the level number that Name uses.
void WadLevel::Refuse(const std::string& why) {
    const std::string text = Name() + ": " + why;
    Unload(false);
    QuorReport(mErrors, QuorErrorCode::kInternal, text.c_str());
}

// kNotYet leaves the object as it was, so the call can be repeated; kRefused means that the level
// has been unloaded and the reason reported.
WadLevel::LoadResult WadLevel::LoadLumps() {
    if (mLevelHandle != 0)
        return LoadResult::kLoaded;
    const uint32_t number = kLevelResourceBase + static_cast<uint32_t>(mLevel);
    if (mLevel == kNoLevel || number > 0xFFFF) {
        Refuse("no such level resource");
        return LoadResult::kRefused;
    }
    if (gResourceMgr == nullptr || gMemoryMgr == nullptr ||
        gResourceMgr->Exists(kResEtc, static_cast<uint16_t>(number)) == 0)
        return LoadResult::kNotYet;
    const uint16_t handle = gResourceMgr->Get(kResEtc, static_cast<uint16_t>(number), 1);
    if (!gMemoryMgr->IsValid(handle))
        return LoadResult::kNotYet;
    // Set before the lumps are read, so that a refusal finds the handle in Unload and releases the
    // resource.
    mResourceNumber = static_cast<uint16_t>(number);
    mLevelHandle = handle;
    gResourceMgr->Lock(kResEtc, mResourceNumber);
    auto* data = static_cast<uint8_t*>(gMemoryMgr->Pointer(handle));
    const uint32_t size = gMemoryMgr->Descriptor(handle).Requested();
    std::string why;
    if (!mLumps.Read(data, size, &why)) {
        Refuse(why);
        return LoadResult::kRefused;
    }
    mBlockmap.resize(static_cast<size_t>(mLumps.BlockmapWords()));
    for (size_t w = 0; w < mBlockmap.size(); ++w)
        mBlockmap[w] = WadI16(mLumps.Blockmap() + 2 * w);
    // THINGS is read from a block of its own while things are spawned.
    mThingsHandle =
        gMemoryMgr->Split(handle, mLumps.LinedefsPosition(), MemType::Etc_Res, 0, nullptr, true);
    // After the split, the part below LINEDEFS and the rest are two blocks, so the pointers that
    // Read set must be worked out again for both.
    mLumps.Rebase(static_cast<uint8_t*>(gMemoryMgr->Pointer(mThingsHandle)),
                  static_cast<uint8_t*>(gMemoryMgr->Pointer(handle)));
    mLinedefDrawn.assign(static_cast<size_t>(mLumps.LinedefCount()), 0);
    mTextureCount = 1; // index 0 stands for "no texture"
    return LoadResult::kLoaded;
}

// Gives the index of a texture name in mTextureList, adding and registering it the first time it
// is met. A name that starts with '-' is no texture and gives 0, which is why the search starts at
// 1.
int32_t WadLevel::ResolveName(uint8_t* name) {
    if (name[0] == '-')
        return 0;
    char text[WadRecord::kNameLength + 1] = {};
    std::memcpy(text, name, WadRecord::kNameLength);
    for (int32_t i = 1; i < mTextureCount; ++i) {
        if (std::strcmp(mTextureList[static_cast<size_t>(i)].name, text) == 0)
            return i;
    }
    // The lumps' check keeps the distinct names within the list.
    LevelTexture& texture = mTextureList[static_cast<size_t>(mTextureCount)];
    texture = LevelTexture{};
    std::memcpy(texture.name, text, sizeof text);
    if (mTextures != nullptr)
        mTextures->Register(texture.name);
    return mTextureCount++;
}

bool WadLevel::ResolveSideTextures() {
    const int32_t end = std::min(mSidesDone + kSideSlice, mLumps.SidedefCount());
    for (; mSidesDone < end; ++mSidesDone) {
        uint8_t* side = mLumps.Sidedef(mSidesDone);
        // The index overwrites the first byte of the name, so a sidedef must be resolved only
        // once; mSidesDone sees to that. A second pass would read the index as the first letter of
        // a name.
        for (int at : {WadRecord::kSideUpper, WadRecord::kSideLower, WadRecord::kSideMiddle})
            side[at] = static_cast<uint8_t>(ResolveName(side + at));
    }
    return mSidesDone >= mLumps.SidedefCount();
}

// Works like ResolveSideTextures and adds to the same list, so a name used by both sidedefs and
// sectors has one index.
bool WadLevel::ResolveSectorTextures() {
    const int32_t end = std::min(mSectorsDone + kSectorSlice, mLumps.SectorCount());
    for (; mSectorsDone < end; ++mSectorsDone) {
        uint8_t* sector = mLumps.Sector(mSectorsDone);
        for (int at : {WadRecord::kSectorFloorName, WadRecord::kSectorCeilingName})
            sector[at] = static_cast<uint8_t>(ResolveName(sector + at));
    }
    return mSectorsDone >= mLumps.SectorCount();
}

void WadLevel::ClearThingLists() {
    mSubsectorThings.assign(kSubsectorLists, -1);
}

bool WadLevel::SpawnThings(int32_t extraSlots) {
    if (mThings.empty()) {
        mThings.assign(static_cast<size_t>(mLumps.ThingCount() + kThingGrowth + extraSlots),
                       LevelThing{});
        ClearThingLists();
        if (IsPublished())
            Publish();
    }
    const int32_t end = std::min(mThingsDone + kThingSlice, mLumps.ThingCount());
    for (; mThingsDone < end; ++mThingsDone) {
        const uint8_t* record = mLumps.Thing(mThingsDone);
        const int32_t x = WadI16(record), y = WadI16(record + 2), angle = WadI16(record + 4);
        const int32_t type = WadI16(record + 6);
        if (type == kPlayerStartType) {
            mStartX = x;
            mStartY = y;
            mStartZ = GetFloorHeight(x, y);
            mStartAngle = ThingStartAngle(angle);
            continue;
        }
        if (IsSkippedType(type)) {
            ++mThingsSkipped;
            continue;
        }
        // The THINGS type serves as the sprite row.
        const int32_t slot = NewThingSlot(type, x, y);
        LevelThing& thing = Thing(slot);
        thing.angle = ThingLiveAngle(angle);
        thing.objectId = WadI16(record + 8);
        LinkThing(slot, FindSubsector(x, y));
    }
    if (mThingsDone < mLumps.ThingCount())
        return false;
    // The zeroed handle keeps a repeated call from freeing the block twice or counting again. The
    // count is taken before DropThings, while the lumps still describe THINGS.
    if (mThingsHandle != 0) {
        gMemoryMgr->Free(mThingsHandle);
        mThingsHandle = 0;
        mThingCount = mLumps.ThingCount() - mThingsSkipped;
        mLumps.DropThings();
    }
    return true;
}

// Writes the light into the sector records themselves. A special of 2 has bit 0 clear and takes
// the new light, one of 3 keeps its own.
void WadLevel::SetLight(uint8_t level) {
    mLight = level;
    for (int32_t i = 0; i < mLumps.SectorCount(); ++i) {
        if ((mLumps.SectorSpecial(i) & kOwnLightBit) == 0)
            WadPutI16(mLumps.Sector(i) + WadRecord::kSectorLight, level);
    }
}

bool WadLevel::IsPublished() const {
    return TheCurrentLevel().owner == this;
}

// The renderer gets plain pointers and counts, copied at this moment. Growth of mThings or a new
// texture name makes them stale until Publish runs again.
void WadLevel::Publish() {
    CurrentLevel& current = TheCurrentLevel();
    current = CurrentLevel{};
    current.owner = this;
    current.lumps = &mLumps;
    current.things = mThings.data();
    current.thingSlots = ThingSlots();
    current.subsectorThings = mSubsectorThings.data();
    current.textures = mTextureList.data();
    current.textureCount = mTextureCount;
    current.blockmap = mBlockmap.data();
    current.blockmapWords = static_cast<int32_t>(mBlockmap.size());
    std::copy(mLumps.BlockmapHeader(), mLumps.BlockmapHeader() + 4, current.blockmapHeader);
    current.linedefDrawn = mLinedefDrawn.data();
    static uint64_t publications = 0;
    current.serial = ++publications;
}

bool WadLevel::LockTexture(LevelTexture& texture) {
    QuorTexture read;
    if (mTextures == nullptr || !mTextures->LockTexture(texture.name, read)) {
        texture.data = nullptr;
        QuorReport(mErrors, QuorErrorCode::kInternal,
                   Name() + ": texture \"" + texture.name + "\"");
        return false;
    }
    // The level's pointer is set kHeaderSize before the pixels, at the header in front of them.
    texture.data = read.pixels - QuorTexture::kHeaderSize;
    texture.columnLength = read.columnLength;
    texture.columnCount = read.columnCount;
    texture.scale = read.scale;
    texture.masked = read.IsMasked() ? 1 : 0;
    texture.sky = std::strcmp(texture.name, kSkyTexture) == 0 ? 1 : 0;
    return true;
}

void WadLevel::LockTextures() {
    for (int32_t i = 1; i < mTextureCount; ++i)
        LockTexture(mTextureList[static_cast<size_t>(i)]);
    for (LevelThing& thing : mThings) {
        if (thing.inUse != 0 && thing.sprite[0] != 0 && mTextures != nullptr)
            thing.texture = mTextures->Lock(thing.sprite);
    }
    for (LevelTexture& extra : mExtraTextures) {
        if (extra.name[0] != 0)
            LockTexture(extra);
    }
    mTexturesLocked = 1;
}

void WadLevel::UnlockTextures() {
    for (LevelTexture& texture : mTextureList)
        texture.data = nullptr;
    for (LevelTexture& texture : mExtraTextures)
        texture.data = nullptr;
    for (LevelThing& thing : mThings)
        thing.texture = nullptr;
    mTexturesLocked = 0;
}

// Drops what the level holds, including the differences in memory, which are not written to the
// table here. With releaseTextures set, the registered names are given back too.
void WadLevel::Unload(bool releaseTextures) {
    if (IsPublished())
        TheCurrentLevel() = CurrentLevel{};
    mSidesDone = mSectorsDone = mThingsDone = mThingsSkipped = 0;
    // This must come before the name lists and things are cleared, as the names to release are
    // read from them.
    if (releaseTextures && mTextures != nullptr) {
        for (int32_t i = 1; i < mTextureCount; ++i)
            mTextures->Release(mTextureList[static_cast<size_t>(i)].name);
        for (const LevelThing& thing : mThings) {
            if (thing.inUse != 0 && thing.sprite[0] != 0)
                mTextures->Release(thing.sprite);
        }
        for (const LevelTexture& extra : mExtraTextures) {
            if (extra.name[0] != 0)
                mTextures->Release(extra.name);
        }
    }
    mTextureList.fill(LevelTexture{});
    mExtraTextures.fill(LevelTexture{});
    mTextureCount = 0;
    mTexturesLocked = 0;
    mThings.clear();
    mThingCount = 0;
    mBlockmap.clear();
    mLinedefDrawn.clear();
    mLumps = WadLumps();
    if (mThingsHandle != 0 && gMemoryMgr != nullptr)
        gMemoryMgr->Free(mThingsHandle);
    mThingsHandle = 0;
    if (mLevelHandle != 0 && gResourceMgr != nullptr)
        gResourceMgr->Release(kResEtc, mResourceNumber);
    mLevelHandle = 0;
    ClearThingLists();
    mLevelRecord.reset();
    mDiffRecord.reset();
    mStartX = mStartY = mStartZ = mStartAngle = 0;
    mLevel = kNoLevel;
}

int32_t WadLevel::FindSubsector(int32_t x, int32_t y) const {
    return mLumps.SubsectorCount() > 0 ? mLumps.FindSubsector(x, y) : 0;
}

int32_t WadLevel::GetFloorHeight(int32_t x, int32_t y) const {
    if (mLumps.SubsectorCount() == 0)
        return 0;
    const int32_t sector = mLumps.SectorAt(x, y);
    return sector < 0 ? 0 : mLumps.SectorFloor(sector);
}

int32_t WadLevel::GetSectorSpecial(int32_t x, int32_t y) const {
    if (mLumps.SubsectorCount() == 0)
        return 0;
    const int32_t sector = mLumps.SectorAt(x, y);
    return sector < 0 ? 0 : mLumps.SectorSpecial(sector);
}

int32_t WadLevel::FindLinedefByTag(int32_t tag) const {
    for (int32_t i = 0; i < mLumps.LinedefCount(); ++i) {
        if (mLumps.Line(i).tag == tag)
            return i;
    }
    return -1;
}

// Takes the lowest free slot, so slots of removed things are used again. It neither links the
// thing nor changes mThingCount; that is left to the callers.
int32_t WadLevel::NewThingSlot(int32_t spriteRow, int32_t x, int32_t y) {
    int32_t slot = 0;
    while (slot < ThingSlots() && Thing(slot).inUse != 0)
        ++slot;
    if (slot == ThingSlots()) {
        // Slot numbers stay good after this, but references and pointers to things do not, which
        // is why lists and records hold numbers.
        mThings.resize(mThings.size() + kThingGrowth);
        // The array moved: the renderer must see the new one.
        if (IsPublished())
            Publish();
    }
    LevelThing& thing = Thing(slot);
    thing = LevelThing{};
    thing.x = x;
    thing.y = y;
    thing.z = -GetFloorHeight(x, y);
    thing.inUse = 1;
    SetThingSprite(slot, ThingSpriteName(spriteRow));
    return slot;
}

// Gives back the old name before taking the new one, so a slot holds at most one registration. An
// empty name leaves the slot without sprite or texture.
void WadLevel::SetThingSprite(int32_t slot, const std::string& name) {
    LevelThing& thing = Thing(slot);
    if (thing.sprite[0] != 0 && mTextures != nullptr)
        mTextures->Release(thing.sprite);
    CopyBounded(thing.sprite, sizeof thing.sprite, name);
    thing.texture = nullptr;
    if (thing.sprite[0] == 0 || mTextures == nullptr)
        return;
    mTextures->Register(thing.sprite);
    if (mTexturesLocked != 0)
        thing.texture = mTextures->Lock(thing.sprite);
}

// Appends at the end of the subsector's list: linking 2 to the list 4, 7 gives 4, 7, 2. The thing
// must not be in a list already. A subsector out of range leaves it unlinked.
void WadLevel::LinkThing(int32_t slot, int32_t subsector) {
    if (subsector < 0 || subsector >= kSubsectorLists)
        return;
    LevelThing& thing = Thing(slot);
    thing.subsector = subsector;
    thing.next = -1;
    int32_t& head = mSubsectorThings[static_cast<size_t>(subsector)];
    if (head < 0) {
        head = slot;
        return;
    }
    int32_t last = head;
    while (Thing(last).next >= 0)
        last = Thing(last).next;
    Thing(last).next = slot;
}

// The link pointer stands on the field that leads to the slot, either the list head or the next
// field of the thing before it, so both cases close the same way. In the list 4, 7, 2, detaching 7
// writes 2 into the next field of thing 4.
void WadLevel::DetachThing(int32_t slot) {
    LevelThing& thing = Thing(slot);
    if (thing.subsector < 0)
        return;
    int32_t* link = &mSubsectorThings[static_cast<size_t>(thing.subsector)];
    while (*link >= 0 && *link != slot)
        link = &Thing(*link).next;
    if (*link == slot)
        *link = thing.next;
    thing.subsector = -1;
    thing.next = -1;
}

// Order matters: the list is closed while next is still known, and the sprite name is released
// before the slot is wiped. mThingCount is left to the caller.
void WadLevel::UnlinkThing(int32_t slot) {
    DetachThing(slot);
    SetThingSprite(slot, std::string());
    Thing(slot) = LevelThing{};
}

bool WadLevel::FetchLevelRecord() {
    mLevelRecord.reset();
    if (mDatabase == nullptr) {
        QuorReport(mErrors, QuorErrorCode::kInternal, Name() + ": no world tables");
        return false;
    }
    mLevelRecord = mDatabase->FindAs<QuorLevelRecord>(QuorTable::kWorld, mLevel);
    if (mLevelRecord == nullptr) {
        QuorReport(mErrors, QuorErrorCode::kMissingRecord, QuorTable::kWorldFile);
        return false;
    }
    return true;
}

// Differences already in memory are kept, as they may hold changes the table lacks. Having no
// record is not an error, so the result is true either way.
bool WadLevel::FetchDiffRecord() {
    if (mDiffRecord == nullptr && mDatabase != nullptr)
        mDiffRecord = mDatabase->FindAs<QuorLevelDiffRecord>(QuorTable::kWorldDiff, mLevel);
    return true;
}

void WadLevel::SetDiffRecord(std::unique_ptr<QuorLevelDiffRecord> record) {
    mDiffRecord = std::move(record);
}

std::unique_ptr<QuorLevelDiffRecord> WadLevel::TakeDiffRecord() {
    return std::move(mDiffRecord);
}

int32_t WadLevel::DiffThingCount() const {
    return mDiffRecord != nullptr ? static_cast<int32_t>(mDiffRecord->mThings.size()) : 0;
}

void WadLevel::AddDiffThings() {
    if (mDiffRecord == nullptr)
        return;
    for (QuorThingRecord& record : mDiffRecord->mThings) {
        // A hidden thing gets a slot too, with the hidden row, so that it can be shown later by
        // changing its sprite.
        const int32_t slot = NewThingSlot(
            record.mVisible == 1 ? record.mSpriteRow : kHiddenThingRow, record.mX, record.mY);
        LevelThing& thing = Thing(slot);
        thing.angle = record.mAngle;
        thing.objectId = static_cast<int16_t>(record.mObjectId);
        record.mLiveSlot = slot;
        LinkThing(slot, FindSubsector(record.mX, record.mY));
        ++mThingCount;
    }
}

// Needs FetchLevelRecord first. The position in mExtraTextures matches the position in the record,
// so a missing name leaves an empty entry and does not shift the rest.
bool WadLevel::LoadExtraTextures() {
    if (mLevelRecord == nullptr) {
        QuorReport(mErrors, QuorErrorCode::kInternal, Name() + ": no level record");
        return false;
    }
    for (int32_t i = 0; i < kExtraTextures; ++i) {
        LevelTexture& extra = mExtraTextures[static_cast<size_t>(i)];
        extra = LevelTexture{};
        const QuorTextureNameRecord* record = mLevelRecord->TextureNameAt(static_cast<size_t>(i));
        if (record == nullptr || record->Name().empty())
            continue;
        // The stored name has 14 bytes; the level keeps at most ten characters of it.
        CopyBounded(extra.name, sizeof extra.name, record->Name());
        if (mTextures != nullptr)
            mTextures->Register(extra.name);
    }
    return true;
}

// The id is tried as the object id of a static thing, then as the group of a difference, whose
// first position is given even if it has moved since. When nothing matches, x and y are not
// written.
bool WadLevel::GetThingPosition(int32_t id, int32_t* x, int32_t* y) const {
    if (mLevelRecord != nullptr) {
        if (const QuorStaticThingRecord* thing =
                mLevelRecord->FindStaticThingByObject(static_cast<uint16_t>(id))) {
            *x = thing->mX;
            *y = thing->mY;
            return true;
        }
    }
    if (mDiffRecord != nullptr) {
        if (const QuorThingRecord* thing = mDiffRecord->FindByGroup(static_cast<int16_t>(id))) {
            *x = thing->mFirstX;
            *y = thing->mFirstY;
            return true;
        }
    }
    return false;
}

bool WadLevel::IsCampAllowed(int32_t cameraX, int32_t cameraY, int32_t radius) const {
    if (mDiffRecord == nullptr || mNames == nullptr)
        return true;
    for (const QuorThingRecord& record : mDiffRecord->mThings) {
        if (record.mLiveSlot < 0 || record.mLiveSlot >= ThingSlots())
            continue;
        int resource = -1;
        if (!mNames->LookupName(Thing(record.mLiveSlot).sprite, resource))
            return true;
        const int64_t dx = static_cast<int64_t>(record.mX) - cameraX;
        const int64_t dy = static_cast<int64_t>(record.mY) - cameraY;
        // The cheap box test comes before the distance. Its bounds are strict: with a radius of
        // 100, a thing at dx 100 does not forbid camping, while one at dx -99 and dy 0 goes on to
        // ApproxDistance.
        if (resource >= kCampForbiddenFirst && resource <= kCampForbiddenLast && dx < radius &&
            -dx < radius && dy < radius && -dy < radius &&
            QuorMath::ApproxDistance(cameraX, cameraY, record.mX, record.mY) < radius)
            return false;
    }
    return true;
}
