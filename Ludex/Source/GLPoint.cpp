/*
 * Wraps a Qel_Point that each GLPoint allocates and owns on the heap. Reads go through
 * GetQelPoint, which falls back to kNoPoint if the allocation failed, and writes are then dropped.
 * The compound operators do the arithmetic; the binary ones copy the point and apply them.
 */
#include "GLPoint.h"
#include "GLAlloc.h"

#include <cstdint>
#include <new>

GL_DEFINE_ALLOCATION_OPERATORS(GLPoint)

namespace {
// line comes from the calling constructor, so the allocation is tagged with that place and not
// with this helper.
Qel_Point* NewPoint(int x, int y, int line) {
    void* block = GLAlloc(sizeof(Qel_Point), "glpoint", line);
    return block != nullptr ? new (block) Qel_Point{x, y} : nullptr;
}
const Qel_Point kNoPoint{};

// Coordinate arithmetic wraps at 32 bits instead of overflowing.
int Wrap(int64_t v) {
    // Keeps the low 32 bits: 2147483647 + 1 is 2147483648 in 64 bits and comes back as
    // -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}
int Add(int a, int b) {
    return Wrap(static_cast<int64_t>(a) + b);
}
int Sub(int a, int b) {
    return Wrap(static_cast<int64_t>(a) - b);
}
int Mul(int a, int b) {
    return Wrap(static_cast<int64_t>(a) * b);
}
// Widening matters for -2147483648 / -1, whose result does not fit an int; here it wraps back to
// -2147483648. Fractions are cut towards zero, so -7 / 2 gives -3. b must not be 0, which
// operator/= checks.
int Div(int a, int b) {
    return Wrap(static_cast<int64_t>(a) / b);
}
} // namespace

GLPoint::GLPoint() : mPoint(NewPoint(0, 0, __LINE__)) {}
GLPoint::GLPoint(int x, int y) : mPoint(NewPoint(x, y, __LINE__)) {}
GLPoint::GLPoint(const Qel_Point& p) : mPoint(NewPoint(p.x, p.y, __LINE__)) {}
// Allocates a block of its own; sharing the pointer would make two destructors free the same
// memory.
GLPoint::GLPoint(const GLPoint& p) : mPoint(NewPoint(p.GetX(), p.GetY(), __LINE__)) {}

GLPoint::~GLPoint() {
    // Pairs with the GLAlloc in NewPoint; the block was built by placement new, so plain delete
    // would not match.
    GLFree(mPoint);
    mPoint = nullptr;
}

GLPoint& GLPoint::operator=(const GLPoint& p) {
    SetPoint(p.GetX(), p.GetY());
    return *this;
}

GLPoint& GLPoint::operator=(const Qel_Point& p) {
    SetPoint(p.x, p.y);
    return *this;
}

int GLPoint::GetX() const {
    return GetQelPoint().x;
}
int GLPoint::GetY() const {
    return GetQelPoint().y;
}
void GLPoint::SetX(int x) {
    if (mPoint != nullptr)
        mPoint->x = x;
}
void GLPoint::SetY(int y) {
    if (mPoint != nullptr)
        mPoint->y = y;
}
void GLPoint::SetPoint(const Qel_Point& p) {
    SetPoint(p.x, p.y);
}
void GLPoint::SetPoint(const GLPoint& p) {
    SetPoint(p.GetX(), p.GetY());
}
void GLPoint::SetPoint(int x, int y) {
    SetX(x);
    SetY(y);
}
// Refers to the live point, so the value seen through it changes with later setters.
const Qel_Point& GLPoint::GetQelPoint() const {
    return mPoint != nullptr ? *mPoint : kNoPoint;
}

bool GLPoint::operator==(const GLPoint& p) const {
    return *this == p.GetQelPoint();
}
bool GLPoint::operator==(const Qel_Point& p) const {
    return GetX() == p.x && GetY() == p.y;
}
bool GLPoint::operator!=(const GLPoint& p) const {
    return !(*this == p);
}
bool GLPoint::operator!=(const Qel_Point& p) const {
    return !(*this == p);
}

GLPoint& GLPoint::operator+=(const GLPoint& p) {
    return *this += p.GetQelPoint();
}
GLPoint& GLPoint::operator+=(const Qel_Point& p) {
    // Both sums are ready before SetPoint writes, so adding a point to itself doubles it: (3, 4)
    // becomes (6, 8).
    SetPoint(Add(GetX(), p.x), Add(GetY(), p.y));
    return *this;
}
GLPoint& GLPoint::operator+=(int n) {
    SetPoint(Add(GetX(), n), Add(GetY(), n));
    return *this;
}
GLPoint& GLPoint::operator-=(const GLPoint& p) {
    return *this -= p.GetQelPoint();
}
GLPoint& GLPoint::operator-=(const Qel_Point& p) {
    SetPoint(Sub(GetX(), p.x), Sub(GetY(), p.y));
    return *this;
}
GLPoint& GLPoint::operator-=(int n) {
    SetPoint(Sub(GetX(), n), Sub(GetY(), n));
    return *this;
}
GLPoint& GLPoint::operator*=(int n) {
    SetPoint(Mul(GetX(), n), Mul(GetY(), n));
    return *this;
}
GLPoint& GLPoint::operator/=(int n) {
    // Dividing by 0 leaves the point as it was.
    if (n != 0)
        SetPoint(Div(GetX(), n), Div(GetY(), n));
    return *this;
}

GLPoint GLPoint::operator+(const GLPoint& p) const {
    // += returns a reference to the temporary, so the result is copied from it and gets its own
    // block before the temporary is destroyed.
    return GLPoint(*this) += p;
}
GLPoint GLPoint::operator+(const Qel_Point& p) const {
    return GLPoint(*this) += p;
}
GLPoint GLPoint::operator+(int n) const {
    return GLPoint(*this) += n;
}
GLPoint GLPoint::operator-(const GLPoint& p) const {
    return GLPoint(*this) -= p;
}
GLPoint GLPoint::operator-(const Qel_Point& p) const {
    return GLPoint(*this) -= p;
}
GLPoint GLPoint::operator-(int n) const {
    return GLPoint(*this) -= n;
}
GLPoint GLPoint::operator*(int n) const {
    return GLPoint(*this) *= n;
}
GLPoint GLPoint::operator/(int n) const {
    return GLPoint(*this) /= n;
}
