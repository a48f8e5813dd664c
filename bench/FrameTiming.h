// What the frame benchmarks share: two page-aligned 640 x 480 frames for the reference
// copy, the fastest of several timed batches, and a count of the heap allocations made
// through operator new (include in one source of a benchmark program: it defines the
// program's operator new and delete).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>

namespace frametiming {

inline std::atomic<long> gAllocations{0};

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

// Runs the frames in the benchmark loop, then sets the counters: `ratio` compares the
// fastest batches of frames (about budgetNs of work each) and of frame copies timed one
// after the other, so that other load on the machine hits both alike; `allocations` is
// what count() grew by per frame.
template <class Frame, class Count>
void RunFrames(benchmark::State& state, Frame frame, Count count, double budgetNs,
               long referenceCalls, int batches) {
    long frames = 0, allocations = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const long before = count();
        frame();
        benchmark::ClobberMemory();
        allocations += count() - before;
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
    state.counters["allocations"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

} // namespace frametiming

// Counts heap allocations so the benchmarks can report any made per frame.
void* operator new(size_t size) {
    frametiming::gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
