// The worker pool: each thread takes its own band of a run first and the others in turn,
// and whatever threads come late, every band of every run is run exactly once.
#include "QuorWorkers.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>

namespace {

struct Counts {
    std::array<std::atomic<int>, 64> runs{};
};

TEST(QuorWorkersTest, EveryBandOfEveryRunRunsOnce) {
    struct Case {
        int threads, bands;
    };
    for (const Case c :
         {Case{1, 1}, Case{1, 5}, Case{2, 1}, Case{2, 2}, Case{3, 2}, Case{3, 7}, Case{4, 4},
          Case{4, 16}, Case{8, 3}, Case{8, 8}, Case{8, 33}, Case{20, 20}, Case{20, 40}}) {
        QuorWorkers workers(c.threads);
        Counts counts;
        QuorWorkers::Job job;
        job.task = [](void* context, int band) {
            static_cast<Counts*>(context)->runs[static_cast<size_t>(band)].fetch_add(1);
        };
        job.context = &counts;
        job.bands = c.bands;
        for (int run = 1; run <= 300; ++run) {
            workers.Run(job);
            for (int band = 0; band < c.bands; ++band)
                ASSERT_EQ(counts.runs[static_cast<size_t>(band)].load(), run)
                    << "threads " << c.threads << " bands " << c.bands << " band " << band;
        }
    }
}

} // namespace
