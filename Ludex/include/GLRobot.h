// The library's handle to one robot playback: the kernel plays the robot frame by frame
// into a plane, with its own audio and cue points. Start opens (when needed) and starts
// it, optionally hiding a screen item it replaces and optionally blocking until the end;
// each cycle the robot reports reached cue points to its caller, and at the end it shows
// the item again, cues the caller and leaves its plane's cast.
//
// The kernel has one robot open at a time: the library keeps the robot it opened last,
// and a robot whose playback another robot's Start replaced ends as it would at its end.
#pragma once

#include "GLObject.h"
#include "GLPoint.h"

#include <cstdint>

class AbsGLPlane;
class GLScreenItem;

class GL_EXPORT GLRobot : public GLObject {
public:
    enum : uint32_t {
        kStarted = 0x2,
        kEnded = 0x4,
        kClientHidden = 0x10,
        kStartFlag = 0x20,
        kPaused = 0x40,
    };
    static constexpr int32_t kUnscaled = 128;
    static constexpr int32_t kKeepValue = 50000;
    static constexpr int kAtTheEnd = -1;

    GLRobot(uint32_t resource, AbsGLPlane* plane, int priority, GLPoint& pos);
    GLRobot(const GLRobot&) = delete;
    GLRobot& operator=(const GLRobot&) = delete;
    // A robot still playing is terminated without cueing its caller.
    ~GLRobot() override;

    // Opens the robot in the kernel.
    void Init();
    void Start(int wait, int hideClient, int c);
    // Reports the cue point reached, or ends at the end (while started and not paused).
    void DoIt() override;
    // Ends the playback; the caller is cued only when notify is non-zero.
    void Terminate(int notify);
    void Pause();
    void Resume();
    int DoneYet();
    int IsPlaying();

    void SetResource(uint32_t resource);
    void SetPos(GLPoint& pos);
    // Ignored while the robot plays.
    void SetPlane(AbsGLPlane* plane);
    void SetPri(int priority);
    void SetClient(GLScreenItem* client) { mClient = client; }
    void SetCaller(GLObject* caller) { mCaller = caller; }
    uint32_t GetResource() const { return mResource; }
    GLPoint& GetPos() { return mPos; }
    AbsGLPlane* GetPlane() const { return mPlane; }
    int GetPri() const { return mPriority; }
    GLScreenItem* GetClient() const { return mClient; }
    GLObject* GetCaller() const { return mCaller; }
    int GetLastCue() const { return mLastCue; }
    uint32_t GetRobotState() const { return mRobotState; }
    int NeedsInit() const { return mNeedsInit; }

    // The robot the kernel plays now, or null.
    static GLRobot* Current();

private:
    bool IsStarted() const { return (mRobotState & kStarted) != 0 && (mRobotState & kEnded) == 0; }
    // The end: closes the kernel's robot when it is this one's, shows the client, cues
    // the caller (when notify is set) and leaves the cast.
    void End(bool notify, int line);

    int mLastCue = 0;
    uint32_t mResource;
    GLPoint mPos;
    AbsGLPlane* mPlane;
    int mPriority;
    uint32_t mRobotState = 0;
    GLScreenItem* mClient = nullptr;
    GLObject* mCaller = nullptr;
    int mNeedsInit = 1;
};
