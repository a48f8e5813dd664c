// The waveOut audio manager: mixes up to eight samples in software into a ring of
// fixed-size output buffers and plays them through the waveOut device. It has no thread:
// it advances whenever Service runs (the message poll, the file layer between the chunks
// of long reads, and every script-facing operation first).
//
// Output buffers are counted from the start of the output; buffer k lives in slot
// k mod maxSubmits of the output ring, which the device reads as it plays, so queued
// buffers are rebuilt in place (re-mixed) when what is heard changes. Every channel
// converts its sample into blocks of the output format, one per output buffer, kept in a
// conversion ring of the same depth until the buffer that used the block has played.
#pragma once

#include "AudioMgr.h"
#include "FileLayer.h"

#include "winapi/WaveOut.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class AudioWin : public AudioMgr, private FileAudioService {
public:
    static constexpr int kMaxSamples = 8;
    static constexpr int kHeaderCount = 60;
    static constexpr uint32_t kLockMark = 0x400;

    AudioWin();
    ~AudioWin() override;

    // Device and life.
    int32_t Init() override;
    void Terminate() override;
    void Service() override;
    void TopUp() override;
    void BuffersDone(int32_t count) override;
    void SuspendDevice() override;
    void ResumeDevice() override;

    // Index operations.
    int32_t ResumeChannel(int32_t index) override;
    int32_t PauseChannel(int32_t index) override;
    void RemoveChannel(int32_t index) override;

    // Streams and memory.
    int32_t StartStream(const AudioStreamBuffer& stream) override;
    int32_t GetStreamSample() override;
    int32_t StopStream() override;
    int32_t GetStreamPosition() override;
    int32_t FeedRobotAudio(MemHandle block, int32_t size, int32_t position) override;
    int32_t GetRobotAudioStatus(int32_t* played, int32_t* current, int32_t* bufferedEnd,
                                int32_t* rate, int32_t* bits) override;
    int32_t ReleaseSampleMemory(int32_t which) override;
    int32_t IsSampleUnlocked(int32_t number) override;
    int32_t CountStreamedSamples() override;

    // The script-facing operations.
    int32_t GetActiveCount() override;
    int32_t IsInitialized() override;
    int32_t SetStreamLimit(int32_t limit) override;
    int32_t Play(int32_t number, int32_t loop, int32_t volume, int32_t owner,
                 int32_t paused) override;
    int32_t Play36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                   int32_t loop, int32_t volume, int32_t paused) override;
    int32_t Preload(int32_t number, int32_t loop, int32_t volume, int32_t owner) override;
    int32_t Preload36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                      int32_t loop, int32_t volume) override;
    int32_t StopAll() override;
    int32_t Stop(int32_t number, int32_t owner) override;
    int32_t Stop36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq) override;
    int32_t SetLoop(int32_t number, int32_t loop, int32_t owner) override;
    int32_t SetLoop36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                      int32_t loop) override;
    int32_t PauseAll() override;
    int32_t ResumeAll() override;
    int32_t Pause(int32_t number, int32_t owner) override;
    int32_t Resume(int32_t number, int32_t owner) override;
    int32_t Pause36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq) override;
    int32_t Resume36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                     int32_t seq) override;
    int32_t GetGlobalPosition(int32_t* out) override;
    int32_t GetPosition(int32_t number, int32_t* out, int32_t owner) override;
    int32_t GetPosition36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                          int32_t* out) override;
    int32_t SetRate(int32_t rate) override;
    int32_t ResetRate() override;
    int32_t GetRate() override;
    int32_t SetBits(int32_t bits) override;
    int32_t ResetBits() override;
    int32_t GetBits() override;
    int32_t SetChannels(int32_t channels) override;
    int32_t ResetChannels() override;
    int32_t GetChannels() override;
    int32_t GetAutoVolAdjust() override;
    int32_t SetAutoVolAdjust(int32_t mode) override;
    int32_t SetGlobalDistort(int32_t value) override;
    int32_t SetDistort(int32_t number, int32_t value, int32_t owner) override;
    int32_t SetDistort36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                         int32_t value) override;
    int32_t GetGlobalVolume() override;
    int32_t SetGlobalVolume(int32_t volume) override;
    int32_t GetVolume(int32_t number, int32_t* out, int32_t owner) override;
    int32_t GetVolume36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                        int32_t* out) override;
    int32_t SetVolume(int32_t number, int32_t volume, int32_t owner) override;
    int32_t SetVolume36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                        int32_t volume) override;
    int32_t Fade(int32_t number, int32_t target, int32_t ticksPerStep, int32_t step,
                 int32_t stopAtEnd, int32_t owner) override;
    int32_t Fade36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                   int32_t target, int32_t ticksPerStep, int32_t step, int32_t stopAtEnd) override;
    int32_t GetTrackedSample() override;
    int32_t SetPan(int32_t number, int32_t pan, int32_t owner) override;
    int32_t SetPan36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq,
                     int32_t pan) override;
    int32_t StopPan(int32_t number, int32_t owner) override;
    int32_t StopPan36(int32_t module, int32_t noun, int32_t verb, int32_t cond,
                      int32_t seq) override;
    int32_t GetDACCritical() override;
    int32_t SetDACCritical(int32_t flag) override;
    int32_t LockSample(int32_t number, int32_t lock) override;
    void UnloadSample(int32_t number) override;

    // The submit counts in force after Init (for tests of the configuration rules).
    int32_t MinSubmits() const { return mMinSubmits; }
    int32_t MaxSubmits() const { return mMaxSubmits; }
    int32_t LeadSubmits() const { return mLeadSubmits; }
    uint32_t DacSize() const { return mDacSize; }
    // Output buffers mixed and queued now.
    int32_t QueuedBuffers() const { return static_cast<int32_t>(mQueued); }

    // The configuration rules of the submit counts: max at least 1 and at most the 60
    // headers, min at most max, lead below max.
    struct SubmitCounts {
        int32_t minSubmits, maxSubmits, leadSubmits;
    };
    static SubmitCounts ClampSubmits(int32_t minSubmits, int32_t maxSubmits, int32_t leadSubmits,
                                     uint32_t audioSize, uint32_t dacSize);

private:
    enum class StreamKind { kNone, kExternal, kRobot };

    struct FadeState {
        bool active = false;
        int32_t startVolume = 0, target = 0, step = 0, ticksPerStep = 0;
        bool stopAtEnd = false;
        uint64_t startFrame = 0; // output frame where the fade begins
        uint64_t lastBuffer = 0; // the output buffer in which it reaches its target
    };

    struct Channel {
        // Identity.
        int32_t module = 0xFFFF, number = 0, noun = 0, verb = 0, cond = 0, seq = 0;
        int32_t owner = 0;
        StreamKind stream = StreamKind::kNone;
        // The sample and its treatment.
        LocatedSample sample;
        int32_t swapFile = 0; // deleted when the channel ends
        bool loop = false;
        int32_t volume = 127, pan = -1, distort = 0;
        uint32_t flags = 0;
        FadeState fade;
        uint32_t startTime = 0, pauseTime = 0;
        int32_t playTicks = 0;
        // Conversion: factors per step (bits, channels, rate), the decoded bytes waiting,
        // the frame being repeated.
        int32_t growBits = 1, growChannels = 1, growRate = 1;
        int32_t shrinkBits = 1, shrinkChannels = 1, shrinkRate = 1;
        bool identity = false;
        DpcmState dpcm;
        uint64_t readPos = 0; // stored bytes consumed
        std::vector<uint8_t> raw, pcm;
        size_t pcmPos = 0, pcmFill = 0;
        int32_t repeatLeft = 0;
        uint8_t frame[4] = {};
        // File samples: the stream buffer.
        std::vector<uint8_t> streamBuffer;
        size_t streamPos = 0, streamFill = 0;
        // Blocks: the output buffer of its first block, blocks played, converted ahead,
        // the total once the source has ended, the next block to mix.
        std::vector<uint8_t> ring;
        uint64_t startBuffer = 0;
        uint64_t playedBlocks = 0;
        uint32_t converted = 0;
        bool sourceDone = false;
        uint64_t totalBlocks = 0;
        uint64_t nextBlock = 0;
        std::vector<uint8_t> usedBlock; // per output ring slot: this buffer took a block
        // Robot stream: the interleaved 16-bit samples as fed (stream byte p at p mod its
        // size), whether the channel is in the mix yet.
        std::vector<uint8_t> robotRing;
        bool inPlay = true;
        bool starved = false; // a buffer was mixed without it for want of data
    };

    // The robot stream: positions are bytes of the full-rate 16-bit stream; the even half
    // carries the samples at positions divisible by 4, the odd half the others.
    struct RobotStream {
        int32_t pendingStart = -1; // position of the first block, until both halves came
        int64_t filled[2] = {0, 2};
        bool ended = false; // feeding has ended: what is filled plays out
        bool paused = false;
    };

    // Locating and adding.
    void FollowFirstSample(const AudioSampleFormat& format);
    int32_t AddSample(std::unique_ptr<Channel> channel, bool byKey, int32_t volume, int32_t paused);
    int32_t PlayLength(const Channel& c) const;
    int32_t CurrentVolume(const Channel& c) const;
    void SetUpConversion(Channel& c);
    void JoinMix(Channel& c);
    void RestartOutputWith(Channel& c, uint32_t now);
    bool RobotInPlay(const Channel* except) const;
    int32_t ResumeRobotStream(uint32_t now);
    Channel* Find(int32_t number, int32_t owner);
    Channel* Find36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq);
    int IndexOf(const Channel* c) const;
    bool NothingLeft(const Channel& c) const;
    void RemoveAt(int index);
    void RemoveFinished();

    // Output format and device.
    bool OpenDevice();
    void ReopenDevice();
    void ResetDevice();
    int32_t OutFrameBytes() const { return mBits / 8 * mChannels; }
    uint32_t TicksToFrames(uint32_t ticks) const;
    uint32_t BufferTicks(uint32_t buffers) const;
    uint32_t Now() const;

    // Conversion and mixing (AudioWinMix.cpp).
    size_t ReadStored(Channel& c, uint8_t* out, size_t count);
    size_t ReadDecoded(Channel& c, uint8_t* out, size_t count);
    bool Rewind(Channel& c);
    bool NextSourceFrame(Channel& c, uint8_t* frame);
    void ConvertBlock(Channel& c, uint8_t* block);
    bool EnsureConverted(Channel& c, uint64_t block);
    void MixBuffer(uint64_t index);
    void TreatBlock(Channel& c, uint8_t* block, uint64_t bufferIndex);
    void Remix();
    void Submit(int32_t target);
    void NoteActivity(const uint8_t* block, uint64_t bufferIndex);

    // The robot stream (AudioWinRobot.cpp).
    Channel* RobotChannel();
    int32_t StartRobotStream();
    // Stream bytes a robot channel has consumed (the stream start S) and may read now.
    static int64_t RobotStart(const Channel& c) { return static_cast<int64_t>(c.readPos) & ~3; }
    int64_t RobotCapacity(const Channel& c) const;
    uint64_t RobotReadable(const Channel& c) const;
    bool RobotBlockReady(const Channel& c) const;
    size_t ReadRobot(Channel& c, uint8_t* out, size_t count);
    // Back to no stream; whether robot streams are paused stays.
    void ResetRobotStream();
    void StartRobotPlay(Channel& c);
    void RemixStarved(Channel& c);
    bool RobotOfferedAgain(int32_t position);
    // Runs Service until the next buffer completion has been accounted (bounded).
    void WaitForCompletion();

    // FileAudioService.
    bool WaveOutInUse() override { return mInitialized; }
    bool DeviceServicing() override { return mInService; }
    int ActiveSampleCount() override { return static_cast<int>(mSamples.size()); }
    void ServiceDevice() override {
        Service();
        TopUp();
    }

    // Configuration.
    uint32_t mAudioSize = 0x10000;
    uint32_t mDacSize = 4096;
    int32_t mMinSubmits = 4, mMaxSubmits = 24, mLeadSubmits = 2;
    int32_t mVmdSync = 0;
    bool mDacCritical = false, mDacCriticalForced = false;

    // Mixer state.
    bool mInitialized = false;
    std::vector<std::unique_ptr<Channel>> mSamples;
    int32_t mTracked = -1;
    int32_t mMasterVolume = 127;
    int32_t mGlobalDistort = 0;
    uint32_t mGlobalPause = 0;
    bool mPaused = false;
    uint32_t mMixerStart = 0;
    int32_t mRate = 11025, mBits = 8, mChannels = 1;
    bool mRateFixed = false, mBitsFixed = false, mChannelsFixed = false;
    int32_t mAutoVolAdjust = 1;
    int32_t mStreamLimit = 0;
    int32_t mPendingPanNumber = -1, mPendingPan = -1;

    // Output.
    std::vector<uint8_t> mOutRing, mScratch;
    uint64_t mBase = 0;   // first output buffer not yet played
    uint32_t mQueued = 0; // buffers mixed and queued
    std::vector<uint8_t> mActivity;
    uint32_t mLastCompletion = 0;
    uint64_t mStreamStartBytes = 0;
    RobotStream mRobot;
    uint64_t mCompletions = 0; // batches of buffers accounted

    // Device layer.
    HWAVEOUT mDevice = nullptr;
    WAVEFORMATEX mDeviceFormat{};
    int32_t mMaxRate = 11025, mMaxBits = 8, mMaxChannels = 1;
    std::array<WAVEHDR, kHeaderCount> mHeaders{};
    std::array<bool, kHeaderCount> mHeaderInUse{};
    std::array<int32_t, kHeaderCount> mHeaderQueue{};
    int32_t mQueueHead = 0, mBusy = 0;
    uint64_t mPlayedFrames = 0;
    int32_t mSuspendedBusy = 0;
    bool mSuspended = false;

    // Re-entrancy guards.
    bool mInService = false, mInSubmit = false, mInRemix = false;
};
