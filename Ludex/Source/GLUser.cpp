#include "GLUser.h"
#include "GLEventHandlerSet.h"
#include "GLGame.h"
#include "GLKernel.h"
#include "GLPlaneManager.h"

GLUser::GLUser()
    : mHogs(GL_NEW("Gluser") GLEventHandlerSet(kSetCapacity, kSetDelta)),
      mPrimas(GL_NEW("Gluser") GLEventHandlerSet(kSetCapacity, kSetDelta)),
      mOrphans(GL_NEW("Gluser") GLEventHandlerSet(kSetCapacity, kSetDelta)) {}

GLUser::~GLUser() {
    delete mHogs;
    delete mPrimas;
    delete mOrphans;
}

void GLUser::DoIt() {
    mEvent.Refresh(GLEvent::kAllTypes);
    mMousePos = mEvent.where;
    mMouseScreen = mEvent.screen;
    if (mEvent.type == GLEvent::kNull && DoesHandleNulls() == 0)
        return;
    if (IsHandsOn() == 0) {
        HandleHandsOff(&mEvent);
        return;
    }
    HandleEvent(&mEvent);
}

int GLUser::HandleEvent(GLEvent* event) {
    if (mHogs != nullptr && mHogs->IsEmpty() == 0) {
        ProcessHogs(event);
        return event->claimed;
    }
    if (ProcessPrimas(event) == 0) {
        GLPlaneManager* planes = TheGLGame()->GetPlaneManager();
        if ((planes == nullptr || planes->HandleEvent(event) == 0))
            ProcessOrphans(event);
    }
    return event->claimed;
}

int GLUser::ProcessHogs(GLEvent* event) {
    if (HogsAreModal() == 0) {
        mHogs->HandleEvent(event);
        return event->claimed;
    }
    // Modal hogs: nothing else runs until a hog takes an event. The loop ends when the hog
    // set becomes empty, and after a null event (still offered to the hogs) it returns so
    // that the game's cycle goes on instead of spinning on an empty queue.
    while (mHogs->IsEmpty() == 0 && mHogs->HandleEvent(event) == 0) {
        if (event->type == GLEvent::kNull)
            break;
        event->Refresh(GLEvent::kAllTypes);
    }
    return event->claimed;
}

int GLUser::ProcessPrimas(GLEvent* event) {
    return mPrimas == nullptr || mPrimas->IsEmpty() != 0 ? 0 : mPrimas->HandleEvent(event);
}

int GLUser::ProcessOrphans(GLEvent* event) {
    return mOrphans == nullptr || mOrphans->IsEmpty() != 0 ? 0 : mOrphans->HandleEvent(event);
}

int GLUser::HandleHandsOff(GLEvent* event) {
    event->claimed = 1;
    return 0;
}
