// The DirectSound manager over the software DirectSound into the null device: dB and pan
// conversions, static and streaming buffers, feeding from the effects volume, fades in
// milliseconds, finished samples dropped at the next call, and the 100 ms handler on the
// timer thread running against the script operations.
#include "AudioDS.h"
#include "AudioFixture.h"

#include "AlertLog.h"
#include "MemoryMgr.h"
#include "ResourceFiles.h"
#include "WindowsSettings.h"

#include "winapi/DirectSound.h"

#include <atomic>
#include <cstring>
#include <thread>

namespace {

std::vector<int16_t> Ramp(size_t n) {
    std::vector<int16_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<int16_t>((i * 7) % 20000 - 10000);
    return v;
}

// The left channel of the stereo capture from its first non-silent frame.
std::vector<int16_t> LeftFromStart(const std::vector<int16_t>& stereo) {
    size_t at = 0;
    while (at + 1 < stereo.size() && stereo[at] == 0 && stereo[at + 1] == 0)
        at += 2;
    std::vector<int16_t> left;
    for (size_t i = at; i + 1 < stereo.size(); i += 2)
        left.push_back(stereo[i]);
    return left;
}

class DSoundFixture : public AudioFixture {
protected:
    void TearDown() override {
        if (mDs) {
            gAudioMgr = nullptr;
            mDs.reset();
        }
        DSoundMSec = mSavedMs[0];
        AudioFeedMSec = mSavedMs[1];
        AudioFixture::TearDown();
    }
    DSoundAudioMgr& StartDs() {
        mDs.reset(new ("AudioTest", __LINE__) DSoundAudioMgr());
        EXPECT_EQ(mDs->Init(), 1);
        gAudioMgr = mDs.get();
        install.Start();
        return *mDs;
    }
    // The clock in 10 ms steps: the mixer and the 100 ms handler follow it.
    static void Run(uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += 10)
            HostClockAdvance(10);
    }
    static HostSoundBuffer OnlyBuffer() {
        const std::vector<HostSoundBuffer> all = HostDirectSoundBuffers();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? HostSoundBuffer{} : all.front();
    }

    std::unique_ptr<DSoundAudioMgr> mDs;
    int mSavedMs[2] = {DSoundMSec, AudioFeedMSec};
};

TEST(DSoundConversions, VolumeAndPanInHundredthsOfADecibel) {
    struct Case {
        int32_t volume, master, divisor, expect;
    };
    for (const Case& c : {Case{127, 127, 1, 0}, Case{64, 127, 1, -1386}, Case{0, 127, 1, -10000},
                          Case{127, 0, 1, -10000}, Case{64, 127, 2, -693}, Case{300, 127, 1, 0},
                          Case{-5, 127, 1, -10000}})
        EXPECT_EQ(DSoundAudioMgr::BufferVolume(c.volume, c.master, c.divisor), c.expect)
            << c.volume << " " << c.master << " " << c.divisor;
    struct PanCase {
        int32_t pan, expect;
    };
    for (const PanCase& c : {PanCase{75, 1386}, PanCase{25, -1386}, PanCase{50, 0}, PanCase{-1, 0},
                             PanCase{100, 10000}, PanCase{0, -10000}, PanCase{180, 10000}})
        EXPECT_EQ(DSoundAudioMgr::BufferPan(c.pan, 1), c.expect) << c.pan;
}

TEST(DSoundConversions, BufferSizesFollowTheRateClassAndAFloorOf100Ms) {
    AudioSampleFormat f;
    f.rate = 22050;
    f.bits = 16;
    f.channels = 1;
    EXPECT_EQ(DSoundAudioMgr::ChunkBytes(f, 1000), 44100u);
    EXPECT_EQ(DSoundAudioMgr::ChunkBytes(f, 10), DSoundAudioMgr::ChunkBytes(f, 100));
    EXPECT_EQ(DSoundAudioMgr::ChunkBytes(f, -5), 4408u);
    f.rate = 11025;
    f.bits = 8;
    EXPECT_EQ(DSoundAudioMgr::ChunkBytes(f, 1000), 11024u);
    // Sizes times rates do not wrap in 32 bits.
    f.rate = 44100;
    f.bits = 16;
    f.channels = 2;
    EXPECT_EQ(DSoundAudioMgr::ChunkBytes(f, 100000), 17640000u);
}

TEST_F(DSoundFixture, SamplePlaysThroughAStaticBufferAndIsDroppedAtTheNextCall) {
    EffectsVolumeWriter sfx;
    const std::vector<int16_t> ramp = Ramp(8000);
    sfx.AddAudio(5, 22050, kQel16Bit, Pcm16Bytes(ramp));
    WriteEffects(sfx);
    DSoundAudioMgr& audio = StartDs();
    // 16000 bytes at 44100 a second: 362 ms, 21 ticks + 1.
    EXPECT_EQ(audio.Play(5, 0, 127, 0, 0), 22);
    const HostSoundBuffer b = OnlyBuffer();
    EXPECT_TRUE(b.isStatic);
    EXPECT_EQ(b.size, 16000u);
    EXPECT_EQ(b.volume, 0);
    EXPECT_EQ(b.pan, 0);
    Run(1000);
    // The handler has marked it finished; the table keeps it until a script call looks.
    EXPECT_EQ(audio.TableSize(), 1);
    EXPECT_EQ(audio.GetActiveCount(), 0);
    EXPECT_EQ(audio.TableSize(), 0);
    EXPECT_TRUE(HostDirectSoundBuffers().empty());
    const std::vector<int16_t> left = LeftFromStart(Capture16());
    ASSERT_GE(left.size(), ramp.size());
    EXPECT_TRUE(std::equal(ramp.begin() + 1, ramp.end(), left.begin() + 1));
    EXPECT_EQ(HostWaveCaptureFormat().nSamplesPerSec, 22050u);
    EXPECT_EQ(HostWaveCaptureFormat().nChannels, 2);
}

TEST_F(DSoundFixture, VolumeAndPanReachTheBufferAndTheMix) {
    EffectsVolumeWriter sfx;
    sfx.AddAudio(6, 22050, kQel16Bit, Constant16(10000, 20000));
    WriteEffects(sfx);
    DSoundAudioMgr& audio = StartDs();
    ASSERT_GT(audio.Play(6, 1, 64, 0, 0), 0);
    EXPECT_EQ(OnlyBuffer().volume, -1386);
    audio.SetPan(6, 75, 0);
    EXPECT_EQ(OnlyBuffer().pan, 1386);
    audio.SetGlobalVolume(0);
    EXPECT_EQ(OnlyBuffer().volume, -10000);
    audio.SetGlobalVolume(127);
    audio.SetVolume(6, 127, 0);
    audio.StopPan(6, 0);
    EXPECT_EQ(OnlyBuffer().volume, 0);
    EXPECT_EQ(OnlyBuffer().pan, 0);
    // Pan 75: the left side is 13.86 dB down (to 0.2028), the right untouched.
    audio.SetPan(6, 75, 0);
    Run(400);
    const std::vector<int16_t> got = Capture16();
    ASSERT_GE(got.size(), 200u);
    const size_t last = got.size() / 2 * 2 - 2;
    EXPECT_EQ(got[last], 2028);
    EXPECT_EQ(got[last + 1], 10000);
}

TEST_F(DSoundFixture, PanOfASampleNotYetPlayingIsRemembered) {
    EffectsVolumeWriter sfx;
    sfx.AddAudio(8, 22050, kQel16Bit, Constant16(100, 4000));
    WriteEffects(sfx);
    DSoundAudioMgr& audio = StartDs();
    EXPECT_EQ(audio.SetPan(8, 25, 0), 0);
    ASSERT_GT(audio.Play(8, 0, 127, 0, 0), 0);
    EXPECT_EQ(OnlyBuffer().pan, -1386);
}

// A file sample too large to read whole streams through a feed buffer and a streaming
// buffer half as large again; it plays exactly across the buffer's wraps.
TEST_F(DSoundFixture, LargeFileSampleStreamsThroughTheFeedBuffer) {
    EffectsVolumeWriter sfx;
    const std::vector<int16_t> ramp = Ramp(100000);
    sfx.AddAudio(9, 22050, kQel16Bit, Pcm16Bytes(ramp));
    WriteEffects(sfx);
    DSoundAudioMgr& audio = StartDs();
    ASSERT_GT(audio.Play(9, 0, 127, 0, 0), 0);
    const HostSoundBuffer b = OnlyBuffer();
    EXPECT_FALSE(b.isStatic);
    EXPECT_TRUE(b.looping);
    EXPECT_EQ(b.size, 44100u + 22048u);
    EXPECT_EQ(audio.CountStreamedSamples(), 1);
    Run(5500);
    EXPECT_EQ(audio.GetActiveCount(), 0);
    const std::vector<int16_t> left = LeftFromStart(Capture16());
    ASSERT_GE(left.size(), ramp.size());
    const auto wrong = std::mismatch(ramp.begin() + 1, ramp.end(), left.begin() + 1);
    EXPECT_EQ(wrong.first, ramp.end()) << (wrong.first - ramp.begin());
    // Then silence, not the buffer's old bytes.
    EXPECT_TRUE(std::all_of(left.begin() + static_cast<long>(ramp.size()), left.end(),
                            [](int16_t s) { return s == 0; }));
}

TEST_F(DSoundFixture, SmallSampleInMemoryLoopsInItsStaticBuffer) {
    EffectsVolumeWriter sfx;
    sfx.AddAudio(10, 22050, kQel16Bit, Pcm16Bytes({1, 2, 3, 4, 5, 6, 7, 8}));
    WriteEffects(sfx);
    DSoundAudioMgr& audio = StartDs();
    ASSERT_GT(audio.Play(10, 1, 127, 0, 0), 0);
    EXPECT_TRUE(OnlyBuffer().looping);
    Run(1000);
    EXPECT_EQ(audio.GetActiveCount(), 1);
    const std::vector<int16_t> left = LeftFromStart(Capture16());
    ASSERT_GE(left.size(), 64u);
    for (size_t i = 0; i < 64; ++i)
        EXPECT_EQ(left[i], static_cast<int16_t>(i % 8 + 1)) << i;
}

TEST_F(DSoundFixture, FadesRunInMillisecondsAndAZeroDurationAppliesAtOnce) {
    EffectsVolumeWriter sfx;
    sfx.AddAudio(11, 22050, kQel16Bit, Constant16(1000, 4000));
    WriteEffects(sfx);
    DSoundAudioMgr& audio = StartDs();
    ASSERT_GT(audio.Play(11, 1, 127, 0, 0), 0);
    // 6 ticks x 10 steps = 1000 ms here.
    EXPECT_EQ(audio.Fade(11, 0, 6, 10, 1, 0), 1);
    Run(500);
    int32_t v = -1;
    ASSERT_EQ(audio.GetVolume(11, &v, 0), 1);
    EXPECT_NEAR(v, 63, 1);
    EXPECT_LT(OnlyBuffer().volume, -1000);
    Run(600);
    EXPECT_EQ(audio.GetActiveCount(), 0);

    ASSERT_GT(audio.Play(11, 1, 127, 0, 0), 0);
    for (const auto& [ticks, step] : {std::pair{0, 10}, std::pair{6, 0}}) {
        EXPECT_EQ(audio.Fade(11, 40, ticks, step, 0, 0), 0);
        ASSERT_EQ(audio.GetVolume(11, &v, 0), 1);
        EXPECT_EQ(v, 40);
        audio.SetVolume(11, 127, 0);
    }
    EXPECT_EQ(audio.Fade(11, 0, 0, 0, 1, 0), 0);
    EXPECT_EQ(audio.GetActiveCount(), 0);
    EXPECT_EQ(audio.Fade(11, 0, 6, 10, 1, 0), 1); // not found
}

TEST_F(DSoundFixture, PausedSpanDoesNotCountAndASecondPlayStartsACopy) {
    EffectsVolumeWriter sfx;
    sfx.AddAudio(12, 22050, kQel16Bit, Constant16(1000, 40000));
    WriteEffects(sfx);
    DSoundAudioMgr& audio = StartDs();
    ASSERT_GT(audio.Preload(12, 0, 127, 0), 0);
    Run(500);
    int32_t at = -1;
    ASSERT_EQ(audio.GetPosition(12, &at, 0), 1);
    EXPECT_EQ(at, 0);
    EXPECT_GT(audio.Play(12, 0, 127, 0, 0), 0); // resumes the preloaded one
    EXPECT_EQ(audio.GetActiveCount(), 1);
    Run(500);
    audio.GetPosition(12, &at, 0);
    EXPECT_EQ(at, 30);
    audio.Pause(12, 0);
    Run(500);
    audio.GetPosition(12, &at, 0);
    EXPECT_EQ(at, 30);
    audio.Resume(12, 0);
    Run(500);
    audio.GetPosition(12, &at, 0);
    EXPECT_EQ(at, 60);
    EXPECT_GT(audio.Play(12, 0, 127, 0, 0), 0);
    EXPECT_EQ(audio.GetActiveCount(), 2);
    EXPECT_EQ(audio.GetTrackedSample(), 0);
}

TEST_F(DSoundFixture, NinthSampleIsRefusedWithAnAlertAndTrackedVolumeIsFull) {
    AlertLog log;
    EffectsVolumeWriter sfx;
    sfx.AddAudio(13, 22050, kQel16Bit, Constant16(1, 4000));
    WriteEffects(sfx);
    DSoundAudioMgr& audio = StartDs();
    ASSERT_GT(audio.Play(13, 1, 200, 0, 0), 0);
    EXPECT_EQ(audio.TrackedIndex(), 0);
    EXPECT_EQ(OnlyBuffer().volume, 0);
    for (int i = 1; i < 8; ++i)
        ASSERT_GT(audio.Play(13, 1, 127, 0, 0), 0);
    EXPECT_EQ(audio.Play(13, 1, 127, 0, 0), 0);
    ASSERT_EQ(log.alerts.size(), 1u);
    EXPECT_NE(log.alerts[0].find("Cannot play more than 8 samples"), std::string::npos);
}

// The lock the memory manager takes is the manager's own and re-entrant; memory release
// removes the first in-memory sample.
TEST_F(DSoundFixture, MemoryManagerTakesTheManagersReentrantLock) {
    EffectsVolumeWriter sfx;
    sfx.AddAudio(14, 22050, kQel16Bit, Constant16(7, 4000));
    WriteEffects(sfx);
    DSoundAudioMgr& audio = StartDs();
    ASSERT_NE(gMemoryHooks.enterAudioLock, nullptr);
    ASSERT_NE(gMemoryHooks.releaseSample, nullptr);
    ASSERT_GT(audio.Play(14, 1, 127, 0, 0), 0);
    gMemoryHooks.enterAudioLock();
    // Under the memory manager's hold the same thread still reaches the channels ...
    EXPECT_EQ(audio.GetActiveCount(), 1);
    // ... and the timer thread waits.
    std::atomic<bool> ran{false};
    std::thread timer([&] {
        audio.HandlerTick();
        ran = true;
    });
    for (int i = 0; i < 1000 && !ran; ++i)
        std::this_thread::yield();
    EXPECT_FALSE(ran.load());
    gMemoryHooks.leaveAudioLock();
    timer.join();
    EXPECT_TRUE(ran.load());
    EXPECT_EQ(gMemoryHooks.releaseSample(-4), 1);
    EXPECT_EQ(audio.GetActiveCount(), 0);
    EXPECT_EQ(gMemoryHooks.releaseSample(-1), 0);
    mDs.reset();
    gAudioMgr = nullptr;
    EXPECT_EQ(gMemoryHooks.enterAudioLock, nullptr);
}

// The 100 ms handler and the mixer run on another thread (the one advancing the clock)
// while the main thread plays, fades, pans, pauses and stops (checked under TSan).
TEST_F(DSoundFixture, HandlerOnTheTimerThreadRunsAgainstScriptCalls) {
    EffectsVolumeWriter sfx;
    sfx.AddAudio(15, 22050, kQel16Bit, Pcm16Bytes(Ramp(100000)));
    sfx.AddAudio(16, 11025, 0, std::string(3000, '\x90'));
    WriteEffects(sfx);
    DSoundAudioMgr& audio = StartDs();
    ASSERT_GT(audio.Play(15, 1, 127, 0, 0), 0);
    std::atomic<bool> stop{false};
    std::thread timer([&] {
        while (!stop)
            HostClockAdvance(10);
    });
    for (int round = 0; round < 200; ++round) {
        audio.Play(16, round % 2, 100, 0, 0);
        audio.SetPan(15, round % 101, 0);
        audio.Fade(16, 0, 1, 1, 1, 0);
        int32_t v = 0;
        audio.GetVolume(15, &v, 0);
        if (round % 3 == 0)
            audio.Pause(15, 0);
        else
            audio.Resume(15, 0);
        if (round % 7 == 0)
            audio.Stop(16, 0);
        audio.GetActiveCount();
    }
    stop = true;
    timer.join();
    audio.StopAll();
    EXPECT_EQ(audio.GetActiveCount(), 0);
}

// The robot stream: blocks of DPCM codes in memory blocks, as the robot's queue hands
// them over; code 0x01 adds 8 to a sample, 0x81 takes 8 away.
constexpr char kUp = 0x01;
constexpr char kDown = static_cast<char>(0x81);

class DSoundRobot : public DSoundFixture {
protected:
    void TearDown() override {
        for (MemHandle h : mBlocks)
            gMemoryMgr->Free(h.Number());
        DSoundFixture::TearDown();
    }
    MemHandle Codes(char code, size_t n) {
        MemHandle h(gMemoryMgr->Alloc(kMemMovable | MemType::Audio_Res, static_cast<uint32_t>(n)));
        std::memset(h.Pointer(), code, n);
        mBlocks.push_back(h);
        return h;
    }
    // The robot buffer's bytes as mixed: the left and right sides from the stream's first
    // two samples (+8, -8) on.
    static std::vector<int16_t> Side(int side) {
        const std::vector<int16_t> got = Capture16();
        size_t at = 0;
        while (at + 3 < got.size() && !(got[at] == 8 && got[at + 2] == -8))
            at += 2;
        std::vector<int16_t> out;
        for (size_t i = at + static_cast<size_t>(side); i < got.size(); i += 2)
            out.push_back(got[i]);
        return out;
    }
    // The stream's samples are never 0: what is left out is silence the mix played while
    // the stream was paused or waited for data.
    static std::vector<int16_t> Sounding(const std::vector<int16_t>& mono) {
        std::vector<int16_t> out;
        for (int16_t s : mono)
            if (s != 0)
                out.push_back(s);
        return out;
    }
    // Mismatches of the first 2n samples against n rising even and n falling odd ones.
    static int Wrong(const std::vector<int16_t>& mono, int n) {
        if (mono.size() < static_cast<size_t>(2 * n))
            return 2 * n;
        int wrong = 0;
        for (int k = 0; k < n; ++k) {
            wrong += mono[2 * static_cast<size_t>(k)] != static_cast<int16_t>(8 * (k + 1));
            wrong += mono[2 * static_cast<size_t>(k) + 1] != static_cast<int16_t>(-8 * (k + 1));
        }
        return wrong;
    }
    std::vector<MemHandle> mBlocks;
};

TEST_F(DSoundRobot, TheHalvesPlayInterleavedFromAnInterruptBufferOnceBothCame) {
    DSoundAudioMgr& audio = StartDs();
    const MemHandle even = Codes(kUp, 3000), odd = Codes(kDown, 3000);
    EXPECT_EQ(audio.FeedRobotAudio(even, 3000, 400), 0) << "no stream begins past its start";
    EXPECT_EQ(audio.FeedRobotAudio(even, 3000, 0), 1);
    const MemHandle ring = audio.RobotInterleaveBuffer();
    ASSERT_FALSE(ring.IsNull());
    EXPECT_NE(ring.Flags() & kMemInterruptUse, 0u);
    int32_t played = 0, current = 0, end = 0, rate = 0, bits = 0;
    EXPECT_EQ(audio.GetRobotAudioStatus(&played, &current, &end, &rate, &bits), 0)
        << "not playing before the odd half came";
    EXPECT_EQ(audio.FeedRobotAudio(even, 3000, 0), 1) << "offered again: already covered";
    EXPECT_EQ(audio.FeedRobotAudio(odd, 3000, 2), 1);
    ASSERT_EQ(audio.GetRobotAudioStatus(&played, &current, &end, &rate, &bits), 1);
    EXPECT_EQ(rate, 22050);
    EXPECT_EQ(bits, 16);
    EXPECT_EQ(end, 4 * 3000) << "as far as both halves came";
    EXPECT_LT(played, end);
    const HostSoundBuffer b = OnlyBuffer();
    EXPECT_FALSE(b.isStatic);
    EXPECT_TRUE(b.looping);
    EXPECT_EQ(b.size, 44100u);
    EXPECT_EQ(b.frequency, 22050u);
    Run(200);
    ASSERT_EQ(audio.GetRobotAudioStatus(&played, &current, &end, &rate, &bits), 1);
    EXPECT_GE(played, 8000);
    EXPECT_EQ(current, played);
    EXPECT_EQ(audio.FeedRobotAudio(MemHandle(), -1, -1), 1); // feeding ends
    Run(1000);
    EXPECT_EQ(audio.GetActiveCount(), 0) << "played out and dropped";
    EXPECT_TRUE(HostDirectSoundBuffers().empty());
    EXPECT_EQ(Wrong(Side(0), 3000), 0);
    EXPECT_EQ(Wrong(Side(1), 3000), 0);
}

// The ring holds AudioFeedMSec of the stream: a block past it is refused in part and taken
// once the buffer has played on; a paused stream does not start until resumed.
TEST_F(DSoundRobot, AFullRingRefusesTheRestAndAPausedStreamWaits) {
    AudioFeedMSec = 100; // a ring of 4408 bytes: 1102 samples of each half
    DSoundAudioMgr& audio = StartDs();
    audio.PauseChannel(-3);
    const MemHandle even = Codes(kUp, 3000), odd = Codes(kDown, 3000);
    EXPECT_EQ(audio.FeedRobotAudio(even, 3000, 0), 0);
    EXPECT_EQ(audio.FeedRobotAudio(odd, 3000, 2), 0);
    EXPECT_EQ(audio.FeedRobotAudio(even, 3000, 0), 0) << "still no room";
    Run(300);
    int32_t played = 0;
    EXPECT_EQ(audio.GetRobotAudioStatus(&played, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(audio.ResumeChannel(-3), 1);
    ASSERT_EQ(audio.GetRobotAudioStatus(&played, nullptr, nullptr, nullptr, nullptr), 1);
    // As the buffer plays the ring empties; the offers are taken again until whole.
    int taken = 0;
    for (int i = 0; i < 40 && taken < 2; ++i) {
        Run(50);
        taken = audio.FeedRobotAudio(even, 3000, 0) + audio.FeedRobotAudio(odd, 3000, 2);
    }
    EXPECT_EQ(taken, 2);
    audio.FeedRobotAudio(MemHandle(), -1, -1);
    Run(1500);
    EXPECT_EQ(audio.GetActiveCount(), 0);
    EXPECT_EQ(Wrong(Sounding(Side(0)), 3000), 0);
}

TEST_F(DSoundRobot, APausedStreamGoesOnWhereItStoppedAndSizeZeroRemovesIt) {
    DSoundAudioMgr& audio = StartDs();
    const MemHandle even = Codes(kUp, 3000), odd = Codes(kDown, 3000);
    audio.FeedRobotAudio(even, 3000, 0);
    audio.FeedRobotAudio(odd, 3000, 2);
    Run(200);
    int32_t before = 0, after = 0;
    EXPECT_EQ(audio.PauseChannel(-3), 1);
    audio.GetRobotAudioStatus(&before, nullptr, nullptr, nullptr, nullptr);
    Run(500);
    audio.GetRobotAudioStatus(&after, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(after, before) << "nothing plays while paused";
    EXPECT_EQ(audio.ResumeChannel(-3), 1);
    audio.FeedRobotAudio(MemHandle(), -1, -1);
    Run(1000);
    EXPECT_EQ(audio.GetActiveCount(), 0);
    // The pause is silence in the mix; the stream goes on after it where it stopped.
    EXPECT_EQ(Wrong(Sounding(Side(0)), 3000), 0);

    audio.FeedRobotAudio(even, 3000, 0);
    EXPECT_EQ(audio.GetActiveCount(), 1);
    EXPECT_EQ(audio.FeedRobotAudio(MemHandle(), 0, 0), 1);
    EXPECT_EQ(audio.GetActiveCount(), 0);
    EXPECT_TRUE(HostDirectSoundBuffers().empty());
    EXPECT_EQ(audio.FeedRobotAudio(odd, 3000, 400), 0) << "no stream";
}

// The robot's blocks come from the main thread while the handler and the mixer run on the
// thread advancing the clock, and compaction moves blocks meanwhile (checked under TSan).
TEST_F(DSoundRobot, RobotFeedingRunsAgainstTheTimerThread) {
    DSoundAudioMgr& audio = StartDs();
    const MemHandle even = Codes(kUp, 2205), odd = Codes(kDown, 2205);
    std::atomic<bool> stop{false};
    std::thread timer([&] {
        while (!stop)
            HostClockAdvance(10);
    });
    int32_t position = 0;
    for (int round = 0; round < 300; ++round) {
        const bool isEven = round % 2 == 0;
        if (audio.FeedRobotAudio(isEven ? even : odd, 2205, position + (isEven ? 0 : 2)) != 0 &&
            !isEven)
            position += 4 * 2205;
        int32_t played = 0;
        audio.GetRobotAudioStatus(&played, nullptr, nullptr, nullptr, nullptr);
        if (round % 50 == 25) {
            audio.PauseChannel(-3);
            gMemoryMgr->Compact(MemoryMgr::kPurgeAll);
            audio.ResumeChannel(-3);
        }
    }
    audio.FeedRobotAudio(MemHandle(), -1, -1);
    stop = true;
    timer.join();
    audio.FeedRobotAudio(MemHandle(), 0, 0);
    EXPECT_EQ(audio.GetActiveCount(), 0);
}

// A compressed sample in memory that nearly fits is decoded whole into its own block; the
// resource's header is patched, so a later play finds it decoded.
TEST_F(DSoundFixture, ACompressedResourceDecodedWholeIsFoundDecodedLater) {
    ResVolumeWriter set0;
    set0.Add(kResAudio, 20, QelSampleBytes(22050, kQel16Bit | 1, std::string(4000, kUp)),
             EntryPacking::kStored);
    install.WriteVolumeSet(0, set0);
    install.WritePatch(kResMap, 65535, EffectsVolumeWriter().Index());
    DSoundAudioMgr& audio = StartDs();
    for (int play = 0; play < 2; ++play) {
        ASSERT_GT(audio.Play(20, 0, 127, 0, 0), 0) << play;
        const HostSoundBuffer b = OnlyBuffer();
        EXPECT_TRUE(b.isStatic) << play;
        EXPECT_EQ(b.size, 8000u) << play;
        const uint16_t h = install.Mgr().Find(kResAudio, 20);
        ASSERT_NE(h, 0);
        const auto* header = static_cast<const uint8_t*>(MemHandle(h).Pointer());
        EXPECT_EQ(header[8], kQel16Bit) << "compression bits cleared";
        EXPECT_EQ(header[9] | header[10] << 8 | header[11] << 16 | header[12] << 24, 8000);
        Run(400);
        EXPECT_EQ(audio.GetActiveCount(), 0);
    }
    // Both plays are heard whole: the rising ramp twice.
    const std::vector<int16_t> got = Capture16();
    int heard = 0;
    for (size_t i = 0; i + 2 * 4000 <= got.size(); i += 2) {
        bool whole = true;
        for (int k = 0; k < 4000 && whole; ++k)
            whole = got[i + 2 * static_cast<size_t>(k)] == static_cast<int16_t>(8 * (k + 1));
        if (whole) {
            ++heard;
            i += 2 * 4000;
        }
    }
    EXPECT_EQ(heard, 2);
}

} // namespace
