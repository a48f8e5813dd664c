// Polygon merge: fuses one polygon with the overlapping polygons of a list, so that a
// room's walkable or barred areas can be built from several polygons. Works in double precision
// on rounded integer outlines.
#pragma once

#include "Polygon.h"

#include <cstdint>
#include <span>
#include <vector>

class ScriptObjectAccess;

struct MergePoint {
    double x = 0;
    double y = 0;
    bool operator==(const MergePoint&) const = default;
};

// A list polygon of a merge: types below kMergeUsed are candidates; the merge adds
// kMergeUsed to every polygon it used.
struct MergePolygonEntry {
    std::vector<MergePoint> points;
    uint8_t type = 0;
    uint8_t flags = 0;
    uint16_t object = 0; // the script polygon object it was read from (0 = none)
};
using MergeTable = std::vector<MergePolygonEntry>;

constexpr uint8_t kMergeUsed = 4;
constexpr int kMaxMergePoints = 99;
constexpr int kMaxExcursions = 20;

// The outline of the polygon (16-bit points) merged with the table's overlapping
// polygons, which are marked; empty when the outline degenerates below 3 points.
std::vector<PolyPoint> MergePolygons(std::span<const PolyPoint> points, MergeTable& table);

// The merge table of a script list of polygon objects (the caller announces the count).
MergeTable BuildMergePolygonList(ScriptObjectAccess& script, uint16_t list, int32_t count);

// The script's merge request: the polygon in the points Array (pointCount x, y word pairs)
// merged with the list's polygons; each list polygon's type (with the mark) is written
// back to its object. Returns a new Array of x, y words, or 0 when the outline degenerates.
uint16_t MergePoly(ScriptObjectAccess& script, uint16_t pointsArray, int32_t pointCount,
                   uint16_t list, int32_t count);

// Steps of the merge, exposed for tests.

// Rounds every coordinate (halves away from zero) and drops each point within 1.0 of the
// next in both coordinates.
void RoundMergePoints(std::vector<MergePoint>& outline);
// Drops the middle point of every exactly collinear triple.
void DropCollinearPoints(std::vector<MergePoint>& outline);
// 1 inside or on the boundary, 0 outside (the rule of PointInPolygon).
int PointInMergePolygon(MergePoint point, std::span<const MergePoint> vertices);

struct MergeHit {
    SegmentContact kind = SegmentContact::None;
    MergePoint contact;
};
// The classification of IntersectSegment with exact tests instead of tolerances.
MergeHit IntersectMergeSegment(MergePoint a, MergePoint b, MergePoint p, MergePoint q);
// 1 when the other polygon lies inside ours, 2 when ours lies inside the other, else 0.
int MergeContainment(std::span<const MergePoint> ours, std::span<const MergePoint> other);
// Where the other polygon's boundary leaves our outline and where it comes back.
struct Excursion {
    int exitEdge = 0;   // our edge where the other's boundary leaves ours
    int exitVertex = 0; // the other's vertex index there
    MergePoint exit;
    int reEdge = 0;   // our edge where it comes back
    int reVertex = 0; // the other's vertex index there
    MergePoint re;
    bool superseded = false;
};
// Whether excursion b lies within excursion a along our outline.
bool ExcursionWithin(const Excursion& a, const Excursion& b, const std::vector<MergePoint>& ours);
// Splices the stretches where the other polygon's boundary leaves ours into our outline;
// marks the other polygon and returns true when it fused anything.
bool FusePolygon(std::vector<MergePoint>& ours, MergePolygonEntry& other);
