// The engine's angle tables and fixed-point functions.
#include "QuorMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

using namespace QuorMath;

TEST(QuorMathTest, TablesHoldTheStoredFirstEntries) {
    const int32_t cosine[] = {1024, 1024, 1023, 1021, 1019, 1016, 1013, 1009};
    const int32_t sine[] = {0, 25, 50, 75, 100, 126, 151, 176};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(Cos(k), cosine[k]) << k;
        EXPECT_EQ(Sin(k), sine[k]) << k;
    }
    // Truncated tangents: 0, 25, 50, 75, 100, 126, ..., 1023 at k = 32.
    const int32_t tangent[] = {0, 25, 50, 75, 100, 126, 151, 177, 203, 229, 256};
    for (int k = 0; k < 11; ++k)
        EXPECT_EQ(Tan(k), tangent[k]) << k;
    EXPECT_EQ(Tan(32), 1023);
    for (int k = 1; k < kTangentEntries; ++k)
        EXPECT_GT(Tan(k), Tan(k - 1)) << k;
}

TEST(QuorMathTest, SineAndCosineStayCloseToTheCircleAndKeepItsQuadrants) {
    for (int k = 0; k < kAngleUnits; ++k) {
        const double a = 2 * std::numbers::pi * k / kAngleUnits;
        EXPECT_NEAR(Sin(k), 1024 * std::sin(a), 1.5) << k;
        EXPECT_NEAR(Cos(k), 1024 * std::cos(a), 1.5) << k;
        EXPECT_EQ(Cos(k), Sin(k + 64)) << k;
        EXPECT_EQ(Sin(k + 128), -Sin(k)) << k;
    }
    EXPECT_EQ(Sin(64), 1024);
    EXPECT_EQ(Cos(64), 0);
    EXPECT_EQ(Sin(128), 0);
    EXPECT_EQ(Sin(-1), Sin(255));
}

TEST(QuorMathTest, Div1024RoundsTowardZero) {
    EXPECT_EQ(Div1024(2047), 1);
    EXPECT_EQ(Div1024(-2047), -1); // an arithmetic shift would give -2
    EXPECT_EQ(Div1024(-1023), 0);
    EXPECT_EQ(Div1024(1024), 1);
}

TEST(QuorMathTest, RotateTurnsByTheHeading) {
    EXPECT_EQ(Rotate(100, 0, 0), (Point{100, 0}));
    EXPECT_EQ(Rotate(100, 0, 64), (Point{0, 100}));
    EXPECT_EQ(Rotate(0, 100, 64), (Point{-100, 0}));
    EXPECT_EQ(Rotate(100, 0, 128), (Point{-100, 0}));
    // Heading 5: x' = Div1024(1000 * 1016 - 0), y' = Div1024(1000 * 126).
    EXPECT_EQ(Rotate(1000, 0, 5), (Point{992, 123}));
    EXPECT_EQ(Rotate(-1000, 0, 5), (Point{-992, -123}));
}

TEST(QuorMathTest, RotatePreciseKeepsTheLowBitsOfLargeValues) {
    // x = 5000 (xh 4, xl 904) at heading 5: Div1024(904 * 1016) + 4 * 1016 = 896 + 4064.
    EXPECT_EQ(RotatePrecise(5000, 0, 5), (Point{4960, 111 + 504}));
    // Negative values split with an arithmetic shift: -1 is xl 1023, xh -1.
    EXPECT_EQ(RotatePrecise(-1, 0, 0), (Point{1023 - 1024, 0}));
    // Large coordinates do not overflow.
    EXPECT_EQ(RotatePrecise(1 << 30, 0, 64), (Point{0, 1 << 30}));
}

TEST(QuorMathTest, Distances) {
    EXPECT_EQ(ApproxDistance(0, 0, 30, 40), 30 + 40 - 15);
    EXPECT_EQ(ApproxDistance(10, 10, -20, 10), 30);
    EXPECT_EQ(ApproxDistance(0, 0, 3, 3), 5); // 3 / 2 halves to 1

    EXPECT_EQ(Distance(5, 5, 5, 5), 0);
    EXPECT_EQ(Distance(0, 0, 3, 4), 5);
    EXPECT_EQ(Distance(0, 0, 1, 1), 1);
    EXPECT_EQ(Distance(0, 0, 2, 2), 2);
    // 50000^2 * 2 passes 2^32: the square is taken in 64 bits.
    EXPECT_EQ(Distance(0, 0, 50000, 50000), 70710);
    EXPECT_EQ(Distance(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), INT32_MAX);
    const uint64_t roots[] = {0, 1, 2, 3, 4, 15, 16, 17, 99, 100, 1u << 31, ~0ull};
    for (uint64_t n : roots) {
        const uint64_t r = IntegerSqrt(n);
        EXPECT_LE(static_cast<unsigned __int128>(r) * r, n) << n;
        EXPECT_GT(static_cast<unsigned __int128>(r + 1) * (r + 1), n) << n;
    }
}

TEST(QuorMathTest, IntegerSqrtIsExactWhereDoublesRound) {
    // Around the squares of roots past 2^26, n has more bits than a double holds: the
    // squares, one below and one above, and the largest value below the next square.
    const uint64_t bases[] = {(1u << 26) + 1,       94906265,   94906266,
                              (1ull << 31) + 12345, 3037000499, 3037000500,
                              4000000007,           4294967294, 4294967295};
    for (uint64_t k : bases) {
        const unsigned __int128 square = static_cast<unsigned __int128>(k) * k;
        const unsigned __int128 next = static_cast<unsigned __int128>(k + 1) * (k + 1);
        for (unsigned __int128 wide : {square - 1, square, square + 1, next - 1}) {
            if (wide > ~0ull)
                continue;
            const uint64_t n = static_cast<uint64_t>(wide);
            const uint64_t r = IntegerSqrt(n);
            EXPECT_LE(static_cast<unsigned __int128>(r) * r, n) << n;
            EXPECT_GT(static_cast<unsigned __int128>(r + 1) * (r + 1), n) << n;
        }
    }
}

TEST(QuorMathTest, AngleBetweenFindsTheHeadingOfEachQuadrant) {
    struct Case {
        int32_t dx, dy;
        int angle;
    };
    const Case cases[] = {
        {0, 100, 0},
        {100, 0, 64},
        {0, -100, 128},
        {-100, 0, 192},
        {0, 0, 0},
        // The diagonal: entry 32 is 1023, below r = 1024, so n = 33 and base 31.
        {100, 100, 31},
        {100, -100, 97},
        {-100, -100, 159},
        {-100, 100, 225},
        // dy / dx = 0.1: r = 102, the first entry not below it is 5 (126): base 59.
        {1000, 100, 59},
        {1000, -100, 69},
        {-1000, -100, 187},
        {-1000, 100, 197},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AngleBetween(10, 20, 10 + c.dx, 20 + c.dy), c.angle) << c.dx << "," << c.dy;
}

TEST(QuorMathTest, SnapAngleCatchesAnglesWithinTwoOfAnAxis) {
    struct Case {
        int in, out;
    };
    const Case cases[] = {{62, 64}, {66, 64}, {61, 61}, {67, 67}, {126, 128}, {194, 192},
                          {254, 0}, {255, 0}, {2, 0},   {3, 3},   {189, 189}, {256 + 63, 64}};
    for (const Case& c : cases)
        EXPECT_EQ(SnapAngle(c.in), c.out) << c.in;
}
