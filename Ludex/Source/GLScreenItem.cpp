#include "GLScreenItem.h"
#include "GLCast.h"
#include "GLKernel.h"
#include "GLPlane.h"
#include "KernelMemBitmap.h"
#include "Plane.h"
#include "ScreenItem.h"

namespace {
// What the getters of an item without a kernel item answer.
ScaleInfo gNoScale;
Qel_Rect gNoInsetRect = kUnsetRect;

Plane* KernelPlaneOf(AbsGLPlane* plane) {
    return plane != nullptr ? plane->GetKernelPlane() : nullptr;
}
GLCast* CastOf(AbsGLPlane* plane) {
    return plane != nullptr ? plane->GetCast() : nullptr;
}
CelInfo ViewCel(int view, int loop, int cel) {
    CelInfo info;
    info.type = kCelView;
    info.resource = view;
    info.loop = loop;
    info.cel = cel;
    info.bitmap = 0;
    return info;
}
} // namespace

GLScreenItem::GLScreenItem() = default;

GLScreenItem::GLScreenItem(AbsGLPlane* plane, int view, int loop, int cel, const GLPoint& pos,
                           int priority, const ScaleInfo& scale) {
    Init(plane, view, loop, cel, pos, priority, scale);
}

GLScreenItem::GLScreenItem(AbsGLPlane* plane, KernelMemBitmap* bitmap, const GLPoint& pos,
                           int priority, const ScaleInfo& scale) {
    Init(plane, bitmap, pos, priority, scale);
}

GLScreenItem::~GLScreenItem() {
    ReleaseKernelItem();
    if (GLCast* cast = CastOf(mPlane))
        cast->Remove(this);
}

void GLScreenItem::Init(AbsGLPlane* plane, int view, int loop, int cel, const GLPoint& pos,
                        int priority, const ScaleInfo& scale) {
    StoreVLC(view, loop, cel);
    mCelRes.extra = 0;
    mMemBitmap = nullptr;
    MakeKernelItem(plane, pos, priority, scale);
}

void GLScreenItem::Init(AbsGLPlane* plane, KernelMemBitmap* bitmap, const GLPoint& pos,
                        int priority, const ScaleInfo& scale) {
    StoreVLC(-1, -1, -1);
    mCelRes.extra = 0;
    mMemBitmap = bitmap;
    MakeKernelItem(plane, pos, priority, scale);
}

void GLScreenItem::MakeKernelItem(AbsGLPlane* plane, const GLPoint& pos, int priority,
                                  const ScaleInfo& scale) {
    mNeedsUpdate = 0;
    mShown = 0;
    mPos = pos;
    mKernelPlane = KernelPlaneOf(plane);
    CelInfo cel = MakeCelInfo();
    mKernelItem = theKernel->NewScreenItem(mKernelPlane, &cel, mPos.GetQelPoint(), scale);
    if (mKernelItem != nullptr && priority != kFloatPriority) {
        mKernelItem->mPriority = priority;
        mKernelItem->mFixedPriority = 1;
    }
    mPlane = plane;
    IsScreenItem(1);
    NeedsDoIt(0);
    if (GLCast* cast = CastOf(mPlane))
        cast->Add(this);
}

void GLScreenItem::StoreVLC(int view, int loop, int cel) {
    mView = view;
    mLoop = loop;
    mCel = cel;
    mCelRes.view = static_cast<uint32_t>(view);
    mCelRes.loop = static_cast<int16_t>(loop);
    mCelRes.cel = static_cast<int16_t>(cel);
}

CelInfo GLScreenItem::MakeCelInfo() const {
    if (mView >= 0)
        return ViewCel(mView, mLoop, mCel);
    CelInfo info;
    info.type = kCelMemory;
    info.resource = 0;
    info.loop = 0;
    info.cel = 0;
    info.bitmap = mMemBitmap != nullptr ? mMemBitmap->GetHandle() : 0;
    return info;
}

void GLScreenItem::ReleaseKernelItem() {
    if (mKernelItem == nullptr)
        return;
    if (mShown != 0)
        theKernel->DeleteScreenItem(mKernelItem);
    else
        theKernel->DestroyScreenItem(mKernelItem);
    mKernelItem = nullptr;
    mShown = 0;
}

void GLScreenItem::Update() {
    if (mKernelItem != nullptr) {
        if (mShown == 0) {
            theKernel->AddScreenItem(mKernelItem);
            mShown = 1;
        }
        theKernel->UpdateScreenItem(mKernelItem);
    }
    mNeedsUpdate = 0;
}

void GLScreenItem::ForceUpdate() {
    mNeedsUpdate = 1;
    Update();
}

void GLScreenItem::Show() {
    if (mNeedsUpdate != 0) {
        Update();
        return;
    }
    if (mShown == 0 && mKernelItem != nullptr) {
        theKernel->AddScreenItem(mKernelItem);
        mShown = 1;
    }
}

void GLScreenItem::Hide() {
    if (mShown == 0 || mKernelItem == nullptr)
        return;
    ScreenItem* old = mKernelItem;
    CelInfo cel = MakeCelInfo();
    ScreenItem* twin = theKernel->NewScreenItem(mKernelPlane, &cel, old->mPos, old->mScale);
    if (twin != nullptr) {
        twin->mPriority = old->mPriority;
        twin->mFixedPriority = old->mFixedPriority;
        twin->mZ = old->mZ;
        twin->mMirrored = old->mMirrored;
        if (old->mUseInsetRect != 0) {
            twin->mInsetRect = old->mInsetRect;
            twin->mUseInsetRect = old->mUseInsetRect;
        }
    }
    theKernel->DeleteScreenItem(old);
    mShown = 0;
    mKernelItem = twin;
}

AbsGLPlane* GLScreenItem::GetPlane() {
    return mPlane;
}

void GLScreenItem::SetPlaneId(Plane* kernelPlane, int now) {
    if (mKernelItem == nullptr)
        return;
    ScreenItem* old = mKernelItem;
    CelInfo cel = MakeCelInfo();
    ScreenItem* moved = theKernel->NewScreenItem(kernelPlane, &cel, old->mPos, old->mScale);
    if (moved != nullptr)
        moved->mPriority = old->mPriority;
    ReleaseKernelItem();
    mKernelItem = moved;
    mKernelPlane = kernelPlane;
    mNeedsUpdate = 1;
    if (now != 0)
        Update();
}

void GLScreenItem::SetPlane(AbsGLPlane* p, int now) {
    SetPlaneId(KernelPlaneOf(p), now);
    if (GLCast* cast = CastOf(mPlane))
        cast->Remove(this);
    mPlane = p;
    if (GLCast* cast = CastOf(mPlane))
        cast->Add(this);
}

void GLScreenItem::Changed(int now) {
    mNeedsUpdate = 1;
    if (now != 0)
        Update();
}

void GLScreenItem::SetPos(const GLPoint& p, int now) {
    mPos = p;
    if (mKernelItem != nullptr)
        mKernelItem->mPos = mPos.GetQelPoint();
    Changed(now);
}

void GLScreenItem::SetPri(int priority, int now) {
    if (mKernelItem != nullptr) {
        mKernelItem->mPriority = priority;
        mKernelItem->mFixedPriority = 1;
    }
    Changed(now);
}

void GLScreenItem::SetFloatPriority(int now) {
    if (mKernelItem != nullptr)
        mKernelItem->mFixedPriority = 0;
    Changed(now);
}

void GLScreenItem::SetScale(const ScaleInfo& scale, int now) {
    if (mKernelItem != nullptr)
        mKernelItem->mScale = scale;
    Changed(now);
}

void GLScreenItem::SetInsetRect(const Qel_Rect& r, int now) {
    if (mKernelItem != nullptr) {
        mKernelItem->mInsetRect = r;
        mKernelItem->mUseInsetRect = 1;
    }
    Changed(now);
}

void GLScreenItem::SetZCoord(int z, int now) {
    if (mKernelItem != nullptr) {
        mKernelItem->mZ = z;
        mKernelItem->mPos.y -= z;
        mPos = mKernelItem->mPos;
    }
    Changed(now);
}

void GLScreenItem::SetView(int view, int now) {
    Load(view, mLoop, mCel, now);
}

void GLScreenItem::SetLoop(int loop, int now) {
    Load(mView, loop, mCel, now);
}

void GLScreenItem::SetCel(int cel, int now) {
    Load(mView, mLoop, cel, now);
}

void GLScreenItem::Load(int view, int loop, int cel, int now) {
    StoreVLC(view, loop, cel);
    if (mKernelItem != nullptr)
        mKernelItem->mCelInfo = ViewCel(view, loop, cel);
    Changed(now);
}

void GLScreenItem::Load(GLCelRes res, int now) {
    Load(static_cast<int>(res.view), res.loop, res.cel, now);
}

void GLScreenItem::SetCelRes(GLCelRes& res, int now) {
    mCelRes.extra = res.extra;
    Load(res, now);
}

void GLScreenItem::SetMemBmp(KernelMemBitmap* bitmap, int now) {
    if (mView != -1 || mLoop != -1 || mCel != -1)
        StoreVLC(-1, -1, -1);
    mMemBitmap = bitmap;
    if (mKernelItem != nullptr)
        mKernelItem->mCelInfo = MakeCelInfo();
    Changed(now);
}

int GLScreenItem::GetPri() const {
    return mKernelItem != nullptr ? mKernelItem->mPriority : 0;
}

ScaleInfo& GLScreenItem::GetScale() {
    return mKernelItem != nullptr ? mKernelItem->mScale : gNoScale;
}

long GLScreenItem::GetPlaneId() const {
    return mKernelItem != nullptr ? mKernelItem->mPlaneId : 0;
}

long GLScreenItem::GetId() const {
    return mKernelItem != nullptr ? mKernelItem->mId : 0;
}

Qel_Rect& GLScreenItem::GetInsetRect() {
    return mKernelItem != nullptr ? mKernelItem->mInsetRect : gNoInsetRect;
}

int GLScreenItem::GetZCoord() const {
    return mKernelItem != nullptr ? mKernelItem->mZ : 0;
}

int GLScreenItem::NowSeenRect(Qel_Rect* r) {
    if (mShown == 0 || mKernelItem == nullptr)
        return 0;
    return theKernel->GetNowSeenRect(mKernelPlane, mKernelItem, r) != 0 ? 1 : 0;
}

int GLScreenItem::OnPoint(const GLPoint& p, int precise) {
    Qel_Point point = p.GetQelPoint();
    return theKernel->IsOnMe(&point, mKernelPlane, static_cast<int32_t>(GetId()), precise);
}
