/*
 * Plays robots through the kernel's single robot player, with gCurrentRobot naming the object that
 * holds it. Start opens the robot if needed, shows the first frame and joins the plane's cast;
 * DoIt then polls for cues. End releases the player, brings back a hidden client, cues the caller
 * if asked and leaves the cast.
 */
#include "GLRobot.h"
#include "GLCast.h"
#include "GLCue.h"
#include "GLKernel.h"
#include "GLPlane.h"
#include "GLScreenItem.h"

namespace {
GLRobot* gCurrentRobot = nullptr;
constexpr int32_t kFirstFrame = 0;
} // namespace

GLRobot* GLRobot::Current() {
    return gCurrentRobot;
}

GLRobot::GLRobot(uint32_t resource, AbsGLPlane* plane, int priority, GLPoint& pos)
    : mResource(resource), mPos(pos), mPlane(plane), mPriority(priority) {
    NeedsDoIt(1);
}

GLRobot::~GLRobot() {
    // Ends without notifying, so no cue is sent from an object being destroyed.
    if (IsStarted())
        Terminate(0);
    if (gCurrentRobot == this)
        gCurrentRobot = nullptr;
}

void GLRobot::Init() {
    // The kernel ends the robot it plays when it opens another.
    GLRobot* previous = gCurrentRobot;
    // Cleared before the previous robot's End so that End skips RobotTerminate; its caller still
    // gets the closing cue.
    gCurrentRobot = nullptr;
    if (previous != nullptr && previous != this && previous->IsStarted())
        previous->End(true, __LINE__);
    theKernel->RobotInit(static_cast<int32_t>(mResource),
                         mPlane != nullptr ? static_cast<int32_t>(mPlane->GetId()) : 0, mPriority,
                         mPos.GetX(), mPos.GetY(), kUnscaled);
    gCurrentRobot = this;
    mNeedsInit = 0;
}

void GLRobot::Start(int wait, int hideClient, int c) {
    // Opens again after an end, after a changed setting, or when another robot has taken the
    // player since.
    if ((mRobotState & kEnded) != 0 || mNeedsInit != 0 || gCurrentRobot != this)
        Init();
    theKernel->RobotShowFrame(kFirstFrame, kKeepValue, kKeepValue, kKeepValue);
    mLastCue = 0;
    mRobotState &= ~(kEnded | kClientHidden | kPaused);
    mRobotState |= kStarted;
    if (c != 0)
        mRobotState |= kStartFlag;
    if (hideClient != 0 && mClient != nullptr) {
        // Records that the client was hidden here, so End shows it again in that case alone.
        mRobotState |= kClientHidden;
        mClient->Hide();
    }
    if (mPlane != nullptr && mPlane->GetCast() != nullptr)
        mPlane->GetCast()->Add(this);
    theKernel->RobotResume();
    if (wait == 0)
        return;
    // Nothing else of the game runs meanwhile; a robot that does not play ends at once.
    while (theKernel->RobotIsPlaying() != 0 && theKernel->RobotDoneYet() == 0)
        theKernel->FrameOut(1);
    // A waiting Start has already ended the robot and cued the caller by the time it returns.
    End(true, __LINE__);
}

void GLRobot::DoIt() {
    if (!IsStarted() || (mRobotState & kPaused) != 0 || gCurrentRobot != this)
        return;
    mLastCue = theKernel->RobotGetCue();
    // The end marker finishes the robot. Other nonzero cues notify the caller, and the value stays
    // in mLastCue.
    if (mLastCue == kAtTheEnd)
        End(true, __LINE__);
    else if (mLastCue != 0 && mCaller != nullptr)
        GL_NEW("Glrobot") GLCue(mCaller, nullptr, 0, nullptr);
}

void GLRobot::End(bool notify, int line) {
    mRobotState |= kEnded;
    // A robot that has lost the player must not terminate the one now using it.
    if (gCurrentRobot == this) {
        theKernel->RobotTerminate();
        gCurrentRobot = nullptr;
    }
    if ((mRobotState & kClientHidden) != 0 && mClient != nullptr)
        mClient->Show();
    mRobotState &= ~kClientHidden;
    mLastCue = kAtTheEnd;
    if (notify && mCaller != nullptr)
        new ("Glrobot", line) GLCue(mCaller, nullptr, 0, nullptr);
    if (mPlane != nullptr && mPlane->GetCast() != nullptr)
        mPlane->GetCast()->Remove(this);
}

void GLRobot::Terminate(int notify) {
    End(notify != 0, __LINE__);
}

void GLRobot::Pause() {
    if (gCurrentRobot == this && theKernel->RobotIsPlaying() != 0) {
        theKernel->RobotPause();
        // Makes DoIt skip its polling until Resume clears the flag.
        mRobotState |= kPaused;
    }
}

void GLRobot::Resume() {
    if (gCurrentRobot == this && theKernel->RobotIsPlaying() != 0 && (mRobotState & kPaused) != 0) {
        theKernel->RobotResume();
        mRobotState &= ~kPaused;
    }
}

// Asks about the kernel's player as a whole, without checking that this object holds it.
int GLRobot::DoneYet() {
    return theKernel->RobotDoneYet();
}

int GLRobot::IsPlaying() {
    return theKernel->RobotIsPlaying();
}

void GLRobot::SetResource(uint32_t resource) {
    mResource = resource;
    // Takes effect at the next Start, which sees the flag and opens the robot again.
    mNeedsInit = 1;
}

void GLRobot::SetPos(GLPoint& pos) {
    mPos = pos;
    mNeedsInit = 1;
}

void GLRobot::SetPlane(AbsGLPlane* plane) {
    // The plane is fixed while started, because End removes this object from the cast of mPlane,
    // which must be the one Start added it to.
    if (IsStarted())
        return;
    mPlane = plane;
    mNeedsInit = 1;
}

void GLRobot::SetPri(int priority) {
    mPriority = priority;
    // Priority can change during play, so it is sent on at once as well as kept for the next
    // opening.
    if (gCurrentRobot == this)
        theKernel->RobotSetPri(priority);
    mNeedsInit = 1;
}
