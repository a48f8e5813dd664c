#include "GLTarget.h"
#include "GLCast.h"
#include "GLEvent.h"
#include "GLPlane.h"

namespace {
// The cast of a plane, or null.
GLCast* CastOf(AbsGLPlane* plane) {
    return plane != nullptr ? plane->GetCast() : nullptr;
}
} // namespace

GLTarget::~GLTarget() = default;

int GLTarget::HandleEvent(GLEvent* event) {
    const bool pointing = event->type == GLEvent::kMouseDown || event->type == GLEvent::kMouseUp ||
                          event->type == GLEvent::kDoubleClick;
    if (pointing && OnMe(event->where) != 0) {
        if (mSelectFunction != nullptr)
            mSelectFunction(event, this);
        event->claimed = 1;
    }
    return event->claimed;
}

int GLTarget::OnMe(GLPoint) const {
    return 0;
}

void GLTarget::SetPlane(AbsGLPlane* p) {
    mPlane = p;
}

GLFeature::GLFeature(AbsGLPlane* p) {
    mPlane = p;
    mRect.SetRect(0, 0, 0, 0);
}

GLFeature::GLFeature(AbsGLPlane* p, int left, int top, int right, int bottom) {
    mPlane = p;
    mRect.SetRect(left, top, right, bottom);
}

GLFeature::GLFeature(AbsGLPlane* p, GLRect r) : mRect(r) {
    mPlane = p;
}

GLFeature::~GLFeature() {
    if (GLCast* cast = CastOf(mPlane); cast != nullptr && cast->IsInEventSet(this) != 0)
        cast->RemoveFromEvents(this);
}

void GLFeature::Init() {
    if (GLCast* cast = CastOf(mPlane))
        cast->AddToEvents(this);
}

void GLFeature::Init(int left, int top, int right, int bottom) {
    SetRect(left, top, right, bottom);
    Init();
}

void GLFeature::Init(GLRect& r) {
    SetRect(r);
    Init();
}

void GLFeature::SetRect(int left, int top, int right, int bottom) {
    mRect.SetRect(left, top, right, bottom);
}

void GLFeature::SetRect(GLRect& r) {
    mRect = r;
}

int GLFeature::OnMe(GLPoint p) const {
    return mRect.OnMe(p);
}

void GLFeature::SetPlane(AbsGLPlane* p) {
    if (GLCast* cast = CastOf(mPlane); cast != nullptr && cast->IsInEventSet(this) != 0)
        cast->RemoveFromEvents(this);
    mPlane = p;
    if (GLCast* cast = CastOf(mPlane); cast != nullptr && cast->IsInEventSet(this) == 0)
        cast->AddToEvents(this);
}
