// The kernel's AVI movies: ten numbered slots, each a movie device of the multimedia
// command interface under the alias "zilMovie" + slot, played in its own window over the
// game window with a plane of the slot's own put under it.
#pragma once

#include "MoviePlayers.h"

#include <cstdint>
#include <string>

class AviMoviePlayer : public AviPlayer {
public:
    static constexpr int kSlots = 10;
    static constexpr size_t kPathBuffer = 260;
    // Slot states.
    enum : int32_t { kClosed = 0, kOpen, kPlaying, kPaused, kStopped, kFinished };
    // Answers.
    enum : int32_t { kOpenFailed = 2, kStopFailed = 7, kNotPlaying = 8, kNotPaused = 9 };
    static constexpr int32_t kCueFailed = 12;

    AviMoviePlayer();
    ~AviMoviePlayer() override;
    AviMoviePlayer(const AviMoviePlayer&) = delete;
    AviMoviePlayer& operator=(const AviMoviePlayer&) = delete;

    int32_t Open(int32_t slot, const char* file) override;
    int32_t Close(int32_t slot) override;
    int32_t Put(int32_t slot, int32_t x, int32_t y, int32_t width, int32_t height) override;
    int32_t PutDoubled(int32_t slot, int32_t x, int32_t y) override;
    int32_t Play(int32_t slot, int32_t from, int32_t to, int32_t showStyle, int32_t flags) override;
    int32_t Stop(int32_t slot) override;
    int32_t Pause(int32_t slot) override;
    int32_t Cue(int32_t slot, int32_t frame) override;
    int32_t Seek(int32_t slot, int32_t frame) override;
    int32_t Resume(int32_t slot) override;
    int32_t SetPalette(int32_t slot) override;
    int32_t Length(int32_t slot) override;
    int32_t Position(int32_t slot) override;
    int32_t State(int32_t slot) override;
    int32_t FramesSkipped(int32_t slot) override;
    int32_t WaitForEnd(int32_t flags) override;
    // The notification that the current movie ended.
    void OnNotify();

    int32_t CurrentMovie() const { return mCurrent; }
    const std::string& FoundPath() const { return mPath; }

private:
    static bool Valid(int32_t slot) { return slot >= 0 && slot < kSlots; }
    // Sends the command; its MCI error code (0 when it succeeded).
    static uint32_t Send(const std::string& command, char* reply = nullptr, uint32_t size = 0,
                         bool notifyGame = false);
    // A status query read as a number; 0 when it fails.
    int32_t StatusNumber(int32_t slot, const char* what);
    int32_t Place(int32_t slot, int32_t x, int32_t y, int32_t width, int32_t height, bool doubled);
    void RemovePlane(int32_t slot);

    int32_t mState[kSlots] = {};
    int32_t mPlaneId[kSlots] = {}; // the plane under each slot's movie, 0 for none
    int32_t mCurrent = -1;         // the slot last played with notification, -1 for none
    std::string mPath;
    AviMoviePlayer* mPrevious;
};
