// The 3D engine's angles and fixed-point math. Angles are 0..255 (256 units a full turn);
// heading h faces along (sin h, cos h): 0 is +y, 64 is +x. Table values are scaled by 1024.
#pragma once

#include <cstdint>

namespace QuorMath {

constexpr int kAngleUnits = 256;
constexpr int kAngleMask = kAngleUnits - 1;
constexpr int kQuarterTurn = 64;
constexpr int kTangentEntries = 64;
constexpr int kScaleShift = 10;
constexpr int32_t kScale = 1 << kScaleShift; // 1024

// The table entries of an angle (any angle is wrapped into 0..255).
int32_t Cos(int angle);
int32_t Sin(int angle);
// Entry k = 1024 * tan(k * pi / 128), truncated; k in 0..63.
int32_t Tan(int k);

// v / 1024 rounded toward zero: v >> 10 for v >= 0, -((-v) >> 10) below.
int64_t Div1024(int64_t v);

// An angle wrapped into 0..255.
constexpr int WrapAngle(int angle) {
    return angle & kAngleMask;
}

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Point&) const = default;
};

// (x, y) turned by the heading: x' = Div1024(x cos - y sin), y' = Div1024(y cos + x sin).
Point Rotate(int32_t x, int32_t y, int heading);
// The same turn with each value split into its low 10 bits and the rest, so that large
// coordinates keep their low bits.
Point RotatePrecise(int32_t x, int32_t y, int heading);

// dx + dy - min(dx, dy) / 2 of the absolute differences.
int64_t ApproxDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The integer square root of the squared distance (0 for the same point); the square is
// taken in 64 bits, and a distance beyond the i32 range gives INT32_MAX.
int32_t Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// floor(sqrt(n)) by Newton's iteration from a power of two.
uint64_t IntegerSqrt(uint64_t n);

// The angle 0..255 of the direction from (x1, y1) to (x2, y2), found in the tangent table.
int AngleBetween(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// An angle within 2 of 0, 64, 128 or 192 becomes exactly that value (wrapped first).
int SnapAngle(int angle);

} // namespace QuorMath
