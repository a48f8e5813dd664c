// Things on a plane that take input. A GLTarget takes mouse-down, mouse-up and
// double-click events that fall on it and calls its select function; a GLFeature is a
// target with a rectangle.
#pragma once

#include "GLObject.h"
#include "GLPoint.h"
#include "GLRect.h"

class AbsGLPlane;
class GLEvent;

class GL_EXPORT GLTarget : public GLObject {
public:
    using SelectFunction = void (*)(GLEvent* event, GLObject* target);

    GLTarget() = default;
    ~GLTarget() override;

    // For a mouse-down, mouse-up or double-click on the target: the select function (when
    // set) and the event claimed. Returns the event's claimed flag.
    int HandleEvent(GLEvent* event) override;
    virtual int OnMe(GLPoint p) const;
    virtual void SetPlane(AbsGLPlane* p);

    void SetSelectFunction(SelectFunction fn) { mSelectFunction = fn; }
    SelectFunction GetSelectFunction() const { return mSelectFunction; }
    AbsGLPlane* GetPlane() const { return mPlane; }

protected:
    AbsGLPlane* mPlane = nullptr;
    SelectFunction mSelectFunction = nullptr;
};

class GL_EXPORT GLFeature : public GLTarget {
public:
    // The constructors do not register the feature for events (Init does).
    explicit GLFeature(AbsGLPlane* p);
    GLFeature(AbsGLPlane* p, int left, int top, int right, int bottom);
    GLFeature(AbsGLPlane* p, GLRect r);
    // Leaves its plane's event set.
    ~GLFeature() override;

    // Joins the plane's event set.
    void Init();
    void Init(int left, int top, int right, int bottom);
    void Init(GLRect& r);

    void SetRect(int left, int top, int right, int bottom);
    void SetRect(GLRect& r);
    GLRect& GetRect() { return mRect; }

    int OnMe(GLPoint p) const override;
    // Leaves the old plane's event set and joins p's.
    void SetPlane(AbsGLPlane* p) override;

protected:
    GLRect mRect;
};
