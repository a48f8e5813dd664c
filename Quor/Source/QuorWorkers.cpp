#include "QuorWorkers.h"

namespace {

// Spins a worker makes before it blocks, and the caller before it yields: a frame's
// phases follow each other within microseconds, a blocked thread takes longer to wake.
constexpr int kSpins = 20000;

void Relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

} // namespace

QuorWorkers::QuorWorkers(int threads) {
    const int workers = threads > 1 ? threads - 1 : 0;
    mWorkers.reserve(static_cast<size_t>(workers));
    for (int k = 0; k < workers; ++k)
        mWorkers.emplace_back([this] { Loop(); });
}

QuorWorkers::~QuorWorkers() {
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        mStop = true;
        mGeneration.fetch_add(1, std::memory_order_release);
    }
    mWake.notify_all();
    for (std::thread& worker : mWorkers)
        worker.join();
}

void QuorWorkers::Run(Task task, void* context) {
    if (mWorkers.empty()) {
        task(context);
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        mTask = task;
        mContext = context;
        mPending.store(static_cast<int>(mWorkers.size()), std::memory_order_relaxed);
        mGeneration.fetch_add(1, std::memory_order_release);
    }
    if (mSleeping.load(std::memory_order_acquire) > 0)
        mWake.notify_all();
    task(context);
    for (int spin = 0; mPending.load(std::memory_order_acquire) != 0; ++spin) {
        if (spin < kSpins)
            Relax();
        else
            std::this_thread::yield();
    }
}

void QuorWorkers::Loop() {
    uint64_t seen = 0;
    for (;;) {
        // Wait for the next generation: spin first, then block.
        int spin = 0;
        while (mGeneration.load(std::memory_order_acquire) == seen && spin < kSpins) {
            Relax();
            ++spin;
        }
        Task task = nullptr;
        void* context = nullptr;
        {
            std::unique_lock<std::mutex> lock(mMutex);
            if (mGeneration.load(std::memory_order_relaxed) == seen) {
                mSleeping.fetch_add(1, std::memory_order_acq_rel);
                mWake.wait(lock,
                           [&] { return mGeneration.load(std::memory_order_relaxed) != seen; });
                mSleeping.fetch_sub(1, std::memory_order_acq_rel);
            }
            if (mStop)
                return;
            seen = mGeneration.load(std::memory_order_relaxed);
            task = mTask;
            context = mContext;
        }
        task(context);
        mPending.fetch_sub(1, std::memory_order_acq_rel);
    }
}
