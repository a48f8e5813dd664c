// Placement rules of actors drawn from views: the rectangle a view cel covers in script
// units with its origin at a point, the same with a scale, and the loop of a heading.
#pragma once

#include "QelTypes.h"

#include <cstdint>

class ScriptObjectAccess;

// The cel's rectangle in script units (640 x 480) with its origin at (x, y) raised by z.
// n x s / r divided towards zero, with 1 added when the product is above r and leaves a
// remainder: sizes in a cel's own resolution to script coordinates, rounded up.
int32_t ScaleUp(int64_t n, int64_t s, int64_t r);
// x and y of a cel in its resolution (0: 640 x 480) to script coordinates.
int32_t CelToScriptX(int64_t x, int32_t resolutionX);
int32_t CelToScriptY(int64_t y, int32_t resolutionY);

void CalcCelRect(int32_t view, int32_t loop, int32_t cel, int32_t x, int32_t y, int32_t z,
                 Qel_Rect& rect);
// The same with scale factors per 128; the cel's resolution does not enter.
void CalcScaledCelRect(int32_t view, int32_t loop, int32_t cel, int32_t x, int32_t y, int32_t z,
                       int32_t scaleX, int32_t scaleY, Qel_Rect& rect);
// Sets an actor's loop from its heading in degrees (unless its loop is fixed).
void LoopFromHeading(ScriptObjectAccess& objects, uint16_t object, int32_t heading);
