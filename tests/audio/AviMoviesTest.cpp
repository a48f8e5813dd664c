// The kernel's AVI slots through the service object: the movie found in the folders of
// "MovieDir", the exact command strings with the file name quoted, the slot states up to
// the notification, and the checked slot numbers, names and paths.
#include "AlertLog.h"
#include "AviMoviePlayer.h"
#include "AviWriter.h"
#include "KernelInterface.h"
#include "ResourceInstall.h"
#include "SceneFixture.h"

#include "winapi/HostClock.h"
#include "winapi/Mci.h"
#include "winapi/MessageQueue.h"
#include "winapi/WaveOut.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

class AviMoviesTest : public SceneTest {
protected:
    void SetUp() override {
        HostClockSetVirtual(true);
        HostMciReset();
        SceneTest::SetUp();
        SetAviPlayer(&avi);
    }
    void TearDown() override {
        for (int slot = 0; slot < 10; ++slot)
            avi.Close(slot);
        SetAviPlayer(nullptr);
        HostMciReset();
        SceneTest::TearDown();
    }
    // Two movie folders; the movie is written into the second.
    std::string Folders(const std::string& name, const std::string& bytes) {
        const std::string first = install.Path("CD").string();
        const std::string second = install.Path("MOVIES").string();
        install.Write("CD/readme.txt", "x");
        install.Write("MOVIES/" + name, bytes);
        install.SetKey("MovieDir", {first, second});
        return second + "\\" + name;
    }
    static AviMovieSpec SmallMovie() {
        AviMovieSpec s;
        for (int i = 0; i < 256; ++i)
            s.palette.push_back(static_cast<uint32_t>(i * 0x010101));
        for (int f = 0; f < 5; ++f)
            s.frames.emplace_back(static_cast<size_t>(s.width) * s.height, f);
        return s;
    }
    int PlaneCount() { return Screen().mPlaneList.Count(); }

    ResourceInstall install;
    AlertLog alerts;
    KernelInterface kernel;
    KernelInterface* ki = &kernel;
    AviMoviePlayer avi;
};

TEST_F(AviMoviesTest, AMovieMadeByFfmpegPlaysFromTheSecondFolderToItsEnd) {
    if (std::system("ffmpeg -version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ffmpeg is not installed";
    const std::string folder = install.Path("MOVIES").string();
    install.Write("MOVIES/.keep", "");
    install.Write("CD/.keep", "");
    const std::string command = "ffmpeg -hide_banner -loglevel error -f lavfi -i "
                                "testsrc=size=64x48:rate=10:duration=1 -f lavfi -i "
                                "sine=frequency=440:sample_rate=11025:duration=1 -c:v rawvideo "
                                "-pix_fmt bgr24 -c:a pcm_s16le -y \"" +
                                folder + "/intro.avi\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    install.SetKey("MovieDir", {install.Path("CD").string(), folder});
    const std::string path = folder + "\\intro.avi";
    HostMciClearLog();

    ASSERT_EQ(ki->AVIOpen(0, "intro.avi"), 0);
    EXPECT_EQ(ki->AVIGetState(0), AviMoviePlayer::kOpen);
    EXPECT_EQ(ki->AVIPut(0, 100, 50, 0, 0), 0);
    EXPECT_EQ(ki->AVIGetLength(0), 10);
    EXPECT_EQ(ki->AVIPlay(0, 0, 0, 0, 1), 0);
    EXPECT_EQ(ki->AVIGetState(0), AviMoviePlayer::kPlaying);
    EXPECT_EQ(ki->AVIWaitForEnd(1), 1);
    // The notification reaches the slot through the window procedure.
    ki->AVIWaitForEnd(1);
    HostClockAdvance(10);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&m);
    EXPECT_EQ(ki->AVIGetState(0), AviMoviePlayer::kFinished);
    EXPECT_EQ(ki->AVIClose(0), 0);
    const std::vector<std::string> want = {
        "open \"" + path + "\" alias zilMovie0 wait",
        "where zilMovie0 source max wait",
        "put zilMovie0 destination at 100 50 64 48 wait",
        "status zilMovie0 length wait",
        "play zilMovie0 notify",
        "close zilMovie0",
    };
    EXPECT_EQ(HostMciLog(), want);
}

TEST_F(AviMoviesTest, CommandStringsAreSentExactly) {
    Folders("m.avi", AviFileBytes(SmallMovie()));
    ASSERT_EQ(ki->AVIOpen(4, "m.avi"), 0);
    HostMciClearLog();
    EXPECT_EQ(ki->AVIPause(4), 8);             // not playing: no command
    EXPECT_EQ(ki->AVIPlay(4, 10, 5, 0, 1), 0); // a range backwards plays the whole movie
    EXPECT_EQ(ki->AVIPause(4), 0);
    EXPECT_EQ(ki->AVIResume(4), 0);
    EXPECT_EQ(ki->AVISeek(4, 2), 0);
    EXPECT_EQ(ki->AVICue(4, 1), 0);
    EXPECT_EQ(ki->AVIStop(4), 0);
    EXPECT_EQ(ki->AVIGetState(4), AviMoviePlayer::kStopped);
    EXPECT_EQ(ki->AVIPause(4), 8);
    EXPECT_EQ(ki->AVIPlay(4, 1, 3, 2, 0), 0); // in the game window, waiting
    EXPECT_EQ(ki->AVIGetPosition(4), 3);
    EXPECT_EQ(ki->AVIGetFramesSkipped(4), 0);
    EXPECT_EQ(ki->AVIPutDoubled(4, 0, 0), 0);
    EXPECT_EQ(ki->AVIPut(4, 5, 6, 0, 30), 0); // a width of 0 takes the source size
    ki->AVISetPalette(4);
    const std::vector<std::string> log = HostMciLog();
    ASSERT_GE(log.size(), 15u);
    EXPECT_EQ(log[0], "play zilMovie4 notify");
    EXPECT_EQ(log[1], "pause zilMovie4");
    EXPECT_EQ(log[2], "resume zilMovie4");
    EXPECT_EQ(log[3], "seek zilMovie4  to 2");
    EXPECT_EQ(log[4], "cue zilMovie4 output to 1");
    EXPECT_EQ(log[5], "stop zilMovie4");
    EXPECT_EQ(log[6].rfind("window zilMovie4 handle ", 0), 0u);
    EXPECT_EQ(log[7], "play zilMovie4 from 1 to 3 wait");
    EXPECT_EQ(log[8], "status zilMovie4 position wait");
    EXPECT_EQ(log[9], "status zilMovie4 frames skipped wait");
    EXPECT_EQ(log[10], "where zilMovie4 source max wait");
    EXPECT_EQ(log[11], "put zilMovie4 destination at 0 0 64 48 wait"); // doubled
    EXPECT_EQ(log[12], "where zilMovie4 source max wait");
    EXPECT_EQ(log[13], "put zilMovie4 destination at 5 6 32 24 wait");
    EXPECT_EQ(log[14], "setvideo zilMovie4 palette handle to wait");
}

TEST_F(AviMoviesTest, SlotsNamesAndPathsAreChecked) {
    Folders("m.avi", AviFileBytes(SmallMovie()));
    HostMciClearLog();
    // Slot numbers outside 0 to 9 answer as a closed slot, sending nothing.
    for (int32_t slot : {-1, 10, 1000}) {
        EXPECT_EQ(ki->AVIOpen(slot, "m.avi"), 2);
        EXPECT_EQ(ki->AVIClose(slot), 0);
        EXPECT_EQ(ki->AVIPut(slot, 0, 0, 0, 0), 0);
        EXPECT_EQ(ki->AVIPlay(slot, 0, 0, 0, 1), 0);
        EXPECT_EQ(ki->AVIStop(slot), 7);
        EXPECT_EQ(ki->AVIPause(slot), 8);
        EXPECT_EQ(ki->AVISeek(slot, 1), 8);
        EXPECT_EQ(ki->AVIResume(slot), 9);
        EXPECT_EQ(ki->AVIGetLength(slot), 0);
        EXPECT_EQ(ki->AVIGetState(slot), 0);
    }
    // A name with a quote (even of a file that is there), a path past the buffer, a movie
    // in no folder.
    install.Write("MOVIES/m\".avi", AviFileBytes(SmallMovie()));
    EXPECT_EQ(ki->AVIOpen(0, "m\".avi"), 2);
    const std::string longName = std::string(240, 'a') + ".avi"; // the path is past 260
    install.Write("MOVIES/" + longName, AviFileBytes(SmallMovie()));
    EXPECT_EQ(ki->AVIOpen(0, longName.c_str()), 2);
    EXPECT_EQ(ki->AVIOpen(0, "none.avi"), 2);
    EXPECT_TRUE(HostMciLog().empty());
    // A notification with no current movie changes nothing.
    avi.OnNotify();
    EXPECT_EQ(avi.CurrentMovie(), -1);
    // No folder at all.
    install.SetKey("MovieDir", {});
    EXPECT_EQ(ki->AVIOpen(0, "m.avi"), 2);
}

TEST_F(AviMoviesTest, EachSlotHasItsOwnPlane) {
    Folders("m.avi", AviFileBytes(SmallMovie()));
    const int planes = PlaneCount();
    ASSERT_EQ(ki->AVIOpen(0, "m.avi"), 0);
    ASSERT_EQ(ki->AVIOpen(1, "m.avi"), 0);
    ki->AVIPut(0, 0, 0, 0, 0);
    ki->AVIPut(0, 10, 10, 0, 0); // replaces slot 0's plane
    ki->AVIPut(1, 200, 10, 0, 0);
    Frame();
    EXPECT_EQ(PlaneCount(), planes + 2);
    ASSERT_EQ(ki->AVIOpen(2, "m.avi"), 0);
    ki->AVIClose(2); // no plane: none removed
    Frame();
    EXPECT_EQ(PlaneCount(), planes + 2);
    ki->AVIClose(0);
    Frame();
    EXPECT_EQ(PlaneCount(), planes + 1);
    ki->AVIClose(1);
    Frame();
    EXPECT_EQ(PlaneCount(), planes);
}

TEST_F(AviMoviesTest, TheMovieShowsInTheGameWindowAtItsPlaceWithItsSound) {
    // Frame f: the left half grey 10 + f, the right half grey 100; a second of 8-bit sound
    // at a level well off silence.
    AviMovieSpec s = SmallMovie();
    for (int f = 0; f < 5; ++f)
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                s.frames[f][static_cast<size_t>(y) * s.width + x] =
                    static_cast<uint32_t>(x < s.width / 2 ? 10 + f : 100);
    s.soundRate = 11025;
    s.sound.assign(11025 / 2, 0xC0);
    Folders("m.avi", AviFileBytes(s));
    HostWaveCaptureClear();
    ASSERT_EQ(ki->AVIOpen(0, "m.avi"), 0);
    // Twice the source size at (100, 50): 64 x 48 pixels.
    ASSERT_EQ(ki->AVIPut(0, 100, 50, 64, 48), 0);
    const uint32_t outside = Captured(99, 60);
    EXPECT_EQ(Captured(100, 50), 0xFF0A0A0Au) << "the first frame is on view once put";
    ASSERT_EQ(ki->AVIPlay(0, 0, 0, 2, 1), 0);
    ASSERT_EQ(ki->AVIWaitForEnd(1), 1);
    // The last frame fills the placed rectangle, scaled; around it the game's picture.
    const struct {
        int32_t x, y;
        uint32_t colour;
    } probes[] = {{100, 50, 0xFF0E0E0Eu}, {131, 97, 0xFF0E0E0Eu}, {132, 50, 0xFF646464u},
                  {163, 97, 0xFF646464u}, {99, 60, outside},      {164, 60, Captured(164, 60)}};
    for (const auto& p : probes)
        EXPECT_EQ(Captured(p.x, p.y), p.colour) << p.x << "," << p.y;
    EXPECT_NE(Captured(164, 60), 0xFF646464u);
    EXPECT_NE(Captured(100, 98), 0xFF0E0E0Eu);
    // The sound came out of the wave output, mixed to 16 bits: 0xC0 is 64 steps above the
    // 8-bit silence.
    const std::vector<uint8_t> bytes = HostWaveCapture();
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    EXPECT_GT(std::count(samples.begin(), samples.end(), int16_t{64 << 8}), 10000);
    EXPECT_EQ(ki->AVIClose(0), 0);
    HostWaveCaptureClear();
}

TEST_F(AviMoviesTest, AMovieOfAnotherCodecFailsToOpen) {
    AviMovieSpec s = SmallMovie();
    s.codec = "XVID";
    Folders("x.avi", AviFileBytes(s));
    EXPECT_EQ(ki->AVIOpen(0, "x.avi"), 2);
    EXPECT_EQ(ki->AVIGetState(0), 0);
}

} // namespace
