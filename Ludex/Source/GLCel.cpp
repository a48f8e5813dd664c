/*
 * Joins a screen item, which is drawn, with a feature, which receives events and do-it calls, into
 * one object. Both bases keep their own plane pointer, so plane changes must go through SetPlane
 * here. The rectangle is derived from position and picture size, and is recomputed on each update.
 * Show and Hide also enter and remove the cel in the cast's event set.
 */
#include "GLCel.h"
#include "GLCast.h"
#include "GLCycler.h"
#include "GLKernel.h"
#include "GLMover.h"
#include "GLPlane.h"
#include "KernelMemBitmap.h"

#include <cstring>

namespace {
// A kernel bitmap's header starts with its width and height, signed 16-bit.
struct BitmapSize {
    int16_t width;
    int16_t height;
};
} // namespace

GLCel::GLCel(AbsGLPlane* plane, unsigned long view, short loop, short cel, GLPoint pos,
             int priority, const ScaleInfo& scale)
    : GLScreenItem(plane, static_cast<int>(view), loop, cel, pos, priority, scale),
      GLFeature(plane) {
    GLCel::CommonMemberInit();
}

GLCel::GLCel(AbsGLPlane* plane, KernelMemBitmap* bitmap, GLPoint pos, int priority,
             const ScaleInfo& scale)
    : GLScreenItem(plane, bitmap, pos, priority, scale), GLFeature(plane) {
    GLCel::CommonMemberInit();
}

// An attached cycler or mover is told that the cel is going; neither is deleted here.
GLCel::~GLCel() {
    if (mCycler != nullptr)
        mCycler->Forget(this);
    if (mMover != nullptr)
        mMover->CelGone(this);
}

void GLCel::CommonMemberInit() {
    mCycler = nullptr;
    mMover = nullptr;
    mMoveSpeed = kDefaultSpeed;
    mCycleSpeed = kDefaultSpeed;
    mMoveStep.SetPoint(kDefaultStep, kDefaultStep);
    SetBounds();
    // GLCast::Add chooses its sets by these flags, so they must be set before the feature joins a
    // cast.
    GLFeature::IsScreenItem(1);
    GLFeature::NeedsDoIt(1);
    GLFeature::NeedsEvent(1);
    GLFeature::Init();
}

void GLCel::SetBounds() {
    int width = 0;
    int height = 0;
    // A negative view means the picture is a bitmap, whose size is read from its header. If the
    // handle gives no pointer, the size stays 0 by 0.
    if (mView >= 0) {
        width = static_cast<int16_t>(theKernel->CelWide(mView, mLoop, mCel));
        height = static_cast<int16_t>(theKernel->CelHigh(mView, mLoop, mCel));
    } else if (const void* header = theKernel->HandleToPointer(
                   mMemBitmap != nullptr ? mMemBitmap->GetHandle() : 0)) {
        BitmapSize size;
        std::memcpy(&size, header, sizeof size);
        width = size.width;
        height = size.height;
    }
    const int x = mPos.GetX();
    const int y = mPos.GetY();
    // A 30 by 40 picture at (10, 20) gives (10, 20, 40, 60).
    mRect.SetRect(x, y, x + width, y + height);
}

void GLCel::Update() {
    GLScreenItem::Update();
    SetBounds();
}

void GLCel::UpdateIfShown() {
    if (mShown != 0)
        Update();
    else
        SetBounds();
}

// The membership test keeps repeated calls from listing the cel twice.
void GLCel::Show() {
    if (GLCast* cast = GLFeature::mPlane != nullptr ? GLFeature::mPlane->GetCast() : nullptr;
        cast != nullptr && cast->IsInEventSet(this) == 0)
        cast->AddToEvents(static_cast<GLFeature*>(this));
    GLScreenItem::Show();
}

// Leaving the event set stops the cast from passing events to a hidden cel; RemoveFromEvents does
// not touch the do-it set.
void GLCel::Hide() {
    if (GLCast* cast = GLFeature::mPlane != nullptr ? GLFeature::mPlane->GetCast() : nullptr;
        cast != nullptr && cast->IsInEventSet(this) != 0)
        cast->RemoveFromEvents(static_cast<GLFeature*>(this));
    GLScreenItem::Hide();
}

AbsGLPlane* GLCel::GetPlane() {
    return GLScreenItem::mPlane;
}

void GLCel::SetPlane(AbsGLPlane* p, int now) {
    GLScreenItem::SetPlane(p, now);
    GLFeature::SetPlane(p);
}

// Loops count from 0, so 4 loops give 3.
unsigned short GLCel::LastLoop() const {
    return static_cast<unsigned short>(theKernel->NumLoops(mView) - 1);
}

unsigned short GLCel::LastCel() const {
    return static_cast<unsigned short>(theKernel->NumCels(mView, mLoop) - 1);
}
