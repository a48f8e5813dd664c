// The search's geometry steps: distances, the nearest boundary point and how an edge meets
// a segment.
#include "Polygon.h"

#include <gtest/gtest.h>

namespace {

using Poly = std::vector<PolyPoint>;

TEST(PolygonGeometry, ApproxDistanceAndBorder) {
    EXPECT_EQ(ApproxDistance({0, 0}, {100, 10}), 100); // nearly straight: the larger difference
    EXPECT_EQ(ApproxDistance({0, 0}, {100, 60}), 130); // diagonal: 13/10 of it
    EXPECT_EQ(ApproxDistance({5, 5}, {5, 5}), 0);
    // Both differences are 65535, and 65535 * 13 / 10 is cut from 85195.5 to 85195. Distances
    // therefore need more than the 16 bits of a coordinate.
    EXPECT_EQ(ApproxDistance({-32768, -32768}, {32767, 32767}), 85195);

    // Columns run from 0 to 639 and rows from 0 to 479, so the far border lies one less than the
    // size.
    const ScreenBorder border{640, 480};
    EXPECT_TRUE(border.Holds({0, 10}, {0, 20}));
    EXPECT_TRUE(border.Holds({639, 10}, {639, 20}));
    EXPECT_TRUE(border.Holds({10, 479}, {20, 479}));
    EXPECT_FALSE(border.Holds({0, 10}, {0, 10}));   // one point is no segment
    EXPECT_FALSE(border.Holds({1, 10}, {1, 20}));   // inside the screen
    EXPECT_FALSE(border.Holds({0, 10}, {639, 10})); // crosses the screen
}

TEST(PolygonGeometry, NearestPolygonPoint) {
    const ScreenBorder border{640, 480};
    const Poly square{{200, 180}, {300, 180}, {300, 300}, {200, 300}};
    NearestPoint near = NearestPolygonPoint({250, 220}, square, true, border);
    EXPECT_EQ(near.distance, 40);
    EXPECT_EQ(near.point, (PolyPoint{250, 180}));

    // Beyond the ends of every edge: the nearest vertex.
    near = NearestPolygonPoint({150, 150}, square, true, border);
    EXPECT_EQ(near.point, (PolyPoint{200, 180}));

    // A repeated vertex is an edge of no length, measured as its vertex.
    const Poly repeated{{200, 180}, {200, 180}, {300, 180}, {300, 300}, {300, 300}, {200, 300}};
    near = NearestPolygonPoint({250, 220}, repeated, true, border);
    EXPECT_EQ(near.point, (PolyPoint{250, 180}));
    near = NearestPolygonPoint({190, 170}, repeated, true, border);
    EXPECT_EQ(near.point, (PolyPoint{200, 180}));

    // Edges along the screen border are skipped when asked.
    const Poly atTop{{100, 0}, {200, 0}, {200, 50}, {100, 50}};
    // The top edge on row 0 is 10 away, the bottom one on row 50 is 40 away and the sides are 50
    // away, so skipping the top leaves the bottom.
    EXPECT_EQ(NearestPolygonPoint({150, 10}, atTop, false, border).point, (PolyPoint{150, 0}));
    EXPECT_EQ(NearestPolygonPoint({150, 10}, atTop, true, border).point, (PolyPoint{150, 50}));
    // Nothing left to measure.
    const Poly onBorder{{0, 0}, {0, 100}, {0, 200}};
    // All three edges, the closing one from (0, 200) to (0, 0) included, lie on column 0 and are
    // skipped. The result is then the largest 32-bit int and the point asked about, so the
    // distance tells whether the point is a real boundary point.
    near = NearestPolygonPoint({5, 5}, onBorder, true, border);
    EXPECT_EQ(near.distance, 0x7FFFFFFF);
    EXPECT_EQ(near.point, (PolyPoint{5, 5}));
}

struct SegmentCase {
    const char* what;
    PolyPoint p, q; // the edge, against the segment (0, 0) -> (100, 0)
    SegmentContact kind;
    PolyPoint contact;
};

// The collinear row reports the edge's second point, (150, 0), although the segment ends at 100:
// Collinear alone does not mean that the two overlap. An edge crossing the line one pixel outside,
// at -1 or 101, is a touch, and its contact is moved onto the segment's end.
TEST(PolygonGeometry, IntersectSegmentClassifies) {
    using enum SegmentContact;
    // The last two rows are one edge taken in both directions. It meets the line at 33.5, and the
    // half goes towards q each time: 34, then 33.
    const SegmentCase cases[] = {
        {"edge of no length", {50, 10}, {50, 10}, None, {}},
        {"collinear", {120, 0}, {150, 0}, Collinear, {150, 0}},
        {"starts on the segment", {40, 0}, {40, 30}, StartVertex, {40, 0}},
        {"ends on the segment", {40, 30}, {40, 0}, EndVertex, {40, 0}},
        {"passes by the start", {-1, -10}, {-1, 10}, StartTouch, {0, 0}},
        {"passes by the end", {101, 10}, {101, -10}, EndTouch, {100, 0}},
        {"misses beyond the end", {110, -10}, {110, 10}, None, {}},
        {"stays on one side", {10, 5}, {90, 20}, None, {}},
        {"on the line but off the segment", {150, 0}, {150, 10}, None, {}},
        {"crosses, rounded away from zero", {33, -10}, {34, 10}, Crossing, {34, 0}},
        {"crosses the other way, rounded toward zero", {34, 10}, {33, -10}, Crossing, {33, 0}},
    };
    for (const SegmentCase& c : cases) {
        const SegmentHit hit = IntersectSegment({0, 0}, {100, 0}, c.p, c.q);
        EXPECT_EQ(hit.kind, c.kind) << c.what;
        if (hit.kind != None) {
            EXPECT_EQ(hit.contact, c.contact) << c.what;
        }
    }
    // Differences of the whole 16-bit range.
    const SegmentHit wide = IntersectSegment({-32768, 0}, {32767, 0}, {0, -32768}, {0, 32767});
    // The cross product of the two spans is 65535 * 65535 = 4294836225, more than a 32-bit int
    // holds, so the arithmetic has to be wider.
    EXPECT_EQ(wide.kind, Crossing);
    EXPECT_EQ(wide.contact, (PolyPoint{0, 0}));
}

TEST(PolygonGeometry, IntersectPolygonCountsEntryAndExit) {
    const Poly square{{200, 180}, {300, 180}, {300, 300}, {200, 300}};
    PolygonContacts through = IntersectPolygon({100, 200}, {400, 200}, square);
    EXPECT_EQ(through.count, 2);
    EXPECT_EQ(through.entry, (PolyPoint{200, 200}));
    // Edge i starts at vertex i, so the left side is the closing edge 3, from (200, 300) back to
    // (200, 180).
    EXPECT_EQ(through.entryEdge, 3);
    EXPECT_EQ(through.exit, (PolyPoint{300, 200}));
    EXPECT_EQ(through.exitEdge, 1);

    struct Free {
        const char* what;
        PolyPoint a, b;
    };
    // None of these segments goes inside the square. The last one follows x + y = 380, which meets
    // the square only at (200, 180).
    const Free clear[] = {
        {"leaving from the boundary", {300, 200}, {400, 200}},
        {"arriving at a corner from outside", {100, 200}, {200, 180}},
        {"leaving a corner outwards", {300, 180}, {400, 200}},
        {"along an edge", {200, 180}, {300, 180}},
        {"along an edge backwards", {300, 180}, {200, 180}},
        {"touching a corner from outside", {150, 230}, {250, 130}},
    };
    for (const Free& c : clear)
        EXPECT_EQ(IntersectPolygon(c.a, c.b, square).count, 0) << c.what;
    // This segment also starts on a corner but runs through the inside and leaves at (300, 190),
    // so it must be reported.
    EXPECT_GT(IntersectPolygon({200, 180}, {400, 200}, square).count, 0) << "into a corner";
}

} // namespace
