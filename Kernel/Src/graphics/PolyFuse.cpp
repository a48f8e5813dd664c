// Polygon merge in double precision: rounding and clean-up of outlines, containment and
// the fuse of one list polygon into the working outline.
#include "PolyFuse.h"

#include "KernelErrorMgr.h"
#include "KernelMath.h"
#include "PolygonWalk.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr const char* kModule = "Polyfuse";
// These go into the line argument of FatalNumAt, so the reported positions stay the same when code
// in here moves.
constexpr int kLineTooManyPoints = 34;
constexpr int kLineTooManyExcursions = 346;
constexpr int kLineOutlineTooLong = 454;
constexpr int kLineContainedTooLong = 127;

MergePoint Sub(MergePoint p, MergePoint q) {
    return {p.x - q.x, p.y - q.y};
}
// Left squared because it only serves to compare distances from the same point, where the root
// would change nothing.
double SquaredDistance(MergePoint p, MergePoint q) {
    return Dot(Sub(p, q), Sub(p, q));
}
// Whether r lies within the span of the segment a-b: its x range, its y range when the
// segment is vertical.
bool InSpan(MergePoint r, MergePoint a, MergePoint b) {
    return a.x == b.x ? Between(r.y, a.y, b.y) : Between(r.x, a.x, b.x);
}

// Whether the collinear segments a-b and p-q share a stretch of positive length. Edges
// that only continue one another along a line meet in a point at most and are no
// contact along ours.
bool CollinearOverlap(MergePoint a, MergePoint b, MergePoint p, MergePoint q) {
    // Projects p and q on a-b, scaled so that a is 0 and b is the squared length. For a-b from x 0
    // to 10 and p-q from 10 to 20, the shared part runs from 100 to 100: a mere touch, so false.
    // With p at 5 it runs from 50 to 100 and counts.
    const MergePoint e = Sub(b, a);
    const double length = Dot(e, e);
    const double tp = Dot(Sub(p, a), e);
    const double tq = Dot(Sub(q, a), e);
    return std::max(std::min(tp, tq), 0.0) < std::min(std::max(tp, tq), length);
}

double RoundHalfAway(double v) {
    // Halves move away from zero: 2.5 becomes 3 and -2.5 becomes -3, so mirrored outlines round
    // alike.
    return std::trunc(v + (v > 0 ? 0.5 : v < 0 ? -0.5 : 0.0));
}

int16_t ToWord(double v) {
    // Merged points lie within the inputs' bounds; the clamp keeps the conversion defined.
    return static_cast<int16_t>(std::clamp(RoundHalfAway(v), -32768.0, 32767.0));
}

// The direction of an edge in whole degrees, from its integer-truncated end points.
int EdgeAngle(MergePoint p, MergePoint q) {
    return VectorAngle(static_cast<int32_t>(p.x), static_cast<int32_t>(p.y),
                       static_cast<int32_t>(q.x), static_cast<int32_t>(q.y));
}

// Whether our edge k lies strictly between edges lo and hi going round the outline.
bool EdgeBetween(int lo, int hi, int k) {
    if (lo == hi)
        return false;
    // When lo is above hi the range passes the end of the outline: between edges 4 and 1 of six
    // lie 5 and 0.
    return lo < hi ? lo < k && k < hi : k > lo || k < hi;
}

// Whether an excursion takes our point i out of the outline.
bool PointSkipped(const Excursion& x, int i, const std::vector<MergePoint>& ours) {
    // Leaving and returning on one edge normally skips no point. If the return lies nearer the
    // edge's start than the exit, the excursion went round the whole outline and takes out every
    // point.
    if (x.exitEdge == x.reEdge) {
        const MergePoint p = ours[x.exitEdge];
        return SquaredDistance(p, x.re) < SquaredDistance(p, x.exit);
    }
    // Point k starts edge k, so leaving on edge 1 and returning on edge 3 removes points 2 and 3.
    // The return edge's own start point goes, the exit edge's stays.
    if (x.exitEdge < x.reEdge)
        return x.exitEdge < i && i <= x.reEdge;
    return i > x.exitEdge || i <= x.reEdge;
}

// Follows the other's boundary from the exit on its edge `x.exitVertex` until it comes
// back into ours, summing its turns. The walk goes once round the other polygon at most,
// ending with the exit edge itself (its part before the exit may come back into ours).
// True when it came back turning the polygon's own way.
bool FindReentry(const std::vector<MergePoint>& ours, const std::vector<MergePoint>& w,
                 Excursion& x) {
    const int m = static_cast<int>(ours.size());
    const int n = static_cast<int>(w.size());
    int previous = EdgeAngle(w[x.exitVertex], w[(x.exitVertex + 1) % n]);
    int turning = 0;
    // Step n comes back to the exit edge, which is why the loop includes it.
    for (int step = 1; step <= n; ++step) {
        const int k = (x.exitVertex + step) % n;
        const MergePoint p = w[k];
        const MergePoint q = w[(k + 1) % n];
        const int direction = EdgeAngle(p, q);
        // Normalised to the shorter way round: going from 350 to 10 degrees gives -340, which
        // counts as a turn of 20.
        int turn = direction - previous;
        if (turn > 180)
            turn -= 360;
        else if (turn < -180)
            turn += 360;
        turning += turn;
        previous = direction;
        const MergePoint d = Sub(q, p);
        for (int s = 0; s < m; ++s) {
            // Our edges are tried from the exit edge onwards, and the first accepted contact ends
            // the walk.
            const int edge = (x.exitEdge + s) % m;
            const MergePoint a = ours[edge];
            const MergePoint b = ours[(edge + 1) % m];
            const MergeHit hit = IntersectMergeSegment(a, b, p, q);
            // A contact at the end of the other's edge is left to the next edge, which starts at
            // that same point; otherwise one vertex would count twice.
            if (hit.kind == SegmentContact::None || hit.kind == SegmentContact::EndVertex)
                continue;
            if (Cross(Sub(b, a), d) < 0) // the other's edge does not enter ours here
                continue;
            if (hit.kind == SegmentContact::Collinear && !CollinearOverlap(a, b, p, q))
                continue;
            x.reEdge = edge;
            x.reVertex = k;
            x.re = hit.contact;
            // On a shared line the return point is p when p lies strictly inside our edge,
            // otherwise the start of our edge.
            if (hit.kind == SegmentContact::Collinear)
                x.re = !InSpan(p, a, b) || p == a || p == b ? a : p;
            return turning > 0;
        }
    }
    return false;
}

void KeepExcursion(std::vector<Excursion>& kept, const Excursion& fresh,
                   const std::vector<MergePoint>& ours) {
    for (const Excursion& record : kept)
        if (ExcursionWithin(record, fresh, ours))
            return;
    // Superseded records are flagged, not erased: they go on counting towards kMaxExcursions and
    // swallowing later excursions, while FusePolygon leaves them out of the outline.
    for (Excursion& record : kept)
        if (ExcursionWithin(fresh, record, ours))
            record.superseded = true;
    if (static_cast<int>(kept.size()) >= kMaxExcursions)
        KernelErrorMgr::FatalNumAt(kModule, kLineTooManyExcursions, kFatalTooManyMergeCrossings);
    const MergePoint start = ours[fresh.exitEdge];
    const double along = SquaredDistance(start, fresh.exit);
    // Keeps the records ordered by exit edge and then by distance along it, the order in which
    // FusePolygon splices them in.
    auto place = std::find_if(kept.begin(), kept.end(), [&](const Excursion& r) {
        return r.exitEdge > fresh.exitEdge ||
               (r.exitEdge == fresh.exitEdge && SquaredDistance(start, r.exit) > along);
    });
    kept.insert(place, fresh);
}

// Drops exactly repeated consecutive vertices (the last repeating the first included):
// an edge of no length has no direction to turn by and meets every line.
void DropRepeatedVertices(std::vector<MergePoint>& v) {
    v.erase(std::unique(v.begin(), v.end()), v.end());
    while (v.size() > 1 && v.back() == v.front())
        v.pop_back();
}

} // namespace

// True when b adds nothing beyond a. The tests go from clear to fine: identical ends first, then
// whole edges between the ends, and distances along an edge only when both share one.
// KeepExcursion calls it both ways round, so the argument order matters.
bool ExcursionWithin(const Excursion& a, const Excursion& b, const std::vector<MergePoint>& ours) {
    auto dist = [](MergePoint p, MergePoint q) { return SquaredDistance(p, q); };
    if (a.exit == b.exit && a.re == b.re)
        return true;
    if (EdgeBetween(a.exitEdge, a.reEdge, b.exitEdge) ||
        EdgeBetween(a.exitEdge, a.reEdge, b.reEdge))
        return true;
    if (EdgeBetween(b.exitEdge, b.reEdge, a.exitEdge) ||
        EdgeBetween(b.exitEdge, b.reEdge, a.reEdge))
        return false;
    if (a.exitEdge != a.reEdge) {
        // Both leave on the same edge: the one that leaves earlier contains the other.
        if (b.exitEdge == a.exitEdge) {
            const MergePoint p = ours[a.exitEdge];
            return dist(p, a.exit) < dist(p, b.exit);
        }
        // b stays on the edge where a returns, so it is within a only if it leaves before a's
        // return point.
        if (b.exitEdge == b.reEdge && b.reEdge == a.reEdge) {
            const MergePoint p = ours[a.reEdge];
            return dist(p, b.exit) < dist(p, a.re);
        }
        return false;
    }
    const MergePoint p = ours[a.exitEdge];
    if (dist(p, a.re) < dist(p, a.exit)) // a wraps round the whole outline
        return b.exitEdge != a.exitEdge;
    const MergePoint n = ours[b.exitEdge];
    if (dist(n, b.re) < dist(n, b.exit))
        return false;
    // On a shared edge b must leave strictly between a's two ends. With a leaving at 2 and
    // returning at 8, an exit at 5 is within, while one at exactly 2 is not.
    if (dist(n, b.exit) <= dist(n, a.exit))
        return false;
    return dist(n, b.exit) < dist(n, a.re);
}

void RoundMergePoints(std::vector<MergePoint>& outline) {
    for (MergePoint& p : outline) {
        p.x = RoundHalfAway(p.x);
        p.y = RoundHalfAway(p.y);
    }
    size_t i = 0;
    // The earlier of two close points is dropped and i stays put, so the next point is tested in
    // its place. On one row, x values 10, 10, 11, 30 shrink to 11, 30. The last point is compared
    // with the first, and a lone point, being its own neighbour, is removed.
    while (i < outline.size()) {
        const MergePoint& next = outline[(i + 1) % outline.size()];
        if (std::fabs(outline[i].x - next.x) <= 1.0 && std::fabs(outline[i].y - next.y) <= 1.0)
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void DropCollinearPoints(std::vector<MergePoint>& outline) {
    // Each step either removes a point or moves on, so the fixed number of steps guarantees an
    // end. The three extra let the walk pass the start again after removals there.
    const size_t steps = outline.size() + 3;
    size_t a = 0;
    for (size_t step = 0; step < steps && !outline.empty(); ++step) {
        const size_t n = outline.size();
        const size_t b = (a + 1) % n;
        const size_t c = (a + 2) % n;
        const MergePoint pa = outline[a];
        const MergePoint pb = outline[b];
        const MergePoint pc = outline[c];
        // An exact test against 0 works because cleanUp rounds the coordinates to whole numbers
        // first. It also catches an edge that doubles back on itself, and with two points left c
        // is a, so such an outline collapses to nothing.
        if ((pc.x - pb.x) * (pb.y - pa.y) - (pc.y - pb.y) * (pb.x - pa.x) == 0) {
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(b));
            // b lies before a only when the walk wraps. With a at 3 and b at 0, erasing b moves
            // a's point to index 2.
            if (b < a)
                --a;
        } else {
            a = (a + 1) % n;
        }
    }
}

int PointInMergePolygon(MergePoint point, std::span<const MergePoint> vertices) {
    return PointInsideWalk<double>(point, vertices);
}

MergeHit IntersectMergeSegment(MergePoint a, MergePoint b, MergePoint p, MergePoint q) {
    CountEdgeTest();
    if (p == q)
        return {};
    const MergePoint ab = Sub(b, a);
    const int s1 = Sign(Cross(ab, Sub(p, a)));
    const int s2 = Sign(Cross(ab, Sub(q, a)));
    // Reported even when the segments lie apart on their line, so callers add CollinearOverlap.
    // The contact q is only a filler: FusePolygon and FindReentry put their own point in its
    // place.
    if (s1 == 0 && s2 == 0)
        return {SegmentContact::Collinear, q};
    if (s1 == 0 && InSpan(p, a, b))
        return {SegmentContact::StartVertex, p};
    if (s2 == 0 && InSpan(q, a, b))
        return {SegmentContact::EndVertex, q};
    const MergePoint pq = Sub(q, p);
    const int t1 = Sign(Cross(pq, Sub(a, p)));
    const int t2 = Sign(Cross(pq, Sub(b, p)));
    if (t1 == 0 && InSpan(a, p, q))
        return {SegmentContact::StartTouch, a};
    if (t2 == 0 && InSpan(b, p, q))
        return {SegmentContact::EndTouch, b};
    // A real crossing needs the ends of each segment strictly on opposite sides of the other. That
    // also means the two are not parallel, so the division below cannot be by 0.
    if (s1 * s2 >= 0 || t1 * t2 >= 0)
        return {};
    // For a (0,0), b (10,0), p (4,-2) and q (4,6), t is -32 / -80 = 0.4 and the crossing is at
    // (4,0).
    const double t = Cross(pq, Sub(p, a)) / Cross(pq, ab);
    return {SegmentContact::Crossing, {a.x + ab.x * t, a.y + ab.y * t}};
}

// Gives 1 when other lies within ours, 2 when ours lies within other and 0 otherwise. Vertices
// alone do not settle it: an edge between two inside points can still cut across a notch, hence
// the crossing test. An other without points counts as contained.
int MergeContainment(std::span<const MergePoint> ours, std::span<const MergePoint> other) {
    auto allInside = [](std::span<const MergePoint> points, std::span<const MergePoint> in) {
        return std::all_of(points.begin(), points.end(),
                           [&](const MergePoint& p) { return PointInMergePolygon(p, in) != 0; });
    };
    auto properCrossing = [&] {
        const size_t m = ours.size();
        const size_t n = other.size();
        for (size_t i = 0; i < m; ++i)
            for (size_t j = 0; j < n; ++j)
                if (IntersectMergeSegment(ours[i], ours[(i + 1) % m], other[j], other[(j + 1) % n])
                        .kind == SegmentContact::Crossing)
                    return true;
        return false;
    };
    if (allInside(other, ours))
        return properCrossing() ? 0 : 1;
    if (allInside(ours, other))
        return properCrossing() ? 0 : 2;
    return 0;
}

bool FusePolygon(std::vector<MergePoint>& ours, MergePolygonEntry& other) {
    const std::vector<MergePoint>& w = other.points;
    const int m = static_cast<int>(ours.size());
    const int n = static_cast<int>(w.size());
    if (m < 2 || n < 2)
        return false;

    std::vector<Excursion> kept;
    for (int i = 0; i < m; ++i) {
        const MergePoint a = ours[i];
        const MergePoint b = ours[(i + 1) % m];
        const MergePoint before = ours[(i + m - 1) % m];
        const MergePoint e = Sub(b, a);
        for (int j = 0; j < n; ++j) {
            const MergePoint p = w[j];
            const MergePoint q = w[(j + 1) % n];
            const MergePoint d = Sub(q, p);
            const MergeHit hit = IntersectMergeSegment(a, b, p, q);
            if (hit.kind == SegmentContact::None || hit.kind == SegmentContact::EndVertex)
                continue;
            MergePoint contact = hit.contact;
            if (hit.kind == SegmentContact::Collinear) {
                // Running back along our edge and past our point i, it leaves there.
                if (!(CollinearOverlap(a, b, p, q) && Dot(e, d) <= 0 && !InSpan(q, a, b) &&
                      (a.y - before.y) * d.x - (a.x - before.x) * d.y >= 0))
                    continue;
                contact = a;
            }
            // Exits need a cross product of 0 or less, while FindReentry wants 0 or more. Parallel
            // edges pass both tests and are judged by the collinear conditions alone.
            if (Cross(e, d) > 0) // the other's edge does not leave ours here
                continue;
            Excursion x;
            x.exitEdge = i;
            x.exitVertex = j;
            x.exit = contact;
            // An exit whose walk does not return, or returns with a total turn of 0 or less, is
            // dropped.
            if (FindReentry(ours, w, x))
                KeepExcursion(kept, x, ours);
        }
    }
    if (kept.empty())
        return false;

    // Raising the type past kMergeUsed is what makes MergePolygons pass over this entry from now
    // on. It happens only once an excursion is kept, so a false result leaves both polygons
    // unchanged.
    other.type = static_cast<uint8_t>(other.type + kMergeUsed);
    std::vector<MergePoint> outline;
    auto push = [&](MergePoint p) {
        if (static_cast<int>(outline.size()) >= kMaxMergePoints)
            KernelErrorMgr::FatalNumAt(kModule, kLineOutlineTooLong, kFatalMergedPolygonTooLong);
        outline.push_back(p);
    };
    for (int i = 0; i < m; ++i) {
        const bool skipped = std::any_of(kept.begin(), kept.end(), [&](const Excursion& x) {
            return !x.superseded && PointSkipped(x, i, ours);
        });
        if (!skipped)
            push(ours[i]);
        for (const Excursion& x : kept) {
            if (x.superseded || x.exitEdge != i)
                continue;
            if (!(x.exit == ours[i]))
                push(x.exit);
            // The end test sits after the push because reVertex may equal exitVertex, in which
            // case the whole polygon is copied. With five vertices, exit 3 and return 1, the
            // vertices 4, 0 and 1 are added.
            for (int v = (x.exitVertex + 1) % n;; v = (v + 1) % n) {
                push(w[v]);
                if (v == x.reVertex)
                    break;
            }
            if (!(x.re == w[x.reVertex]))
                push(x.re);
        }
    }
    if (outline.size() > 1 && outline.back() == outline.front())
        outline.pop_back();
    // Replaced only now, since the skip tests and exit points above refer to the old outline by
    // index.
    ours = std::move(outline);
    return true;
}

// Returns an empty list when the outline has fewer than three points left after cleaning. Entries
// merged by then keep their used mark.
std::vector<PolyPoint> MergePolygons(std::span<const PolyPoint> points, MergeTable& table) {
    if (points.size() > static_cast<size_t>(kMaxMergePoints))
        KernelErrorMgr::FatalNumAt(kModule, kLineTooManyPoints, kFatalMergeInputTooLong);
    std::vector<MergePoint> ours;
    for (const PolyPoint& p : points)
        ours.push_back({double(p.x), double(p.y)});

    auto cleanUp = [&] {
        RoundMergePoints(ours);
        if (ours.size() < 3)
            return false;
        DropCollinearPoints(ours);
        return ours.size() >= 3;
    };
    if (!cleanUp())
        return {};

    for (MergePolygonEntry& entry : table)
        DropRepeatedVertices(entry.points);

    // Containment is settled for the whole table before any fusing, so that swallowed polygons
    // take no part in it. When an entry contains ours, its points become the outline and later
    // entries are compared with those.
    for (MergePolygonEntry& entry : table) {
        if (entry.type >= kMergeUsed)
            continue;
        switch (MergeContainment(ours, entry.points)) {
        case 1:
            entry.type = static_cast<uint8_t>(entry.type + kMergeUsed);
            break;
        case 2:
            if (entry.points.size() > static_cast<size_t>(kMaxMergePoints))
                KernelErrorMgr::FatalNumAt(kModule, kLineContainedTooLong,
                                           kFatalMergedPolygonTooLong);
            ours = entry.points;
            entry.type = static_cast<uint8_t>(entry.type + kMergeUsed);
            break;
        default:
            break;
        }
    }

    // Each remaining entry gets one try, in table order, against the outline as grown so far.
    // Cleaning after every fuse gives the next one whole coordinates and no leftover collinear
    // points.
    for (MergePolygonEntry& entry : table) {
        if (entry.type >= kMergeUsed)
            continue;
        if (FusePolygon(ours, entry) && !cleanUp())
            return {};
    }

    std::vector<PolyPoint> outline;
    for (const MergePoint& p : ours)
        outline.push_back({ToWord(p.x), ToWord(p.y)});
    return outline;
}
