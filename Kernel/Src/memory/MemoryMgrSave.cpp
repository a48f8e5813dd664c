// The memory manager's section of a kernel save.
//
// Layout (through the stream's field primitives, little-endian):
//     count u32            the descriptor count
//     restore bytes u32    the data bytes of the blocks below
//     resident count r u32 0 to 50, then r flags words (u32) and r tags (u16)
//     blocks               handle u16, record {flags u32, size u32, fill u8, lock count u8,
//                          2 bytes written as 0}, then size data bytes
//     end i16              0
// A block's size is counted from the address its user sees, so a block whose front was
// trimmed comes back starting there; its requested size after a restore is that size.
// Number 46 holds the resident list between a restore and the save engine's reload; it is
// never saved, listed or restored into. The save engine asks for the list, and for the
// size of the area, through its hooks, which this file installs at start-up.
#include "MemoryMgr.h"
#include "MemoryMgrInternal.h"

#include "KernelErrorMgr.h"
#include "KernelExit.h"
#include "SaveGame.h"
#include "SaveStream.h"
#include "Singletons.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// What keeps a block out of a save, and what a saved block can therefore never carry.
constexpr uint32_t kNotSaved =
    kMemVacant | kMemFree | kMemPurgeable | kMemPersistent | kMemResident | kMemUnsaved | kMemTable;
// The resident list block: type 0, movable, and the bit 0x1000 that marks it.
constexpr uint32_t kResidentListFlags = MemType::View_Res | 0x1000 | kMemMovable;
// In a resident-list record: the resource is not made resident again.
constexpr uint32_t kKeepPurgeable = 0x400;

bool IsListedResource(uint32_t type) {
    return type == MemType::View_Res || type == MemType::Pic_Res || type == MemType::WAVE_Res ||
           type == MemType::Audio_Res || type == MemType::Sync_Res;
}

void PutLE32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

size_t AreaSizeForSave() {
    return gMemoryMgr != nullptr ? gMemoryMgr->AreaSize() : 0;
}

// The list block: n records {flags u32}, then n resource numbers (u16), n at most 50. The
// block is freed.
std::vector<SavedResource> TakeResidentList() {
    constexpr uint16_t kList = MemoryMgr::kResidentListHandle;
    std::vector<SavedResource> list;
    if (gMemoryMgr == nullptr || !gMemoryMgr->IsValid(kList))
        return list;
    const MemDescriptor& block = gMemoryMgr->Descriptor(kList);
    const uint32_t n = std::min<uint32_t>(block.Requested() / 6, MemoryMgr::kMaxResidentEntries);
    const auto* p = static_cast<const uint8_t*>(block.Address());
    for (uint32_t k = 0; k < n; ++k) {
        const uint32_t flags = p[4 * k] | uint32_t{p[4 * k + 1]} << 8;
        const uint16_t number = static_cast<uint16_t>(p[4 * n + 2 * k] | p[4 * n + 2 * k + 1] << 8);
        list.push_back(
            {static_cast<int>(flags & kMemTypeMask), number, (flags & kKeepPurgeable) == 0});
    }
    gMemoryMgr->Free(kList);
    return list;
}

const bool gSaveHooksInstalled = [] {
    gSaveGameHooks.memorySize = AreaSizeForSave;
    gSaveGameHooks.takeResidentList = TakeResidentList;
    return true;
}();

} // namespace

void MemoryMgr::SaveRestore(SaveStream* stream, int saving) {
    Settle();
    if (saving)
        SaveBlocks(stream);
    else
        RestoreBlocks(stream);
}

bool MemoryMgr::WritesBlock(int i, bool ask) {
    const MemDescriptor& d = D(i);
    if ((d.flags & kNotSaved) != 0 || i == kResidentListHandle)
        return false;
    FatalError number;
    if (IsMovable(i) || (d.flags & (kMemSaveLocked | kMemNeverSave)) == kMemSaveLocked) {
        if (d.owner == nullptr)
            return true;
        number = kAlertObjectBlockNotSaved; // its owner would lose track of it
    } else if ((d.flags & kMemNeverSave) != 0) {
        return false;
    } else {
        number = kAlertLockedBlockNotSaved;
    }
    if (!ask)
        return true; // a size estimate counts it
    if (!KernelErrorMgr::AlertNumAt("Memmgr", __LINE__, number, i,
                                    TypeName(static_cast<int>(d.flags & kMemTypeMask))))
        KernelExit(2);
    return false;
}

void MemoryMgr::SaveBlocks(SaveStream* stream) {
    uint32_t residentFlags[kMaxResidentEntries];
    uint16_t residentTags[kMaxResidentEntries];
    uint32_t r = 0;
    for (uint32_t i = 1; i < mCount && r < kMaxResidentEntries; ++i) {
        const MemDescriptor& d = D(static_cast<int>(i));
        uint32_t type = d.flags & kMemTypeMask;
        if (!Live(static_cast<int>(i)) ||
            (d.flags & (kMemMovable | kMemPurgeable)) != kMemMovable || !IsListedResource(type) ||
            i == kResidentListHandle)
            continue;
        uint32_t flags = d.flags;
        if ((type == MemType::WAVE_Res || type == MemType::Audio_Res) &&
            gMemoryHooks.querySample != nullptr && gMemoryHooks.querySample(d.tag) != 0)
            flags |= kKeepPurgeable;
        residentFlags[r] = flags;
        residentTags[r] = d.tag;
        ++r;
    }

    // Which blocks go in is settled (and asked) first: their total comes before them.
    std::vector<uint16_t> written;
    uint32_t restoreBytes = 0;
    for (uint32_t i = kTableHandle + 1; i < mCount; ++i) {
        if (WritesBlock(static_cast<int>(i), !stream->Counting())) {
            written.push_back(static_cast<uint16_t>(i));
            restoreBytes += D(static_cast<int>(i)).size - D(static_cast<int>(i)).front;
        }
    }

    uint32_t count = mCount;
    stream->SaveRestoreLong(&count, 1);
    stream->SaveRestoreLong(&restoreBytes, 1);
    stream->SaveRestoreLong(&r, 1);
    for (uint32_t k = 0; k < r; ++k)
        stream->SaveRestoreLong(&residentFlags[k], 1);
    for (uint32_t k = 0; k < r; ++k)
        stream->SaveRestoreShort(&residentTags[k], 1);
    for (uint16_t handle : written) {
        MemDescriptor& d = D(handle);
        uint32_t flags = d.flags;
        uint32_t size = d.size - d.front;
        uint8_t fill = d.fill;
        uint8_t lockCount = d.lockCount;
        uint8_t unused[2] = {0, 0};
        stream->SaveRestoreShort(&handle, 1);
        stream->SaveRestoreLong(&flags, 1);
        stream->SaveRestoreLong(&size, 1);
        stream->SaveRestore(&fill, 1, 1);
        stream->SaveRestore(&lockCount, 1, 1);
        stream->SaveRestore(unused, 2, 1);
        stream->SaveRestore(d.Address(), size, 1);
    }
    int16_t end = 0;
    stream->SaveRestoreShort(&end, 1);
}

// A saved number's descriptor becomes a taken one without a block. A vacant descriptor is
// simply taken. One in use gives its block, with all its list positions, to a descriptor
// from the vacant search:
//   - a used block is freed there (its owner is told): the number now belongs to the
//     saved block, and no one could reach the old block under another number;
//   - a free block stays free there: it is free space already, and freeing it again would
//     break the lists.
// A used block with the type byte 87 (a code past the last memory type, which this kernel
// never gives) is a used block like any other and is freed; keeping it alive would leave a
// block that no handle reaches and no restore ever frees.
void MemoryMgr::ClearForRestore(int h) {
    if ((D(h).flags & kMemVacant) == 0) {
        int v = TakeDescriptor(0);
        MoveDescriptor(h, v);
        D(h) = MemDescriptor();
        if (!IsFreeBlock(v))
            FreeIndex(v);
    }
    D(h).flags &= ~kMemVacant;
    D(h).addrNext = D(h).addrPrev = -1;
    mIndex.vacant.Clear(static_cast<uint32_t>(h));
}

void MemoryMgr::RestoreBlocks(SaveStream* stream) {
    // The resources of the running game go; the restored game's come back afterwards.
    for (uint32_t i = kTableHandle + 1; i < mCount; ++i)
        if (Live(static_cast<int>(i)) && (D(static_cast<int>(i)).flags & kMemResident) != 0)
            FreeIndex(static_cast<int>(i));

    uint32_t count = 0;
    stream->SaveRestoreLong(&count, 0);
    if (count > kMaxDescriptors)
        stream->Invalid("descriptor count", count);
    if (count > mCount)
        GrowTable(count);

    uint32_t restoreBytes = 0;
    stream->SaveRestoreLong(&restoreBytes, 0);
    if (restoreBytes > mAreaSize)
        stream->Invalid("bytes of memory blocks", restoreBytes);
    Purge(restoreBytes);

    uint32_t r = 0;
    stream->SaveRestoreLong(&r, 0);
    if (r > kMaxResidentEntries)
        stream->Invalid("resident resource count", r);
    uint32_t residentFlags[kMaxResidentEntries];
    uint16_t residentTags[kMaxResidentEntries];
    for (uint32_t k = 0; k < r; ++k) {
        stream->SaveRestoreLong(&residentFlags[k], 0);
        if (!IsListedResource(residentFlags[k] & kMemTypeMask))
            stream->Invalid("resident resource flags", residentFlags[k]);
    }
    for (uint32_t k = 0; k < r; ++k)
        stream->SaveRestoreShort(&residentTags[k], 0);

    uint32_t left = restoreBytes;
    uint32_t previous = kTableHandle;
    for (;;) {
        uint16_t h = 0;
        stream->SaveRestoreShort(&h, 0);
        if (h == 0)
            break;
        // Saved in descriptor order, below the saved count, never the table or the
        // resident list's own number.
        if (h <= previous || h >= count || h == kResidentListHandle)
            stream->Invalid("memory handle", h);
        previous = h;
        if (Live(h) && (D(h).flags & kMemPersistent) != 0)
            KernelErrorMgr::FatalNumAt("Memmgr", __LINE__, kFatalRestoreOverPersistentBlock,
                                       TypeName(static_cast<int>(D(h).flags & kMemTypeMask)),
                                       "persistent", h, D(h).size);
        uint32_t flags = 0, size = 0;
        uint8_t fill = 0, lockCount = 0;
        uint8_t unused[2];
        stream->SaveRestoreLong(&flags, 0);
        stream->SaveRestoreLong(&size, 0);
        stream->SaveRestore(&fill, 1, 0);
        stream->SaveRestore(&lockCount, 1, 0);
        stream->SaveRestore(unused, 2, 0);
        if ((flags & kNotSaved) != 0)
            stream->Invalid("memory block flags", flags);
        if (size == 0 || size > left)
            stream->Invalid("memory block size", size);
        if ((flags & kMemMovable) == 0 && lockCount == 0)
            stream->Invalid("lock count of a locked block", lockCount);
        left -= size;

        ClearForRestore(h);
        // The new block's descriptor hands block and list positions to the saved number.
        int n = AllocIndex(flags & ~kMemPadMask, size, 0, nullptr, fill, 0);
        MoveDescriptor(n, h);
        ReleaseDescriptor(n);
        D(h).lockCount = lockCount;
        stream->SaveRestore(D(h).Address(), size, 0);
    }
    mSearchStart = kFirstSearched;

    if (r > 0) {
        if (Live(kResidentListHandle))
            FreeIndex(kResidentListHandle); // a list no one took up
        uint16_t list = Alloc(kResidentListFlags, r * 6, 0, nullptr, 0, kResidentListHandle);
        uint8_t* p = D(list).Address();
        for (uint32_t k = 0; k < r; ++k)
            PutLE32(p + 4 * k, residentFlags[k]);
        for (uint32_t k = 0; k < r; ++k) {
            p[4 * r + 2 * k] = static_cast<uint8_t>(residentTags[k]);
            p[4 * r + 2 * k + 1] = static_cast<uint8_t>(residentTags[k] >> 8);
        }
    }
}
