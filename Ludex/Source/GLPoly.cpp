/*
 * Describes a polygon on a plane that can be hit-tested, receive events through the plane's cast
 * and be drawn as an outline. Corners live in one raw array that AllocatePoints replaces as a
 * whole. A non-null mDrawn means the outline is shown; new corners reach it on the next Update.
 */
#include "GLPoly.h"
#include "GLAlloc.h"
#include "GLCast.h"
#include "GLKernel.h"
#include "GLPlane.h"
#include "KernelPolygon.h"

#include <new>

namespace {
// The outline's style, pattern, thickness and closing.
constexpr int kSolid = 0;
constexpr int kNoPattern = 0;
constexpr int kThin = 1;
constexpr int kClosed = 1;
constexpr int kFewestCorners = 3;

GLCast* CastOf(AbsGLPlane* plane) {
    return plane != nullptr ? plane->GetCast() : nullptr;
}
Plane* KernelPlaneOf(AbsGLPlane* plane) {
    return plane != nullptr ? plane->GetKernelPlane() : nullptr;
}
} // namespace

GLPoly::GLPoly(AbsGLPlane* plane) {
    mPlane = plane;
}

GLPoly::GLPoly(AbsGLPlane* plane, GLPoint* points, int count) {
    mPlane = plane;
    SetPoints(points, count);
}

GLPoly::GLPoly(AbsGLPlane* plane, GLListAsArray<GLPoint>& points) {
    mPlane = plane;
    SetPoints(points);
}

GLPoly::~GLPoly() {
    // The outline goes before the corner array it was given, and the cast must drop its pointer to
    // this object.
    Hide();
    if (GLCast* cast = CastOf(mPlane); cast != nullptr && cast->IsInEventSet(this) != 0)
        cast->RemoveFromEvents(this);
    GLFree(mPoints);
}

void GLPoly::Init() {
    if (GLCast* cast = CastOf(mPlane))
        cast->AddToEvents(this);
}

void GLPoly::Init(GLPoint* points, int count) {
    SetPoints(points, count);
    Init();
}

void GLPoly::Init(GLListAsArray<GLPoint>& points) {
    SetPoints(points);
    Init();
}

void GLPoly::AllocatePoints(int count, int line) {
    GLFree(mPoints);
    mPoints = nullptr;
    // The count stays 0 until the new block exists, so after a failed allocation or a count of 0
    // or less the copying loops in SetPoints do not run.
    mPointCount = 0;
    if (count <= 0)
        return;
    void* block = GLAlloc(sizeof(Qel_Point) * static_cast<size_t>(count), "Glpoly", line);
    if (block == nullptr)
        return;
    mPoints = static_cast<Qel_Point*>(block);
    for (int i = 0; i < count; ++i)
        new (&mPoints[i]) Qel_Point{kUnsetValue, kUnsetValue};
    mPointCount = count;
}

void GLPoly::SetPoints(GLPoint* points, int count) {
    // A null array counts as no corners and clears the polygon.
    AllocatePoints(points != nullptr ? count : 0, __LINE__);
    for (int i = 0; i < mPointCount; ++i)
        mPoints[i] = points[i].GetQelPoint();
}

void GLPoly::SetPoints(GLListAsArray<GLPoint>& points) {
    AllocatePoints(points.NumElements(), __LINE__);
    for (int i = 0; i < mPointCount; ++i)
        mPoints[i] = points.At(i)->GetQelPoint();
}

int GLPoly::OnMe(GLPoint p) const {
    if (mPoints == nullptr || mPointCount < kFewestCorners)
        return 0;
    // The kernel reads the corners as a flat run of ints, so (10, 20), (30, 40) is seen as 10, 20,
    // 30, 40. This relies on Qel_Point being just x then y; the count is in points, not ints.
    return theKernel->InPolygon(p.GetX(), p.GetY(), reinterpret_cast<const int32_t*>(mPoints),
                                mPointCount) != 0
               ? 1
               : 0;
}

void GLPoly::SetPlane(AbsGLPlane* p) {
    // Must be read before Hide clears mDrawn. The outline is tied to the old kernel plane, so it
    // is destroyed and built anew on the new one.
    const bool wasShown = mDrawn != nullptr;
    Hide();
    if (GLCast* cast = CastOf(mPlane); cast != nullptr && cast->IsInEventSet(this) != 0)
        cast->RemoveFromEvents(this);
    mPlane = p;
    if (GLCast* cast = CastOf(mPlane); cast != nullptr && cast->IsInEventSet(this) == 0)
        cast->AddToEvents(this);
    if (wasShown)
        Show();
}

void GLPoly::Show() {
    if (mDrawn != nullptr)
        return;
    mDrawn = GL_NEW("Glpoly") KernelPolygon(KernelPlaneOf(mPlane), mPoints, mPointCount, mPriority,
                                            mColor, kSolid, kNoPattern, kThin, kClosed);
}

void GLPoly::Hide() {
    delete mDrawn;
    mDrawn = nullptr;
}

void GLPoly::Update() {
    if (mDrawn == nullptr)
        return;
    mDrawn->Update(mPoints, mPointCount, mPriority, mColor, kSolid, kNoPattern, kThin, kClosed);
}

// With now at 0 the colour is just stored, and appears at the next Update or Show.
void GLPoly::SetColor(unsigned short color, int now) {
    mColor = color;
    if (now != 0 && mDrawn != nullptr)
        Update();
}

void GLPoly::SetPri(short priority, int now) {
    mPriority = priority;
    if (now != 0 && mDrawn != nullptr)
        Update();
}
