/*
 * Computes square roots, sines and angles in integers, from small tables refined by iteration or
 * interpolation. Sine and cosine bring the angle into 0 to 359 and fold it onto the first
 * quadrant; VectorAngle finds an angle of at most 45 degrees and mirrors it into place.
 */
#include "KernelMath.h"

const int32_t kSinTable[19] = {0,    872,  1736, 2588, 3420, 4226, 5000, 5736, 6428, 7071,
                               7660, 8192, 8660, 9063, 9397, 9659, 9848, 9962, 10000};
const int32_t kTanTable[10] = {0, 875, 1763, 2679, 3640, 4663, 5774, 7002, 8391, 10000};

namespace {

// Starting guesses of the square root by the value's bit length.
constexpr uint16_t kSqrtSeeds[32] = {1,    2,    3,     4,     5,     7,     10,    14,
                                     20,   28,   39,    55,    78,    111,   157,   222,
                                     313,  443,  627,   886,   1254,  1773,  2508,  3547,
                                     5016, 7094, 10033, 14188, 20066, 28377, 40132, 65535};

// 0 to 90 degrees, interpolated between the 5-degree steps.
int32_t TableSin(int32_t n) {
    int32_t k = n / 5;
    int32_t r = n % 5;
    // At 90 degrees k is 18, and k + 1 would lie past the table.
    if (r == 0)
        return kSinTable[k];
    // 32 degrees gives 5000 + (736 * 2 + 2) / 5 = 5294.
    return kSinTable[k] + ((kSinTable[k + 1] - kSinTable[k]) * r + 2) / 5;
}

// 0 to 359.
int32_t Reduce(int32_t degrees) {
    int32_t n = degrees % 360;
    // The remainder keeps the sign of the dividend: -30 becomes 330.
    return n < 0 ? n + 360 : n;
}

// The angle of a slope g / e with e >= g, 0 to 45 degrees.
int32_t FlatAngle(uint64_t e, uint64_t g) {
    uint64_t q = g * 10000 / e;
    if (q < 1000) // below about 5.7 degrees: the tangent is nearly the angle
        return static_cast<int32_t>((g * 57 + e / 2) / e);
    int32_t i = 0;
    // Ends at i = 8 at the latest, as q is at most 10000. A slope of 1/2 has q = 5000 and i = 5,
    // giving 25 + 2240 / 1111 = 27.
    while (static_cast<uint64_t>(kTanTable[i + 1]) < q)
        ++i;
    int64_t step = kTanTable[i + 1] - kTanTable[i];
    int64_t into = static_cast<int64_t>(q) - kTanTable[i];
    return static_cast<int32_t>(5 * i + (into * 5 + step / 2) / step);
}

} // namespace

uint32_t IntSqrt(uint32_t value) {
    if (value == 0)
        return 0;
    int bit = 31;
    while ((value >> bit) == 0)
        --bit;
    uint32_t seed = kSqrtSeeds[bit];
    // Two Newton steps; the result is not always the floor: 99 goes from 10 to 9 to 10.
    uint32_t d = (seed + value / seed) / 2;
    return (d + value / d) / 2;
}

int32_t ScaledSin(int32_t degrees) {
    int32_t n = Reduce(degrees);
    if (n <= 90)
        return TableSin(n);
    if (n <= 180)
        return TableSin(180 - n);
    if (n <= 270)
        return -TableSin(n - 180);
    return -TableSin(360 - n);
}

int32_t ScaledCos(int32_t degrees) {
    int32_t n = Reduce(degrees);
    if (n <= 90)
        return TableSin(90 - n);
    if (n <= 180)
        return -TableSin(n - 90);
    if (n <= 270)
        return -TableSin(270 - n);
    return TableSin(n - 270);
}

int32_t VectorAngle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Taken in 64 bits, as the difference of two 32-bit values can overflow 32.
    uint64_t e = static_cast<uint64_t>(x2 > x1 ? int64_t(x2) - x1 : int64_t(x1) - x2);
    uint64_t g = static_cast<uint64_t>(y2 > y1 ? int64_t(y2) - y1 : int64_t(y1) - y2);
    int32_t base;
    if (e == 0 && g == 0)
        base = 0;
    else if (e < g)
        base = 90 - FlatAngle(g, e);
    else
        base = FlatAngle(e, g);
    int32_t angle;
    if (x2 < x1)
        angle = y1 < y2 ? 180 - base : 180 + base;
    else
        angle = y2 < y1 ? 360 - base : base;
    // With y2 just below y1, base can round to 0 and angle becomes 360.
    return angle == 360 ? 0 : angle;
}
