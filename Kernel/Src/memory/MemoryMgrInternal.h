// The memory manager's own machinery, inline: descriptor access, the free, used and
// address lists, taking and releasing descriptors and movable placement. Included only by
// the memory manager's sources.
#pragma once

#include "MemoryIndex.h"
#include "MemoryMgr.h"

#include <cstdint>

// A byte count rounded up to whole units.
constexpr uint64_t RoundUp(uint64_t n) {
    return (n + MemoryMgr::kUnit - 1) & ~uint64_t{MemoryMgr::kUnit - 1};
}

// A descriptor number as a link.
constexpr int16_t S(int i) {
    return static_cast<int16_t>(i);
}

inline MemDescriptor& MemoryMgr::D(int i) {
    return mTable[i];
}

inline const MemDescriptor& MemoryMgr::D(int i) const {
    return mTable[i];
}

inline bool MemoryMgr::Live(int i) const {
    return (mTable[i].flags & (kMemVacant | kMemFree)) == 0;
}

inline bool MemoryMgr::IsFreeBlock(int i) const {
    return (mTable[i].flags & kMemFree) != 0;
}

inline bool MemoryMgr::IsMovable(int i) const {
    return (mTable[i].flags & kMemMovable) != 0;
}

inline void MemoryMgr::CheckHandle(uint16_t handle, int line) const {
    if (!IsValid(handle))
        BadHandle(handle, line);
}

inline int16_t MemoryMgr::Link(int i) {
    return static_cast<int16_t>(i);
}

// A free block enters the free list (its start goes into the start bitmap, which holds the
// list's order) and the free-block indexes.
inline void MemoryMgr::FreeBlockAdd(int i) {
    mIndex.Add(mTable, mAreaStart, i);
}

// The used and address lists end in descriptor 0 (see UsedFirst): their links are written
// without a test for the ends.
inline void MemoryMgr::AddrInsertBefore(int i, int before) {
    MemDescriptor* t = mTable;
    int prev = t[before].addrPrev;
    t[i].addrNext = Link(before);
    t[i].addrPrev = Link(prev);
    t[prev].addrNext = Link(i);
    t[before].addrPrev = Link(i);
}

inline void MemoryMgr::AddrUnlink(int i) {
    MemDescriptor* t = mTable;
    int prev = t[i].addrPrev, next = t[i].addrNext;
    t[prev].addrNext = Link(next);
    t[next].addrPrev = Link(prev);
}

inline void MemoryMgr::AddrRemove(int i) {
    AddrUnlink(i);
    D(i).addrNext = D(i).addrPrev = -1;
}

inline void MemoryMgr::FreeBlockRemove(int i) {
    mIndex.Remove(mTable, i);
}

inline void MemoryMgr::FreeBlockDrop(int i, bool addressLinked) {
    mIndex.Remove(mTable, i);
    if (addressLinked)
        AddrUnlink(i);
    ReleaseUnlinked(i);
}

inline void MemoryMgr::FreeBlockChanged(int i) {
    mIndex.Changed(mTable, mAreaStart, i);
}

inline int MemoryMgr::NextFree(int i) const {
    return mIndex.After(mAreaStart, D(i).data);
}

inline int MemoryMgr::PrevFree(int i) const {
    return mIndex.starts.Before(MemoryIndex::Unit(mAreaStart, D(i).data));
}

inline void MemoryMgr::UsedListPushFront(int i) {
    MemDescriptor* t = mTable;
    int first = t[0].statusNext;
    t[i].statusPrev = 0;
    t[i].statusNext = Link(first);
    t[first].statusPrev = Link(i);
    t[0].statusNext = Link(i);
}

inline void MemoryMgr::UsedListRemove(int i) {
    MemDescriptor* t = mTable;
    int prev = t[i].statusPrev, next = t[i].statusNext;
    t[prev].statusNext = Link(next);
    t[next].statusPrev = Link(prev);
    t[i].statusNext = t[i].statusPrev = 0;
}

inline void MemoryMgr::AddrInsertAfter(int i, int after) {
    AddrInsertBefore(i, D(after).addrNext);
}

inline int MemoryMgr::TakeDescriptor(uint16_t fixedNumber) {
    int i = fixedNumber;
    if (fixedNumber != 0) {
        CheckFixedNumber(fixedNumber);
    } else {
        i = mIndex.vacant.FindFrom(mSearchStart);
        if (i < 0) [[unlikely]]
            OutOfHandles();
        if (i >= static_cast<int>(mCount) - 3)
            SetGrowPending(true);
        mSearchStart = static_cast<uint16_t>(i + 1);
    }
    // Taken: not vacant any more, in no list yet (still marked free) until it gets a block.
    D(i).flags &= ~kMemVacant;
    D(i).addrNext = D(i).addrPrev = -1;
    mIndex.vacant.Clear(static_cast<uint32_t>(i));
    return i;
}

inline void MemoryMgr::ReleaseDescriptor(int i) {
    if (D(i).addrNext != -1 || D(i).addrPrev != -1)
        AddrRemove(i);
    ReleaseUnlinked(i);
}

inline void MemoryMgr::ReleaseUnlinked(int i) {
    D(i) = MemDescriptor();
    mIndex.vacant.Set(static_cast<uint32_t>(i));
    LowerSearchStart(i);
}

// The search start moves down to a released number of 50 or more (without a branch: which
// way it goes follows the workload).
inline void MemoryMgr::LowerSearchStart(int i) {
    int start = mSearchStart;
    bool lower = (i >= kFirstSearched) & (i < start);
    mSearchStart = static_cast<uint16_t>(lower ? i : start);
}

inline void MemoryMgr::SetPad(int i, uint32_t requested) {
    MemDescriptor& d = D(i);
    uint32_t pad = d.size - d.front - requested;
    d.flags = (d.flags & ~kMemPadMask) | (pad << kMemPadShift);
}

// Best fit over the free blocks of the movable zone: the least size that holds padded,
// the lowest address among equals.
inline int MemoryMgr::PlaceMovable(uint64_t padded) {
    int best = mIndex.LeastFit(mTable, padded);
    if (best != 0)
        return best;
    int y = LowMemory(static_cast<uint32_t>(padded));
    if (y != 0 && IsFreeBlock(y) && IsMovable(y) && D(y).size >= padded)
        return y;
    return 0;
}
