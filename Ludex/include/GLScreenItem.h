// A view cel or a kernel bitmap shown at a position on a plane: the library's owner of one
// kernel screen item. The item is made unshown; Show (or Update, or a setter with now
// non-zero) puts it into its kernel plane; Hide takes it out and keeps an unshown twin of
// the same look. Setters with now 0 only mark the change; one Update sends them.
#pragma once

#include "GLCelRes.h"
#include "GLObject.h"
#include "GLPoint.h"
#include "QelTypes.h"

#include <cstdint>

class AbsGLPlane;
class KernelMemBitmap;
class Plane;
class ScreenItem;
struct CelInfo;
struct ScaleInfo;

class GL_EXPORT GLScreenItem : public GLObject {
public:
    // A priority that leaves the item's priority to follow its y.
    static constexpr int kFloatPriority = -9999;

    GLScreenItem();
    GLScreenItem(AbsGLPlane* plane, int view, int loop, int cel, const GLPoint& pos, int priority,
                 const ScaleInfo& scale);
    GLScreenItem(AbsGLPlane* plane, KernelMemBitmap* bitmap, const GLPoint& pos, int priority,
                 const ScaleInfo& scale);
    GLScreenItem(const GLScreenItem&) = delete;
    GLScreenItem& operator=(const GLScreenItem&) = delete;
    // Releases the kernel item (the kernel frees a shown one) and leaves the plane's cast.
    ~GLScreenItem() override;

    void Init(AbsGLPlane* plane, int view, int loop, int cel, const GLPoint& pos, int priority,
              const ScaleInfo& scale);
    void Init(AbsGLPlane* plane, KernelMemBitmap* bitmap, const GLPoint& pos, int priority,
              const ScaleInfo& scale);

    // Puts the item into its plane when not shown, then sends its changes.
    virtual void Update();
    // Update when a change is pending; otherwise puts an unshown item into its plane.
    virtual void Show();
    // A shown item leaves its plane; an unshown twin of the same look takes its place.
    virtual void Hide();
    virtual AbsGLPlane* GetPlane();
    // The item moves to p's kernel plane (unshown, its update pending) and p's cast.
    virtual void SetPlane(AbsGLPlane* p, int now);

    void ForceUpdate();
    // A new unshown kernel item on the given kernel plane with the same cel, position, scale
    // and priority value; the old one is released.
    void SetPlaneId(Plane* kernelPlane, int now);

    void SetPos(const GLPoint& p, int now);
    void SetPri(int priority, int now);
    void SetFloatPriority(int now);
    void SetScale(const ScaleInfo& scale, int now);
    void SetInsetRect(const Qel_Rect& r, int now);
    // Stores z and lowers the position's y by z; each call lowers it by the value given.
    void SetZCoord(int z, int now);
    void SetView(int view, int now);
    void SetLoop(int loop, int now);
    void SetCel(int cel, int now);
    void Load(int view, int loop, int cel, int now);
    void Load(GLCelRes res, int now);
    // Also takes res's extra value.
    void SetCelRes(GLCelRes& res, int now);
    void SetMemBmp(KernelMemBitmap* bitmap, int now);

    GLPoint& GetPos() { return mPos; }
    int GetPri() const;
    ScaleInfo& GetScale();
    long GetPlaneId() const;
    long GetId() const;
    KernelMemBitmap* GetMemBmp() const { return mMemBitmap; }
    int GetView() const { return mView; }
    int GetLoop() const { return mLoop; }
    int GetCel() const { return mCel; }
    GLCelRes& GetCelRes() { return mCelRes; }
    Qel_Rect& GetInsetRect();
    int GetZCoord() const;
    int IsVisible() const { return mShown; }
    int IsUpdatePending() const { return mNeedsUpdate; }
    // 1 when no bitmap is set.
    int HasVLC() const { return mMemBitmap == nullptr ? 1 : 0; }
    ScreenItem* GetKernelItem() const { return mKernelItem; }

    // The item's on-screen rectangle; 0 when not shown or unknown to the kernel.
    int NowSeenRect(Qel_Rect* r);
    // 1 when p is on the item (precise: on a pixel that is not the skip colour).
    int OnPoint(const GLPoint& p, int precise);

protected:
    // A setter changed the kernel item: pending, and sent at once when now is non-zero.
    void Changed(int now);
    CelInfo MakeCelInfo() const;

    ScreenItem* mKernelItem = nullptr;
    int mNeedsUpdate = 0;
    int mShown = 0;
    int mView = -1;
    int mLoop = -1;
    int mCel = -1;
    GLCelRes mCelRes{static_cast<unsigned long>(-1), -1, -1, 0};
    KernelMemBitmap* mMemBitmap = nullptr;
    AbsGLPlane* mPlane = nullptr;
    GLPoint mPos;

private:
    void MakeKernelItem(AbsGLPlane* plane, const GLPoint& pos, int priority,
                        const ScaleInfo& scale);
    // Frees the kernel item: removed by the kernel when shown, destroyed when not.
    void ReleaseKernelItem();
    void StoreVLC(int view, int loop, int cel);

    // The kernel plane the kernel item was made for.
    Plane* mKernelPlane = nullptr;
};
