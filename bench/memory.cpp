// Allocation and release of small blocks through the memory manager and through the
// tracked allocator's pools, against malloc + free doing the same work in the same run.
// Each keeps a ring of live blocks: a step frees the oldest and allocates a new one.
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

namespace {

constexpr int kLive = 16;
constexpr int kSteps = 4096;
constexpr uint32_t kSmall[] = {24, 40, 16, 64, 32, 8, 48, 120};
constexpr uint32_t kPooled[] = {24, 16, 32, 8, 20, 32, 200, 12}; // pools 1 and 2

using Clock = std::chrono::steady_clock;

// Runs the ring once through the given pair of operations; gives the time taken.
template <class Alloc, class Release, class Block>
double Ring(const uint32_t (&sizes)[8], Alloc alloc, Release release, Block (&ring)[kLive]) {
    auto start = Clock::now();
    for (int i = 0; i < kSteps; ++i) {
        Block& slot = ring[i % kLive];
        release(slot);
        slot = alloc(sizes[i % 8]);
        benchmark::DoNotOptimize(slot);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double MallocRing(const uint32_t (&sizes)[8]) {
    static void* ring[kLive] = {};
    return Ring(
        sizes,
        [](uint32_t size) {
            void* p = std::malloc(size);
            static_cast<char*>(p)[0] = 1;
            return p;
        },
        [](void* p) { std::free(p); }, ring);
}

void BM_MemoryMgrSmallBlocks(benchmark::State& state) {
    ArenaMemoryMgr mm(1024 * 1024);
    mm.Init(1024 * 1024);
    gMemoryMgr = &mm;
    uint16_t ring[kLive] = {};
    double ours = 1e9, reference = 1e9;
    for (auto _ : state) {
        ours = std::min(ours, Ring(
                                  kSmall,
                                  [&](uint32_t size) {
                                      uint16_t h = mm.Alloc(MemType::Text | kMemMovable, size);
                                      static_cast<char*>(mm.Pointer(h))[0] = 1;
                                      return h;
                                  },
                                  [&](uint16_t h) {
                                      if (h != 0)
                                          mm.Free(h);
                                  },
                                  ring));
        reference = std::min(reference, MallocRing(kSmall));
    }
    for (uint16_t h : ring)
        if (h != 0)
            mm.Free(h);
    gMemoryMgr = nullptr;
    state.counters["ratio"] = ours / reference;
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_MemoryMgrSmallBlocks);

void BM_TrackedPoolsSmallBlocks(benchmark::State& state) {
    void* ring[kLive] = {};
    double ours = 1e9, reference = 1e9;
    for (auto _ : state) {
        ours = std::min(ours, Ring(
                                  kPooled,
                                  [](uint32_t size) {
                                      void* p = ZilAlloc(size, "Bench", __LINE__);
                                      static_cast<char*>(p)[0] = 1;
                                      return p;
                                  },
                                  [](void* p) { ZilFree(p); }, ring));
        reference = std::min(reference, MallocRing(kPooled));
    }
    for (void* p : ring)
        ZilFree(p);
    state.counters["ratio"] = ours / reference;
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_TrackedPoolsSmallBlocks);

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
