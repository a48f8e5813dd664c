// The handle-based memory manager: one large area in which resources, script data,
// bitmaps, audio buffers and other kernel data live as blocks addressed by 16-bit handles.
//
// Blocks tile the area without gaps. Unlocked (movable) blocks gather at the low end, the
// movable zone; locked blocks are taken from the high end. Because users hold handles, the
// manager may move movable blocks to merge free space (compaction) and may throw away
// purgeable blocks (their owner is told) when space runs short. The data address of a
// movable block is valid only until the next operation that may allocate or compact.
//
// Everything is sized in units of 16 bytes: every block starts on a 16-byte boundary and
// spans a multiple of 16 bytes. After TrimFront (or Split with the head going to the new
// block) by a count that is not a multiple of 16 the data starts at an offset inside the
// block, so the bytes behind the cut stay where they were.
//
// Handle 0 is no block, handle 1 is the descriptor table itself, numbers 2 to 49 are given
// only on request (fixed numbers). The table grows by a tenth when it runs low, up to
// 32767 descriptors.
#pragma once

#include "KernelObject.h"
#include "MemDescriptor.h"
#include "MemoryIndex.h"
#include "SaveSection.h"

#include <cstdint>
#include <memory>
#include <string>

// The parts of the kernel the manager calls but does not own; set by their owners.
struct MemoryHooks {
    // The audio manager's release of one sample's buffer (-4: one played by number,
    // -1: any); non-zero when one was released.
    int (*releaseSample)(int which) = nullptr;
    // Taken around the moves of interrupt-use blocks (the audio lock). Unset: a
    // process-wide lock of the manager's own.
    void (*enterAudioLock)() = nullptr;
    void (*leaveAudioLock)() = nullptr;
    // The last resource read ("%u%s": number and type extension), for the out-of-memory text.
    const char* (*lastResource)() = nullptr;
    // The audio manager's sample query: non-zero when the active sample played by number
    // has its 0x400 state bit (a save then lists the WAVE or audio block as not to be made
    // resident again).
    int (*querySample)(uint16_t number) = nullptr;
};
extern MemoryHooks gMemoryHooks;

class MemoryMgr : public KernelObject {
public:
    static constexpr uint32_t kUnit = kMemUnit;
    static constexpr uint32_t kInitialDescriptors = 2000;
    static constexpr uint32_t kMaxDescriptors = kMemMaxDescriptors;
    static constexpr uint16_t kTableHandle = 1;
    static constexpr uint16_t kFirstSearched = kMemFirstSearched; // numbers below: on request only
    static constexpr uint16_t kReserveHandle = 47; // freed first when memory runs out
    // After a restore, the list of resources to bring back (see SaveRestore).
    static constexpr uint16_t kResidentListHandle = 46;
    static constexpr uint32_t kMaxResidentEntries = 50;
    static constexpr uint32_t kPurgeAll = 0xFFFFFFFF;

    MemoryMgr();
    ~MemoryMgr() override;
    MemoryMgr(const MemoryMgr&) = delete;
    MemoryMgr& operator=(const MemoryMgr&) = delete;

    // Sets up the area: the smaller of the platform size and maxSize (the configuration's
    // "maxMemory"). Less than minSize ends the program; kMinFromConfig takes the
    // configuration's "minMemory", and 0 (its default) means the size found.
    static constexpr int64_t kMinFromConfig = -1;
    void Init(uint64_t maxSize, int64_t minSize = kMinFromConfig);

    // A block of size bytes (0 counts as 1). flags: memory type in the low byte plus
    // attribute bits; without kMemMovable the block is allocated locked (lock count 1).
    // fixedNumber 0 or a free number from 2 to 49. Never returns 0: failure is fatal.
    uint16_t Alloc(uint32_t flags, uint32_t size, uint16_t tag = 0, MemoryOwner* owner = nullptr,
                   uint8_t fill = 0, uint16_t fixedNumber = 0);
    void Free(uint16_t handle);
    // Lock moves a movable block into the locked zone or counts one more lock; Unlock
    // counts a lock off and moves the block back at 0. Both give the data address.
    void* Lock(uint16_t handle);
    void* Unlock(uint16_t handle);
    // The handle keeps its number; the data may move. Gives the data address.
    void* Realloc(uint16_t handle, uint32_t newSize);
    // Gives up the first count bytes: 1 when done, 0 for count 0 or beyond the size.
    int TrimFront(uint16_t handle, uint32_t count);
    // Splits the block at offset. headToNew: the new block gets the first offset bytes and
    // the rest stays in place under the handle; else the new block gets the bytes from
    // offset on. Gives the new handle.
    uint16_t Split(uint16_t handle, uint32_t offset, uint32_t flags, uint16_t tag = 0,
                   MemoryOwner* owner = nullptr, bool headToNew = false);
    // Frees purgeable blocks until a free block of the movable zone holds bytes; gives
    // that block's descriptor or 0. kPurgeAll frees every purgeable block.
    uint16_t Purge(uint32_t bytes);
    // Moves movable blocks down until the lowest free block holds bytes (kPurgeAll: all);
    // gives the size of the lowest free block.
    uint32_t Compact(uint32_t bytes);
    // Bytes obtainable without moving locked blocks: free plus purgeable bytes of the
    // movable zone.
    uint32_t FreeMemory();
    uint32_t FreeLockedBytes() const { return mFreeLocked; }
    uint32_t SizeKB() const { return mAreaSize / 1024; }
    // Live blocks of the type; -1 for a type above 112.
    int CountOfType(int type) const;
    // The handle whose requested bytes hold the address, or 0.
    uint16_t FindHandle(const void* address) const;
    static const char* TypeName(int type);

    // The memory section of a kernel save. Saving writes the descriptor count, the bytes
    // of the blocks that follow, the list of resident resources (view, picture, WAVE,
    // audio and sync blocks held unlocked and not purgeable, at most 50) and every block
    // of the game under its handle with its flags, size, fill byte and lock count; an end
    // marker 0 follows. Blocks of the running program (persistent, resident, purgeable,
    // unsaved, the table) are left out; a locked or owned block that can't be saved is
    // asked about (No ends the program with exit code 2). Restoring frees the resident
    // blocks and puts every saved block back under its number; the resident list is left
    // in block 46 for the save engine. Every number read is checked.
    void SaveRestore(SaveStream* stream, int saving) override;

    // Non-zero, below the descriptor count, neither vacant nor free.
    bool IsValid(uint16_t handle) const {
        return handle != 0 && handle < mCount &&
               (mTable[handle].flags & (kMemVacant | kMemFree)) == 0;
    }
    // The data address without lock or check (null for a number beyond the table).
    void* Pointer(uint16_t handle) const {
        return handle < mCount ? mTable[handle].Address() : nullptr;
    }
    // The descriptor of a number below the descriptor count (fatal otherwise).
    const MemDescriptor& Descriptor(uint16_t handle) const;
    // Sets and clears attribute bits of a valid block (not the free, vacant, movable,
    // table or pad bits, which the manager keeps).
    void ChangeFlags(uint16_t handle, uint32_t set, uint32_t clear);
    uint32_t DescriptorCount() const { return mCount; }
    uint32_t AreaSize() const { return mAreaSize; }
    const uint8_t* AreaStart() const { return mAreaStart; }
    // The first descriptor of each list (0 = empty): free (address order), used (newest
    // first), address (lowest first).
    uint16_t FreeListFirst() const {
        LinkFreeList();
        return static_cast<uint16_t>(mFreeFirst);
    }
    uint16_t UsedListFirst() const {
        return mTable != nullptr ? static_cast<uint16_t>(UsedFirst()) : 0;
    }
    uint16_t AddressListFirst() const {
        return mTable != nullptr ? static_cast<uint16_t>(AddrFirst()) : 0;
    }

    // Debugging: with the switch on, every allocation first moves every movable block, so
    // a data address kept across an allocation shows at once.
    void SetMoveOnAlloc(bool on) {
        mSlowAlloc = on ? mSlowAlloc | kSlowMoveOnAlloc : mSlowAlloc & ~kSlowMoveOnAlloc;
    }
    // Checks every invariant of the area and the lists; the first problem found goes to
    // problem.
    bool Verify(std::string* problem = nullptr) const;

    // Platform operations: the bytes the platform can give and the area for a size (null
    // when refused).
    virtual int Reserved1() { return 0; }
    virtual int Reserved2(int) { return 0; }
    virtual void Reserved3(int) {}
    virtual uint64_t TotalSize() = 0;
    virtual void* GetHeap(uint64_t asking) = 0;

private:
    // Allocation keeps the memory type, the attribute bits and bit 31 of the caller's flags;
    // the pad bits are the manager's own.
    static constexpr uint32_t kAllocKeep = 0x80FFFFFF;

    // The manager's own operations on its table and lists; the inline ones are defined in
    // MemoryMgrInternal.h, which only the manager's sources include.
    MemDescriptor& D(int i);
    const MemDescriptor& D(int i) const;
    bool Live(int i) const;
    bool IsFreeBlock(int i) const;
    bool IsMovable(int i) const;
    // The ends of the used list (newest first) and of the address list (lowest first) are
    // kept in descriptor 0, which describes no block: a link to 0 then needs no test.
    int16_t& UsedFirst() { return mTable[0].statusNext; }
    int16_t& UsedLast() { return mTable[0].statusPrev; }
    int16_t& AddrFirst() { return mTable[0].addrNext; }
    int16_t& AddrLast() { return mTable[0].addrPrev; }
    int16_t UsedFirst() const { return mTable[0].statusNext; }
    int16_t UsedLast() const { return mTable[0].statusPrev; }
    int16_t AddrFirst() const { return mTable[0].addrNext; }
    int16_t AddrLast() const { return mTable[0].addrPrev; }

    void CheckHandle(uint16_t handle, int line) const;
    [[noreturn]] void BadHandle(uint16_t handle, int line) const;
    void CheckFixedNumber(uint16_t number) const;
    [[noreturn]] void OutOfHandles() const;
    [[noreturn]] void BadFree(uint16_t handle) const;
    static int16_t Link(int i);
    // The first vacant descriptor from the search start (or the fixed number).
    int TakeDescriptor(uint16_t fixedNumber);
    void ReleaseDescriptor(int i);
    // Releases a descriptor that is in no list.
    void ReleaseUnlinked(int i);
    void LowerSearchStart(int i);
    // Moves the block of from, with all its list positions, to the taken descriptor to.
    void MoveDescriptor(int from, int to);
    void GrowTable(uint32_t newCount);
    // Grows the table when that is pending, the block keep not being purgeable meanwhile.
    void GrowIfPending(int keep) {
        if ((mSlowAlloc & kSlowGrow) != 0)
            GrowNow(keep);
    }
    void GrowNow(int keep);
    void SetGrowPending(bool on) {
        mSlowAlloc = on ? mSlowAlloc | kSlowGrow : mSlowAlloc & ~kSlowGrow;
    }
    // The work an allocation does before placement when any slow condition holds.
    void AllocSetUp();

    // Placement; each gives the free block to cut from, or 0.
    int PlaceMovable(uint64_t padded);
    int PlaceLocked(uint64_t padded);
    int LowMemory(uint32_t bytes);
    [[noreturn]] void OutOfMemory(uint32_t flags, uint32_t size, uint16_t tag);
    int AllocIndex(uint32_t flags, uint32_t size, uint16_t tag, MemoryOwner* owner, uint8_t fill,
                   uint16_t fixedNumber);
    // Frees a block; gives the descriptor of the free block it became part of (0 when it
    // had no bytes).
    int FreeIndex(int i);
    // The public Alloc: its common cases in a straight line, the rest through AllocIndex.
    // (A fixed number or a locked block, known at most call sites, goes to AllocIndex
    // before the call.)
    int AllocFast(uint32_t flags, uint32_t size, uint16_t tag, MemoryOwner* owner, uint8_t fill);
    // The same for a block without tag, owner or fill byte (most callers': their values are
    // constants then, and fewer stay live).
    int AllocFastPlain(uint32_t flags, uint32_t size);
    int AllocFastAny(uint32_t flags, uint32_t size, uint16_t tag, MemoryOwner* owner, uint8_t fill);
    [[gnu::always_inline]] int AllocFastBody(uint32_t flags, uint32_t size, uint16_t tag,
                                             MemoryOwner* owner, uint8_t fill);
    [[gnu::noinline]] int AllocFromTree(uint32_t flags, uint32_t size, uint16_t tag,
                                        MemoryOwner* owner, uint8_t fill);
    int TakeVacant();
    [[gnu::always_inline]] void SetUpMovable(MemDescriptor* t, int h, uint8_t* data, int below,
                                             uint32_t flags, uint32_t size, uint32_t padded,
                                             uint16_t tag, MemoryOwner* owner, uint8_t fill);
    // A movable block of the pending block's size: it takes the pending block when that is
    // the best fit, else AllocFast.
    int AllocPendingWhole(uint32_t flags, uint32_t size, uint16_t tag, MemoryOwner* owner,
                          uint8_t fill);
    [[gnu::noinline]] int AllocPendingWholeSlow(uint32_t flags, uint32_t size, uint16_t tag,
                                                MemoryOwner* owner, uint8_t fill);
    int PendingWholeInto(MemDescriptor* t, int p, int h, uint32_t flags, uint32_t size,
                         uint16_t tag, MemoryOwner* owner, uint8_t fill);
    // Fills the requested bytes of a new block with its fill byte; gives h.
    [[gnu::noinline]] int FillNew(int h, uint32_t size);
    [[gnu::noinline]] void FreeSlow(uint16_t handle);
    [[gnu::noinline]] void FreeNextToFree(int i, bool belowFree, bool aboveFree);
    void FreeBelowLarge(int i, int hi);
    // The freed block i, out of the used list, absorbs the free block hi of the size tree
    // above it.
    void AbsorbLargeAbove(int i, int hi);
    // A block freed between a used block below and the lone block hi of the size tree
    // above becomes the pending block with hi as its pending top (see Settle).
    void MakePendingTop(int i, int hi);
    // The pending block i (taken off already) absorbs its pending top.
    [[gnu::noinline]] void SettleTop(int i);
    // An allocation while there is a pending top: of the pending block's size, with no
    // smaller fit, it is cut from the merged block in place; else after settling.
    [[gnu::noinline]] int AllocPendingTop(uint32_t flags, uint32_t size, uint16_t tag,
                                          MemoryOwner* owner, uint8_t fill);
    [[gnu::noinline]] void MergeWithPending(int i, int p);
    [[gnu::noinline]] void MergeLarge(int i, int lo, int hi, uint32_t merged);
    void MakeFree(int i);
    // A used block between used blocks becomes the pending block (see Settle).
    void MakePending(int i);
    [[gnu::noinline]] void MakePendingAfterSettle(int i);
    [[gnu::always_inline]] void MergeInBins(int i, int lo, int hi, uint32_t merged);
    // The pending block: the last block that Free left between used blocks (a later free
    // that merges elsewhere leaves it), not yet in the free list and the indexes, so that
    // an allocation that takes it soon does no list or index work. Every other operation,
    // and every look at the lists, settles it first.
    //
    // With a pending top, the pending block is one freed just below the lone free block of
    // the size tree (the space above every block, commonly), which it has not absorbed yet:
    // the top keeps its descriptor and places until the pending block is settled (the
    // merge then happens) or the next allocation takes the pending block's bytes from the
    // merged block (which leaves the rest, in the top's places, under the pending block's
    // descriptor). Its size is kNoPending meanwhile and the allocation's slow bit is set,
    // so that no plain path sees it.
    void Settle() {
        if (mPending != 0)
            LinkPending();
    }
    void SettleForLook() const { const_cast<MemoryMgr*>(this)->Settle(); }
    // The free list is the start bitmap's order (MemoryIndex.h), and the manager's own
    // work reads the bitmap: its links (the status links of free blocks and the list's
    // ends) are made from the bitmap, after settling, only when someone looks at them.
    void LinkFreeList() const;
    // The free blocks in address order, from the start bitmap: the lowest, the highest,
    // the one after and the one before the free block i; 0 when none.
    int FirstFree() const { return mIndex.starts.First(); }
    int LastFree() const { return mIndex.starts.Last(); }
    int NextFree(int i) const;
    int PrevFree(int i) const;
    void LinkPending();
    // LinkPending's work for the pending block i once it is no longer the manager's.
    [[gnu::noinline]] void LinkUnpending(int i);
    void MoveToTwin(int i, uint32_t flags, uint32_t size, uint8_t fill, bool takeFlags);
    void MoveToOtherZone(int i);
    void MoveAllMovable();
    void SetPad(int i, uint32_t requested);

    // Save and restore.
    void SaveBlocks(SaveStream* stream);
    void RestoreBlocks(SaveStream* stream);
    // Whether the block goes into a save; asks about the ones that can't (ask false
    // counts them as written).
    bool WritesBlock(int i, bool ask);
    // Makes the descriptor of a saved number a taken one without a block.
    void ClearForRestore(int h);

    // Lists. A free block enters or leaves the free list (the start bitmap) and the
    // free-block indexes; Changed follows a change of its size or address.
    void FreeBlockAdd(int i);
    void FreeBlockRemove(int i);
    void FreeBlockChanged(int i);
    // A free block's descriptor leaves the free list, the indexes and (when linked there)
    // the address list, and is released.
    void FreeBlockDrop(int i, bool addressLinked);
    // Sets up the indexes for the table as it stands (no free block yet).
    void RebuildIndex();
    void UsedListPushFront(int i);
    void UsedListRemove(int i);
    void AddrInsertBefore(int i, int before);
    void AddrInsertAfter(int i, int after);
    void AddrRemove(int i);
    void AddrUnlink(int i);
    void SwapAddressPositions(int a, int b);

    // Marks a block as not purgeable while it is being moved; gives what to put back.
    uint32_t Pin(int i);
    void Unpin(int i, uint32_t purgeable);

    uint32_t mCount = 0;
    MemDescriptor* mTable = nullptr;
    // Conditions that take an allocation off its plain path, one bit each: no table yet,
    // growth pending, every movable block moved first.
    // (kSlowPendingTop: a pending top, see Settle.)
    enum : uint8_t { kSlowNoTable = 1, kSlowGrow = 2, kSlowMoveOnAlloc = 4, kSlowPendingTop = 8 };
    uint8_t mSlowAlloc = kSlowNoTable;
    bool mGrowing = false;
    uint16_t mTableHandle = kTableHandle;
    uint16_t mSearchStart = kFirstSearched;
    // The free list's ends as last made (see LinkFreeList).
    mutable int16_t mFreeFirst = 0;
    mutable int16_t mFreeLast = 0;
    int16_t mPending = 0; // see Settle
    int16_t mPendingTop = 0;
    // The pending block's size, kNoPending when there is none: the allocation's test for
    // it needs no load through the table.
    static constexpr uint32_t kNoPending = UINT32_MAX;
    uint32_t mPendingSize = kNoPending;
    uint32_t mAreaSize = 0;
    uint8_t* mAreaStart = nullptr;
    uint32_t mFreeLocked = 0;
    // Vacant descriptors and free blocks by size and by address (MemoryIndex.h), beside
    // the manager's own fields: the hot paths reach them without a pointer between.
    MemoryIndex mIndex;

private:
    SaveSectionEntry mSaveSection{SaveSection::Memory, this};
};

// Allocation, inline: the hot path of every user.

// (At most call sites the test is made by the compiler.)
inline int MemoryMgr::AllocFastAny(uint32_t flags, uint32_t size, uint16_t tag, MemoryOwner* owner,
                                   uint8_t fill) {
    if ((tag == 0) & (owner == nullptr) & (fill == 0))
        return AllocFastPlain(flags, size);
    return AllocFast(flags, size, tag, owner, fill);
}

// The new block h, taken already, gets the caller's values, the pending block p's bytes,
// its place in the address list and the front of the used list; p's descriptor is
// released (its vacant bit is the caller's). Gives h.
inline int MemoryMgr::PendingWholeInto(MemDescriptor* t, int p, int h, uint32_t flags,
                                       uint32_t size, uint16_t tag, MemoryOwner* owner,
                                       uint8_t fill) {
    // The caller's values go into the new descriptor first, so that few stay live. A
    // vacant descriptor holds the released state: its status previous link, purge link,
    // lock count and front are 0 already.
    MemDescriptor& block = t[h];
    MemDescriptor& from = t[p];
    flags &= kAllocKeep & ~(kMemFree | kMemVacant);
    const uint32_t padded = ((size - 1) | (kUnit - 1)) + 1;
    block.flags = flags | (padded - size) << kMemPadShift;
    block.size = padded;
    block.owner = owner;
    block.tag = tag;
    block.fill = fill;
    const int usedFirst = t[0].statusNext;
    const int below = from.addrPrev;
    const int above = from.addrNext;
    block.data = from.data;
    block.statusNext = static_cast<int16_t>(usedFirst);
    block.addrNext = static_cast<int16_t>(above);
    block.addrPrev = static_cast<int16_t>(below);
    t[usedFirst].statusPrev = static_cast<int16_t>(h);
    t[0].statusNext = static_cast<int16_t>(h);
    t[below].addrNext = static_cast<int16_t>(h);
    t[above].addrPrev = static_cast<int16_t>(h);
    mPending = 0;
    mPendingSize = kNoPending;
    // The pending block's number is 50 or more.
    mSearchStart = static_cast<uint16_t>(p <= h ? p : h + 1);
    if (h >= static_cast<int>(mCount) - 3) [[unlikely]]
        SetGrowPending(true);
    from = MemDescriptor();
    return h;
}

// The commonest case, taken before the call (see Alloc): the pending block has exactly
// the size (a block freed and one of its size asked for next). It is the best fit unless
// a free block of the same size lies below it; the new block then takes its place and it
// is released, without any list or index work.
//
// Its usual case is a leaf with few live values: the lowest vacant descriptor lies in the
// word of the search start or the next and no fill is asked for. Everything else goes to
// AllocPendingWholeSlow, before anything has changed.
inline int MemoryMgr::AllocPendingWhole(uint32_t flags, uint32_t size, uint16_t tag,
                                        MemoryOwner* owner, uint8_t fill) {
    MemDescriptor* const t = mTable;
    const int p = mPending;
    const MemDescriptor& pending = t[p];
    MemoryIndex& index = mIndex;
    // (A pending block has a bin's size; the mask says so to the compiler.)
    const uint32_t bin = (mPendingSize / kUnit) & (SizeBins::kBins - 1);
    if (index.bins.LowerIn(bin, MemoryIndex::Unit(mAreaStart, pending.data)))
        return AllocFastAny(flags, size, tag, owner, fill);
    const int h = (flags & kMemFill) != 0 ? -1 : index.vacant.LowestNearFrom(mSearchStart);
    if (h < 0) [[unlikely]]
        return AllocPendingWholeSlow(flags, size, tag, owner, fill);
    PendingWholeInto(t, p, h, flags, size, tag, owner, fill);
    index.vacant.Exchange(static_cast<uint32_t>(h), static_cast<uint32_t>(p));
    return h;
}

inline uint16_t MemoryMgr::Alloc(uint32_t flags, uint32_t size, uint16_t tag, MemoryOwner* owner,
                                 uint8_t fill, uint16_t fixedNumber) {
    if ((fixedNumber != 0) | ((flags & kMemMovable) == 0))
        return static_cast<uint16_t>(AllocIndex(flags, size, tag, owner, fill, fixedNumber));
    // The pending block (see Settle) of exactly the size. (kNoPending is no multiple of the
    // unit, so it never matches; nor does the 0 of a size rounded past the top, as a
    // pending block is never empty.)
    if ((mSlowAlloc == 0) & (mPendingSize == ((size - 1) | (kUnit - 1)) + 1))
        return static_cast<uint16_t>(AllocPendingWhole(flags, size, tag, owner, fill));
    return static_cast<uint16_t>(AllocFastAny(flags, size, tag, owner, fill));
}

// Release, inline: the hot path of every user.

// A used block of the movable zone, out of the used list, becomes free space.
inline void MemoryMgr::MakeFree(int i) {
    MemDescriptor& b = mTable[i];
    b.flags = kFreeFlags | kMemMovable;
    b.tag = 0;
    b.lockCount = 0;
    b.fill = 0;
    b.front = 0;
}

// A used block between used blocks becomes the pending block: out of the used list, free.
inline void MemoryMgr::MakePending(int i) {
    MemDescriptor* const t = mTable;
    int prev = t[i].statusPrev, next = t[i].statusNext;
    t[prev].statusNext = static_cast<int16_t>(next);
    t[next].statusPrev = static_cast<int16_t>(prev);
    t[i].statusNext = t[i].statusPrev = 0;
    MakeFree(i);
    mPending = static_cast<int16_t>(i);
    mPendingSize = t[i].size;
}

// The common cases in a straight line: a block of the movable zone between two used
// blocks, of a size bin's size, becomes the pending block (see Settle); one next to the
// pending block merges with it and stays pending while it has a bin's size; one next to
// free blocks absorbs them and takes their place in the free list. Everything else takes
// FreeSlow.
inline void MemoryMgr::Free(uint16_t handle) {
    MemDescriptor* const t = mTable;
    if (handle >= mCount) [[unlikely]]
        return FreeSlow(handle);
    MemDescriptor& b = t[handle];
    bool slow = ((b.flags & (kMemVacant | kMemFree)) != 0) | (handle < kFirstSearched) |
                (b.owner != nullptr) | (b.size == 0) | ((mSlowAlloc & kSlowGrow) != 0);
    if (slow) [[unlikely]]
        return FreeSlow(handle);
    int below = b.addrPrev;
    int above = b.addrNext;
    // Descriptor 0 (no block: below the bottom or above the top) is not movable, so the
    // bottom block takes FreeIndex; above the top is not free.
    uint32_t belowFlags = t[below].flags;
    uint32_t aboveFlags = t[above].flags;
    if ((belowFlags & kMemMovable) == 0) [[unlikely]]
        return static_cast<void>(FreeIndex(handle));
    bool belowFree = (belowFlags & kMemFree) != 0;
    bool aboveFree = ((aboveFlags & kMemFree) != 0) & (above != 0);
    if (belowFree | aboveFree)
        return FreeNextToFree(handle, belowFree, aboveFree);
    if (b.size >= SizeBins::kBins * kUnit) [[unlikely]] // too large for a bin
        return static_cast<void>(FreeIndex(handle));
    // With a pending block already, linking it takes a call: out of line, so that this
    // path needs no saved registers.
    if (mPending != 0) [[unlikely]]
        return MakePendingAfterSettle(handle);
    MakePending(handle);
}
