// A push button: a cel with four faces (enabled, depressed, disabled, highlighted). A
// mouse-down on an enabled button shows the depressed face; the following mouse-up on it
// shows the enabled face again and calls the mouse-up function; released elsewhere the
// face comes back without the call. A hogging button sits in the user's hog set and sees
// every event first.
#pragma once

#include "GLCel.h"
#include "GLCelRes.h"

class GL_EXPORT GLButton : public GLCel {
public:
    using MouseUpFunction = void (*)(GLEvent* event, GLObject* button);

    // Faces from the same view and loop: enabled cel 0, depressed 1, disabled 2,
    // highlighted 3; cel only chooses what is shown at first.
    GLButton(AbsGLPlane* plane, unsigned long view, short loop, short cel, GLPoint pos,
             int priority);
    // The faces of a bitmap button are its own drawing (a derived class's).
    GLButton(AbsGLPlane* plane, KernelMemBitmap* bitmap, GLPoint pos, int priority);
    // A hogging button leaves the hog set first.
    ~GLButton() override;

    void CommonMemberInit() override;
    virtual void Enable(int now);
    virtual void Disable(int now);
    virtual void Depress(int now);
    virtual void UnDepress(int now);
    virtual void Highlight(int now);
    virtual void UnHighlight(int now);
    // The press-and-release behaviour.
    virtual void GeneralSelect(GLEvent* event);
    // Mouse-down, mouse-up and double-click only: the feature part's select function for an
    // event on the button when one is set, otherwise GeneralSelect. A hogging button takes
    // the event in its plane's coordinates. The event's claimed flag.
    int HandleEvent(GLEvent* event) override;

    void SetEnabledFace(unsigned long view, short loop, short cel);
    void SetEnabledFace(GLCelRes face) { mEnabledFace = face; }
    void SetDepressedFace(unsigned long view, short loop, short cel);
    void SetDepressedFace(GLCelRes face) { mDepressedFace = face; }
    void SetDisabledFace(unsigned long view, short loop, short cel);
    void SetDisabledFace(GLCelRes face) { mDisabledFace = face; }
    void SetHighlitFace(unsigned long view, short loop, short cel);
    void SetHighlitFace(GLCelRes face) { mHighlitFace = face; }
    GLCelRes GetEnabledFace() const { return mEnabledFace; }
    GLCelRes GetDepressedFace() const { return mDepressedFace; }
    GLCelRes GetDisabledFace() const { return mDisabledFace; }
    GLCelRes GetHighlitFace() const { return mHighlitFace; }

    int IsEnabled() const { return mEnabled; }
    int IsDepressed() const { return mDepressed; }
    int IsHighlit() const { return mHighlit; }
    int IsHogging() const { return mHogging; }
    void SetMouseUpFnct(MouseUpFunction fn) { mMouseUpFunction = fn; }
    MouseUpFunction GetMouseUpFnct() const { return mMouseUpFunction; }
    // In (at the end) or out of the game user's hog set.
    void SetHogging(int on);

protected:
    // A view button loads the face; a bitmap button is updated when now is non-zero.
    void ShowFace(GLCelRes& face, int now);

    GLCelRes mDisabledFace;
    GLCelRes mEnabledFace;
    GLCelRes mHighlitFace;
    GLCelRes mDepressedFace;
    int mHogging = 0;
    int mEnabled = 0;
    int mDepressed = 0;
    int mHighlit = 0;
    MouseUpFunction mMouseUpFunction = nullptr;
};
