/*
 * Ties a polygon on a kernel plane to the lifetime of this object. Init adds it and keeps the id,
 * Update changes it through that id, and the destructor deletes it.
 */
#include "KernelPolygon.h"
#include "GLAlloc.h"
#include "GLKernel.h"

GL_DEFINE_ALLOCATION_OPERATORS(KernelPolygon)

namespace {
// Corners reinterprets the caller's points in place, which needs x and y packed without padding.
static_assert(sizeof(Qel_Point) == 2 * sizeof(int32_t), "corners are pairs of 32-bit x, y");

const int32_t* Corners(const Qel_Point* points) {
    return reinterpret_cast<const int32_t*>(points);
}
} // namespace

KernelPolygon::KernelPolygon(Plane* plane, Qel_Point* points, int count, int priority, int color,
                             int a, int b, int c, int d) {
    Init(plane, points, count, priority, color, a, b, c, d);
}

KernelPolygon::~KernelPolygon() {
    if (mPolygonId >= 0)
        theKernel->DeletePolygon(mPlane, mPolygonId);
}

void KernelPolygon::Init(Plane* plane, Qel_Point* points, int count, int priority, int color, int a,
                         int b, int c, int d) {
    mPlane = plane;
    if (priority == kOnTop) {
        // One above the plane's highest item, but not below 0: a highest of 7 gives 8, while -3
        // gives 0. Update passes its priority on without this step.
        priority = theKernel->GetHighItemPri(plane) + 1;
        if (priority < 0)
            priority = 0;
    }
    const int id =
        theKernel->AddPolygon(plane, Corners(points), count, priority, color, a, b, c, d);
    // The kernel answers 0 when it refuses the outline (no plane, no corners).
    mPolygonId = id != 0 ? id : kNone;
}

void KernelPolygon::Update(Qel_Point* points, int count, int priority, int color, int a, int b,
                           int c, int d) {
    // Without an id there is no polygon to change.
    if (mPolygonId == kNone)
        return;
    theKernel->UpdatePolygon(mPlane, mPolygonId, Corners(points), count, priority, color, a, b, c,
                             d);
}
