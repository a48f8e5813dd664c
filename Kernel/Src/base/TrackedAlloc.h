// The tracked allocator: every kernel and game object is allocated with the name of the
// source module and the line of the request, and released through the matching delete.
//
// It does not replace the global new and delete. A class takes part by deriving from
// Tracked (or by declaring ZIL_TRACKED_OPERATORS); it is then created with
//     new ("Zil", 82) ZilThing(...)
// and deleted with a plain delete. Blocks are 16-byte aligned.
//
// Requests are served from a small static local area until the kernel heap sizing hands
// over the pool area; from then on from three pools of fixed-size slots, a reserve area
// (only while the game is not running; reserve bytes are never reclaimed) and last from
// the run-time heap. Only the kernel's main thread uses the allocator.
#pragma once

#include <cstddef>
#include <cstdint>

void* ZilAlloc(size_t size, const char* file, int line);
void ZilFree(void* pointer);

#define ZIL_TRACKED_OPERATORS                                                                      \
    static void* operator new(size_t size, const char* file, int line) {                           \
        return ZilAlloc(size, file, line);                                                         \
    }                                                                                              \
    static void* operator new[](size_t size, const char* file, int line) {                         \
        return ZilAlloc(size, file, line);                                                         \
    }                                                                                              \
    static void operator delete(void* pointer) {                                                   \
        ZilFree(pointer);                                                                          \
    }                                                                                              \
    static void operator delete[](void* pointer) {                                                 \
        ZilFree(pointer);                                                                          \
    }                                                                                              \
    static void operator delete(void* pointer, const char*, int) {                                 \
        ZilFree(pointer);                                                                          \
    }                                                                                              \
    static void operator delete[](void* pointer, const char*, int) {                               \
        ZilFree(pointer);                                                                          \
    }

struct Tracked {
    ZIL_TRACKED_OPERATORS
};

// The running flag: set while the game main runs (and by the script machine's start).
// While it is set the reserve area is closed.
extern int gameRunning;

// The pool settings of the [Windows] section.
struct TrackedPoolSettings {
    uint32_t entrySize[3] = {32, 512, 1200}; // slot payload sizes (entrySize1..3)
    uint32_t cacheSize[3] = {400, 500, 50};  // slot counts (cacheSize1..3)
    uint32_t reserveSize = 36000;            // reserve area bytes
    bool shownews = false;                   // report new high-water marks
};

// Bytes of the pool area for the settings:
//     reserveSize + sum over k of (align16(entrySize_k) + 28) * cacheSize_k + 100,
// rounded up to 16. Each slot costs its 16-byte header, its payload rounded up to 16, a
// 4-byte in-use flag and an 8-byte slot address; the 100 bytes leave room to align the
// area, the slot address arrays and the reserve to 16. Defaults give 391,504 bytes.
uint64_t TrackedPoolAreaSize(const TrackedPoolSettings& settings);

// Counters of an allocator. Index 0-2 of current/high are pools 1-3, index 3 the reserve.
struct TrackedAllocStats {
    uint64_t requests = 0;         // every block asked for since the start
    uint32_t liveBlocks = 0;       // blocks of every kind but the local area
    uint32_t localBytes = 0;       // bytes taken from the local area
    uint32_t reserveRequested = 0; // bytes handed out from the reserve
    uint32_t current[4] = {};
    uint32_t high[4] = {};
};

class TrackedAllocator {
public:
    // Allocation states.
    enum : int32_t {
        kNothing = 0,    // nothing set up
        kLocal = 1,      // serving from the local area
        kHandedOver = 2, // pool area handed over, pools not yet built
        kPools = 3,      // pools built and in use
        kReleased = 4,   // the pool area is being released: heap only
    };
    // Block kinds in the header in front of every block.
    enum : uint16_t { kPool1 = 1, kPool2 = 2, kPool3 = 3, kLocalKind = 6, kReserve = 7, kHeap = 9 };
    static constexpr uint32_t kLocalAreaSize = 8000;
    static constexpr uint32_t kHeader = 16;

    constexpr TrackedAllocator() = default;
    TrackedAllocator(const TrackedAllocator&) = delete;
    TrackedAllocator& operator=(const TrackedAllocator&) = delete;

    void* Alloc(size_t size, const char* file, int line);
    void Free(void* pointer);

    // The kernel heap sizing hands over the pool area (at least TrackedPoolAreaSize bytes);
    // the pools are built at the next request.
    void HandOver(void* area, uint64_t size, const TrackedPoolSettings& settings);
    // Called before the pool area is released as a whole: later requests go to the heap and
    // releases of pool and reserve blocks do nothing.
    void TearDown();

    int32_t State() const { return mState; }
    const TrackedAllocStats& Stats() const { return mStats; }
    // The kind of the block (from its header).
    static uint16_t KindOf(const void* pointer);

private:
    struct Pool {
        uint32_t* inUse = nullptr;
        uint8_t** slots = nullptr;
        uint32_t count = 0;
        uint32_t entrySize = 0;
        uint32_t hint = 0; // no free slot below this index
    };

    void* AllocLocal(size_t size);
    void BuildPools();
    void* TakeSlot(int pool);
    void* AllocBeyondPools(size_t size, const char* file, int line);
    void* AllocHeap(size_t size, const char* file, int line);
    void FreeOther(void* pointer, uint16_t kind);
    void NewHigh(int counter);

    int32_t mState = kNothing;
    TrackedAllocStats mStats{};
    Pool mPool[3]{};
    uint8_t* mArea = nullptr;
    uint64_t mAreaSize = 0;
    TrackedPoolSettings mSettings{};
    uint8_t* mReserveNext = nullptr;
    uint8_t* mReserveEnd = nullptr;
    uint8_t* mLocalNext = nullptr;
    alignas(16) unsigned char mLocal[kLocalAreaSize] = {};
};

// The process-wide allocator behind ZilAlloc and ZilFree.
TrackedAllocator& GlobalTrackedAllocator();

// For programs that do not size a kernel heap (tests, tools, benchmarks): hands the
// process-wide allocator a pool area of its own.
void TrackedAllocUsePrivatePools(const TrackedPoolSettings& settings = TrackedPoolSettings());

// The service object handed to the game object library.
class KernelInterface;
KernelInterface* GetKernelInterface();
