// What the frame benchmarks share: two page-aligned 640 x 480 frames for the reference
// copy, the fastest of several timed batches, and the frame loop that times the frames
// and counts their allocations (the program links the allocation counter).
#pragma once

#include "AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace frametiming {

// Two page-aligned frames, so that the reference copy runs at its best (a copy between
// buffers at some other distances is many times slower on some processors).
struct AlignedFrames {
    static constexpr size_t kSize = size_t(640) * 480;
    AlignedFrames()
        : from(static_cast<uint8_t*>(std::aligned_alloc(4096, kSize))),
          to(static_cast<uint8_t*>(std::aligned_alloc(4096, kSize))) {
        std::memset(from, 7, kSize);
        std::memset(to, 0, kSize);
    }
    ~AlignedFrames() {
        std::free(from);
        std::free(to);
    }
    AlignedFrames(const AlignedFrames&) = delete;
    AlignedFrames& operator=(const AlignedFrames&) = delete;
    void Copy() { std::memcpy(to, from, kSize); }
    uint8_t* from;
    uint8_t* to;
};

// Nanoseconds per call of f: the fastest of several timed batches of n calls.
template <class F> double FastestNs(F f, long n, int batches = 15) {
    double best = 1e300;
    for (int batch = 0; batch < batches; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (long i = 0; i < n; ++i) {
            f();
            benchmark::ClobberMemory();
        }
        const double ns =
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
                .count() /
            static_cast<double>(n);
        best = std::min(best, ns);
    }
    return best;
}

// For frames whose allocations are all on the heap.
inline uint64_t NoOtherAllocations() {
    return 0;
}

// Runs the frames in the benchmark loop, then sets the counters: `ratio` compares the
// fastest batches of frames (about budgetNs of work each) and of frame copies timed one
// after the other, so that other load on the machine hits both alike; `allocations` is
// the heap allocations per frame plus what otherAllocations() grew by, reported only
// where the build counts heap allocations.
template <class Frame, class Count>
void RunFrames(benchmark::State& state, Frame frame, Count otherAllocations, double budgetNs,
               long referenceCalls, int batches) {
    long frames = 0;
    uint64_t allocations = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const uint64_t before = otherAllocations();
        const AllocationCounter counter;
        frame();
        benchmark::ClobberMemory();
        allocations += counter.Allocations() + (otherAllocations() - before);
        ++frames;
    }
    const double average =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(frames);
    AlignedFrames copy;
    double ours = 1e300, reference = 1e300;
    const long n = std::max(1L, static_cast<long>(budgetNs / average));
    for (int round = 0; round < 5; ++round) {
        reference = std::min(reference, FastestNs([&] { copy.Copy(); }, referenceCalls, batches));
        ours = std::min(ours, FastestNs(frame, n, batches));
    }
    state.counters["ratio"] = ours / reference;
    if (AllocationCounter::Available())
        state.counters["allocations"] =
            static_cast<double>(allocations) / static_cast<double>(frames);
}

} // namespace frametiming
