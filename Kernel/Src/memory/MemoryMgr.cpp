#include "MemoryMgr.h"

#include "Config.h"
#include "DisplayEmulation.h"
#include "FileLayer.h"
#include "KernelErrorMgr.h"
#include "KernelExit.h"
#include "Singletons.h"

#include <algorithm>
#include <cstring>
#include <new>

MemoryHooks gMemoryHooks;

namespace {

// Allocation keeps the memory type, the attribute bits and bit 31 of the caller's flags;
// the pad bits are the manager's own.
constexpr uint32_t kAllocKeep = 0x80FFFFFF;
constexpr uint32_t kFreeFlags = kMemFree | kMemPurgeable | MemType::Free;
// The area's size is a 32-bit count of bytes.
constexpr uint64_t kMaxArea = 0xFFFF0000;

constexpr uint64_t RoundUp(uint64_t n) {
    return (n + 15) & ~uint64_t{15};
}

int16_t S(int i) {
    return static_cast<int16_t>(i);
}

// The DirectSound audio manager's lock while it registers one, else the platform's
// interrupt lock.
void EnterAudioLock() {
    if (gMemoryHooks.enterAudioLock != nullptr)
        gMemoryHooks.enterAudioLock();
    else
        EnterInterruptLock();
}

void LeaveAudioLock() {
    if (gMemoryHooks.leaveAudioLock != nullptr)
        gMemoryHooks.leaveAudioLock();
    else
        LeaveInterruptLock();
}

// The file layer reads into blocks by handle.
uint8_t* HandleAddress(uint16_t handle) {
    return gMemoryMgr != nullptr ? static_cast<uint8_t*>(gMemoryMgr->Pointer(handle)) : nullptr;
}

// Holds the audio lock for its life when asked to.
struct AudioLockFor {
    explicit AudioLockFor(bool take) : taken(take) {
        if (taken)
            EnterAudioLock();
    }
    ~AudioLockFor() {
        if (taken)
            LeaveAudioLock();
    }
    bool taken;
};

const char* const kResourceTypeNames[] = {
    "View_Res",   "Pic_Res",
    "Script_Res", "Animation_Res",
    "Sound_Res",  "Etc_Res",
    "Vocab_Res",  "Font_Res",
    "Cursor_Res", "Patch_Res",
    "Bitmap_Res", "Palette_Res",
    "WAVE_Res",   "Audio_Res",
    "Sync_Res",   "Msg_Res",
    "Map_Res",    "UNUSED_Res",
    "Chunk_Res",  "Audio36_Res",
    "Sync36_Res", "Msg_Translation_Res",
    "Robot_Res",  "VMD_Res",
    "Duck_Res",   "Clut_Res",
    "TGA_Res",    "ZZZ_Res",
};
const char* const kDataTypeNames[] = {
    "Driver",
    "Resource_List",
    "Patch_Table",
    "Text",
    "Object",
    "Array",
    "Movie_Buffer",
    "Sample",
    "List",
    "List_Node",
    "Kernel_List_Node",
    "Dictionary",
    "Class_Table",
    "Dispatch_Table",
    "Script_Entry",
    "Variables",
    "Script",
    "View_Header",
    "Msg_Stack",
    "Movie",
    "Code",
    "Polygon floating points",
    "Polygon_List",
    "Point_List",
    "Sound",
    "Sync",
    "PMachine_Stack",
    "Edit_Struct",
    "Bitmap",
    "Special_Code",
    "Descriptor_Table",
    "Decompression_Buffer",
    "Audio_Buffer",
    "SaveGame_Dump_Buffer",
    "Code_Fixup_Table",
    "Window",
    "Window_Entry",
    "Font_Mgr",
    "Edit",
};
static_assert(std::size(kResourceTypeNames) == 28);
static_assert(std::size(kDataTypeNames) == MemType::Edit - MemType::Driver + 1);

} // namespace

MemoryMgr::MemoryMgr() = default;

MemoryMgr::~MemoryMgr() {
    if (gMemoryMgr == this)
        gMemoryMgr = nullptr;
}

// ---------------------------------------------------------------------------------------
// Set-up

void MemoryMgr::Init(uint64_t maxSize, int64_t minSize) {
    const uint64_t tableBytes = uint64_t{kInitialDescriptors} * sizeof(MemDescriptor);
    uint64_t size = std::min(TotalSize(), maxSize);
    if (minSize == kMinFromConfig)
        minSize = std::max(GetConfigInt("minMemory", 0, 0), 0);
    // The least area that works: the table and one unit of free space, plus the slack
    // given up below.
    uint64_t least =
        std::max(minSize > 0 ? static_cast<uint64_t>(minSize) : size, tableBytes + kUnit + 64);
    if (size < least) {
        KernelErrorMgr::DebugPrint("Insufficient memory; %d more bytes required\n", least - size);
        KernelExit(255,
                   ZilFormatArgs("Insufficient memory; %d more bytes required\n", least - size));
    }
    size = std::min((size - 64) & ~uint64_t{15}, kMaxArea);
    uint8_t* area = nullptr;
    while (size > tableBytes) {
        area = static_cast<uint8_t*>(GetHeap(size));
        if (area != nullptr)
            break;
        size = size > 4096 ? size - 4096 : 0;
    }
    if (area != nullptr) {
        // The area starts on a unit boundary.
        uint64_t skew =
            RoundUp(reinterpret_cast<uintptr_t>(area)) - reinterpret_cast<uintptr_t>(area);
        area += skew;
        size = size > RoundUp(skew) ? size - RoundUp(skew) : 0;
    }
    if (area == nullptr || size < tableBytes + kUnit) {
        uint64_t missing = size < tableBytes + kUnit ? tableBytes + kUnit - size : kUnit;
        KernelErrorMgr::DebugPrint("Insufficient memory; %d more bytes required\n", missing);
        KernelExit(255, ZilFormatArgs("Insufficient memory; %d more bytes required\n", missing));
    }

    FileSetHandleAddressSource(HandleAddress);
    mAreaStart = area;
    mAreaSize = static_cast<uint32_t>(size);
    mCount = kInitialDescriptors;
    mFreeFirst = mFreeLast = mUsedFirst = mUsedLast = mAddrFirst = mAddrLast = 0;
    mGrowPending = false;
    mTable = reinterpret_cast<MemDescriptor*>(area);
    for (uint32_t i = 0; i < mCount; ++i)
        new (&mTable[i]) MemDescriptor();

    // Descriptor 1 holds the table: 2000 descriptors of sizeof(MemDescriptor) bytes
    // (larger than a 32-bit build's 32 bytes, so the table takes more of the area).
    MemDescriptor& table = D(kTableHandle);
    table.flags = MemType::Descriptor_Table | kMemTable | kMemMovable | kMemInterruptUse;
    table.data = area;
    table.size = static_cast<uint32_t>(tableBytes);
    table.addrNext = table.addrPrev = 0;
    mAddrFirst = mAddrLast = S(kTableHandle);
    mUsedFirst = mUsedLast = S(kTableHandle);

    mSearchStart = kFirstSearched;
    int f = TakeDescriptor(0);
    MemDescriptor& rest = D(f);
    rest.flags = kFreeFlags | kMemMovable;
    rest.data = area + tableBytes;
    rest.size = mAreaSize - static_cast<uint32_t>(tableBytes);
    FreeListInsertBefore(f, 0);
    AddrInsertAfter(f, kTableHandle);
    std::memset(rest.data, 0x5F, rest.size);
}

// ---------------------------------------------------------------------------------------
// Lists

void MemoryMgr::SwapAddressPositions(int a, int b) {
    if (a == b)
        return;
    if (D(b).addrNext == a)
        std::swap(a, b); // now a lies just before b, or they are apart
    int ap = D(a).addrPrev, an = D(a).addrNext, bp = D(b).addrPrev, bn = D(b).addrNext;
    if (an == b) {
        D(b).addrPrev = S(ap);
        D(b).addrNext = S(a);
        D(a).addrPrev = S(b);
        D(a).addrNext = S(bn);
        if (ap != 0)
            D(ap).addrNext = S(b);
        else
            mAddrFirst = S(b);
        if (bn != 0)
            D(bn).addrPrev = S(a);
        else
            mAddrLast = S(a);
        return;
    }
    D(a).addrPrev = S(bp);
    D(a).addrNext = S(bn);
    D(b).addrPrev = S(ap);
    D(b).addrNext = S(an);
    if (bp != 0)
        D(bp).addrNext = S(a);
    else
        mAddrFirst = S(a);
    if (bn != 0)
        D(bn).addrPrev = S(a);
    else
        mAddrLast = S(a);
    if (ap != 0)
        D(ap).addrNext = S(b);
    else
        mAddrFirst = S(b);
    if (an != 0)
        D(an).addrPrev = S(b);
    else
        mAddrLast = S(b);
}

// ---------------------------------------------------------------------------------------
// Descriptors

void MemoryMgr::BadHandle(uint16_t handle, int line) const {
    KernelErrorMgr::FatalNumAt("Memmgr", line, kFatalBadMemoryHandle, handle);
}

const MemDescriptor& MemoryMgr::Descriptor(uint16_t handle) const {
    if (handle >= mCount)
        KernelErrorMgr::FatalNumAt("Memmgr", __LINE__, kFatalBadMemoryHandle, handle);
    return D(handle);
}

void MemoryMgr::OutOfHandles() const {
    KernelErrorMgr::FatalAt("Memmgr", __LINE__,
                            "Out of memory handles: all %u descriptors are in use", mCount);
}

void MemoryMgr::CheckFixedNumber(uint16_t number) const {
    if (number <= kTableHandle || number >= kFirstSearched || number >= mCount)
        KernelErrorMgr::FatalAt("Memmgr", __LINE__, "Memory handle %u can't be asked for by number",
                                number);
    if ((D(number).flags & kMemVacant) == 0)
        KernelErrorMgr::FatalAt("Memmgr", __LINE__, "Memory handle %u is already in use", number);
}

void MemoryMgr::MoveDescriptor(int from, int to) {
    D(to) = D(from);
    MemDescriptor& t = D(to);
    bool isFree = (t.flags & kMemFree) != 0;
    int16_t& first = isFree ? mFreeFirst : mUsedFirst;
    int16_t& last = isFree ? mFreeLast : mUsedLast;
    if (t.statusPrev != 0)
        D(t.statusPrev).statusNext = S(to);
    else
        first = S(to);
    if (t.statusNext != 0)
        D(t.statusNext).statusPrev = S(to);
    else
        last = S(to);
    if (t.addrNext != -1 || t.addrPrev != -1) {
        if (t.addrPrev != 0)
            D(t.addrPrev).addrNext = S(to);
        else
            mAddrFirst = S(to);
        if (t.addrNext != 0)
            D(t.addrNext).addrPrev = S(to);
        else
            mAddrLast = S(to);
    }
    D(from).addrNext = D(from).addrPrev = -1;
    D(from).statusNext = D(from).statusPrev = 0;
}

uint32_t MemoryMgr::Pin(int i) {
    uint32_t purgeable = D(i).flags & kMemPurgeable;
    D(i).flags &= ~kMemPurgeable;
    return purgeable;
}

void MemoryMgr::Unpin(int i, uint32_t purgeable) {
    if (purgeable != 0 && Live(i))
        D(i).flags |= purgeable;
}

// The table grows by a tenth; the descriptors beyond the old count start released. The
// table block's bytes are count * sizeof(MemDescriptor).
void MemoryMgr::GrowTable(uint32_t newCount) {
    mGrowPending = false;
    newCount = std::min(newCount, kMaxDescriptors);
    if (mGrowing || newCount <= mCount)
        return;
    mGrowing = true;
    uint32_t old = mCount;
    Realloc(kTableHandle, newCount * static_cast<uint32_t>(sizeof(MemDescriptor)));
    for (uint32_t i = old; i < newCount; ++i)
        new (&mTable[i]) MemDescriptor();
    mCount = newCount;
    mGrowing = false;
    // Taking the new table's block may have come near the old end: that is far now.
    mGrowPending = false;
}

void MemoryMgr::GrowNow(int keep) {
    if (mGrowing)
        return;
    uint32_t purgeable = keep != 0 ? Pin(keep) : 0;
    GrowTable(mCount + mCount / 10);
    if (keep != 0)
        Unpin(keep, purgeable);
}

// ---------------------------------------------------------------------------------------
// Allocation

int MemoryMgr::AllocIndex(uint32_t flags, uint32_t size, uint16_t tag, MemoryOwner* owner,
                          uint8_t fill, uint16_t fixedNumber) {
    if (mTable == nullptr) [[unlikely]]
        KernelErrorMgr::FatalAt("Memmgr", __LINE__, "Memory manager used before its set-up");
    if (size == 0)
        size = 1;
    GrowIfPending(0);
    if (mMoveOnAlloc) [[unlikely]]
        MoveAllMovable();
    flags = flags & kAllocKeep & ~(kMemFree | kMemVacant);
    bool movable = (flags & kMemMovable) != 0;
    if (fixedNumber != 0) [[unlikely]]
        CheckFixedNumber(fixedNumber);
    uint64_t padded = RoundUp(size);
    int f = 0;
    if (padded <= mAreaSize)
        f = movable ? PlaceMovable(padded) : PlaceLocked(padded);
    if (f == 0) [[unlikely]]
        OutOfMemory(flags, size, tag);
    int h = TakeDescriptor(fixedNumber);

    MemDescriptor& from = D(f);
    MemDescriptor& block = D(h);
    block.flags = flags | static_cast<uint32_t>(padded - size) << kMemPadShift;
    block.size = static_cast<uint32_t>(padded);
    block.owner = owner;
    block.tag = tag;
    block.fill = fill;
    block.front = 0;
    block.purgeLink = 0;
    block.lockCount = movable ? block.lockCount : 1; // a movable block's lock count is left
    if (from.size == padded) {
        // The whole free block: the new block takes its place.
        block.data = from.data;
        block.addrPrev = from.addrPrev;
        block.addrNext = from.addrNext;
        if (block.addrPrev != 0)
            D(block.addrPrev).addrNext = S(h);
        else
            mAddrFirst = S(h);
        if (block.addrNext != 0)
            D(block.addrNext).addrPrev = S(h);
        else
            mAddrLast = S(h);
        from.addrPrev = from.addrNext = -1;
        FreeListRemove(f);
        ReleaseDescriptor(f);
    } else if (movable) {
        // Cut from the low end of the free block.
        block.data = from.data;
        from.data += padded;
        from.size -= static_cast<uint32_t>(padded);
        AddrInsertBefore(h, f);
    } else {
        // Cut from the high end.
        from.size -= static_cast<uint32_t>(padded);
        block.data = from.data + from.size;
        AddrInsertAfter(h, f);
    }
    UsedListPushFront(h);
    if ((flags & kMemFill) != 0)
        std::memset(block.data, fill, size);
    return h;
}

// From the top down, so that locked blocks stay out of the way of compaction.
int MemoryMgr::PlaceLocked(uint64_t padded) {
    if (mFreeFirst == 0 && LowMemory(static_cast<uint32_t>(padded)) == 0)
        return 0;
    for (int i = mFreeLast; i != 0; i = D(i).statusPrev) {
        bool movable = IsMovable(i);
        if (D(i).size >= padded) {
            if (!movable)
                return i;
            int above = D(i).addrNext;
            if (above == 0 || !IsMovable(above))
                return i; // the topmost free block of the movable zone
        } else if (movable) {
            break;
        }
    }
    if (LowMemory(static_cast<uint32_t>(padded)) == 0)
        return 0;
    Compact(kPurgeAll);
    int f = mFreeFirst;
    return f != 0 && D(f).size >= padded ? f : 0;
}

int MemoryMgr::LowMemory(uint32_t bytes) {
    for (;;) {
        if (int y = Purge(bytes))
            return y;
        if (mCount > kReserveHandle && Live(kReserveHandle)) {
            FreeIndex(kReserveHandle);
            continue;
        }
        if (gMemoryHooks.releaseSample != nullptr &&
            (gMemoryHooks.releaseSample(-4) != 0 || gMemoryHooks.releaseSample(-1) != 0))
            continue;
        return 0;
    }
}

void MemoryMgr::OutOfMemory(uint32_t flags, uint32_t size, uint16_t tag) {
    uint32_t obtainable = FreeMemory();
    const char* last = gMemoryHooks.lastResource != nullptr ? gMemoryHooks.lastResource() : "";
    KernelErrorMgr::Fatal("Out of Memory: need=%u got=%u freeLocked=%u %s=%u atr=%08x last=%s",
                          size, obtainable, mFreeLocked, TypeName(flags & kMemTypeMask), tag, flags,
                          last ? last : "");
}

// ---------------------------------------------------------------------------------------
// Release

void MemoryMgr::BadFree(uint16_t handle) const {
    CheckHandle(handle, __LINE__);
    KernelErrorMgr::FatalAt("Memmgr", __LINE__, "The descriptor table can't be freed");
}

int MemoryMgr::FreeIndex(int i) {
    if (MemoryOwner* owner = D(i).owner) {
        D(i).owner = nullptr;
        owner->OnFree(static_cast<int>(D(i).flags & kMemTypeMask), D(i).tag);
        if (!Live(i))
            return 0; // the owner freed it itself
    }
    if (i < kFirstSearched) {
        // A fixed number is vacant at once; the block goes on under a searched one.
        int d = TakeDescriptor(0);
        MoveDescriptor(i, d);
        ReleaseDescriptor(i);
        i = d;
    }
    UsedListRemove(i);
    MemDescriptor& b = D(i);
    if (b.size == 0) {
        ReleaseDescriptor(i);
        return 0;
    }
    int below = b.addrPrev;
    int above = b.addrNext;
    // The neighbours' flags are read before this descriptor changes.
    uint32_t belowFlags = below != 0 ? D(below).flags : kMemMovable;
    bool belowFree = (belowFlags & kMemFree) != 0;
    bool aboveFree = above != 0 && IsFreeBlock(above);
    b.flags = kFreeFlags | (belowFlags & kMemMovable);
    b.owner = nullptr;
    b.tag = 0;
    b.lockCount = 0;
    b.fill = 0;
    b.front = 0;
    // Into the free list in address order.
    if (belowFree) {
        FreeListInsertBefore(i, D(below).statusNext);
    } else if (aboveFree) {
        FreeListInsertBefore(i, above);
    } else {
        int before = mFreeFirst;
        while (before != 0 && D(before).data < b.data)
            before = D(before).statusNext;
        FreeListInsertBefore(i, before);
    }
    if (belowFree) {
        b.data = D(below).data;
        b.size += D(below).size;
        FreeListRemove(below);
        ReleaseDescriptor(below);
    }
    if (aboveFree) {
        b.size += D(above).size;
        FreeListRemove(above);
        ReleaseDescriptor(above);
    }
    return i;
}

// ---------------------------------------------------------------------------------------
// Locking and resizing

void* MemoryMgr::Lock(uint16_t handle) {
    CheckHandle(handle, __LINE__);
    if (IsMovable(handle))
        MoveToOtherZone(handle);
    else if (D(handle).lockCount < 255)
        ++D(handle).lockCount;
    return D(handle).Address();
}

void* MemoryMgr::Unlock(uint16_t handle) {
    CheckHandle(handle, __LINE__);
    MemDescriptor& d = D(handle);
    if (d.lockCount > 0)
        --d.lockCount;
    if (d.lockCount == 0 && !IsMovable(handle))
        MoveToOtherZone(handle);
    return D(handle).Address();
}

// The block moves into a new block of the flags and size: the bytes are copied, the two
// descriptors exchange their blocks (and, when the twin's flags are taken, its flags and
// lock count) and their address positions, and the old block is freed. The handle keeps
// its number and its place in the used list. While the twin is made the block can't be
// purged, and it may be moved: its address is read only afterwards.
void MemoryMgr::MoveToTwin(int i, uint32_t flags, uint32_t size, uint8_t fill, bool takeFlags) {
    uint32_t purgeable = Pin(i);
    MemDescriptor was = D(i);
    int n = AllocIndex(takeFlags ? flags : was.flags & ~kMemPurgeable, size, was.tag, was.owner,
                       fill, 0);
    uint8_t* to = D(n).Address();
    std::memcpy(to, D(i).Address(), std::min(D(i).Requested(), size));
    if (i == kTableHandle)
        mTable = reinterpret_cast<MemDescriptor*>(to);
    MemDescriptor& a = D(i);
    MemDescriptor& b = D(n);
    std::swap(a.size, b.size);
    std::swap(a.data, b.data);
    std::swap(a.front, b.front);
    if (takeFlags) {
        std::swap(a.flags, b.flags);
        std::swap(a.lockCount, b.lockCount);
    }
    SwapAddressPositions(i, n);
    D(n).owner = nullptr;
    FreeIndex(n);
    Unpin(i, purgeable);
}

// Into the other zone: a block entering the locked zone starts with lock count 1.
void MemoryMgr::MoveToOtherZone(int i) {
    const MemDescriptor& d = D(i);
    MoveToTwin(i, (d.flags & ~kMemPurgeable) ^ kMemMovable, d.Requested(), d.fill, true);
}

void* MemoryMgr::Realloc(uint16_t handle, uint32_t newSize) {
    CheckHandle(handle, __LINE__);
    if (newSize == 0)
        newSize = 1;
    GrowIfPending(handle);
    uint64_t need = RoundUp(uint64_t{D(handle).front} + newSize);
    uint32_t old = D(handle).size;
    uint32_t oldRequested = D(handle).Requested();
    bool fill = (D(handle).flags & kMemFill) != 0;
    if (need > mAreaSize)
        OutOfMemory(D(handle).flags, newSize, D(handle).tag);
    if (need > old) {
        uint32_t grow = static_cast<uint32_t>(need - old);
        int above = D(handle).addrNext;
        if (above != 0 && IsFreeBlock(above) && D(above).size >= grow) {
            // The free block above gives its first bytes; the data stays where it is.
            D(above).data += grow;
            D(above).size -= grow;
            if (D(above).size == 0) {
                FreeListRemove(above);
                ReleaseDescriptor(above);
            }
            D(handle).size += grow;
        } else {
            MoveToTwin(handle, 0, newSize, 0, false);
        }
        SetPad(handle, newSize);
    } else if (need < old) {
        // The tail becomes a block of its own, which is freed at once.
        int t = TakeDescriptor(0);
        MemDescriptor& tail = D(t);
        MemDescriptor& d = D(handle);
        tail.flags = d.flags & ~kMemPadMask;
        tail.data = d.data + need;
        tail.size = old - static_cast<uint32_t>(need);
        tail.tag = d.tag;
        d.size = static_cast<uint32_t>(need);
        AddrInsertAfter(t, handle);
        UsedListPushFront(t);
        SetPad(handle, newSize);
        FreeIndex(t);
    } else {
        SetPad(handle, newSize);
    }
    // The bytes behind the old size, pad bytes included, get the fill byte.
    if (fill && newSize > oldRequested)
        std::memset(D(handle).Address() + oldRequested, D(handle).fill, newSize - oldRequested);
    return D(handle).Address();
}

int MemoryMgr::TrimFront(uint16_t handle, uint32_t count) {
    CheckHandle(handle, __LINE__);
    if (handle == kTableHandle)
        KernelErrorMgr::FatalAt("Memmgr", __LINE__, "The descriptor table can't be trimmed");
    uint32_t requested = D(handle).Requested();
    if (count == 0 || count > requested)
        return 0;
    GrowIfPending(handle);
    uint32_t front = D(handle).front + count;
    uint32_t whole = front & ~(kUnit - 1);
    if (whole != 0) {
        // Whole units in front of the new data start become a block that is freed.
        int t = TakeDescriptor(0);
        MemDescriptor& head = D(t);
        MemDescriptor& d = D(handle);
        head.flags = d.flags & ~kMemPadMask;
        head.data = d.data;
        head.size = whole;
        head.tag = d.tag;
        d.data += whole;
        d.size -= whole;
        AddrInsertBefore(t, handle);
        UsedListPushFront(t);
        FreeIndex(t);
    }
    D(handle).front = static_cast<uint8_t>(front - whole);
    SetPad(handle, requested - count);
    return 1;
}

uint16_t MemoryMgr::Split(uint16_t handle, uint32_t offset, uint32_t flags, uint16_t tag,
                          MemoryOwner* owner, bool headToNew) {
    CheckHandle(handle, __LINE__);
    if (handle == kTableHandle)
        KernelErrorMgr::FatalAt("Memmgr", __LINE__, "The descriptor table can't be split");
    uint32_t requested = D(handle).Requested();
    if (offset > requested)
        KernelErrorMgr::FatalAt("Memmgr", __LINE__, "Split of handle %u at %u, beyond its %u bytes",
                                handle, offset, requested);
    uint32_t purgeable = Pin(handle);
    uint32_t newSize = headToNew ? offset : requested - offset;
    int n = AllocIndex(flags, newSize, tag, owner, 0, 0);
    const uint8_t* from = D(handle).Address() + (headToNew ? 0 : offset);
    std::memcpy(D(n).Address(), from, newSize);
    Unpin(handle, purgeable);
    if (headToNew)
        TrimFront(handle, offset);
    else
        Realloc(handle, offset);
    return static_cast<uint16_t>(n);
}

void MemoryMgr::ChangeFlags(uint16_t handle, uint32_t set, uint32_t clear) {
    CheckHandle(handle, __LINE__);
    constexpr uint32_t kKept = kMemFree | kMemVacant | kMemMovable | kMemTable | kMemPadMask;
    uint32_t& flags = D(handle).flags;
    flags = (flags | (set & ~kKept)) & ~(clear & ~kKept);
}

// ---------------------------------------------------------------------------------------
// Purging and compaction

uint16_t MemoryMgr::Purge(uint32_t bytes) {
    uint64_t sum = 0;
    for (int i = mFreeFirst; i != 0 && IsMovable(i); i = D(i).statusNext) {
        sum += D(i).size;
        if (sum >= bytes) {
            Compact(bytes);
            return static_cast<uint16_t>(mFreeFirst);
        }
    }
    // Candidates from the oldest block on, chained with the latest found first.
    int chain = 0;
    for (int i = mUsedLast; i != 0; i = D(i).statusPrev) {
        if ((D(i).flags & (kMemPurgeable | kMemMovable)) == (kMemPurgeable | kMemMovable)) {
            D(i).purgeLink = S(chain);
            chain = i;
            sum += D(i).size;
            if (sum >= bytes)
                break;
        }
    }
    if (chain == 0)
        return 0;
    if (D(chain).size >= bytes)
        return static_cast<uint16_t>(FreeIndex(chain));
    for (int i = chain; i != 0;) {
        int next = D(i).purgeLink;
        D(i).purgeLink = 0;
        // An owner told of an earlier candidate may have freed this one already.
        if (Live(i) &&
            (D(i).flags & (kMemPurgeable | kMemMovable)) == (kMemPurgeable | kMemMovable))
            FreeIndex(i);
        i = next;
    }
    if (sum < bytes) {
        Compact(kPurgeAll);
        return 0;
    }
    Compact(bytes);
    return static_cast<uint16_t>(mFreeFirst);
}

// Moves the lowest free block up through the movable zone, one run of movable blocks at
// a time (one overlapping move per run; interrupt-use runs under the audio lock).
uint32_t MemoryMgr::Compact(uint32_t bytes) {
    int f = mFreeFirst;
    if (f == 0 || !IsMovable(f))
        return 0;
    while (D(f).size < bytes) {
        int first = D(f).addrNext;
        if (first == 0 || !Live(first) || !IsMovable(first))
            break;
        uint32_t irq = D(first).flags & kMemInterruptUse;
        int last = first;
        uint64_t runBytes = D(first).size;
        bool table = first == kTableHandle;
        for (int j = D(first).addrNext;
             j != 0 && Live(j) && IsMovable(j) && (D(j).flags & kMemInterruptUse) == irq;
             j = D(j).addrNext) {
            last = j;
            runBytes += D(j).size;
            table = table || j == kTableHandle;
        }
        int end = D(last).addrNext;
        uint8_t* to = D(f).data;
        uint32_t shift = D(f).size;
        {
            AudioLockFor lock(irq != 0);
            std::memmove(to, D(first).data, runBytes);
            if (table)
                mTable =
                    reinterpret_cast<MemDescriptor*>(reinterpret_cast<uint8_t*>(mTable) - shift);
            for (int j = first;; j = D(j).addrNext) {
                D(j).data -= shift;
                if (j == last)
                    break;
            }
        }
        D(f).data = to + runBytes;
        AddrRemove(f);
        AddrInsertBefore(f, end);
        int next = D(f).statusNext;
        if (next != 0 && D(next).data == D(f).data + D(f).size) {
            D(f).size += D(next).size;
            FreeListRemove(next);
            ReleaseDescriptor(next);
        }
    }
    return mFreeFirst != 0 ? D(mFreeFirst).size : 0;
}

// Every movable block changes its address: when the lowest free block has movable blocks
// above it they are compacted down; otherwise all movable blocks below it move up by its
// size and the free block goes to the bottom.
void MemoryMgr::MoveAllMovable() {
    int f = mFreeFirst;
    if (f == 0 || !IsMovable(f))
        return;
    int above = D(f).addrNext;
    if (above != 0 && Live(above) && IsMovable(above)) {
        Compact(kPurgeAll);
        return;
    }
    if (f == mAddrFirst)
        return;
    uint8_t* bottom = D(mAddrFirst).data;
    uint32_t shift = D(f).size;
    uint64_t bytes = static_cast<uint64_t>(D(f).data - bottom);
    bool table = false;
    bool irq = false;
    for (int j = mAddrFirst; j != f; j = D(j).addrNext) {
        table = table || j == kTableHandle;
        irq = irq || (D(j).flags & kMemInterruptUse) != 0;
    }
    {
        AudioLockFor lock(irq);
        std::memmove(bottom + shift, bottom, bytes);
        if (table)
            mTable = reinterpret_cast<MemDescriptor*>(reinterpret_cast<uint8_t*>(mTable) + shift);
        for (int j = mAddrFirst; j != f; j = D(j).addrNext)
            D(j).data += shift;
    }
    D(f).data = bottom;
    AddrRemove(f);
    AddrInsertBefore(f, mAddrFirst);
}

// ---------------------------------------------------------------------------------------
// Queries

uint32_t MemoryMgr::FreeMemory() {
    if (mTable == nullptr) {
        mAreaSize = static_cast<uint32_t>(std::min<uint64_t>(TotalSize(), 0x1000000));
        return mAreaSize;
    }
    uint64_t obtainable = 0;
    uint64_t locked = 0;
    int i = mAddrFirst;
    for (; i != 0 && (IsFreeBlock(i) || IsMovable(i)); i = D(i).addrNext) {
        if (IsFreeBlock(i) || (D(i).flags & kMemPurgeable) != 0)
            obtainable += D(i).size;
    }
    for (; i != 0; i = D(i).addrNext) {
        if (IsFreeBlock(i))
            locked += D(i).size;
    }
    mFreeLocked = static_cast<uint32_t>(locked);
    return static_cast<uint32_t>(obtainable);
}

int MemoryMgr::CountOfType(int type) const {
    if (type > MemType::No_Resource || type < 0)
        return -1;
    int n = 0;
    for (uint32_t i = 1; i < mCount; ++i) {
        if (Live(static_cast<int>(i)) && static_cast<int>(D(i).flags & kMemTypeMask) == type)
            ++n;
    }
    return n;
}

uint16_t MemoryMgr::FindHandle(const void* address) const {
    const uint8_t* a = static_cast<const uint8_t*>(address);
    for (int i = mUsedFirst; i != 0; i = D(i).statusNext) {
        const MemDescriptor& d = D(i);
        if (d.Address() <= a && a < d.Address() + d.Requested())
            return static_cast<uint16_t>(i);
    }
    return 0;
}

const char* MemoryMgr::TypeName(int type) {
    if (type >= 0 && type <= MemType::ZZZ_Res)
        return kResourceTypeNames[type];
    if (type >= MemType::Driver && type <= MemType::Edit)
        return kDataTypeNames[type - MemType::Driver];
    if (type == MemType::No_Resource)
        return "No_Resource";
    if (type == MemType::Free)
        return "Free";
    thread_local std::string unknown;
    unknown = ZilFormatArgs("Unknown MemType: %u", static_cast<unsigned>(type));
    return unknown.c_str();
}

bool MemoryMgr::Verify(std::string* problem) const {
    auto fail = [&](const std::string& why) {
        if (problem != nullptr)
            *problem = why;
        return false;
    };
    if (mTable == nullptr)
        return fail("not set up");
    const MemDescriptor& table = D(kTableHandle);
    if (table.data != reinterpret_cast<const uint8_t*>(mTable) || (table.flags & kMemTable) == 0 ||
        table.size < mCount * sizeof(MemDescriptor) || !Live(kTableHandle))
        return fail("descriptor 1 does not hold the table");
    // Address order: the blocks tile the area.
    const uint8_t* expect = mAreaStart;
    uint32_t blocks = 0, freeBlocks = 0, usedBlocks = 0;
    bool lockedZone = false, lastFree = false;
    int prev = 0;
    for (int i = mAddrFirst; i != 0; prev = i, i = D(i).addrNext) {
        if (++blocks > mCount)
            return fail("address list loops");
        const MemDescriptor& d = D(i);
        std::string at = ZilFormatArgs("block %d: ", i);
        if (d.addrPrev != prev)
            return fail(at + "address links disagree");
        if (d.flags & kMemVacant)
            return fail(at + "vacant descriptor in the address list");
        if (d.data != expect)
            return fail(at + "does not start where the block below ends");
        if (reinterpret_cast<uintptr_t>(d.data) % kUnit != 0 || d.size % kUnit != 0)
            return fail(at + "start or size not a multiple of 16");
        expect = d.data + d.size;
        bool isFree = (d.flags & kMemFree) != 0;
        if (isFree) {
            ++freeBlocks;
            if (lastFree)
                return fail(at + "two free blocks side by side");
            if (d.size == 0 || d.front != 0 || d.owner != nullptr)
                return fail(at + "free block with bytes of a used one");
        } else {
            ++usedBlocks;
            if (d.front >= kUnit || d.Pad() >= kUnit || uint32_t{d.front} + d.Pad() > d.size)
                return fail(at + "front or pad count out of range");
            if ((d.flags & 0x70000000) != 0)
                return fail(at + "flag bits 28-30 set");
            if (!IsMovable(i) && d.lockCount == 0)
                return fail(at + "locked block with lock count 0");
        }
        lastFree = isFree;
        if (!IsMovable(i))
            lockedZone = true;
        else if (lockedZone)
            return fail(at + "movable block in the locked zone");
    }
    if (prev != mAddrLast)
        return fail("address list's last block is wrong");
    if (expect != mAreaStart + mAreaSize)
        return fail("blocks do not reach the end of the area");
    // Free list: address order, free blocks only.
    uint32_t n = 0;
    prev = 0;
    for (int i = mFreeFirst; i != 0; prev = i, i = D(i).statusNext) {
        if (++n > mCount)
            return fail("free list loops");
        if (D(i).statusPrev != prev || (D(i).flags & kMemFree) == 0)
            return fail(ZilFormatArgs("free list entry %d is wrong", i));
        if (prev != 0 && D(prev).data >= D(i).data)
            return fail(ZilFormatArgs("free list out of address order at %d", i));
    }
    if (prev != mFreeLast || n != freeBlocks)
        return fail("free list does not hold exactly the free blocks");
    n = 0;
    prev = 0;
    for (int i = mUsedFirst; i != 0; prev = i, i = D(i).statusNext) {
        if (++n > mCount)
            return fail("used list loops");
        if (D(i).statusPrev != prev || !Live(i))
            return fail(ZilFormatArgs("used list entry %d is wrong", i));
    }
    if (prev != mUsedLast || n != usedBlocks)
        return fail("used list does not hold exactly the used blocks");
    uint32_t described = 0;
    for (uint32_t i = 1; i < mCount; ++i) {
        const MemDescriptor& d = D(i);
        if ((d.flags & kMemVacant) == 0) {
            ++described;
        } else if (d.flags != kMemReleased || d.addrNext != -1 || d.addrPrev != -1) {
            return fail(ZilFormatArgs("vacant descriptor %u is not in the released state", i));
        } else if (i >= kFirstSearched && i < mSearchStart) {
            return fail(ZilFormatArgs("vacant descriptor %u below the search start", i));
        }
    }
    if (described != blocks)
        return fail("a taken descriptor describes no block");
    return true;
}
