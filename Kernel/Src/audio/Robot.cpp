/*
 * Turns robot file frames into screen items and keeps them level with their sound. Open reads the
 * file's settings and leaves the robot paused; once the state is playing, a frame-out runs
 * PrepareFrame, which picks and draws the frame, FeedAudio, which holds it until it is due, and
 * SyncToAudio, which starts the clocks and corrects the rate. The three share mPlayback, the frame
 * timer and the clock origin in mStartTick and mStartFrame, so their order matters. DrawFrame
 * passes pixels through the cel buffers to the screen items, and audio blocks go through mQueue.
 */
#include "Robot.h"

#include "AudioMgr.h"
#include "ByteOrder.h"
#include "CelInfo.h"
#include "Config.h"
#include "KernelBitmap.h"
#include "KernelErrorMgr.h"
#include "Lzs.h"
#include "MemoryMgr.h"
#include "MulGraphMgr.h"
#include "Plane.h"
#include "PollMessages.h"
#include "ResTypeId.h"
#include "ResVolume.h"
#include "ResourceMgr.h"
#include "SaveStream.h"
#include "ScreenItem.h"
#include "Singletons.h"
#include "TimeMgr.h"

#include "winapi/HostClock.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int32_t kTicksPerSecond = 60;
constexpr int32_t kKeep = 50000; // ShowFrame: keep the current value
constexpr int32_t kNoPriority = -1;
constexpr int32_t kNoFrame = -1;
// At 60 ticks a second this is five seconds; later checks follow a third of a second apart.
constexpr int32_t kSyncDelay = 300; // ticks after a resume before the rate is nudged
constexpr int32_t kSyncEvery = 20;
constexpr uint8_t kSkipColour = 255;
constexpr int32_t kScaleUnit = 128;
constexpr int32_t kTypeHeader = 2; // the resource's own type header before its data
// The fixed buffers stay from Open or Reload until they are released and are not movable; the
// blocks made for single frames and the stretch buffer are.
constexpr uint32_t kFixedFlags = MemType::Bitmap;
constexpr uint32_t kOwnedFlags = kMemMovable | MemType::Bitmap;

RobotPlayer* MakeRobot(const RobotParams& params) {
    return new ("Robot", __LINE__) Robot(params);
}
} // namespace

// Replaces the oldest of the ten times and sorts again, so that Median is a plain array read. The
// array starts as ten zeros: after four measured times of 3 ticks the sixth entry is still 0,
// after the fifth it is 3.
void RobotFrameTimer::Stop(uint32_t now) {
    const int32_t elapsed = static_cast<int32_t>(now) - mStartTick;
    // Sorting moves the entries about, so the oldest is found by its sequence number: mCounter is
    // the number due to be replaced, and the new time gets the next higher one. The first call
    // replaces number 0 and files its time as number 10.
    for (int i = 0; i < kEntries; ++i)
        if (mSequence[static_cast<size_t>(i)] == mCounter) {
            mTimes[static_cast<size_t>(i)] = elapsed;
            mSequence[static_cast<size_t>(i)] = ++mLastSequence;
            break;
        }
    ++mCounter;
    // Running is false from here until the next Start, so a frame-out that draws nothing adds no
    // time.
    mStartTick = -1;
    for (int i = 0; i < kEntries - 1; ++i) {
        int least = i;
        for (int j = i + 1; j < kEntries; ++j)
            if (mTimes[static_cast<size_t>(j)] < mTimes[static_cast<size_t>(least)])
                least = j;
        std::swap(mTimes[static_cast<size_t>(i)], mTimes[static_cast<size_t>(least)]);
        // The numbers must move with their times, or the next call would overwrite the wrong
        // entry.
        std::swap(mSequence[static_cast<size_t>(i)], mSequence[static_cast<size_t>(least)]);
    }
}

void Robot::Install() {
    SetRobotFactory(MakeRobot);
}

// No file is touched here: the robot has nothing to show until Open. A value of adjustPerDAC that
// begins with F or f keeps SyncToAudio from changing the frame rate.
Robot::Robot(const RobotParams& params)
    : mParams(params), mPriority(params.priority), mX(params.x), mY(params.y),
      mCodec(new uint8_t[kLzsContextSize]) {
    mPlayback = RobotPlayback();
    mPlayback.lastShown = kNoFrame;
    mPlayback.resumeFrame = kNoFrame;
    mPlayback.nextFrame = kNoFrame;
    mPlayback.audioStarting = true;
    const char* adjust = GetConfigString("adjustPerDAC", 0);
    mRateAdjusting = adjust[0] != 'F' && adjust[0] != 'f';
}

// Without a resource manager the file is left alone. The queue is stopped just when hasAudio still
// holds, which PrepareFrame clears once it has let the sound finish at the end of the movie.
Robot::~Robot() {
    FreeCelBuffers();
    FreeFixedBuffers();
    mPlayback.state = kRobotNone;
    if (mFd >= 0 && gResourceMgr != nullptr)
        gResourceMgr->CloseFile(mFd);
    DeleteItemsFrom(0);
    if (WithSound())
        mQueue.Stop();
}

uint32_t Robot::Now() const {
    return gTimeMgr != nullptr ? gTimeMgr->GetTicks() : 0;
}

// Gives the frame due offsetTicks from now, counted from the clock origin. At a rate of 10,
// started at frame 4, 90 ticks later: 90 * 10 / 60 + 4 = 19. The product is taken in 64 bits so
// that long runs do not overflow.
int32_t Robot::GetFrameAt(int32_t offsetTicks) const {
    const int64_t ticks = static_cast<int64_t>(Now()) - mStartTick + offsetTicks;
    return static_cast<int32_t>(ticks * mPlayback.frameRate / kTicksPerSecond) + mStartFrame;
}

// Tick and frame form one origin and must be set together. A change of frameRate during play needs
// a new origin too, since GetFrameAt applies the rate to the whole time since the start.
void Robot::SetStartTime(int32_t frame) {
    mStartTick = static_cast<int32_t>(Now());
    mStartFrame = frame;
}

// Looks ahead by the median drawing time: the frame that will be due when one begun now is out.
int32_t Robot::FrameNow() {
    return GetFrameAt(mTimer.Median());
}

// ---- Opening ---------------------------------------------------------------------------

void Robot::Open() {
    LocatedEntry entry;
    const int fd =
        gResourceMgr != nullptr
            ? gResourceMgr->Open(kResRobot, static_cast<uint16_t>(mParams.resource), nullptr, entry)
            : -1;
    // The file is read piecewise where it lies: a packed volume entry cannot be.
    if (fd < 0 || !entry.Stored() || entry.dataOffset < kTypeHeader) {
        // The file is closed before the error is raised, as mFd does not hold it yet and the
        // destructor would not close it.
        if (fd >= 0)
            gResourceMgr->CloseFile(fd);
        KernelErrorMgr::Fatal("Could not open Robot resource %d\n", mParams.resource);
    }
    mFd = fd;
    RobotPlayback& p = mPlayback;
    p.audioStarting = true;
    p.nextFrame = kNoFrame;
    p.lastShown = kNoFrame;
    p.frame = 0;
    p.state = kRobotPaused;
    // The robot data is addressed from its type header, which lies just before the entry's data;
    // hence the check above that the offset leaves room for it.
    mFile.Open(fd, entry.dataOffset - kTypeHeader, mParams.resource);
    p.frameCount = mFile.mFrameCount;
    mNormalRate = mFile.mFrameRate;
    mFastRate = mNormalRate + 1;
    // A rate of 0 would stop the clock of the frames.
    mSlowRate = std::max(mNormalRate - 1, 1);
    p.frameRate = mNormalRate;
    p.hasAudio = mFile.mHasAudio;
    // The working cues start as a copy of the master ones.
    for (int i = 0; i < kRobotCues; ++i) {
        p.masterCues[i] = RobotCue{mFile.mCueFrames[static_cast<size_t>(i)],
                                   mFile.mCueValues[static_cast<size_t>(i)]};
        p.cues[i] = p.masterCues[i];
    }
    mSamplesPerFrame = kRobotSampleRate / mNormalRate;
    // Stream positions count even and odd samples together, so an even primer of n bytes covers 2
    // * n positions; the blocks of the frames are placed from there on.
    mFrameAudioStart = 2 * mFile.mEvenPrimer;
    mSkipped = mLargestSkip = 0;
    mPacedFrame = kNoFrame;
    AllocateFixedBuffers();
}

// Overwrites the handles without freeing them, so call it only when none are held: at Open, or
// after FreeFixedBuffers.
void Robot::AllocateFixedBuffers() {
    if (gMemoryMgr == nullptr)
        return;
    // The count comes from the file and is held to the size of mFixed. Slots beyond it keep handle
    // 0, which PrepareCelBuffers takes as no buffer.
    const int fixed = std::clamp<int>(mFile.mPreallocCount, 0, kRobotFixedCels);
    for (int i = 0; i < fixed; ++i)
        mFixed[static_cast<size_t>(i)] = gMemoryMgr->Alloc(
            kFixedFlags, static_cast<uint32_t>(mFile.mPreallocAreas[static_cast<size_t>(i)]) +
                             kRobotBitmapExtra);
    mDecompCapacity = static_cast<uint32_t>(mFile.mPreallocAreas[0]);
    mDecomp = gMemoryMgr->Alloc(kOwnedFlags, mDecompCapacity + kRobotBitmapExtra);
}

void Robot::FreeFixedBuffers() {
    if (gMemoryMgr == nullptr)
        return;
    for (uint16_t& h : mFixed)
        if (h != 0) {
            gMemoryMgr->Free(h);
            // With the handle at 0 a second call does nothing, and PrepareCelBuffers falls back to
            // blocks of its own.
            h = 0;
        }
    if (mDecomp != 0)
        gMemoryMgr->Free(mDecomp);
    mDecomp = 0;
    mDecompCapacity = 0;
}

// Fixed entries are borrowed from mFixed and are just dropped from the list; freeing them here
// would free them again in FreeFixedBuffers.
void Robot::FreeCelBuffers() {
    if (gMemoryMgr != nullptr)
        for (const CelBuffer& b : mCelBuffers)
            if (b.kind == kOwnedBuffer)
                gMemoryMgr->Free(b.handle);
    mCelBuffers.clear();
}

// The first cels use the fixed buffers that were made; others and larger ones get blocks
// of their own, and the stretch buffer grows to the largest cel.
void Robot::PrepareCelBuffers(const std::vector<RobotCel>& cels) {
    // The screen items still name the old handles after this, until DrawFrame places them anew or
    // deletes them.
    FreeCelBuffers();
    mCelBuffers.assign(cels.size(), CelBuffer{});
    const size_t fixed = std::min<size_t>(cels.size(), kRobotFixedCels);
    for (size_t i = 0; i < fixed; ++i)
        if (mFixed[i] != 0)
            mCelBuffers[i] =
                CelBuffer{mFixed[i], kFixedBuffer, static_cast<uint32_t>(mFile.mPreallocAreas[i])};
    uint32_t largest = 0;
    for (size_t i = 0; i < cels.size(); ++i) {
        const uint32_t area = cels[i].Area();
        largest = std::max(largest, area);
        CelBuffer& b = mCelBuffers[i];
        // A fixed buffer of 4000 serves a cel of 3000 as it is; a cel of 5000 gets its own block,
        // while the fixed one stays in mFixed for later frames.
        if (b.kind == kNoBuffer || b.size < area)
            b = CelBuffer{gMemoryMgr->Alloc(kOwnedFlags, area + kRobotBitmapExtra), kOwnedBuffer,
                          area};
    }
    // The old contents are not kept, since the buffer is scratch space for one cel at a time. It
    // does not shrink between frames.
    if (mDecompCapacity < largest) {
        if (mDecomp != 0)
            gMemoryMgr->Free(mDecomp);
        mDecomp = gMemoryMgr->Alloc(kOwnedFlags, largest);
        mDecompCapacity = largest;
    }
}

// ---- Screen items ----------------------------------------------------------------------

bool Robot::PlaneExists() const {
    Plane* plane = nullptr;
    return gGraphMgr != nullptr && gGraphMgr->FindPlane(mParams.planeId, &plane) != 0 &&
           plane != nullptr;
}

// Slot i keeps its screen item from frame to frame: the first use makes and adds it, later ones
// change and update it. The scale is given to a new item alone. With priority -1 the item is
// marked as having no fixed priority.
void Robot::PlaceItem(int i, Qel_Point at, int32_t extra, const ScaleInfo& scale) {
    CelInfo cel;
    cel.type = kCelMemory;
    cel.bitmap = mCelBuffers.empty() ? 0 : mCelBuffers[static_cast<size_t>(i)].handle;
    ScreenItem*& item = mItems[static_cast<size_t>(i)];
    const bool made = item == nullptr;
    if (made)
        item = new ("Robot", __LINE__) ScreenItem(mParams.planeId, cel, at, scale);
    item->mCelInfo = cel;
    item->mPos = at;
    item->mReserved1 = extra;
    item->mFixedPriority = mPriority != kNoPriority ? 1 : 0;
    if (mPriority != kNoPriority)
        item->mPriority = mPriority;
    if (made)
        gGraphMgr->AddScreenItem(item);
    else
        gGraphMgr->UpdateScreenItem(item);
}

void Robot::DeleteItemsFrom(int first) {
    const bool plane = PlaneExists();
    for (int i = first; i < kRobotMaxCels; ++i) {
        ScreenItem*& item = mItems[static_cast<size_t>(i)];
        // With the plane gone the pointers are just forgotten, not handed to the graphics manager.
        if (item != nullptr && plane)
            gGraphMgr->DeleteScreenItem(item);
        item = nullptr;
    }
}

// ---- Drawing ---------------------------------------------------------------------------

bool Robot::DrawFrame(bool withAudio) {
    const int32_t frame = mPlayback.frame;
    if (!mFile.ReadVideo(frame, mVideo) || mVideo.size() < 2)
        return false;
    // The frame begins with its cel count, low byte first. It is checked against kRobotMaxCels
    // because the item and position arrays have that many entries.
    const auto count = static_cast<int16_t>(mVideo[0] | mVideo[1] << 8);
    if (count < 0 || count > kRobotMaxCels)
        return false;
    // Queued before the cels are parsed, so cels that cannot be parsed do not cost the frame its
    // sound.
    if (withAudio && WithSound())
        QueueBlock(frame);
    std::vector<RobotCel> cels;
    if (!ParseRobotCels(mVideo.data(), mVideo.size(), cels) || gMemoryMgr == nullptr ||
        gGraphMgr == nullptr)
        return false;
    PrepareCelBuffers(cels);
    auto* codec = reinterpret_cast<LzsContext*>(mCodec.get());
    for (size_t i = 0; i < cels.size(); ++i) {
        const RobotCel& cel = cels[i];
        const CelBuffer& b = mCelBuffers[i];
        auto* bitmap = static_cast<uint8_t*>(gMemoryMgr->Lock(b.handle));
        auto* stretch = static_cast<uint8_t*>(gMemoryMgr->Lock(mDecomp));
        // The origin is put at the left of the bottom row, height - 1, and mScreenY below is moved
        // down by the same amount. With mY 100, cel.y 20 and height 50 the position is 169 and the
        // top row lands at 120.
        InitBitmapHeader(bitmap, static_cast<uint16_t>(cel.width),
                         static_cast<uint16_t>(cel.height), kSkipColour, 0,
                         static_cast<int16_t>(cel.height - 1), static_cast<uint16_t>(mFile.mXRes),
                         static_cast<uint16_t>(mFile.mYRes), mFile.mHasPalette, true);
        uint8_t* pixels = bitmap + kBitmapHeaderSize;
        // A cel whose chunks do not fit shows what was decoded of it.
        DecodeRobotCel(mVideo.data(), cel, pixels, b.size, stretch, mDecompCapacity, codec);
        // The palette lies right behind this cel's own pixels, not at the end of the buffer, which
        // may be larger.
        if (mFile.mHasPalette)
            std::memcpy(pixels + cel.Area(), mFile.mPalette.data(), kRobotPaletteSize);
        gMemoryMgr->Unlock(mDecomp);
        gMemoryMgr->Unlock(b.handle);
        // The cel's own offsets are kept so that ShowFrame can move a shown frame without decoding
        // it again.
        mCelX[i] = cel.x;
        mCelY[i] = cel.y;
        mScreenX[i] = mX + cel.x;
        mScreenY[i] = mY + cel.y + cel.height - 1;
    }
    const ScaleInfo& scale = mParams.scale;
    for (size_t i = 0; i < cels.size(); ++i) {
        int32_t px = mScreenX[i], py = mScreenY[i], extra = 0;
        if (scale.signal == kScaleXY) {
            // A scale of 128 is full size: position 200 at scale 64 gives 100. The multiplication
            // comes first, in 64 bits, to keep precision without overflow.
            px = static_cast<int32_t>(int64_t{px} * scale.x / kScaleUnit);
            extra = static_cast<int32_t>(int64_t{px} * scale.x % kScaleUnit);
            py = static_cast<int32_t>(int64_t{py} * scale.y / kScaleUnit);
        }
        PlaceItem(static_cast<int>(i), Qel_Point{px, py}, extra, scale);
    }
    // Removes what a previous frame with more cels left over: after five cels, a frame of three
    // deletes the items of slots 3 and 4.
    DeleteItemsFrom(static_cast<int>(cels.size()));
    mCelCount = static_cast<int32_t>(cels.size());
    return true;
}

// ---- Play ------------------------------------------------------------------------------

void Robot::PrepareFrame() {
    PollMessages();
    RobotPlayback& p = mPlayback;
    if (p.state != kRobotPlaying)
        return;
    if (!p.audioStarting) {
        if (p.nextFrame != kNoFrame) {
            p.frame = p.nextFrame;
            p.nextFrame = kNoFrame;
        } else {
            const int32_t f = GetFrameAt(mTimer.Median());
            // The clock has not reached the current frame; going back would show older pictures
            // again.
            if (p.frame > f)
                return;
            p.frame = f;
        }
    }
    // The last frame is shown even when the clock jumps over it. With 100 frames, 97 shown last
    // and 102 due, frame 99 is drawn now, and a later call that again runs past the end sets
    // kRobotAtEnd.
    if (p.frame >= p.frameCount) {
        if (p.lastShown == p.frameCount - 1) {
            p.state = kRobotAtEnd;
            if (WithSound()) {
                mQueue.Finish();
                p.hasAudio = false;
            }
            p.frameRate = mNormalRate;
            return;
        }
        p.frame = p.frameCount - 1;
    }
    if (p.lastShown == p.frame) {
        mQueue.Submit();
        return;
    }
    // The sound of the frames that will not be shown is fed all the same.
    if (WithSound()) {
        const int32_t step = mFile.mFramesPerBlockLess1 + 1;
        // With a step of 1, frame 10 shown last and 14 chosen, blocks 11, 12 and 13 are queued
        // here and DrawFrame adds 14. Without them the sound would have gaps wherever frames are
        // skipped.
        for (int32_t b = p.lastShown + step; b < p.frame; b += step) {
            mQueue.Submit();
            QueueBlock(b);
        }
        mQueue.Submit();
    }
    // Stopped in SyncToAudio, so the time covers drawing and putting out the frame.
    mTimer.Start(Now());
    DrawFrame(true);
    if (WithSound())
        mQueue.Submit();
    // From frame 10 to 14 this counts 3 frames not shown.
    if (p.frame - p.lastShown > 1) {
        const int32_t n = p.frame - p.lastShown - 1;
        mSkipped += n;
        mLargestSkip = std::max(mLargestSkip, n);
    }
    // Set even when DrawFrame failed, so an unreadable frame is passed over, not tried again.
    p.lastShown = p.frame;
}

// Waits, feeding the sound, until the frame is due.
void Robot::FeedAudio() {
    PollMessages();
    const RobotPlayback& p = mPlayback;
    // SyncToAudio notes the frame in mPacedFrame, so one frame is waited for once.
    if (p.state != kRobotPlaying || p.audioStarting || mPacedFrame == p.frame)
        return;
    const uint32_t from = Now();
    // PrepareFrame chose the frame early by the median; here the offset is 0, which gives its true
    // time. At a rate of 10 and a median of 3 ticks, frame 5 is chosen from tick 27 and held until
    // tick 30. The sound is served meanwhile, as the loop blocks the caller.
    while (GetFrameAt(0) < p.frame) {
        if (WithSound()) {
            mQueue.Submit();
            if (gAudioMgr != nullptr)
                gAudioMgr->Service();
        }
        Sleep(1);
    }
    // SyncToAudio takes this off the measured time.
    mWaited = static_cast<int32_t>(Now() - from);
}

// Last step of a frame-out, after the frame has been put out. It ends the starting phase, closes
// the time measurement and, at intervals, compares the clock with the sound actually played.
void Robot::SyncToAudio() {
    RobotPlayback& p = mPlayback;
    if (p.audioStarting && p.state == kRobotPlaying) {
        // Queue and frame clock are set going together once the first frame is out, so the time
        // spent drawing it puts neither ahead.
        p.audioStarting = false;
        if (WithSound()) {
            mQueue.Resume();
            mNextSyncCheck = mStartTick + kSyncDelay;
        }
        SetStartTime(p.frame);
    }
    if (p.state == kRobotPlaying && !p.audioStarting) {
        // The time a frame takes to put out, without the wait for it to be due: counted,
        // the wait would choose every frame further ahead until frames are skipped.
        if (mTimer.Running())
            mTimer.Stop(Now() - static_cast<uint32_t>(mWaited));
        // Cleared so that a later frame that did not wait is not credited with this wait.
        mWaited = 0;
        if (WithSound())
            mQueue.Submit();
        mPacedFrame = p.frame;
        int32_t played = 0, current = 0, end = 0, rate = 0, bits = 0;
        const auto now = static_cast<int32_t>(Now());
        if (mRateAdjusting && WithSound() && now >= mNextSyncCheck && gAudioMgr != nullptr &&
            gAudioMgr->GetRobotAudioStatus(&played, &current, &end, &rate, &bits) != 0) {
            // At 22050 samples a second and a rate of 10 this is 2205, or 4410 bytes with 16 bits;
            // 44100 bytes played then mean frame 10.
            int32_t perFrame = rate / mNormalRate;
            if (bits == 16)
                perFrame *= 2;
            mNextSyncCheck = now + kSyncEvery;
            // Without bytes per frame the sound tells nothing about the frames.
            if (perFrame > 0) {
                const int32_t v = GetFrameAt(0) - p.resumeFrame;
                const int32_t a = current / perFrame;
                if (v < p.frameCount && a < p.frameCount) {
                    // A difference of one frame is tolerated. With the sound at frame 10, a clock
                    // at 12 slows down, one at 8 speeds up, and 9 to 11 run at the normal rate.
                    // Changing the rate by one lets the picture drift back without a jump.
                    const int32_t wanted =
                        v - 1 > a ? mSlowRate : (v + 1 < a ? mFastRate : mNormalRate);
                    if (p.frameRate != wanted) {
                        p.frameRate = wanted;
                        // A new origin is needed with the new rate, or the ticks already elapsed
                        // would be counted at it and the frame number would jump. It does not
                        // start behind the frame already chosen.
                        SetStartTime(std::max(a, p.frame));
                    }
                }
            }
        }
    }
    PollMessages();
}

// Acts on a playing robot alone; other states are given back unchanged. The normal rate is
// restored so that a correction made for the sound does not outlast the pause.
int32_t Robot::Pause() {
    RobotPlayback& p = mPlayback;
    if (p.state == kRobotPlaying) {
        if (WithSound())
            mQueue.Stop();
        p.state = kRobotPaused;
        p.frameRate = mNormalRate;
    }
    return p.state;
}

// Seen when the items are next placed; nothing is redrawn here.
int32_t Robot::SetPriority(int32_t priority) {
    mPriority = priority;
    return priority;
}

// Shows a single frame without sound and leaves a playing robot paused. A value of 50000 for x, y
// or priority keeps the present one.
int32_t Robot::ShowFrame(int32_t frame, int32_t x, int32_t y, int32_t priority) {
    if (x != kKeep)
        mX = x;
    if (y != kKeep)
        mY = y;
    if (priority != kKeep)
        mPriority = priority;
    RobotPlayback& p = mPlayback;
    p.frame = frame;
    Pause();
    if (p.lastShown != frame) {
        DrawFrame(false);
    } else if (gGraphMgr != nullptr && gMemoryMgr != nullptr) {
        // The cels of the frame shown are placed again.
        for (int i = 0; i < mCelCount; ++i) {
            mScreenX[static_cast<size_t>(i)] = mX + mCelX[static_cast<size_t>(i)];
            mScreenY[static_cast<size_t>(i)] = mY + mCelY[static_cast<size_t>(i)];
            if (mFile.mOriginFlag != 0) {
                auto* header = static_cast<uint8_t*>(
                    gMemoryMgr->Lock(mCelBuffers[static_cast<size_t>(i)].handle));
                const int32_t h = LoadU16(header + kBitmapHeight);
                StoreU16(header + kBitmapOriginX, 0);
                // Origin and position move down by the same h - 1, so the top row stays at mY +
                // mCelY: for a height of 50 both shift by 49.
                StoreU16(header + kBitmapOriginY, static_cast<uint32_t>(h - 1));
                gMemoryMgr->Unlock(mCelBuffers[static_cast<size_t>(i)].handle);
                mScreenY[static_cast<size_t>(i)] += h - 1;
            }
            PlaceItem(i,
                      Qel_Point{mScreenX[static_cast<size_t>(i)], mScreenY[static_cast<size_t>(i)]},
                      0, ScaleInfo());
        }
    }
    p.lastShown = frame;
    return 0;
}

// Sets the state without drawing. The values are taken as they are, with no keep value as in
// ShowFrame. Pause comes first because it stops the sound just while the state is still playing; a
// robot at its end then becomes paused too.
void Robot::SetFrame(int32_t frame, int32_t x, int32_t y, int32_t priority) {
    mPlayback.frame = frame;
    mX = x;
    mY = y;
    mPriority = priority;
    Pause();
    if (mPlayback.state != kRobotNone)
        mPlayback.state = kRobotPaused;
}

// Gives the frame count in every case; rect is the union of the items' visible parts, or the empty
// 0, 0, -1, -1 without a plane or items.
int32_t Robot::GetFrameRect(Qel_Rect& rect) {
    rect = Qel_Rect{0, 0, -1, -1};
    Plane* plane = nullptr;
    if (gGraphMgr == nullptr || gGraphMgr->FindPlane(mParams.planeId, &plane) == 0 ||
        plane == nullptr)
        return mPlayback.frameCount;
    bool any = false;
    for (int i = 0; i < mCelCount; ++i) {
        ScreenItem* item = mItems[static_cast<size_t>(i)];
        if (item == nullptr)
            continue;
        Qel_Rect r;
        item->GetNowSeenRect(*plane, r);
        if (!any) {
            rect = r;
            any = true;
        } else {
            rect.left = std::min(rect.left, r.left);
            rect.top = std::min(rect.top, r.top);
            rect.right = std::max(rect.right, r.right);
            rect.bottom = std::max(rect.bottom, r.bottom);
        }
    }
    return mPlayback.frameCount;
}

// ---- Save and restore ------------------------------------------------------------------

void Robot::ReleaseMemory() {
    if (mPlayback.state == kRobotNone)
        return;
    FreeCelBuffers();
    FreeFixedBuffers();
    DeleteItemsFrom(0);
    mCelCount = 0;
}

// The order of the calls is the layout in the stream, the same for both directions. The values
// pass through local copies. The frame is held to the last one because at the end of play the
// clock may have left it beyond.
void Robot::SaveRestore(SaveStream* stream, int saving) {
    int32_t values[] = {mParams.resource,
                        mParams.planeId,
                        mX,
                        mY,
                        mPriority,
                        std::min(mPlayback.frame, mPlayback.frameCount - 1),
                        mPlayback.state};
    for (int32_t& v : values)
        stream->SaveRestoreInt(&v, saving);
    ScaleInfo scale = mParams.scale;
    stream->SaveRestoreInt(&scale.x, saving);
    stream->SaveRestoreInt(&scale.y, saving);
    stream->SaveRestoreInt(&scale.max, saving);
    stream->SaveRestoreInt(&scale.signal, saving);
}

// PrepareFrame draws nothing unless the robot is playing, so a paused or ended one is redrawn
// here, silently.
void Robot::Reload() {
    AllocateFixedBuffers();
    RobotPlayback& p = mPlayback;
    if (p.state == kRobotAtEnd)
        p.frame = p.frameCount - 1;
    if (p.state == kRobotAtEnd || p.state == kRobotPaused) {
        DrawFrame(false);
        p.lastShown = p.frame;
    }
}

// ---- Sound -----------------------------------------------------------------------------

bool Robot::QueueBlock(int32_t frame) {
    std::vector<uint8_t> buffer(static_cast<size_t>(mFile.AudioDataSize() + kRobotZeroLead));
    int32_t position = 0, size = 0;
    mQueue.Submit();
    if (!mFile.ReadAudioBlock(frame, buffer.data(), position, size))
        return false;
    mQueue.Add(position, size, buffer.data());
    return true;
}

bool Robot::QueueAudioFrom(int32_t frame, int32_t position) {
    std::vector<uint8_t> buffer(static_cast<size_t>(mFile.AudioDataSize() + kRobotZeroLead));
    int32_t blockPosition = 0, size = 0;
    mQueue.Submit();
    if (!mFile.ReadAudioBlock(frame, buffer.data(), blockPosition, size))
        return false;
    // The part of the block before the position is not played; nothing left, nothing queued.
    const int64_t offset = std::clamp<int64_t>((int64_t{position} - blockPosition) / 2, 0, size);
    if (size - offset > 0)
        mQueue.Add(position, static_cast<int32_t>(size - offset), buffer.data() + offset);
    return true;
}

bool Robot::ReadPrimers(std::vector<uint8_t>& even, std::vector<uint8_t>& odd) {
    even.assign(static_cast<size_t>(mFile.mEvenPrimer), 0);
    odd.assign(static_cast<size_t>(mFile.mOddPrimer), 0);
    return mFile.ReadPrimers(even.data(), odd.data());
}

// Even and odd blocks interleave, so a block reaches over twice its data size and overlaps its
// neighbour. With 2000 positions a frame, 2000 bytes a block and mFrameAudioStart 1000, block 3
// begins at 7001 and block 4 at 9000, before block 3 ends.
bool Robot::BlockSpans(int32_t j, int64_t p) const {
    const int64_t start = int64_t{mSamplesPerFrame} * j + (j % 2) + mFrameAudioStart;
    const int64_t end = start + 2 * int64_t{mFile.AudioDataSize()} - 2 + (j % 2);
    return start <= p && p <= end;
}

// Fills the queue for a start at the given time and leaves it paused; SyncToAudio resumes it. At
// time 0 the two primers suffice. Otherwise the primers' remainder, the blocks that span the
// position and the whole blocks up to the target frame are queued in that order.
void Robot::StartAudioAt(int32_t ticks) {
    mQueue.Reset();
    std::vector<uint8_t> even, odd;
    if (ticks == 0) {
        mQueue.Pause();
        const bool read = ReadPrimers(even, odd);
        if (read) {
            if (!even.empty())
                mQueue.Add(0, static_cast<int32_t>(even.size()), even.data());
            if (!odd.empty())
                mQueue.Add(1, static_cast<int32_t>(odd.size()), odd.data());
        }
        return;
    }
    // 90 ticks at a rate of 10 give frame 15. Its own block is left out of the last loop, as
    // DrawFrame queues it with the picture.
    const int32_t target =
        static_cast<int32_t>(int64_t{mPlayback.frameRate} * ticks / kTicksPerSecond);
    int64_t p = int64_t{ticks} * kRobotSampleRate / kTicksPerSecond;
    // The base must be an even position, so that even samples start at p and odd ones at p + 1.
    p -= p % 2;
    mQueue.SetBase(static_cast<int32_t>(p));
    mQueue.Pause();
    const int64_t evenSize = mFile.mEvenPrimer, oddSize = mFile.mOddPrimer;
    if (2 * evenSize > p || 2 * oddSize > p + 1) {
        if (ReadPrimers(even, odd)) {
            // Half of the positions passed belong to each primer. With p at 36000 and an even
            // primer of 20000 bytes, 18000 are skipped and 2000 queued.
            const int64_t h = p / 2;
            if (2 * evenSize > p)
                mQueue.Add(static_cast<int32_t>(p), static_cast<int32_t>(evenSize - h),
                           even.data() + h);
            if (2 * oddSize > p + 1)
                mQueue.Add(static_cast<int32_t>(p + 1), static_cast<int32_t>(oddSize - h),
                           odd.data() + h);
        }
    }
    int32_t k = 0;
    if (p >= mFrameAudioStart && mSamplesPerFrame > 0) {
        k = static_cast<int32_t>((p - mFrameAudioStart) / mSamplesPerFrame);
        // Because of the overlap the block before may still reach p; it has to be queued first, or
        // its half of the samples would be missing.
        if (k > 0 && BlockSpans(k - 1, p))
            --k;
        // Odd blocks fill odd positions, so the start moves to the matching one; the step to the
        // next block below changes it again.
        if (k % 2 != 0)
            ++p;
        if (!QueueAudioFrom(k, static_cast<int32_t>(p)))
            return;
        ++k;
        if (BlockSpans(k, p)) {
            ++p;
            if (!QueueAudioFrom(k, static_cast<int32_t>(p)))
                return;
            ++k;
        }
    }
    for (; k < target; ++k)
        if (!QueueBlock(k))
            break;
}
