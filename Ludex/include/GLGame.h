// The game object of the library (the program's game object derives from it): it owns
// the plane manager, the user object, the cursor and the per-cycle list, keeps the tick
// count of the current cycle and the quit flag, and runs the main loop.
//
// One cycle (DoIt): read the ticks; run every plane's cast; walk the per-cycle list; put
// the frame out; let the user object dispatch one event. The per-cycle list is walked
// from index 0 re-reading its count at each step, so an entry that removes itself makes
// the entry behind it wait until the next cycle, and an entry that adds an object at the
// front runs once more in the same walk (it moved one place back); the new object first
// runs in the next cycle.
#pragma once

#include "GLObject.h"
#include "KernelList.h"

#include <cstdint>

class GLCursor;
class GLPlaneManager;
class GLPoint;
class GLUser;

class GL_EXPORT GLGame : public GLObject {
public:
    GLGame();
    // A non-null user or plane manager is taken over instead of made; the cursor (null
    // allowed) becomes the game's.
    GLGame(GLCursor* cursor, GLUser* user, GLPlaneManager* planes);
    GLGame(const GLGame&) = delete;
    GLGame& operator=(const GLGame&) = delete;
    // Deletes the plane manager's list (not the planes), the user object, the per-cycle
    // list (not its objects) and the cursor.
    ~GLGame() override;

    // Hands on, then cycles until the quit flag is set.
    void Play();
    void DoIt() override;

    GLCursor* GetCursor() const { return mCursor; }
    // Deletes the current cursor (unless it is c) and takes c.
    void SetCursor(GLCursor* c);
    GLPoint& GetMousePos();

    GLPlaneManager* GetPlaneManager() const { return mPlaneManager; }
    GLUser* GetUser() const { return mUser; }
    GLSetAsArray<GLObject>* GetDoItList() const { return mDoItList; }
    uint32_t GetCurTicks() const { return mCurTicks; }
    int GetQuit() const { return mQuit; }
    void SetQuit(int quit) { mQuit = quit; }
    int GetSpeechOn() const { return mSpeechOn; }
    void SetSpeechOn(int on) { mSpeechOn = on; }
    int GetTextOn() const { return mTextOn; }
    void SetTextOn(int on) { mTextOn = on; }

protected:
    GLPlaneManager* mPlaneManager;
    GLUser* mUser;
    GLCursor* mCursor;
    GLSetAsArray<GLObject>* mDoItList;
    int mQuit = 0;
    uint32_t mCurTicks;
    int mSpeechOn = 1;
    int mTextOn = 1;
};
