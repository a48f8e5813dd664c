// The kernel's point and rectangle. Rectangles are inclusive of right and bottom; the
// canonical empty rectangle is {0, 0, -1, -1}; unset values hold kUnsetValue.
//
// The rectangle operations are the algebra of the frame's update areas: two rectangles
// meet when neither lies wholly to one side of the other (edges inclusive); an empty
// rectangle meets nothing.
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
    bool Meets(const Qel_Rect& b) const {
        return right >= b.left && bottom >= b.top && b.right >= left && b.bottom >= top &&
               !IsEmpty() && !b.IsEmpty();
    }
    void Offset(int32_t dx, int32_t dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }

    // 0 when a and b do not meet; else 1 and out = their common part.
    static int Intersect(const Qel_Rect& a, const Qel_Rect& b, Qel_Rect& out) {
        if (!a.Meets(b))
            return 0;
        out.left = a.left > b.left ? a.left : b.left;
        out.top = a.top > b.top ? a.top : b.top;
        out.right = a.right < b.right ? a.right : b.right;
        out.bottom = a.bottom < b.bottom ? a.bottom : b.bottom;
        return 1;
    }
    // a clipped to b; the empty rectangle when they do not meet.
    static Qel_Rect Clip(const Qel_Rect& a, const Qel_Rect& b) {
        Qel_Rect out;
        if (!Intersect(a, b, out))
            out = Qel_Rect{};
        return out;
    }
    // The parts of a outside b, in the order top, bottom, left, right (each only when not
    // empty): -1 when they do not meet, else the number of pieces (0 when b covers a).
    static int Split(const Qel_Rect& a, const Qel_Rect& b, Qel_Rect out[4]);
    // a becomes the horizontal band both cover, widened to both spans; the rows only one
    // covers are given back as at most two pieces (upper, lower), or taken into the band
    // when their span equals the band's. -1 when they do not meet, else the piece count.
    static int MergeBand(Qel_Rect& a, const Qel_Rect& b, Qel_Rect out[2]);
};

// The rectangle that has not been given a value yet.
constexpr Qel_Rect kUnsetRect{kUnsetValue, kUnsetValue, kUnsetValue, kUnsetValue};
