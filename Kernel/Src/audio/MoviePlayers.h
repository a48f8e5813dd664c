// What the kernel interface needs of the movie players of the audio and video side: the
// VMD player with the settings its play loop reads, and the numbered AVI movie slots. The
// kernel's own players (VmdMoviePlayer, AviMoviePlayer) serve when no other is installed.
#pragma once

#include "QelTypes.h"

#include <cstdint>

class BlobList;
class Plane;

// VMD status.
enum VmdStatus : int32_t {
    kVmdClosed = 0,
    kVmdOpen = 1,
    kVmdPlaying = 2,
    kVmdPaused = 3,
    kVmdFinished = 5,
};

// The settings the interface gives the VMD player before and between plays.
struct VmdSettings {
    Qel_Point position{0, 0};
    int32_t playFlags = 0;
    bool doubleHeight = false;
    int32_t boostPercent = 100; // 100: no colour boost
    int32_t boostFirst = 0;
    int32_t boostLast = 255;
    int32_t stopFrame = 0;
    int32_t everyN = 0; // 0: no every-n-th-frame report
    bool report = false;
    bool skipFrames = true;
    bool skipFromConfig = false;
    int32_t keptFlag = 0; // bit 0 of the open flags
    Qel_Rect blackOut{0, 0, -1, -1};
    bool blackOutOn = false;
    int32_t planePriority = 0;
    Plane* plane = nullptr;
    int32_t cachePercent = 100;
    int32_t frameRate = 10; // frames a second of a movie without sound
    int32_t paletteFirst = 0;
    int32_t paletteLast = 255;
    int32_t showCursor = 0; // 0: hidden while playing
    bool paletteFlag = false;
};

class VmdPlayer {
public:
    virtual ~VmdPlayer() = default;
    VmdSettings mSettings;

    virtual int32_t Open(const char* name, int32_t cacheKB) = 0;
    // Plays until one of the flags' events; gives the flag of the event that ended it.
    virtual int32_t Play(int32_t flags) = 0;
    virtual int32_t Close() = 0;
    virtual int32_t FrameCount() = 0;
    virtual int32_t FrameNumber() = 0;
    virtual int32_t Status() = 0;
    virtual int32_t FramesSkipped() = 0;
    // A new mosaic list of the video's size in place of the old one; null without a movie.
    virtual BlobList* InitBlobs() = 0;
    virtual void StopBlobs() = 0;
    virtual int32_t AddBlob(int32_t size, int32_t left, int32_t top, int32_t bottom,
                            int32_t right) = 0;
    virtual int32_t DeleteBlob(int32_t index) = 0;
    virtual int32_t Width() = 0;
    virtual int32_t Height() = 0;
    virtual void SetVisibleRect(const Qel_Rect& rect) = 0;
    virtual int32_t ClearVisibleRect() = 0;
};

class AviPlayer {
public:
    virtual ~AviPlayer() = default;
    virtual int32_t Open(int32_t slot, const char* file) = 0;
    virtual int32_t Close(int32_t slot) = 0;
    virtual int32_t Put(int32_t slot, int32_t x, int32_t y, int32_t width, int32_t height) = 0;
    virtual int32_t PutDoubled(int32_t slot, int32_t x, int32_t y) = 0;
    virtual int32_t Play(int32_t slot, int32_t from, int32_t to, int32_t showStyle,
                         int32_t flags) = 0;
    virtual int32_t Stop(int32_t slot) = 0;
    virtual int32_t Pause(int32_t slot) = 0;
    virtual int32_t Cue(int32_t slot, int32_t frame) = 0;
    virtual int32_t Seek(int32_t slot, int32_t frame) = 0;
    virtual int32_t Resume(int32_t slot) = 0;
    virtual int32_t SetPalette(int32_t slot) = 0;
    virtual int32_t Length(int32_t slot) = 0;
    virtual int32_t Position(int32_t slot) = 0;
    virtual int32_t State(int32_t slot) = 0;
    virtual int32_t FramesSkipped(int32_t slot) = 0;
    virtual int32_t WaitForEnd(int32_t flags) = 0;
};

// The players in use (null: none); installing one replaces the previous.
VmdPlayer* GetVmdPlayer();
void SetVmdPlayer(VmdPlayer* player);
AviPlayer* GetAviPlayer();
void SetAviPlayer(AviPlayer* player);
