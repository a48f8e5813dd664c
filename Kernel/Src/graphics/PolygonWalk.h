// Shared by the polygon sources: the point-in-polygon walk over integer or floating-point
// vertices, and the count of edge classifications.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

void CountEdgeTest();

// Vector arithmetic shared by the integer and the floating-point geometry.
template <class V> auto Cross(const V& u, const V& v) {
    return u.x * v.y - u.y * v.x;
}
template <class V> auto Dot(const V& u, const V& v) {
    return u.x * v.x + u.y * v.y;
}
template <class T> int Sign(T v) {
    return (v > 0) - (v < 0);
}
template <class T> bool Between(T value, T lo, T hi) {
    return lo <= hi ? lo <= value && value <= hi : hi <= value && value <= lo;
}

// The ray test to the right with inclusive edges. Runs of equal consecutive vertices count
// as one vertex and the walk visits each remaining edge once by index, so a vertex that
// repeats further on cannot end it early. Num is the arithmetic type of differences and
// products (int64_t for 16-bit coordinates, double for merge points).
template <class Num, class Point>
int PointInsideWalk(const Point& point, std::span<const Point> v) {
    const size_t n = v.size();
    if (n == 0)
        return 0;
    // The vertex that starts the run after the run holding vertex i.
    auto next = [&](size_t i) {
        size_t j = (i + 1) % n;
        for (size_t s = 0; s < n && v[j] == v[i]; ++s)
            j = (j + 1) % n;
        return j;
    };
    size_t first = n;
    size_t edges = 0;
    for (size_t k = 0; k < n; ++k) {
        if (!(v[k] == v[(k + 1) % n])) {
            ++edges;
            if (first == n)
                first = (k + 1) % n;
        }
    }
    if (edges == 0)
        return point == v[0] ? 1 : 0;

    const Num px = point.x;
    const Num py = point.y;
    size_t a = first;
    size_t b = next(a);
    size_t c = next(b);
    int count = 0;
    for (size_t e = 0; e < edges; ++e) {
        const Num ax = v[a].x, ay = v[a].y;
        const Num bx = v[b].x, by = v[b].y;
        if (Between(py, ay, by) && Between(px, ax, bx) &&
            (py - by) * (px - ax) - (px - bx) * (py - ay) == 0)
            return 1;
        if ((ay < py && py < by) || (by < py && py < ay)) {
            Num dx = bx - ax;
            Num dy = by - ay;
            if (dy < 0) {
                dx = -dx;
                dy = -dy;
            }
            if ((py - ay) * dx - (px - ax) * dy > 0)
                ++count;
        } else if (by == py && px < bx) {
            // The vertex counts when the boundary passes through P's row there: the edge
            // into it and the first edge after it that leaves the row go the same way.
            Num leaveY = v[c].y;
            size_t z = c;
            for (size_t s = 0; s < edges && leaveY == by; ++s) {
                z = next(z);
                leaveY = v[z].y;
            }
            if ((by - ay) * (leaveY - by) > 0)
                ++count;
        }
        a = b;
        b = c;
        c = next(c);
    }
    return count & 1;
}
