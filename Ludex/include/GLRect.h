// A rectangle: left, top, right, bottom, all inclusive, laid out as the kernel's Qel_Rect.
#pragma once

#include "GLExport.h"
#include "QelTypes.h"

class GLPoint;

class GL_EXPORT GLRect {
public:
    // The whole 640 x 480 screen.
    GLRect();
    GLRect(const GLRect& r) = default;
    GLRect(const Qel_Rect& r);

    GLRect& operator=(const GLRect& r) = default;
    GLRect& operator=(const Qel_Rect& r);
    void SetRect(int left, int top, int right, int bottom);

    int OnMe(int x, int y) const;
    int OnMe(const GLPoint& p) const;
    // 1 when the two share at least one point (edges inclusive).
    int OnMe(const GLRect& r) const;

    // A new heap rectangle holding the four values; the caller frees it.
    Qel_Rect* MakeQel() const;

    GL_ALLOCATION_OPERATORS

    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};
