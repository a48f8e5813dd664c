// Making room when memory runs short: purging purgeable blocks (their owners are told),
// freeing the reserve block or a sample buffer, and compacting the movable zone.
#include "MemoryMgr.h"
#include "MemoryMgrInternal.h"

#include "DisplayEmulation.h"

#include <cstring>

namespace {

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

} // namespace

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

uint16_t MemoryMgr::Purge(uint32_t bytes) {
    Settle();
    uint64_t sum = 0;
    for (int i = FirstFree(); i != 0 && IsMovable(i); i = NextFree(i)) {
        sum += D(i).size;
        if (sum >= bytes) {
            Compact(bytes);
            return static_cast<uint16_t>(FirstFree());
        }
    }
    // Candidates from the oldest block on, chained with the latest found first.
    int chain = 0;
    for (int i = UsedLast(); i != 0; i = D(i).statusPrev) {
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
    return static_cast<uint16_t>(FirstFree());
}

// Moves the lowest free block up through the movable zone, one run of movable blocks at
// a time (one overlapping move per run; interrupt-use runs under the audio lock).
uint32_t MemoryMgr::Compact(uint32_t bytes) {
    Settle();
    int f = FirstFree();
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
        // (f is still indexed at its old start, below.)
        int next = NextFree(f);
        if (next != 0 && D(next).data == D(f).data + D(f).size) {
            D(f).size += D(next).size;
            FreeBlockRemove(next);
            ReleaseDescriptor(next);
        }
        FreeBlockChanged(f);
    }
    int first = FirstFree();
    return first != 0 ? D(first).size : 0;
}

// Every movable block changes its address: when the lowest free block has movable blocks
// above it they are compacted down; otherwise all movable blocks below it move up by its
// size and the free block goes to the bottom.
void MemoryMgr::MoveAllMovable() {
    int f = FirstFree();
    if (f == 0 || !IsMovable(f))
        return;
    int above = D(f).addrNext;
    if (above != 0 && Live(above) && IsMovable(above)) {
        Compact(kPurgeAll);
        return;
    }
    if (f == AddrFirst())
        return;
    uint8_t* bottom = D(AddrFirst()).data;
    uint32_t shift = D(f).size;
    uint64_t bytes = static_cast<uint64_t>(D(f).data - bottom);
    bool table = false;
    bool irq = false;
    for (int j = AddrFirst(); j != f; j = D(j).addrNext) {
        table = table || j == kTableHandle;
        irq = irq || (D(j).flags & kMemInterruptUse) != 0;
    }
    {
        AudioLockFor lock(irq);
        std::memmove(bottom + shift, bottom, bytes);
        if (table)
            mTable = reinterpret_cast<MemDescriptor*>(reinterpret_cast<uint8_t*>(mTable) + shift);
        for (int j = AddrFirst(); j != f; j = D(j).addrNext)
            D(j).data += shift;
    }
    D(f).data = bottom;
    FreeBlockChanged(f);
    AddrRemove(f);
    AddrInsertBefore(f, AddrFirst());
}
