// A position: an owned heap point of the kernel (x, y, signed 32-bit). Copies never share
// the point.
#pragma once

#include "GLExport.h"
#include "QelTypes.h"

class GL_EXPORT GLPoint {
public:
    GLPoint();
    GLPoint(int x, int y);
    GLPoint(const Qel_Point& p);
    GLPoint(const GLPoint& p);
    ~GLPoint();

    GLPoint& operator=(const GLPoint& p);
    GLPoint& operator=(const Qel_Point& p);

    int GetX() const;
    int GetY() const;
    void SetX(int x);
    void SetY(int y);
    void SetPoint(const Qel_Point& p);
    void SetPoint(const GLPoint& p);
    void SetPoint(int x, int y);
    const Qel_Point& GetQelPoint() const;

    bool operator==(const GLPoint& p) const;
    bool operator==(const Qel_Point& p) const;
    bool operator!=(const GLPoint& p) const;
    bool operator!=(const Qel_Point& p) const;

    GLPoint& operator+=(const GLPoint& p);
    GLPoint& operator+=(const Qel_Point& p);
    GLPoint& operator+=(int n);
    GLPoint& operator-=(const GLPoint& p);
    GLPoint& operator-=(const Qel_Point& p);
    GLPoint& operator-=(int n);
    GLPoint& operator*=(int n);
    // Truncates toward zero; a division by 0 leaves the point unchanged.
    GLPoint& operator/=(int n);

    GLPoint operator+(const GLPoint& p) const;
    GLPoint operator+(const Qel_Point& p) const;
    GLPoint operator+(int n) const;
    GLPoint operator-(const GLPoint& p) const;
    GLPoint operator-(const Qel_Point& p) const;
    GLPoint operator-(int n) const;
    GLPoint operator*(int n) const;
    GLPoint operator/(int n) const;

    GL_ALLOCATION_OPERATORS

private:
    // Null only when the allocation failed; a point without storage reads (0, 0) and
    // ignores writes.
    Qel_Point* mPoint;
};
