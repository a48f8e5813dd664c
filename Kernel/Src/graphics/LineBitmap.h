// Lines and polygon outlines drawn into kernel Bitmaps for line screen items, and the two
// line rasterisers with their 32-bit dash pattern.
//
// The pattern is used from its most significant bit down: pixel i along a line (0 at its
// first pixel) is drawn when bit 31 - (i mod 32) is set. Style 0 is solid, style 1 draws
// 8 pixels and leaves 8, any other style takes the caller's pattern.
#pragma once

#include "QelTypes.h"

#include <cstdint>
#include <vector>

class ScriptObjectAccess;

enum LineStyle : int { kLineSolid = 0, kLineDashed = 1 };

// The pattern a style draws with.
uint32_t LinePattern(int style, uint32_t pattern);

// The pixels a line is drawn into: rows of rowWidth bytes, rows of them. Pixels outside
// are left alone (the pattern still counts them).
struct LineTarget {
    uint8_t* pixels;
    int32_t rowWidth;
    int32_t rows;
};

// A segment; the rasterisers order the ends so that the first has the smaller x.
struct LineSegment {
    Qel_Point a;
    Qel_Point b;
};

void DrawLine(const LineSegment& line, uint8_t colour, int style, uint32_t pattern,
              const LineTarget& target);
// The same walk with a brush 2 x half + 1 pixels wide across the line.
void DrawThickLine(const LineSegment& line, uint8_t colour, int32_t half, int style,
                   uint32_t pattern, const LineTarget& target);

// The skip colour of line Bitmaps: 250, or 0 for lines of colour 250.
constexpr uint8_t LineSkipColour(uint8_t colour) {
    return colour == 250 ? 0 : 250;
}

// A new line Bitmap (memory type Bitmap, movable) of the line's bounds grown by half the
// thickness, every pixel the skip colour, origin (0, 0), resolution 640 x 480, no palette;
// the line drawn into it. rect receives the bounds. A Bitmap side beyond 65535 pixels is
// fatal.
uint16_t CreateLineBitmap(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour, int style,
                          uint32_t pattern, int32_t thickness, Qel_Rect& rect);
// The same for the outlines of the polygon objects (type below 4) of a list object: the
// segments between consecutive points, and from the last point to the first when closed.
// An element or points holder that is no script object is fatal (kFatalNotAnObject). With
// no point to draw no Bitmap is made: the result is 0 and rect is (0, 0, -1, -1).
// Whether a line Bitmap over the rectangle stays within the size a Bitmap can have.
bool LineBitmapFits(const Qel_Rect& rect);
// The polyline through the points (back to the first when closed) in a Bitmap over their
// bounds grown by half the thickness; each segment is drawn from its end with the smaller
// x. 0 (and rect empty) when there is no point or the Bitmap would be too large.
uint16_t CreatePolylineBitmap(const std::vector<Qel_Point>& points, uint8_t colour, int style,
                              uint32_t pattern, int32_t thickness, bool closed, Qel_Rect& rect);
uint16_t CreatePolygonBitmap(ScriptObjectAccess& script, uint16_t list, uint8_t colour, int style,
                             uint32_t pattern, int32_t thickness, Qel_Rect& rect, bool closed);
