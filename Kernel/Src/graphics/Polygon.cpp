// Integer polygon geometry: point in polygon, distances, the nearest boundary point and
// the contacts of a segment with an edge and with a polygon.
#include "Polygon.h"

#include "PolygonWalk.h"

#include <cstdlib>
#include <limits>

namespace {

// One tally for the whole program, raised once per IntersectSegment call and not reset here, so
// the cost of a single search is the difference between two readings.
uint64_t gEdgeTests = 0;

// Vectors of 16-bit points, with room for any difference and product.
struct Vec {
    // Differences of 16-bit coordinates reach 65535, so a cross or dot product can reach about
    // 2^33, beyond 32 bits.
    int64_t x;
    int64_t y;
};
Vec Sub(PolyPoint p, PolyPoint q) {
    return {int64_t{p.x} - q.x, int64_t{p.y} - q.y};
}
Vec Neg(Vec v) {
    return {-v.x, -v.y};
}
int64_t SquaredDistance(PolyPoint p, PolyPoint q) {
    return Dot(Sub(p, q), Sub(p, q));
}

// num / den (den > 0) to the nearest integer, halves away from zero.
int64_t RoundedQuotient(int64_t num, int64_t den) {
    // Adding half the divisor before the truncating division does the rounding, with everything
    // doubled to stay integral: -7 / 2 gives (14 + 2) / 4 = 4, then -4.
    const int64_t q = (2 * std::llabs(num) + den) / (2 * den);
    return num < 0 ? -q : q;
}

// Whether r lies within squared distance 2 of the edge p->q (p != q): of the
// perpendicular foot when r projects onto the edge, else of the nearer end.
bool NearEdge(PolyPoint r, PolyPoint p, PolyPoint q) {
    const Vec d = Sub(q, p);
    // With p == q both products are zero and the cross product too, so any point would count as
    // near; callers must rule that case out first.
    if (Dot(Sub(r, p), d) >= 0 && Dot(Sub(r, q), Neg(d)) >= 0) {
        const __int128 cross = Cross(d, Sub(r, p));
        // Compares the squared perpendicular distance with 2 without a root or division. For the
        // edge (0,0)-(10,0), point (5,1) gives 100 <= 200 and is near, (5,2) gives 400 and is not.
        // The square can reach about 2^66, hence the 128-bit type.
        return cross * cross <= __int128{2} * Dot(d, d);
    }
    return SquaredDistance(r, p) <= 2 || SquaredDistance(r, q) <= 2;
}

// Whether the direction w points into the corner P0-P1-P2 of the polygon (its inside
// lies to the side where the cross product of an edge with a direction is positive).
bool InsideCorner(Vec w, PolyPoint p0, PolyPoint p1, PolyPoint p2) {
    const Vec e1 = Sub(p1, p0);
    const Vec e2 = Sub(p2, p1);
    // A convex or straight corner is the overlap of the inner sides of both edges, a reflex one
    // their union. The strict tests leave out a direction running along an edge that bounds the
    // corner.
    if (Cross(e1, e2) >= 0)
        return Cross(e2, w) > 0 && Cross(e1, w) > 0;
    return Cross(e2, w) > 0 || Cross(e1, w) > 0;
}

} // namespace

void CountEdgeTest() {
    ++gEdgeTests;
}

uint64_t PolygonEdgeTests() {
    return gEdgeTests;
}

int PointInPolygon(PolyPoint point, std::span<const PolyPoint> vertices) {
    return PointInsideWalk<int64_t>(point, vertices);
}

bool ScreenBorder::Holds(PolyPoint p, PolyPoint q) const {
    if (p.x == q.x && p.y != q.y)
        return p.x == 0 || p.x == width - 1;
    if (p.y == q.y && p.x != q.x)
        return p.y == 0 || p.y == height - 1;
    return false;
}

int32_t ApproxDistance(PolyPoint p, PolyPoint q) {
    const int64_t a = std::llabs(int64_t{p.x} - q.x);
    const int64_t b = std::llabs(int64_t{p.y} - q.y);
    const int64_t big = a > b ? a : b;
    const int64_t small = a > b ? b : a;
    // The longer side stands for the distance until the shorter reaches about 0.6 of it, then 1.3
    // times the longer: (10,5) gives 10, (10,6) gives 13. The result is 0 only for equal points,
    // which lets NearestPolygonPoint divide by it.
    return static_cast<int32_t>(small * 10 / 6 < big ? big : big * 13 / 10);
}

NearestPoint NearestPolygonPoint(PolyPoint p, std::span<const PolyPoint> vertices, bool skipBorder,
                                 const ScreenBorder& border) {
    NearestPoint best;
    best.point = p;
    auto consider = [&](int32_t distance, PolyPoint at) {
        // The strict comparison keeps the earliest edge on a tie.
        if (distance < best.distance) {
            best.distance = distance;
            best.point = at;
        }
    };
    const size_t n = vertices.size();
    for (size_t k = 0; k < n; ++k) {
        const PolyPoint a = vertices[k];
        const PolyPoint b = vertices[(k + 1) % n];
        if (skipBorder && border.Holds(a, b))
            continue;
        if (a == b) {
            // A repeated vertex is an edge of no length: only the vertex itself is near.
            consider(ApproxDistance(p, a), a);
            continue;
        }
        const Vec d = Sub(b, a);
        const Vec u = Sub(a, p);
        const Vec v = Sub(b, p);
        // The perpendicular foot falls before a or past b, so only the two ends can be nearest.
        if (Dot(u, d) > 0 || Dot(v, d) < 0) {
            consider(ApproxDistance(p, a), a);
            consider(ApproxDistance(p, b), b);
            continue;
        }
        const int64_t cross = Cross(u, d);
        const int64_t length = Dot(d, d);
        // Dividing by the approximate length makes this an estimate on slanted edges, while the
        // foot uses the exact squared length. For p (5,3) and the edge (0,0)-(10,0), cross is 30,
        // the distance 3 and the foot (5,0).
        const int64_t distance = std::llabs(cross / ApproxDistance(a, b));
        const PolyPoint foot{static_cast<int16_t>(p.x + RoundedQuotient(d.y * cross, length)),
                             static_cast<int16_t>(p.y + RoundedQuotient(-d.x * cross, length))};
        consider(static_cast<int32_t>(distance), foot);
    }
    return best;
}

SegmentHit IntersectSegment(PolyPoint a, PolyPoint b, PolyPoint p, PolyPoint q) {
    CountEdgeTest();
    if (p == q)
        return {};
    const Vec ab = Sub(b, a);
    const int s1 = Sign(Cross(ab, Sub(p, a)));
    const int s2 = Sign(Cross(ab, Sub(q, a)));
    // Only the line is compared here, not the overlap, so a collinear edge may lie wholly beyond a
    // or b; IntersectPolygon checks the position itself. A segment with a == b also ends here for
    // any edge with distinct ends.
    if (s1 == 0 && s2 == 0)
        return {SegmentContact::Collinear, q};
    auto inRange = [&](PolyPoint r) {
        return a.x == b.x ? Between(r.y, a.y, b.y) : Between(r.x, a.x, b.x);
    };
    if (s1 == 0 && inRange(p))
        return {SegmentContact::StartVertex, p};
    if (s2 == 0 && inRange(q))
        return {SegmentContact::EndVertex, q};
    // The tolerant end tests come before the crossing test, so a crossing close to a or b is
    // reported as a touch at that end, not as a separate rounded point.
    if (NearEdge(a, p, q))
        return {SegmentContact::StartTouch, a};
    if (NearEdge(b, p, q))
        return {SegmentContact::EndTouch, b};
    const Vec pq = Sub(q, p);
    if (s1 * s2 >= 0 || Sign(Cross(pq, Sub(a, p))) * Sign(Cross(pq, Sub(b, p))) >= 0)
        return {};

    // The crossing at a + (b - a) t; each coordinate is rounded away from zero when
    // cross(p - q, b - a) is positive and toward zero when it is negative.
    const int64_t denominator = Cross(Neg(pq), ab);
    if (denominator == 0)
        return {SegmentContact::Crossing, p};
    const int64_t den = std::llabs(denominator);
    const int64_t t = std::llabs(Cross(Neg(pq), Sub(p, a)));
    auto coordinate = [&](int16_t start, int64_t delta) {
        const int64_t num = int64_t{start} * den + delta * t;
        int64_t value = num / den;
        // Division truncates toward zero, so only the positive case needs a step outward. Segment
        // (0,0)-(10,0) meets (4,-5)->(5,5) at x = 4.5 and yields 5; the same edge reversed yields
        // 4.
        if (denominator > 0 && num % den != 0)
            value += num < 0 ? -1 : 1;
        return static_cast<int16_t>(value);
    };
    return {SegmentContact::Crossing, {coordinate(a.x, ab.x), coordinate(a.y, ab.y)}};
}

PolygonContacts IntersectPolygon(PolyPoint a, PolyPoint b, std::span<const PolyPoint> vertices) {
    PolygonContacts result;
    result.entry = a;
    result.exit = b;
    const size_t n = vertices.size();
    if (n == 0)
        return result;
    const Vec w = Sub(b, a);
    auto atA = [&](PolyPoint r) { return SquaredDistance(r, a) <= 2; };
    auto atB = [&](PolyPoint r) { return SquaredDistance(r, b) <= 2; };
    int64_t bestA = std::numeric_limits<int64_t>::max();
    int64_t bestB = bestA;

    // Each edge is classified once: the loop looks one edge ahead, because an end vertex depends
    // on what follows, and the last edge reuses this first result.
    const SegmentHit firstHit = IntersectSegment(a, b, vertices[0], vertices[1 % n]);
    SegmentHit nextHit = firstHit;
    for (size_t k = 0; k < n; ++k) {
        const PolyPoint p0 = vertices[k];
        const PolyPoint p1 = vertices[(k + 1) % n];
        const PolyPoint p2 = vertices[(k + 2) % n];
        const SegmentHit hit = nextHit;
        nextHit = k + 1 < n ? IntersectSegment(a, b, p1, p2) : firstHit;

        bool counts = false;
        PolyPoint contact = hit.contact;
        switch (hit.kind) {
        case SegmentContact::None:
        case SegmentContact::StartVertex: // the edge before handles that vertex
            break;
        case SegmentContact::Collinear:
            contact = p1;
            // The contact is the edge's far vertex. At an end of the segment it counts when the
            // edge runs toward the other end's direction; elsewhere it must lie strictly between a
            // and b and be a reflex corner.
            if (atA(p1))
                counts = Dot(Sub(p1, p0), w) > 0;
            else if (atB(p1))
                counts = Dot(Sub(p1, p0), w) < 0;
            else
                counts = Dot(Sub(p1, a), Sub(p1, b)) < 0 && Cross(Sub(p1, p0), Sub(p2, p0)) < 0;
            break;
        case SegmentContact::EndVertex:
            contact = p1;
            if (nextHit.kind == SegmentContact::Collinear) {
                counts =
                    !(atA(p1) && Dot(w, Sub(p2, p1)) > 0) && Cross(Sub(p1, p0), Sub(p2, p1)) < 0;
            } else if (Sign(Cross(w, Sub(p0, a))) * Sign(Cross(w, Sub(p2, a))) > 0) {
                // Both neighbours lie on one side of the segment, so the boundary only touches it
                // at p1. The contact counts if the segment runs through the corner's inside; away
                // from its ends, looking back toward a is enough, since both directions then give
                // the same answer.
                const Vec into = atA(p1) ? w : atB(p1) ? Neg(w) : Sub(a, p1);
                counts = InsideCorner(into, p0, p1, p2);
            } else if (atA(p1)) {
                counts = Cross(Sub(p1, p0), w) > 0;
            } else if (atB(p1)) {
                counts = Cross(Sub(p1, p0), w) < 0;
            } else {
                counts = true;
            }
            break;
        case SegmentContact::StartTouch:
            // Counts only when the segment leaves a toward the inner side, so a start on the
            // boundary that heads outward is no contact. This and the other sign tests depend on
            // the vertex order that puts the inside on the positive side.
            counts = Cross(Sub(p1, p0), w) > 0;
            break;
        case SegmentContact::EndTouch:
            // The mirror case at b: arriving from outside does not count, while a segment parallel
            // to the edge does, unlike at the start.
            counts = Cross(Sub(p1, p0), w) <= 0;
            break;
        case SegmentContact::Crossing:
            counts = true;
            break;
        }
        if (!counts)
            continue;
        ++result.count;
        const int64_t toA = SquaredDistance(contact, a);
        // Entry and exit are tracked separately, so a single contact serves as both; on equal
        // distances the lower edge index stays.
        if (toA < bestA) {
            bestA = toA;
            result.entry = contact;
            result.entryEdge = static_cast<int>(k);
        }
        const int64_t toB = SquaredDistance(contact, b);
        if (toB < bestB) {
            bestB = toB;
            result.exit = contact;
            result.exitEdge = static_cast<int>(k);
        }
    }
    return result;
}
