#include "QuorWorkers.h"

namespace {

// Spins a worker makes before it blocks, and the caller before it yields: a frame's
// parallel parts follow each other closely, a blocked thread takes long to wake.
constexpr int kSpins = 4000;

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
        mWorkers.emplace_back([this, k] { Loop(k + 1); });
}

QuorWorkers::~QuorWorkers() {
    {
        const std::lock_guard<std::mutex> lock(mMutex);
        mStop.store(true, std::memory_order_release);
        mGeneration.fetch_add(1, std::memory_order_release);
    }
    mWake.notify_all();
    for (std::thread& worker : mWorkers)
        worker.join();
}

void QuorWorkers::Work(Job& job, int thread) const {
    const int owners = Owners(job);
    auto take = [&](int band) {
        return job.taken[static_cast<size_t>(band)].exchange(1, std::memory_order_acq_rel) == 0;
    };
    // The last band a thread runs is counted done only after afterBands, so that the run
    // waits for what the thread does there.
    bool uncounted = false;
    auto run = [&](int band) {
        if (uncounted)
            job.done.fetch_add(1, std::memory_order_release);
        job.task(job.context, band);
        uncounted = true;
    };
    if (thread < owners && take(thread))
        run(thread);
    for (;;) {
        const int band = job.next.fetch_add(1, std::memory_order_acq_rel);
        if (band >= job.bands)
            break;
        run(band);
    }
    // The own bands of threads that have not come yet, the next thread's first.
    for (int k = 1; k < owners; ++k) {
        const int band = (thread + k) % owners;
        if (take(band))
            run(band);
    }
    if (!uncounted)
        return;
    if (job.afterBands != nullptr)
        job.afterBands(job.context, thread);
    job.done.fetch_add(1, std::memory_order_release);
}

void QuorWorkers::Run(Job& job) {
    const int bands = job.bands;
    job.done.store(0, std::memory_order_relaxed);
    for (int k = 0; k < Owners(job); ++k)
        job.taken[static_cast<size_t>(k)].store(0, std::memory_order_release);
    job.next.store(Owners(job), std::memory_order_release);
    if (!mWorkers.empty()) {
        // Spinning workers see the new generation without the lock; sleeping ones are
        // woken under it, so that none misses the run between its test and its wait.
        mJob.store(&job, std::memory_order_release);
        mGeneration.fetch_add(1, std::memory_order_seq_cst);
        if (mSleeping.load(std::memory_order_seq_cst) > 0) {
            const std::lock_guard<std::mutex> lock(mMutex);
            mWake.notify_all();
        }
    }
    Work(job, 0);
    for (int spin = 0; job.done.load(std::memory_order_acquire) < bands; ++spin)
        Pause(spin);
}

void QuorWorkers::Pause(int spin) {
    if (spin < kSpins)
        Relax();
    else
        std::this_thread::yield();
}

void QuorWorkers::Loop(int thread) {
    uint64_t seen = 0;
    for (;;) {
        // Wait for the next run: spin first, then block.
        uint64_t generation = mGeneration.load(std::memory_order_acquire);
        for (int spin = 0; spin < kSpins && generation == seen; ++spin) {
            Relax();
            generation = mGeneration.load(std::memory_order_acquire);
        }
        if (generation == seen) {
            std::unique_lock<std::mutex> lock(mMutex);
            mSleeping.fetch_add(1, std::memory_order_seq_cst);
            mWake.wait(lock, [&] {
                return mGeneration.load(std::memory_order_seq_cst) != seen ||
                       mStop.load(std::memory_order_relaxed);
            });
            mSleeping.fetch_sub(1, std::memory_order_seq_cst);
            generation = mGeneration.load(std::memory_order_acquire);
        }
        if (mStop.load(std::memory_order_acquire))
            return;
        seen = generation;
        Work(*mJob.load(std::memory_order_acquire), thread);
    }
}
