/*
 * Checks the integer maths against fixed values and against the C library. Square roots and angles
 * are rounded to whole numbers, and sines and cosines are scaled by 10000. The sines come from a
 * table in 5-degree steps with interpolation between them, so the last test checks the tables
 * themselves.
 */
#include "KernelMath.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

// Roots round to the nearest: 2 gives 1 and 3 gives 2. The largest input would round up to 65536
// but is held at 65535.
TEST(KernelMath, IntegerSquareRoots) {
    struct Case {
        uint32_t value, root;
    } cases[] = {{0, 0},   {1, 1},    {2, 1},       {3, 2},       {4, 2},
                 {99, 10}, {100, 10}, {65535, 256}, {65536, 256}, {4294967295u, 65535}};
    for (const Case& c : cases)
        EXPECT_EQ(c.root, IntSqrt(c.value)) << c.value;
}

TEST(KernelMath, ScaledSinesAndCosines) {
    // For 32 degrees the sine lies two fifths of the way from 5000 at 30 to 5736 at 35, which
    // gives 5294; 212 is 180 more and flips the signs.
    struct Case {
        int32_t degrees, sin, cos;
    } cases[] = {
        {0, 0, 10000},
        {30, 5000, 8660},
        {32, 5294, 8473},
        {60, 8660, 5000},
        {90, 10000, 0},
        {180, 0, -10000},
        {270, -10000, 0},
        {-90, -10000, 0},
        {450, 10000, 0},
        {360, 0, 10000},
        {-720, 0, 10000},
        {212, -5294, -8473},
        {INT_MAX, ScaledSin(INT_MAX % 360), ScaledCos(INT_MAX % 360)},
        {INT_MIN, ScaledSin(INT_MIN % 360 + 360), ScaledCos(INT_MIN % 360 + 360)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.sin, ScaledSin(c.degrees)) << c.degrees;
        EXPECT_EQ(c.cos, ScaledCos(c.degrees)) << c.degrees;
    }
    // Between the 5-degree steps the interpolation stays within 10 of the true value.
    for (int d = 0; d < 360; ++d) {
        EXPECT_NEAR(std::sin(d * M_PI / 180) * 10000, ScaledSin(d), 10.0) << d;
        EXPECT_NEAR(std::cos(d * M_PI / 180) * 10000, ScaledCos(d), 10.0) << d;
    }
}

TEST(KernelMath, VectorAngles) {
    // Angles run from the positive x axis towards positive y and stay below 360. The vector (1000,
    // -1) is at about 359.9 degrees, which rounds to 360 and is given as 0, as are two equal
    // points.
    struct Case {
        int32_t x1, y1, x2, y2, angle;
    } cases[] = {
        {0, 0, 10, 0, 0},
        {0, 0, 0, 10, 90},
        {0, 0, -10, 0, 180},
        {0, 0, 0, -10, 270},
        {0, 0, 10, 10, 45},
        {5, 5, 5, 5, 0},
        {0, 0, 100, 5, 3},
        {0, 0, 10, -10, 315},
        {0, 0, -10, 10, 135},
        {0, 0, -10, -10, 225},
        {0, 0, 1000, 577, 30},
        {0, 0, 1000, -1, 0},
        // Coordinates far apart: the products do not overflow.
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 45},
        {INT_MAX, 0, INT_MIN, 1, 180},
        {0, INT_MIN, 0, INT_MAX, 90},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.angle, VectorAngle(c.x1, c.y1, c.x2, c.y2))
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
}

TEST(KernelMath, TablesHoldTheRoundedValues) {
    // Sines cover 0 to 90 degrees in 19 entries, tangents 0 to 45 in 10; entry 6 of the sines is
    // 30 degrees, 5000.
    for (int k = 0; k <= 18; ++k)
        EXPECT_EQ(std::lround(std::sin(5 * k * M_PI / 180) * 10000), kSinTable[k]) << k;
    for (int k = 0; k <= 9; ++k)
        EXPECT_EQ(std::lround(std::tan(5 * k * M_PI / 180) * 10000), kTanTable[k]) << k;
}
