// A small pool of worker threads that the renderer starts once and wakes for the parallel
// parts of a frame. A job is split into bands; the calling thread and the workers take
// bands as they come free, so a worker that wakes late leaves its share to the others, and
// a run returns when every band is done. Waking and waiting allocate nothing.
//
// Thread k (the calling thread is 0) takes band k of a run first, the other bands in turn
// after it: a band finds in that thread's caches what the band wrote in the last run.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class QuorWorkers {
public:
    using Task = void (*)(void* context, int band);
    // The most threads whose first bands are their own; more share the bands in turn.
    static constexpr int kMostThreads = 16;

    // A job keeps its task, context and band count for its life (set before its first
    // run): a worker that took it in one run and comes late finds its bands taken, or
    // helps with the next run of the same job.
    struct Job {
        Task task = nullptr;
        void* context = nullptr;
        int bands = 0;
        // When set, run by each thread that ran a band of the run once no band is left for
        // it to take (given its thread number); the run waits for it.
        Task afterBands = nullptr;
        std::atomic<int> next{0};
        std::atomic<int> done{0};
        // The first bands, one for each thread: nonzero once taken.
        std::array<std::atomic<uint8_t>, kMostThreads> taken{};
    };

    // threads counts the calling thread: threads - 1 workers are started.
    explicit QuorWorkers(int threads);
    ~QuorWorkers();
    QuorWorkers(const QuorWorkers&) = delete;
    QuorWorkers& operator=(const QuorWorkers&) = delete;

    int Threads() const { return static_cast<int>(mWorkers.size()) + 1; }
    // Runs job.task (job.context, band) for every band 0..job.bands - 1 and waits for all.
    void Run(Job& job);
    // One step of a wait for other threads, the spin-th: a pause while the wait is short,
    // then a yield, so that a thread the waiter waits for can run on its processor.
    static void Pause(int spin);

private:
    void Loop(int thread);
    // The bands thread takes of a run: its own first, then the others as they come free.
    void Work(Job& job, int thread) const;
    // The threads whose first bands are their own.
    int Owners(const Job& job) const { return std::min({Threads(), job.bands, kMostThreads}); }

    std::vector<std::thread> mWorkers;
    std::mutex mMutex;
    std::condition_variable mWake;
    std::atomic<Job*> mJob{nullptr};
    std::atomic<uint64_t> mGeneration{0};
    std::atomic<int> mSleeping{0};
    std::atomic<bool> mStop{false};
};
