/*
 * Serves memory blocks according to a state: a static local area first, then three slot pools
 * backed by a reserve and the heap, and after the release the heap alone. Each block carries a
 * 16-byte header with its kind and, for pool blocks, its slot index, so Free can usually find the
 * owner from the pointer alone. A handed-over area is only recorded at first; the next Alloc
 * builds the pools in it.
 */
#include "TrackedAlloc.h"

#include "KernelErrorMgr.h"
#include "KernelExit.h"
#include "ShellBoxes.h"
#include "Singletons.h"

#include <cstdlib>
#include <cstring>

int gameRunning = 0;

namespace {

// Every block starts with this header, 16 bytes in front of the pointer handed out.
struct BlockHeader {
    uint16_t kind;
    uint16_t index;
    uint32_t spare[3];
};
// Payload alignment rests on this: a 16-aligned header start plus exactly 16 bytes gives a
// 16-aligned payload.
static_assert(sizeof(BlockHeader) == TrackedAllocator::kHeader);

constexpr uint64_t Align16(uint64_t n) {
    // Adding 15 and clearing the low four bits rounds up: 17 becomes 32, while 16 and 0 stay.
    return (n + 15) & ~uint64_t{15};
}

uint8_t* Align16(uint8_t* p) {
    return p + (Align16(reinterpret_cast<uintptr_t>(p)) - reinterpret_cast<uintptr_t>(p));
}

uint8_t* Align8(uint8_t* p) {
    uintptr_t v = reinterpret_cast<uintptr_t>(p);
    return p + (((v + 7) & ~uintptr_t{7}) - v);
}

BlockHeader* HeaderOf(const void* pointer) {
    return reinterpret_cast<BlockHeader*>(
        const_cast<uint8_t*>(static_cast<const uint8_t*>(pointer)) - TrackedAllocator::kHeader);
}

void* WriteHeader(uint8_t* header, uint16_t kind, uint16_t index) {
    auto* h = reinterpret_cast<BlockHeader*>(header);
    h->kind = kind;
    h->index = index;
    return header + TrackedAllocator::kHeader;
}

constinit TrackedAllocator gTrackedAllocator;

} // namespace

uint64_t TrackedPoolAreaSize(const TrackedPoolSettings& s) {
    // With the defaults, pool 2 adds (512 + 16 + 4 + 8) * 500 = 270,000 bytes.
    uint64_t size = s.reserveSize + 100;
    for (int k = 0; k < 3; ++k)
        size += (Align16(s.entrySize[k]) + TrackedAllocator::kHeader + 4 + 8) * s.cacheSize[k];
    return Align16(size);
}

void TrackedAllocator::HandOver(void* area, uint64_t size, const TrackedPoolSettings& settings) {
    if (mState == kHandedOver || mState == kPools)
        KernelErrorMgr::Fatal("Pool area handed over twice");
    if (area == nullptr || size < TrackedPoolAreaSize(settings))
        KernelErrorMgr::Fatal("Pool area of %u bytes is too small for the pool settings", size);
    mArea = static_cast<uint8_t*>(area);
    mAreaSize = size;
    mSettings = settings;
    mState = kHandedOver;
}

void TrackedAllocator::TearDown() {
    // The area's address and size are kept, because Free still needs them to recognise blocks that
    // lay in it. Before a hand-over the state stays as it is and the local area goes on serving.
    if (mState == kHandedOver || mState == kPools)
        mState = kReleased;
}

// Lays out the pool area: the in-use flags and slot addresses of each pool, the reserve,
// then the slots of pools 1, 2 and 3, each a header followed by its payload.
void TrackedAllocator::BuildPools() {
    uint8_t* p = Align16(mArea);
    for (int k = 0; k < 3; ++k) {
        Pool& pool = mPool[k];
        pool.count = mSettings.cacheSize[k];
        pool.entrySize = mSettings.entrySize[k];
        pool.hint = 0;
        pool.inUse = reinterpret_cast<uint32_t*>(p);
        p = Align8(p + 4 * uint64_t{pool.count});
        pool.slots = reinterpret_cast<uint8_t**>(p);
        p += 8 * uint64_t{pool.count};
    }
    p = Align16(p);
    mReserveNext = p;
    p += Align16(mSettings.reserveSize);
    mReserveEnd = p;
    for (int k = 0; k < 3; ++k) {
        Pool& pool = mPool[k];
        // Header and rounded payload are both multiples of 16, so each following slot stays
        // aligned; a 1200-byte entry takes 1216 bytes.
        uint64_t stride = kHeader + Align16(pool.entrySize);
        for (uint32_t i = 0; i < pool.count; ++i) {
            pool.inUse[i] = 0;
            pool.slots[i] = static_cast<uint8_t*>(
                WriteHeader(p, static_cast<uint16_t>(kPool1 + k), static_cast<uint16_t>(i)));
            p += stride;
        }
    }
    if (p > mArea + mAreaSize)
        KernelErrorMgr::Fatal("Pool area layout exceeds its %u bytes", mAreaSize);
    mState = kPools;
}

void* TrackedAllocator::AllocLocal(size_t size) {
    uint8_t* end = mLocal + kLocalAreaSize;
    uint64_t padded = Align16(size);
    if (size > kLocalAreaSize || padded > static_cast<uint64_t>(end - mLocalNext)) {
        char text[] = "local overflow";
        ShowMessageBox(text, "");
        KernelExit(255, "local overflow");
    }
    // mLocalNext is the next payload address, so its header goes 16 bytes below. A 40-byte request
    // pads to 48 and moves it on by 64.
    void* block = WriteHeader(mLocalNext - kHeader, kLocalKind, 0);
    mLocalNext += padded + kHeader;
    mStats.localBytes += static_cast<uint32_t>(padded + kHeader);
    return block;
}

// A new high-water mark of a pool or the reserve.
void TrackedAllocator::NewHigh(int counter) {
    mStats.high[counter] = mStats.current[counter];
    if (mSettings.shownews)
        DebugPrintf("high loc:%d 1:%d 2:%d 3:%d res:%d", mStats.localBytes, mStats.high[0],
                    mStats.high[1], mStats.high[2], mStats.reserveRequested);
}

// The free slot with the lowest index; none below the hint is free.
inline void* TrackedAllocator::TakeSlot(int k) {
    Pool& pool = mPool[k];
    for (uint32_t i = pool.hint; i < pool.count; ++i) {
        if (pool.inUse[i] == 0) {
            pool.inUse[i] = 1;
            pool.hint = i + 1;
            if (++mStats.current[k] > mStats.high[k])
                NewHigh(k);
            return pool.slots[i];
        }
    }
    // Remembering that the pool is full lets later requests skip the scan until Free lowers the
    // hint.
    pool.hint = pool.count;
    return nullptr;
}

void* TrackedAllocator::AllocHeap(size_t size, const char* file, int line) {
    void* raw = nullptr;
    // The limit keeps the rounding and the added header from wrapping round to a small size.
    if (size <= SIZE_MAX - 2 * kHeader)
        raw = std::aligned_alloc(kHeader, Align16(size) + kHeader);
    if (raw == nullptr)
        KernelErrorMgr::Fatal("Can't allocate %u bytes in %s(%d)", size, file ? file : "", line);
    return WriteHeader(static_cast<uint8_t*>(raw), kHeap, 0);
}

void* TrackedAllocator::Alloc(size_t size, const char* file, int line) {
    ++mStats.requests;
    if (mState != kPools) [[unlikely]] {
        switch (mState) {
        case kNothing:
            mLocalNext = mLocal + kHeader;
            mState = kLocal;
            [[fallthrough]];
        case kLocal:
            return AllocLocal(size);
        // The state is kPools after this, so the break leads on to the pool search below.
        case kHandedOver:
            BuildPools();
            break;
        case kReleased:
            ++mStats.liveBlocks;
            return AllocHeap(size, file, line);
        default: {
            char text[] = "Invalid newState";
            ShowMessageBox(text, "");
            return nullptr;
        }
        }
    }
    ++mStats.liveBlocks;
    // A request falls through to the next larger pool when its own is full.
    for (int k = 0; k < 3; ++k) {
        // With default sizes a 100-byte request skips pool 1, tries pool 2 and then pool 3. A size
        // of 0 takes a pool 1 slot.
        if (size <= mPool[k].entrySize) {
            if (void* slot = TakeSlot(k))
                return slot;
        }
    }
    return AllocBeyondPools(size, file, line);
}

void* TrackedAllocator::AllocBeyondPools(size_t size, const char* file, int line) {
    if (!gameRunning) {
        uint64_t padded = Align16(size);
        // Checking the size against the area first rules out a huge request whose padding wrapped
        // to a small number.
        if (size <= mAreaSize &&
            padded + kHeader <= static_cast<uint64_t>(mReserveEnd - mReserveNext)) {
            void* block = WriteHeader(mReserveNext, kReserve, 0);
            mReserveNext += padded + kHeader;
            mStats.reserveRequested += static_cast<uint32_t>(padded);
            if (++mStats.current[3] > mStats.high[3])
                NewHigh(3);
            return block;
        }
    }
    return AllocHeap(size, file, line);
}

void TrackedAllocator::Free(void* pointer) {
    if (pointer == nullptr)
        return;
    // Must come before the header is read, since that header lay in the area that may already be
    // freed.
    if (mState == kReleased && static_cast<uint8_t*>(pointer) >= mArea &&
        static_cast<uint8_t*>(pointer) < mArea + mAreaSize) [[unlikely]] {
        --mStats.liveBlocks; // a pool or reserve block: the area is gone, nothing to touch
        return;
    }
    BlockHeader* header = HeaderOf(pointer);
    // One unsigned test covers kinds 1 to 3: kind 0 wraps to 4294967295, and kinds 6, 7 and 9 give
    // 5, 6 and 8.
    uint32_t k = header->kind - 1u;
    if (k < 3) {
        Pool& pool = mPool[k];
        uint32_t i = header->index;
        if (i < pool.count) [[likely]] {
            --mStats.liveBlocks;
            if (pool.inUse[i] != 0) {
                pool.inUse[i] = 0;
                --mStats.current[k];
            }
            // Freeing slot 3 with the hint at 7 pulls the hint back to 3; without this TakeSlot
            // would never look at the slot.
            if (i < pool.hint)
                pool.hint = i;
            return;
        }
    }
    // A pool kind with an index past the pool's count also lands here and reaches the fatal
    // default case.
    FreeOther(pointer, header->kind);
}

void TrackedAllocator::FreeOther(void* pointer, uint16_t kind) {
    switch (kind) {
    case kLocalKind:
        return; // local blocks are never reclaimed
    case kReserve:
        // Reserve bytes stay taken for the life of the program.
        --mStats.liveBlocks;
        if (mStats.current[3] > 0)
            --mStats.current[3];
        return;
    case kHeap:
        --mStats.liveBlocks;
        // The heap knows the block by its header address, which is what AllocHeap got, not by the
        // payload.
        std::free(HeaderOf(pointer));
        return;
    default:
        break;
    }
    // Not a block of this allocator (or its header was overwritten): handing it to the
    // heap would corrupt it.
    KernelErrorMgr::Fatal("Release of a block the tracked allocator did not make (%p)",
                          static_cast<const void*>(pointer));
}

uint16_t TrackedAllocator::KindOf(const void* pointer) {
    // Reads memory in front of the pointer, so null or a foreign address must not be passed.
    return HeaderOf(pointer)->kind;
}

TrackedAllocator& GlobalTrackedAllocator() {
    return gTrackedAllocator;
}

void TrackedAllocUsePrivatePools(const TrackedPoolSettings& settings) {
    uint64_t size = TrackedPoolAreaSize(settings);
    void* area = std::aligned_alloc(16, size);
    if (area == nullptr)
        KernelErrorMgr::Fatal("Can't allocate %u bytes in %s(%d)", size, "Zil", __LINE__);
    gTrackedAllocator.HandOver(area, size, settings);
}

void* ZilAlloc(size_t size, const char* file, int line) {
    return gTrackedAllocator.Alloc(size, file, line);
}

void ZilFree(void* pointer) {
    gTrackedAllocator.Free(pointer);
}

KernelInterface* GetKernelInterface() {
    return gKernelInterface;
}
