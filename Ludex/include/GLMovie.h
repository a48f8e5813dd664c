// Full-motion movies: VMD files through the kernel's own player and AVI files through its
// media-control slots, in one shape. A movie names its file after its number ("%d.VMD",
// "%d.AVI"); deleting a movie object does not close the kernel's movie.
#pragma once

#include "GLObject.h"
#include "GLPoint.h"

#include <cstdint>

// A VMD colour boost: percent, first and last colour.
struct GL_EXPORT RGBStruct {
    int percent;
    int first;
    int last;
};

enum avi_play_type : int {
    kAviPlayDefault = 2,
};

class GL_EXPORT AbsGLMovie : public GLObject {
public:
    enum Kind : int {
        kVmd = 0,
        kAvi = 1,
    };
    static constexpr int kUnset = -1;
    static constexpr int kDefaultEvents = 3;
    // The VMD position flag of a colour boost; the AVI flag of a doubled placement.
    static constexpr int kBoostFlag = 0x10;
    static constexpr int kDoubledFlag = 0x1;

    AbsGLMovie(int number, int kind);

    virtual unsigned GetLength() = 0;
    virtual unsigned GetStatus() = 0;
    virtual void SetPos(GLPoint const& p, int flags, int now) = 0;
    virtual void SetPalette() = 0;
    virtual unsigned Open(int flags) = 0;
    virtual unsigned Close() = 0;
    virtual unsigned Play() = 0;
    virtual unsigned Stop() = 0;
    virtual unsigned Pause();
    virtual unsigned Resume();
    using GLObject::Cue;
    virtual unsigned Cue(int frame);
    virtual unsigned Seek(int frame);

    // Status 1 (open) and others with bit 0; status 3 (paused) and others with bits 0-1.
    int IsOpen() { return static_cast<int>(GetStatus() & 1u); }
    int IsPaused() { return static_cast<int>(GetStatus() & 3u); }
    GLPoint& GetPos() { return mPos; }
    int GetMovieNumber() const { return mMovieNumber; }
    int GetMovieKind() const { return mMovieKind; }
    int GetMovieEvent() const { return mMovieEvent; }
    int GetPosFlags() const { return mPosFlags; }

protected:
    int mMovieNumber;
    GLPoint mPos;
    int mMovieKind;
    int mMovieEvent = kDefaultEvents;
    int mPosFlags = 0;
    int mReserved[2] = {0, 0};
    int mWidth = 0;
    int mHeight = 0;
    int mCacheSize = kUnset;
    int mToFrame;
    int mFrameValue2 = kUnset;
    int mRgbParams[3] = {kUnset, kUnset, kUnset};
    int mFromFrame = 0;
    avi_play_type mPlayType = kAviPlayDefault;
    int mPlayFlags = 0;
};

class GL_EXPORT GLVmdMovie : public AbsGLMovie {
public:
    explicit GLVmdMovie(int number);

    unsigned GetLength() override;
    unsigned GetStatus() override;
    // The position and flags; the flags keep the boost flag while a boost is set.
    void SetPos(GLPoint const& p, int flags, int now) override;
    void SetPalette() override;
    unsigned Open(int flags) override;
    unsigned Close() override;
    // Opens a closed movie first; plays until an event of the event word happens.
    unsigned Play() override;
    unsigned Stop() override;
    unsigned Resume() override;

    int GetWidth();
    int GetHeight();
    int GetFramesSkipped();
    void SetRGBParams(RGBStruct rgb, int now);
    void SetCacheSize(int kilobytes) { mCacheSize = kilobytes; }
    void SetMovieEvent(int events, int a, int b);
    void ShowCursor(int flag);
    void BlackOut(int left, int top, int right, int bottom);
    void RestrictPalette(int first, int last);
    void InitBlobs();
    int AddBlob(int size, int left, int top, int right, int bottom);
    void DeleteBlob(int index);
    void StopBlobs();

private:
    bool Boosted() const;
    void SendPos();
};

class GL_EXPORT GLAviMovie : public AbsGLMovie {
public:
    explicit GLAviMovie(int number);

    unsigned GetLength() override;
    unsigned GetStatus() override;
    // Flag 0x1 places the movie at twice its size.
    void SetPos(GLPoint const& p, int flags, int now) override;
    void SetPalette() override;
    unsigned Open(int flags) override;
    unsigned Close() override;
    unsigned Play() override;
    unsigned Stop() override;
    unsigned Pause() override;
    unsigned Resume() override;
    unsigned Cue(int frame) override;
    unsigned Seek(int frame) override;

    unsigned GetFrameNum();
    void SetPlayEvent(int from, int to, avi_play_type type, int flags);
    void SetWidthHeight(int w, int h, int now);
    // Waits for the end (or Escape, a button, a hot rectangle, as the flags choose).
    unsigned SetMovieEvent(int flags);
};
