// The library's owner of one polygon outline the kernel draws as a screen item of a plane.
#pragma once

#include "GLExport.h"
#include "QelTypes.h"

class Plane;

class GL_EXPORT KernelPolygon {
public:
    // A priority that puts the outline above every item of the plane.
    static constexpr int kOnTop = -9999;

    KernelPolygon() = default;
    KernelPolygon(Plane* plane, Qel_Point* points, int count, int priority, int color, int a, int b,
                  int c, int d);
    KernelPolygon(const KernelPolygon&) = delete;
    KernelPolygon& operator=(const KernelPolygon&) = delete;
    // The kernel deletes the outline.
    virtual ~KernelPolygon();

    // Draws the outline: style a, pattern b, thickness c, closed when d is non-zero.
    void Init(Plane* plane, Qel_Point* points, int count, int priority, int color, int a, int b,
              int c, int d);
    // Draws it again with the given values.
    void Update(Qel_Point* points, int count, int priority, int color, int a, int b, int c, int d);

    Plane* GetPlane() const { return mPlane; }
    int GetPolygonId() const { return mPolygonId; }

    GL_ALLOCATION_OPERATORS

private:
    static constexpr int kNone = -1;

    // The kernel plane drawn on, or null.
    Plane* mPlane = nullptr;
    int mPolygonId = kNone;
};
