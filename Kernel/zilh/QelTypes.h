// The kernel's point and rectangle. Rectangles are inclusive of right and bottom; the
// canonical empty rectangle is {0, 0, -1, -1}; unset values hold kUnsetValue.
#pragma once

#include <cstdint>

constexpr int32_t kUnsetValue = static_cast<int32_t>(0x89ABCDEF);

struct Qel_Point {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Qel_Point&) const = default;
};

struct Qel_Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = -1;
    int32_t bottom = -1;

    bool operator==(const Qel_Rect&) const = default;
    bool IsEmpty() const { return right < left || bottom < top; }
    int32_t Width() const { return right - left + 1; }
    int32_t Height() const { return bottom - top + 1; }
    bool Contains(int32_t x, int32_t y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};
