// The path planner: from a start to a destination round the obstacle polygons of a
// table, with the start and destination moved out of (or into) polygons by their type.
#include "Polygon.h"

#include "KernelErrorMgr.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace {

constexpr const char* kModule = "Polygon";
constexpr int kLineTooManyPolygons = 823;
constexpr int kLinePathTooLong = 1209;
constexpr int kLineEndsTooLong = 1366;

constexpr int kMaxPathPoints = kPathBufferPoints - 1; // the end marker takes the last place
constexpr int64_t kBorderLength = 0x7FFFFFFF;
constexpr int64_t kNoFit = std::numeric_limits<int64_t>::max();

// The path under construction: count points, then the end marker.
struct PathBuffer {
    std::array<PolyPoint, kPathBufferPoints> points;
    int count = 0;

    PathBuffer() { points.fill({kPathUnset, kPathUnset}); }
    bool Push(PolyPoint p) {
        if (count >= kMaxPathPoints)
            return false;
        points[count++] = p;
        return true;
    }
    void Close() { points[count] = {kPathEndMarker, kPathEndMarker}; }
    void Erase(int first, int last) { // points first .. last - 1
        std::copy(points.begin() + last, points.begin() + count, points.begin() + first);
        count -= last - first;
    }
};

// Where the straight line meets one polygon and which way round it the walker goes.
struct PathCrossing {
    PolyPoint entry;
    PolyPoint exit;
    int direction = 0;   // +1 vertices in order, -1 backwards, 2 neither way is usable
    int entryVertex = 0; // the first vertex walked
    int exitVertex = 0;  // the last vertex walked
    const std::vector<PolyPoint>* polygon = nullptr;
};

using Candidates = std::vector<const PolygonListEntry*>;

int Wrap(int index, int n) {
    return ((index % n) + n) % n;
}

// Length of the walk from `from` over `steps` vertices starting at `first` in direction
// `step` to `to`; notes whether any link runs along the border.
int64_t PolygonWalkLength(PolyPoint from, const std::vector<PolyPoint>& v, int first, int steps,
                          int step, PolyPoint to, const ScreenBorder& border, bool& onBorder) {
    const int n = static_cast<int>(v.size());
    int64_t length = 0;
    PolyPoint previous = from;
    for (int s = 0; s < steps; ++s) {
        const PolyPoint next = v[Wrap(first + s * step, n)];
        length += ApproxDistance(previous, next);
        onBorder = onBorder || border.Holds(previous, next);
        previous = next;
    }
    length += ApproxDistance(previous, to);
    onBorder = onBorder || border.Holds(previous, to);
    return length;
}

// Which way round the polygon the segment a->b goes: 0 when it does not cross it.
int ChoosePolygonSide(PolyPoint a, PolyPoint b, const std::vector<PolyPoint>& v,
                      const ScreenBorder& border, PathCrossing& crossing) {
    const PolygonContacts contacts = IntersectPolygon(a, b, v);
    if (contacts.count == 0 || contacts.entryEdge == contacts.exitEdge)
        return 0;
    const int n = static_cast<int>(v.size());
    const int forwardSteps = Wrap(contacts.exitEdge - contacts.entryEdge, n);
    bool forwardBorder = false;
    bool backwardBorder = false;
    const int64_t forward =
        PolygonWalkLength(contacts.entry, v, contacts.entryEdge + 1, forwardSteps, +1,
                          contacts.exit, border, forwardBorder);
    const int64_t backward =
        PolygonWalkLength(contacts.entry, v, contacts.entryEdge, n - forwardSteps, -1,
                          contacts.exit, border, backwardBorder);
    crossing.entry = contacts.entry;
    crossing.exit = contacts.exit;
    crossing.polygon = &v;
    if (forwardBorder && backwardBorder) {
        crossing.direction = 2;
    } else if (!forwardBorder && (backwardBorder || forward < backward)) {
        crossing.direction = +1;
        crossing.entryVertex = Wrap(contacts.entryEdge + 1, n);
        crossing.exitVertex = contacts.exitEdge;
    } else {
        crossing.direction = -1;
        crossing.entryVertex = contacts.entryEdge;
        crossing.exitVertex = Wrap(contacts.exitEdge + 1, n);
    }
    return crossing.direction;
}

// The crossings of from->to with the candidates, nearest entry first.
std::vector<PathCrossing> FindPathCrossings(PolyPoint from, PolyPoint to,
                                            const Candidates& candidates,
                                            const ScreenBorder& border) {
    std::vector<PathCrossing> crossings;
    if (from == to)
        return crossings;
    auto beats = [&](const PathCrossing& fresh, const PathCrossing& record) {
        if (record.entry.x != from.x)
            return std::abs(fresh.entry.x - from.x) < std::abs(record.entry.x - from.x);
        if (record.entry.y != from.y)
            return std::abs(fresh.entry.y - from.y) < std::abs(record.entry.y - from.y);
        return false;
    };
    for (const PolygonListEntry* polygon : candidates) {
        PathCrossing crossing;
        if (ChoosePolygonSide(from, to, polygon->points, border, crossing) == 0)
            continue;
        auto place = std::find_if(crossings.begin(), crossings.end(),
                                  [&](const PathCrossing& r) { return beats(crossing, r); });
        crossings.insert(place, crossing);
    }
    return crossings;
}

bool SegmentBlocked(PolyPoint a, PolyPoint b, const Candidates& candidates) {
    for (const PolygonListEntry* polygon : candidates)
        if (IntersectPolygon(a, b, polygon->points).count > 0)
            return true;
    return false;
}

// The path from, round each crossing of the chain, to; false when it does not fit.
// With a level, repeated points are dropped and the path is straightened wherever a
// shortcut meets no polygon.
bool BuildPathPoints(PolyPoint from, PolyPoint to, const std::vector<PathCrossing>& chain,
                     const Candidates& candidates, int level, PathBuffer& path) {
    path = PathBuffer();
    bool fits = path.Push(from);
    for (const PathCrossing& crossing : chain) {
        const std::vector<PolyPoint>& v = *crossing.polygon;
        const int n = static_cast<int>(v.size());
        const int steps =
            Wrap((crossing.exitVertex - crossing.entryVertex) * crossing.direction, n);
        fits = fits && path.Push(crossing.entry);
        for (int s = 0; s <= steps && fits; ++s)
            fits = path.Push(v[Wrap(crossing.entryVertex + s * crossing.direction, n)]);
        fits = fits && path.Push(crossing.exit);
    }
    fits = fits && path.Push(to);
    if (!fits)
        return false;

    if (level != 0 && path.count >= 3) {
        int kept = 1;
        for (int i = 1; i < path.count; ++i)
            if (!(path.points[i] == path.points[kept - 1]))
                path.points[kept++] = path.points[i];
        path.count = kept;

        int last = path.count - 1;
        int i = 0;
        int j = last;
        while (i < last - 1) {
            if (SegmentBlocked(path.points[i], path.points[j], candidates)) {
                if (i + 2 < j) {
                    --j;
                    continue;
                }
            } else {
                path.Erase(i + 1, j);
                last = path.count - 1;
            }
            ++i;
            j = last;
        }
    }
    path.Close();
    return true;
}

int64_t PathLength(const PathBuffer& path, const ScreenBorder& border) {
    int64_t length = 0;
    for (int i = 0; i + 1 < path.count; ++i) {
        if (border.Holds(path.points[i], path.points[i + 1]))
            return kBorderLength;
        length += ApproxDistance(path.points[i], path.points[i + 1]);
    }
    return length;
}

void SetDirection(PathCrossing& crossing, int direction) {
    if (crossing.direction == direction)
        return;
    const int n = static_cast<int>(crossing.polygon->size());
    const int shift = direction == -1 ? -1 : +1;
    crossing.entryVertex = Wrap(crossing.entryVertex + shift, n);
    crossing.exitVertex = Wrap(crossing.exitVertex - shift, n);
    crossing.direction = direction;
}

void FindPolygonPath(PolyPoint from, PolyPoint to, const Candidates& candidates, int level,
                     const ScreenBorder& border, PathBuffer& path) {
    if (static_cast<int>(candidates.size()) > kMaxSearchPolygons)
        KernelErrorMgr::FatalNumAt(kModule, kLineTooManyPolygons, kFatalTooManyAvoidPolygons);

    // Follow the line from crossing to crossing. Each crossing walks at least one vertex,
    // so a chain longer than all vertices together only repeats itself: it ends there.
    size_t maxChain = 0;
    for (const PolygonListEntry* polygon : candidates)
        maxChain += polygon->points.size();
    std::vector<PathCrossing> chain;
    PolyPoint current = from;
    while (chain.size() < maxChain) {
        std::vector<PathCrossing> crossings = FindPathCrossings(current, to, candidates, border);
        if (crossings.empty())
            break;
        if (crossings.front().direction == 2) {
            to = crossings.front().entry;
            break;
        }
        chain.push_back(crossings.front());
        current = chain.back().exit;
    }

    if (level > 1 && chain.size() > 1) {
        // Try both ways round the first polygons; keep the first shortest combination.
        const int k = static_cast<int>(std::min<size_t>(chain.size(), 3));
        const int combinations = 1 << k;
        int currentChoice = 0;
        for (int i = 0; i < k; ++i)
            if (chain[i].direction == +1)
                currentChoice |= 1 << i;
        int best = currentChoice;
        int64_t bestLength = kNoFit;
        for (int step = 0; step < combinations; ++step) {
            const int choice = (currentChoice + step) % combinations;
            for (int i = 0; i < k; ++i)
                SetDirection(chain[i], (choice >> i) & 1 ? +1 : -1);
            const int64_t length = BuildPathPoints(from, to, chain, candidates, level, path)
                                       ? PathLength(path, border)
                                       : kNoFit;
            if (length < bestLength) {
                bestLength = length;
                best = choice;
            }
        }
        for (int i = 0; i < k; ++i)
            SetDirection(chain[i], (best >> i) & 1 ? +1 : -1);
    }
    if (!BuildPathPoints(from, to, chain, candidates, level, path))
        KernelErrorMgr::FatalNumAt(kModule, kLinePathTooLong, kFatalPathTooLong);
}

// How the path runs for a start state and an end state (0 open, 1 nearest access, 2
// barred), without and with optimisation: from the start or its nearest boundary point,
// to the destination or its nearest boundary point, then the real start put in front and
// the real destination put after.
struct PathLeg {
    bool fromNearest;
    bool toNearest;
    bool prependStart;
    bool appendDest;
};
constexpr PathLeg kPathLegs[3][3][2] = {
    {{{false, false, false, false}, {false, false, false, false}},
     {{false, false, false, false}, {false, true, false, true}},
     {{false, true, false, false}, {false, true, false, false}}},
    {{{false, false, false, false}, {true, false, true, false}},
     {{false, false, false, false}, {true, true, true, true}},
     {{false, true, false, false}, {true, true, true, false}}},
    {{{true, false, false, false}, {true, false, true, false}},
     {{true, false, false, false}, {true, true, true, true}},
     {{true, true, false, false}, {true, true, true, false}}},
};

// Drops repeated consecutive vertices (the last repeating the first included).
std::vector<PolyPoint> DistinctVertices(const std::vector<PolyPoint>& v) {
    std::vector<PolyPoint> out;
    for (const PolyPoint& p : v)
        if (out.empty() || !(out.back() == p))
            out.push_back(p);
    while (out.size() > 1 && out.back() == out.front())
        out.pop_back();
    return out;
}

} // namespace

std::vector<PolyPoint> ComputeAvoidPath(PolyPoint start, PolyPoint dest, const PolygonTable& table,
                                        int level, int width, int height) {
    const ScreenBorder border{width, height};

    // The search works on its own copy of the polygons it may use.
    PolygonTable work;
    for (const PolygonListEntry& entry : table) {
        if (entry.type > kPolygonContaining || (entry.type == kPolygonPassable && level == 0))
            continue;
        work.push_back({DistinctVertices(entry.points), entry.type, entry.flags});
    }

    // Start pass: where the walker may leave from.
    int startState = 0;
    int endState = 0;
    PolyPoint startAt = start;
    PolyPoint destAt = dest;
    for (size_t i = 0; i < work.size();) {
        PolygonListEntry& polygon = work[i];
        bool inside = PointInPolygon(start, polygon.points) != 0;
        if (!inside && polygon.type == kPolygonContaining) {
            if (NearestPolygonPoint(start, polygon.points, true, border).distance >= 2) {
                // Outside a containing polygon: an obstacle seen from outside.
                std::reverse(polygon.points.begin(), polygon.points.end());
                polygon.type = kPolygonBarred;
                polygon.flags |= kPolygonReversed;
            } else {
                inside = true;
            }
        }
        bool remove = false;
        if (inside) {
            switch (polygon.type) {
            case kPolygonPassable:
                remove = true;
                break;
            case kPolygonNearestAccess:
                startState = 1;
                if (level != 0)
                    startAt = NearestPolygonPoint(start, polygon.points, true, border).point;
                else
                    remove = true;
                break;
            case kPolygonBarred:
                startState = 2;
                startAt = NearestPolygonPoint(start, polygon.points, true, border).point;
                break;
            case kPolygonContaining:
                if (PointInPolygon(dest, polygon.points) == 0) {
                    endState = 2;
                    if (level != 0) {
                        destAt = NearestPolygonPoint(dest, polygon.points, false, border).point;
                    } else {
                        const PolygonContacts contacts =
                            IntersectPolygon(start, dest, polygon.points);
                        destAt =
                            contacts.count > 0
                                ? contacts.entry
                                : NearestPolygonPoint(dest, polygon.points, false, border).point;
                    }
                }
                break;
            }
        }
        if (remove)
            work.erase(work.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }

    // Destination pass: where the walker may arrive.
    for (size_t i = 0; i < work.size();) {
        PolygonListEntry& polygon = work[i];
        bool remove = false;
        if (polygon.type != kPolygonContaining && PointInPolygon(dest, polygon.points) != 0) {
            switch (polygon.type) {
            case kPolygonPassable:
                endState = 0;
                remove = true;
                break;
            case kPolygonNearestAccess:
                endState = 1;
                if (level != 0)
                    destAt = NearestPolygonPoint(dest, polygon.points, true, border).point;
                else
                    remove = true;
                break;
            case kPolygonBarred:
                if (endState != 2) {
                    endState = 2;
                    destAt = NearestPolygonPoint(dest, polygon.points, true, border).point;
                }
                break;
            }
        }
        if (remove)
            work.erase(work.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }

    Candidates candidates;
    for (PolygonListEntry& polygon : work) {
        if (polygon.type == kPolygonContaining)
            polygon.type = kPolygonBarred; // barred from the inside
        candidates.push_back(&polygon);
    }

    PathBuffer path;
    auto find = [&](PolyPoint from, PolyPoint to) {
        FindPolygonPath(from, to, candidates, level, border, path);
    };
    auto prepend = [&](PolyPoint p) {
        if (path.count >= kMaxPathPoints)
            KernelErrorMgr::FatalNumAt(kModule, kLineEndsTooLong, kFatalPathTooLong);
        std::copy_backward(path.points.begin(), path.points.begin() + path.count,
                           path.points.begin() + path.count + 1);
        path.points[0] = p;
        ++path.count;
        path.Close();
    };
    auto append = [&](PolyPoint p) {
        if (!path.Push(p))
            KernelErrorMgr::FatalNumAt(kModule, kLineEndsTooLong, kFatalPathTooLong);
        path.Close();
    };

    const PathLeg& leg = kPathLegs[startState][endState][level != 0 ? 1 : 0];
    find(leg.fromNearest ? startAt : start, leg.toNearest ? destAt : dest);
    if (leg.prependStart)
        prepend(start);
    if (leg.appendDest)
        append(dest);

    return std::vector<PolyPoint>(path.points.begin(), path.points.begin() + path.count + 1);
}
