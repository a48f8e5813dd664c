// Values from scripts and data outside their ranges: volumes, empty looping samples, the
// tracked sample when a sample below it goes, and lip-sync lists without their end.
#include "AudioFixture.h"

#include "ResourceFiles.h"

namespace {

TEST_F(AudioFixture, VolumesAreClampedOnBothSidesAndEmptyLoopsRefused) {
    EffectsVolumeWriter sfx;
    sfx.AddAudio(1, 22050, kQel16Bit, Constant16(1000, 20000));
    sfx.AddAudio(2, 22050, kQel16Bit, std::string(3, 'x')); // rounds down to no data
    WriteEffects(sfx);
    AudioWin& audio = Start();
    ASSERT_GT(audio.Play(1, 0, 127, 0, 0), 0);
    int32_t volume = 0;
    audio.SetVolume(1, -5, 0);
    ASSERT_EQ(audio.GetVolume(1, &volume, 0), 1);
    EXPECT_EQ(volume, 0);
    audio.SetVolume(1, 500, 0);
    ASSERT_EQ(audio.GetVolume(1, &volume, 0), 1);
    EXPECT_EQ(volume, 127);
    EXPECT_EQ(audio.SetGlobalVolume(-1), 0);
    EXPECT_EQ(audio.SetGlobalVolume(1000), 127);
    EXPECT_EQ(audio.Play(2, 1, 127, 0, 0), 0);
    EXPECT_EQ(audio.GetActiveCount(), 1);
}

TEST_F(AudioFixture, TrackedSampleFollowsItsRecordWhenOneBelowGoes) {
    EffectsVolumeWriter sfx;
    sfx.AddAudio(1, 22050, kQel16Bit, Constant16(0, 100000));
    sfx.AddAudio(2, 22050, kQel16Bit, Constant16(8000, 100000));
    WriteEffects(sfx);
    AudioWin& audio = Start();
    ASSERT_GT(audio.Play(1, 0, 127, 0, 0), 0);
    ASSERT_GT(audio.Play(2, 0, 0x80 | 127, 0, 0), 0);
    Advance(300);
    EXPECT_EQ(audio.GetTrackedSample(), 1);
    EXPECT_EQ(audio.Stop(1, 0), 1);
    Advance(300);
    EXPECT_EQ(audio.GetTrackedSample(), 1);
    // Still the tracked one: made quiet, its activity follows.
    audio.SetVolume(2, 0, 0);
    Advance(800);
    EXPECT_EQ(audio.GetTrackedSample(), 0);
    EXPECT_EQ(audio.Stop(2, 0), 1);
    EXPECT_EQ(audio.GetTrackedSample(), 0);
}

TEST_F(AudioFixture, LipSyncEndsWithItsDataWithoutAnEndMarker) {
    std::string list = SyncListBytes({{1, 2}, {3, 4}});
    list.resize(list.size() - 2); // no end marker
    list += "\x05";               // half a word
    std::string error;
    ASSERT_TRUE(WriteNamedPatch(install.Path("PATCH"), "S02S0101.011", kResSync36, list, &error));
    install.WritePatch(kResMap, 65535, EffectsVolumeWriter().Index());
    AudioWin& audio = Start();
    int16_t status = 0, time = 0, cue = 0;
    ASSERT_EQ(audio.StartSync36(100, 1, 1, 1, 1, &status), 1);
    audio.NextSync(&time, &cue);
    audio.NextSync(&time, &cue);
    EXPECT_EQ(time, 3);
    EXPECT_EQ(cue, 4);
    audio.NextSync(&time, &cue);
    EXPECT_EQ(time, -1);
    EXPECT_EQ(cue, -1);
    EXPECT_EQ(audio.Sync().Data().Number(), 0); // released
}

} // namespace
