// Room polygons: the integer point-in-polygon test and the path planner that leads a
// walker from a start to a destination round obstacle polygons.
//
// Coordinates are signed 16-bit screen pixels; every difference is formed in 32 bits and
// every product in 64 bits, so no coordinate pair can overflow.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class ScriptObjectAccess;

struct PolyPoint {
    int16_t x = 0;
    int16_t y = 0;
    bool operator==(const PolyPoint&) const = default;
};

// Polygon types of the path search; any other type removes the polygon from a search.
enum PolygonType : uint8_t {
    kPolygonPassable = 0,      // an obstacle only when optimising
    kPolygonNearestAccess = 1, // left from (entered at) its nearest boundary point
    kPolygonBarred = 2,        // never entered; a destination inside moves to its boundary
    kPolygonContaining = 3,    // the area a start inside it must stay in
};

// Flag bit of a table entry: the vertex order was reversed for the search.
constexpr uint8_t kPolygonReversed = 0x01;

// One polygon of a search: its vertices (not closed: the last connects to the first).
struct PolygonListEntry {
    std::vector<PolyPoint> points;
    uint8_t type = 0;
    uint8_t flags = 0;
};
using PolygonTable = std::vector<PolygonListEntry>;

// Paths: at most kPathBufferPoints points including the end marker (x = kPathEndMarker).
constexpr int kPathBufferPoints = 100;
constexpr int16_t kPathEndMarker = 0x7777;
constexpr int16_t kPathUnset = static_cast<int16_t>(0xABCD);
// Polygons that may reach one path search.
constexpr int kMaxSearchPolygons = 30;

// 1 when the point is inside the polygon or on its boundary, 0 outside. Consecutive
// repeated vertices count once; fewer than three distinct vertices form a point or a
// segment, which holds only the points on it.
int PointInPolygon(PolyPoint point, std::span<const PolyPoint> vertices);

// The path from start to dest round the table's polygons at the optimisation level (0
// none, 1 straightened, 2 and above also tries both ways round the first polygons), within
// a screen of width x height. The result holds every path point and ends with the end
// marker. The table is not changed.
std::vector<PolyPoint> ComputeAvoidPath(PolyPoint start, PolyPoint dest, const PolygonTable& table,
                                        int level, int width, int height);

// The polygon table of a script list of polygon objects (the caller announces the count).
PolygonTable BuildAvoidPolygonList(ScriptObjectAccess& script, uint16_t list, int32_t count);

// The script's path request: with a polygon list (list handle non-zero, its announced
// count) the path round its polygons, without one the straight path; returned as a new
// Array of 16-bit x, y words ending with the end marker.
uint16_t AvoidPath(ScriptObjectAccess& script, PolyPoint start, PolyPoint dest, uint16_t list,
                   int32_t count, int level, int width, int height);

// Steps of the search, also used by the merge and by tests.

// The screen rectangle (0, 0) - (width - 1, height - 1) of one search.
struct ScreenBorder {
    int32_t width = 0;
    int32_t height = 0;
    // Whether the segment runs along the border (both ends on one border line, distinct).
    bool Holds(PolyPoint p, PolyPoint q) const;
};

// Octagonal approximation of the distance.
int32_t ApproxDistance(PolyPoint p, PolyPoint q);

struct NearestPoint {
    int32_t distance = 0x7FFFFFFF;
    PolyPoint point;
};
// The boundary point of the polygon nearest to p (edges along the border skipped when
// asked). With no edge to measure the distance stays 0x7FFFFFFF and the point is p.
NearestPoint NearestPolygonPoint(PolyPoint p, std::span<const PolyPoint> vertices, bool skipBorder,
                                 const ScreenBorder& border);

// How the edge p->q meets the segment a->b.
enum class SegmentContact {
    None,
    Collinear,
    StartVertex,
    EndVertex,
    StartTouch,
    EndTouch,
    Crossing
};
struct SegmentHit {
    SegmentContact kind = SegmentContact::None;
    PolyPoint contact;
};
SegmentHit IntersectSegment(PolyPoint a, PolyPoint b, PolyPoint p, PolyPoint q);

// The contacts of the segment a->b with the polygon's boundary: their count, the one
// nearest a (entry) and the one nearest b (exit) with the indices of their edges (edge k
// runs from vertex k to vertex k + 1). With no contact the entry is a and the exit b.
struct PolygonContacts {
    int count = 0;
    PolyPoint entry;
    int entryEdge = -1;
    PolyPoint exit;
    int exitEdge = -1;
};
PolygonContacts IntersectPolygon(PolyPoint a, PolyPoint b, std::span<const PolyPoint> vertices);

// Edge classifications made so far by the polygon code (the searches' unit of work).
uint64_t PolygonEdgeTests();
