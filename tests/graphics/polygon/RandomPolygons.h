// Seeded random polygons for the property tests: convex, star-shaped (concave) and
// free (self-crossing) outlines, with repeated and collinear vertices mixed in.
#pragma once

#include "Polygon.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

class RandomPolygons {
public:
    explicit RandomPolygons(uint32_t seed) : mRandom(seed) {}

    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(mRandom); }

    PolyPoint Point(int lo, int hi) {
        return {static_cast<int16_t>(Int(lo, hi)), static_cast<int16_t>(Int(lo, hi))};
    }

    // A polygon of 3 to maxVertices vertices around (cx, cy) within radius r.
    std::vector<PolyPoint> Polygon(int cx, int cy, int r, int maxVertices) {
        const int n = Int(3, maxVertices);
        std::vector<PolyPoint> v;
        const int kind = Int(0, 2);
        if (kind == 2) {
            for (int i = 0; i < n; ++i)
                v.push_back(
                    {static_cast<int16_t>(cx + Int(-r, r)), static_cast<int16_t>(cy + Int(-r, r))});
        } else {
            std::vector<double> angles;
            for (int i = 0; i < n; ++i)
                angles.push_back(Int(0, 3599) * 3.14159265358979 / 1800.0);
            std::sort(angles.begin(), angles.end());
            for (double a : angles) {
                const double radius = kind == 0 ? r : Int(r / 4, r);
                v.push_back({static_cast<int16_t>(cx + std::lround(radius * std::cos(a))),
                             static_cast<int16_t>(cy + std::lround(radius * std::sin(a)))});
            }
        }
        // Repeated vertices and collinear midpoints.
        for (int k = Int(0, 2); k > 0; --k) {
            const size_t at = Int(0, static_cast<int>(v.size()) - 1);
            v.insert(v.begin() + at, v[at]);
        }
        for (int k = Int(0, 2); k > 0; --k) {
            const size_t at = Int(0, static_cast<int>(v.size()) - 1);
            const PolyPoint a = v[at];
            const PolyPoint b = v[(at + 1) % v.size()];
            if ((a.x + b.x) % 2 == 0 && (a.y + b.y) % 2 == 0)
                v.insert(v.begin() + at + 1, {static_cast<int16_t>((a.x + b.x) / 2),
                                              static_cast<int16_t>((a.y + b.y) / 2)});
        }
        if (Int(0, 1) == 0)
            std::reverse(v.begin(), v.end());
        return v;
    }

    // A convex polygon, clockwise on screen, of 3 to maxVertices distinct vertices on the
    // circle of radius r round (cx, cy).
    std::vector<PolyPoint> Convex(int cx, int cy, int r, int maxVertices) {
        std::vector<PolyPoint> v;
        const int n = Int(3, maxVertices);
        const int offset = Int(0, 359);
        for (int i = 0; i < n; ++i) {
            const double a = (offset + 360.0 * i / n) * 3.14159265358979 / 180.0;
            const PolyPoint p{static_cast<int16_t>(cx + std::lround(r * std::cos(a))),
                              static_cast<int16_t>(cy + std::lround(r * std::sin(a)))};
            if (v.empty() || !(v.back() == p))
                v.push_back(p);
        }
        return v;
    }

private:
    std::mt19937 mRandom;
};
