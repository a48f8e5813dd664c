// Division by a reciprocal gives the quotient of the / operator (rounded toward zero) for
// divisors from 1 up past 2^32 and numerators of both signs up to the ends of the range.
#include "QuorReciprocal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

TEST(QuorReciprocalTest, DividesLikeTheOperator) {
    std::vector<int64_t> divisors = {1, 2, 3, 5, 7, 10, 293, 294, 295, 319, 1199, 2400, 12345};
    for (int k = 1; k < 40; ++k) {
        divisors.push_back((int64_t(1) << k) - 1);
        divisors.push_back(int64_t(1) << k);
        divisors.push_back((int64_t(1) << k) + 1);
        divisors.push_back(5 * ((int64_t(1) << k) + 3));
    }
    uint64_t seed = 99;
    auto next = [&seed] {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return seed;
    };
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    for (int64_t d : divisors) {
        const QuorReciprocal reciprocal(d);
        EXPECT_EQ(reciprocal.Divisor(), d);
        std::vector<int64_t> numerators = {
            0,    1,        d - 1, d,        d + 1,        2 * d - 1,       2 * d,
            kMax, kMax - 1, kMin,  kMin + 1, kMax / d * d, kMax / d * d - 1};
        for (int k = 0; k < 200; ++k) {
            const uint64_t r = next();
            const int64_t n = static_cast<int64_t>(r >> (r % 64));
            numerators.push_back(n);
            numerators.push_back(n / d * d); // a multiple
            numerators.push_back(n / d * d - 1);
        }
        for (int64_t n : numerators)
            for (int64_t signedN : {n, n == kMin ? n : -n})
                ASSERT_EQ(reciprocal.Divide(signedN), signedN / d) << signedN << " / " << d;
    }
}

} // namespace
