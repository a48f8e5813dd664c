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
