// Motion kernel functions: base rectangles, loops from headings, collisions between
// actors, Bresenham movement of a mover's client, jumps and polygon paths.
//
// Script values are outside input: products of coordinates and steps are formed in 64
// bits, a mover or client that a message disposed is not written to, and a point count
// never reads past its Array.
#include "KernelCallsMotion.h"
#include "Array.h"
#include "CelRect.h"
#include "KernelArgs.h"
#include "KernelErrorMgr.h"
#include "KernelMath.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "PMachine.h"
#include "PolyFuse.h"
#include "Polygon.h"
#include "ScreenItem.h"
#include "ScriptObject.h"
#include "ScriptObjectModel.h"
#include "SelectorTable.h"
#include "Singletons.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr const char* kModule = "Kcall";
// Fixed numbers given to FatalNumAt, so edits that shift the lines of this file do not change
// them.
constexpr int kBresenGuardLine = 4063;
constexpr int kInPolygonLine = 4567;
constexpr int kDefaultOptimisation = 1;
constexpr int32_t kScreenWidth = 640;
constexpr int32_t kScreenHeight = 480;
constexpr int kMinPolygonPoints = 3;
constexpr uint16_t kScaleExplicit = 1;

// Sign-extends the 16-bit property, so 0xFFFF reads as -1. Callers that read a handle this way
// cast it back to uint16_t, which restores the original bits.
int32_t Prop(uint16_t object, int selector) {
    return static_cast<int16_t>(GetObjectProperty(object, selector, true));
}

// Keeps the low 16 bits: -3 is stored as 0xFFFD and Prop reads it back as -3, but 40000 would come
// back as -25536.
void SetProp(uint16_t object, int selector, int64_t value) {
    ScriptObject::Of(object).SetProperty(selector, static_cast<uint16_t>(value), true);
}

int64_t Abs64(int64_t v) {
    return v < 0 ? -v : v;
}

struct BaseRect {
    int32_t left, top, right, bottom;
};

BaseRect BaseOf(uint16_t object) {
    return {Prop(object, kSelBaseLeft), Prop(object, kSelBaseTop), Prop(object, kSelBaseRight),
            Prop(object, kSelBaseBottom)};
}

// Right and bottom are exclusive, so rectangles that merely share an edge do not overlap: with x
// ranges 0 to 10 and 10 to 20 the test 10 < 10 fails.
bool Overlap(const BaseRect& a, const BaseRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The points of a polygon object as a table of x, y pairs: at most the pairs its points
// Array holds.
// The points Array of a polygon object (its points object's data), or 0.
uint16_t PointsArray(uint16_t polygon) {
    // The points property must name an object before its data is read; otherwise 0 stands for no
    // Array.
    const uint16_t holder = static_cast<uint16_t>(Prop(polygon, kSelPoints));
    return ScriptObject::IsObject(holder) ? GetObjectProperty(holder, kSelData, true) : 0;
}

std::vector<PolyPoint> PolygonPoints(uint16_t polygon) {
    ScriptObjectModel& model = TheScriptObjectModel();
    const int32_t count = Prop(polygon, kSelSize);
    const uint16_t array = PointsArray(polygon);
    const MemHandle h(array);
    // Two words make a point and an odd last word is dropped. An Array of 9 words offers 4 points,
    // so a size property of 6 is cut to 4 and one of -1 to 0.
    const int32_t available =
        array != 0 && h.IsValid() && h.Type() == MemType::Array ? Array(array).size() / 2 : 0;
    const int32_t taken = std::clamp(count, 0, available);
    std::vector<int16_t> words(2 * static_cast<size_t>(taken));
    // A failed read gives no points at all rather than points of zeros.
    if (taken > 0 && !model.ReadWords(array, words))
        words.clear();
    std::vector<PolyPoint> points;
    for (size_t i = 0; i + 1 < words.size(); i += 2)
        points.push_back({words[i], words[i + 1]});
    return points;
}

} // namespace

// Sets the base rectangle that KCantBeHere compares. The cel gives the left and right edges; top
// and bottom come from y and the y step alone.
void KBaseSetter(uint16_t* args) {
    const uint16_t object = KernelArg(args, 1);
    ScriptObject::CheckObject(object);
    const int32_t y = Prop(object, kSelY);
    Qel_Rect rect;
    // Tested as a bit, so other bits of the scale signal have no effect here. Without it the scale
    // properties are not used.
    if ((GetObjectProperty(object, kSelScaleSignal, true) & kScaleExplicit) != 0)
        CalcScaledCelRect(Prop(object, kSelView), Prop(object, kSelLoop), Prop(object, kSelCel),
                          Prop(object, kSelX), y, Prop(object, kSelZ), Prop(object, kSelScaleX),
                          Prop(object, kSelScaleY), rect);
    else
        CalcCelRect(Prop(object, kSelView), Prop(object, kSelLoop), Prop(object, kSelCel),
                    Prop(object, kSelX), y, Prop(object, kSelZ), rect);
    SetProp(object, kSelBaseLeft, rect.left);
    SetProp(object, kSelBaseRight, rect.right);
    // The bottom is exclusive and the height equals the y step: y 100 with step 3 gives bottom 101
    // and top 98, covering rows 98 to 100.
    SetProp(object, kSelBaseBottom, y + 1);
    SetProp(object, kSelBaseTop, y + 1 - Prop(object, kSelStepY));
}

void KDirLoop(uint16_t* args) {
    const uint16_t object = KernelArg(args, 1);
    ScriptObject::CheckObject(object);
    LoopFromHeading(TheScriptObjectModel(), object, SignedArg(args, 2));
}

// Answers the first object in list order whose base rectangle overlaps this one's, or 0. The
// rectangles are read as last stored, so they must be brought up to date before the call.
void KCantBeHere(uint16_t* args) {
    const uint16_t object = KernelArg(args, 1);
    ScriptObject::CheckObject(object);
    // Set before the tests so that each early return, and a walk without a hit, answers 0.
    SetAcc(0);
    if ((GetObjectProperty(object, kSelSignal, true) & kSignalIgnoreHit) != 0)
        return;
    uint16_t list = KernelArg(args, 2);
    ScriptObjectModel& model = TheScriptObjectModel();
    // Argument 2 may be an object that holds a kernel list in its elements property, or the kernel
    // list itself.
    if (ScriptObject::IsObject(list))
        list = static_cast<uint16_t>(model.GetProperty(list, kSelElements));
    if (list == 0)
        return;
    const BaseRect mine = BaseOf(object);
    for (uint16_t node = model.FirstNode(list); node != 0; node = model.NextNode(node)) {
        const uint16_t other = model.NodeValue(node);
        // The object would collide with itself if it were in the list, and a node's value need not
        // be an object.
        if (other == object || !ScriptObject::IsObject(other) ||
            (GetObjectProperty(other, kSelSignal, true) & kSignalIgnoreHit) != 0)
            continue;
        if (Overlap(mine, BaseOf(other)))
            return SetAcc(other);
    }
}

// Works out the step and error terms that KDoBresen uses on each call. For a client at 0,0 with
// steps 3 and 2 and a target of 10,3, x is the major axis: the step is 3,0, the increment 2 * 9 =
// 18, increment2 18 - 20 = -2 and the error 18 - 10 = 8.
void KInitBresen(uint16_t* args) {
    const uint16_t mover = KernelArg(args, 1);
    ScriptObject::CheckObject(mover);
    const uint16_t client = static_cast<uint16_t>(Prop(mover, kSelClient));
    ScriptObject::CheckObject(client);
    const int64_t multiplier = KernelArgCount(args) >= 2 ? SignedArg(args, 2) : 1;
    int64_t xs = Prop(client, kSelStepX) * multiplier;
    const int64_t ys = Prop(client, kSelStepY) * multiplier;
    // Bounds the retries below, each of which shortens the x step by one.
    int64_t guard = 2 * std::max(xs, ys);
    const int64_t dx = Prop(mover, kSelX) - Prop(client, kSelX);
    const int64_t dy = Prop(mover, kSelY) - Prop(client, kSelY);
    int64_t sx = 0, sy = 0, e = 0, increment2 = 0, error = 0, dir = 1;
    bool xMajor = false;
    for (;;) {
        // Equal distances count as x-major. A move of no distance also lands here, which is why
        // the division by dx below is guarded.
        xMajor = Abs64(dx) >= Abs64(dy);
        int64_t a = 0, b = 0, minor = 0, major = 0;
        if (!xMajor) {
            sy = dy < 0 ? -ys : ys;
            // The division drops the fraction; a - b keeps what was lost, and the error term pays
            // it back in single pixels.
            sx = dy != 0 ? sy * dx / dy : 0;
            a = sy * dx, b = sx * dy, minor = dx, major = dy;
        } else {
            sx = dx < 0 ? -xs : xs;
            sy = dx != 0 ? sx * dy / dx : 0;
            a = sx * dy, b = sy * dx, minor = dy, major = dx;
        }
        dir = 1;
        e = 2 * (a - b);
        // The terms are brought to one sign convention for both directions, so KDoBresen can test
        // the error against 0 alone. The direction of the correction is kept apart in dir.
        if (minor < 0) {
            dir = -1;
            e = -2 * (a - b);
        }
        increment2 = e - 2 * major;
        error = e - major;
        if (major < 0) {
            e = -e;
            increment2 = -increment2;
            error = -error;
        }
        // A corrected step moves y by sy + dir, which may exceed the client's y step. The x step
        // is then cut and all terms are formed again. With steps 4 and 2 and a distance of 10,10,
        // x steps 4 and 3 are rejected, and 2 ends the search with a step of 2,2.
        if (!(xMajor && xs > ys && xs != 0 && Abs64(sy + dir) > ys))
            break;
        --xs;
        if (--guard <= 0)
            KernelErrorMgr::FatalNumAt(kModule, kBresenGuardLine, kFatalBresenhamStepLoop);
    }
    SetProp(mover, kSelMoveStepX, sx);
    SetProp(mover, kSelMoveStepY, sy);
    SetProp(mover, kSelIncrement, e);
    SetProp(mover, kSelIncrement2, increment2);
    SetProp(mover, kSelError, error);
    SetProp(mover, kSelDirection, dir);
    SetProp(mover, kSelXMajor, xMajor ? 1 : 0);
}

// Makes one step with the terms from KInitBresen, asks the client whether it may stand there, and
// takes the step back if not. With the terms 18, -2 and 8 for a target of 10,3 the client goes to
// 3,1, then 6,2, then 9,3, and then lands on 10,3.
void KDoBresen(uint16_t* args) {
    const uint16_t mover = KernelArg(args, 1);
    ScriptObject::CheckObject(mover);
    const uint16_t client = static_cast<uint16_t>(Prop(mover, kSelClient));
    ScriptObject::CheckObject(client);
    SetAcc(0);
    const int32_t ox = Prop(client, kSelX), oy = Prop(client, kSelY);
    const int32_t tx = Prop(mover, kSelX), ty = Prop(mover, kSelY);
    SetProp(mover, kSelOldX, ox);
    SetProp(mover, kSelOldY, oy);
    const int32_t sx = Prop(mover, kSelMoveStepX), sy = Prop(mover, kSelMoveStepY);
    const int32_t e = Prop(mover, kSelIncrement), increment2 = Prop(mover, kSelIncrement2);
    const int32_t dir = Prop(mover, kSelDirection);
    const bool xMajor = Prop(mover, kSelXMajor) != 0;
    int32_t error = Prop(mover, kSelError);
    // The target is the default: when the distance left on the major axis is no more than one
    // step, the client lands on it exactly instead of passing it.
    int32_t nx = tx, ny = ty;
    const int32_t distance = xMajor ? std::abs(tx - ox) : std::abs(ty - oy);
    if (distance > (xMajor ? std::abs(sx) : std::abs(sy))) {
        nx = ox + sx;
        ny = oy + sy;
        // A negative error means the line is still close enough, so the plain step is taken;
        // otherwise the minor axis gets one more pixel.
        if (error < 0) {
            error += e;
        } else {
            error += increment2;
            (xMajor ? ny : nx) += dir;
        }
    }
    // The client is moved before the message, so its handler sees the new position.
    SetProp(client, kSelX, nx);
    SetProp(client, kSelY, ny);
    const int32_t answer =
        PMachine::Invoke(client, SelectorTable::Translate(kSelCantBeHereMessage));
    SetAcc(answer);
    // The message may have disposed of either object: only live ones are written.
    if (!ScriptObject::IsObject(client) || !ScriptObject::IsObject(mover))
        return;
    // Read after the message, so changes the handler made to the signal are kept.
    const uint16_t signal = GetObjectProperty(client, kSelSignal, true);
    // Only the low 16 bits decide. The new error is stored just for an accepted step, so after a
    // blocked one the same step is worked out again from the old error.
    if (static_cast<int16_t>(answer) == 0) {
        SetProp(client, kSelSignal, signal & ~kSignalBlocked);
        SetProp(mover, kSelIncrement, e);
        SetProp(mover, kSelIncrement2, increment2);
        SetProp(mover, kSelError, error);
    } else {
        SetProp(client, kSelX, ox);
        SetProp(client, kSelY, oy);
        SetProp(client, kSelSignal, signal | kSignalBlocked);
    }
    if (nx == tx && ny == ty)
        PMachine::Invoke(mover, SelectorTable::Translate(kSelMoveDoneMessage));
    // The move-done message may have overwritten the accumulator, so the answer is set again.
    SetAcc(answer);
}

// Finds the starting steps of a jump over dx, dy under gravity g, with a y step n times the x
// step. For dx 32, dy 0 and g 4, n stays 1, l is 64, q is 4 * 1024 / 64 = 64 and v is 8, which
// gives the steps 8 and -8; negative y is upward.
void KSetJump(uint16_t* args) {
    const uint16_t mover = KernelArg(args, 1);
    ScriptObject::CheckObject(mover);
    const int64_t dx = SignedArg(args, 2), dy = SignedArg(args, 3), g = SignedArg(args, 4);
    int64_t xStep = 0, yStep = 0;
    // No gravity or no distance gives no jump (the step search would never end).
    if (g > 0 && (dx != 0 || dy != 0)) {
        const int64_t adx = Abs64(dx);
        int64_t n = 1;
        // A target much higher than it is far starts with a steeper slope: dx 10 and dy -40 begin
        // at n = 80 / 10 = 8.
        if (dx != 0 && dy + adx < 0)
            n = 2 * Abs64(dy) / adx;
        int64_t l = 0;
        for (;;) {
            l = 2 * (dy + n * adx);
            // Leaving the loop requires l to be larger in size than adx, so l is not 0 when it
            // divides below. With dx 0 this holds at once, because dy is not 0.
            if (adx < Abs64(l))
                break;
            ++n;
        }
        int64_t v = 0;
        if (dy + n * adx != 0) {
            const int64_t q = g * dx * dx / l;
            // The quotient is capped before the cast so that a large product does not wrap to a
            // small one.
            v = q > 0 ? IntSqrt(static_cast<uint32_t>(std::min<int64_t>(q, UINT32_MAX))) : 0;
        }
        yStep = n * v > 0 ? -(n * v) : n * v;
        xStep = dx >= 0 ? v : -v;
        // Covers a straight jump up, where dx 0 makes v 0. The complement makes the root negative
        // and one larger in size: dy -8 with g 4 gives a root of 8 and a step of -9.
        if (dy < 0 && yStep == 0)
            yStep = ~static_cast<int64_t>(
                IntSqrt(static_cast<uint32_t>(std::min<int64_t>(-2 * dy * g, UINT32_MAX))));
    }
    SetProp(mover, kSelStepX, xStep);
    SetProp(mover, kSelStepY, yStep);
}

// Arguments 1 to 4 are the start and destination; the polygon list, width, height and level may be
// left out and then take their defaults.
void KAvoidPath(uint16_t* args) {
    const PolyPoint start{static_cast<int16_t>(SignedArg(args, 1)),
                          static_cast<int16_t>(SignedArg(args, 2))};
    const PolyPoint dest{static_cast<int16_t>(SignedArg(args, 3)),
                         static_cast<int16_t>(SignedArg(args, 4))};
    ScriptObjectModel& model = TheScriptObjectModel();
    const uint16_t list = KernelArg(args, 5);
    int32_t count = 0;
    if (KernelArgCount(args) >= 5 && list != 0) {
        ScriptObject::CheckObject(list);
        count = Prop(list, kSelSize);
    }
    const int level = KernelArgCount(args) >= 8 ? SignedArg(args, 8) : kDefaultOptimisation;
    const int width = KernelArgCount(args) >= 6 ? SignedArg(args, 6) : kScreenWidth;
    const int height = KernelArgCount(args) >= 7 ? SignedArg(args, 7) : kScreenHeight;
    // A list of size 0 is passed on as no list.
    SetAcc(AvoidPath(model, start, dest, count != 0 ? list : 0, count, level, width, height));
}

void KInPolygon(uint16_t* args) {
    const uint16_t polygon = KernelArg(args, 3);
    ScriptObject::CheckObject(polygon);
    const std::vector<PolyPoint> points = PolygonPoints(polygon);
    // Counts the points actually read, so a size property of 3 or more does not help when the
    // Array holds fewer.
    if (points.size() < kMinPolygonPoints)
        KernelErrorMgr::FatalNumAt(kModule, kInPolygonLine, kFatalPolygonTooFewPoints, polygon);
    const PolyPoint point{static_cast<int16_t>(SignedArg(args, 1)),
                          static_cast<int16_t>(SignedArg(args, 2))};
    SetAcc(PointInPolygon(point, points));
}

void KMergePoly(uint16_t* args) {
    const uint16_t polygon = KernelArg(args, 1), list = KernelArg(args, 2);
    ScriptObject::CheckObject(polygon);
    ScriptObjectModel& model = TheScriptObjectModel();
    const uint16_t points = PointsArray(polygon);
    int32_t listCount = 0;
    if (list != 0) {
        ScriptObject::CheckObject(list);
        listCount = Prop(list, kSelSize);
    }
    // Taken from the points read rather than the size property, so the count given to MergePoly
    // stays within the Array.
    const auto count = static_cast<int32_t>(PolygonPoints(polygon).size());
    const uint16_t merged = MergePoly(model, points, count, listCount != 0 ? list : 0, listCount);
    // Without a merged outline the polygon is left as it was.
    if (merged == 0)
        return;
    // The merged outline replaces the polygon's points.
    std::vector<int16_t> words(static_cast<size_t>(Array(merged).size()));
    // The words are copied out first because the merged Array is freed here, before the polygon's
    // own is resized.
    model.ReadWords(merged, words);
    gMemoryMgr->Free(merged);
    // The polygon keeps its own Array handle and just gets new contents, so its points object
    // needs no change.
    if (points != 0 && MemHandle(points).IsValid() && MemHandle(points).Type() == MemType::Array) {
        Array target(points);
        target.resize(static_cast<int32_t>(words.size()));
        target.at(0, static_cast<int32_t>(words.size()),
                  reinterpret_cast<const uint16_t*>(words.data()));
        // The size counts points, not words: 8 words give 4.
        SetProp(polygon, kSelSize, static_cast<int64_t>(words.size() / 2));
    }
}
