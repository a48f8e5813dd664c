/*
 * Turns lines, polylines and polygon outlines into memory-manager Bitmaps on a skip-colour
 * background. Each Create function takes the bounds of its points grown by half the thickness,
 * allocates a Bitmap of that size and draws the segments shifted so that the rectangle's corner is
 * (0, 0). All drawing goes through WalkLine, which numbers the pixels; the rasterisers test that
 * number against the dash pattern, and Plot clips to the target. The target holds a raw pointer
 * into a movable block, so nothing may allocate from the memory manager between TargetOf and the
 * last segment.
 */
#include "LineBitmap.h"

#include "KernelBitmap.h"
#include "KernelErrorMgr.h"
#include "MemoryMgr.h"
#include "ScriptObjectAccess.h"
#include "Singletons.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr const char* kModule = "LineBitmap";
constexpr int64_t kMaxLineBitmapSide = 0xFFFF; // the header holds 16-bit sizes

// Calls plot(x, y, i) for each pixel of the line with its number i along it: a vertical
// line from its top, a horizontal line from its left end, any other line by Bresenham's
// walk with x the major axis when dx >= |dy|.
template <class Plot> void WalkLine(Qel_Point a, Qel_Point b, Plot&& plot) {
    // Only x decides the order, so on a sloping line pixel 0 of the dash pattern lies at the left
    // end whichever way the caller gave the ends.
    if (b.x < a.x)
        std::swap(a, b);
    if (a.x == b.x) {
        const int32_t top = std::min(a.y, b.y);
        const int32_t bottom = std::max(a.y, b.y);
        for (int32_t y = top; y <= bottom; ++y)
            plot(a.x, y, static_cast<uint32_t>(y - top));
        return;
    }
    if (a.y == b.y) {
        for (int32_t x = a.x; x <= b.x; ++x)
            plot(x, a.y, static_cast<uint32_t>(x - a.x));
        return;
    }
    const int64_t dx = int64_t{b.x} - a.x;
    const int64_t dy = std::llabs(int64_t{b.y} - a.y);
    const int32_t stepY = b.y > a.y ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int64_t major = xMajor ? dx : dy;
    const int64_t minor = xMajor ? dy : dx;
    // The sign of error tells whether the next step also moves along the minor axis; a tie at 0
    // stays straight. From (0, 0) to (4, 2) major is 4 and minor 2: the pixels are (0, 0), (1, 0),
    // (2, 1), (3, 1) and (4, 2), with error at 0, 4, 0, 4 and 0 as each is plotted.
    int64_t error = 2 * minor - major;
    int32_t x = a.x;
    int32_t y = a.y;
    for (int64_t i = 0; i <= major; ++i) {
        plot(x, y, static_cast<uint32_t>(i));
        if (error > 0) {
            x += 1;
            y += stepY;
            error += 2 * (minor - major);
        } else {
            if (xMajor)
                x += 1;
            else
                y += stepY;
            error += 2 * minor;
        }
    }
}

// Pixel 0 reads bit 31, pixel 8 reads bit 23 and pixel 32 is back at bit 31. With 0xFF00FF00,
// pixels 0 to 7 are drawn and 8 to 15 are left out.
bool PatternBit(uint32_t pattern, uint32_t i) {
    return ((pattern >> (31 - i % 32)) & 1) != 0;
}

void Plot(const LineTarget& t, int32_t x, int32_t y, uint8_t colour) {
    if (x >= 0 && x < t.rowWidth && y >= 0 && y < t.rows)
        t.pixels[static_cast<size_t>(y) * static_cast<size_t>(t.rowWidth) + x] = colour;
}

// A Bitmap of the size with every pixel the skip colour of the line colour.
uint16_t NewLineBitmap(int64_t width, int64_t height, uint8_t colour) {
    width = std::max<int64_t>(width, 0);
    height = std::max<int64_t>(height, 0);
    if (width > kMaxLineBitmapSide || height > kMaxLineBitmapSide)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "A line Bitmap of %d x %d is too large",
                                static_cast<int32_t>(std::min<int64_t>(width, INT32_MAX)),
                                static_cast<int32_t>(std::min<int64_t>(height, INT32_MAX)));
    // The sides are 64-bit here, so the product cannot wrap: 65535 x 65535 is 4294836225, which
    // leaves 131070 bytes below UINT32_MAX for the header.
    const uint64_t size = kBitmapHeaderSize + static_cast<uint64_t>(width * height);
    if (gMemoryMgr == nullptr || size > UINT32_MAX)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "No memory for a line Bitmap of %d x %d",
                                static_cast<int32_t>(width), static_cast<int32_t>(height));
    const uint16_t handle =
        gMemoryMgr->Alloc(MemType::Bitmap | kMemMovable, static_cast<uint32_t>(size));
    auto* block = static_cast<uint8_t*>(gMemoryMgr->Pointer(handle));
    const uint8_t skip = LineSkipColour(colour);
    InitBitmapHeader(block, static_cast<uint16_t>(width), static_cast<uint16_t>(height), skip, 0, 0,
                     640, 480, false, false);
    // Must follow InitBitmapHeader: whatever that call writes from byte 40 of the header on is
    // cleared here.
    std::memset(block + 40, 0, kBitmapHeaderSize - 40);
    std::memset(block + kBitmapHeaderSize, skip, static_cast<size_t>(width * height));
    return handle;
}

// The row width must equal the right - left + 1 that NewLineBitmap was given for the same
// rectangle, or each row would start at the wrong pixel.
LineTarget TargetOf(uint16_t bitmap, const Qel_Rect& rect) {
    auto* block = static_cast<uint8_t*>(gMemoryMgr->Pointer(bitmap));
    return {block + kBitmapHeaderSize, std::max(rect.Width(), 0), std::max(rect.Height(), 0)};
}

// Draws a segment given in the coordinates of rect into its Bitmap.
void DrawSegment(Qel_Point a, Qel_Point b, const Qel_Rect& rect, uint8_t colour, int32_t half,
                 int style, uint32_t pattern, const LineTarget& target) {
    const LineSegment line{{a.x - rect.left, a.y - rect.top}, {b.x - rect.left, b.y - rect.top}};
    if (half == 0)
        DrawLine(line, colour, style, pattern, target);
    else
        DrawThickLine(line, colour, half, style, pattern, target);
}

// Thickness below 1 becomes 1 and an even one is lowered by 1; half of what is left.
int32_t HalfThickness(int32_t thickness) {
    // The result is the brush's reach on each side of the centre pixel: thickness 1 and 2 give 0,
    // 3 and 4 give 1, 5 gives 2. Zero and negative values give 0.
    thickness = std::max(thickness, 1);
    if (thickness % 2 == 0)
        --thickness;
    return thickness / 2;
}

// The bounds of the points grown by half; from left = top = 100000 and right = bottom =
// -100000 when there are none.
Qel_Rect GrownBounds(const std::vector<Qel_Point>& points, int32_t half) {
    // In 64 bits, half can be added at the ends of the 32-bit range without overflow; clamp then
    // brings the edges back. Points (10, 5) and (20, 8) with half 1 give (9, 4, 21, 9), right and
    // bottom included.
    int64_t left = 100000, top = 100000, right = -100000, bottom = -100000;
    for (const Qel_Point& p : points) {
        left = std::min<int64_t>(left, p.x);
        top = std::min<int64_t>(top, p.y);
        right = std::max<int64_t>(right, p.x);
        bottom = std::max<int64_t>(bottom, p.y);
    }
    auto clamp = [](int64_t v) {
        return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
    };
    return {clamp(left - half), clamp(top - half), clamp(right + half), clamp(bottom + half)};
}

uint16_t CheckedObject(ScriptObjectAccess& script, uint16_t handle) {
    if (!script.IsObject(handle))
        KernelErrorMgr::FatalNumAt(kModule, __LINE__, kFatalNotAnObject, handle);
    return handle;
}

struct Outline {
    std::vector<Qel_Point> points;
};

// The outlines of the drawn polygon objects of a list object.
std::vector<Outline> ReadOutlines(ScriptObjectAccess& script, uint16_t list) {
    std::vector<Outline> outlines;
    CheckedObject(script, list);
    const auto kernelList = static_cast<uint16_t>(script.GetProperty(list, kSelElements));
    // A list that loops back on itself is walked no further than the memory manager has
    // blocks.
    size_t guard =
        gMemoryMgr != nullptr ? gMemoryMgr->DescriptorCount() : MemoryMgr::kMaxDescriptors;
    for (uint16_t node = kernelList ? script.FirstNode(kernelList) : 0; node != 0 && guard-- > 0;
         node = script.NextNode(node)) {
        const uint16_t object = CheckedObject(script, script.NodeValue(node));
        // Compared as unsigned, so a negative type such as -1 becomes 65535 and is skipped too.
        if (static_cast<uint16_t>(script.GetProperty(object, kSelType)) >= 4)
            continue;
        const int32_t count = script.GetProperty(object, kSelSize);
        Outline outline;
        // An object with no points still adds an empty outline, which contributes neither bounds
        // nor segments.
        if (count > 0) {
            const uint16_t holder = CheckedObject(
                script, static_cast<uint16_t>(script.GetProperty(object, kSelPoints)));
            const auto array = static_cast<uint16_t>(script.GetProperty(holder, kSelData));
            std::vector<int16_t> words(2 * static_cast<size_t>(count));
            if (!script.ReadWords(array, words))
                KernelErrorMgr::FatalAt(kModule, __LINE__,
                                        "Polygon points array %u holds fewer than %d points", array,
                                        count);
            for (int32_t k = 0; k < count; ++k)
                outline.points.push_back({words[2 * k], words[2 * k + 1]});
        }
        outlines.push_back(std::move(outline));
    }
    return outlines;
}

} // namespace

uint32_t LinePattern(int style, uint32_t pattern) {
    switch (style) {
    case kLineSolid:
        return 0xFFFFFFFF;
    case kLineDashed:
        return 0xFF00FF00;
    default:
        return pattern;
    }
}

void DrawLine(const LineSegment& line, uint8_t colour, int style, uint32_t pattern,
              const LineTarget& target) {
    // Each call counts from pixel 0 again, so the dashes restart at every segment of a polyline or
    // polygon.
    const uint32_t bits = LinePattern(style, pattern);
    WalkLine(line.a, line.b, [&](int32_t x, int32_t y, uint32_t i) {
        if (PatternBit(bits, i))
            Plot(target, x, y, colour);
    });
}

void DrawThickLine(const LineSegment& line, uint8_t colour, int32_t half, int style,
                   uint32_t pattern, const LineTarget& target) {
    const uint32_t bits = LinePattern(style, pattern);
    // Only the slope matters, so the signs are dropped. With dx 10, dy 6 gives 9 < 10 and a
    // vertical span; dy 7 gives 10 < 10, which is false, so the span is horizontal. A single point
    // has dx 0 and also gets a horizontal span.
    const int64_t dx = std::llabs(int64_t{line.b.x} - line.a.x);
    const int64_t dy = std::llabs(int64_t{line.b.y} - line.a.y);
    // The brush lies across the line: a vertical span unless the line is steep.
    const bool verticalSpan = dx == 0 ? false : dy == 0 ? true : 3 * dy / 2 < dx;
    // A negative half would make the brush loop run no times and draw nothing; as 0 it gives a
    // line one pixel wide.
    half = std::max(half, 0);
    WalkLine(line.a, line.b, [&](int32_t x, int32_t y, uint32_t i) {
        if (!PatternBit(bits, i))
            return;
        // The brush widens the line only across and adds no caps: a horizontal line of thickness 3
        // leaves the first and last columns of its grown Bitmap in the skip colour.
        for (int32_t k = -half; k <= half; ++k) {
            if (verticalSpan)
                Plot(target, x, y + k, colour);
            else
                Plot(target, x + k, y, colour);
        }
    });
}

uint16_t CreateLineBitmap(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour, int style,
                          uint32_t pattern, int32_t thickness, Qel_Rect& rect) {
    const int32_t half = HalfThickness(thickness);
    // Must be set first, since the size and the drawing offset both come from it. The edges are
    // inclusive, hence the + 1 below: x from 10 to 20 with half 1 becomes 9 to 21, or 13 columns.
    rect = GrownBounds({{x1, y1}, {x2, y2}}, half);
    const uint16_t bitmap = NewLineBitmap(int64_t{rect.right} - rect.left + 1,
                                          int64_t{rect.bottom} - rect.top + 1, colour);
    DrawSegment({x1, y1}, {x2, y2}, rect, colour, half, style, pattern, TargetOf(bitmap, rect));
    return bitmap;
}

// Applies the same limits as NewLineBitmap, so that a caller can give up where that function would
// be fatal; the two must change together. Left 0 with right 65534 is 65535 wide and passes, right
// 65535 does not.
bool LineBitmapFits(const Qel_Rect& rect) {
    const int64_t width = std::max<int64_t>(int64_t{rect.right} - rect.left + 1, 0);
    const int64_t height = std::max<int64_t>(int64_t{rect.bottom} - rect.top + 1, 0);
    return width <= kMaxLineBitmapSide && height <= kMaxLineBitmapSide &&
           kBitmapHeaderSize + static_cast<uint64_t>(width * height) <= UINT32_MAX;
}

uint16_t CreatePolylineBitmap(const std::vector<Qel_Point>& points, uint8_t colour, int style,
                              uint32_t pattern, int32_t thickness, bool closed, Qel_Rect& rect) {
    const int32_t half = HalfThickness(thickness);
    rect = GrownBounds(points, half);
    if (points.empty() || !LineBitmapFits(rect)) {
        rect = {0, 0, -1, -1};
        return 0;
    }
    const uint16_t bitmap = NewLineBitmap(int64_t{rect.right} - rect.left + 1,
                                          int64_t{rect.bottom} - rect.top + 1, colour);
    const LineTarget target = TargetOf(bitmap, rect);
    auto segment = [&](Qel_Point a, Qel_Point b) {
        if (b.x < a.x)
            std::swap(a, b);
        DrawSegment(a, b, rect, colour, half, style, pattern, target);
    };
    // A single point makes no pass here: an open polyline then stays blank, while a closed one
    // draws the point through the closing segment.
    for (size_t k = 0; k + 1 < points.size(); ++k)
        segment(points[k], points[k + 1]);
    if (closed)
        segment(points.back(), points.front());
    return bitmap;
}

uint16_t CreatePolygonBitmap(ScriptObjectAccess& script, uint16_t list, uint8_t colour, int style,
                             uint32_t pattern, int32_t thickness, Qel_Rect& rect, bool closed) {
    const int32_t half = HalfThickness(thickness);
    // All outlines share one Bitmap, so their points are pooled for common bounds; the drawing
    // then goes outline by outline, so that no segment joins two of them.
    const std::vector<Outline> outlines = ReadOutlines(script, list);
    std::vector<Qel_Point> all;
    for (const Outline& o : outlines)
        all.insert(all.end(), o.points.begin(), o.points.end());
    // No point to draw: no Bitmap and an empty rectangle.
    if (all.empty()) {
        rect = {0, 0, -1, -1};
        return 0;
    }
    rect = GrownBounds(all, half);
    // There is no LineBitmapFits test on this path: points from -32768 to 32767 span 65536
    // columns, which NewLineBitmap treats as fatal.
    const uint16_t bitmap = NewLineBitmap(int64_t{rect.right} - rect.left + 1,
                                          int64_t{rect.bottom} - rect.top + 1, colour);
    const LineTarget target = TargetOf(bitmap, rect);
    for (const Outline& o : outlines) {
        const std::vector<Qel_Point>& p = o.points;
        // Written as k + 1 < size() because size() - 1 would wrap to a huge unsigned value for an
        // empty outline.
        for (size_t k = 0; k + 1 < p.size(); ++k)
            DrawSegment(p[k], p[k + 1], rect, colour, half, style, pattern, target);
        if (closed && !p.empty())
            DrawSegment(p.back(), p.front(), rect, colour, half, style, pattern, target);
    }
    return bitmap;
}
