/*
 * Plays one VMD movie on the screen, forward or backward, in time with its sound or with the
 * millisecond clock. Open creates the movie, its frame bitmap and the read-ahead cache; Play then
 * loops over Advance, which decodes through Step or restores through StepBackward, and Sync
 * decides whether the result is early, due or late. ShowFrame puts a due frame on the screen,
 * while late ones may be left out. Times are counted in samples of the movie's rate, one slice per
 * frame. The movie calls back into the player during decoding, and Close undoes what Open and
 * SetUpPlay made.
 */
#include "VmdMoviePlayer.h"

#include "AudioMgr.h"
#include "BitmapBlock.h"
#include "ClockMilliseconds.h"
#include "EventMgr.h"
#include "KernelBitmap.h"
#include "KernelCursor.h"
#include "KernelErrorMgr.h"
#include "KernelEvent.h"
#include "MemoryMgr.h"
#include "MulGraphMgr.h"
#include "Palette.h"
#include "PaletteMgr.h"
#include "Plane.h"
#include "PollMessages.h"
#include "ScreenItem.h"
#include "ShellServices.h"
#include "Singletons.h"
#include "ZilFormat.h"

#include "winapi/HostClock.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr const char* kModule = "PlayVmd";
constexpr uint32_t kFailed = 0xFFFF;
constexpr int32_t kMinCacheKB = 256;
constexpr uint32_t kPausedFill = 8192;
constexpr int kMaxSkipRun = 3; // a run of left-out frames ends 3 frames past its first
constexpr int32_t kItemPriority = 2;
constexpr int kEventMask = 15;
constexpr uint32_t kEscape = 27;
constexpr uint32_t kLongestWaitMs = 10;
constexpr uint32_t kStalledSoundMs = 2000;

// Play options of VMDInit.
enum : int32_t {
    kOptionDoubleSize = 0x0001,
    kOptionItemFlag = 0x0004,
    kOptionFrameBeforeBlackOut = 0x0020,
    kOptionNoFrameAtClose = 0x0040,
    kOptionBlackPalette = 0x0080,
};
// Play flags.
enum : int32_t {
    kPlayEsc = 0x02,
    kPlayMouse = 0x04,
    kPlayHotRect = 0x08,
    kPlayStepped = 0x20,
    kPlayBackward = 0x80,
};
enum : int32_t { kResultEnd = 1, kResultStep = 0x20 };

VmdMoviePlayer* gKernelPlayer = nullptr;

// The number of a movie name: its file-name part read as a decimal number.
std::string NamePart(const char* name) {
    std::string s = name != nullptr ? name : "";
    const size_t slash = s.find_last_of("\\/:");
    if (slash != std::string::npos)
        s = s.substr(slash + 1);
    // The cut is at the first dot, so "C:\MOVIES\120.VMD" gives "120" and "12.5.VMD" gives "12".
    const size_t dot = s.find('.');
    if (dot != std::string::npos)
        s = s.substr(0, dot);
    return s;
}
// Reading stops at the first character that is not a digit: "12a" gives 12 and a name without
// leading digits gives 0. Capping at each step keeps long numbers from overflowing, so "70000"
// gives 65535.
uint16_t NumberOf(const std::string& part) {
    uint32_t n = 0;
    for (char c : part) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        n = std::min<uint32_t>(n * 10 + static_cast<uint32_t>(c - '0'), 0xFFFF);
    }
    return static_cast<uint16_t>(n);
}

} // namespace

// The newest player receives the shell's pause and close calls. The mPrevious pointers form a
// stack, so players have to be destroyed in the reverse order of their making.
VmdMoviePlayer::VmdMoviePlayer() : mPrevious(gKernelPlayer) {
    gKernelPlayer = this;
    gShellServices.vmdSetPaused = [](int flag) {
        if (gKernelPlayer != nullptr)
            gKernelPlayer->SetPaused(flag);
    };
    gShellServices.vmdClose = [] {
        if (gKernelPlayer != nullptr)
            gKernelPlayer->Close();
    };
}

VmdMoviePlayer::~VmdMoviePlayer() {
    Close();
    // The player made before this one takes the window's pause and the close again.
    if (gKernelPlayer == this) {
        gKernelPlayer = mPrevious;
        if (mPrevious == nullptr) {
            gShellServices.vmdSetPaused = nullptr;
            gShellServices.vmdClose = nullptr;
        }
    }
}

int32_t VmdMoviePlayer::FrameCount() {
    return mMovie != nullptr ? mMovie->FrameCount() : 0;
}
int32_t VmdMoviePlayer::FrameNumber() {
    return mMovie != nullptr ? mMovie->CurrentFrame() : 0;
}

int32_t VmdMoviePlayer::Open(const char* name, int32_t cacheKB) {
    if (mState != kVmdClosed) {
        KernelErrorMgr::Alert("VMD %d not closed!\nClosing %d", mNumber, mNumber);
        Close();
    }
    mOffset = 0;
    // A cache size of 0 is kept and means no cache memory is asked for; a request of 100 is raised
    // to 256.
    if (cacheKB != 0 && cacheKB < kMinCacheKB)
        cacheKB = kMinCacheKB;
    const std::string part = NamePart(name);
    const uint16_t number = NumberOf(part);
    if (mState != kVmdClosed)
        return kFailed;
    mSkipped = mBadReads = mBadInARow = 0;
    mBadEnd = false;
    mRunStart = -1;
    mLastStep = 0;

    // The movie stays in a local pointer until its bitmap is known to fit, so each early return
    // below destroys it and leaves the player closed.
    std::unique_ptr<VmdMovie> movie(new (kModule, __LINE__) VmdMovie(*this, mCache));
    std::string error;
    const VmdMovie::OpenResult opened = movie->Open(number, mSettings.frameRate, error);
    if (opened == VmdMovie::OpenResult::kMissing)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "%s.VMD not found!", part.c_str());
    if (opened != VmdMovie::OpenResult::kOpen) {
        KernelErrorMgr::AlertAt(kModule, __LINE__, "%u.VMD can not be played: %s", number,
                                error.c_str());
        return kFailed;
    }
    const VmdHeader& h = movie->Header();
    // For a movie with sound the ring is already allocated here, so the free memory compared is
    // what remains beside it.
    if (gMemoryMgr == nullptr ||
        BitmapWithPaletteSize(h.width, h.height) > gMemoryMgr->FreeMemory()) {
        KernelErrorMgr::AlertAt(kModule, __LINE__,
                                "%u.VMD can not be played: its frame of %d x %d does not fit",
                                number, h.width, h.height);
        return kFailed;
    }
    mNumber = number;
    mWidth = h.width;
    mHeight = h.height;
    AllocBitmapWithPalette(mBitmap, mWidth, mHeight);
    auto* block = static_cast<uint8_t*>(mBitmap.Pointer());
    InitBitmapHeader(block, static_cast<uint16_t>(mWidth), static_cast<uint16_t>(mHeight), -1, 0, 0,
                     640, 480, true, false);
    std::memset(block + 40, 0, kBitmapHeaderSize - 40);
    // The pixels follow the header in the same block. They are cleared because a frame's pictures
    // need not cover the whole bitmap.
    std::memset(block + kBitmapHeaderSize, 0, static_cast<size_t>(mWidth) * mHeight);
    movie->SetBitmap(mBitmap);
    mMovie = std::move(movie);
    mByClock = mMovie->TimedByClock() || mSettings.keptFlag != 0;
    mState = kVmdOpen;
    mPending = mAnchorSet = mBackward = mKeepCopies = false;
    mBase = 0;
    for (Copy& c : mCopies)
        c = Copy();
    mHighestCopy = -1;

    // A movie held in memory needs no read-ahead. Otherwise the cache starts with its configured
    // share filled: 256 KB at 50 percent is 131072 bytes. The source already stands at the first
    // frame's data, so filling starts there.
    const int32_t kb = mMovie->InMemory() ? 0 : cacheKB;
    mCache.Open(kb);
    mCache.Fill(mMovie->Source(), uint64_t{static_cast<uint32_t>(std::max(kb, 0))} * 1024 *
                                      static_cast<uint32_t>(std::max(mSettings.cachePercent, 0)) /
                                      100);
    return 0;
}

// ---- Timing and sound.

void VmdMoviePlayer::StartSound() {
    mSoundRate = mMovie->Rate();
    mStartMs = ClockMilliseconds();
    mLastSoundMs = 0;
    if (mByClock || mStreaming || gAudioMgr == nullptr)
        return;
    AudioStreamBuffer stream;
    stream.handle = mMovie->Ring();
    stream.rate = mMovie->Rate();
    stream.bits = mMovie->Bits();
    stream.channels = mMovie->Channels();
    stream.volume = 127;
    mStreaming = gAudioMgr->StartStream(stream) != 0;
    // Without a stream the clock keeps the time, so the movie never waits for nothing.
    if (!mStreaming)
        mByClock = true;
}

void VmdMoviePlayer::StopAudio() {
    if (mStreaming && gAudioMgr != nullptr)
        gAudioMgr->StopStream();
    mStreaming = false;
}

// Returns the play time in samples. By the clock, 1500 ms at a rate of 22050 give 33075, plus
// mOffset. The unsigned subtraction of milliseconds stays right when the counter wraps.
int64_t VmdMoviePlayer::Position() {
    if (!mByClock && mStreaming && gAudioMgr != nullptr) {
        const int64_t p = gAudioMgr->GetStreamSample() + mOffset;
        const uint32_t now = ClockMilliseconds();
        if (p != mLastSoundPosition || mLastSoundMs == 0) {
            mLastSoundPosition = p;
            mLastSoundMs = now;
        } else if (now - mLastSoundMs > kStalledSoundMs) {
            // A sound that stopped moving would hold the movie for ever: the clock goes on
            // from where the sound stood.
            mByClock = true;
            // p already contains the old offset, so it replaces mOffset rather than being added to
            // it.
            mOffset = p;
            mStartMs = now;
        }
        return p;
    }
    const uint32_t elapsed = ClockMilliseconds() - mStartMs;
    return int64_t{elapsed} * mMovie->Rate() / 1000 + mOffset;
}

// Compares the play time with the start of slice k. With slices of 1000 and k 5, position 4400 is
// early with mWait 600, 5000 to 6000 is on time, and 6001 is late.
uint32_t VmdMoviePlayer::Sync(int32_t k) {
    const int64_t slice = mMovie->SliceSize();
    const int64_t p = Position();
    const int64_t t = int64_t{k} * slice;
    if (p > t + slice)
        return kVmdResultLate;
    if (t <= p)
        return 0;
    mWait = t - p;
    return kWaitEarly;
}

// Uses the wait to read ahead about as much as the cache can load in that time: at a cache rate of
// 300000 bytes per second, a wait of 2205 samples at 22050 allows 30000 bytes.
void VmdMoviePlayer::FillForWait() {
    const int64_t rate = std::max(mMovie->Rate(), 1);
    const int64_t bytes = mCache.Rate() * mWait / rate;
    if (bytes > 0)
        mCache.Fill(mMovie->Source(), static_cast<uint64_t>(bytes));
}

// ---- Steps.

uint32_t VmdMoviePlayer::Decode(int32_t n) {
    const uint32_t r = mMovie->DecodeFrame(n);
    if ((r & kVmdResultBadRead) != 0) {
        ++mBadReads;
        ++mBadInARow;
    } else {
        mBadInARow = 0;
    }
    return r;
}

void VmdMoviePlayer::FollowFrame() {
    // Frame 1 follows its lead frame at once; a bad one is passed over like any other.
    const uint32_t r = Decode(mMovie->CurrentFrame());
    (void)r;
}

uint32_t VmdMoviePlayer::Step() {
    if (mBackward)
        return StepBackward();
    mStepBounds = Qel_Rect{0, 0, -1, -1};
    // mAnchorSet is still true here when backward play came before. Forward timing then starts
    // afresh from this frame: mBase becomes its number and the clock restarts at 0, so the next
    // frame is due one slice later.
    if (mAnchorSet) {
        mAnchorSet = false;
        mBase = mMovie->CurrentFrame();
        const uint32_t r = SeekFrame(mMovie->CurrentFrame());
        mStartMs = ClockMilliseconds();
        mOffset = 0;
        mStepBounds = mMovie->FrameBounds();
        return r;
    }
    const int32_t current = mMovie->CurrentFrame();
    if (current == 0) {
        const uint32_t r = Decode(0);
        mStepBounds = mMovie->FrameBounds();
        return r;
    }
    if (current == 1) {
        // With mBase 0 this asks about slice 0, which is late once more than one slice has passed,
        // the moment frame 1 is due. The late mark is not added to the result returned.
        const uint32_t s = Sync(-mBase);
        if (s == kVmdResultLate) {
            const uint32_t r = Decode(1);
            mStepBounds = mMovie->FrameBounds();
            return r;
        }
        // Frame 1 is decoded only once it is late: until then the step waits.
        if (s == kWaitEarly)
            FillForWait();
        else
            mWait = 0;
        return kWaitEarly;
    }
    // The frame is decoded ahead of its time and its result kept. Later calls only test the time
    // again until it is due, so mPending prevents a second decode of the following frame.
    if (!mPending) {
        mPendingResult = Decode(current);
        mPendingBounds = mMovie->FrameBounds();
        mPending = true;
        // A bad frame is returned at once without waiting. DecodeFrame has already moved on, so
        // the next Step takes the following frame.
        if ((mPendingResult & kVmdResultBadRead) != 0) {
            mPending = false;
            return mPendingResult;
        }
    }
    // CurrentFrame is one past the decoded frame, hence the -1: with mBase 0, frame 5 leaves it at
    // 6 and is timed against slice 5.
    const uint32_t s = Sync(mMovie->CurrentFrame() - mBase - 1);
    if (s == kWaitEarly) {
        FillForWait();
        return kWaitEarly;
    }
    mPending = false;
    mStepBounds = mPendingBounds;
    return s == kVmdResultLate ? mPendingResult | kVmdResultLate : mPendingResult;
}

// Frames are undone from the copies kept by SaveUnder. With no copies yet, the first call decodes
// the movie up to the current place to make them, then restarts the clock. Each undone frame
// lowers CurrentFrame, so the distance from mAnchor grows by one slice: from anchor 20, number 19
// is due at slice 1. Lateness is not passed on, so Play leaves out no backward frame.
uint32_t VmdMoviePlayer::StepBackward() {
    if (!mAnchorSet) {
        mAnchorSet = true;
        mPending = false;
        if (mHighestCopy < 0) {
            const int32_t c = mMovie->CurrentFrame();
            if (c != 0) {
                mPendingResult = SeekFrame(c - 1);
                mAnchor = c;
            } else {
                mPendingResult = SeekFrame(mMovie->FrameCount());
                mAnchor = mMovie->FrameCount() - 1;
            }
            mPendingBounds = Qel_Rect{0, 0, mWidth - 1, mHeight - 1};
            mPending = true;
        } else {
            mAnchor = mMovie->CurrentFrame();
        }
        mStartMs = ClockMilliseconds();
        mOffset = 0;
    } else if (!mPending) {
        mPendingResult = RestoreUnder();
        mPendingBounds = Qel_Rect{0, 0, mWidth - 1, mHeight - 1};
        mPending = true;
    }
    if (Sync(mAnchor - mMovie->CurrentFrame()) == kWaitEarly)
        return kWaitEarly;
    mPending = false;
    mStepBounds = mPendingBounds;
    return mPendingResult;
}

// Passes over bad frames within one call and gives up when too many follow each other. A waiting
// step also ends the loop.
uint32_t VmdMoviePlayer::Advance() {
    uint32_t r = Step();
    while ((r & kVmdResultBadRead) != 0) {
        if (mBadInARow >= kBadReadsToEnd) {
            mBadEnd = true;
            return r;
        }
        r = Step();
    }
    return r;
}

uint32_t VmdMoviePlayer::SeekFrame(int32_t n) {
    if (mMovie->CurrentFrame() > n || mHighestCopy < 0)
        mMovie->Rewind();
    uint32_t palette = 0;
    // Frames are decoded in order up to n because each one's data is found by reading on from the
    // one before. A number past the end stops at the last frame. Only the palette bit is returned,
    // so bad reads met on the way do not make Advance step again.
    const int32_t last = std::min(n, mMovie->FrameCount() - 1);
    while (mMovie->CurrentFrame() <= last)
        palette |= Decode(mMovie->CurrentFrame()) & kVmdResultPalette;
    return palette;
}

// ---- Background copies.

void VmdMoviePlayer::SaveUnder(int32_t frame, const Qel_Rect& rect, bool palette) {
    if (frame < 0 || frame >= kCopies || mBitmap.IsNull())
        return;
    Copy& c = mCopies[static_cast<size_t>(frame)];
    const BitmapBlock b = OpenBitmap(mBitmap.Number(), kModule, __LINE__);
    c.rect = Qel_Rect::Clip(rect, Qel_Rect{0, 0, b.width - 1, b.height - 1});
    // The clipped rows are packed without gaps, rect.Width() bytes each, and RestoreUnder relies
    // on that layout.
    c.pixels.clear();
    for (int32_t y = c.rect.top; !c.rect.IsEmpty() && y <= c.rect.bottom; ++y) {
        const uint8_t* row = b.Pixels() + static_cast<size_t>(y) * b.width;
        c.pixels.insert(c.pixels.end(), row + c.rect.left, row + c.rect.right + 1);
    }
    c.keptPalette = palette;
    // The palette is copied before the frame's own change is applied, so restoring it brings back
    // the previous colours.
    if (palette)
        std::memcpy(c.palette.data(), mMovie->Palette(), kVmdPaletteBytes);
    mHighestCopy = std::max(mHighestCopy, frame);
}

uint32_t VmdMoviePlayer::RestoreUnder() {
    // The frame decoded last is undone; frames from 50 on keep no copy.
    const int32_t frame = mMovie->CurrentFrame() - 1;
    uint32_t result = 0;
    if (frame >= 0 && frame < kCopies && !mBitmap.IsNull()) {
        Copy& c = mCopies[static_cast<size_t>(frame)];
        const BitmapBlock b = OpenBitmap(mBitmap.Number(), kModule, __LINE__);
        const int32_t w = c.rect.Width();
        for (int32_t y = c.rect.top, i = 0; !c.rect.IsEmpty() && y <= c.rect.bottom; ++y, ++i)
            std::memcpy(b.Pixels() + static_cast<size_t>(y) * b.width + c.rect.left,
                        c.pixels.data() + static_cast<size_t>(i) * w, static_cast<size_t>(w));
        if (!c.rect.IsEmpty())
            FrameChanged(c.rect);
        if (c.keptPalette) {
            std::memcpy(mMovie->Palette(), c.palette.data(), kVmdPaletteBytes);
            result = kVmdResultPalette;
        }
    }
    // The number goes down even when there was no copy to restore. At 0 it becomes -1, which Play
    // takes as the end of backward play.
    mMovie->SetCurrentFrame(mMovie->CurrentFrame() - 1);
    return result;
}

// ---- Showing frames.

void VmdMoviePlayer::CountRead(int32_t frame, uint32_t n) {
    if (mStats.Active())
        mStats.Count(frame, n);
}

// Rectangles collect in the screen item until ShowFrame clears them, so the changes of left-out
// frames are still there when a later one is drawn.
void VmdMoviePlayer::FrameChanged(const Qel_Rect& rect) {
    if (mItem != nullptr)
        mItem->mUpdateRects.Add(rect);
}

// Movie colours run from 0 to 63 and are multiplied by 4, so 63 becomes 252. A boost of 150
// percent would make that 378, which is capped at 255. Entries outside the configured range stay
// as Palette makes them.
Palette VmdMoviePlayer::ConvertPalette(const uint8_t* source) const {
    Palette out;
    const int first = std::clamp(mSettings.paletteFirst, 0, 255);
    const int last = std::clamp(mSettings.paletteLast, 0, 255);
    const bool boost = mSettings.boostPercent != 100;
    for (int i = first; i <= last; ++i) {
        int32_t v[3];
        for (int k = 0; k < 3; ++k) {
            v[k] = (source[3 * i + k] & 0x3F) * 4;
            if (boost && i >= mSettings.boostFirst && i <= mSettings.boostLast)
                v[k] = static_cast<int32_t>(std::min<int64_t>(
                    std::max<int64_t>(int64_t{v[k]} * mSettings.boostPercent / 100, 0), 255));
        }
        out[i] = PalColor{static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]),
                          static_cast<uint8_t>(v[2]), 1};
    }
    return out;
}

void VmdMoviePlayer::StorePalette(const Palette& palette) {
    StoreBitmapPalette(mBitmap, mWidth, mHeight, palette);
}

void VmdMoviePlayer::PutFrame() {
    if (mItem != nullptr && gGraphMgr != nullptr)
        gGraphMgr->UpdateScreenItem(mItem);
    if (gGraphMgr != nullptr)
        gGraphMgr->FrameOutAll();
}

// A step that drew nothing still needs an update when the palette changed; without either, the
// screen is left alone. Resetting mRunStart ends a run of left-out frames.
void VmdMoviePlayer::ShowFrame(uint32_t r) {
    mRunStart = -1;
    const bool palette = (r & kVmdResultPalette) != 0;
    if (mStepBounds.IsEmpty()) {
        if (!palette)
            return;
        StorePalette(ConvertPalette(mMovie->Palette()));
        if (mItem != nullptr)
            mItem->mUpdateRects.Clear();
        PutFrame();
        return;
    }
    if (palette) {
        // The black palette is put on the screen first and the new colours go to the hardware
        // before the picture is sent, so the new picture is not shown in the old colours.
        if ((mSettings.playFlags & kOptionBlackPalette) != 0) {
            Palette black;
            for (int i = 0; i < Palette::kColors; ++i)
                black[i].used = 1;
            StorePalette(black);
            PutFrame();
            const Palette movie = ConvertPalette(mMovie->Palette());
            StorePalette(movie);
            if (gPaletteMgr != nullptr) {
                gPaletteMgr->MergeSource(movie);
                gPaletteMgr->UpdateForFrame();
                gPaletteMgr->UpdateHardware();
            }
        } else {
            StorePalette(ConvertPalette(mMovie->Palette()));
        }
    }
    PutFrame();
    if (mItem != nullptr)
        mItem->mUpdateRects.Clear();
}

// ---- Play.

void VmdMoviePlayer::SetUpPlay() {
    if (mSettings.report)
        mStats.Start(mMovie->FrameCount());
    KernelCursor* cursor = gGraphMgr != nullptr ? gGraphMgr->GetCursor() : nullptr;
    if (mSettings.showCursor == 0 && cursor != nullptr) {
        cursor->Hide();
        mCursorHidden = true;
    }
    if (gGraphMgr == nullptr)
        return;
    const Qel_Rect& black = mSettings.blackOut;
    // The black-out plane is made only when the movie gets its own plane and the rectangle is not
    // empty.
    if (mSettings.blackOutOn && black.right >= black.left && black.bottom >= black.top &&
        mSettings.plane == nullptr) {
        mBlackOutPlane = new (kModule, __LINE__) Plane(black, 0);
        gGraphMgr->AddPlane(mBlackOutPlane);
    }
    ScaleInfo scale{128, 128, 100, kScaleNone};
    int32_t w = mWidth, h = mHeight;
    if ((mSettings.playFlags & kOptionDoubleSize) != 0) {
        // 128 stands for normal size here and 256 for double. A width of 320 at x 10 becomes 640,
        // so the plane made below reaches from 10 to 649.
        scale = ScaleInfo{256, 256, 100, kScaleXY};
        w *= 2;
        h *= 2;
    } else if (mSettings.doubleHeight) {
        scale = ScaleInfo{128, 256, 100, kScaleXY};
        h *= 2;
    }
    const Qel_Point at = mSettings.position;
    CelInfo cel;
    cel.type = kCelMemory;
    cel.bitmap = mBitmap.Number();
    if (mSettings.plane == nullptr) {
        mOwnPlane =
            new (kModule, __LINE__) Plane(Qel_Rect{at.x, at.y, at.x + w - 1, at.y + h - 1}, 0);
        if (mSettings.planePriority != 0)
            mOwnPlane->mPriority = mSettings.planePriority;
        gGraphMgr->AddPlane(mOwnPlane);
        mItem = new (kModule, __LINE__) ScreenItem(mOwnPlane->mId, cel, Qel_Point{0, 0}, scale);
        mItem->mPriority = kItemPriority;
    } else {
        // On a caller's plane the item carries the position itself, and the priority setting goes
        // to the item less one, since the plane is not the player's to change. On its own plane
        // the item sits at 0, 0.
        mItemPlane = mSettings.plane;
        mItem = new (kModule, __LINE__) ScreenItem(mItemPlane->mId, cel, at, scale);
        if (mSettings.planePriority != 0)
            mItem->mPriority = mSettings.planePriority - 1;
    }
    mItem->mFixedPriority = 1;
    if (mVisibleSet) {
        mItem->mUseInsetRect = 1;
        mItem->mInsetRect = mVisible;
        mItem->mPos = Qel_Point{mVisible.left, mVisible.top};
    }
    mItem->mReserved1 = (mSettings.playFlags & kOptionItemFlag) != 0 ? 1 : 0;
    gGraphMgr->AddScreenItem(mItem);
}

// The returned value is the play flag of the event found. The mouse is tested first, then Escape,
// then the hot rectangle, so a click wins when several are waiting.
int32_t VmdMoviePlayer::EndingEvent(int32_t flags) const {
    if (gEventMgr == nullptr)
        return 0;
    KernelEvent event;
    if ((flags & kPlayMouse) != 0 && gEventMgr->Peek(&event, kEventMouseDown))
        return kPlayMouse;
    if ((flags & kPlayEsc) != 0 && gEventMgr->Peek(&event, kEventKeyDown | kEventKeyUp) &&
        event.message == kEscape)
        return kPlayEsc;
    if ((flags & kPlayHotRect) != 0 && gEventMgr->Peek(&event, kEventHotRect))
        return kPlayHotRect;
    return 0;
}

int32_t VmdMoviePlayer::Play(int32_t flags) {
    if (mMovie == nullptr || mState == kVmdClosed)
        return 0;
    PollMessages();
    // Events left from before the call are dropped, so an old click or key cannot end the movie at
    // once.
    if (gEventMgr != nullptr)
        gEventMgr->Flush(kEventMask);
    mState = kVmdPlaying;
    if ((flags & kPlayBackward) != 0) {
        mKeepCopies = true;
        // A change to backward play needs a new anchor, while a repeated backward Play goes on
        // from the old one. The forward branch leaves mAnchorSet alone because Step uses it to
        // notice the change of direction.
        if (!mBackward)
            mAnchorSet = false;
        mBackward = true;
        // The ring holds the sound in forward order, so backward play stops the stream and keeps
        // time by the clock.
        if (!mByClock) {
            StopAudio();
            mByClock = true;
        }
    } else {
        mBackward = mKeepCopies = false;
    }
    if (!mSetUp) {
        mSetUp = true;
        SetUpPlay();
    }
    int32_t result = 0;
    while (result == 0) {
        PollMessages();
        // While paused no frame is stepped and no ending event is looked for; the time goes to
        // filling the cache a little on each pass.
        if (mPaused) {
            mCache.Fill(mMovie->Source(), kPausedFill);
            if (HostClockIsVirtual())
                Sleep(1);
            continue;
        }
        const uint32_t r = Advance();
        const int32_t current = mMovie->CurrentFrame();
        if (mBadEnd) {
            KernelErrorMgr::AlertAt(kModule, __LINE__, "Bad reads from VMD source\n%u.VMD",
                                    mNumber);
            mState = kVmdFinished;
            return kResultEnd;
        }
        if (r == kWaitEarly || r == kWaitOther) {
            // The rest of the wait is given back to the system.
            const int64_t ms = mWait * 1000 / std::max(mMovie->Rate(), 1);
            Sleep(static_cast<DWORD>(std::clamp<int64_t>(ms, 1, kLongestWaitMs)));
        } else if (mSettings.skipFrames && (r & kVmdResultLate) != 0 &&
                   (r & kVmdResultPalette) == 0 && current < mMovie->FrameCount() &&
                   (mRunStart == -1 || current <= mRunStart + kMaxSkipRun)) {
            if (mRunStart == -1)
                mRunStart = current;
            ++mSkipped;
        } else {
            ShowFrame(r);
        }
        // Forward play goes one step past the last frame: of 100 frames, the last leaves current
        // at 100 and only the next decode makes it 101. That gives the last frame its full time on
        // the screen.
        if ((!mBackward && current > mMovie->FrameCount()) || (mBackward && current < 0)) {
            mState = kVmdFinished;
            result = kResultEnd;
        } else if (mSettings.stopFrame != 0 && mSettings.stopFrame == current) {
            mState = kVmdPaused;
            result = kResultEnd;
        } else if (mSettings.everyN != 0 && current != 0 && current != mLastStep &&
                   current % mSettings.everyN == 0) {
            mLastStep = current;
            mState = kVmdPaused;
            result = kResultStep;
        }
        // An event found in the same pass takes the place of a result set above.
        if (const int32_t event = EndingEvent(flags); event != 0) {
            mState = kVmdPaused;
            return event;
        }
    }
    return result;
}

void VmdMoviePlayer::SetPaused(int flag) {
    if (mState == kVmdClosed || mMovie == nullptr)
        return;
    if (flag != 0) {
        // The position is taken only on the first pause call, because a clock position would keep
        // growing on a repeated one.
        if (!mPaused) {
            mOffset =
                mByClock || gAudioMgr == nullptr ? Position() : gAudioMgr->GetStreamPosition();
            mState = kVmdPaused;
        }
        mPaused = true;
        return;
    }
    if (mPaused) {
        // The clock starts again from now on top of mOffset, so the paused time does not count: a
        // pause at 44100 resumes at 44100 however long it lasted.
        if (mByClock)
            mStartMs = ClockMilliseconds();
        mState = kVmdPlaying;
    }
    mPaused = false;
}

void VmdMoviePlayer::WriteReport() {
    const int32_t slice = mMovie->SliceSize();
    VmdStats::Report r;
    r.number = mNumber;
    r.framesPerSecond = slice > 0 ? mMovie->Rate() / slice : 0;
    r.frameCount = mMovie->FrameCount();
    r.skipped = mSkipped;
    r.badReads = mBadReads;
    r.cacheSize = mCache.Size();
    r.lowWater = mCache.LowWater();
    // The report counts one more per slot for 16-bit slices: 8 slots of 1102 give 1103 * 8 = 8824.
    if (mMovie->Header().HasSound())
        r.openingSound =
            int64_t{mMovie->Bits() == 16 ? slice + 1 : slice} * mMovie->Header().slicesCount;
    mLastReport = mStats.ReportText(r);
    DumpPrint("%s", mLastReport.c_str());
    mStats.Stop();
}

// Calling this on a closed player does nothing, so the destructor can call it freely. The order
// matters: the stream stops before the movie frees its ring, the screen item goes before the
// bitmap it shows, and the report is written while the movie still exists.
int32_t VmdMoviePlayer::Close() {
    const bool wasSetUp = mSetUp;
    mSetUp = false;
    if (mState == kVmdClosed)
        return 0;
    StopAudio();
    if (gGraphMgr != nullptr) {
        // On a caller's plane only the item is deleted. Otherwise deleting the player's own plane
        // is enough, and the pointer to the item is merely dropped below.
        if (mItemPlane != nullptr && mItem != nullptr)
            gGraphMgr->DeleteScreenItem(mItem);
        else if (mOwnPlane != nullptr)
            gGraphMgr->DeletePlane(mOwnPlane->mId);
        const int32_t options = mSettings.playFlags;
        // The screen is refreshed at most once: before the black-out plane goes with
        // kOptionFrameBeforeBlackOut, after it with neither option, and not at all with
        // kOptionNoFrameAtClose.
        if ((options & kOptionNoFrameAtClose) == 0 && (options & kOptionFrameBeforeBlackOut) != 0)
            gGraphMgr->FrameOutAll();
        if (mBlackOutPlane != nullptr)
            gGraphMgr->DeletePlane(mBlackOutPlane->mId);
        if ((options & (kOptionNoFrameAtClose | kOptionFrameBeforeBlackOut)) == 0)
            gGraphMgr->FrameOutAll();
    }
    if (mCursorHidden && gGraphMgr != nullptr)
        if (KernelCursor* cursor = gGraphMgr->GetCursor())
            cursor->Unhide();
    mCursorHidden = false;
    if (wasSetUp && mStats.Active())
        WriteReport();
    mStats.Stop();
    mBlobs.reset();
    mMovie.reset();
    if (!mBitmap.IsNull() && gMemoryMgr != nullptr && mBitmap.IsValid())
        gMemoryMgr->Free(mBitmap.Number());
    mBitmap = MemHandle();
    mCache.Free();
    for (Copy& c : mCopies)
        c = Copy();
    mHighestCopy = -1;
    mState = kVmdClosed;
    mOwnPlane = mBlackOutPlane = mItemPlane = nullptr;
    mItem = nullptr;
    // These settings apply to one movie and return to their defaults here; the others stay for the
    // next Open.
    mSettings.plane = nullptr;
    mSettings.planePriority = 0;
    mSettings.cachePercent = 100;
    mSettings.paletteFlag = false;
    mPaused = false;
    mWidth = mHeight = 0;
    return 0;
}

// ---- Mosaics and the visible part.

BlobList* VmdMoviePlayer::InitBlobs() {
    if (mMovie == nullptr)
        return nullptr;
    mBlobs.reset(new (kModule, __LINE__) BlobList(mWidth, mHeight));
    return mBlobs.get();
}

void VmdMoviePlayer::StopBlobs() {
    mBlobs.reset();
}

int32_t VmdMoviePlayer::AddBlob(int32_t size, int32_t left, int32_t top, int32_t bottom,
                                int32_t right) {
    return mBlobs != nullptr ? mBlobs->Add(size, top, left, bottom, right) : -1;
}

int32_t VmdMoviePlayer::DeleteBlob(int32_t index) {
    if (mBlobs != nullptr)
        mBlobs->Delete(index);
    return 0;
}

// Before the first Play there is no screen item, so the rectangle is only remembered and SetUpPlay
// applies it.
void VmdMoviePlayer::SetVisibleRect(const Qel_Rect& rect) {
    mVisible = rect;
    mVisibleSet = true;
    if (mItem == nullptr || gGraphMgr == nullptr)
        return;
    mItem->mUseInsetRect = 1;
    mItem->mInsetRect = rect;
    const Qel_Point at = mItemPlane != nullptr ? mSettings.position : Qel_Point{0, 0};
    mItem->mPos = Qel_Point{at.x - rect.left, at.y - rect.top};
    gGraphMgr->UpdateScreenItem(mItem);
}

// Puts the item back at its unclipped place: the configured position on a caller's plane, or 0, 0
// on the player's own plane, which already lies at that position.
int32_t VmdMoviePlayer::ClearVisibleRect() {
    mVisibleSet = false;
    if (mItem == nullptr || gGraphMgr == nullptr)
        return 0;
    mItem->mUseInsetRect = 0;
    mItem->mPos = mItemPlane != nullptr ? mSettings.position : Qel_Point{0, 0};
    gGraphMgr->UpdateScreenItem(mItem);
    return 0;
}
