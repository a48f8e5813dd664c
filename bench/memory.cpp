// Allocation and release of small blocks through the memory manager and through the
// tracked allocator, against malloc + free doing the same work on the same data in the
// same run. Each keeps a set of live blocks (the argument: how many); a step frees one
// and allocates a new one in its place:
//   - Ring: the oldest block goes (blocks cycle through a ring);
//   - Random: a block picked at random goes, so free space fragments as in a long game;
//   - Locked: as Random, with blocks allocated locked (the manager's top-down placement);
//   - TrackedPastPools: the tracked allocator with its pools full, so every request goes
//     past them.
// Counter "ratio" = our time / the malloc + free time, each the fastest of its batches
// (batches alternate, so both see the same machine; the fastest is the least disturbed).
#include "ArenaMemoryMgr.h"
#include "KernelExit.h"
#include "MemoryMgr.h"
#include "Singletons.h"
#include "TrackedAlloc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr int kSteps = 4096;
constexpr uint32_t kSmall[] = {24, 40, 16, 64, 32, 8, 48, 120};
constexpr uint32_t kPooled[] = {24, 16, 32, 8, 20, 32, 200, 12}; // pools 1 and 2
constexpr uint64_t kArea = 16 * 1024 * 1024;

using Clock = std::chrono::steady_clock;

// The work of a batch: which live block goes and the size of the one that comes.
struct Step {
    uint32_t slot;
    uint32_t size;
};

std::vector<Step> RingWork(int live, const uint32_t (&sizes)[8]) {
    std::vector<Step> work(kSteps);
    for (int i = 0; i < kSteps; ++i)
        work[i] = {static_cast<uint32_t>(i % live), sizes[i % 8]};
    return work;
}

std::vector<Step> RandomWork(int live, const uint32_t (&sizes)[8]) {
    std::mt19937 random(live);
    std::vector<Step> work(kSteps);
    for (Step& s : work)
        s = {static_cast<uint32_t>(random() % live), sizes[random() % 8]};
    return work;
}

// Runs the work once through the given pair of operations; gives the time taken.
template <class Alloc, class Release, class Block>
double Run(const std::vector<Step>& work, Alloc alloc, Release release, std::vector<Block>& live) {
    auto start = Clock::now();
    for (const Step& s : work) {
        Block& slot = live[s.slot];
        release(slot);
        slot = alloc(s.size);
        benchmark::DoNotOptimize(slot);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The reference: the same work through malloc and free.
struct MallocRun {
    explicit MallocRun(int live) : blocks(live, nullptr) {}
    ~MallocRun() {
        for (void* p : blocks)
            std::free(p);
    }
    double operator()(const std::vector<Step>& work) {
        return Run(
            work,
            [](uint32_t size) {
                void* p = std::malloc(size);
                static_cast<char*>(p)[0] = 1;
                return p;
            },
            [](void* p) { std::free(p); }, blocks);
    }
    std::vector<void*> blocks;
};

// The memory manager doing the work with blocks of the flags.
void MemoryMgrWork(benchmark::State& state, const std::vector<Step>& work, uint32_t flags) {
    const int live = static_cast<int>(state.range(0));
    ArenaMemoryMgr mm(kArea);
    mm.Init(kArea);
    MemoryMgr* previous = gMemoryMgr;
    gMemoryMgr = &mm;
    std::vector<uint16_t> blocks(live, 0);
    auto alloc = [&](uint32_t size) {
        uint16_t h = mm.Alloc(flags, size);
        static_cast<char*>(mm.Pointer(h))[0] = 1;
        return h;
    };
    auto release = [&](uint16_t h) {
        if (h != 0)
            mm.Free(h);
    };
    MallocRun reference(live);
    // Every block live and a batch done before timing: the free space is in its usual state.
    for (uint16_t& h : blocks)
        h = alloc(kSmall[(&h - blocks.data()) & 7]);
    Run(work, alloc, release, blocks);
    reference(work);
    double ours = 1e9, theirs = 1e9;
    for (auto _ : state) {
        ours = std::min(ours, Run(work, alloc, release, blocks));
        theirs = std::min(theirs, reference(work));
    }
    for (uint16_t h : blocks)
        release(h);
    gMemoryMgr = previous;
    state.counters["ratio"] = ours / theirs;
    state.SetItemsProcessed(state.iterations() * kSteps);
}

void BM_MemoryMgrRing(benchmark::State& state) {
    MemoryMgrWork(state, RingWork(static_cast<int>(state.range(0)), kSmall),
                  MemType::Text | kMemMovable);
}
BENCHMARK(BM_MemoryMgrRing)->Arg(16)->Arg(1000);

void BM_MemoryMgrRandom(benchmark::State& state) {
    MemoryMgrWork(state, RandomWork(static_cast<int>(state.range(0)), kSmall),
                  MemType::Text | kMemMovable);
}
BENCHMARK(BM_MemoryMgrRandom)->Arg(16)->Arg(100)->Arg(1000)->Arg(16384)->Arg(30000);

void BM_MemoryMgrLocked(benchmark::State& state) {
    MemoryMgrWork(state, RandomWork(static_cast<int>(state.range(0)), kSmall), MemType::Text);
}
BENCHMARK(BM_MemoryMgrLocked)->Arg(16)->Arg(100)->Arg(1000)->Arg(16384)->Arg(30000);

void* TrackedAlloc(uint32_t size) {
    void* p = ZilAlloc(size, "Bench", __LINE__);
    static_cast<char*>(p)[0] = 1;
    return p;
}

void TrackedRelease(void* p) {
    ZilFree(p);
}

void TrackedWork(benchmark::State& state, const std::vector<Step>& work,
                 const uint32_t (&sizes)[8]) {
    const int live = static_cast<int>(state.range(0));
    std::vector<void*> blocks(live, nullptr);
    MallocRun reference(live);
    for (void*& p : blocks)
        p = TrackedAlloc(sizes[(&p - blocks.data()) & 7]);
    Run(work, TrackedAlloc, TrackedRelease, blocks);
    reference(work);
    double ours = 1e9, theirs = 1e9;
    for (auto _ : state) {
        ours = std::min(ours, Run(work, TrackedAlloc, TrackedRelease, blocks));
        theirs = std::min(theirs, reference(work));
    }
    for (void* p : blocks)
        ZilFree(p);
    state.counters["ratio"] = ours / theirs;
    state.SetItemsProcessed(state.iterations() * kSteps);
}

void BM_TrackedPoolsRing(benchmark::State& state) {
    TrackedWork(state, RingWork(static_cast<int>(state.range(0)), kPooled), kPooled);
}
BENCHMARK(BM_TrackedPoolsRing)->Arg(16);

// Every pool slot (and the reserve) is taken first and held for the run.
void BM_TrackedPastPools(benchmark::State& state) {
    const TrackedPoolSettings pools;
    std::vector<void*> held;
    for (uint32_t k = 0; k < 3; ++k)
        for (uint32_t i = 0; i < pools.cacheSize[k]; ++i)
            held.push_back(ZilAlloc(pools.entrySize[k], "Bench", __LINE__));
    for (uint32_t bytes = 0; bytes < pools.reserveSize; bytes += 1024)
        held.push_back(ZilAlloc(1024, "Bench", __LINE__));
    TrackedWork(state, RandomWork(static_cast<int>(state.range(0)), kSmall), kSmall);
    for (void* p : held)
        ZilFree(p);
}
BENCHMARK(BM_TrackedPastPools)->Arg(16)->Arg(100)->Arg(1000)->Arg(16384)->Arg(30000);

} // namespace

int main(int argc, char** argv) {
    MarkKernelMainThread();
    TrackedAllocUsePrivatePools();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
