/*
 * Works out the rectangle a view cel covers in script coordinates and picks an actor's loop from
 * its heading. Both rectangle functions load the cel and pass its sizes and origin through
 * PlaceCel; they differ only in the ratio they give ScaleUp, the cel's resolution or a scale
 * factor. LoopFromHeading reads and writes the actor's properties and asks the view only for its
 * loop count.
 */
#include "CelRect.h"

#include "CelObj.h"
#include "KernelErrorMgr.h"
#include "ScriptObjectAccess.h"

namespace {

// Kernel selector indices of an actor.
constexpr int kSelView = 16;
constexpr int kSelLoop = 17;
constexpr int kSelSignal = 28;
constexpr int16_t kFixedLoop = 0x800; // signal bit: the loop does not follow the heading

// The rectangle of a cel whose sizes go through the conversion up.
template <class Convert>
void PlaceCel(const CelObjView& cel, int32_t x, int32_t y, int32_t z, Convert up, Qel_Rect& rect) {
    // A mirrored cel has its origin counted from the other side. Right and bottom are inclusive: x
    // = 100, origin 20 and width 50 at 1:1 give 80 to 129.
    const int32_t originX = cel.mMirrored ? cel.mWidth - cel.mOriginX : cel.mOriginX;
    rect.left = x - up(originX, true);
    rect.right = rect.left + up(cel.mWidth, true) - 1;
    rect.top = y - z - up(cel.mOriginY, false) + 1;
    rect.bottom = rect.top + up(cel.mHeight, false) - 1;
}

} // namespace

int32_t ScaleUp(int64_t n, int64_t s, int64_t r) {
    const int64_t product = n * s;
    // With r = 128 and s = 64, n = 3 gives 192 / 128, rounded up to 2, but n = 1 gives 64 / 128 =
    // 0, because a product not above r is only truncated.
    const int64_t up = product > r && product % r != 0 ? 1 : 0;
    return static_cast<int32_t>(product / r + up);
}
int32_t CelToScriptX(int64_t x, int32_t resolutionX) {
    return ScaleUp(x, 640, resolutionX > 0 ? resolutionX : 640);
}
int32_t CelToScriptY(int64_t y, int32_t resolutionY) {
    return ScaleUp(y, 480, resolutionY > 0 ? resolutionY : 480);
}

void CalcCelRect(int32_t view, int32_t loop, int32_t cel, int32_t x, int32_t y, int32_t z,
                 Qel_Rect& rect) {
    const CelObjView celObj(view, loop, cel);
    // A cel of unknown resolution (0) counts as 640 x 480: no conversion.
    const int32_t resX = celObj.mScriptWidth > 0 ? celObj.mScriptWidth : 640;
    const int32_t resY = celObj.mScriptHeight > 0 ? celObj.mScriptHeight : 480;
    PlaceCel(
        celObj, x, y, z,
        [&](int32_t n, bool horizontal) {
            return horizontal ? ScaleUp(n, 640, resX) : ScaleUp(n, 480, resY);
        },
        rect);
}

// A factor of 128 is full size; 64 turns a width of 51 into 25.5, rounded up to 26.
void CalcScaledCelRect(int32_t view, int32_t loop, int32_t cel, int32_t x, int32_t y, int32_t z,
                       int32_t scaleX, int32_t scaleY, Qel_Rect& rect) {
    const CelObjView celObj(view, loop, cel);
    PlaceCel(
        celObj, x, y, z,
        [&](int32_t n, bool horizontal) { return ScaleUp(n, horizontal ? scaleX : scaleY, 128); },
        rect);
}

// Headings 136 to 224 and those around 0 need a view of four loops; with fewer, the actor keeps
// its loop. The heading is not reduced to 0..359 first.
void LoopFromHeading(ScriptObjectAccess& objects, uint16_t object, int32_t heading) {
    if (!objects.IsObject(object))
        KernelErrorMgr::FatalNum(kFatalNotAnObject, object);
    if (objects.GetProperty(object, kSelSignal) & kFixedLoop)
        return;
    const int32_t loops = CelObjView::NumLoops(objects.GetProperty(object, kSelView));
    int32_t loop = -1;
    if (heading >= 45 && heading <= 135)
        loop = 0;
    else if (heading >= 225 && heading <= 315)
        loop = 1;
    else if (heading >= 136 && heading <= 224)
        loop = loops >= 4 ? 2 : -1;
    else
        loop = loops >= 4 ? 3 : -1;
    if (loop >= 0)
        objects.SetProperty(object, kSelLoop, static_cast<int16_t>(loop));
}
