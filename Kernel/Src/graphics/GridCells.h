// The cells of a square grid of 2^kShift-pixel cells, kSide on each axis from 0; a
// coordinate beyond the grid falls into the edge cell on its side.
#pragma once

#include "QelTypes.h"

#include <algorithm>
#include <cstdint>

template <int kShift, int kSide> struct GridCells {
    // The cells a rectangle touches, inclusive.
    struct Span {
        int x0, y0, x1, y1;
        int Count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
    };
    // Mostly a coordinate on the grid: one compare, then the shift.
    static int CellOf(int32_t coordinate) {
        if (static_cast<uint32_t>(coordinate) < (uint32_t{kSide} << kShift)) [[likely]]
            return coordinate >> kShift;
        return coordinate < 0 ? 0 : kSide - 1;
    }
    static Span SpanOf(const Qel_Rect& rect) {
        return Span{CellOf(rect.left), CellOf(rect.top), CellOf(rect.right), CellOf(rect.bottom)};
    }
};
