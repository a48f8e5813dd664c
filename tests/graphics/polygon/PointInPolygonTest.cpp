// The integer point-in-polygon test: edges and vertices are inside, a vertex where the
// boundary only touches the point's row does not count, repeated vertices are harmless.
#include "PolyFuse.h"
#include "Polygon.h"
#include "RandomPolygons.h"

#include <gtest/gtest.h>

namespace {

using Poly = std::vector<PolyPoint>;

// The vertices run clockwise on screen, with y growing downwards, so the top edge named in the
// cases is the one at y = 0.
const Poly kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// Rows 0 and 10 only touch a vertex here, while row 5 passes through two, at x = 0 and x = 10.
// Counting a touching vertex as one crossing would flip the parity wrongly.
const Poly kDiamond{{5, 0}, {10, 5}, {5, 10}, {0, 5}};
const Poly kNotched{{0, 0}, {3, 0}, {3, 7}, {7, 7}, {7, 0}, {10, 0}, {10, 10}, {0, 10}};
// The boundary passes through row 5 along two horizontal edges in a row.
const Poly kLongStep{{0, 0}, {10, 0}, {10, 5}, {14, 5}, {18, 5}, {18, 10}, {0, 10}};
// Repeated vertices, one of them repeating vertex 2 further on.
const Poly kRepeats{{0, 0}, {10, 0}, {10, 0}, {10, 10}, {15, 15}, {10, 10}, {0, 10}, {0, 0}};
// Coordinate differences reach 65535 here, so a cross product term can be 65535 * 65535 =
// 4294836225, too big for a signed 32-bit integer. The inside is where x >= y.
const Poly kHuge{{-32768, -32768}, {32767, -32768}, {32767, 32767}};
// Every edge has zero length, so only the point itself can count as boundary.
const Poly kOnePoint{{5, 5}, {5, 5}, {5, 5}};
const Poly kFlat{{0, 0}, {10, 0}, {10, 0}};

struct InsideCase {
    const char* what;
    // Points at one of the constants above and is dereferenced unchecked, so it must not be null.
    const Poly* polygon;
    PolyPoint point;
    int inside;
};

// Slanted edges are picked so that membership is easy to check by hand: the diamond's upper left
// edge is x + y = 5, so (2, 3) lies on it and (2, 2), with sum 4, is outside.
const InsideCase kInsideCases[] = {
    {"square centre", &kSquare, {5, 5}, 1},
    {"right of square", &kSquare, {15, 5}, 0},
    {"left of square", &kSquare, {-1, 5}, 0},
    {"left edge", &kSquare, {0, 5}, 1},
    {"right edge", &kSquare, {10, 5}, 1},
    {"top edge", &kSquare, {5, 0}, 1},
    {"bottom edge", &kSquare, {5, 10}, 1},
    {"first vertex", &kSquare, {0, 0}, 1},
    {"third vertex", &kSquare, {10, 10}, 1},
    {"beyond a vertex on its row", &kSquare, {11, 10}, 0},
    {"level with the top edge", &kSquare, {-1, 0}, 0},
    {"level with the bottom edge", &kSquare, {-1, 10}, 0},
    {"level with a touching top vertex", &kDiamond, {0, 0}, 0},
    {"level with a touching bottom vertex", &kDiamond, {0, 10}, 0},
    {"left of a passing vertex", &kDiamond, {-1, 5}, 0},
    {"inside, level with a passing vertex", &kDiamond, {3, 5}, 1},
    {"on a slanted edge", &kDiamond, {2, 3}, 1},
    {"just outside a slanted edge", &kDiamond, {2, 2}, 0},
    {"inside the notch", &kNotched, {5, 3}, 0},
    {"in the notch opening", &kNotched, {5, 0}, 0},
    {"on the notch floor", &kNotched, {5, 7}, 1},
    {"below the notch", &kNotched, {5, 8}, 1},
    {"left arm", &kNotched, {1, 7}, 1},
    {"left of a two-edge step", &kLongStep, {-1, 5}, 0},
    {"inside, level with a two-edge step", &kLongStep, {5, 5}, 1},
    {"on a two-edge step", &kLongStep, {16, 5}, 1},
    {"inside with repeats", &kRepeats, {5, 5}, 1},
    {"left of a polygon with repeats", &kRepeats, {-5, 5}, 0},
    {"closing edge with repeats", &kRepeats, {0, 5}, 1},
    {"on the spike", &kRepeats, {12, 12}, 1},
    {"beside the spike", &kRepeats, {13, 12}, 0},
    {"huge triangle, inside", &kHuge, {1, 0}, 1},
    {"huge triangle, outside", &kHuge, {0, 1}, 0},
    {"huge triangle, diagonal", &kHuge, {-7, -7}, 1},
    {"huge triangle, far corner", &kHuge, {32767, 32767}, 1},
    {"one repeated point, on it", &kOnePoint, {5, 5}, 1},
    {"one repeated point, beside it", &kOnePoint, {6, 5}, 0},
    {"flat polygon, on it", &kFlat, {5, 0}, 1},
    {"flat polygon, beside it", &kFlat, {5, 1}, 0},
};

TEST(PointInPolygon, Cases) {
    for (const InsideCase& c : kInsideCases) {
        EXPECT_EQ(PointInPolygon(c.point, *c.polygon), c.inside) << c.what;
        // The merge's floating-point test follows the same rule.
        std::vector<MergePoint> merge;
        // 16-bit coordinates convert to double exactly, so both tests see the same polygon and
        // must give the same answer.
        for (const PolyPoint& p : *c.polygon)
            merge.push_back({double(p.x), double(p.y)});
        EXPECT_EQ(PointInMergePolygon({double(c.point.x), double(c.point.y)}, merge), c.inside)
            << c.what << " (merge)";
    }
}

// Even-odd rule with inclusive boundary, computed independently edge by edge.
int ReferenceInside(PolyPoint p, const Poly& v) {
    const size_t n = v.size();
    bool inside = false;
    for (size_t k = 0; k < n; ++k) {
        const PolyPoint a = v[k];
        const PolyPoint b = v[(k + 1) % n];
        // The 16-bit operands are promoted to int before subtracting, so the differences cannot
        // overflow; the products need 64 bits.
        const int64_t cross = int64_t{b.x - a.x} * (p.y - a.y) - int64_t{b.y - a.y} * (p.x - a.x);
        // A zero cross product only puts p on the edge's infinite line; the bounding box limits
        // that to the edge itself. For a repeated vertex the box shrinks to that one point.
        if (cross == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
            std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y))
            return 1;
        // A vertex on p's row counts as not greater, so horizontal edges never cross. For (0, 0)
        // against the diamond both edges at (5, 0) cross and cancel out; on row 10 neither edge
        // does.
        if ((a.y > p.y) != (b.y > p.y)) {
            // The crossing lies right of p when cross has the sign of b.y - a.y.
            if ((cross > 0) == (b.y > a.y))
                inside = !inside;
        }
    }
    return inside ? 1 : 0;
}

TEST(PointInPolygon, AgreesWithEvenOddOnRandomPolygons) {
    RandomPolygons random(1);
    for (int round = 0; round < 4000; ++round) {
        // The small range makes points meet vertices and edges often; every fourth round uses
        // large coordinates to exercise the wide products.
        const int r = round % 4 == 0 ? 30000 : 8;
        const Poly v = random.Polygon(0, 0, r, 9);
        for (int k = 0; k < 12; ++k) {
            // Points on vertices, on edge lines and anywhere near.
            PolyPoint p = random.Point(-r - 2, r + 2);
            // The twelve points split evenly into three kinds: exact vertices, points level with a
            // vertex, and unaltered random ones.
            if (k % 3 == 0)
                p = v[random.Int(0, static_cast<int>(v.size()) - 1)];
            else if (k % 3 == 1)
                p.y = v[random.Int(0, static_cast<int>(v.size()) - 1)].y;
            ASSERT_EQ(PointInPolygon(p, v), ReferenceInside(p, v))
                << "round " << round << " point " << p.x << "," << p.y;
        }
    }
}

} // namespace
