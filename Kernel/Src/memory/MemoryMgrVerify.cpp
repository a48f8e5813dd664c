// The check of every invariant of the area and the lists.
#include "MemoryIndex.h"
#include "MemoryMgr.h"
#include "MemoryMgrInternal.h"

#include "ZilFormat.h"

#include <string>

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
    for (int i = AddrFirst(); i != 0; prev = i, i = D(i).addrNext) {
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
            // (but for the pending block and its pending top, not merged yet)
            if (lastFree && !(i == mPendingTop && d.addrPrev == mPending))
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
    if (prev != AddrLast())
        return fail("address list's last block is wrong");
    if (expect != mAreaStart + mAreaSize)
        return fail("blocks do not reach the end of the area");
    // The free list's links, when made since the last change (see LinkFreeList): the start
    // bitmap's order, free blocks only.
    uint32_t n = 0;
    if (!mIndex.starts.Changed()) {
        prev = 0;
        int expected = FirstFree();
        for (int i = mFreeFirst; i != 0; prev = i, i = D(i).statusNext) {
            if (++n > mCount)
                return fail("free list loops");
            if (D(i).statusPrev != prev || (D(i).flags & kMemFree) == 0 || i != expected)
                return fail(ZilFormatArgs("free list entry %d is wrong", i));
            if (prev != 0 && D(prev).data >= D(i).data)
                return fail(ZilFormatArgs("free list out of address order at %d", i));
            expected = NextFree(i);
        }
        if (prev != mFreeLast || expected != 0)
            return fail("free list's links are not the free blocks' order");
    }
    // The pending block: free space of the movable zone between used blocks (or below its
    // pending top, the lone block of the size tree), of a size bin's size, in no list but
    // the address list and in no index.
    const bool top = mPendingTop != 0;
    if (top != (mPending != 0 && (mSlowAlloc & kSlowPendingTop) != 0) ||
        (!top && (mSlowAlloc & kSlowPendingTop) != 0))
        return fail(ZilFormatArgs("pending top %d is wrong", mPendingTop));
    if (mPendingSize != (mPending != 0 && !top ? D(mPending).size : kNoPending))
        return fail(ZilFormatArgs("pending size %u is wrong", mPendingSize));
    if (mPending != 0) {
        const MemDescriptor& d = D(mPending);
        int below = d.addrPrev, above = d.addrNext;
        bool aboveWrong = top ? above != mPendingTop || !mIndex.bySize.Alone(above)
                              : above != 0 && IsFreeBlock(above);
        if (mPending < kFirstSearched || static_cast<uint32_t>(mPending) >= mCount ||
            (d.flags & (kMemFree | kMemMovable | kMemVacant)) != (kMemFree | kMemMovable) ||
            d.statusNext != 0 || d.statusPrev != 0 || MemoryIndex::BinOf(d.size) == 0 ||
            d.addrNext == -1 || (below != 0 && IsFreeBlock(below)) || aboveWrong ||
            mIndex.PlaceOf(mPending) != MemoryIndex::kNone)
            return fail(ZilFormatArgs("pending block %d is wrong", mPending));
        --freeBlocks;
    }
    n = 0;
    prev = 0;
    for (int i = UsedFirst(); i != 0; prev = i, i = D(i).statusNext) {
        if (++n > mCount)
            return fail("used list loops");
        if (D(i).statusPrev != prev || !Live(i))
            return fail(ZilFormatArgs("used list entry %d is wrong", i));
    }
    if (prev != UsedLast() || n != usedBlocks)
        return fail("used list does not hold exactly the used blocks");
    // Descriptor 0 describes nothing, ever (allocation reads its size 0 as "no block").
    if (D(0).flags != kMemReleased || D(0).size != 0)
        return fail("descriptor 0 is not in the released state");
    uint32_t described = 0;
    for (uint32_t i = 1; i < mCount; ++i) {
        const MemDescriptor& d = D(i);
        if ((d.flags & kMemVacant) == 0) {
            ++described;
        } else if (d.flags != kMemReleased || d.addrNext != -1 || d.addrPrev != -1 || d.size != 0 ||
                   d.data != nullptr || d.owner != nullptr || d.statusNext != 0 ||
                   d.statusPrev != 0 || d.purgeLink != 0 || d.tag != 0 || d.lockCount != 0 ||
                   d.fill != 0 || d.front != 0) {
            return fail(ZilFormatArgs("vacant descriptor %u is not in the released state", i));
        } else if (i >= kFirstSearched && i < mSearchStart) {
            return fail(ZilFormatArgs("vacant descriptor %u below the search start", i));
        }
    }
    if (described != blocks)
        return fail("a taken descriptor describes no block");
    // The indexes: the vacant bits follow the flags; every free block is indexed by its
    // start, and by its size or address as its zone and size say.
    for (uint32_t i = 0; i < mCount; ++i)
        if (mIndex.vacant.Test(i) != ((D(static_cast<int>(i)).flags & kMemVacant) != 0))
            return fail(ZilFormatArgs("vacant bit of descriptor %u is wrong", i));
    if (mIndex.vacant.FindFrom(mCount) >= 0)
        return fail("vacant bit set beyond the table");
    // The free list: the start bitmap holds exactly the free blocks.
    std::string why;
    int indexed = mIndex.Check(mTable, mAreaStart, &why);
    if (indexed < 0)
        return fail(why);
    if (static_cast<uint32_t>(indexed) != freeBlocks)
        return fail("free list does not hold exactly the free blocks");
    return true;
}
