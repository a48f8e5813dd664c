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

class RobotPlayer : public Tracked {
public:
    virtual ~RobotPlayer() = default;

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
