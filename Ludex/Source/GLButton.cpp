/*
 * A cel that acts as a push button, swapping its picture between four faces as its state changes.
 * Pointing events enter through HandleEvent, which converts their coordinates if needed and passes
 * them to an installed select function or to GeneralSelect. A press shows the depressed face, and
 * a release over the button runs the mouse-up function. A hogging button is also listed with the
 * user's hogs and must leave that list before it dies.
 */
#include "GLButton.h"
#include "GLEvent.h"
#include "GLEventHandlerSet.h"
#include "GLGame.h"
#include "GLKernel.h"
#include "GLUser.h"
#include "ScreenItem.h"

namespace {
enum Face : short {
    kEnabledCel = 0,
    kDepressedCel = 1,
    kDisabledCel = 2,
    kHighlitCel = 3,
};

const ScaleInfo kButtonScale{128, 128, 100, kScaleNone};

GLEventHandlerSet* Hogs() {
    GLGame* game = TheGLGame();
    GLUser* user = game != nullptr ? game->GetUser() : nullptr;
    return user != nullptr ? user->GetHogs() : nullptr;
}

bool IsPointing(const GLEvent* event) {
    return event->type == GLEvent::kMouseDown || event->type == GLEvent::kMouseUp ||
           event->type == GLEvent::kDoubleClick;
}
} // namespace

GLButton::GLButton(AbsGLPlane* plane, unsigned long view, short loop, short cel, GLPoint pos,
                   int priority)
    : GLCel(plane, view, loop, cel, pos, priority, kButtonScale),
      mDisabledFace(view, loop, kDisabledCel, 0), mEnabledFace(view, loop, kEnabledCel, 0),
      mHighlitFace(view, loop, kHighlitCel, 0), mDepressedFace(view, loop, kDepressedCel, 0) {
    GLButton::CommonMemberInit();
}

// The faces get no view here, and ShowFace loads one only when HasVLC answers nonzero.
GLButton::GLButton(AbsGLPlane* plane, KernelMemBitmap* bitmap, GLPoint pos, int priority)
    : GLCel(plane, bitmap, pos, priority, kButtonScale) {
    GLButton::CommonMemberInit();
}

// The hogs list holds a plain pointer to this button, so it has to be taken out first.
GLButton::~GLButton() {
    SetHogging(0);
}

// A new button is disabled, and GeneralSelect ignores presses until Enable is called.
void GLButton::CommonMemberInit() {
    mDepressed = 0;
    mHighlit = 0;
    mHogging = 0;
    mEnabled = 0;
    mMouseUpFunction = nullptr;
}

void GLButton::ShowFace(GLCelRes& face, int now) {
    if (HasVLC() != 0)
        Load(face, now);
    else if (now != 0)
        ForceUpdate();
}

void GLButton::Enable(int now) {
    mEnabled = 1;
    ShowFace(mEnabledFace, now);
}

void GLButton::Disable(int now) {
    mEnabled = 0;
    ShowFace(mDisabledFace, now);
}

void GLButton::Depress(int now) {
    mDepressed = 1;
    ShowFace(mDepressedFace, now);
}

// This shows the enabled face whatever mEnabled says, so GeneralSelect calls it only for an
// enabled button.
void GLButton::UnDepress(int now) {
    mDepressed = 0;
    ShowFace(mEnabledFace, now);
}

void GLButton::Highlight(int now) {
    mHighlit = 1;
    ShowFace(mHighlitFace, now);
}

void GLButton::UnHighlight(int now) {
    mHighlit = 0;
    ShowFace(mEnabledFace, now);
}

void GLButton::SetEnabledFace(unsigned long view, short loop, short cel) {
    mEnabledFace.Init(view, loop, cel, 0);
}
void GLButton::SetDepressedFace(unsigned long view, short loop, short cel) {
    mDepressedFace.Init(view, loop, cel, 0);
}
void GLButton::SetDisabledFace(unsigned long view, short loop, short cel) {
    mDisabledFace.Init(view, loop, cel, 0);
}
void GLButton::SetHighlitFace(unsigned long view, short loop, short cel) {
    mHighlitFace.Init(view, loop, cel, 0);
}

// The list holds the address of the feature part, and adding, searching and removing must all use
// that same address. Repeating a state changes nothing. Without a game or user only the flag
// changes.
void GLButton::SetHogging(int on) {
    GLObject* feature = static_cast<GLFeature*>(this);
    GLEventHandlerSet* hogs = Hogs();
    if (on != 0 && mHogging == 0) {
        if (hogs != nullptr && hogs->IsInList(feature) == 0)
            hogs->AddToEnd(feature);
        mHogging = on;
    } else if (on == 0 && mHogging != 0) {
        if (hogs != nullptr)
            hogs->Remove(feature);
        mHogging = 0;
    }
}

int GLButton::HandleEvent(GLEvent* event) {
    if (!IsPointing(event))
        return event->claimed;
    // A hog sees the event before any plane has put it into its coordinates.
    AbsGLPlane* plane = GLCel::GetPlane();
    AbsGLPlane* before = event->plane;
    // An event already in this plane's coordinates is left as it is; otherwise it is converted for
    // the hit test and put back afterwards, because later handlers receive the same event.
    const bool localized = mHogging != 0 && plane != nullptr && before != plane;
    if (localized)
        event->Localize(plane);
    // A select function replaces GeneralSelect entirely: it runs only for hits, even on a disabled
    // button, and has to claim the event itself.
    if (SelectFunction select = GetSelectFunction()) {
        if (GLFeature::OnMe(event->where) != 0)
            select(event, static_cast<GLFeature*>(this));
    } else {
        GeneralSelect(event);
    }
    if (localized) {
        if (before != nullptr)
            event->Localize(before);
        else
            event->Globalize();
    }
    return event->claimed;
}

void GLButton::GeneralSelect(GLEvent* event) {
    if (mEnabled != 0 && GLFeature::OnMe(event->where) != 0) {
        switch (event->type) {
        case GLEvent::kMouseDown:
            Depress(1);
            break;
        case GLEvent::kMouseUp:
            // A release counts as a click only if the press was here too; dragging in from
            // elsewhere claims the event but runs nothing.
            if (mDepressed != 0) {
                UnDepress(1);
                if (mMouseUpFunction != nullptr)
                    mMouseUpFunction(event, static_cast<GLFeature*>(this));
            }
            break;
        default:
            break;
        }
        event->claimed = 1;
        return;
    }
    // This is a release outside the button, or after it was disabled while held down. The press
    // ends without calling the mouse-up function.
    if (event->type == GLEvent::kMouseUp && mDepressed != 0) {
        // A disabled button keeps its disabled face.
        if (mEnabled != 0)
            UnDepress(1);
        else
            mDepressed = 0;
        event->claimed = 1;
    }
}
