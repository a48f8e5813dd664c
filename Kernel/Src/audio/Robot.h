// The robot animation player: shows a robot file's frames as screen items with kernel
// bitmap cels on a plane of its screen, in step with its sound, which goes through a
// queue to the audio manager's robot stream. It advances in three steps of its screen's
// frame-out; the kernel interface opens, shows, pauses and resumes it and hands out its
// cues (the play state it reads lives in mPlayback).
#pragma once

#include "RobotAudioQueue.h"
#include "RobotFile.h"
#include "RobotPlayer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ScreenItem;

// How long showing one frame takes: the last ten times, sorted, with their order of
// measurement; the median is the sixth.
class RobotFrameTimer {
public:
    void Start(uint32_t now) { mStartTick = static_cast<int32_t>(now); }
    void Stop(uint32_t now);
    bool Running() const { return mStartTick != -1; }
    int32_t Median() const { return mTimes[kMedian]; }

private:
    static constexpr int kEntries = 10;
    static constexpr int kMedian = 5;
    std::array<int32_t, kEntries> mTimes{};
    std::array<int32_t, kEntries> mSequence{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    int32_t mCounter = 0;
    int32_t mLastSequence = kEntries - 1;
    int32_t mStartTick = -1;
};

class Robot : public RobotPlayer {
public:
    explicit Robot(const RobotParams& params);
    ~Robot() override;
    Robot(const Robot&) = delete;
    Robot& operator=(const Robot&) = delete;

    // Makes the robots of the graphics managers from now on.
    static void Install();

    void Open() override;
    int32_t ShowFrame(int32_t frame, int32_t x, int32_t y, int32_t priority) override;
    int32_t GetFrameRect(Qel_Rect& rect) override;
    int32_t Pause() override;
    int32_t SetPriority(int32_t priority) override;
    void StartAudioAt(int32_t ticks) override;
    void SetStartTime(int32_t frame) override;
    int32_t FrameNow() override;
    void PrepareFrame() override;
    void FeedAudio() override;
    void SyncToAudio() override;
    int32_t Status() override { return mPlayback.state; }
    void ReleaseMemory() override;
    void SaveRestore(SaveStream* stream, int saving) override;
    void Reload() override;
    void SetFrame(int32_t frame, int32_t x, int32_t y, int32_t priority) override;

    // For tests: the queue, the file and the counts of frames not shown.
    const RobotAudioQueue& AudioQueue() const { return mQueue; }
    const RobotFile& File() const { return mFile; }
    int32_t SkippedFrames() const { return mSkipped; }
    int32_t LargestSkip() const { return mLargestSkip; }
    int32_t CelCount() const { return mCelCount; }
    ScreenItem* Item(int i) const { return mItems[static_cast<size_t>(i)]; }
    int32_t CurrentRate() const { return mPlayback.frameRate; }

private:
    enum BufferKind : int32_t { kNoBuffer = 0, kOwnedBuffer = 1, kFixedBuffer = 2 };
    struct CelBuffer {
        uint16_t handle = 0;
        int32_t kind = kNoBuffer;
        uint32_t size = 0;
    };

    uint32_t Now() const;
    int32_t GetFrameAt(int32_t offsetTicks) const;
    bool WithSound() const { return mPlayback.hasAudio; }
    bool DrawFrame(bool withAudio);
    void PrepareCelBuffers(const std::vector<RobotCel>& cels);
    void FreeCelBuffers();
    void AllocateFixedBuffers();
    void FreeFixedBuffers();
    void PlaceItem(int i, Qel_Point at, int32_t extra, const ScaleInfo& scale);
    void DeleteItemsFrom(int first);
    bool PlaneExists() const;
    // The frame's audio block into the queue (when it has one); whether it was read.
    bool QueueBlock(int32_t frame);
    bool QueueAudioFrom(int32_t frame, int32_t position);
    bool ReadPrimers(std::vector<uint8_t>& even, std::vector<uint8_t>& odd);
    // Whether block j of the frame audio spans stream position p.
    bool BlockSpans(int32_t j, int64_t p) const;

    RobotParams mParams;
    RobotFile mFile;
    RobotAudioQueue mQueue;
    RobotFrameTimer mTimer;
    std::array<ScreenItem*, kRobotMaxCels> mItems{};
    std::array<int32_t, kRobotMaxCels> mCelX{}, mCelY{}, mScreenX{}, mScreenY{};
    int32_t mCelCount = 0;
    int32_t mPriority = 0;
    int32_t mX = 0, mY = 0;
    int32_t mNormalRate = 0, mSlowRate = 0, mFastRate = 0;
    int32_t mNextSyncCheck = 0;
    int32_t mStartTick = -1;
    int32_t mStartFrame = 0;
    int32_t mPacedFrame = -1;
    int32_t mWaited = 0; // ticks FeedAudio waited for the frame being put out
    int32_t mSkipped = 0, mLargestSkip = 0;
    int32_t mFrameAudioStart = 0;
    int32_t mSamplesPerFrame = 0;
    bool mRateAdjusting = true;
    int mFd = -1;
    std::unique_ptr<uint8_t[]> mCodec;
    std::array<uint16_t, kRobotFixedCels> mFixed{};
    uint16_t mDecomp = 0;
    uint32_t mDecompCapacity = 0;
    std::vector<CelBuffer> mCelBuffers;
    std::vector<uint8_t> mVideo; // the frame being drawn
};
