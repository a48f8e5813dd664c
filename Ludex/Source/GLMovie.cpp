/*
 * Wraps the kernel's movie calls in one interface with a VMD and an AVI form. An object stores the
 * movie number, position and play settings, and Play opens the movie if needed and passes the
 * settings on. The setters with a now argument can store a value without sending it. AVI calls
 * name the movie by number, while the VMD calls after opening do not, so nothing in them ties them
 * to a particular object.
 */
#include "GLMovie.h"
#include "GLKernel.h"

#include <cstdio>

namespace {
constexpr std::size_t kNameSize = 16; // "-2147483648.VMD" and its terminator
constexpr int kAviFirstFrame = 0;

// Kernel results are signed but the interface returns unsigned, so a negative result turns into a
// large number: -1 becomes 4294967295.
unsigned U(int32_t r) {
    return static_cast<unsigned>(r);
}
} // namespace

AbsGLMovie::AbsGLMovie(int number, int kind)
    : mMovieNumber(number), mPos(0, 0), mMovieKind(kind),
      mToFrame(kind == kAvi ? kAviFirstFrame : kUnset) {}

// This and the next three are defaults for kinds that have no such operation; they do nothing and
// return 0.
unsigned AbsGLMovie::Pause() {
    return 0;
}
unsigned AbsGLMovie::Resume() {
    return 0;
}
unsigned AbsGLMovie::Cue(int) {
    return 0;
}
unsigned AbsGLMovie::Seek(int) {
    return 0;
}

// VMD movies.

GLVmdMovie::GLVmdMovie(int number) : AbsGLMovie(number, kVmd) {}

unsigned GLVmdMovie::Open(int flags) {
    char name[kNameSize];
    // Movie 12 opens as "12.VMD".
    std::snprintf(name, sizeof name, "%d.VMD", mMovieNumber);
    return U(theKernel->VMDOpen(name, mCacheSize, flags));
}

unsigned GLVmdMovie::Play() {
    // Opening with flags 0 is the fallback; a caller that needs other flags must call Open before
    // Play.
    if (IsOpen() == 0)
        Open(0);
    // Sent before every play, so a cursor hidden earlier with ShowCursor(0) is shown again.
    theKernel->VMDShowCursor(1);
    return U(theKernel->VMDPlay(mMovieEvent, mToFrame, mFrameValue2));
}

unsigned GLVmdMovie::Close() {
    return U(theKernel->VMDClose());
}
unsigned GLVmdMovie::Stop() {
    return U(theKernel->VMDStop());
}
unsigned GLVmdMovie::Resume() {
    return U(theKernel->VMDResume());
}
unsigned GLVmdMovie::GetStatus() {
    return U(theKernel->VMDGetStatus());
}
unsigned GLVmdMovie::GetLength() {
    return U(theKernel->VMDGetFrameCount());
}
int GLVmdMovie::GetWidth() {
    return theKernel->VMDGetWidth();
}
int GLVmdMovie::GetHeight() {
    return theKernel->VMDGetHeight();
}
int GLVmdMovie::GetFramesSkipped() {
    return theKernel->VMDGetFramesSkipped();
}

bool GLVmdMovie::Boosted() const {
    // One value that differs from kUnset is enough.
    return mRgbParams[0] != kUnset || mRgbParams[1] != kUnset || mRgbParams[2] != kUnset;
}

// Sends position, flags and colour values together, because the kernel takes them in one call. A
// change to one of them therefore resends the rest as stored.
void GLVmdMovie::SendPos() {
    theKernel->VMDInit(mPos.GetX(), mPos.GetY(), mPosFlags, mRgbParams[0], mRgbParams[1],
                       mRgbParams[2]);
}

void GLVmdMovie::SetPos(GLPoint const& p, int flags, int now) {
    mPos = p;
    // The boost bit follows the stored colour values, not the caller: it is added when they are
    // set and removed when they are not, whatever flags says.
    mPosFlags = Boosted() ? flags | kBoostFlag : flags & ~kBoostFlag;
    // With now 0 the values wait for a later call that has now set; Play does not send them.
    if (now != 0)
        SendPos();
}

void GLVmdMovie::SetRGBParams(RGBStruct rgb, int now) {
    // The bit is set here as well, so that SendPos carries it without a call to SetPos in between.
    mPosFlags |= kBoostFlag;
    mRgbParams[0] = rgb.percent;
    mRgbParams[1] = rgb.first;
    mRgbParams[2] = rgb.last;
    if (now != 0)
        SendPos();
}

void GLVmdMovie::SetPalette() {
    theKernel->VMDSetPalette();
}

// Stores the settings for the next Play; a movie already playing is not told. The values a and b
// become the second and third arguments of VMDPlay.
void GLVmdMovie::SetMovieEvent(int events, int a, int b) {
    mMovieEvent = events;
    mToFrame = a;
    mFrameValue2 = b;
}

void GLVmdMovie::ShowCursor(int flag) {
    theKernel->VMDShowCursor(flag);
}
void GLVmdMovie::BlackOut(int left, int top, int right, int bottom) {
    theKernel->VMDBlackOut(left, top, right, bottom);
}
void GLVmdMovie::RestrictPalette(int first, int last) {
    theKernel->VMDRestrictPalette(first, last);
}
void GLVmdMovie::InitBlobs() {
    theKernel->VMDInitBlobs();
}
int GLVmdMovie::AddBlob(int size, int left, int top, int right, int bottom) {
    return theKernel->VMDAddBlob(size, left, top, right, bottom);
}
void GLVmdMovie::DeleteBlob(int index) {
    theKernel->VMDDeleteBlob(index);
}
void GLVmdMovie::StopBlobs() {
    theKernel->VMDStopBlobs();
}

// AVI movies.

GLAviMovie::GLAviMovie(int number) : AbsGLMovie(number, kAvi) {}

// The flags argument is ignored: AVIOpen takes none.
unsigned GLAviMovie::Open(int) {
    char name[kNameSize];
    std::snprintf(name, sizeof name, "%d.AVI", mMovieNumber);
    return U(theKernel->AVIOpen(mMovieNumber, name));
}

unsigned GLAviMovie::Play() {
    if (IsOpen() == 0)
        Open(0);
    return U(theKernel->AVIPlay(mMovieNumber, mFromFrame, mToFrame, mPlayType, mPlayFlags));
}

// Takes effect at the next Play, which passes these four values to the kernel.
void GLAviMovie::SetPlayEvent(int from, int to, avi_play_type type, int flags) {
    mFromFrame = from;
    mToFrame = to;
    mPlayType = type;
    mPlayFlags = flags;
}

void GLAviMovie::SetPos(GLPoint const& p, int flags, int now) {
    mPos = p;
    // A doubled position goes to the kernel at once, even when now is 0. Other flags are not
    // stored, and a plain position is sent only when now is set.
    if ((flags & kDoubledFlag) != 0) {
        mPosFlags |= kDoubledFlag;
        theKernel->AVIPutDoubled(mMovieNumber, mPos.GetX(), mPos.GetY());
    } else if (now != 0) {
        // Sends the stored width and height too, so SetWidthHeight should come first if the size
        // matters.
        theKernel->AVIPut(mMovieNumber, mPos.GetX(), mPos.GetY(), mWidth, mHeight);
    }
}

void GLAviMovie::SetWidthHeight(int w, int h, int now) {
    mWidth = w;
    mHeight = h;
    // Uses the position from the last SetPos, or 0, 0 if there was none.
    if (now != 0)
        theKernel->AVIPut(mMovieNumber, mPos.GetX(), mPos.GetY(), w, h);
}

// Unlike the VMD form, this calls the kernel straight away and returns its result, so it belongs
// after Play and not before it.
unsigned GLAviMovie::SetMovieEvent(int flags) {
    mMovieEvent = flags;
    return U(theKernel->AVIWaitForEnd(flags));
}

unsigned GLAviMovie::Close() {
    return U(theKernel->AVIClose(mMovieNumber));
}
unsigned GLAviMovie::Stop() {
    return U(theKernel->AVIStop(mMovieNumber));
}
unsigned GLAviMovie::Pause() {
    return U(theKernel->AVIPause(mMovieNumber));
}
unsigned GLAviMovie::Resume() {
    return U(theKernel->AVIResume(mMovieNumber));
}
void GLAviMovie::SetPalette() {
    theKernel->AVISetPalette(mMovieNumber);
}
unsigned GLAviMovie::Cue(int frame) {
    // The frame is passed on unchecked; the kernel's result is the only sign of whether it was
    // accepted.
    return U(theKernel->AVICue(mMovieNumber, frame));
}
unsigned GLAviMovie::Seek(int frame) {
    return U(theKernel->AVISeek(mMovieNumber, frame));
}
unsigned GLAviMovie::GetStatus() {
    return U(theKernel->AVIGetState(mMovieNumber));
}
unsigned GLAviMovie::GetLength() {
    return U(theKernel->AVIGetLength(mMovieNumber));
}
unsigned GLAviMovie::GetFrameNum() {
    // Gives the position within the movie, where GetLength gives its whole length.
    return U(theKernel->AVIGetPosition(mMovieNumber));
}
