#include "QuorReciprocal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Division by a reciprocal against the / operator: divisors of either sign from 2
// up to the 64-bit ends (powers of two and their neighbours among them), dividends at and
// beside multiples of the divisor, at the 64-bit ends and from a seeded stream.
TEST(QuorReciprocalTest, DividesLikeTheOperator) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
    std::vector<int64_t> divisors = {2,    3,    5,       7,     10,        319,    320,
                                     2399, 2400, 1000003, kMost, kMost - 1, kLeast, kLeast + 1};
    for (int shift = 2; shift < 63; shift += 7)
        for (int64_t beside = -1; beside <= 1; ++beside)
            divisors.push_back((int64_t{1} << shift) + beside);
    for (int shift = 1; shift < 40; ++shift)
        divisors.push_back(5 * ((int64_t{1} << shift) + 3));
    const size_t positive = divisors.size();
    for (size_t k = 0; k < positive; ++k)
        if (divisors[k] != kLeast)
            divisors.push_back(-divisors[k]);
    uint64_t seed = 77;
    auto next = [&seed]() {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int64_t>(seed ^ (seed >> 29));
    };
    for (const int64_t d : divisors) {
        const QuorReciprocal divisor(d);
        EXPECT_EQ(divisor.Divisor(), d);
        std::vector<int64_t> dividends = {0, 1, -1, kMost, kLeast, kLeast + 1, kMost - 1};
        for (int64_t multiple : {int64_t{1}, int64_t{2}, int64_t{12345}, kMost / d})
            for (int64_t beside = -1; beside <= 1; ++beside) {
                // Wrapping at the 64-bit ends, as the stream's values do.
                const int64_t at = static_cast<int64_t>(static_cast<uint64_t>(multiple) *
                                                            static_cast<uint64_t>(d) +
                                                        static_cast<uint64_t>(beside));
                dividends.push_back(at);
                dividends.push_back(static_cast<int64_t>(0 - static_cast<uint64_t>(at)));
            }
        for (int k = 0; k < 200; ++k)
            dividends.push_back(k % 2 == 0 ? next() : next() >> (k % 60));
        for (const int64_t n : dividends)
            ASSERT_EQ(divisor.Divide(n), n / d) << n << " / " << d;
    }
}

} // namespace
