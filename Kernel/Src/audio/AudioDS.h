// The DirectSound audio manager: every sample gets its own DirectSound secondary buffer,
// a static buffer holding the whole sample or a looping streaming buffer that the 100 ms
// periodic handler refills from the sample (through a feed buffer for file and
// compressed samples). DirectSound is made with the first sample.
//
// The handler runs on the timer thread; the script operations on the main thread. Both
// take the manager's lock, a re-entrant one, which the memory manager also takes around
// moving the blocks marked for interrupt use (the sample memory, feed and read buffers the
// handler reads), so a block never moves while the handler copies from it. A sample
// that the handler finds finished is only marked; the next script operation drops it.
#pragma once

#include "AudioMgr.h"
#include "RobotInterleave.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class IDirectSound;
class IDirectSoundBuffer;

class DSoundAudioMgr : public AudioMgr {
public:
    static constexpr int kMaxSamples = 8;
    static constexpr uint32_t kLockMark = 0x400;
    static constexpr uint32_t kHandlerPeriodMs = 100;
    static constexpr int32_t kMinBufferMs = 100;
    static constexpr int32_t kNumberModule = 0xFFFF; // the module of samples played by number

    DSoundAudioMgr();
    ~DSoundAudioMgr() override;

    // The manager's critical section (re-entrant), also taken by the memory manager.
    void Lock() { mLock.lock(); }
    void Unlock() { mLock.unlock(); }

    // The start-up probe: 1 when a DirectSound object can be made and released.
    static int Probe();
    // DirectSound volume and pan in hundredths of a decibel: A(v, d) = -10000 for v = 0,
    // else 2000 ln(min(v, 100) / 100) / d; the channel's v is volume x master x 100 / 16129
    // (both clamped to 0..127); pan p (clamped to 0..100, -1 centre) is -A(200 - 2p) to the
    // right of 50 and A(2p) to the left.
    static int32_t Attenuation(int32_t v, int32_t divisor);
    static int32_t BufferVolume(int32_t volume, int32_t master, int32_t divisor);
    static int32_t BufferPan(int32_t pan, int32_t divisor);
    // Streaming buffer and feed chunk sizes for a format and a length in milliseconds
    // (below 100 ms counts as 100).
    static uint32_t ChunkBytes(const AudioSampleFormat& format, int32_t ms);

    // The periodic handler's work, as the timer runs it.
    void HandlerTick();

    int32_t Init() override;
    void Terminate() override;
    void SuspendDevice() override;
    void ResumeDevice() override;

    int32_t ResumeChannel(int32_t index) override;
    int32_t PauseChannel(int32_t index) override;
    void RemoveChannel(int32_t index) override;

    int32_t StartStream(const AudioStreamBuffer& stream) override;
    // The robot's sound blocks, interleaved into the robot channel's feed buffer, which
    // its streaming buffer plays from once both halves have delivered a block.
    int32_t FeedRobotAudio(MemHandle block, int32_t size, int32_t position) override;
    // The robot buffer's played bytes (twice), its written bytes, its rate and bits.
    int32_t GetRobotAudioStatus(int32_t* played, int32_t* current, int32_t* bufferedEnd,
                                int32_t* rate, int32_t* bits) override;
    int32_t GetStreamSample() override;
    int32_t StopStream() override;
    int32_t ReleaseSampleMemory(int32_t which) override;
    int32_t IsSampleUnlocked(int32_t number) override;
    int32_t CountStreamedSamples() override;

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
    int32_t ResetRate() override { return 0; }
    int32_t GetRate() override { return mRate; }
    int32_t SetBits(int32_t bits) override;
    int32_t ResetBits() override { return 0; }
    int32_t GetBits() override { return mBits; }
    int32_t SetChannels(int32_t channels) override;
    int32_t ResetChannels() override { return 0; }
    int32_t GetChannels() override { return mChannels; }
    int32_t GetAutoVolAdjust() override { return mAutoVolAdjust; }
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
    int32_t GetTrackedSample() override { return 0; }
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

    // Samples in the table now, finished ones included (for tests).
    int32_t TableSize();
    int32_t TrackedIndex();
    // The robot channel's interleave buffer (null without one; for tests).
    MemHandle RobotInterleaveBuffer();

private:
    enum class StreamKind { kNone, kExternal, kRobot };
    struct Channel;
    struct Buffer;

    // Adding (outside the lock up to the insertion).
    int32_t BeginAdd(Channel* found);
    int32_t AddSample(std::unique_ptr<Channel> channel, int32_t volume, int32_t paused);
    bool PrepareChannel(Channel& c);
    bool InterruptBlock(MemHandle& h, uint32_t size);
    bool DecodeWhole(Channel& c);
    bool CreateBuffer(Channel& c);
    bool EnsureDirectSound();
    void ReleaseDirectSound();

    // Lock held.
    Channel* Find(int32_t number, int32_t owner);
    Channel* Find36(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq);
    int IndexOf(const Channel* c) const;
    static bool Chosen(const Channel& c, size_t at, int32_t index);
    static void FreeBlock(MemHandle& h);
    void DropFinished();
    void RemoveAt(int index);
    void ApplyVolume(Channel& c);
    void ApplyPan(Channel& c);
    void StartBuffer(Channel& c);
    int32_t CurrentVolume(const Channel& c, uint32_t nowMs) const;
    int32_t StartFade(Channel* c, int32_t target, int32_t ticksPerStep, int32_t step,
                      int32_t stopAtEnd);
    int32_t PositionOf(const Channel& c) const;
    template <class F> int32_t WithSample(int32_t number, int32_t owner, F f);
    template <class F>
    int32_t WithKey(int32_t module, int32_t noun, int32_t verb, int32_t cond, int32_t seq, F f);

    // Feeding (AudioDSFeed.cpp), lock held.
    size_t ReadStored(Channel& c, uint8_t* out, size_t count);
    size_t ReadDecoded(Channel& c, uint8_t* out, size_t count);
    size_t FillFromSource(Channel& c, uint8_t* out, size_t count);
    void FeedSpan(Channel& c, uint32_t from, uint32_t bytes, uint32_t nowMs);
    void ServiceChannel(Channel& c, uint32_t nowMs);
    uint32_t NowMs() const;
    uint32_t NowTicks() const;

    // The robot stream (AudioDSRobot.cpp), lock held.
    Channel* RobotChannel();
    int32_t StartRobotStream();
    bool RobotBothHalves() const;
    void StartRobotPlay(Channel& c);
    void RobotCursor(Channel& c);
    void WriteRobot(Channel& c);
    void FixRobotEnd(Channel& c, uint32_t nowMs);
    void ServiceRobot(Channel& c);
    bool RobotOfferedAgain(int32_t position);

    std::recursive_mutex mLock;
    bool mInitialized = false;
    bool mInHandler = false;
    bool mHandlerAdded = false;
    std::vector<std::unique_ptr<Channel>> mSamples;
    int32_t mTracked = -1;
    int32_t mMasterVolume = 127;
    int32_t mGlobalDistort = 0;
    int32_t mRate = 22050, mBits = 16, mChannels = 2;
    int32_t mAutoVolAdjust = 1;
    int32_t mStreamLimit = 0;
    int32_t mPendingPanNumber = -1, mPendingPan = -1;
    int32_t mVolDivisor = 1;
    int32_t mVmdSync = 0;
    bool mDacCritical = false;
    bool mSuspended = false;
    IDirectSound* mDirectSound = nullptr;
    IDirectSoundBuffer* mPrimary = nullptr;
    bool mDirectSoundFailed = false;
    // The robot stream: positions are bytes of the full-rate 16-bit stream.
    struct RobotState {
        int32_t pendingStart = -1; // position of the first block, until both halves came
        int64_t endPosition = -1;  // feeding has ended: what is filled up to here plays out
        RobotHalves halves;
        int64_t readPos = 0; // stream bytes written into the sample buffer
    };
    RobotState mRobot;
    bool mRobotPaused = false;
    std::vector<uint8_t> mRobotBlock; // the decoding scratch
};
