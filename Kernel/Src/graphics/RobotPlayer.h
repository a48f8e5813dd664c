// What the graphics managers need of the robot animation player: its steps inside a
// frame-out, its part of the kernel save and its status. The player itself belongs to
// the audio and video side, which installs the factory that makes one; without a factory
// no robot is ever made.
#pragma once

#include "ScreenItem.h"
#include "TrackedAlloc.h"

#include <cstdint>

class SaveStream;

// What a robot is started with.
struct RobotParams {
    int32_t resource = 0;
    int32_t planeId = 0;
    ScaleInfo scale;
    int32_t priority = 0;
    int32_t x = 0;
    int32_t y = 0;
};

// Robot states.
enum RobotState : int32_t { kRobotNone = 0, kRobotPlaying = 1, kRobotAtEnd = 2, kRobotPaused = 3 };

// One entry of a robot's cue table: the frame at which the cue comes (-1: used or none)
// and its value.
struct RobotCue {
    int32_t frame = -1;
    int32_t value = 0;
};
constexpr int kRobotCues = 256;

// The play state the kernel interface reads and steps to resume a robot and hand out its
// cues: the player keeps it current.
struct RobotPlayback {
    int32_t state = kRobotNone;
    int32_t frame = 0;       // the current frame
    int32_t resumeFrame = 0; // the frame play last resumed at
    int32_t nextFrame = 0;   // the frame the player shows next
    int32_t lastShown = -1;  // the frame drawn last, -1 before any
    int32_t frameCount = 0;
    int32_t frameRate = 0; // frames a second, from the robot's file
    bool hasAudio = false;
    bool audioStarting = false;
    RobotCue masterCues[kRobotCues];
    RobotCue cues[kRobotCues]; // the working copy
};

class RobotPlayer : public Tracked {
public:
    virtual ~RobotPlayer() = default;

    // The operations of the kernel interface (a player without them does nothing and
    // answers 0).
    virtual int32_t ShowFrame(int32_t frame, int32_t x, int32_t y, int32_t priority) {
        SetFrame(frame, x, y, priority);
        return 0;
    }
    virtual int32_t GetFrameRect(Qel_Rect& rect) {
        rect = Qel_Rect{0, 0, -1, -1};
        return 0;
    }
    // Playing to paused, the audio stopped.
    virtual int32_t Pause() { return 0; }
    virtual int32_t SetPriority(int32_t) { return 0; }
    virtual void StartAudioAt(int32_t) {}
    // Play time counts from the frame on.
    virtual void SetStartTime(int32_t) {}
    // The frame the clock has reached.
    virtual int32_t FrameNow() { return mPlayback.frame; }

    RobotPlayback mPlayback;

    virtual void Open() = 0;
    // The three steps of a frame-out: before the lists are built, after the draw steps,
    // after the show.
    virtual void PrepareFrame() = 0;
    virtual void FeedAudio() = 0;
    virtual void SyncToAudio() = 0;
    // The status word: RobotState.
    virtual int32_t Status() = 0;

    // The kernel save: memory released before a save and loaded again after it; the
    // robot's own state streamed as seven 4-byte values (resource, plane, x, y, priority,
    // frame, state) and then its 16-byte scale, which a restore reads back into the
    // graphics manager; after a restore it is shown at its saved frame again.
    virtual void ReleaseMemory() = 0;
    virtual void SaveRestore(SaveStream* stream, int saving) = 0;
    virtual void Reload() = 0;
    virtual void SetFrame(int32_t frame, int32_t x, int32_t y, int32_t priority) = 0;
};

using RobotFactory = RobotPlayer* (*)(const RobotParams& params);
void SetRobotFactory(RobotFactory factory);
RobotFactory GetRobotFactory();
