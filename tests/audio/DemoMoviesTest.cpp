// The demo installation's movies play to their end with their sound through the
// digital-audio manager (waveOut on the null device) and their frames on the screen.
#include "DemoMovies.h"
#include "AudioWin.h"
#include "AviMoviePlayer.h"
#include "MovieFixture.h"
#include "TimeMgr.h"
#include "WindowsSettings.h"

#include "winapi/WaveOut.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

class DemoMoviesTest : public MovieTest {
protected:
    void SetUp() override {
        MovieTest::SetUp();
        std::string error;
        ASSERT_TRUE(WriteDemoMovies(install.Path(""), &error)) << error;
        install.Start();
        HostWaveCaptureClear();
        // As after the start-up's device check: no DirectSound, the message poll feeds
        // the waveOut manager.
        mSavedDirectSound = useDirectSound;
        useDirectSound = 0;
        mSavedTime = gTimeMgr;
        mTime.reset(new ("Test", __LINE__) WinTimeMgr(false));
        gTimeMgr = mTime.get();
        mAudio.reset(new ("Test", __LINE__) AudioWin());
        ASSERT_EQ(mAudio->Init(), 1);
        gAudioMgr = mAudio.get();
    }
    void TearDown() override {
        player.Close();
        gAudioMgr = nullptr;
        mAudio.reset();
        gTimeMgr = mSavedTime;
        useDirectSound = mSavedDirectSound;
        HostWaveCaptureClear();
        MovieTest::TearDown();
    }
    // Samples of the capture louder than the given level.
    static size_t Loud(int level) {
        const std::vector<uint8_t> bytes = HostWaveCapture();
        std::vector<int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return static_cast<size_t>(std::count_if(
            samples.begin(), samples.end(), [&](int16_t s) { return s > level || s < -level; }));
    }

    std::unique_ptr<WinTimeMgr> mTime;
    TimeMgr* mSavedTime = nullptr;
    int mSavedDirectSound = 0;
    std::unique_ptr<AudioWin> mAudio;
};

TEST_F(DemoMoviesTest, TheDemoMoviesPlayWithTheirSound) {
    for (uint16_t movie : {kDemoMovie, kDemoShortMovie}) {
        HostWaveCaptureClear();
        ki->VMDInit(160, 140, 0, 0, 0, 0);
        ASSERT_EQ(ki->VMDOpen(std::to_string(movie).c_str(), -1, 0), 0) << movie;
        const DWORD start = timeGetTime();
        EXPECT_EQ(ki->VMDPlay(0, -1, -1), 1) << movie;
        EXPECT_EQ(ki->VMDGetStatus(), kVmdFinished);
        EXPECT_EQ(player.BadReads(), 0);
        // Played in about its own time: three seconds of frames at 15 a second.
        if (movie == kDemoMovie) {
            EXPECT_NEAR(static_cast<double>(timeGetTime() - start), 3000.0, 600.0);
        }
        // The frame is on the screen, and the sound came out.
        EXPECT_NE(CapturedLevel(160 + 100, 140 + 50) | Captured(160 + 100, 140 + 50), 0u);
        EXPECT_GT(Loud(2000), 1000u) << movie;
        ki->VMDClose();
        EXPECT_TRUE(alerts.alerts.empty());
    }
}

TEST_F(DemoMoviesTest, TheDemoAviPlaysFromTheMovieFolderOfTheConfiguration) {
    install.SetKey("MovieDir", {"MOVIES"}); // as the configuration template has it
    AviMoviePlayer avi;
    SetAviPlayer(&avi);
    ASSERT_EQ(ki->AVIOpen(0, "DEMO.AVI"), 0);
    EXPECT_EQ(ki->AVIGetLength(0), 30);
    EXPECT_EQ(ki->AVIPut(0, 240, 190, 0, 0), 0);
    EXPECT_EQ(ki->AVIPlay(0, 0, 0, 0, 1), 0);
    EXPECT_EQ(ki->AVIWaitForEnd(1), 1);
    EXPECT_EQ(ki->AVIGetPosition(0), 29);
    EXPECT_EQ(ki->AVIClose(0), 0);
    SetAviPlayer(nullptr);
}

TEST_F(DemoMoviesTest, ASoundThatStandsStillHandsTheTimeToTheClock) {
    // With DirectSound marked in use the message poll never feeds the waveOut manager: the
    // stream stands, and the movie still ends.
    useDirectSound = 1;
    ASSERT_EQ(ki->VMDOpen("1001", -1, 0), 0);
    EXPECT_EQ(ki->VMDPlay(0, -1, -1), 1);
    EXPECT_EQ(ki->VMDGetStatus(), kVmdFinished);
    useDirectSound = 0;
}

} // namespace
