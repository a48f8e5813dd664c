// The worker pool's afterBands: every thread that ran a band of a run runs it once, after
// it found no band left, and the run returns only once each of those has ended.
#include "QuorWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

struct Counts {
    std::atomic<int> bandsRun{0};
    std::atomic<int> afterCalls{0};
    std::atomic<int> inside{0};
};

TEST(QuorWorkersAfterBandsTest, TheRunWaitsForEveryThreadsAfterBands) {
    struct Case {
        int threads, bands;
    };
    for (const Case c : {Case{1, 1}, Case{1, 4}, Case{2, 2}, Case{3, 7}, Case{4, 4}, Case{4, 16},
                         Case{8, 3}, Case{8, 8}, Case{20, 40}}) {
        QuorWorkers workers(c.threads);
        Counts counts;
        QuorWorkers::Job job;
        job.task = [](void* context, int) { static_cast<Counts*>(context)->bandsRun.fetch_add(1); };
        job.afterBands = [](void* context, int) {
            Counts& k = *static_cast<Counts*>(context);
            k.inside.fetch_add(1);
            k.afterCalls.fetch_add(1);
            // Other threads go on meanwhile: a run that did not wait would return now.
            for (int i = 0; i < 2000; ++i)
                std::this_thread::yield();
            k.inside.fetch_sub(1);
        };
        job.context = &counts;
        job.bands = c.bands;
        for (int run = 1; run <= 40; ++run) {
            counts.afterCalls.store(0);
            workers.Run(job);
            ASSERT_EQ(counts.inside.load(), 0) << "threads " << c.threads << " bands " << c.bands;
            ASSERT_EQ(counts.bandsRun.load(), run * c.bands);
            ASSERT_GE(counts.afterCalls.load(), 1);
            ASSERT_LE(counts.afterCalls.load(), std::min(c.threads, c.bands));
        }
    }
}

} // namespace
