// Locking, resizing, trimming and splitting blocks; a block that must move goes to a twin
// block under the same handle.
#include "MemoryMgr.h"
#include "MemoryMgrInternal.h"

#include "KernelErrorMgr.h"

#include <algorithm>
#include <cstring>
#include <utility>

void* MemoryMgr::Lock(uint16_t handle) {
    Settle();
    CheckHandle(handle, __LINE__);
    if (IsMovable(handle))
        MoveToOtherZone(handle);
    else if (D(handle).lockCount < 255)
        ++D(handle).lockCount;
    return D(handle).Address();
}

void* MemoryMgr::Unlock(uint16_t handle) {
    Settle();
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
    Settle();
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
                FreeBlockRemove(above);
                ReleaseDescriptor(above);
            } else {
                FreeBlockChanged(above);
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
    Settle();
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
    Settle();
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
