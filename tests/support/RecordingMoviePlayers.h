// Recording movie players: the VMD player and the AVI slots note every call with its
// arguments and answer what the test sets; the robot is made by an installed factory and
// keeps its play state settable. Each installs itself for its lifetime.
#pragma once

#include "MoviePlayers.h"
#include "RobotPlayer.h"

#include <string>
#include <vector>

// Operations are logged, but plain queries such as FrameCount, Status and Width are not. Their
// answers do not follow the calls: FrameNumber stays 0 after Play and Status stays kVmdOpen after
// Close.
class RecordingVmdPlayer : public VmdPlayer {
public:
    RecordingVmdPlayer();
    ~RecordingVmdPlayer() override;
    // A second object with the same mPrevious would put that player back while this one is still
    // in use.
    RecordingVmdPlayer(const RecordingVmdPlayer&) = delete;
    RecordingVmdPlayer& operator=(const RecordingVmdPlayer&) = delete;

    int32_t Open(const char* name, int32_t cacheKB) override;
    int32_t Play(int32_t flags) override;
    int32_t Close() override;
    int32_t FrameCount() override { return frameCount; }
    int32_t FrameNumber() override { return 0; }
    int32_t Status() override { return kVmdOpen; }
    int32_t FramesSkipped() override { return 0; }
    BlobList* InitBlobs() override;
    void StopBlobs() override;
    int32_t AddBlob(int32_t size, int32_t left, int32_t top, int32_t bottom,
                    int32_t right) override;
    int32_t DeleteBlob(int32_t index) override;
    int32_t Width() override { return 320; }
    int32_t Height() override { return 200; }
    void SetVisibleRect(const Qel_Rect& rect) override;
    int32_t ClearVisibleRect() override;

    std::vector<std::string> calls;
    // The one query answer a test can change; the size, 320 by 200, is fixed.
    int32_t frameCount = 100;
    int32_t playResult = 1;
    // The settings as each play found them.
    std::vector<VmdSettings> playedWith;

private:
    // Not owned, and needed alive until the destructor installs it again.
    VmdPlayer* mPrevious;
};

// Here the queries are logged too: Length, Position and State go through Note like the operations.
// With the default result, Open(0, "a.avi") adds "Open 0 a.avi" and answers 7.
class RecordingAviPlayer : public AviPlayer {
public:
    RecordingAviPlayer();
    ~RecordingAviPlayer() override;
    RecordingAviPlayer(const RecordingAviPlayer&) = delete;
    RecordingAviPlayer& operator=(const RecordingAviPlayer&) = delete;

    // Does its own logging, because Note takes integers only and the file name is text.
    int32_t Open(int32_t slot, const char* file) override;
    int32_t Close(int32_t slot) override { return Note("Close", {slot}); }
    int32_t Put(int32_t slot, int32_t x, int32_t y, int32_t width, int32_t height) override {
        return Note("Put", {slot, x, y, width, height});
    }
    int32_t PutDoubled(int32_t slot, int32_t x, int32_t y) override {
        return Note("PutDoubled", {slot, x, y});
    }
    int32_t Play(int32_t slot, int32_t from, int32_t to, int32_t showStyle,
                 int32_t flags) override {
        return Note("Play", {slot, from, to, showStyle, flags});
    }
    int32_t Stop(int32_t slot) override { return Note("Stop", {slot}); }
    int32_t Pause(int32_t slot) override { return Note("Pause", {slot}); }
    int32_t Cue(int32_t slot, int32_t frame) override { return Note("Cue", {slot, frame}); }
    int32_t Seek(int32_t slot, int32_t frame) override { return Note("Seek", {slot, frame}); }
    int32_t Resume(int32_t slot) override { return Note("Resume", {slot}); }
    int32_t SetPalette(int32_t slot) override { return Note("SetPalette", {slot}); }
    int32_t Length(int32_t slot) override { return Note("Length", {slot}); }
    int32_t Position(int32_t slot) override { return Note("Position", {slot}); }
    int32_t State(int32_t slot) override { return Note("State", {slot}); }
    int32_t FramesSkipped(int32_t slot) override { return Note("FramesSkipped", {slot}); }
    // Returns at once, since nothing plays, and logs the flags; there is no slot here.
    int32_t WaitForEnd(int32_t flags) override { return Note("WaitForEnd", {flags}); }

    std::vector<std::string> calls;
    // One number serves calls of different kinds, so setting it to 0 for Length also makes Open
    // and State answer 0.
    int32_t result = 7; // every call's answer

private:
    int32_t Note(const char* name, std::vector<int32_t> args);
    AviPlayer* mPrevious;
};

// A robot whose play state the test sets; the interface operations are noted.
class RecordingRobot : public RobotPlayer {
public:
    // Inside the parentheses params is the argument, so the member gets its own copy and can be
    // read after the caller's is gone.
    explicit RecordingRobot(const RobotParams& params) : params(params) {}
    // The operations with empty bodies leave no trace in calls.
    void Open() override {}
    void PrepareFrame() override {}
    void FeedAudio() override {}
    void SyncToAudio() override {}
    int32_t Status() override { return mPlayback.state; }
    void ReleaseMemory() override {}
    void SaveRestore(SaveStream*, int) override {}
    void Reload() override {}
    void SetFrame(int32_t frame, int32_t x, int32_t y, int32_t priority) override;
    int32_t Pause() override;
    int32_t SetPriority(int32_t priority) override;
    void StartAudioAt(int32_t ticks) override;
    void SetStartTime(int32_t frame) override;
    int32_t FrameNow() override { return frameNow; }

    RobotParams params;
    std::vector<std::string> calls;
    // SetFrame does not move this; the test sets it by hand.
    int32_t frameNow = 0;
};

// Installs a factory that makes RecordingRobots for its lifetime; the last one made is
// Made() (null before any).
class RecordingRobotFactory {
public:
    RecordingRobotFactory();
    ~RecordingRobotFactory();
    // Destroying a copy would remove the factory while the first object still counts on it.
    RecordingRobotFactory(const RecordingRobotFactory&) = delete;
    RecordingRobotFactory& operator=(const RecordingRobotFactory&) = delete;
    // Static, as the pointer is kept outside the object; it goes back to null when a factory
    // object is built or destroyed.
    static RecordingRobot* Made();
};
