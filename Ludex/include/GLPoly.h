// A target whose hit area is a polygon (a point on an edge is inside), for irregular hot
// spots of a scene; it can also be drawn as an outline. Being clickable (Init) and being
// drawn (Show) are independent.
#pragma once

#include "GLTarget.h"
#include "KernelList.h"
#include "QelTypes.h"

#include <cstdint>

class KernelPolygon;

class GL_EXPORT GLPoly : public GLTarget {
public:
    // A priority that draws the outline above every item of the plane.
    static constexpr int16_t kOnTop = -9999;

    // The constructors do not register the polygon for events (Init does).
    explicit GLPoly(AbsGLPlane* plane);
    GLPoly(AbsGLPlane* plane, GLPoint* points, int count);
    GLPoly(AbsGLPlane* plane, GLListAsArray<GLPoint>& points);
    GLPoly(const GLPoly&) = delete;
    GLPoly& operator=(const GLPoly&) = delete;
    // Hides the outline and leaves the plane's event set.
    ~GLPoly() override;

    // Joins the plane's event set.
    void Init();
    void Init(GLPoint* points, int count);
    void Init(GLListAsArray<GLPoint>& points);

    // Replaces the corners; a shown outline is not drawn again until Update.
    void SetPoints(GLPoint* points, int count);
    void SetPoints(GLListAsArray<GLPoint>& points);
    // 1 when p is inside or on an edge; never with fewer than 3 corners.
    int OnMe(GLPoint p) const override;
    // The hit area and a shown outline move to p.
    void SetPlane(AbsGLPlane* p) override;

    // Draws the outline (once; a shown one stays as it is).
    void Show();
    void Hide();
    int IsVisible() const { return mDrawn != nullptr ? 1 : 0; }
    // Draws a shown outline again with the current corners, priority and colour.
    void Update();
    void SetColor(unsigned short color, int now);
    void SetPri(short priority, int now);

    int GetPointCount() const { return mPointCount; }
    const Qel_Point* GetPoints() const { return mPoints; }
    unsigned short GetColor() const { return mColor; }
    short GetPri() const { return mPriority; }
    KernelPolygon* GetOutline() const { return mDrawn; }

private:
    // Fresh corners for count points, each preset to the unset value.
    void AllocatePoints(int count, int line);

    Qel_Point* mPoints = nullptr;
    int mPointCount = 0;
    KernelPolygon* mDrawn = nullptr;
    int16_t mPriority = kOnTop;
    uint16_t mColor = 0;
};
