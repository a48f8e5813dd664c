// The kernel's integer arithmetic: square roots, and angles in whole degrees with sines,
// cosines and tangents scaled by 10000.
#pragma once

#include <cstdint>

// sin(5k degrees) x 10000, k = 0 to 18, and tan(5k degrees) x 10000, k = 0 to 9.
extern const int32_t kSinTable[19];
extern const int32_t kTanTable[10];

uint32_t IntSqrt(uint32_t value);
// Any angle in degrees.
int32_t ScaledSin(int32_t degrees);
int32_t ScaledCos(int32_t degrees);
// The direction from the first point to the second, 0 to 359: 0 along the positive x
// axis, growing towards the positive y axis.
int32_t VectorAngle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
