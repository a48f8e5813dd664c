/*
 * Integer trigonometry and distances on a circle of 256 angle units, with sines and tangents
 * scaled by 1024. One set of tables is built on first use, and the lookups, rotations and angle
 * search all read it. Products of a coordinate and a scaled sine return to coordinate size through
 * a division that drops the fraction toward zero.
 */
#include "QuorMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace QuorMath {

namespace {

// The first eighth of the quarter wave as the engine's tables store it; the rest of the
// quarter wave is 1024 * sin rounded, and the other quadrants follow by symmetry.
constexpr int32_t kStoredSineStart[] = {0, 25, 50, 75, 100, 126, 151, 176};

struct Tables {
    std::array<int32_t, kQuarterTurn + 1> quarter{};
    std::array<int32_t, kAngleUnits> sine{};
    std::array<int32_t, kTangentEntries> tangent{};

    Tables() {
        const double step = 2.0 * std::numbers::pi / kAngleUnits;
        for (int k = 0; k <= kQuarterTurn; ++k)
            quarter[k] = static_cast<int32_t>(std::lround(kScale * std::sin(k * step)));
        // Must follow the loop, since it replaces computed values: entry 7 computes to 175 but is
        // stored as 176.
        std::copy(std::begin(kStoredSineStart), std::end(kStoredSineStart), quarter.begin());
        for (int k = 0; k < kAngleUnits; ++k) {
            // Past the quarter the index runs backwards, and the second half turn is negated: k =
            // 200 gives half 72, so the value is -quarter[56].
            const int half = k & 127;
            const int32_t v = half <= kQuarterTurn ? quarter[half] : quarter[128 - half];
            sine[k] = k < 128 ? v : -v;
        }
        // Truncated, as the angle search expects (entry 32 is 1023).
        for (int k = 0; k < kTangentEntries; ++k)
            tangent[k] = static_cast<int32_t>(kScale * std::tan(k * std::numbers::pi / 128.0));
    }
};

const Tables& TheTables() {
    static const Tables tables;
    return tables;
}

} // namespace

int32_t Sin(int angle) {
    return TheTables().sine[WrapAngle(angle)];
}

int32_t Cos(int angle) {
    return TheTables().sine[WrapAngle(angle + kQuarterTurn)];
}

int32_t Tan(int k) {
    return TheTables().tangent[std::clamp(k, 0, kTangentEntries - 1)];
}

// A bare right shift would turn -1500 into -2; shifting the magnitude gives -1.
int64_t Div1024(int64_t v) {
    return v >= 0 ? v >> kScaleShift : -((-v) >> kScaleShift);
}

Point Rotate(int32_t x, int32_t y, int heading) {
    const int64_t c = Cos(heading), s = Sin(heading);
    return Point{static_cast<int32_t>(Div1024(x * c - y * s)),
                 static_cast<int32_t>(Div1024(y * c + x * s))};
}

// Splits each coordinate into a multiple of 1024, whose product needs no division, and a remainder
// of 0 to 1023. Remainder products are truncated one by one, so results can differ from Rotate:
// (1, 1) at heading 32 gives y = 0 here and 1 there.
Point RotatePrecise(int32_t x, int32_t y, int heading) {
    const int64_t c = Cos(heading), s = Sin(heading);
    const int64_t xl = x & (kScale - 1), xh = x >> kScaleShift;
    const int64_t yl = y & (kScale - 1), yh = y >> kScaleShift;
    return Point{static_cast<int32_t>(Div1024(xl * c) - Div1024(yl * s) + xh * c - yh * s),
                 static_cast<int32_t>(Div1024(yl * c) + Div1024(xl * s) + xh * s + yh * c)};
}

// Longer side plus about half the shorter: sides 3 and 4 give 6, not 5.
int64_t ApproxDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const int64_t dx = std::llabs(int64_t(x2) - x1), dy = std::llabs(int64_t(y2) - y1);
    return dx + dy - std::min(dx, dy) / 2;
}

uint64_t IntegerSqrt(uint64_t n) {
    // The root of the nearest double, then corrected: converting n rounds it, so the
    // estimate can be one too large or too small. Roots stay below 2^32.
    constexpr uint64_t kLargestRoot = 0xFFFFFFFFu;
    const double estimate = static_cast<double>(n);
#if defined(__SSE2__)
    // One instruction: the library call's errno path is not needed for a non-negative value.
    const __m128d wide = _mm_set_sd(estimate);
    uint64_t r = static_cast<uint64_t>(_mm_cvtsd_f64(_mm_sqrt_sd(wide, wide)));
#else
    uint64_t r = static_cast<uint64_t>(std::sqrt(estimate));
#endif
    // Capped before squaring: an n near 2^64 can give an estimate of 2^32, whose square would wrap
    // to 0.
    r = std::min(r, kLargestRoot);
    while (r * r > n)
        --r;
    while (r < kLargestRoot && (r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

int32_t Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const uint64_t dx = static_cast<uint64_t>(std::llabs(int64_t(x2) - x1));
    const uint64_t dy = static_cast<uint64_t>(std::llabs(int64_t(y2) - y1));
    const uint64_t dx2 = dx * dx, dy2 = dy * dy; // each below 2^64
    // Saturates, because the two squares together can exceed 64 bits.
    const uint64_t sum = dx2 > std::numeric_limits<uint64_t>::max() - dy2
                             ? std::numeric_limits<uint64_t>::max()
                             : dx2 + dy2;
    const uint64_t root = IntegerSqrt(sum);
    return static_cast<int32_t>(
        std::min<uint64_t>(root, static_cast<uint64_t>(std::numeric_limits<int32_t>::max())));
}

// Angle 0 points along +y and 64 along +x; identical points give 0. The search takes the first
// tangent not below the scaled slope, so an exact diagonal, 1024, passes entry 32 and gives n =
// 33, angle 31.
int AngleBetween(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const int64_t dx = int64_t(x2) - x1, dy = int64_t(y2) - y1;
    int n = kTangentEntries;
    if (dx != 0) {
        const int64_t r = std::llabs(dy) * kScale / std::llabs(dx);
        const auto& tangent = TheTables().tangent;
        n = static_cast<int>(std::lower_bound(tangent.begin(), tangent.end(), r) - tangent.begin());
    }
    const int base = kQuarterTurn - n;
    int angle;
    if (dx >= 0)
        angle = dy >= 0 ? base : 128 - base;
    else
        angle = dy < 0 ? base + 128 : 256 - base;
    return WrapAngle(angle);
}

int SnapAngle(int angle) {
    angle = WrapAngle(angle);
    // The full turn is tested too, so 254 and 255 snap to 0; 66 becomes 64 while 67 is kept.
    for (int axis = 0; axis <= kAngleUnits; axis += kQuarterTurn)
        if (std::abs(angle - axis) <= 2)
            return WrapAngle(axis);
    return angle;
}

} // namespace QuorMath
