/*
 * Runs the game's main loop and owns the plane manager, user, cursor and per-cycle list. Play
 * repeats DoIt until mQuit is set. The kernel must be in place before a game is built, because the
 * constructors read its tick count.
 */
#include "GLGame.h"
#include "GLCursor.h"
#include "GLKernel.h"
#include "GLPlaneManager.h"
#include "GLUser.h"

namespace {
constexpr int kFrameOutShow = 1;
} // namespace

GLGame::GLGame()
    : mPlaneManager(GL_NEW("Glgame") GLPlaneManager), mUser(GL_NEW("Glgame") GLUser),
      mCursor(nullptr), mDoItList(GL_NEW("Glgame") GLSetAsArray<GLObject>(1, 1)),
      mCurTicks(static_cast<uint32_t>(theKernel->GetTicks())) {}

// The game takes ownership of what is passed in: the destructor deletes it.
GLGame::GLGame(GLCursor* cursor, GLUser* user, GLPlaneManager* planes)
    : mPlaneManager(planes != nullptr ? planes : GL_NEW("Glgame") GLPlaneManager),
      mUser(user != nullptr ? user : GL_NEW("Glgame") GLUser), mCursor(cursor),
      mDoItList(GL_NEW("Glgame") GLSetAsArray<GLObject>(1, 1)),
      mCurTicks(static_cast<uint32_t>(theKernel->GetTicks())) {}

GLGame::~GLGame() {
    delete mPlaneManager;
    delete mUser;
    delete mDoItList;
    delete mCursor;
}

void GLGame::Play() {
    mUser->IsHandsOn(1);
    while (mQuit == 0)
        DoIt();
}

void GLGame::DoIt() {
    // Read once per cycle, so everything run from the list sees the same time.
    mCurTicks = static_cast<uint32_t>(theKernel->GetTicks());
    mPlaneManager->DoIt();
    for (int i = 0; i < mDoItList->NumElements(); ++i)
        mDoItList->At(i)->DoIt();
    theKernel->FrameOut(kFrameOutShow);
    mUser->DoIt();
}

void GLGame::SetCursor(GLCursor* c) {
    // Without this test, setting the same cursor again would delete it and keep the dead pointer.
    if (c == mCursor)
        return;
    delete mCursor;
    mCursor = c;
}

GLPoint& GLGame::GetMousePos() {
    return mUser->GetMousePos();
}
