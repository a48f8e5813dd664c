/*
 * Stores the saved state of world levels as records in kernel files. Small entry records list
 * their fields in a fixed order through a cursor, and the level, level difference and thing index
 * records gather entries in lists. These three write their key first and then each list behind a
 * 16-bit count, using ValueStream for the single values. Nothing in the stream names a value, so
 * Read has to take them in exactly the order Write put them. Write and Read return 1 on success
 * and 0 at the first failure. The difference and index records note unsaved changes in mChanged.
 */
#include "QuorWorldRecords.h"

#include "ByteOrder.h"
#include "KernelInterface.h"
#include "TableMgr.h"

#include <algorithm>
#include <unordered_set>

namespace {

// The list records' streams: every value moves through one kernel file call of 2 or 4
// bytes, checked for the full count.
class ValueStream {
public:
    // The kernel is fetched once per stream. If there is none, Put and Get return false, so a
    // record's Write or Read ends with 0.
    explicit ValueStream(int file) : mKernel(WorldKernel()), mFile(file) {}

    bool PutU16(uint32_t v) {
        uint8_t b[2];
        StoreU16(b, v);
        return Put(b, 2);
    }
    bool PutU32(uint32_t v) {
        uint8_t b[4];
        StoreU32(b, v);
        return Put(b, 4);
    }
    // On a short read v keeps its old value, because the bytes go to a local buffer first.
    bool GetU16(uint16_t& v) {
        uint8_t b[2];
        if (!Get(b, 2))
            return false;
        v = LoadU16(b);
        return true;
    }
    bool GetI32(int32_t& v) {
        uint8_t b[4];
        if (!Get(b, 4))
            return false;
        // The cast restores the sign that the writers cast away: 0xFFFFFFFF comes back as -1.
        v = static_cast<int32_t>(LoadU32(b));
        return true;
    }

private:
    bool Put(const uint8_t* b, int n) {
        return mKernel != nullptr && mKernel->FileWrite(mFile, b, n) == n;
    }
    bool Get(uint8_t* b, int n) {
        return mKernel != nullptr && mKernel->FileRead(mFile, b, n) == n;
    }

    KernelInterface* mKernel;
    int mFile;
};

// A list is its element count in 16 bits followed by the elements, which write themselves to the
// same file. Stream and elements therefore share one file position, and no other write may come
// between them.
template <class T> bool WriteList(ValueStream& out, int file, std::vector<T>& list) {
    // The count has to fit 16 bits: 65535 elements pass, while 65536 are refused before this list
    // has put anything in the file.
    if (list.size() > 0xFFFF || !out.PutU16(static_cast<uint32_t>(list.size())))
        return false;
    for (T& element : list)
        if (element.Write(file) != 1)
            return false;
    return true;
}

template <class T> bool ReadList(ValueStream& in, int file, std::vector<T>& list) {
    uint16_t count = 0;
    if (!in.GetU16(count))
        return false;
    // The old contents are replaced by count default elements, which are then filled in place. If
    // one fails to read, the list keeps its full length with the rest still at their defaults, so
    // a record whose Read returned 0 should not be used.
    list.assign(count, T());
    for (T& element : list)
        if (element.Read(file) != 1)
            return false;
    return true;
}

// Bytes of the elements alone. The callers add kEmptySize for the rest of the record.
template <class T> int ListSize(const std::vector<T>& list) {
    return static_cast<int>(list.size()) * T::kImageSize;
}

// With duplicates the earliest element wins, and no match gives null. The pointer leads into the
// vector, so appending or erasing can invalidate it.
template <class T, class Match> T* FirstOf(std::vector<T>& list, Match match) {
    const auto found = std::find_if(list.begin(), list.end(), match);
    return found != list.end() ? &*found : nullptr;
}

template <class T, class Match> const T* FirstOf(const std::vector<T>& list, Match match) {
    const auto found = std::find_if(list.begin(), list.end(), match);
    return found != list.end() ? &*found : nullptr;
}

} // namespace

void QuorStaticThingRecord::Fields(QuorFieldCursor& cursor) {
    cursor.U16(mNumber);
    cursor.I32(mKind);
    cursor.I32(mSourceId);
    cursor.U16(mObjectId);
    cursor.I32(mX);
    cursor.I32(mY);
}

void QuorNeighbourLineRecord::Fields(QuorFieldCursor& cursor) {
    cursor.U16(mNumber);
    cursor.I16(mLineTag);
    cursor.I16(mLevel);
}

void QuorTeleportLineRecord::Fields(QuorFieldCursor& cursor) {
    cursor.U16(mNumber);
    cursor.I16(mLineTag);
    cursor.I16(mLevel);
    cursor.I16(mDestinationTag);
}

void QuorEventLineRecord::Fields(QuorFieldCursor& cursor) {
    cursor.U16(mNumber);
    cursor.I16(mLineTag);
    cursor.U16(mObjectId);
}

void QuorTextureNameRecord::Fields(QuorFieldCursor& cursor) {
    cursor.U16(mNumber);
    cursor.Chars(mName.data(), kNameSize);
}

// The name ends at the first zero, or takes up the whole array if there is none.
std::string QuorTextureNameRecord::Name() const {
    const auto end = std::find(mName.begin(), mName.end(), '\0');
    return std::string(mName.begin(), end);
}

void QuorTextureNameRecord::SetName(const std::string& name) {
    // Clearing first keeps the tail of a longer old name out of the saved bytes.
    mName.fill('\0');
    // At most kNameSize - 1 characters are copied, so a longer name is cut and the last byte stays
    // zero.
    std::copy_n(name.begin(), std::min<size_t>(name.size(), kNameSize - 1), mName.begin());
}

void QuorThingRecord::Fields(QuorFieldCursor& cursor) {
    cursor.U16(mSequence);
    cursor.I32(mKind);
    cursor.I32(mObjectId);
    cursor.I16(mGroup);
    cursor.I32(mFirstX);
    cursor.I32(mFirstY);
    cursor.I32(mThingId);
    cursor.I32(mX);
    cursor.I32(mY);
    cursor.I32(mAngle);
    cursor.I32(mSpriteRow);
    cursor.I32(mLiveSlot);
    cursor.I32(mVisible);
}

void QuorViewStateRecord::Fields(QuorFieldCursor& cursor) {
    cursor.I16(mKey);
    cursor.I32(mActive);
    cursor.I32(mSavedTicks);
    cursor.I16(mVolumeMinimum);
    cursor.I16(mVolumeMaximum);
    cursor.U8(mAmbientStage);
    cursor.I16(mLoopSound);
    cursor.I16(mLoopVolume);
    for (SoundSlot& slot : mSlots) {
        // The alignment is asked for before each slot, not once before the loop, because a slot
        // begins with a 16-bit field and its place must not depend on what came before.
        cursor.Align(4);
        cursor.I16(slot.sound);
        cursor.I32(slot.minimumTicks);
        cursor.I32(slot.maximumTicks);
        cursor.I32(slot.dueTick);
    }
}

// The level record.

int QuorLevelRecord::Write(int file) {
    ValueStream out(file);
    // The chain stops at the first part that fails; what was already written stays in the file.
    return out.PutU16(mKey) && WriteList(out, file, mStaticThings) &&
                   WriteList(out, file, mNeighbourLines) && WriteList(out, file, mTeleportLines) &&
                   WriteList(out, file, mEventLines) && WriteList(out, file, mTextureNames)
               ? 1
               : 0;
}

int QuorLevelRecord::Read(int file) {
    ValueStream in(file);
    return in.GetU16(mKey) && ReadList(in, file, mStaticThings) &&
                   ReadList(in, file, mNeighbourLines) && ReadList(in, file, mTeleportLines) &&
                   ReadList(in, file, mEventLines) && ReadList(in, file, mTextureNames)
               ? 1
               : 0;
}

int QuorLevelRecord::Size() {
    return kEmptySize + ListSize(mStaticThings) + ListSize(mNeighbourLines) +
           ListSize(mTeleportLines) + ListSize(mEventLines) + ListSize(mTextureNames);
}

const QuorStaticThingRecord* QuorLevelRecord::FindStaticThing(int32_t kind,
                                                              int32_t sourceId) const {
    return FirstOf(mStaticThings, [&](const QuorStaticThingRecord& r) {
        return r.mKind == kind && r.mSourceId == sourceId;
    });
}

const QuorStaticThingRecord* QuorLevelRecord::FindStaticThingByObject(uint16_t objectId) const {
    return FirstOf(mStaticThings,
                   [&](const QuorStaticThingRecord& r) { return r.mObjectId == objectId; });
}

const QuorNeighbourLineRecord* QuorLevelRecord::FindNeighbourLine(int16_t lineTag) const {
    return FirstOf(mNeighbourLines,
                   [&](const QuorNeighbourLineRecord& r) { return r.mLineTag == lineTag; });
}

const QuorTeleportLineRecord* QuorLevelRecord::FindTeleportLine(int16_t lineTag) const {
    return FirstOf(mTeleportLines,
                   [&](const QuorTeleportLineRecord& r) { return r.mLineTag == lineTag; });
}

const QuorEventLineRecord* QuorLevelRecord::FindEventLine(int16_t lineTag) const {
    return FirstOf(mEventLines,
                   [&](const QuorEventLineRecord& r) { return r.mLineTag == lineTag; });
}

// Looks up by place in the list, not by the record's mNumber. A position past the end gives null.
const QuorTextureNameRecord* QuorLevelRecord::TextureNameAt(size_t position) const {
    return position < mTextureNames.size() ? &mTextureNames[position] : nullptr;
}

// The level difference record.

int QuorLevelDiffRecord::Write(int file) {
    ValueStream out(file);
    if (!out.PutU16(mKey) || !out.PutU16(mNextSequence) || !WriteList(out, file, mThings))
        return 0;
    // Cleared only once everything is written, so after a failure the record still counts as
    // changed and a later save tries again.
    mChanged = 0;
    return 1;
}

int QuorLevelDiffRecord::Read(int file) {
    ValueStream in(file);
    // What comes from the file is by definition unchanged.
    mChanged = 0;
    return in.GetU16(mKey) && in.GetU16(mNextSequence) && ReadList(in, file, mThings) ? 1 : 0;
}

int QuorLevelDiffRecord::Size() {
    return kEmptySize + ListSize(mThings);
}

void QuorLevelDiffRecord::Append(const QuorThingRecord& thing) {
    mThings.push_back(thing);
    mChanged = 1;
}

void QuorLevelDiffRecord::Remove(int32_t thingId) {
    // Every entry with this id goes, and the others keep their order. mChanged is set only if
    // something was removed, so a miss causes no needless save.
    const auto kept = std::remove_if(mThings.begin(), mThings.end(), [&](const QuorThingRecord& r) {
        return r.mThingId == thingId;
    });
    if (kept != mThings.end()) {
        mThings.erase(kept, mThings.end());
        mChanged = 1;
    }
}

// The result can be edited in place, but the finders don't touch mChanged. A caller that changes
// the entry must set it to 1, or WadCache::SaveDiff passes the record over.
QuorThingRecord* QuorLevelDiffRecord::FindThing(int32_t kind, int32_t objectId) {
    return FirstOf(mThings, [&](const QuorThingRecord& r) {
        return r.mKind == kind && r.mObjectId == objectId;
    });
}

QuorThingRecord* QuorLevelDiffRecord::FindByGroup(int16_t group) {
    return FirstOf(mThings, [&](const QuorThingRecord& r) { return r.mGroup == group; });
}

QuorThingRecord* QuorLevelDiffRecord::FindByThingId(int32_t thingId) {
    return FirstOf(mThings, [&](const QuorThingRecord& r) { return r.mThingId == thingId; });
}

// The thing index.

int QuorThingIndexRecord::Write(int file) {
    ValueStream out(file);
    // The entry count is tested before the first value is written, so an index too large for its
    // 16-bit count leaves the file untouched.
    if (mEntries.size() > 0xFFFF || !out.PutU16(mKey) ||
        !out.PutU32(static_cast<uint32_t>(mNextThingId)) ||
        !out.PutU16(static_cast<uint32_t>(mEntries.size())))
        return 0;
    for (const Entry& e : mEntries)
        if (!out.PutU32(static_cast<uint32_t>(e.level)) ||
            !out.PutU32(static_cast<uint32_t>(e.thingId)))
            return 0;
    mChanged = 0;
    return 1;
}

int QuorThingIndexRecord::Read(int file) {
    ValueStream in(file);
    mChanged = 0;
    uint16_t count = 0;
    if (!in.GetU16(mKey) || !in.GetI32(mNextThingId) || !in.GetU16(count))
        return 0;
    mEntries.assign(count, Entry{});
    for (Entry& e : mEntries)
        if (!in.GetI32(e.level) || !in.GetI32(e.thingId))
            return 0;
    return 1;
}

int QuorThingIndexRecord::Size() {
    return kEmptySize + kEntrySize * static_cast<int>(mEntries.size());
}

int32_t QuorThingIndexRecord::NewThingId() {
    // 2^32 as the count allows every nonzero 32-bit id. Ids above 0x7FFFFFFF are returned as
    // negative numbers.
    return NewThingIdWithin(uint64_t(1) << 32);
}

// Searches upward from mNextThingId for an id that no entry uses, wrapping from idCount - 1 to 1.
// With idCount 4, mNextThingId 3 and id 3 taken, it tries 3, wraps to 1, returns 1 and leaves
// mNextThingId at 2. It returns 0 if every id is taken. The id is not entered in the index; that
// is left to Add.
int32_t QuorThingIndexRecord::NewThingIdWithin(uint64_t idCount) {
    // Ids are counted unsigned, so that -1 (0xFFFFFFFF) is followed by 0, which is skipped.
    const uint64_t count = std::clamp<uint64_t>(idCount, 2, uint64_t(1) << 32);
    // The sums are done in 64 bits, so that with a count of 2^32 the id after 0xFFFFFFFF is seen
    // to reach the count and becomes 1.
    auto next = [&](uint64_t id) { return id + 1 >= count ? uint64_t(1) : id + 1; };
    std::unordered_set<uint32_t> taken;
    taken.reserve(mEntries.size());
    for (const Entry& e : mEntries)
        taken.insert(static_cast<uint32_t>(e.thingId));
    uint64_t start = static_cast<uint32_t>(mNextThingId);
    // The start must lie within 1 to count - 1, the ids that next cycles through. From a start
    // outside them the loop would never come back to it, and would not end with all ids taken.
    if (start == 0 || start >= count)
        start = 1;
    uint64_t id = start;
    uint32_t result = 0;
    do {
        if (taken.count(static_cast<uint32_t>(id)) == 0) {
            result = static_cast<uint32_t>(id);
            break;
        }
        id = next(id);
    } while (id != start);
    // If nothing was free, result is 0 and the next search starts at 1.
    mNextThingId = static_cast<int32_t>(static_cast<uint32_t>(next(result)));
    return static_cast<int32_t>(result);
}

void QuorThingIndexRecord::Add(int32_t level, int32_t thingId) {
    mEntries.push_back(Entry{level, thingId});
    mChanged = 1;
}

void QuorThingIndexRecord::Remove(int32_t thingId) {
    const auto kept = std::remove_if(mEntries.begin(), mEntries.end(),
                                     [&](const Entry& e) { return e.thingId == thingId; });
    if (kept != mEntries.end()) {
        mEntries.erase(kept, mEntries.end());
        mChanged = 1;
    }
}

const QuorThingIndexRecord::Entry* QuorThingIndexRecord::Find(int32_t thingId) const {
    return FirstOf(mEntries, [&](const Entry& e) { return e.thingId == thingId; });
}

// -1 stands for an id that is not in the index.
int32_t QuorThingIndexRecord::LevelOf(int32_t thingId) const {
    const Entry* e = Find(thingId);
    return e != nullptr ? e->level : -1;
}
