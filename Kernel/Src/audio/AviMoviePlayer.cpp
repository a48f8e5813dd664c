/*
 * Plays movies by sending MCI command strings to devices, each known by an alias made from its
 * slot number. A slot is opened, placed, played and closed, and the state kept for it decides
 * which commands it accepts. The device's picture reaches the screen through a presenter callback
 * that scales it into the window's surface. A play started without waiting ends with a
 * notification, which marks the slot played last that way as finished; the wait loop looks for
 * that mark or for user input. Failures in placing or playing are fatal, the others mostly come
 * back as codes.
 */
#include "AviMoviePlayer.h"

#include "Config.h"
#include "EventMgr.h"
#include "FatalError.h"
#include "FileLayer.h"
#include "FramePresentation.h"
#include "KernelErrorMgr.h"
#include "KernelEvent.h"
#include "MulGraphMgr.h"
#include "PaletteMgr.h"
#include "Plane.h"
#include "PollMessages.h"
#include "ShellServices.h"
#include "Singletons.h"
#include "TimeMgr.h"
#include "WinGraphMgr.h"
#include "ZilFormat.h"

#include "winapi/HostClock.h"
#include "winapi/Mci.h"
#include "winapi/MessageQueue.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kModule = "Moview";
constexpr uint32_t kReplySize = 80;
constexpr uint32_t kWhereReplySize = 255;
constexpr int32_t kShowInGameWindow = 2;
// Bits that can be combined in the flags of WaitForEnd, which returns the one that ended the wait.
constexpr int32_t kWaitFinished = 1, kWaitEsc = 2, kWaitMouse = 4, kWaitHotRect = 8;
constexpr WPARAM kEscapeKey = 27;
constexpr LONG kPresentWidth = 640, kPresentHeight = 480; // the presentation's main surface
// Sets the alpha byte of the copied pixels, whatever the picture has there.
constexpr uint32_t kOpaque = 0xFF000000u;

// The newest player, which gets the notifications. Each player remembers the one before it in
// mPrevious.
AviMoviePlayer* gKernelAvi = nullptr;

std::string Alias(int32_t slot) {
    return ZilFormatArgs("zilMovie%-1d", slot);
}

// The game window (screen 0 of the graphics root), or null.
WinGraphMgr* GameScreen() {
    return gGraphMgr != nullptr ? dynamic_cast<WinGraphMgr*>(gGraphMgr->GetScreen(0)) : nullptr;
}
HWND GameWindow() {
    WinGraphMgr* screen = GameScreen();
    return screen != nullptr ? screen->Window() : nullptr;
}

// Draws a movie device's picture into the presentation of its window (the game window's
// when the device has none of its own): scaled to the destination, which is in the
// window's pixels, the main surface's, and clipped to the surface.
void PresentMovie(HWND window, const RECT& destination, const uint32_t* picture, int width,
                  int height) {
    // From here on the destination may reach beyond the surface on any side, and the clip
    // rectangle is what limits the writing.
    Presentation* p = window != nullptr ? PresentationOf(window) : GamePresentation();
    const int destWidth = destination.right - destination.left;
    const int destHeight = destination.bottom - destination.top;
    if (p == nullptr || picture == nullptr || width <= 0 || height <= 0 || destWidth <= 0 ||
        destHeight <= 0)
        return;
    RECT clip{std::max<LONG>(destination.left, 0), std::max<LONG>(destination.top, 0),
              std::min<LONG>(destination.right, kPresentWidth),
              std::min<LONG>(destination.bottom, kPresentHeight)};
    if (clip.left >= clip.right || clip.top >= clip.bottom)
        return;
    // Inside a batch of bitmap copies the batch shows the picture at its end.
    const bool batch = p->batchDepth > 0;
    // A batch is locked once, by whichever copy comes first, and batchLocked tells the later ones
    // not to lock again. Outside a batch the mark is cleared, as the lock ends with this call.
    if (!batch || !p->batchLocked) {
        Pixdx3DLock(p->device);
        p->batchLocked = batch;
    }
    uint32_t* pixels = nullptr;
    int pitch = 0;
    if (Pixdx3DSurfaceGetBufferPtr(p->main, &clip, &pixels, &pitch) == PIXDX_OK) {
        for (LONG y = clip.top; y < clip.bottom; ++y) {
            // Picks the nearest source row: with 240 rows shown on 480, row 101 takes source row
            // 50. The offset counts from the destination's edge and not the clip's, so a movie
            // partly off the surface keeps its scale and position.
            const int64_t sy = int64_t{y - destination.top} * height / destHeight;
            const uint32_t* from = picture + sy * width;
            // The surface pointer stands for the clip's top left corner, so both axes are counted
            // from there, and the pitch is in pixels.
            uint32_t* to = pixels + static_cast<ptrdiff_t>(y - clip.top) * pitch;
            for (LONG x = clip.left; x < clip.right; ++x)
                to[x - clip.left] =
                    kOpaque | from[int64_t{x - destination.left} * width / destWidth];
        }
    }
    // The lock is released even if the surface could not be reached. In a batch it stays for the
    // batch's end.
    if (!batch) {
        SetDisplayMode(*p, 0);
        Pixdx3DUnlockAndTrigger(p->device);
    }
}

} // namespace

AviMoviePlayer::AviMoviePlayer() : mPrevious(gKernelAvi) {
    gKernelAvi = this;
    // Movie devices draw into the game window's presentation.
    HostMciSetPresenter(PresentMovie);
    // The callback captures no player but looks up gKernelAvi when it is called, so it keeps
    // working when players come and go.
    gShellServices.aviOnNotify = [](int, LPARAM) {
        if (gKernelAvi != nullptr)
            gKernelAvi->OnNotify();
    };
}

AviMoviePlayer::~AviMoviePlayer() {
    // The player made before this one takes the notifications again.
    if (gKernelAvi == this) {
        gKernelAvi = mPrevious;
        if (mPrevious == nullptr)
            gShellServices.aviOnNotify = nullptr;
    }
}

// Returns the MCI error, 0 for success. The game window is passed only for commands sent with
// "notify", as it is the window that MM_MCINOTIFY goes to.
uint32_t AviMoviePlayer::Send(const std::string& command, char* reply, uint32_t size,
                              bool notifyGame) {
    return mciSendStringA(command.c_str(), reply, size, notifyGame ? GameWindow() : nullptr);
}

// Tries the MovieDir entries in order and opens the first one that has the file. The slot becomes
// kOpen only if the device accepts the command; before that its state is untouched.
int32_t AviMoviePlayer::Open(int32_t slot, const char* file) {
    if (!Valid(slot) || file == nullptr)
        return kOpenFailed;
    // The name goes into the command between quotes: one holding a quote can not.
    if (std::strchr(file, '"') != nullptr)
        return kOpenFailed;
    const int count = GetConfigCount("MovieDir");
    if (count == 0)
        return kOpenFailed;
    bool found = false;
    for (int i = 0; i < count && !found; ++i) {
        const std::string folder = GetConfigString("MovieDir", i);
        // An empty entry stands for the file name just as it was given.
        const std::string path = folder.empty() ? std::string(file) : folder + "\\" + file;
        if (path.size() >= kPathBuffer)
            continue; // longer than the path buffer: never opened
        if (FileExists(path.c_str()) == 1) {
            mPath = path;
            found = true;
        }
    }
    if (!found)
        return kOpenFailed;
    if (Send(ZilFormatArgs("open \"%s\" alias %s wait", mPath.c_str(), Alias(slot).c_str())) != 0)
        return kOpenFailed;
    mState[slot] = kOpen;
    return 0;
}

int32_t AviMoviePlayer::SetPalette(int32_t slot) {
    if (!Valid(slot))
        return 0;
    // Pending palette changes go to the hardware before the device is told about the palette.
    if (gPaletteMgr != nullptr) {
        gPaletteMgr->UpdateForFrame();
        gPaletteMgr->UpdateHardware();
    }
    const uint32_t error = Send("setvideo " + Alias(slot) + " palette handle to wait");
    if (error != 0)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "AVI Set Palette Failed.  Return Value: %d",
                                static_cast<int32_t>(error));
    return 0;
}

// An id of 0 means that the slot has no plane, so removing twice does no harm.
void AviMoviePlayer::RemovePlane(int32_t slot) {
    if (mPlaneId[slot] != 0 && gGraphMgr != nullptr)
        gGraphMgr->DeletePlane(mPlaneId[slot]);
    mPlaneId[slot] = 0;
}

int32_t AviMoviePlayer::Close(int32_t slot) {
    if (!Valid(slot) || mState[slot] == kClosed)
        return 0;
    // The result is ignored: the slot counts as closed even if the device refuses.
    Send("close " + Alias(slot));
    if (gPaletteMgr != nullptr)
        gPaletteMgr->Realize(0);
    mState[slot] = kClosed;
    RemovePlane(slot);
    // Keeps a late notification from marking the closed slot as finished.
    if (mCurrent == slot)
        mCurrent = -1;
    return 0;
}

// Shows the movie at x, y in the game's coordinates. The size is the given one, the source's own
// if either side is 0, or twice the source's if doubled. The slot must have an open device, as a
// refused command is fatal.
int32_t AviMoviePlayer::Place(int32_t slot, int32_t x, int32_t y, int32_t width, int32_t height,
                              bool doubled) {
    if (!Valid(slot))
        return 0;
    char reply[kWhereReplySize] = {};
    if (Send("where " + Alias(slot) + " source max wait", reply, sizeof(reply)) != 0)
        KernelErrorMgr::FatalNumAt(kModule, __LINE__, kFatalMoviePlacement);
    // The reply holds left, top, width and height: "0 0 320 240" gives a source of 320 by 240.
    // Numbers that are not there are read as 0.
    long numbers[4] = {};
    const char* p = reply;
    for (long& n : numbers) {
        char* end = nullptr;
        n = std::strtol(p, &end, 10);
        p = end;
    }
    const int32_t sourceWidth = static_cast<int32_t>(numbers[2]);
    const int32_t sourceHeight = static_cast<int32_t>(numbers[3]);
    if (doubled) {
        width = 2 * sourceWidth;
        height = 2 * sourceHeight;
    } else if (width == 0 || height == 0) {
        width = sourceWidth;
        height = sourceHeight;
    }
    WinGraphMgr* screen = GameScreen();
    // The device works in window pixels, so the border is added for its command. The plane below
    // keeps the game's coordinates.
    const int32_t originX = screen != nullptr ? screen->mBorderX : 0;
    const int32_t originY = screen != nullptr ? screen->mBorderY : 0;
    // The slot's plane keeps the game's drawing from the movie's rectangle; it is put out
    // before the placement, which draws the movie's picture over it.
    RemovePlane(slot);
    if (gGraphMgr != nullptr && GameScreen() != nullptr) {
        // The rectangle includes its last column and row: x 10 and width 320 end at 329. The
        // graphics manager takes the plane, and only its id is kept here to delete it later.
        auto* plane =
            new (kModule, __LINE__) Plane(Qel_Rect{x, y, x + width - 1, y + height - 1}, 0);
        mPlaneId[slot] = plane->mId;
        gGraphMgr->AddPlane(plane);
        gGraphMgr->FrameOutAll();
    }
    const std::string put =
        ZilFormatArgs("put %s destination at %u %u %u %u wait", Alias(slot).c_str(),
                      static_cast<uint32_t>(x + originX), static_cast<uint32_t>(y + originY),
                      static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    if (Send(put) != 0)
        KernelErrorMgr::FatalNumAt(kModule, __LINE__, kFatalMoviePlacement);
    return 0;
}

int32_t AviMoviePlayer::Put(int32_t slot, int32_t x, int32_t y, int32_t width, int32_t height) {
    return Place(slot, x, y, width, height, false);
}

int32_t AviMoviePlayer::PutDoubled(int32_t slot, int32_t x, int32_t y) {
    return Place(slot, x, y, 0, 0, true);
}

int32_t AviMoviePlayer::Play(int32_t slot, int32_t from, int32_t to, int32_t showStyle,
                             int32_t flags) {
    if (!Valid(slot))
        return 0;
    if (showStyle == kShowInGameWindow) {
        // Window handles have only 32 significant bits, so the number survives the cast in a
        // 64-bit process too.
        const auto window = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(GameWindow()));
        const uint32_t error =
            Send(ZilFormatArgs("window %s handle %u wait", Alias(slot).c_str(), window));
        if (error != 0)
            KernelErrorMgr::FatalAt(kModule, __LINE__,
                                    "AVI Window Command Failed.  Return Value: %d",
                                    static_cast<int32_t>(error));
    }
    // The range is used only if it makes sense: to must not be 0 and must not lie before from.
    // From 10 to 5 plays without a range.
    std::string command =
        to != 0 && from >= 0 && to >= from
            ? ZilFormatArgs("play %s from %d to %d", Alias(slot).c_str(), from, to)
            : "play " + Alias(slot);
    uint32_t error = 0;
    // With flags the call returns at once and the end is reported by notification, which is
    // credited to mCurrent. Without them the command blocks until the movie is over and mCurrent
    // stays as it was.
    if (flags != 0) {
        error = Send(command + " notify", nullptr, 0, true);
        mCurrent = slot;
    } else {
        // The wait is no game time.
        if (gTimeMgr != nullptr)
            gTimeMgr->Pause();
        error = Send(command + " wait");
        if (gTimeMgr != nullptr)
            gTimeMgr->Resume();
    }
    if (error != 0)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "AVI Play Failed.  Return Value: %d",
                                static_cast<int32_t>(error));
    mState[slot] = kPlaying;
    return 0;
}

// Does not look at the state first. If the device refuses, the state stays as it was.
int32_t AviMoviePlayer::Stop(int32_t slot) {
    if (!Valid(slot))
        return kStopFailed;
    if (const uint32_t error = Send("stop " + Alias(slot)); error != 0) {
        char text[kReplySize];
        mciGetErrorStringA(error, text, sizeof(text));
        return kStopFailed;
    }
    mState[slot] = kStopped;
    return 0;
}

// Only a playing slot can be paused, and kPaused is in turn the only state Resume accepts.
int32_t AviMoviePlayer::Pause(int32_t slot) {
    if (!Valid(slot) || mState[slot] != kPlaying)
        return kNotPlaying;
    if (Send("pause " + Alias(slot)) != 0)
        return kNotPlaying;
    mState[slot] = kPaused;
    return 0;
}

// Leaves the slot in kPaused, so that Resume can start it from the cued frame.
int32_t AviMoviePlayer::Cue(int32_t slot, int32_t frame) {
    if (!Valid(slot))
        return kCueFailed;
    if (Send(ZilFormatArgs("cue %s output to %d", Alias(slot).c_str(), frame)) != 0)
        return kCueFailed;
    mState[slot] = kPaused;
    return 0;
}

// Like Cue it ends in kPaused. A closed slot gives kNotPlaying, a refused command kCueFailed.
int32_t AviMoviePlayer::Seek(int32_t slot, int32_t frame) {
    if (!Valid(slot) || mState[slot] == kClosed)
        return kNotPlaying;
    if (Send(ZilFormatArgs("seek %s  to %d", Alias(slot).c_str(), frame)) != 0)
        return kCueFailed;
    mState[slot] = kPaused;
    return 0;
}

int32_t AviMoviePlayer::Resume(int32_t slot) {
    if (!Valid(slot) || mState[slot] != kPaused)
        return kNotPaused;
    if (Send("resume " + Alias(slot)) != 0)
        return kNotPaused;
    mState[slot] = kPlaying;
    return 0;
}

// The reply is text and is read as a decimal number. A refused query gives 0, which callers can't
// tell from a real 0.
int32_t AviMoviePlayer::StatusNumber(int32_t slot, const char* what) {
    char reply[kReplySize] = {};
    if (Send(ZilFormatArgs("status %s %s wait", Alias(slot).c_str(), what), reply, sizeof(reply)) !=
        0)
        return 0;
    return static_cast<int32_t>(std::strtol(reply, nullptr, 10));
}

int32_t AviMoviePlayer::Length(int32_t slot) {
    if (!Valid(slot) || mState[slot] == kClosed)
        return 0;
    return StatusNumber(slot, "length");
}

int32_t AviMoviePlayer::Position(int32_t slot) {
    return Valid(slot) ? StatusNumber(slot, "position") : 0;
}

int32_t AviMoviePlayer::FramesSkipped(int32_t slot) {
    return Valid(slot) ? StatusNumber(slot, "frames skipped") : 0;
}

int32_t AviMoviePlayer::State(int32_t slot) {
    return Valid(slot) ? mState[slot] : kClosed;
}

// The notification's arguments are not passed on, so it is taken to concern mCurrent, the slot
// last played with flags.
void AviMoviePlayer::OnNotify() {
    if (Valid(mCurrent))
        mState[mCurrent] = kFinished;
}

// Blocks until one of the chosen events occurs. If several are there at once, the end of the movie
// wins, then Esc, the mouse and the hot rectangle.
int32_t AviMoviePlayer::WaitForEnd(int32_t flags) {
    if ((flags & (kWaitFinished | kWaitEsc | kWaitMouse | kWaitHotRect)) == 0)
        return 0; // nothing could end the wait
    const HWND game = GameWindow();
    for (;;) {
        PollMessages();
        MSG m;
        // The end shows in one of two ways: OnNotify has marked the slot, or the message is still
        // in the queue. Messages are only peeked at, here and below, so they stay there for the
        // game.
        if ((flags & kWaitFinished) != 0 &&
            ((Valid(mCurrent) && mState[mCurrent] == kFinished) ||
             PeekMessageA(&m, game, MM_MCINOTIFY, MM_MCINOTIFY, PM_NOREMOVE)))
            return kWaitFinished;
        if ((flags & kWaitEsc) != 0 && PeekMessageA(&m, nullptr, WM_KEYUP, WM_KEYUP, PM_NOREMOVE) &&
            m.wParam == kEscapeKey)
            return kWaitEsc;
        if ((flags & kWaitMouse) != 0 &&
            PeekMessageA(&m, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE))
            return kWaitMouse;
        if ((flags & kWaitHotRect) != 0 && gEventMgr != nullptr &&
            gEventMgr->Peek(nullptr, kEventHotRect))
            return kWaitHotRect;
        // The movie runs on the clock meanwhile.
        Sleep(1);
    }
}
