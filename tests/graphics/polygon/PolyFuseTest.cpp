// Polygon merge: rounding and clean-up, containment, fusing overlapping polygons, its
// limits and the script's merge request.
#include "PolyFuse.h"
#include "FatalHook.h"
#include "RandomPolygons.h"
#include "ScriptHeap.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using Poly = std::vector<PolyPoint>;

// Outlines are compared as text so that a failure prints the points. The start vertex and the
// direction therefore matter, and an empty outline gives an empty string.
std::string Show(const Poly& outline) {
    std::string text;
    for (const PolyPoint& p : outline)
        text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return text;
}

std::vector<MergePoint> ToMerge(const Poly& v) {
    std::vector<MergePoint> out;
    for (const PolyPoint& p : v)
        out.push_back({double(p.x), double(p.y)});
    return out;
}

// A table entry as it stands before any merge: points widened to double, the given type, and the
// remaining two members zero.
MergePolygonEntry Entry(const Poly& v, uint8_t type = 0) {
    return {ToMerge(v), type, 0, 0};
}

// Clockwise on screen, as the merge expects its polygons.
const Poly kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

TEST(PolyFuse, RoundsAndDropsNearDuplicates) {
    // Halves round away from zero on both sides: -2.5 becomes -3 and 2.5 becomes 3, while 0.49
    // drops to 0.
    std::vector<MergePoint> outline{{-2.5, 2.5}, {2.4, -2.6}, {0.49, 0.5}};
    RoundMergePoints(outline);
    ASSERT_EQ(outline.size(), 3u);
    EXPECT_EQ(outline[0], (MergePoint{-3, 3}));
    EXPECT_EQ(outline[1], (MergePoint{2, -3}));
    EXPECT_EQ(outline[2], (MergePoint{0, 1}));

    // Points half a pixel apart (and the last against the first) collapse.
    outline = {{0, 0}, {0.5, 0}, {10, 0}, {10, 10}, {0, 10.4}, {0.3, 0.2}};
    RoundMergePoints(outline);
    // The later point of the first close pair survives, so the outline starts at (1, 0), rounded
    // from 0.5, and not at (0, 0).
    EXPECT_EQ(outline, (std::vector<MergePoint>{{1, 0}, {10, 0}, {10, 10}, {0, 10}}));

    std::vector<MergePoint> collinear{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}};
    DropCollinearPoints(collinear);
    EXPECT_EQ(collinear, (std::vector<MergePoint>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    // When all points share one line nothing is kept, not even the two ends, so callers must
    // expect an empty outline.
    std::vector<MergePoint> line{{0, 0}, {5, 0}, {10, 0}};
    DropCollinearPoints(line);
    EXPECT_TRUE(line.empty());
}

TEST(PolyFuse, IntersectMergeSegmentIsExact) {
    using enum SegmentContact;
    // The segment a-b stays fixed while p-q varies. Start and End in the vertex kinds refer to p
    // or q lying on a-b; in the touch kinds they refer to a or b lying on p-q.
    const MergePoint a{0, 0};
    const MergePoint b{100, 0};
    struct Case {
        MergePoint p, q;
        SegmentContact kind;
        MergePoint contact;
    };
    // The crossing is halfway down from y = -10 to y = 10, hence x = 33.5, which a double holds
    // exactly, so contacts can be compared with ==. In the collinear row the contact is q, even
    // though it lies beyond b.
    const Case cases[] = {
        {{40, 0}, {40, 30}, StartVertex, {40, 0}},
        {{40, 30}, {40, 0}, EndVertex, {40, 0}},
        {{0, -10}, {0, 10}, StartTouch, {0, 0}},
        {{-1, -10}, {-1, 10}, None, {}}, // no tolerance: one pixel off is a miss
        {{100, 10}, {100, -10}, EndTouch, {100, 0}},
        {{33, -10}, {34, 10}, Crossing, {33.5, 0}},
        {{120, 0}, {150, 0}, Collinear, {150, 0}},
    };
    for (const Case& c : cases) {
        const MergeHit hit = IntersectMergeSegment(a, b, c.p, c.q);
        EXPECT_EQ(hit.kind, c.kind) << c.p.x << "," << c.p.y;
        // A miss has no contact point worth checking.
        if (hit.kind != None) {
            EXPECT_EQ(hit.contact, c.contact) << c.p.x << "," << c.p.y;
        }
    }
}

// The result is 1 when the second outline lies inside the first, 2 when the first lies inside the
// second, and 0 when neither contains the other.
TEST(PolyFuse, Containment) {
    const auto ours = ToMerge(kSquare);
    EXPECT_EQ(MergeContainment(ours, ToMerge({{2, 2}, {8, 2}, {8, 8}, {2, 8}})), 1);
    EXPECT_EQ(MergeContainment(ours, ToMerge({{-5, -5}, {15, -5}, {15, 15}, {-5, 15}})), 2);
    EXPECT_EQ(MergeContainment(ours, ToMerge({{5, 5}, {15, 5}, {15, 15}, {5, 15}})), 0);
    // Every vertex inside a concave outline while an edge leaves it: no containment.
    const auto notched =
        ToMerge({{0, 0}, {3, 0}, {3, 7}, {7, 7}, {7, 0}, {10, 0}, {10, 10}, {0, 10}});
    // The corners (1, 1) and (9, 1) sit in different arms, and the edge between them crosses the
    // open notch from x = 3 to x = 7. Testing vertices alone would wrongly report containment.
    EXPECT_EQ(MergeContainment(notched, ToMerge({{1, 1}, {9, 1}, {9, 9}, {1, 9}})), 0);
}

// One outline merged with a single list polygon. The type after the merge is 4 higher if the
// polygon was used up, by fusing or by containment, and unchanged otherwise.
struct MergeCase {
    const char* what;
    Poly ours;
    Poly other;
    uint8_t type;
    // Starts at our first vertex that survives: when the whole top is covered, (0, 0) and (10, 0)
    // vanish and the outline begins at (10, 10).
    Poly expected;
    uint8_t expectedType;
};

TEST(PolyFuse, MergeCases) {
    // In the first case our outline leaves at (10, 5), follows the other square round, and comes
    // back at (5, 10), so the corner (10, 10) disappears. Contacts end up as whole pixels: in the
    // case with the wider stretch, the edge from (4, 4) to (14, 2) meets x = 10 at y = 2.8, which
    // becomes (10, 3).
    const MergeCase cases[] = {
        {"two overlapping squares",
         kSquare,
         {{5, 5}, {15, 5}, {15, 15}, {5, 15}},
         2,
         {{0, 0}, {10, 0}, {10, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 10}, {0, 10}},
         6},
        {"an edge through our corner: the corner appears once",
         kSquare,
         {{5, 5}, {15, 15}, {5, 15}},
         0,
         {{0, 0}, {10, 0}, {10, 10}, {15, 15}, {5, 15}, {5, 10}, {0, 10}},
         4},
        {"a bar across: two excursions",
         kSquare,
         {{3, -5}, {7, -5}, {7, 15}, {3, 15}},
         1,
         {{0, 0},
          {3, 0},
          {3, -5},
          {7, -5},
          {7, 0},
          {10, 0},
          {10, 10},
          {7, 10},
          {7, 15},
          {3, 15},
          {3, 10},
          {0, 10}},
         5},
        {"sharing part of an edge",
         kSquare,
         {{10, 2}, {20, 2}, {20, 8}, {10, 8}},
         2,
         {{0, 0}, {10, 0}, {10, 2}, {20, 2}, {20, 8}, {10, 8}, {10, 10}, {0, 10}},
         6},
        {"sharing an edge past our corner",
         kSquare,
         {{10, -5}, {20, -5}, {20, 5}, {10, 5}},
         2,
         {{0, 0}, {10, 0}, {10, -5}, {20, -5}, {20, 5}, {10, 5}, {10, 10}, {0, 10}},
         6},
        {"covering our whole top: back in on the edge it left by",
         kSquare,
         {{-5, -5}, {15, -5}, {15, 4}, {-5, 4}},
         2,
         {{10, 10}, {0, 10}, {0, 4}, {-5, 4}, {-5, -5}, {15, -5}, {15, 4}, {10, 4}},
         6},
        {"a stretch found first lies inside a wider one found later",
         kSquare,
         {{14, 2}, {10, 6}, {16, 12}, {4, 4}},
         2,
         {{0, 0}, {10, 0}, {10, 3}, {14, 2}, {10, 6}, {16, 12}, {10, 8}, {10, 10}, {0, 10}},
         6},
        {"inside ours", kSquare, {{2, 2}, {8, 2}, {8, 8}, {2, 8}}, 3, kSquare, 7},
        {"ours inside it",
         kSquare,
         {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}},
         0,
         {{-5, -5}, {15, -5}, {15, 15}, {-5, 15}},
         4},
        {"touching at one vertex",
         kSquare,
         {{10, 10}, {20, 10}, {20, 20}, {10, 20}},
         2,
         kSquare,
         2},
        {"apart", kSquare, {{20, 20}, {30, 20}, {30, 30}}, 2, kSquare, 2},
        {"already used", kSquare, {{5, 5}, {15, 5}, {15, 15}, {5, 15}}, 6, kSquare, 6},
        {"with repeated vertices",
         kSquare,
         {{5, 5}, {15, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 5}},
         2,
         {{0, 0}, {10, 0}, {10, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 10}, {0, 10}},
         6},
        {"ours rounded to nothing", {{0, 0}, {1, 0}, {1, 1}}, kSquare, 2, {}, 2},
        {"ours collinear", {{0, 0}, {5, 5}, {10, 10}}, kSquare, 2, {}, 2},
    };
    for (const MergeCase& c : cases) {
        // The merge writes to the entry's type, so each case needs a fresh table.
        MergeTable table{Entry(c.other, c.type)};
        EXPECT_EQ(Show(MergePolygons(c.ours, table)), Show(c.expected)) << c.what;
        EXPECT_EQ(table[0].type, c.expectedType) << c.what;
    }
}

TEST(PolyFuse, MergesSeveralPolygonsInTurn) {
    // Order matters here: the third polygon starts at x = 12 and misses the original square, which
    // ends at x = 10. It fuses only because the first polygon has already pushed the outline out
    // to x = 15, giving the contacts (12, 5) and (15, 8).
    MergeTable table{Entry({{5, 5}, {15, 5}, {15, 15}, {5, 15}}, 2),
                     Entry({{2, 2}, {4, 2}, {4, 4}}, 2),
                     Entry({{12, -3}, {20, -3}, {20, 8}, {12, 8}}, 1)};
    EXPECT_EQ(Show(MergePolygons(kSquare, table)), Show({{0, 0},
                                                         {10, 0},
                                                         {10, 5},
                                                         {12, 5},
                                                         {12, -3},
                                                         {20, -3},
                                                         {20, 8},
                                                         {15, 8},
                                                         {15, 15},
                                                         {5, 15},
                                                         {5, 10},
                                                         {0, 10}}));
    EXPECT_EQ(table[0].type, 6);
    // The small triangle adds no vertices because it lies inside, yet it is marked as used.
    EXPECT_EQ(table[1].type, 6);
    EXPECT_EQ(table[2].type, 5);
}

struct WithinCase {
    const char* what;
    Excursion outer, inner;
    bool within;
};

// Sets just the four members the containment test is given here. Edge i runs from vertex i to the
// next one, so on the square edge 3 goes from (0, 10) back to (0, 0).
Excursion Ex(int exitEdge, MergePoint exit, int reEdge, MergePoint re) {
    Excursion x;
    x.exitEdge = exitEdge;
    x.exit = exit;
    x.reEdge = reEdge;
    x.re = re;
    return x;
}

TEST(PolyFuse, ExcursionWithin) {
    const std::vector<MergePoint> ours = ToMerge(kSquare);
    // Leaves on edge 3 and returns on edge 1, so the stretch it replaces wraps past vertex 0 and
    // takes in the whole of edge 0, where the narrow one lies.
    const Excursion wide = Ex(3, {0, 5}, 1, {10, 5});
    const Excursion narrow = Ex(0, {3, 0}, 0, {7, 0});
    // On a shared edge the order along that edge decides: leaving at x = 5 is within a stretch
    // that starts at x = 2, leaving at x = 1 is not. A return behind the exit, such as out at x =
    // 8 and back at x = 2 on edge 0, means the stretch goes round the outline and so covers edge
    // 2.
    const WithinCase cases[] = {
        {"same exit and re-entry", Ex(1, {10, 2}, 2, {8, 10}), Ex(1, {10, 2}, 2, {8, 10}), true},
        {"exit edge strictly between", Ex(0, {5, 0}, 2, {5, 10}), Ex(1, {10, 3}, 1, {10, 6}), true},
        {"a narrow one inside a wide one", wide, narrow, true},
        {"a wide one is not inside a narrow one", narrow, wide, false},
        {"same exit edge, leaving further along", Ex(0, {2, 0}, 1, {10, 5}),
         Ex(0, {5, 0}, 0, {8, 0}), true},
        {"same exit edge, leaving before", Ex(0, {2, 0}, 1, {10, 5}), Ex(0, {1, 0}, 0, {8, 0}),
         false},
        {"round the whole outline", Ex(0, {8, 0}, 0, {2, 0}), Ex(2, {8, 10}, 2, {2, 10}), true},
        {"round the whole outline, same edge", Ex(0, {8, 0}, 0, {2, 0}), Ex(0, {9, 0}, 0, {9.5, 0}),
         false},
        {"within one edge", Ex(0, {2, 0}, 0, {8, 0}), Ex(0, {4, 0}, 0, {6, 0}), true},
        {"overlapping on one edge", Ex(0, {2, 0}, 0, {5, 0}), Ex(0, {1, 0}, 0, {3, 0}), false},
    };
    for (const WithinCase& c : cases)
        EXPECT_EQ(ExcursionWithin(c.outer, c.inner, ours), c.within) << c.what;
}

// A comb clockwise on screen whose teeth rise from inside the strip (0,0)-(1000,100)
// through its top edge; each tooth top has `tops` vertices.
Poly Comb(int teeth, int tops) {
    Poly v;
    auto at = [&](int x, int y) {
        v.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
    };
    // Starts at y = 80, inside the strip, so the first tooth's left side already crosses the top
    // edge on its way up.
    at(20, 80);
    for (int t = 0; t < teeth; ++t) {
        // Teeth are 10 wide and 40 apart, so 21 of them end at x = 830, still within the strip's
        // width of 1000.
        const int x = 20 + 40 * t;
        at(x, -50);
        // Adds the vertices between the two top corners, and none when tops is 2. The heights
        // alternate between -60 and -50, so neighbours are neither close together nor on one line
        // and should survive the clean-up.
        for (int k = 1; k + 1 < tops; ++k)
            at(x + 10 * k / (tops - 1), k % 2 ? -60 : -50);
        at(x + 10, -50);
        at(x + 10, 50);
        // Joins this tooth to the next at y = 50, below the top edge, so each tooth is a separate
        // excursion. The last tooth has no successor and drops to y = 80 instead.
        if (t + 1 < teeth)
            at(x + 40, 50);
    }
    at(20 + 40 * (teeth - 1) + 10, 80);
    return v;
}

TEST(PolyFuse, Limits) {
    const Poly strip{{0, 0}, {1000, 0}, {1000, 100}, {0, 100}};
    MergeTable twenty{Entry(Comb(20, 2))};
    // Each tooth adds four vertices to the strip's own four: two contacts on y = 0 and two top
    // corners, 84 in all.
    EXPECT_EQ(MergePolygons(strip, twenty).size(), 4u + 20 * 4);
    // One tooth more than the accepted comb, which is one excursion too many.
    MergeTable many{Entry(Comb(21, 2))};
    EXPECT_FATAL(MergePolygons(strip, many), 255, NumberedReport(kFatalTooManyMergeCrossings));
    // Ten teeth stay well under the excursion limit, but each adds 9 top vertices and 2 contacts.
    // With the strip's corners that makes 114 points, so the length limit is the one that trips.
    MergeTable long_{Entry(Comb(10, 9))};
    EXPECT_FATAL(MergePolygons(strip, long_), 255, NumberedReport(kFatalMergedPolygonTooLong));

    // Ours inside a polygon too large to become the outline.
    Poly round;
    for (int i = 0; i < 120; ++i) {
        const double a = 2 * 3.14159265358979 * i / 120;
        round.push_back({static_cast<int16_t>(std::lround(500 + 400 * std::cos(a))),
                         static_cast<int16_t>(std::lround(50 + 400 * std::sin(a)))});
    }
    MergeTable around{Entry(round)};
    EXPECT_FATAL(MergePolygons(strip, around), 255, NumberedReport(kFatalMergedPolygonTooLong));

    Poly hundred;
    for (int i = 0; i < 100; ++i)
        hundred.push_back({static_cast<int16_t>(i), static_cast<int16_t>(i * i % 97)});
    // With no list polygons, only the size of our own outline can cause the failure.
    MergeTable none;
    EXPECT_FATAL(MergePolygons(hundred, none), 255, NumberedReport(kFatalMergeInputTooLong));
    // Pins the boundary exactly: 100 points are refused and 99 are accepted.
    hundred.pop_back();
    EXPECT_NO_THROW(MergePolygons(hundred, none));
}

// Shoelace formula, with a sign: clockwise on screen is positive, so the 10 by 10 square gives
// +100. A merged outline running the wrong way round would therefore fail the comparison too.
double Area(const Poly& v) {
    double twice = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const PolyPoint a = v[i];
        const PolyPoint b = v[(i + 1) % v.size()];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return twice / 2;
}

// Two rectangles with distinct edge lines: the merge is their union exactly.
TEST(PolyFuse, RandomRectanglesMergeToTheirUnion) {
    RandomPolygons random(4);
    int fused = 0;
    for (int round = 0; round < 4000; ++round) {
        // Eight distinct coordinates, four per axis.
        std::vector<int> xs, ys;
        // Doubling makes every coordinate even, so distinct ones differ by at least 2. With a gap
        // of 1, the merge could drop neighbouring vertices as near duplicates and the areas would
        // no longer agree.
        while (xs.size() < 4) {
            const int x = random.Int(0, 60) * 2;
            if (std::find(xs.begin(), xs.end(), x) == xs.end())
                xs.push_back(x);
        }
        while (ys.size() < 4) {
            const int y = random.Int(0, 60) * 2;
            if (std::find(ys.begin(), ys.end(), y) == ys.end())
                ys.push_back(y);
        }
        auto rect = [](int x0, int x1, int y0, int y1) {
            const auto l = static_cast<int16_t>(std::min(x0, x1));
            const auto r = static_cast<int16_t>(std::max(x0, x1));
            const auto t = static_cast<int16_t>(std::min(y0, y1));
            const auto b = static_cast<int16_t>(std::max(y0, y1));
            // The corner order is relied on below: index 0 holds left and top, index 1 the right,
            // index 2 the bottom.
            return Poly{{l, t}, {r, t}, {r, b}, {l, b}};
        };
        const Poly a = rect(xs[0], xs[1], ys[0], ys[1]);
        const Poly b = rect(xs[2], xs[3], ys[2], ys[3]);
        // The shared width is the smaller right side minus the larger left side, clamped at zero
        // for rectangles that are apart: spans 0 to 10 and 4 to 20 share 6.
        const int ix = std::max(0, std::min(a[1].x, b[1].x) - std::max(a[0].x, b[0].x));
        const int iy = std::max(0, std::min(a[2].y, b[2].y) - std::max(a[0].y, b[0].y));
        const double overlap = double(ix) * iy;

        MergeTable table{Entry(b, 2)};
        const Poly merged = MergePolygons(a, table);
        // Since no edge lines coincide, zero overlap means the rectangles do not even touch, so
        // the outline and the type must stay as they were.
        if (overlap == 0) {
            EXPECT_EQ(Show(merged), Show(a)) << "round " << round;
            EXPECT_EQ(table[0].type, 2) << "round " << round;
            continue;
        }
        ++fused;
        EXPECT_EQ(table[0].type, 6) << "round " << round;
        // Also holds when one rectangle contains the other: the overlap is then the smaller area
        // and the sum leaves the larger. All values are whole numbers, so exact comparison is
        // fine.
        EXPECT_EQ(Area(merged), Area(a) + Area(b) - overlap)
            << "round " << round << ": " << Show(a) << " + " << Show(b) << " = " << Show(merged);
    }
    // Guards against the area check passing merely because hardly any pairs overlapped.
    EXPECT_GT(fused, 1000);
}

// Random outlines of every kind against random list polygons: each merge ends, within
// work polynomial in its size, with an outline inside the inputs' bounds or with one of
// the merge's own limits.
TEST(PolyFuse, RandomPolygonsNeverCrashOrLoop) {
    RandomPolygons random(5);
    uint64_t totalWork = 0;
    for (int round = 0; round < 4000; ++round) {
        const int r = round % 2 ? 8 : 60;
        const Poly ours = random.Polygon(random.Int(-r, r), random.Int(-r, r), r, 12);
        MergeTable table;
        std::vector<uint8_t> types;
        size_t vertices = ours.size();
        // Starting from the opposite extremes lets the first point set both. One range serves x
        // and y together, so the bound is a square around all inputs.
        int16_t lo = 32767, hi = -32768;
        for (const PolyPoint& p : ours)
            lo = std::min({lo, p.x, p.y}), hi = std::max({hi, p.x, p.y});
        for (int i = random.Int(1, 3); i > 0; --i) {
            const Poly v = random.Polygon(random.Int(-r, r), random.Int(-r, r), r, 10);
            for (const PolyPoint& p : v)
                lo = std::min({lo, p.x, p.y}), hi = std::max({hi, p.x, p.y});
            vertices += v.size();
            // The range takes in 4 and 5, which are what types 0 and 1 become once used, so some
            // entries can enter the merge already marked.
            types.push_back(static_cast<uint8_t>(random.Int(0, 5)));
            table.push_back(Entry(v, types.back()));
        }
        // The counter keeps running across merges, so one merge's work is the difference between
        // two readings.
        const uint64_t before = PolygonEdgeTests();
        Poly merged;
        // After a limit is hit, merged stays empty and the checks on its points pass trivially,
        // but the work and the types are still checked for that round.
        try {
            merged = MergePolygons(ours, table);
        } catch (const FatalExit& end) {
            // Very ragged outlines may meet the excursion or outline limits.
            const bool limit =
                end.text.find(NumberedReport(kFatalTooManyMergeCrossings)) != std::string::npos ||
                end.text.find(NumberedReport(kFatalMergedPolygonTooLong)) != std::string::npos;
            ASSERT_TRUE(limit) << "round " << round << ": " << end.text;
        }
        const uint64_t work = PolygonEdgeTests() - before;
        totalWork += work;
        // A cubic bound on the input size: 20 vertices in total allow 8000 * 64 = 512000 edge
        // tests. A merge that kept circling would exceed it, provided that it ends at all.
        ASSERT_LE(work, vertices * vertices * vertices * 64) << "round " << round;
        ASSERT_LE(merged.size(), size_t{kMaxMergePoints}) << "round " << round;
        for (const PolyPoint& p : merged) {
            ASSERT_GE(std::min(p.x, p.y), lo) << "round " << round;
            ASSERT_LE(std::max(p.x, p.y), hi) << "round " << round;
        }
        // A type may change only by being marked as used, whether the merge finished or stopped at
        // a limit.
        for (size_t i = 0; i < table.size(); ++i)
            ASSERT_TRUE(table[i].type == types[i] || table[i].type == types[i] + kMergeUsed)
                << "round " << round;
    }
    // Averages to 25000 edge tests per round, so a general slow-down shows up even if each round
    // stays under its own looser bound.
    EXPECT_LT(totalWork, uint64_t{100'000'000});
}

// Script side.

TEST(PolyFuseScript, MergesAndWritesTypesBack) {
    ScriptHeap script;
    const uint16_t overlapping = script.NewPolygon(2, {{5, 5}, {15, 5}, {15, 15}, {5, 15}});
    const uint16_t apart = script.NewPolygon(2, {{30, 30}, {40, 30}, {40, 40}});
    const uint16_t list = script.NewList({overlapping, apart});
    const uint16_t ours = script.NewArray(ScriptHeap::PointWords(kSquare));

    // The numbers are the point count of our array and the polygon count of the list; the result
    // is a handle to a point array.
    const uint16_t merged = MergePoly(script, ours, 4, list, 2);
    EXPECT_EQ(script.Words(merged),
              ScriptHeap::PointWords(
                  {{0, 0}, {10, 0}, {10, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 10}, {0, 10}}));
    EXPECT_EQ(script.Prop(overlapping, kSelType), 6);
    EXPECT_EQ(script.Prop(apart, kSelType), 2);

    // An outline that rounds away gives the null handle; the types are written all the same.
    const uint16_t speck = script.NewArray(ScriptHeap::PointWords({{0, 0}, {1, 0}, {1, 1}}));
    // The type is already 6 from the first merge, and this second request must leave it there.
    EXPECT_EQ(MergePoly(script, speck, 3, list, 2), 0);
    EXPECT_EQ(script.Prop(overlapping, kSelType), 6);
}

TEST(PolyFuseScript, RefusesBadInput) {
    ScriptHeap script;
    const uint16_t square = script.NewPolygon(2, kSquare);
    const uint16_t ours = script.NewArray(ScriptHeap::PointWords(kSquare));
    // The list holds two polygons but the request says one, and the mismatch is refused.
    EXPECT_FATAL(MergePoly(script, ours, 4, script.NewList({square, square}), 1), 255,
                 "Input polygon count in error");
    // The list's element is a plain point array where a polygon object is needed.
    EXPECT_FATAL(MergePoly(script, ours, 4, script.NewList({ours}), 1), 255,
                 NumberedReport(kFatalNotAnObject));
    const uint16_t twoPoints = script.NewPolygon(2, {{0, 0}, {10, 0}});
    EXPECT_FATAL(MergePoly(script, ours, 4, script.NewList({twoPoints}), 1), 255,
                 NumberedReport(kFatalPolygonTooFewPoints));
    // The array holds four points, so a count of 9 would read past its end.
    EXPECT_FATAL(MergePoly(script, ours, 9, script.NewList({}), 0), 255,
                 "holds fewer than 9 points");
    // The same four-point array is too short for this count as well, yet the size limit is what
    // gets reported, so that check has to come first.
    EXPECT_FATAL(MergePoly(script, ours, 100, script.NewList({}), 0), 255,
                 NumberedReport(kFatalMergeInputTooLong));
}

} // namespace
