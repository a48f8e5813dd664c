// Allocation and release of blocks: placement in the two zones and freeing a block into
// the free list.
#include "MemoryMgr.h"
#include "MemoryMgrInternal.h"

#include "KernelErrorMgr.h"

#include <cstring>

int MemoryMgr::AllocPendingWholeSlow(uint32_t flags, uint32_t size, uint16_t tag,
                                     MemoryOwner* owner, uint8_t fill) {
    const int p = mPending;
    const int h = mIndex.vacant.TakeFrom(mSearchStart);
    if (h < 0) [[unlikely]]
        OutOfHandles();
    mIndex.vacant.Set(static_cast<uint32_t>(p));
    PendingWholeInto(mTable, p, h, flags, size, tag, owner, fill);
    if ((flags & kMemFill) != 0)
        FillNew(h, size);
    return h;
}

int MemoryMgr::FillNew(int h, uint32_t size) {
    std::memset(D(h).data, D(h).fill, size);
    return h;
}

// The new movable block h gets the caller's values, padded bytes at data above the block
// below (whose address link it takes) and the front of the used list. Its address link
// above is the caller's; its lock count is left (a vacant or free descriptor's is 0).
inline void MemoryMgr::SetUpMovable(MemDescriptor* t, int h, uint8_t* data, int below,
                                    uint32_t flags, uint32_t size, uint32_t padded, uint16_t tag,
                                    MemoryOwner* owner, uint8_t fill) {
    const int usedFirst = t[0].statusNext;
    MemDescriptor& block = t[h];
    block.flags = (flags & kAllocKeep & ~(kMemFree | kMemVacant)) | (padded - size) << kMemPadShift;
    block.size = padded;
    block.data = data;
    block.owner = owner;
    block.statusNext = S(usedFirst);
    block.statusPrev = 0;
    block.addrPrev = S(below);
    block.purgeLink = 0;
    block.tag = tag;
    block.fill = fill;
    block.front = 0;
    // Newest first in the used list.
    t[usedFirst].statusPrev = S(h);
    t[0].statusNext = S(h);
    t[below].addrNext = S(h);
}

// The lowest vacant descriptor from the search start, taken.
inline int MemoryMgr::TakeVacant() {
    const int h = mIndex.vacant.TakeFrom(mSearchStart);
    if (h < 0) [[unlikely]]
        OutOfHandles();
    if (h >= static_cast<int>(mCount) - 3) [[unlikely]]
        SetGrowPending(true);
    return h;
}

// The common case in a straight line: a small movable block that a size bin or the
// pending block holds room for. A cut from the size tree takes AllocFromTree, everything
// else AllocIndex.
inline int MemoryMgr::AllocFastBody(uint32_t flags, uint32_t size, uint16_t tag, MemoryOwner* owner,
                                    uint8_t fill) {
    // Sizes 1 to the largest bin's: size - 1 wraps for size 0, which takes AllocIndex.
    constexpr uint32_t kLargestBinned = (SizeBins::kBins - 1) * kUnit;
    if ((mSlowAlloc != 0) | (size - 1 >= kLargestBinned)) [[unlikely]] {
        if (mSlowAlloc == kSlowPendingTop)
            return AllocPendingTop(flags, size, tag, owner, fill);
        return AllocIndex(flags, size, tag, owner, fill, 0);
    }
    uint32_t bin = (size - 1) / kUnit + 1;
    uint32_t padded = bin * kUnit;
    // The table and the manager's fields are read once: the byte stores below could alias
    // them otherwise.
    MemDescriptor* const t = mTable;
    MemoryIndex& index = mIndex;
    const int p = mPending;
    // Best fit: the least size that holds padded, the lowest address among equals. Blocks
    // of the size tree are larger than any of the bins or the pending block.
    int f = index.LeastInBins(bin);
    // Ordered by (size, address), without branches: the pending block (descriptor 0, of
    // size 0, when none) wins when it holds padded and comes before the bins' best.
    uint32_t ps = t[p].size;
    uint32_t fs = Pick(f != 0, t[f].size, UINT32_MAX);
    auto pd = reinterpret_cast<uintptr_t>(t[p].data);
    auto fd = reinterpret_cast<uintptr_t>(t[f].data);
    bool pending = (ps >= padded) & ((ps < fs) | ((ps == fs) & (pd < fd)));
    if (pending)
        f = p;
    else if (f == 0)
        return AllocFromTree(flags, size, tag, owner, fill);
    const int h = TakeVacant();
    int searchStart = h + 1;
    MemDescriptor& from = t[f];
    MemDescriptor& block = t[h];
    uint8_t* data = from.data;
    SetUpMovable(t, h, data, from.addrPrev, flags, size, padded, tag, owner, fill);
    if (from.size == padded) {
        // The whole free block: the new block takes its place in the address list, the
        // free block leaves the free list and its descriptor is released.
        int above = from.addrNext;
        block.addrNext = S(above);
        t[above].addrPrev = S(h);
        if (pending) {
            mPending = 0;
            mPendingSize = kNoPending;
        } else {
            index.RemoveFromBin(f, MemoryIndex::Unit(mAreaStart, data), padded / kUnit);
        }
        from = MemDescriptor();
        index.vacant.Set(static_cast<uint32_t>(f));
        searchStart = Pick((f >= kFirstSearched) & (f < searchStart), f, searchStart);
    } else {
        // Cut from the low end of the free block, which stays in its size bin (or pending).
        block.addrNext = S(f);
        from.addrPrev = S(h);
        const uint32_t fromSize = from.size;
        from.data = data + padded;
        from.size = fromSize - padded;
        mPendingSize = pending ? from.size : mPendingSize;
        if (!pending) {
            const uint32_t unit = MemoryIndex::Unit(mAreaStart, data);
            index.MoveInBins(f, unit, fromSize / kUnit, unit + bin, (fromSize - padded) / kUnit);
        }
    }
    mSearchStart = static_cast<uint16_t>(searchStart);
    if ((flags & kMemFill) != 0)
        std::memset(data, fill, size);
    return h;
}

int MemoryMgr::AllocFast(uint32_t flags, uint32_t size, uint16_t tag, MemoryOwner* owner,
                         uint8_t fill) {
    return AllocFastBody(flags, size, tag, owner, fill);
}

int MemoryMgr::AllocFastPlain(uint32_t flags, uint32_t size) {
    return AllocFastBody(flags, size, 0, nullptr, 0);
}

// AllocFast's case when neither the bins nor the pending block hold room: cut from the
// low end of the size tree's least fit, which is larger than any bin's size.
int MemoryMgr::AllocFromTree(uint32_t flags, uint32_t size, uint16_t tag, MemoryOwner* owner,
                             uint8_t fill) {
    const uint32_t padded = ((size - 1) | (kUnit - 1)) + 1;
    MemDescriptor* const t = mTable;
    const int f = mIndex.bySize.LeastFit(t, padded);
    if (f == 0) [[unlikely]]
        return AllocIndex(flags, size, tag, owner, fill, 0);
    const int h = TakeVacant();
    MemDescriptor& from = t[f];
    uint8_t* data = from.data;
    SetUpMovable(t, h, data, from.addrPrev, flags, size, padded, tag, owner, fill);
    t[h].addrNext = S(f);
    from.addrPrev = S(h);
    from.data = data + padded;
    from.size -= padded;
    mIndex.CutInSizeTree(t, mAreaStart, f);
    mSearchStart = static_cast<uint16_t>(h + 1);
    if ((flags & kMemFill) != 0)
        std::memset(data, fill, size);
    return h;
}

int MemoryMgr::AllocPendingTop(uint32_t flags, uint32_t size, uint16_t tag, MemoryOwner* owner,
                               uint8_t fill) {
    constexpr uint32_t kLargestBinned = (SizeBins::kBins - 1) * kUnit;
    MemDescriptor* const t = mTable;
    MemoryIndex& index = mIndex;
    const int i = mPending;
    const int hi = mPendingTop;
    MemDescriptor& b = t[i];
    MemDescriptor& top = t[hi];
    const uint32_t padded = ((size - 1) | (kUnit - 1)) + 1;
    // Best fit over the merged state: the merged block, of the size tree, is the least fit
    // when no bin from the size's up holds a block and it is alone in the tree; its low end
    // is then the pending block's bytes exactly. (The size is tested first: the pending
    // block's is a bin's.)
    if (size - 1 >= kLargestBinned || b.size != padded ||
        index.bins.LeastBinFrom(padded / kUnit) != 0 || hi < kFirstSearched) {
        Settle();
        return AllocFast(flags, size, tag, owner, fill);
    }
    mPending = 0;
    mPendingTop = 0;
    mSlowAlloc &= ~kSlowPendingTop;
    // The descriptor the merge's release of hi and the allocation's search would give: hi
    // or the lowest vacant one from the search start, whichever is lower.
    int start = mSearchStart;
    int h = start <= hi ? index.vacant.FindFrom(static_cast<uint32_t>(start)) : -1;
    h = ((h < 0) | (h > hi)) ? hi : h;
    if (h >= static_cast<int>(mCount) - 3) [[unlikely]]
        SetGrowPending(true);
    mSearchStart = static_cast<uint16_t>(h + 1);
    // i takes the top's bytes and places; the top's tree node and start change owner.
    const int below = b.addrPrev;
    const int above = top.addrNext;
    uint8_t* data = b.data;
    b.data = top.data;
    b.size = top.size;
    b.addrPrev = S(h);
    b.addrNext = S(above);
    t[above].addrPrev = S(i);
    index.TakeOverInSizeTree(t, hi, i);
    if (h != hi) {
        top = MemDescriptor();
        index.vacant.Clear(static_cast<uint32_t>(h));
        index.vacant.Set(static_cast<uint32_t>(hi));
    }
    // The new block h: the pending block's bytes, below i.
    SetUpMovable(t, h, data, below, flags, size, padded, tag, owner, fill);
    t[h].addrNext = S(i);
    if ((flags & kMemFill) != 0)
        std::memset(data, fill, size);
    return h;
}

int MemoryMgr::AllocIndex(uint32_t flags, uint32_t size, uint16_t tag, MemoryOwner* owner,
                          uint8_t fill, uint16_t fixedNumber) {
    Settle();
    if (mSlowAlloc != 0) [[unlikely]]
        AllocSetUp();
    if (size == 0)
        size = 1;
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
        D(block.addrPrev).addrNext = S(h);
        D(block.addrNext).addrPrev = S(h);
        from.addrPrev = from.addrNext = -1;
        FreeBlockRemove(f);
        ReleaseDescriptor(f);
    } else if (movable) {
        // Cut from the low end of the free block.
        block.data = from.data;
        from.data += padded;
        from.size -= static_cast<uint32_t>(padded);
        FreeBlockChanged(f);
        AddrInsertBefore(h, f);
    } else {
        // Cut from the high end.
        from.size -= static_cast<uint32_t>(padded);
        block.data = from.data + from.size;
        FreeBlockChanged(f);
        AddrInsertAfter(h, f);
    }
    UsedListPushFront(h);
    if ((flags & kMemFill) != 0)
        std::memset(block.data, fill, size);
    return h;
}

void MemoryMgr::AllocSetUp() {
    if (mTable == nullptr)
        KernelErrorMgr::FatalAt("Memmgr", __LINE__, "Memory manager used before its set-up");
    GrowIfPending(0);
    if ((mSlowAlloc & kSlowMoveOnAlloc) != 0)
        MoveAllMovable();
}

// From the top down, so that locked blocks stay out of the way of compaction: the highest
// free block of the locked zone that holds padded; else, from the topmost free block of the
// movable zone down while they hold padded, the first with no movable block above it. (The
// free blocks of the locked zone lie above those of the movable zone.)
int MemoryMgr::PlaceLocked(uint64_t padded) {
    if (mIndex.Empty() && LowMemory(static_cast<uint32_t>(padded)) == 0)
        return 0;
    const FreeBlockTree& locked = mIndex.byAddress;
    if (int i = locked.HighestFit(mTable, padded))
        return i;
    int top = locked.Empty() ? LastFree() : PrevFree(locked.Lowest());
    for (int i = top; i != 0 && IsMovable(i) && D(i).size >= padded; i = PrevFree(i)) {
        int above = D(i).addrNext;
        if (above == 0 || !IsMovable(above))
            return i;
    }
    if (LowMemory(static_cast<uint32_t>(padded)) == 0)
        return 0;
    Compact(kPurgeAll);
    int f = FirstFree();
    return f != 0 && D(f).size >= padded ? f : 0;
}

void MemoryMgr::OutOfMemory(uint32_t flags, uint32_t size, uint16_t tag) {
    uint32_t obtainable = FreeMemory();
    const char* last = gMemoryHooks.lastResource != nullptr ? gMemoryHooks.lastResource() : "";
    KernelErrorMgr::Fatal("Out of Memory: need=%u got=%u freeLocked=%u %s=%u atr=%08x last=%s",
                          size, obtainable, mFreeLocked, TypeName(flags & kMemTypeMask), tag, flags,
                          last ? last : "");
}

void MemoryMgr::BadFree(uint16_t handle) const {
    CheckHandle(handle, __LINE__);
    KernelErrorMgr::FatalAt("Memmgr", __LINE__, "The descriptor table can't be freed");
}

// i becomes the pending block before the one it replaces is linked: neither lies in the
// other's lists or next to it, so the order changes nothing, and the call ends in the link.
void MemoryMgr::MakePendingAfterSettle(int i) {
    const int old = mPending;
    MakePending(i);
    LinkUnpending(old);
}

// Free's checks and its other cases: an invalid handle or the table is fatal; growth that
// is pending happens first.
void MemoryMgr::FreeSlow(uint16_t handle) {
    if (!IsValid(handle) || handle == kTableHandle)
        BadFree(handle);
    GrowIfPending(handle);
    FreeIndex(handle);
}

// A block of the movable zone with a free neighbour; the neighbours' free bits were read
// before the block changed.
void MemoryMgr::FreeNextToFree(int i, bool belowFree, bool aboveFree) {
    MemDescriptor& b = D(i);
    int below = b.addrPrev;
    int above = b.addrNext;
    int p = mPending;
    MemoryIndex& index = mIndex;
    if (mPendingTop != 0) {
        // The neighbours' free bits hold after the merge: i's neighbours stay or are the
        // merged block.
        LinkPending();
        below = b.addrPrev;
        above = b.addrNext;
        p = 0;
    }
    if (!belowFree && index.PlaceOf(above) == MemoryIndex::kSizeTree) {
        if (int(p == 0) & int(index.bySize.Alone(above)) & int(MemoryIndex::BinOf(b.size) != 0))
            return MakePendingTop(i, above);
        return FreeBelowLarge(i, above);
    }
    // (Tested without branches: the cases follow the workload.)
    bool withPending = (p != 0) & (((p == below) & !aboveFree) | ((p == above) & !belowFree)) &
                       (b.size + D(p).size < SizeBins::kBins * kUnit);
    if (withPending)
        return MergeWithPending(i, p);
    // A pending block that is not a neighbour stays pending: it lies between used blocks
    // and outside the free list, which the merge below changes only around i.
    if ((p == below) | (p == above))
        Settle();
    UsedListRemove(i);
    MakeFree(i);
    // (Descriptor 0 has size 0.)
    int lo = Pick(belowFree, below, 0);
    int hi = Pick(aboveFree, above, 0);
    uint32_t merged = b.size + D(lo).size + D(hi).size;
    if (int(MemoryIndex::BinOf(merged) != 0) & int((lo == 0) | index.InBin(lo)) &
        int((hi == 0) | index.InBin(hi)))
        return MergeInBins(i, lo, hi, merged);
    MergeLarge(i, lo, hi, merged);
}

// The freed block i merges with the pending block p below or above it, between used
// blocks: pending still.
void MemoryMgr::MergeWithPending(int i, int p) {
    MemDescriptor& b = D(i);
    int below = b.addrPrev;
    UsedListRemove(i);
    MakeFree(i);
    MemDescriptor& q = D(p);
    if (p == below) {
        b.data = q.data;
        b.addrPrev = q.addrPrev;
        D(q.addrPrev).addrNext = S(i);
    } else {
        b.addrNext = q.addrNext;
        D(q.addrNext).addrPrev = S(i);
    }
    b.size += q.size;
    mPending = S(i);
    mPendingSize = b.size;
    ReleaseUnlinked(p);
}

// The freed block i, out of the used list, absorbs its free neighbours lo and hi (0: none)
// into merged bytes, when the result or a neighbour is not of the size bins.
void MemoryMgr::MergeLarge(int i, int lo, int hi, uint32_t merged) {
    MemDescriptor& b = D(i);
    MemoryIndex& index = mIndex;
    // A large result takes the size-tree place of an absorbed block of the size tree.
    int reuse = 0;
    if (MemoryIndex::BinOf(merged) == 0) {
        if (lo != 0 && index.PlaceOf(lo) == MemoryIndex::kSizeTree)
            reuse = lo;
        else if (hi != 0 && index.PlaceOf(hi) == MemoryIndex::kSizeTree)
            reuse = hi;
    }
    if (lo != 0 && lo != reuse)
        index.Remove(mTable, lo);
    if (hi != 0 && hi != reuse)
        index.Remove(mTable, hi);
    if (lo != 0) {
        MemDescriptor& l = D(lo);
        b.data = l.data;
        b.addrPrev = l.addrPrev;
        D(l.addrPrev).addrNext = S(i);
    }
    if (hi != 0) {
        MemDescriptor& h = D(hi);
        b.addrNext = h.addrNext;
        D(h.addrNext).addrPrev = S(i);
    }
    b.size = merged;
    if (reuse != 0)
        index.ReplaceInSizeTree(mTable, mAreaStart, reuse, i);
    else
        index.Add(mTable, mAreaStart, i);
    if (lo != 0)
        ReleaseUnlinked(lo);
    if (hi != 0)
        ReleaseUnlinked(hi);
}

// The freed block i, between a used block below and the free block hi of the size tree
// above (the pending block is neither), absorbs hi and takes its places in the free list
// and the size tree.
void MemoryMgr::FreeBelowLarge(int i, int hi) {
    UsedListRemove(i);
    MakeFree(i);
    AbsorbLargeAbove(i, hi);
}

void MemoryMgr::SettleTop(int i) {
    int hi = mPendingTop;
    mPendingTop = 0;
    mSlowAlloc &= ~kSlowPendingTop;
    AbsorbLargeAbove(i, hi);
}

void MemoryMgr::MakePendingTop(int i, int hi) {
    MakePending(i);
    mPendingSize = kNoPending;
    mPendingTop = S(hi);
    mSlowAlloc |= kSlowPendingTop;
}

inline void MemoryMgr::AbsorbLargeAbove(int i, int hi) {
    MemDescriptor* const t = mTable;
    MemDescriptor& b = t[i];
    MemDescriptor& h = t[hi];
    b.addrNext = h.addrNext;
    t[h.addrNext].addrPrev = S(i);
    b.size += h.size;
    mIndex.ReplaceInSizeTree(t, mAreaStart, hi, i);
    ReleaseUnlinked(hi);
}

// The freed block i absorbs its free neighbours lo and hi (0: none), all of size bins,
// and the result has a bin's size: it takes the place of lo in the start bitmap (the start
// stays), else enters it.
inline void MemoryMgr::MergeInBins(int i, int lo, int hi, uint32_t merged) {
    MemDescriptor* const t = mTable;
    MemoryIndex& index = mIndex;
    MemDescriptor& b = t[i];
    uint32_t unit;
    if (lo != 0) {
        MemDescriptor& l = t[lo];
        b.data = l.data;
        b.addrPrev = l.addrPrev;
        t[l.addrPrev].addrNext = S(i);
        unit = MemoryIndex::Unit(mAreaStart, l.data);
        index.TakeOverFromBin(lo, i, unit, l.size / kUnit);
    } else {
        unit = MemoryIndex::Unit(mAreaStart, b.data);
        index.starts.Set(unit, i);
    }
    if (hi != 0) {
        MemDescriptor& h = t[hi];
        b.addrNext = h.addrNext;
        t[h.addrNext].addrPrev = S(i);
        index.RemoveFromBin(hi, MemoryIndex::Unit(mAreaStart, h.data), h.size / kUnit);
    }
    b.size = merged;
    index.EnterBin(i, unit, merged / kUnit);
    if (lo != 0)
        ReleaseUnlinked(lo);
    if (hi != 0)
        ReleaseUnlinked(hi);
}

// The pending block enters the free list (the start bitmap) and its size bin (or absorbs
// its pending top).
void MemoryMgr::LinkPending() {
    int i = mPending;
    mPending = 0;
    mPendingSize = kNoPending;
    LinkUnpending(i);
}

void MemoryMgr::LinkUnpending(int i) {
    if (mPendingTop != 0) [[unlikely]]
        return SettleTop(i);
    uint32_t unit = MemoryIndex::Unit(mAreaStart, D(i).data);
    mIndex.AddToBin(i, unit, MemoryIndex::BinOf(D(i).size));
}

int MemoryMgr::FreeIndex(int i) {
    Settle();
    if (MemoryOwner* owner = D(i).owner) {
        D(i).owner = nullptr;
        owner->OnFree(static_cast<int>(D(i).flags & kMemTypeMask), D(i).tag);
        if (!Live(i))
            return 0; // the owner freed it itself
        Settle();     // the owner may have freed other blocks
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
    // The free neighbours are absorbed (sizes add, the lower address stays).
    if (aboveFree) {
        b.size += D(above).size;
        FreeBlockDrop(above, true);
    }
    if (belowFree) {
        b.data = D(below).data;
        b.size += D(below).size;
        FreeBlockDrop(below, true);
    }
    FreeBlockAdd(i);
    return i;
}
