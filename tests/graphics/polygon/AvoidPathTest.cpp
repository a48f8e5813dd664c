// The path search round obstacle polygons, its limits and the script's path request.
#include "FatalHook.h"
#include "Polygon.h"
#include "RandomPolygons.h"
#include "ScriptHeap.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using Poly = std::vector<PolyPoint>;
using Path = std::vector<PolyPoint>;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr PolyPoint kEnd{kPathEndMarker, kPathEndMarker};

// Comparing paths as text makes a failed case print both routes in full, such as
// (100,200)(400,200), with the end marker as their last point.
std::string Show(const Path& path) {
    std::string text;
    for (const PolyPoint& p : path)
        text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return text;
}

Path Ended(Path path) {
    path.push_back(kEnd);
    return path;
}

// Clockwise on screen: the order of obstacles. Walkable areas run the other way.
const Poly kSquare{{200, 180}, {300, 180}, {300, 300}, {200, 300}};
// With kTallFromTop this separates levels 1 and 2. From y = 200 the top edge is nearer than the
// bottom, 10 pixels against 50, so level 1 goes over it and then down under the tall one, about
// 591 pixels in all. Level 2 finds that passing under both takes about 559.
const Poly kFlatSquare{{200, 190}, {300, 190}, {300, 250}, {200, 250}};
const Poly kTallFromTop{{400, 0}, {500, 0}, {500, 300}, {400, 300}};
// It spans rows 0 to 479, the whole height of the screen, so both ways round would run along the
// border. The expected path therefore stops where the line first meets it, at (200, 200).
const Poly kFullHeight{{200, 0}, {300, 0}, {300, 479}, {200, 479}};
// The vertices go down the left side first, which is anticlockwise on screen and marks the inside
// as walkable. A destination at (620, 100) lies outside and is replaced by the nearest point of
// the boundary, (600, 100).
const Poly kRoom{{50, 50}, {50, 400}, {600, 400}, {600, 50}};
// Its left side runs from (432, 320) up to (372, 100).
const Poly kSlanted{{372, 100}, {560, 100}, {560, 320}, {432, 320}};
// A notch from x = 250 to 350 is cut from the top down to y = 300. Both arms are walkable, but the
// straight line between them leaves the area, so the path has to dip under the notch's two lower
// corners.
const Poly kRoomU{{50, 400},  {550, 400}, {550, 50}, {350, 50},
                  {350, 300}, {250, 300}, {250, 50}, {50, 50}};

struct PathCase {
    const char* what;
    PolygonTable table;
    PolyPoint start, dest;
    int level;
    Path expected; // without the end marker
};

TEST(AvoidPath, Cases) {
    // Level 0 keeps the points where the line meets a polygon, such as (200, 200) and (300, 200);
    // level 1 drops them and joins the corners directly. A destination at (250, 220) in the barred
    // square moves to its nearest side, the top, 40 pixels away. The line to (250, 180) then
    // enters at y = 186 2/3, cut to 186. With nearest access the wanted point is added after the
    // boundary point, so the path still ends there.
    const PathCase cases[] = {
        {"no polygons", {}, {100, 200}, {400, 200}, 1, {{100, 200}, {400, 200}}},
        {"round a barred square, level 0",
         {{kSquare, kPolygonBarred}},
         {100, 200},
         {400, 200},
         0,
         {{100, 200}, {200, 200}, {200, 180}, {300, 180}, {300, 200}, {400, 200}}},
        {"round a barred square, level 1",
         {{kSquare, kPolygonBarred}},
         {100, 200},
         {400, 200},
         1,
         {{100, 200}, {200, 180}, {300, 180}, {400, 200}}},
        {"round a barred square, level 2",
         {{kSquare, kPolygonBarred}},
         {100, 200},
         {400, 200},
         2,
         {{100, 200}, {200, 180}, {300, 180}, {400, 200}}},
        {"two squares, each the nearer way, level 1",
         {{kFlatSquare, kPolygonBarred}, {kTallFromTop, kPolygonBarred}},
         {100, 200},
         {600, 200},
         1,
         {{100, 200}, {200, 190}, {300, 190}, {400, 300}, {500, 300}, {600, 200}}},
        {"two squares, the shorter combination, level 2",
         {{kFlatSquare, kPolygonBarred}, {kTallFromTop, kPolygonBarred}},
         {100, 200},
         {600, 200},
         2,
         {{100, 200}, {200, 250}, {400, 300}, {500, 300}, {600, 200}}},
        {"destination inside a barred square, level 0",
         {{kSquare, kPolygonBarred}},
         {100, 200},
         {250, 220},
         0,
         {{100, 200}, {200, 186}, {200, 180}, {250, 180}, {250, 180}}},
        {"destination inside a barred square, level 1",
         {{kSquare, kPolygonBarred}},
         {100, 200},
         {250, 220},
         1,
         {{100, 200}, {200, 180}, {250, 180}}},
        {"start inside a nearest-access square, level 0",
         {{kSquare, kPolygonNearestAccess}},
         {250, 220},
         {500, 220},
         0,
         {{250, 220}, {500, 220}}},
        {"start inside a nearest-access square, level 1",
         {{kSquare, kPolygonNearestAccess}},
         {250, 220},
         {500, 220},
         1,
         {{250, 220}, {250, 180}, {300, 180}, {500, 220}}},
        {"destination inside a nearest-access square, level 1",
         {{kSquare, kPolygonNearestAccess}},
         {100, 200},
         {250, 220},
         1,
         {{100, 200}, {200, 180}, {250, 180}, {250, 220}}},
        {"passable square, level 0",
         {{kSquare, kPolygonPassable}},
         {100, 200},
         {400, 200},
         0,
         {{100, 200}, {400, 200}}},
        {"passable square holding the destination, level 1",
         {{kSquare, kPolygonPassable}},
         {100, 200},
         {250, 220},
         1,
         {{100, 200}, {250, 220}}},
        {"removed type", {{kSquare, 4}}, {100, 200}, {400, 200}, 0, {{100, 200}, {400, 200}}},
        {"both ways along the screen border",
         {{kFullHeight, kPolygonBarred}},
         {100, 200},
         {400, 200},
         1,
         {{100, 200}, {200, 200}}},
        {"leaving the walkable area",
         {{kRoom, kPolygonContaining}},
         {100, 100},
         {620, 100},
         1,
         {{100, 100}, {600, 100}}},
        {"leaving the walkable area, level 0",
         {{kRoom, kPolygonContaining}},
         {100, 100},
         {620, 100},
         0,
         {{100, 100}, {600, 100}}},
        {"round a notch of the walkable area",
         {{kRoomU, kPolygonContaining}},
         {150, 100},
         {450, 100},
         1,
         {{150, 100}, {250, 300}, {350, 300}, {450, 100}}},
        // The nearest point of the slanted side to (402, 201) is (399.72, 201.62), rounded
        // to (400, 202). The line there meets the square's sides at y = 200 2/3 going in
        // (rounded toward zero: 200) and at y = 201 1/3 coming out (away from zero: 202).
        {"crossings and the nearest point between whole pixels, level 0",
         {{kSquare, kPolygonBarred}, {kSlanted, kPolygonBarred}},
         {100, 200},
         {402, 201},
         0,
         {{100, 200}, {200, 200}, {200, 180}, {300, 180}, {300, 202}, {400, 202}}},
        {"walkable area seen from outside",
         {{kRoom, kPolygonContaining}},
         {20, 200},
         {620, 200},
         1,
         {{20, 200}, {50, 50}, {600, 50}, {620, 200}}},
    };
    for (const PathCase& c : cases) {
        const Path path = ComputeAvoidPath(c.start, c.dest, c.table, c.level, kWidth, kHeight);
        EXPECT_EQ(Show(path), Show(Ended(c.expected))) << c.what;
    }
}

TEST(AvoidPath, LeavesTheTableUnchanged) {
    const PolygonTable table{{kRoom, kPolygonContaining}, {kSquare, kPolygonBarred}};
    const PolygonTable copy = table;
    // Both ends lie outside the room, so the search walks round it as if it were an obstacle. Any
    // reordering or retyping done for that would show here if it reached the caller's table.
    ComputeAvoidPath({20, 200}, {620, 200}, table, 1, kWidth, kHeight);
    ASSERT_EQ(table.size(), copy.size());
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].points, copy[i].points);
        EXPECT_EQ(table[i].type, copy[i].type);
        EXPECT_EQ(table[i].flags, copy[i].flags);
    }
}

TEST(AvoidPath, PolygonCountLimit) {
    PolygonTable table;
    // The small squares sit in a row at y = 420, far below the line at y = 200, so they count
    // towards the limit without bending the path. The three points are the start, the destination
    // and the end marker.
    for (int i = 0; i < kMaxSearchPolygons; ++i) {
        const auto x = static_cast<int16_t>(10 + 20 * i);
        table.push_back({{{x, 420},
                          {static_cast<int16_t>(x + 5), 420},
                          {static_cast<int16_t>(x + 5), 425},
                          {x, 425}},
                         kPolygonBarred});
    }
    EXPECT_EQ(ComputeAvoidPath({100, 200}, {400, 200}, table, 1, kWidth, kHeight).size(), 3u);
    // The limit itself is accepted and one polygon more is fatal, so the check must come after the
    // count passes kMaxSearchPolygons, not when it reaches it.
    table.push_back({kSquare, kPolygonBarred});
    EXPECT_FATAL(ComputeAvoidPath({100, 200}, {400, 200}, table, 1, kWidth, kHeight), 255,
                 NumberedReport(kFatalTooManyAvoidPolygons));
}

// A clockwise polygon of n vertices approximating a circle.
Poly Circle(int n, int cx, int cy, int r) {
    Poly v;
    for (int i = 0; i < n; ++i) {
        // Screen y grows downwards, so a growing angle runs clockwise, as obstacles need. Vertex 0
        // is the rightmost point; in the 180-gon vertex 45 is the lowest, (320, 440) for centre
        // (320, 240) and radius 200.
        const double a = 2 * 3.14159265358979 * i / n;
        v.push_back({static_cast<int16_t>(cx + std::lround(r * std::cos(a))),
                     static_cast<int16_t>(cy + std::lround(r * std::sin(a)))});
    }
    return v;
}

TEST(AvoidPath, PathsThatDoNotFitAreRefused) {
    // Walking half of a 240-gon passes the path buffer, straightened or not; half of a
    // 180-gon fits.
    const PolygonTable round{{Circle(240, 320, 240, 200), kPolygonBarred}};
    const PolygonTable smaller{{Circle(180, 320, 240, 200), kPolygonBarred}};
    // The line runs through the centre, so either way passes about half the vertices: some 120 for
    // the larger polygon and 90 for the smaller. Straightening saves little, because a chord
    // between two corners of a convex arc cuts through the polygon.
    for (int level : {0, 1, 2}) {
        EXPECT_FATAL(ComputeAvoidPath({50, 240}, {590, 240}, round, level, kWidth, kHeight), 255,
                     NumberedReport(kFatalPathTooLong));
        EXPECT_LE(ComputeAvoidPath({50, 240}, {590, 240}, smaller, level, kWidth, kHeight).size(),
                  size_t{kPathBufferPoints});
    }
}

// Random scenes: convex, concave, self-crossing polygons of every type with repeated and
// collinear vertices, starts and destinations anywhere (on vertices too), every level.
// Each search ends, within work polynomial in its size, with a well-formed path.
TEST(AvoidPath, RandomScenesEndWithWellFormedPaths) {
    RandomPolygons random(2);
    uint64_t totalWork = 0;
    for (int round = 0; round < 6000; ++round) {
        const bool tiny = round % 2 == 1; // a small screen: many touches and border edges
        const int width = tiny ? 41 : kWidth;
        const int height = tiny ? 31 : kHeight;
        PolygonTable table;
        size_t vertices = 0;
        // The count is drawn once, in the initializer, and counted down. Drawn in the condition it
        // would change at every step.
        for (int i = random.Int(1, tiny ? 8 : 12); i > 0; --i) {
            const Poly v =
                tiny ? random.Polygon(random.Int(0, 40), random.Int(0, 30), random.Int(2, 15), 10)
                     : random.Polygon(random.Int(100, 540), random.Int(150, 330),
                                      random.Int(10, 120), 14);
            vertices += v.size();
            // Type 4 is included because the search has to ignore it, as in the removed type case
            // above.
            table.push_back({v, static_cast<uint8_t>(random.Int(0, 4))});
        }
        PolyPoint start{static_cast<int16_t>(random.Int(0, width - 1)),
                        static_cast<int16_t>(random.Int(0, height - 1))};
        PolyPoint dest{static_cast<int16_t>(random.Int(0, width - 1)),
                       static_cast<int16_t>(random.Int(0, height - 1))};
        // One round in four starts on a vertex of the first polygon, and independently one in four
        // ends on a vertex of the last. With a single polygon both may fall on the same one, or
        // even on the same vertex.
        if (random.Int(0, 3) == 0)
            start = table.front().points[random.Int(0, int(table.front().points.size()) - 1)];
        if (random.Int(0, 3) == 0)
            dest = table.back().points[random.Int(0, int(table.back().points.size()) - 1)];
        // Level 3 is drawn as well, one above the levels in the fixed cases, so a level out of
        // that range must also end with a proper path.
        const int level = random.Int(0, 3);

        // The counter keeps running across searches, so the work of one search is the difference.
        // It is read again straight after the search, before the checks below make polygon calls
        // of their own.
        const uint64_t before = PolygonEdgeTests();
        const Path path = ComputeAvoidPath(start, dest, table, level, width, height);
        const uint64_t work = PolygonEdgeTests() - before;
        totalWork += work;

        // Polygons are counted along with vertices. A scene of 10 vertices in 2 polygons has size
        // 12 and may use 144 * 8 = 1152 edge tests for each point of the path buffer.
        const uint64_t size = vertices + table.size();
        ASSERT_LE(work, size * size * 8 * kPathBufferPoints) << "round " << round;
        // This has to be an assertion that stops the test: the checks after it read the first and
        // last points, and a path holds at least one real point besides the marker.
        ASSERT_GE(path.size(), 2u) << "round " << round;
        ASSERT_LE(path.size(), size_t{kPathBufferPoints}) << "round " << round;
        EXPECT_EQ(path.back(), kEnd) << "round " << round;
        // A marker before the last place would end the path early for a reader that stops at the
        // first one.
        for (size_t i = 0; i + 1 < path.size(); ++i)
            ASSERT_NE(path[i].x, kPathEndMarker) << "round " << round;
        // The walk begins at the start, or at the boundary of the polygon holding it (the
        // nearest boundary point is rounded to whole pixels).
        const ScreenBorder border{width, height};
        // The distance to the start covers the plain case, and the loop lowers it when the path
        // begins on a polygon's boundary. All polygons are tried, which avoids working out which
        // of them holds the start.
        int32_t nearest = ApproxDistance(path.front(), start);
        for (const PolygonListEntry& polygon : table)
            nearest = std::min(
                nearest, NearestPolygonPoint(path.front(), polygon.points, false, border).distance);
        EXPECT_LE(nearest, 1) << "round " << round << ": " << Show(path);
    }
    // Over 6000 rounds this allows an average of about 16,600 edge tests per search, far tighter
    // than the bound on a single round.
    EXPECT_LT(totalWork, uint64_t{100'000'000});
}

// Separate convex obstacles and open-space ends: no step of the path runs through an
// obstacle at any level.
TEST(AvoidPath, RandomObstaclesAreNeverCrossed) {
    RandomPolygons random(3);
    const ScreenBorder border{kWidth, kHeight};
    for (int round = 0; round < 3000; ++round) {
        PolygonTable table;
        // One obstacle at most per 160 x 160 cell, well inside it.
        for (int cell = 0; cell < 12; ++cell) {
            // About one cell in three gets an obstacle. The table may stay empty, and the path is
            // then the straight line.
            if (random.Int(0, 2) != 0)
                continue;
            const int cx = 80 + 160 * (cell % 4) + random.Int(-10, 10);
            const int cy = 80 + 160 * (cell / 4) + random.Int(-10, 10);
            table.push_back({random.Convex(cx, cy, random.Int(20, 60), 12), kPolygonBarred});
        }
        // Both tests are needed: the distance is measured to the boundary, so a point deep inside
        // an obstacle would pass the second one alone. Keeping the ends 4 pixels clear means the
        // search has no reason to move them, which the checks on the first and last points rely
        // on.
        auto open = [&](PolyPoint p) {
            for (const PolygonListEntry& polygon : table)
                if (PointInPolygon(p, polygon.points) ||
                    NearestPolygonPoint(p, polygon.points, false, border).distance < 4)
                    return false;
            return true;
        };
        PolyPoint start, dest;
        do
            start = {static_cast<int16_t>(random.Int(5, 634)),
                     static_cast<int16_t>(random.Int(5, 474))};
        while (!open(start));
        do
            dest = {static_cast<int16_t>(random.Int(5, 634)),
                    static_cast<int16_t>(random.Int(5, 474))};
        while (!open(dest));
        const int level = random.Int(0, 3);
        const Path path = ComputeAvoidPath(start, dest, table, level, kWidth, kHeight);
        ASSERT_EQ(path.front(), start);
        // The last element is the end marker, so the destination is the one before it. The loop
        // below stops at i + 2 for the same reason, or the marker would be taken for a step's end.
        ASSERT_EQ(path[path.size() - 2], dest) << "round " << round << ": " << Show(path);
        for (size_t i = 0; i + 2 < path.size(); ++i) {
            // Fifteen points are sampled between the ends of each step. From (100, 200) to (200,
            // 180), k = 4 gives (125, 195). The products are formed in int and narrowed
            // afterwards.
            for (int k = 1; k < 16; ++k) {
                const PolyPoint p{
                    static_cast<int16_t>(path[i].x + (path[i + 1].x - path[i].x) * k / 16),
                    static_cast<int16_t>(path[i].y + (path[i + 1].y - path[i].y) * k / 16)};
                for (const PolygonListEntry& polygon : table) {
                    // Paths run along the sides of obstacles, and both their points and these
                    // samples are cut to whole pixels, so lying up to 2 pixels inside is accepted.
                    const bool deepInside =
                        PointInPolygon(p, polygon.points) &&
                        NearestPolygonPoint(p, polygon.points, false, border).distance > 2;
                    ASSERT_FALSE(deepInside)
                        << "round " << round << " level " << level << ": " << Show(path);
                }
            }
        }
    }
}

// Script side.

TEST(AvoidPathScript, AnswersWithAPointArray) {
    ScriptHeap script;
    const uint16_t list = script.NewList({script.NewPolygon(kPolygonBarred, kSquare)});
    const uint16_t path = AvoidPath(script, {100, 200}, {400, 200}, list, 1, 1, kWidth, kHeight);
    EXPECT_EQ(script.Words(path),
              ScriptHeap::PointWords(Ended({{100, 200}, {200, 180}, {300, 180}, {400, 200}})));

    // A list of 0 with a count of 0 stands for no polygons, and the script still gets an array
    // with the end marker.
    const uint16_t straight = AvoidPath(script, {100, 200}, {400, 200}, 0, 0, 1, kWidth, kHeight);
    EXPECT_EQ(script.Words(straight), ScriptHeap::PointWords(Ended({{100, 200}, {400, 200}})));
}

TEST(AvoidPathScript, ReadsTheList) {
    ScriptHeap script;
    const uint16_t square = script.NewPolygon(kPolygonBarred, kSquare);
    const uint16_t room = script.NewPolygon(kPolygonContaining, kRoom);
    // The count is passed separately and must agree with the list. Entries come out in list order
    // with their types, and an empty list with count 0 gives an empty table without a fatal
    // report.
    const PolygonTable table = BuildAvoidPolygonList(script, script.NewList({square, room}), 2);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].points, kSquare);
    EXPECT_EQ(table[0].type, kPolygonBarred);
    EXPECT_EQ(table[1].points, kRoom);
    EXPECT_EQ(table[1].type, kPolygonContaining);
    EXPECT_EQ(table[1].flags, 0);
    EXPECT_TRUE(BuildAvoidPolygonList(script, script.NewList({}), 0).empty());
}

TEST(AvoidPathScript, RefusesBadLists) {
    ScriptHeap script;
    const uint16_t square = script.NewPolygon(kPolygonBarred, kSquare);
    EXPECT_FATAL(BuildAvoidPolygonList(script, script.NewList({square, square}), 1), 255,
                 "Input polygon count in error");

    // The valid square comes first, so the failure shows that each element is checked as it is
    // reached, not just the head of the list.
    const uint16_t notObject = script.NewArray({1, 2, 3});
    EXPECT_FATAL(BuildAvoidPolygonList(script, script.NewList({square, notObject}), 2), 255,
                 NumberedReport(kFatalNotAnObject));

    const uint16_t twoPoints = script.NewPolygon(kPolygonBarred, {{0, 0}, {10, 0}});
    EXPECT_FATAL(BuildAvoidPolygonList(script, script.NewList({twoPoints}), 1), 255,
                 NumberedReport(kFatalPolygonTooFewPoints));

    const uint16_t shortArray = script.NewPolygon(kPolygonBarred, kSquare);
    // The size property now claims five points while the array still holds the four of kSquare, so
    // the reader has to check the claim against the array before it reads.
    script.SetProp(shortArray, kSelSize, 5);
    EXPECT_FATAL(BuildAvoidPolygonList(script, script.NewList({shortArray}), 1), 255,
                 "holds fewer than 5 points");

    const uint16_t badPoints = script.NewPolygon(kPolygonBarred, kSquare);
    // The points property must refer to an object too, and here it names the plain array made
    // above. Properties are signed 16-bit values, so the cast carries the unsigned handle over
    // with the same bits.
    script.SetProp(badPoints, kSelPoints, static_cast<int16_t>(notObject));
    EXPECT_FATAL(BuildAvoidPolygonList(script, script.NewList({badPoints}), 1), 255,
                 NumberedReport(kFatalNotAnObject));
}

} // namespace
