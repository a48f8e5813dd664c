// The waveOut manager mixing into the null device: placement, conversion, treatments,
// looping, positions and the limits of the mixer.
#include "AudioFixture.h"

#include "FatalHook.h"

namespace {

// Plays known samples through the waveOut manager and compares the captured PCM, or the manager's
// answers, with values worked out by hand. A test writes its effects volume before it starts the
// manager, sets the output format before the first Play, then advances the time so that buffers
// are mixed and played. The capture keeps growing across plays, so a test that looks at several
// clears it between them. The last test needs no manager and checks only the arithmetic that
// limits the buffer counts.
constexpr int kMono16 = kQel16Bit;

// Neighbouring values differ by 7, so a dropped, repeated or swapped sample shows in a comparison.
// The 5000 values used here run from -3000 to 31993; from 5111 values on they would pass the
// 16-bit range and wrap.
std::vector<int16_t> Ramp(size_t n) {
    std::vector<int16_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<int16_t>(i * 7 - 3000);
    return v;
}

TEST_F(AudioFixture, SamplePlaysByNumberFromTheEffectsVolumeThenSilence) {
    EffectsVolumeWriter sfx;
    const std::vector<int16_t> ramp = Ramp(5000);
    sfx.AddAudio(5, 22050, kMono16, Pcm16Bytes(ramp));
    WriteEffects(sfx);
    AudioWin& audio = Start();
    // 10000 bytes at 44100 bytes a second: 13 ticks + 1.
    EXPECT_EQ(audio.Play(5, 0, 127, 0, 0), 14);
    EXPECT_EQ(audio.GetActiveCount(), 1);
    Advance(1000);
    EXPECT_EQ(audio.GetActiveCount(), 0);
    const std::vector<int16_t> got = Capture16();
    // The extra 100 samples make sure that there is something behind the sample for the silence
    // check to look at.
    ASSERT_GE(got.size(), ramp.size() + 100);
    EXPECT_TRUE(std::equal(ramp.begin(), ramp.end(), got.begin()));
    EXPECT_TRUE(std::all_of(got.begin() + static_cast<long>(ramp.size()), got.end(),
                            [](int16_t s) { return s == 0; }));
    // Neither rate nor channels were set, so the output has taken the format of the sample.
    EXPECT_EQ(HostWaveCaptureFormat().nSamplesPerSec, 22050u);
    EXPECT_EQ(HostWaveCaptureFormat().nChannels, 1);
}

TEST_F(AudioFixture, EightBitMonoExpandsByEightIntoSixteenBitStereo) {
    EffectsVolumeWriter sfx;
    // The values lie on both sides of the threshold at 127. For 0x90 the high byte is 127 - 144 =
    // -17, or 0xEF, and the low byte is 0xFF, which gives 0xEFFF.
    const std::string bytes = {char(0x80), char(0xFF), char(0x00), char(0x90)};
    sfx.AddAudio(7, 11025, 0, bytes);
    WriteEffects(sfx);
    AudioWin& audio = Start();
    // Twice the sample's rate and two channels turn each source byte into four equal 16-bit
    // samples, so 4 bytes become the 16 samples compared below.
    audio.SetRate(22050);
    audio.SetChannels(2);
    ASSERT_GT(audio.Play(7, 0, 127, 0, 0), 0);
    Advance(300);
    const std::vector<int16_t> got = Capture16();
    ASSERT_GE(got.size(), 16u);
    // High byte 127 minus the value, low byte 0xFF above 127; twice per channel and frame.
    const int16_t expect[4] = {static_cast<int16_t>(0xFFFF), static_cast<int16_t>(0x80FF),
                               static_cast<int16_t>(0x7F00), static_cast<int16_t>(0xEFFF)};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(got[static_cast<size_t>(4 * i + k)], expect[i]) << i << " " << k;
}

// A rate ratio other than 2 and 4 repeats each frame that many times, no more.
TEST_F(AudioFixture, RateRatioThreeRepeatsEachFrameThreeTimes) {
    EffectsVolumeWriter sfx;
    // 22050 / 7350 = 3. Four frames fill 12 output samples, and the four zeros after them show
    // that the last frame is not repeated further.
    sfx.AddAudio(3, 7350, kMono16, Pcm16Bytes({100, 200, 300, 400}));
    WriteEffects(sfx);
    AudioWin& audio = Start();
    audio.SetRate(22050);
    ASSERT_GT(audio.Play(3, 0, 127, 0, 0), 0);
    Advance(300);
    const std::vector<int16_t> got = Capture16();
    ASSERT_GE(got.size(), 16u);
    const std::vector<int16_t> expect = {100, 100, 100, 200, 200, 200, 300, 300,
                                         300, 400, 400, 400, 0,   0,   0,   0};
    EXPECT_EQ(std::vector<int16_t>(got.begin(), got.begin() + 16), expect);
}

TEST_F(AudioFixture, VolumeScalesInThirtySecondsOfItsTopFiveBits) {
    struct Case {
        int32_t volume;
        int16_t expect;
    };
    // The factor is (volume >> 2) + 1 thirty-seconds: 4 gives 2/32, while 120 and 123 both give
    // 31/32. From 124 on the sample is unchanged, and 0 is full silence rather than 1/32.
    const Case cases[] = {{4, 2000 * 2 / 32}, {120, 2000 * 31 / 32}, {123, 2000 * 31 / 32},
                          {124, 2000},        {127, 2000},           {0, 0}};
    EffectsVolumeWriter sfx;
    sfx.AddAudio(1, 22050, kMono16, Constant16(2000, 64));
    WriteEffects(sfx);
    AudioWin& audio = Start();
    for (const Case& c : cases) {
        // Without this, got[0] would still be the first sample of the first case.
        HostWaveCaptureClear();
        ASSERT_GT(audio.Play(1, 0, c.volume, 0, 0), 0);
        // The sample lasts about 3 ms, so it has ended before the next case plays the same number,
        // which would be refused while it is still playing.
        Advance(200);
        const std::vector<int16_t> got = Capture16();
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got[0], c.expect) << "volume " << c.volume;
    }
}

TEST_F(AudioFixture, PanScalesTheTwoSidesOfStereoOutput) {
    EffectsVolumeWriter sfx;
    sfx.AddAudio(2, 22050, kMono16, Constant16(1000, 64));
    WriteEffects(sfx);
    AudioWin& audio = Start();
    audio.SetChannels(2);
    audio.SetPan(2, 25, 0); // remembered: the sample does not play yet
    ASSERT_GT(audio.Play(2, 0, 127, 0, 0), 0);
    Advance(200);
    std::vector<int16_t> got = Capture16();
    ASSERT_GE(got.size(), 2u);
    // Pan 25 leaves the left side 75 hundredths and the right side 25: 1000 becomes 750 and 250.
    EXPECT_EQ(got[0], 750);
    EXPECT_EQ(got[1], 250);
    // Out of range: clamped to 100.
    HostWaveCaptureClear();
    audio.SetPan(2, 300, 0);
    ASSERT_GT(audio.Play(2, 0, 127, 0, 0), 0);
    Advance(200);
    got = Capture16();
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[0], 0);
    EXPECT_EQ(got[1], 1000);
}

// A sample joining a running mix is heard from the buffer leadSubmits behind the first
// queued one.
TEST_F(AudioFixture, NewSampleIsPlacedBehindTheLead) {
    EffectsVolumeWriter sfx;
    // Both samples last far longer than the 800 ms before the averaged mix is checked, so neither
    // can end and change the sums.
    sfx.AddAudio(1, 22050, kMono16, Constant16(1000, 200000));
    sfx.AddAudio(2, 22050, kMono16, Constant16(3000, 200000));
    WriteEffects(sfx);
    AudioWin& audio = Start();
    ASSERT_GT(audio.Play(1, 0, 127, 0, 0), 0);
    Advance(300);
    ASSERT_EQ(audio.QueuedBuffers(), 4);
    // Counts the buffers captured so far, which is also the index of the first one still queued.
    const size_t playing = HostWaveCapture().size() / audio.DacSize();
    ASSERT_GT(audio.Play(2, 0, 127, 0, 0), 0);
    Advance(500);
    const std::vector<int16_t> got = Capture16();
    const size_t perBuffer = audio.DacSize() / 2;
    // The 2 is the lead. With four buffers queued, the new sample has to appear in the third of
    // them, not behind the whole queue.
    const size_t first = (playing + 2) * perBuffer;
    ASSERT_GT(got.size(), first + perBuffer);
    EXPECT_EQ(got[first - 1], 1000);
    EXPECT_EQ(got[first], 500 + 1500); // averaged
    // Saturating addition instead.
    audio.SetAutoVolAdjust(0);
    // Buffers queued before the switch still hold the average, so only the newest end of the
    // capture is checked: 1000 + 3000 = 4000.
    Advance(500);
    EXPECT_EQ(Capture16().back(), 4000);
}

TEST_F(AudioFixture, LoopingCompressedSampleRestartsWithItsPredictorsReset) {
    EffectsVolumeWriter sfx;
    // Kind 1, 16-bit: each code 5 adds 64.
    sfx.AddAudio(4, 22050, kMono16 | 1, std::string(4, char(5)));
    WriteEffects(sfx);
    AudioWin& audio = Start();
    // 8 decoded bytes: 0 ticks + 1.
    ASSERT_EQ(audio.Play(4, 1, 127, 0, 0), 1);
    Advance(100);
    const std::vector<int16_t> got = Capture16();
    ASSERT_GE(got.size(), 12u);
    // Were the predictor kept at the restart, the fifth value would be 256 + 64 = 320 instead of
    // 64.
    const std::vector<int16_t> expect = {64, 128, 192, 256, 64, 128, 192, 256, 64, 128, 192, 256};
    EXPECT_EQ(std::vector<int16_t>(got.begin(), got.begin() + 12), expect);
    EXPECT_EQ(audio.GetActiveCount(), 1);
}

TEST_F(AudioFixture, EightSamplesAtMostAndOneSampleOnce) {
    EffectsVolumeWriter sfx;
    for (uint16_t n = 1; n <= 9; ++n)
        sfx.AddAudio(n, 22050, kMono16, Constant16(100, 50000));
    WriteEffects(sfx);
    AudioWin& audio = Start();
    // No time passes between these calls, so no sample can end and make room for the ninth.
    for (int n = 1; n <= 8; ++n)
        EXPECT_GT(audio.Play(n, 0, 127, 0, 0), 0) << n;
    EXPECT_EQ(audio.Play(9, 0, 127, 0, 0), 0);
    EXPECT_EQ(audio.Play(3, 0, 127, 0, 0), 0); // playing already
    // The refused calls have neither added a sample nor stopped one.
    EXPECT_EQ(audio.GetActiveCount(), 8);
    EXPECT_EQ(audio.Play(77, 0, 127, 0, 0), 0); // not found anywhere
}

TEST_F(AudioFixture, PositionsFollowTheClockAndStandStillWhilePaused) {
    EffectsVolumeWriter sfx;
    sfx.AddAudio(1, 22050, kMono16, Constant16(100, 100000));
    WriteEffects(sfx);
    AudioWin& audio = Start();
    ASSERT_GT(audio.Play(1, 0, 127, 0, 0), 0);
    Advance(500);
    // Starts at a value no position has, so a call that leaves it unwritten is noticed.
    int32_t ticks = -1;
    ASSERT_EQ(audio.GetPosition(1, &ticks, 0), 1);
    // Positions count 60 ticks a second: 500 ms are 30 ticks. The paused 500 ms add nothing, and
    // the 250 ms after Resume add 15, which makes 45.
    EXPECT_EQ(ticks, 30);
    EXPECT_EQ(audio.Pause(1, 0), 1);
    Advance(500);
    ASSERT_EQ(audio.GetPosition(1, &ticks, 0), 1);
    EXPECT_EQ(ticks, 30);
    EXPECT_EQ(audio.Resume(1, 0), 1);
    Advance(250);
    ASSERT_EQ(audio.GetPosition(1, &ticks, 0), 1);
    EXPECT_EQ(ticks, 45);
    EXPECT_EQ(audio.GetPosition(2, &ticks, 0), 0);
}

TEST_F(AudioFixture, FadeToSilenceStopsTheSampleAfterItsSteps) {
    EffectsVolumeWriter sfx;
    sfx.AddAudio(1, 22050, kMono16, Constant16(8000, 200000));
    WriteEffects(sfx);
    AudioWin& audio = Start();
    ASSERT_GT(audio.Play(1, 0, 127, 0, 0), 0);
    Advance(100);
    // 13 steps of 10 every 6 ticks: 78 ticks.
    EXPECT_EQ(audio.Fade(1, 0, 6, 10, 1, 0), 1);
    // 1000 ms are 60 of the 78 ticks, so the fade is still under way. The 800 ms that follow take
    // it past its end, where the sample stops.
    Advance(1000);
    EXPECT_EQ(audio.GetActiveCount(), 1);
    int32_t fading = -1;
    ASSERT_EQ(audio.GetVolume(1, &fading, 0), 1);
    EXPECT_LT(fading, 127); // the current value of the fade
    EXPECT_GT(fading, 0);
    Advance(800);
    EXPECT_EQ(audio.GetActiveCount(), 0);
    // Step 0 sets the target at once; a missing sample answers 1.
    ASSERT_GT(audio.Play(1, 0, 127, 0, 0), 0);
    // The 0 returned here tells a volume set at once from a fade that was started, which answers
    // 1.
    EXPECT_EQ(audio.Fade(1, 40, 6, 0, 0, 0), 0);
    int32_t volume = -1;
    ASSERT_EQ(audio.GetVolume(1, &volume, 0), 1);
    EXPECT_EQ(volume, 40);
    EXPECT_EQ(audio.Fade(9, 0, 6, 10, 1, 0), 1);
}

TEST_F(AudioFixture, DamagedHeaderIsRefusedByNumber) {
    EffectsVolumeWriter sfx;
    // The header claims 4000 bytes while only 8 samples follow it.
    sfx.AddEntry(5, QelSampleBytes(22050, kMono16, Constant16(1, 8), 0, 4000)); // size too big
    WriteEffects(sfx);
    AudioWin& audio = Start();
    EXPECT_FATAL(audio.Play(5, 0, 127, 0, 0), 255, "Invalid audio file format: 5");
    EXPECT_EQ(audio.GetActiveCount(), 0);
}

TEST(AudioWinSubmits, CountsStayWithinTheRing) {
    struct Case {
        int32_t min, max, lead;
        uint32_t audioSize, dacSize;
        AudioWin::SubmitCounts expect;
    };
    // With the same audio size, buffers of 16384 bytes instead of 4096 lower the maximum from 24
    // to 6. A buffer as large as the whole audio size leaves a ring of one, and the lead drops to
    // 0. A lead that is too large becomes the maximum less one: 7 with a maximum of 5 gives 4.
    const Case cases[] = {
        {4, 24, 2, 0x10000, 4096, {4, 24, 2}},     {4, 24, 2, 0x10000, 16384, {4, 6, 2}},
        {4, 24, 9, 0x10000, 65536, {1, 1, 0}},     // the cap would be negative
        {70, 80, 2, 0x1000000, 4096, {60, 60, 2}}, // at most the 60 headers
        {8, 4, 2, 0x10000, 4096, {8, 8, 2}},       // raised to min
        {4, 5, 7, 0x10000, 4096, {4, 5, 4}},       // lead below max
    };
    for (const Case& c : cases) {
        const AudioWin::SubmitCounts got =
            AudioWin::ClampSubmits(c.min, c.max, c.lead, c.audioSize, c.dacSize);
        EXPECT_EQ(got.minSubmits, c.expect.minSubmits) << c.max << " " << c.dacSize;
        EXPECT_EQ(got.maxSubmits, c.expect.maxSubmits) << c.max << " " << c.dacSize;
        EXPECT_EQ(got.leadSubmits, c.expect.leadSubmits) << c.max << " " << c.dacSize;
    }
}

} // namespace
