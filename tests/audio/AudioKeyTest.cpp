// Message-keyed samples and their lip-sync, through the kernel's service object alone, and
// samples in memory swapped to a file while they play.
#include "AudioFixture.h"

#include "KernelInterface.h"
#include "ResourceFiles.h"

namespace {

// Plays samples on the null device and compares what it captured with the generated data, sample
// by sample or by counting a constant value. Each test writes its volumes, maps or patch files
// first, then calls Start, and moves the virtual clock with Advance, which also services the
// audio. Speech and lip-sync share a key of module and four numbers, so a line's cues are fetched
// with the key that played it.
constexpr int kModule = 100;

TEST_F(AudioFixture, ServiceObjectPlaysByNumberAndByKeyIntoTheDevice) {
    EffectsVolumeWriter sfx;
    sfx.AddAudio(5, 22050, kQel16Bit, Constant16(1234, 3000));
    WriteEffects(sfx);
    SpeechVolumeWriter aud(8);
    aud.Add(1, 2, 3, 4, QelSampleBytes(22050, kQel16Bit, Constant16(-777, 3000)),
            SyncBlockBytes({{10, 1}, {20, 5}}));
    WriteSpeech(kModule, aud);
    Start();
    KernelInterface ki;
    ASSERT_GT(ki.AudioPlay(5, 0, 127, 0, 0), 0);
    // 3000 samples at 22050 Hz last about 136 ms, so 500 ms plays them to the end.
    Advance(500);
    std::vector<int16_t> got = Capture16();
    ASSERT_GE(got.size(), 3000u);
    EXPECT_EQ(std::count(got.begin(), got.end(), 1234), 3000);

    // Emptied so that the next capture starts with the speech and holds nothing of the effect.
    HostWaveCaptureClear();
    ASSERT_GT(ki.AudioPlay36(kModule, 1, 2, 3, 4, 0, 127, 0), 0);
    int32_t ticks = -1;
    EXPECT_EQ(ki.AudioGetPosition36(kModule, 1, 2, 3, 4, &ticks), 1);
    Advance(500);
    got = Capture16();
    EXPECT_EQ(std::count(got.begin(), got.end(), -777), 3000);
    EXPECT_EQ(ki.AudioPlay36(kModule, 1, 2, 3, 5, 0, 127, 0), 0); // not listed

    // The play prepared the line's lip-sync: the start only rewinds it.
    int16_t status = 9, time = 0, cue = 0;
    EXPECT_EQ(ki.SyncStart36(kModule, 1, 2, 3, 4, &status), 1);
    EXPECT_EQ(status, 0);
    ki.SyncNext(&time, &cue);
    EXPECT_EQ(time, 10);
    EXPECT_EQ(cue, 1);
    ki.SyncNext(&time, &cue);
    EXPECT_EQ(time, 20);
    EXPECT_EQ(cue, 5);
    ki.SyncNext(&time, &cue);
    EXPECT_EQ(time, -1);
    EXPECT_EQ(cue, -1);
    // The preset 3 shows that a call after the end leaves time unwritten; a repeated end would
    // give -1.
    time = cue = 3;
    ki.SyncNext(&time, &cue); // nothing new after the end
    EXPECT_EQ(time, 3);
    EXPECT_EQ(ki.SyncStart36(kModule, 9, 2, 3, 4, &status), -1);
    EXPECT_EQ(status, -1);
}

TEST_F(AudioFixture, PatchFilesByKeyAndShortLipSyncBlocks) {
    // The file names spell the key in base 36: 100 is 2 * 36 + 28, hence 02S, followed by 01, 01,
    // 01 and 1. The two names differ only in their first letter.
    const std::filesystem::path patch = install.Path("PATCH");
    std::string error;
    // The speech of key (100, 1, 1, 1, 1) and its lip-sync as patch files.
    ASSERT_TRUE(WriteNamedPatch(patch, "A02S0101.011", kResAudio36,
                                QelSampleBytes(11025, kQel16Bit, Constant16(55, 500)), &error));
    ASSERT_TRUE(
        WriteNamedPatch(patch, "S02S0101.011", kResSync36, SyncListBytes({{3, 4}}), &error));
    // A map entry whose lip-sync block is shorter than 2 bytes.
    SpeechVolumeWriter aud;
    aud.Add(7, 7, 7, 7, QelSampleBytes(11025, 0, std::string(100, '\x80')), std::string(1, 'x'));
    WriteSpeech(kModule, aud);
    AudioWin& audio = Start();
    ASSERT_GT(audio.Play36(kModule, 1, 1, 1, 1, 0, 127, 0), 0);
    Advance(300);
    std::vector<int16_t> got = Capture16();
    EXPECT_EQ(std::count(got.begin(), got.end(), 55), 500);
    int16_t status = 0, time = 0, cue = 0;
    EXPECT_EQ(audio.StartSync36(kModule, 1, 1, 1, 1, &status), 1);
    audio.NextSync(&time, &cue);
    EXPECT_EQ(time, 3);
    EXPECT_EQ(cue, 4);
    EXPECT_EQ(audio.StartSync36(kModule, 7, 7, 7, 7, &status), -1);
    // The failed start also leaves no lip-sync data behind from the key started before it.
    EXPECT_EQ(audio.Sync().Data().Number(), 0);
}

TEST_F(AudioFixture, ReleasingSampleMemorySwapsToAFileWithoutAGap) {
    std::vector<int16_t> ramp(40000);
    // Neighbouring samples differ, so a gap, a repeat or a shift at the swap breaks the comparison
    // below.
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<int16_t>(i % 5000);
    ResVolumeWriter set0;
    set0.Add(kResAudio, 20, QelSampleBytes(22050, kQel16Bit, Pcm16Bytes(ramp)),
             EntryPacking::kStored);
    install.WriteVolumeSet(0, set0);
    install.WritePatch(kResMap, 65535, EffectsVolumeWriter().Index());
    AudioWin& audio = Start();
    ASSERT_GT(audio.Play(20, 0, 127, 0, 0), 0);
    EXPECT_EQ(audio.CountStreamedSamples(), 0);
    Advance(200);
    // After 200 ms only about 4410 of the 40000 samples are due, so the swap happens in the middle
    // of the play.
    EXPECT_EQ(audio.ReleaseSampleMemory(-1), 1);
    EXPECT_EQ(audio.CountStreamedSamples(), 1);
    EXPECT_EQ(install.Mgr().Find(kResAudio, 20), 0);
    // The whole sample lasts about 1.8 seconds, less than the 2.2 seconds run in total.
    Advance(2000);
    EXPECT_EQ(audio.GetActiveCount(), 0);
    const std::vector<int16_t> got = Capture16();
    ASSERT_GE(got.size(), ramp.size());
    EXPECT_TRUE(std::equal(ramp.begin(), ramp.end(), got.begin()));
    // The sample has ended, so there is nothing left to release.
    EXPECT_EQ(audio.ReleaseSampleMemory(-1), 0);
}

} // namespace
