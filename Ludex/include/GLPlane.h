// The library's planes: each wraps one kernel plane (made by the kernel's service object,
// read and written in place) and owns a cast, the objects that live on it. The four
// concrete planes differ only in the background they ask the kernel for.
#pragma once

#include "GLExport.h"
#include "QelTypes.h"

#include <cstdint>

class GLCast;
class GLPoint;
class Plane;

class GL_EXPORT AbsGLPlane {
public:
    enum PlaneType : int32_t {
        kColored = 0,
        kPicture = 1,
        kTransparent = 2,
        kOpaque = 3,
    };
    // Plane transitions 0 to 15 (the kernel's show styles); passed on unchanged.
    enum ShowStyle : int32_t {
        kShowStyleNone = 0,
        kShowStyleLast = 15,
    };
    // A priority that puts a new plane in front of every plane there now.
    static constexpr int kInFront = -9999;

    AbsGLPlane() = default;
    AbsGLPlane(PlaneType type, const Qel_Rect& rect, int priority, int screen,
               const Qel_Point& vanishPt, int backColor, int picture, int mirrored);
    AbsGLPlane(const AbsGLPlane&) = delete;
    AbsGLPlane& operator=(const AbsGLPlane&) = delete;
    // Deletes the kernel plane and the cast (not the cast's members), and leaves the
    // game's plane manager.
    virtual ~AbsGLPlane();

    // Makes the kernel plane (added to the kernel, its picture cels built) and the cast.
    // The plane is not put into the plane manager.
    void Init(PlaneType type, const Qel_Rect& rect, int priority, int screen,
              const Qel_Point& vanishPt, int backColor, int picture, int mirrored);

    // Sends the kernel plane's changed fields.
    void Update();
    // Each setter writes the kernel plane's field and sends it when now is non-zero.
    void SetPri(int priority, int now);
    void SetBackColor(int colour, int now);
    void SetVanishPt(const Qel_Point& p, int now);
    void SetRect(const Qel_Rect& r, int now);
    void SetRect(int left, int top, int right, int bottom, int now);

    long GetId() const;
    int GetPri() const;
    const Qel_Rect& GetRect() const;
    int GetBackColor() const;
    Qel_Point GetVanishPt() const;
    GLCast* GetCast() const { return mCast; }
    Plane* GetKernelPlane() const { return mKernelPlane; }
    int IsUpdatePending() const { return mPendingUpdate; }

    int TopScreenItemPriority() const;
    // 1 when p lies in the plane's rectangle (edges inclusive).
    int OnMe(const GLPoint& p) const;
    void ToLocal(Qel_Point* p) const;
    void ToGlobal(Qel_Point* p) const;
    // Moves every screen item of the plane (picture cels too when c is non-zero).
    void MoveItems(int dx, int dy, int c);
    // seconds a, colour b, animate d, frame-out now e, frame-out mode f, fade ranges g,
    // their count h and divisions i; c is not passed on.
    void SetShowStyle(ShowStyle style, int a, int b, int c, int d, int e, int f, int* g, int h,
                      int i);
    // 100 when no transition runs.
    int ShowStylePercentComplete() const;

    GL_ALLOCATION_OPERATORS

protected:
    // A field of the kernel plane changed: pending, and sent when now is non-zero.
    void Changed(int now);

    Plane* mKernelPlane = nullptr;
    int mPendingUpdate = 0;
    GLCast* mCast = nullptr;
};

class GL_EXPORT GLColoredPlane : public AbsGLPlane {
public:
    GLColoredPlane() = default;
    GLColoredPlane(const Qel_Rect& rect, int backColor, int priority, int screen,
                   const Qel_Point& vanishPt);
    GLColoredPlane(int left, int top, int right, int bottom, int backColor, int priority,
                   int screen, const Qel_Point& vanishPt);
    ~GLColoredPlane() override;
    void Init(const Qel_Rect& rect, int backColor, int priority, int screen,
              const Qel_Point& vanishPt);
    void Init(int left, int top, int right, int bottom, int backColor, int priority, int screen,
              const Qel_Point& vanishPt);
};

class GL_EXPORT GLPicturePlane : public AbsGLPlane {
public:
    GLPicturePlane() = default;
    GLPicturePlane(const Qel_Rect& rect, int picture, int priority, int screen, int mirrored,
                   const Qel_Point& vanishPt);
    GLPicturePlane(int left, int top, int right, int bottom, int picture, int priority, int screen,
                   int mirrored, const Qel_Point& vanishPt);
    // Over the rectangle (0, 0, 1, 1).
    GLPicturePlane(int picture, int priority, int screen, int mirrored, const Qel_Point& vanishPt);
    ~GLPicturePlane() override;
    void Init(const Qel_Rect& rect, int picture, int priority, int screen, int mirrored,
              const Qel_Point& vanishPt);
    void Init(int left, int top, int right, int bottom, int picture, int priority, int screen,
              int mirrored, const Qel_Point& vanishPt);
    // Over the rectangle (0, 0, 0, 0).
    void Init(int picture, int priority, int screen, int mirrored, const Qel_Point& vanishPt);

    int IsMirror() const;
    int GetPicture() const;
    void SetMirror(int mirrored, int now);
    // A different number marks the kernel plane's picture changed.
    void SetPicture(int picture, int now);
    // The picture's cels at (x, y); c and d are the kernel's mirror and replace switches.
    void AddPicAt(int picture, int x, int y, int c, int d);
    // Horizontal step, vertical step, new picture, animate, delay (-1 none), mirror.
    void SetScroll(int stepX, int stepY, int newPicture, int animate, int delay, int mirror);
};

class GL_EXPORT GLTransparentPlane : public AbsGLPlane {
public:
    GLTransparentPlane() = default;
    GLTransparentPlane(const Qel_Rect& rect, int priority, int screen, const Qel_Point& vanishPt);
    GLTransparentPlane(int left, int top, int right, int bottom, int priority, int screen,
                       const Qel_Point& vanishPt);
    ~GLTransparentPlane() override;
    void Init(const Qel_Rect& rect, int priority, int screen, const Qel_Point& vanishPt);
    void Init(int left, int top, int right, int bottom, int priority, int screen,
              const Qel_Point& vanishPt);
};

class GL_EXPORT GLOpaquePlane : public AbsGLPlane {
public:
    GLOpaquePlane() = default;
    GLOpaquePlane(const Qel_Rect& rect, int backColor, int priority, int screen,
                  const Qel_Point& vanishPt);
    GLOpaquePlane(int left, int top, int right, int bottom, int backColor, int priority, int screen,
                  const Qel_Point& vanishPt);
    ~GLOpaquePlane() override;
    void Init(const Qel_Rect& rect, int backColor, int priority, int screen,
              const Qel_Point& vanishPt);
    void Init(int left, int top, int right, int bottom, int backColor, int priority, int screen,
              const Qel_Point& vanishPt);
};
