// A small pool of worker threads that the renderer starts once and wakes for the parallel
// parts of a frame. A run hands one task to every thread (the calling thread included)
// and returns when all of them have finished it; waking and waiting allocate nothing.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class QuorWorkers {
public:
    using Task = void (*)(void* context);

    // threads counts the calling thread: threads - 1 workers are started.
    explicit QuorWorkers(int threads);
    ~QuorWorkers();
    QuorWorkers(const QuorWorkers&) = delete;
    QuorWorkers& operator=(const QuorWorkers&) = delete;

    int Threads() const { return static_cast<int>(mWorkers.size()) + 1; }
    // Runs task (context) on every thread and waits for all of them.
    void Run(Task task, void* context);

private:
    void Loop();

    std::vector<std::thread> mWorkers;
    std::mutex mMutex;
    std::condition_variable mWake;
    Task mTask = nullptr;
    void* mContext = nullptr;
    std::atomic<uint64_t> mGeneration{0};
    std::atomic<int> mPending{0};
    std::atomic<int> mSleeping{0};
    bool mStop = false;
};
