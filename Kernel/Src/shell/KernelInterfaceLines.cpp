// Line and polygon items: screen items whose cel is a kernel Bitmap holding the drawn line,
// with the line colour kept in the item and a fixed priority.
#include "KernelErrorMgr.h"
#include "KernelInterface.h"
#include "LineBitmap.h"
#include "MemoryMgr.h"
#include "MulGraphMgr.h"
#include "Plane.h"
#include "ScreenItem.h"
#include "Singletons.h"

#include <vector>

namespace {

// Draws lines and polygons by turning their points into a kernel Bitmap and showing it through a
// screen item placed at the top left of the points' bounds. Single lines and polygons share one
// path: PolylineBitmap makes the Bitmap, then AddLineItem wraps it in a new item or ReplaceLine
// swaps it into an existing one. The item owns its Bitmap, so the code here frees the old handle
// on replacement and on deletion. An update draws the new Bitmap before it touches the item, so a
// failed draw leaves the old line on screen.
constexpr const char* kModule = "KernelInterface";
// Passed as the priority of an update, this keeps the item's present one. The two add calls don't
// test for it and store the priority they are given.
constexpr int32_t kKeepPriority = -9999;
// Lies outside the 0 to 255 that mLineColour can hold, so it can't be mistaken for a stored
// colour.
constexpr int32_t kKeepColour = -1;
constexpr int32_t kMaxPolylinePoints = 0x7FFF;

// The 16-bit pattern in both halves of the 32 bits a line is drawn with.
uint32_t DoubledPattern(int32_t pattern) {
    // The mask drops the sign bits of a negative argument, and the shift is done unsigned: 0xF0F0
    // becomes 0xF0F0F0F0, and -1 becomes 0xFFFFFFFF.
    const uint32_t bits = static_cast<uint32_t>(pattern) & 0xFFFFu;
    return bits | bits << 16;
}

// Reads a flat array of x, y pairs. The count is in points, so the array must hold twice as many
// integers. A null array or a count outside 1 to 32767 gives an empty vector, which the polygon
// calls take as a refusal.
std::vector<Qel_Point> PointsOf(const int32_t* points, int32_t count) {
    std::vector<Qel_Point> out;
    if (points == nullptr || count < 1 || count > kMaxPolylinePoints)
        return out;
    out.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        out.push_back(Qel_Point{points[2 * i], points[2 * i + 1]});
    return out;
}

// The polyline's Bitmap, or 0 with an alert when its bounds need a Bitmap past the limit.
uint16_t PolylineBitmap(const std::vector<Qel_Point>& points, int32_t colour, int32_t style,
                        int32_t pattern, int32_t thickness, bool closed, Qel_Rect& rect) {
    // The colour is cut to its low 8 bits, the same cut that mLineColour gets, so the item
    // remembers the colour that was drawn. The bounds come back in rect, which callers use after
    // they have tested the handle for 0.
    const uint16_t bitmap = CreatePolylineBitmap(points, static_cast<uint8_t>(colour), style,
                                                 DoubledPattern(pattern), thickness, closed, rect);
    if (bitmap == 0)
        KernelErrorMgr::AlertAt(kModule, __LINE__,
                                "A line of %d points is too large to draw; it is left out",
                                static_cast<int32_t>(points.size()));
    return bitmap;
}

// FreeItemBitmap looks for this cel type before it frees a handle, so a line's cel has to be built
// with it.
CelInfo BitmapCel(uint16_t bitmap) {
    CelInfo cel;
    cel.type = kCelMemory;
    cel.bitmap = bitmap;
    return cel;
}

int32_t AddLineItem(const Plane& plane, uint16_t bitmap, const Qel_Rect& rect, int32_t priority,
                    int32_t colour) {
    // The Bitmap covers just the bounds of the points, so the item's position has to be the corner
    // of those bounds for the line to land where it was asked for.
    auto* item = new (kModule, __LINE__)
        ScreenItem(plane.mId, BitmapCel(bitmap), Qel_Point{rect.left, rect.top}, ScaleInfo());
    item->mPriority = priority;
    item->mFixedPriority = 1;
    // Kept because a later update may ask for the same colour again, and the Bitmap is then drawn
    // anew from this value.
    item->mLineColour = static_cast<uint8_t>(colour);
    // The item is filled in before it is handed over, so the graph manager gets it with its
    // priority and colour set.
    gGraphMgr->AddScreenItem(item);
    return item->mId;
}

// The line item, fatal 111 when the plane holds none of that id.
ScreenItem* LineItem(const Plane* plane, int32_t id) {
    // The update calls use the result without a null test, so a missing plane, manager or item has
    // to stop here. DeleteLineItem treats the same case as harmless and returns 0.
    ScreenItem* item = nullptr;
    if (plane == nullptr || gGraphMgr == nullptr ||
        !gGraphMgr->FindScreenItem(plane->mId, id, &item))
        KernelErrorMgr::FatalNumAt(kModule, __LINE__, kFatalNoSuchLineOrPolygon);
    return item;
}

void FreeItemBitmap(const ScreenItem& item) {
    // The freed handle stays in the item, so a caller must overwrite it at once: ReplaceLine
    // stores a new cel and DeleteLineItem stores 0.
    if (item.mCelInfo.type == kCelMemory && item.mCelInfo.bitmap != 0 && gMemoryMgr != nullptr)
        gMemoryMgr->Free(item.mCelInfo.bitmap);
}

// Gives the item the new Bitmap in place of its old one.
void ReplaceLine(ScreenItem& item, uint16_t bitmap, const Qel_Rect& rect, int32_t priority,
                 int32_t colour) {
    // Both callers have the new Bitmap in hand by now, so the old one can go without leaving the
    // item bare.
    FreeItemBitmap(item);
    item.mCelInfo = BitmapCel(bitmap);
    item.mPos = Qel_Point{rect.left, rect.top};
    item.mPriority = priority;
    item.mFixedPriority = 1;
    item.mLineColour = static_cast<uint8_t>(colour);
    gGraphMgr->UpdateScreenItem(&item);
}

int32_t DeleteLineItem(const Plane* plane, int32_t id) {
    ScreenItem* item = nullptr;
    if (plane == nullptr || gGraphMgr == nullptr ||
        !gGraphMgr->FindScreenItem(plane->mId, id, &item))
        return 0;
    FreeItemBitmap(*item);
    // Cleared before the delete, so the item doesn't reach the graph manager with a handle that
    // has already been freed.
    item->mCelInfo.bitmap = 0;
    gGraphMgr->DeleteScreenItem(item);
    return 1;
}

} // namespace

int32_t KernelInterface::AddLine(Plane* plane, Qel_Point* start, Qel_Point* end, int32_t priority,
                                 int32_t colour, int32_t style, int32_t pattern,
                                 int32_t thickness) {
    if (plane == nullptr || start == nullptr || end == nullptr || gGraphMgr == nullptr)
        return 0;
    Qel_Rect rect;
    // A line is an open polyline of two points. The result is the new item's id, or 0 when an
    // argument is missing or the Bitmap could not be made.
    const uint16_t bitmap =
        PolylineBitmap({*start, *end}, colour, style, pattern, thickness, false, rect);
    return bitmap != 0 ? AddLineItem(*plane, bitmap, rect, priority, colour) : 0;
}

int32_t KernelInterface::DeleteLine(Plane* plane, int32_t id) {
    return DeleteLineItem(plane, id);
}

int32_t KernelInterface::UpdateLine(Plane* plane, int32_t id, Qel_Point* start, Qel_Point* end,
                                    int32_t priority, int32_t colour, int32_t style,
                                    int32_t pattern, int32_t thickness) {
    // The lookup comes before the test of the end points, so an unknown id is fatal even when
    // those are null.
    ScreenItem* item = LineItem(plane, id);
    if (start == nullptr || end == nullptr)
        return 0;
    // The keep values are resolved before drawing, because the colour goes into the Bitmap itself
    // and not just into the item.
    priority = priority == kKeepPriority ? item->mPriority : priority;
    colour = colour == kKeepColour ? item->mLineColour : colour;
    Qel_Rect rect;
    const uint16_t bitmap =
        PolylineBitmap({*start, *end}, colour, style, pattern, thickness, false, rect);
    if (bitmap == 0)
        return 0;
    ReplaceLine(*item, bitmap, rect, priority, colour);
    return 1;
}

int32_t KernelInterface::AddPolygon(Plane* plane, const int32_t* points, int32_t count,
                                    int32_t priority, int32_t colour, int32_t style,
                                    int32_t pattern, int32_t thickness, int32_t closed) {
    // One vertex is enough to go on to drawing; an empty list returns 0. Any closed value other
    // than 0 counts as closed.
    const std::vector<Qel_Point> vertices = PointsOf(points, count);
    if (plane == nullptr || gGraphMgr == nullptr || vertices.empty())
        return 0;
    Qel_Rect rect;
    const uint16_t bitmap =
        PolylineBitmap(vertices, colour, style, pattern, thickness, closed != 0, rect);
    return bitmap != 0 ? AddLineItem(*plane, bitmap, rect, priority, colour) : 0;
}

int32_t KernelInterface::DeletePolygon(Plane* plane, int32_t id) {
    // Items carry no mark that tells a polygon from a line, so both delete calls share one helper
    // and accept either kind of id.
    return DeleteLineItem(plane, id);
}

int32_t KernelInterface::UpdatePolygon(Plane* plane, int32_t id, const int32_t* points,
                                       int32_t count, int32_t priority, int32_t colour,
                                       int32_t style, int32_t pattern, int32_t thickness,
                                       int32_t closed) {
    ScreenItem* item = LineItem(plane, id);
    const std::vector<Qel_Point> vertices = PointsOf(points, count);
    if (vertices.empty())
        return 0;
    // As in UpdateLine, the stored priority and colour stand in for the keep values before the new
    // Bitmap is drawn.
    priority = priority == kKeepPriority ? item->mPriority : priority;
    colour = colour == kKeepColour ? item->mLineColour : colour;
    Qel_Rect rect;
    const uint16_t bitmap =
        PolylineBitmap(vertices, colour, style, pattern, thickness, closed != 0, rect);
    if (bitmap == 0)
        return 0; // the item keeps its old Bitmap
    ReplaceLine(*item, bitmap, rect, priority, colour);
    return 1;
}
