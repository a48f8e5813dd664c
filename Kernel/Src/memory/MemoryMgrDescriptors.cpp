// The descriptor table: handle checks, moving a block to another descriptor, pinning and
// growing the table; and the exchange of two blocks' places in the address list.
#include "MemoryIndex.h"
#include "MemoryMgr.h"
#include "MemoryMgrInternal.h"

#include "KernelErrorMgr.h"

#include <algorithm>
#include <new>
#include <utility>

void MemoryMgr::BadHandle(uint16_t handle, int line) const {
    KernelErrorMgr::FatalNumAt("Memmgr", line, kFatalBadMemoryHandle, handle);
}

const MemDescriptor& MemoryMgr::Descriptor(uint16_t handle) const {
    if (handle >= mCount)
        KernelErrorMgr::FatalNumAt("Memmgr", __LINE__, kFatalBadMemoryHandle, handle);
    // A free block's status links are its place in the free list.
    if (IsFreeBlock(handle))
        LinkFreeList();
    return D(handle);
}

void MemoryMgr::LinkFreeList() const {
    SettleForLook();
    FreeStartBitmap& starts = const_cast<MemoryIndex&>(mIndex).starts;
    if (!starts.Changed())
        return;
    MemDescriptor* const t = mTable;
    int prev = 0;
    starts.ForEach([&](int i) {
        t[i].statusPrev = S(prev);
        *(prev != 0 ? &t[prev].statusNext : &mFreeFirst) = S(i);
        prev = i;
    });
    *(prev != 0 ? &t[prev].statusNext : &mFreeFirst) = 0;
    mFreeLast = S(prev);
    starts.MarkSeen();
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
    bool isFree = IsFreeBlock(from);
    if (isFree)
        mIndex.Remove(mTable, from);
    D(to) = D(from);
    MemDescriptor& t = D(to);
    // (A free block's place in the free list is its start, which the index gives to.)
    if (!isFree) {
        if (t.statusPrev != 0)
            D(t.statusPrev).statusNext = S(to);
        else
            UsedFirst() = S(to);
        if (t.statusNext != 0)
            D(t.statusNext).statusPrev = S(to);
        else
            UsedLast() = S(to);
    }
    if (t.addrNext != -1 || t.addrPrev != -1) {
        if (t.addrPrev != 0)
            D(t.addrPrev).addrNext = S(to);
        else
            AddrFirst() = S(to);
        if (t.addrNext != 0)
            D(t.addrNext).addrPrev = S(to);
        else
            AddrLast() = S(to);
    }
    D(from).addrNext = D(from).addrPrev = -1;
    D(from).statusNext = D(from).statusPrev = 0;
    if (isFree)
        mIndex.Add(mTable, mAreaStart, to);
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
    SetGrowPending(false);
    newCount = std::min(newCount, kMaxDescriptors);
    if (mGrowing || newCount <= mCount)
        return;
    mGrowing = true;
    uint32_t old = mCount;
    mIndex.Resize(newCount);
    Realloc(kTableHandle, newCount * static_cast<uint32_t>(sizeof(MemDescriptor)));
    for (uint32_t i = old; i < newCount; ++i) {
        new (&mTable[i]) MemDescriptor();
        mIndex.vacant.Set(i);
    }
    mCount = newCount;
    mGrowing = false;
    // Taking the new table's block may have come near the old end: that is far now.
    SetGrowPending(false);
}

void MemoryMgr::GrowNow(int keep) {
    Settle();
    if (mGrowing)
        return;
    uint32_t purgeable = keep != 0 ? Pin(keep) : 0;
    GrowTable(mCount + mCount / 10);
    if (keep != 0)
        Unpin(keep, purgeable);
}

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
            AddrFirst() = S(b);
        if (bn != 0)
            D(bn).addrPrev = S(a);
        else
            AddrLast() = S(a);
        return;
    }
    D(a).addrPrev = S(bp);
    D(a).addrNext = S(bn);
    D(b).addrPrev = S(ap);
    D(b).addrNext = S(an);
    if (bp != 0)
        D(bp).addrNext = S(a);
    else
        AddrFirst() = S(a);
    if (bn != 0)
        D(bn).addrPrev = S(a);
    else
        AddrLast() = S(a);
    if (ap != 0)
        D(ap).addrNext = S(b);
    else
        AddrFirst() = S(b);
    if (an != 0)
        D(an).addrPrev = S(b);
    else
        AddrLast() = S(b);
}
