// The software DirectSound over the null wave device: circular lock regions, play
// cursors, static and looping play, volume and pan in the mix, lost buffers.
#include "winapi/DirectSound.h"
#include "winapi/HostClock.h"
#include "winapi/WaveOut.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class DirectSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With the virtual clock time moves only through HostClockAdvance, so the captured output
        // does not depend on the speed of the machine.
        HostClockSetVirtual(true);
        HostWaveCaptureClear();
        ASSERT_EQ(DirectSoundCreate(nullptr, &mDs, nullptr), DS_OK);
        // A primary buffer is described with size 0 and no format, as DirectSound asks for.
        DSBUFFERDESC primary{sizeof(DSBUFFERDESC), DSBCAPS_PRIMARYBUFFER, 0, 0, nullptr};
        ASSERT_EQ(mDs->CreateSoundBuffer(&primary, &mPrimary, nullptr), DS_OK);
    }
    void TearDown() override {
        mDs->Release(); // its buffers go with it
        HostWaveCaptureClear();
    }
    // Makes a 22050 Hz buffer, mono 16 bit by default: 2 bytes a frame and 44100 a second. The
    // control flags are always added so that volume, pan and frequency can be set on it.
    IDirectSoundBuffer* Make(DWORD bytes, DWORD flags, WORD bits = 16, WORD channels = 1) {
        WAVEFORMATEX f{WAVE_FORMAT_PCM,
                       channels,
                       22050,
                       22050u * channels * bits / 8,
                       static_cast<WORD>(channels * bits / 8),
                       bits,
                       0};
        DSBUFFERDESC desc{sizeof(DSBUFFERDESC),
                          flags | DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN | DSBCAPS_CTRLFREQUENCY,
                          bytes, 0, &f};
        IDirectSoundBuffer* b = nullptr;
        EXPECT_EQ(mDs->CreateSoundBuffer(&desc, &b, nullptr), DS_OK);
        return b;
    }
    // Copies samples in at a byte offset. A region that runs past the end comes back in two parts,
    // so the first n1 bytes go to p1 and the rest, if there is any, to p2 at the buffer's start.
    // Unlock takes the same pointers and lengths that Lock gave.
    static void Write(IDirectSoundBuffer* b, DWORD at, const std::vector<int16_t>& v) {
        void* p1;
        void* p2;
        DWORD n1, n2;
        ASSERT_EQ(b->Lock(at, static_cast<DWORD>(v.size() * 2), &p1, &n1, &p2, &n2, 0), DS_OK);
        std::memcpy(p1, v.data(), n1);
        if (n2 != 0)
            std::memcpy(p2, reinterpret_cast<const uint8_t*>(v.data()) + n1, n2);
        ASSERT_EQ(b->Unlock(p1, n1, p2, n2), DS_OK);
    }
    // Advances the clock in steps of 10 ms, so a time that is no multiple of ten is rounded up.
    static void Run(DWORD ms) {
        for (DWORD t = 0; t < ms; t += 10)
            HostClockAdvance(10);
    }
    // The captured bytes as 16 bit samples. The tests read them as stereo pairs, with the left
    // side of frame i at 2 * i and the right at 2 * i + 1.
    static std::vector<int16_t> Capture() {
        const std::vector<uint8_t> bytes = HostWaveCapture();
        std::vector<int16_t> out(bytes.size() / 2);
        std::memcpy(out.data(), bytes.data(), out.size() * 2);
        return out;
    }

    IDirectSound* mDs = nullptr;
    // Not released on its own, as it goes with mDs.
    IDirectSoundBuffer* mPrimary = nullptr;
};

TEST_F(DirectSoundTest, LockSplitsAWrappingRegionAndUnlockWritesItBack) {
    IDirectSoundBuffer* b = Make(16, DSBCAPS_STATIC);
    void* p1;
    void* p2;
    DWORD n1, n2;
    // Eight bytes from offset 12 of 16 wrap: bytes 12 to 15 are the first part and bytes 0 to 3
    // the second.
    ASSERT_EQ(b->Lock(12, 8, &p1, &n1, &p2, &n2, 0), DS_OK);
    EXPECT_EQ(n1, 4u);
    EXPECT_EQ(n2, 4u);
    std::memset(p1, 0x11, n1);
    std::memset(p2, 0x22, n2);
    ASSERT_EQ(b->Unlock(p1, n1, p2, n2), DS_OK);
    // The flag makes Lock ignore offset and size and give the whole buffer in one part, which
    // shows where both halves landed and that byte 4 between them was left alone.
    ASSERT_EQ(b->Lock(0, 0, &p1, &n1, &p2, &n2, DSBLOCK_ENTIREBUFFER), DS_OK);
    ASSERT_EQ(n1, 16u);
    EXPECT_EQ(n2, 0u);
    const auto* bytes = static_cast<const uint8_t*>(p1);
    EXPECT_EQ(bytes[0], 0x22);
    EXPECT_EQ(bytes[3], 0x22);
    EXPECT_EQ(bytes[4], 0);
    EXPECT_EQ(bytes[12], 0x11);
    EXPECT_EQ(b->Lock(0, 4, &p1, &n1, &p2, &n2, 0), DSERR_INVALIDPARAM); // locked already
    b->Unlock(p1, n1, p2, n2);
    EXPECT_EQ(b->Lock(0, 20, &p1, &n1, &p2, &n2, 0), DSERR_INVALIDPARAM);
    EXPECT_EQ(mPrimary->Lock(0, 4, &p1, &n1, &p2, &n2, 0), DSERR_INVALIDCALL);
}

TEST_F(DirectSoundTest, StaticBufferPlaysOnceAndTheCursorFollowsTheMix) {
    // 20000 bytes are 10000 frames, about 454 ms at 22050 Hz. The buffer is thus still playing
    // after 50 ms and has ended after 600.
    IDirectSoundBuffer* b = Make(20000, DSBCAPS_STATIC);
    std::vector<int16_t> v(10000);
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<int16_t>(i + 1);
    Write(b, 0, v);
    ASSERT_EQ(b->Play(0, 0, 0), DS_OK);
    DWORD status = 0, play = 0;
    Run(50);
    b->GetCurrentPosition(&play, nullptr);
    EXPECT_GT(play, 0u);
    EXPECT_EQ(play % 2, 0u);
    b->GetStatus(&status);
    EXPECT_NE(status & DSBSTATUS_PLAYING, 0u);
    Run(550);
    b->GetStatus(&status);
    EXPECT_EQ(status & DSBSTATUS_PLAYING, 0u);
    const std::vector<int16_t> got = Capture();
    // 10000 stereo frames and one more, so that the silence after the last frame can be looked at
    // too.
    ASSERT_GE(got.size(), 20002u);
    for (size_t i = 0; i < 10000; ++i) {
        ASSERT_EQ(got[2 * i], v[i]) << i;
        ASSERT_EQ(got[2 * i + 1], v[i]) << i;
    }
    EXPECT_EQ(got[20000], 0);
}

TEST_F(DirectSoundTest, LoopingBufferWrapsAndStopKeepsThePosition) {
    IDirectSoundBuffer* b = Make(8, 0);
    Write(b, 0, {1, 2, 3, 4});
    ASSERT_EQ(b->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
    Run(50);
    const std::vector<int16_t> got = Capture();
    // 40 samples are 20 frames, five passes through the four frame buffer, so the wrap is heard
    // several times.
    ASSERT_GE(got.size(), 40u);
    for (size_t i = 0; i < 20; ++i)
        EXPECT_EQ(got[2 * i], static_cast<int16_t>(i % 4 + 1)) << i;
    b->Stop();
    DWORD before = 0, after = 0;
    b->GetCurrentPosition(&before, nullptr);
    Run(50);
    b->GetCurrentPosition(&after, nullptr);
    EXPECT_EQ(before, after);
}

TEST_F(DirectSoundTest, VolumePanAndFrequencyShapeTheMix) {
    IDirectSoundBuffer* b = Make(400, 0);
    // One constant level throughout, so the volume can be read from any frame, whatever the
    // frequency.
    Write(b, 0, std::vector<int16_t>(200, 20000));
    EXPECT_EQ(b->SetVolume(-600), DS_OK); // 6 dB down: about half
    EXPECT_EQ(b->SetPan(DSBPAN_RIGHT), DS_OK);
    // 0 is full volume and nothing may be louder. The refused call leaves -600 in force, as the
    // level measured below shows.
    EXPECT_EQ(b->SetVolume(1), DSERR_INVALIDPARAM);
    EXPECT_EQ(b->SetFrequency(11025), DS_OK);
    DWORD frequency = 0;
    b->GetFrequency(&frequency);
    EXPECT_EQ(frequency, 11025u);
    b->Play(0, 0, DSBPLAY_LOOPING);
    Run(100);
    const std::vector<int16_t> got = Capture();
    ASSERT_GE(got.size(), 200u);
    EXPECT_EQ(got[0], 0);          // the left side is gone at full right pan
    EXPECT_NEAR(got[1], 10024, 2); // 20000 x 10^(-600/2000)
    b->Stop();
    Run(200); // what the mixer had read ahead plays out
    HostWaveCaptureClear();
    // At half the rate each frame is heard twice.
    IDirectSoundBuffer* slow = Make(8, 0);
    Write(slow, 0, {100, 200, 300, 400});
    slow->SetFrequency(11025);
    slow->Play(0, 0, 0);
    Run(300);
    const std::vector<int16_t> twice = Capture();
    // Skips the silence before the buffer starts. The buffer is not panned, so both sides start
    // together and the first sample that is not zero is a left one.
    size_t at = 0;
    while (at < twice.size() && twice[at] == 0)
        ++at;
    ASSERT_GE(twice.size(), at + 16);
    // i / 2 + 1 gives each source frame twice: 100, 100, 200, 200 and so on up to 400.
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(twice[at + 2 * i], static_cast<int16_t>(100 * (i / 2 + 1))) << i;
}

TEST_F(DirectSoundTest, LostBufferRefusesLockUntilRestored) {
    IDirectSoundBuffer* b = Make(16, 0);
    // Takes the memory of the buffers away, after which both Lock and Play must refuse until
    // Restore is called.
    HostDirectSoundLoseBuffers();
    void* p1;
    void* p2;
    DWORD n1, n2;
    EXPECT_EQ(b->Lock(0, 4, &p1, &n1, &p2, &n2, 0), DSERR_BUFFERLOST);
    EXPECT_EQ(b->Play(0, 0, 0), DSERR_BUFFERLOST);
    DWORD status = 0;
    b->GetStatus(&status);
    EXPECT_NE(status & DSBSTATUS_BUFFERLOST, 0u);
    EXPECT_EQ(b->Restore(), DS_OK);
    EXPECT_EQ(b->Lock(0, 4, &p1, &n1, &p2, &n2, 0), DS_OK);
    b->Unlock(p1, n1, p2, n2);
}

TEST(DirectSoundDevice, NoWaveOutputMeansNoDirectSound) {
    HostSetWaveDeviceAvailable(false);
    IDirectSound* ds = nullptr;
    EXPECT_EQ(DirectSoundCreate(nullptr, &ds, nullptr), DSERR_NODRIVER);
    EXPECT_EQ(ds, nullptr);
    // The setting belongs to the host and not to this test, so it is put back for the tests that
    // follow. The checks above are EXPECTs, so a failure still reaches this line.
    HostSetWaveDeviceAvailable(true);
}

} // namespace
