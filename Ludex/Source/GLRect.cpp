/*
 * Holds a rectangle whose right and bottom edges belong to it, so the default of 0 to 639 by 0 to
 * 479 covers 640 by 480 points.
 */
#include "GLRect.h"
#include "GLAlloc.h"
#include "GLPoint.h"

#include <new>

GL_DEFINE_ALLOCATION_OPERATORS(GLRect)

namespace {
constexpr int kScreenRight = 639;
constexpr int kScreenBottom = 479;
} // namespace

GLRect::GLRect() : left(0), top(0), right(kScreenRight), bottom(kScreenBottom) {}

GLRect::GLRect(const Qel_Rect& r) : left(r.left), top(r.top), right(r.right), bottom(r.bottom) {}

GLRect& GLRect::operator=(const Qel_Rect& r) {
    SetRect(r.left, r.top, r.right, r.bottom);
    return *this;
}

void GLRect::SetRect(int l, int t, int r, int b) {
    left = l;
    top = t;
    right = r;
    bottom = b;
}

int GLRect::OnMe(int x, int y) const {
    return left <= x && x <= right && top <= y && y <= bottom ? 1 : 0;
}

int GLRect::OnMe(const GLPoint& p) const {
    return OnMe(p.GetX(), p.GetY());
}

int GLRect::OnMe(const GLRect& r) const {
    // Touching edges count as overlap: spans 0 to 10 and 10 to 20 share 10.
    return left <= r.right && r.left <= right && top <= r.bottom && r.top <= bottom ? 1 : 0;
}

// The caller owns the block, which comes from GLAlloc, and must expect null.
Qel_Rect* GLRect::MakeQel() const {
    void* block = GLAlloc(sizeof(Qel_Rect), "glrect", __LINE__);
    return block != nullptr ? new (block) Qel_Rect{left, top, right, bottom} : nullptr;
}
