// The resource manager: construction, the per-type lists, Get and Release with their
// coordination with the background loader, locks, the loading cursor and the report.
#include "ResourceMgr.h"

#include "FileLayer.h"
#include "KernelCursor.h"
#include "KernelErrorMgr.h"
#include "MemHandle.h"
#include "Message.h"
#include "ResFile.h"
#include "ResLoader.h"
#include "ResType.h"
#include "ResVolume.h"
#include "SaveGame.h"
#include "ShellServices.h"
#include "Singletons.h"
#include "ZilFormat.h"

#include <algorithm>
#include <cstring>

namespace {

// The hooks set by the constructor are plain functions without an object, so the drive letter
// service reaches the manager through this pointer.
ResourceMgr* gCurrentMgr = nullptr;
CursorSource gCursorSource = nullptr;

constexpr uint32_t kListAttributes =
    MemType::Resource_List | kMemPersistent | kMemMovable | kMemFill;

// The constructor calls this before it allocates anything, so a missing memory manager ends in a
// clear message and not in a null access.
MemoryMgr& Memory() {
    if (gMemoryMgr == nullptr)
        KernelErrorMgr::FatalAt("Resource", __LINE__,
                                "The resource manager needs the memory manager");
    return *gMemoryMgr;
}

// The file layer asks for the current disc drive to expand "CD:".
char DiscDriveLetter() {
    // Gives 0 without a manager, and also when the manager has no current drive.
    return gCurrentMgr != nullptr ? gCurrentMgr->CurrentDriveLetter() : 0;
}

const char* LastResourceName() {
    // The pointer refers to the stored string, so it must be used before the next name is put
    // there.
    return ResVolumes::Get().LastFileName().c_str();
}

int LoaderPendingService() {
    return LoaderWorkPending() ? 1 : 0;
}

// The disc recorded for the current drive, for a saved game; 0 (any disc) without drives
// or while the drive's disc is not known.
int SavedGameDisc() {
    if (gResourceMgr == nullptr)
        return 0;
    // An unknown disc is recorded as -1, which becomes 0 here.
    return std::max(gResourceMgr->DiscOfDrive(gResourceMgr->CurrentDrive()), 0);
}

// After a restore, a listed resource the manager does not hold is loaded when it exists.
// Held or loaded, it is made resident unless its record says otherwise: a copy still held
// at this point is a purgeable one (the restore freed every resident block), and leaving
// it so would lose the lock the saved game had on it.
void ReloadSavedResource(int type, uint16_t number, bool makeResident) {
    if (gResourceMgr == nullptr)
        return;
    uint16_t handle = gResourceMgr->Find(type, number);
    // Exists is asked first because Get would stop with a prompt for a resource that cannot be
    // found.
    if (handle == 0 && gResourceMgr->Exists(type, number))
        handle = gResourceMgr->Get(type, number, 0);
    if (handle != 0 && makeResident)
        MemHandle(handle).MakeResident();
}

} // namespace

ResourceMgr::AudioVolumesReopen gAudioVolumesReopen = nullptr;

void ResourceMgr::SetCursorSource(CursorSource source) {
    gCursorSource = source;
}

void ResourceMgr::SetAudioVolumesReopen(AudioVolumesReopen reopen) {
    gAudioVolumesReopen = reopen;
}

// ---------------------------------------------------------------------------------------
// Construction and destruction

ResourceMgr::ResourceMgr() {
    // The order counts: lists need the type table and the memory manager, and InitDiscs comes last
    // because opening volumes asks the loader and may use the hooks set before it.
    std::fill(std::begin(mDiscNumbers), std::end(mDiscNumbers), -1);
    BuildTypeTable();
    MemoryMgr& memory = Memory();
    for (TypeTableEntry& e : TypeTable) {
        e.count = 0;
        e.list = 0;
        // Only types with a fixed handle get a list. For the others list stays 0, which the
        // methods below take as not loadable. A record takes 4 bytes, so a capacity of 50 gives a
        // block of 200.
        if (e.fixedHandle != 0)
            e.list = memory.Alloc(kListAttributes, static_cast<uint32_t>(e.capacity) * 4, 0,
                                  nullptr, 0, static_cast<uint16_t>(e.fixedHandle));
    }
    gCurrentMgr = this;
    FileSetDiscDriveSource(DiscDriveLetter);
    gMemoryHooks.lastResource = LastResourceName;
    gShellServices.loaderPending = LoaderPendingService;
    gShellServices.loaderService = LoaderPump;
    gSaveGameHooks.currentDisc = SavedGameDisc;
    gSaveGameHooks.reloadResource = ReloadSavedResource;
    RegisterSaveSection(SaveSection::Message, &TheMessageSaver());
    // Swap files are deleted here and again in the destructor, because the table that lists them
    // does not outlive the manager.
    DeleteSwapFiles(0, "swp");
    mLoadingCursor = 0;
    // The loader comes first: a disc change waits for it.
    InitLoaderLock(this);
    InitDiscs();
}

ResourceMgr::~ResourceMgr() {
    // The loader goes first, so that nothing is loaded into the lists while they are emptied.
    ShutdownLoader();
    // No block may outlive its owner: every resource goes, then the lists.
    if (gMemoryMgr != nullptr) {
        for (int t = 0; t < kResTypeCount; ++t) {
            // Works from the last record down. Freeing a block runs OnFree, which removes the
            // record; if it is still there afterwards, Remove takes it out, so each round shortens
            // the list.
            while (TypeTable[t].list != 0 && TypeTable[t].count > 0) {
                const ResRecord r = RecordAt(t, TypeTable[t].count - 1);
                // The handle is freed only if it is valid and its block belongs to this manager,
                // since a handle may meanwhile name another block.
                if (r.handle != 0 && gMemoryMgr->IsValid(r.handle) &&
                    gMemoryMgr->Descriptor(r.handle).owner == this)
                    gMemoryMgr->Free(r.handle);
                if (TypeTable[t].count > 0 &&
                    RecordAt(t, TypeTable[t].count - 1).number == r.number)
                    Remove(t, r.number);
            }
            if (TypeTable[t].list != 0 && gMemoryMgr->IsValid(TypeTable[t].list))
                gMemoryMgr->Free(TypeTable[t].list);
            TypeTable[t].list = 0;
        }
        for (uint16_t* h : {&mDecompBuffer, &mLzsContext}) {
            if (*h != 0 && gMemoryMgr->IsValid(*h))
                gMemoryMgr->Free(*h);
            *h = 0;
        }
    }
    // Goes after the blocks, because OnFree uses the swap table when a chunk is freed.
    mSwapTable.Free();
    DestroyTypeTable();
    DeleteSwapFiles(0, "swp");
    ResVolumes& vols = ResVolumes::Get();
    // The language's speech volume was opened by SetLanguage and is closed here; the saved default
    // takes its place before CloseAll.
    if (mDefaultSpeechSaved) {
        ResFileClose(vols.SpeechVolume());
        vols.SetSpeechVolume(mDefaultSpeech);
    }
    vols.CloseAll();
    // The hooks are taken back only if no newer manager has set them. The comparisons below also
    // spare a hook that somebody else has replaced.
    if (gCurrentMgr == this) {
        gCurrentMgr = nullptr;
        FileSetDiscDriveSource(nullptr);
        if (gMemoryHooks.lastResource == LastResourceName)
            gMemoryHooks.lastResource = nullptr;
        gShellServices.loaderPending = nullptr;
        gShellServices.loaderService = nullptr;
        if (gSaveGameHooks.currentDisc == SavedGameDisc)
            gSaveGameHooks.currentDisc = nullptr;
        if (gSaveGameHooks.reloadResource == ReloadSavedResource)
            gSaveGameHooks.reloadResource = nullptr;
    }
    UnregisterSaveSection(SaveSection::Message, &TheMessageSaver());
}

// ---------------------------------------------------------------------------------------
// Lists

ResType* ResourceMgr::TypeFor(int type, int line, const char* module) const {
    // Stops the program for a type without a class or list, so callers may use the result without
    // a null test. The line and module passed in make the message name the caller.
    type &= kResTypeMask;
    ResType* rt = ResTypeOf(type);
    if (rt == nullptr || !rt->IsReal() || TypeTable[type].list == 0)
        KernelErrorMgr::FatalNumAt(module, line, kFatalResourceTypeNotLoadable, type);
    return rt;
}

// The list block is movable, so the pointer must be fetched again after anything that may
// allocate.
ResRecord* ResourceMgr::Records(int type) const {
    return static_cast<ResRecord*>(Memory().Pointer(TypeTable[type].list));
}

int ResourceMgr::Count(int type) const {
    type &= kResTypeMask;
    return type < kResTypeCount ? TypeTable[type].count : 0;
}

// Returns a copy, which stays usable when the list moves or shrinks. An index out of range gives
// an empty record.
ResRecord ResourceMgr::RecordAt(int type, int index) const {
    type &= kResTypeMask;
    if (type >= kResTypeCount || index < 0 || index >= TypeTable[type].count)
        return ResRecord();
    return Records(type)[index];
}

// Returns the place where the number is or would have to be inserted, so callers must check the
// index against count and then compare the number. With 10, 20 and 30 in the list, 25 gives 2 and
// 40 gives 3, which is the count.
int ResourceMgr::FindIndex(int type, uint16_t number) const {
    type &= kResTypeMask;
    if (type >= kResTypeCount || TypeTable[type].list == 0)
        return 0;
    const int count = TypeTable[type].count;
    if (count == 0)
        return 0;
    const ResRecord* r = Records(type);
    // Lists of more than 8 records are halved step by step, shorter ones are walked. Both rely on
    // the ascending order that Insert keeps.
    if (count > 8) {
        int lo = 0, hi = count;
        while (lo < hi) {
            const int mid = (lo + hi) >> 1;
            if (r[mid].number == number)
                return mid;
            if (number > r[mid].number)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    }
    int i = 0;
    while (i < count && r[i].number < number)
        ++i;
    return i;
}

void ResourceMgr::GrowList(int type) {
    TypeTableEntry& e = TypeTable[type];
    // A growth of 0 still adds one record, so Insert always gets room: capacity 10 becomes 11, a
    // block of 44 bytes.
    const int capacity = e.capacity + std::max(e.growth, 1);
    // The list block may move; a purge meanwhile removes records of this list in place.
    Memory().Realloc(e.list, static_cast<uint32_t>(capacity) * 4);
    // Set only after the block has grown, so the table never claims more room than there is.
    e.capacity = capacity;
}

// Returns the index of the number's record, a new one with handle 0 or the one already there,
// whose handle is left untouched.
int ResourceMgr::Insert(int type, uint16_t number) {
    type &= kResTypeMask;
    if (type >= kResTypeCount || TypeTable[type].list == 0)
        KernelErrorMgr::FatalNumAt("Resource", __LINE__, kFatalResourceTypeNotLoadable, type);
    TypeTableEntry& e = TypeTable[type];
    int i = FindIndex(type, number);
    // At most one record per number.
    if (i < e.count && Records(type)[i].number == number)
        return i;
    if (e.count >= e.capacity) {
        GrowList(type);
        // Growing may have purged resources and so removed records, which makes the old index
        // unreliable.
        i = FindIndex(type, number);
    }
    ResRecord* r = Records(type);
    // Opens a gap at i: with 3 records and i = 1, the records 1 and 2 move to 2 and 3.
    std::memmove(r + i + 1, r + i, static_cast<size_t>(e.count - i) * sizeof(ResRecord));
    r[i] = ResRecord{number, 0};
    ++e.count;
    return i;
}

// Takes out the record only; the block is not freed. The result is 1 if there was one, which
// OnFree uses to tell whether the resource was listed.
int ResourceMgr::Remove(int type, uint16_t number) {
    type &= kResTypeMask;
    if (type >= kResTypeCount || TypeTable[type].list == 0 || TypeTable[type].count == 0)
        return 0;
    TypeTableEntry& e = TypeTable[type];
    const int i = FindIndex(type, number);
    ResRecord* r = Records(type);
    if (i >= e.count || r[i].number != number)
        return 0;
    std::memmove(r + i, r + i + 1, static_cast<size_t>(e.count - i - 1) * sizeof(ResRecord));
    // Clears the place left over at the end, which would otherwise repeat the last record.
    r[e.count - 1] = ResRecord();
    --e.count;
    return 1;
}

// Looks the record up by number and not by an index from earlier, since loading may have shifted
// it or removed it altogether.
void ResourceMgr::WriteRecord(int type, const ResRecord& record) {
    int i = FindIndex(type, record.number);
    if (i >= TypeTable[type].count || Records(type)[i].number != record.number)
        i = Insert(type, record.number);
    Records(type)[i] = record;
}

// A record still being loaded has handle 0 and counts as not held.
uint16_t ResourceMgr::Find(int type, uint16_t number) const {
    type &= kResTypeMask;
    if (type >= kResTypeCount)
        return 0;
    auto lookIn = [&](int t) -> uint16_t {
        if (TypeTable[t].list == 0 || TypeTable[t].count == 0)
            return 0;
        const int i = FindIndex(t, number);
        if (i < TypeTable[t].count && Records(t)[i].number == number)
            return Records(t)[i].handle;
        return 0;
    };
    uint16_t h = lookIn(type);
    // Audio and wave stand in for each other. Release and the lock methods go through Find, so
    // they too act on the other type when only that one is held.
    if (h == 0 && type == kResAudio)
        h = lookIn(kResWave);
    else if (h == 0 && type == kResWave)
        h = lookIn(kResAudio);
    return h;
}

// 0xFFFF for an empty list can also be a real number, so callers ask Count first.
uint16_t ResourceMgr::FirstNumber(int type) const {
    type &= kResTypeMask;
    if (type >= kResTypeCount || TypeTable[type].count == 0)
        return 0xFFFF;
    return Records(type)[0].number;
}

// Runs when a block owned by the manager goes. Type and tag are those given by AllocResource, so
// they lead straight to the record. For a chunk, the swap files of its members go as well.
void ResourceMgr::OnFree(int memType, uint16_t tag) {
    if (Remove(memType, tag) != 0 && memType == kResChunk && HasSwapTable())
        DeleteChunkSwaps(tag);
}

uint8_t ResourceMgr::Checksum(uint16_t handle, uint32_t size) const {
    MemoryMgr& memory = Memory();
    if (!memory.IsValid(handle))
        return 0;
    const uint32_t whole = memory.Descriptor(handle).Requested();
    // A size of 0, or one beyond the block, means the whole block.
    if (size == 0 || size > whole)
        size = whole;
    const auto* p = static_cast<const uint8_t*>(memory.Pointer(handle));
    uint32_t sum = 0;
    for (uint32_t k = 0; k < size; ++k)
        sum += p[k];
    // Only the low 8 bits are kept: the bytes 200 and 100 sum to 300 and give 44.
    return static_cast<uint8_t>(sum);
}

// ---------------------------------------------------------------------------------------
// Get, Release and locks

void ResourceMgr::LockBlock(uint16_t handle) {
    MemoryMgr& memory = Memory();
    const MemDescriptor& d = memory.Descriptor(handle);
    // Refuses a fixed block whose count is already at 255, before Lock would take it any further.
    if ((d.flags & kMemMovable) == 0 && d.lockCount == 255)
        KernelErrorMgr::FatalAt("Resource", __LINE__,
                                "Resource block %u is locked 255 times; one more lock is too many",
                                handle);
    memory.Lock(handle);
}

// Looks in the lists first and turns to the loader only on a miss, so a held resource costs no
// coordination. The handle is 0 for a chunk while chunks are turned off.
uint16_t ResourceMgr::Get(int type, uint16_t number, int lock) {
    type &= kResTypeMask;
    TypeFor(type, __LINE__, "Resource");
    if (type == kResChunk && !mUseChunks)
        return 0;
    if (uint16_t h = Find(type, number)) {
        if (lock)
            LockBlock(h);
        return h;
    }
    int owed = 0;
    const int held = ClaimForGet(type, number, &owed);
    // The loader may have finished this very resource before the claim took effect, so the list is
    // searched again before loading.
    uint16_t h = Find(type, number);
    if (h != 0) {
        if (lock)
            LockBlock(h);
    } else {
        h = LoadNow(type, number, lock);
    }
    // Requests the synchronous load took over still announce the resource.
    for (int k = 0; k < owed && h != 0; ++k)
        PostLoadedEvent(h, type, number);
    // The loader stays held until the resource is recorded and its events are posted, and it is
    // released only if the claim held it.
    if (held)
        UnpauseLoader();
    return h;
}

// Loads without asking whether the resource is held; Get has settled that with the loader before.
uint16_t ResourceMgr::LoadNow(int type, uint16_t number, int lock) {
    type &= kResTypeMask;
    ResType* rt = TypeFor(type, __LINE__, "Resource");
    LoadingCursorSave cursor;
    ShowLoadingCursor(cursor);
    const int i = Insert(type, number);
    // A copy is used because the load may move the list block, which would leave a pointer into it
    // dangling.
    ResRecord record = Records(type)[i];
    record.handle = LoadInto(rt, record, lock);
    // The load may have purged (and removed) other records of this list.
    if (record.handle != 0)
        WriteRecord(type, record);
    else if (Remove(type, number) == 0)
        KernelErrorMgr::FatalAt("Resource", __LINE__, "Resource manager Get: can not find %d-%d\n",
                                number, type);
    // Does nothing if no loading cursor was shown.
    RestoreCursor(cursor);
    return record.handle;
}

void ResourceMgr::Release(int type, uint16_t number) {
    type &= kResTypeMask;
    if (type >= kResTypeCount || TypeTable[type].list == 0)
        return;
    // Freeing the block is enough, since OnFree takes the record out of the list.
    if (uint16_t h = Find(type, number))
        Memory().Free(h);
    // A request still with the loader is cancelled as well. A block may have been recorded in the
    // meantime, so the list is searched once more.
    if (CancelForRelease(type, number) != 0) {
        if (uint16_t h = Find(type, number))
            Memory().Free(h);
    }
}

// Lets the memory manager purge the resource again. Lock and Unlock only switch flags and do not
// nest: one Unlock undoes any number of Lock calls.
void ResourceMgr::Unlock(int type, uint16_t number) {
    if (uint16_t h = Find(type, number))
        Memory().ChangeFlags(h, kMemPurgeable, kMemResident);
}

void ResourceMgr::Lock(int type, uint16_t number) {
    if (uint16_t h = Find(type, number))
        Memory().ChangeFlags(h, kMemResident, kMemPurgeable);
}

// Unlike Lock, this goes through the block's lock count, so each call needs its own UnlockData.
void ResourceMgr::LockData(int type, uint16_t number) {
    if (uint16_t h = Find(type, number))
        LockBlock(h);
}

void ResourceMgr::UnlockData(int type, uint16_t number) {
    if (uint16_t h = Find(type, number))
        Memory().Unlock(h);
}

int ResourceMgr::TypeExists(ResType* type, uint16_t number) {
    return type != nullptr ? type->Exists(number) : 0;
}

// A held resource is answered from the lists, so the files are searched only when it is not in
// memory.
int ResourceMgr::Exists(int type, uint16_t number) {
    ResType* rt = ResTypeOf(type & kResTypeMask);
    if (rt == nullptr || !rt->IsReal())
        return 0;
    if (Find(type, number) != 0)
        return 1;
    return TypeExists(rt, number);
}

int ResourceMgr::CloseFile(int fd) {
    return ResVolumes::Get().CloseFile(fd);
}

// Finds the resource without loading it. The caller has to give the descriptor back through
// CloseFile, which leaves shared volumes open.
int ResourceMgr::Open(int type, uint16_t number, std::string* name, LocatedEntry& entry) {
    ResType* rt = TypeFor(type, __LINE__, "Resource");
    return rt->Locate(number, name, entry);
}

// The result lies in a buffer of the manager, so the next call overwrites it. An unknown type
// gives the bare number.
const char* ResourceMgr::FileName(int type, uint16_t number) {
    ResType* rt = ResTypeOf(type & kResTypeMask);
    const std::string s = ZilFormatArgs("%u%s", number, rt != nullptr ? rt->Ext() : "");
    std::strncpy(mFileName, s.c_str(), sizeof(mFileName) - 1);
    // strncpy writes no terminator when it cuts the name short.
    mFileName[sizeof(mFileName) - 1] = 0;
    return mFileName;
}

// ---------------------------------------------------------------------------------------
// The loading cursor

void ResourceMgr::ShowLoadingCursor(LoadingCursorSave& save) {
    // The save starts out empty, so RestoreCursor does nothing if one of the early returns is
    // taken.
    save = LoadingCursorSave();
    if (!mLoadingCursor || gCursorSource == nullptr)
        return;
    KernelCursor* cursor = gCursorSource();
    if (cursor == nullptr)
        return;
    if (const CursorInfo* info = cursor->GetCursorInfo()) {
        save.view = info->view;
        save.loop = info->loop;
        save.cel = info->cel;
    }
    cursor->SetView(mLoadingCursorView, 0, 0);
    // A hidden cursor is made visible by undoing every Hide. With a hide count of 2 there are two
    // Unhide calls here and two Hide calls in RestoreCursor.
    save.shows = cursor->GetHideCount();
    for (int k = 0; k < save.shows; ++k)
        cursor->Unhide();
    save.shown = true;
}

void ResourceMgr::RestoreCursor(LoadingCursorSave& save) {
    if (!save.shown)
        return;
    // Cleared at once, so a second call with the same save cannot hide the cursor again.
    save.shown = false;
    KernelCursor* cursor = gCursorSource != nullptr ? gCursorSource() : nullptr;
    if (cursor == nullptr)
        return;
    // The view goes back before the hides are repeated, so the cursor ends in the state it had
    // before the load.
    cursor->SetView(save.view, save.loop, save.cel);
    for (int k = 0; k < save.shows; ++k)
        cursor->Hide();
}

// ---------------------------------------------------------------------------------------
// The report

uint16_t ResourceMgr::Report() {
    // Builds the text in two passes over the types with records: first a line with the bytes held
    // per type, then a line per type with the numbers of its resources.
    MemoryMgr& memory = Memory();
    std::string text;
    auto listed = [](int t) {
        const ResType* rt = TypeTable[t].type;
        return rt != nullptr && rt->IsReal() && TypeTable[t].list != 0 && TypeTable[t].count > 0;
    };
    for (int t = 0; t < kResTypeCount; ++t) {
        if (!listed(t))
            continue;
        uint32_t total = 0;
        for (int i = 0; i < TypeTable[t].count; ++i) {
            const uint16_t h = RecordAt(t, i).handle;
            // A record without a valid block adds nothing to the total.
            if (h != 0 && memory.IsValid(h))
                total += memory.Descriptor(h).Requested();
        }
        // The first character of the extension, its dot, is left out.
        text += ZilFormatArgs("%s: %u ", TypeTable[t].type->Ext() + 1, total);
    }
    text += "\n\n";
    for (int t = 0; t < kResTypeCount; ++t) {
        if (!listed(t))
            continue;
        text += ZilFormatArgs("%s: ", TypeTable[t].type->Ext() + 1);
        for (int i = 0; i < TypeTable[t].count; ++i) {
            const ResRecord r = RecordAt(t, i);
            uint32_t flags = 0;
            if (r.handle != 0 && memory.IsValid(r.handle))
                flags = memory.Descriptor(r.handle).flags;
            // A star marks a block that cannot be purged, a caret one that cannot be moved, and an
            // exclamation mark one flagged for interrupt use. A fixed resident resource 100
            // appears as "*^100", and so does a record without a valid block, whose flags count as
            // 0.
            text += ZilFormatArgs("%s%s%s%u ", (flags & kMemPurgeable) ? "" : "*",
                                  (flags & kMemMovable) ? "" : "^",
                                  (flags & kMemInterruptUse) ? "!" : "", r.number);
        }
        text += "\r\n";
    }
    // The block has room for the terminator and passes to the caller, since no list of the manager
    // records it.
    const uint16_t h =
        memory.Alloc(MemType::Text | kMemMovable, static_cast<uint32_t>(text.size() + 1));
    std::memcpy(memory.Pointer(h), text.c_str(), text.size() + 1);
    return h;
}
