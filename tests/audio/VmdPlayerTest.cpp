// The VMD player through the service object's operations: frames land in the frame
// bitmap, stop frames, steps and events end play with their codes and states, late frames
// are left out at most four in a row, bad frames are passed over, the report and mosaics.
#include "EventMgr.h"
#include "FatalHook.h"
#include "KernelEvent.h"
#include "MovieFixture.h"
#include "Singletons.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

TEST_F(MovieTest, EveryFrameOfEveryMethodLandsInTheFrameBitmap) {
    WriteMovie(700, PatternMovie(12));
    ASSERT_EQ(ki->VMDOpen("700.vmd", -1, 0), 0);
    EXPECT_EQ(ki->VMDGetStatus(), kVmdOpen);
    EXPECT_EQ(ki->VMDGetWidth(), kWidth);
    EXPECT_EQ(ki->VMDGetFrameCount(), 12);
    for (int f = 0; f < 12; ++f) {
        // A step of 1 stops after each frame.
        EXPECT_EQ(ki->VMDPlay(kStep, 1, -1), kStep) << f;
        EXPECT_EQ(ki->VMDGetStatus(), kVmdPaused);
        EXPECT_EQ(ki->VMDGetFrameNumber(), f + 1);
        EXPECT_TRUE(Bitmap() == FramePixels(f)) << "frame " << f;
    }
    EXPECT_EQ(ki->VMDPlay(kStep, 1, -1), 1);
    EXPECT_EQ(ki->VMDGetStatus(), kVmdFinished);
    EXPECT_EQ(ki->VMDGetFrameNumber(), 13);
    EXPECT_EQ(player.BadReads(), 0);
    EXPECT_TRUE(alerts.alerts.empty());
    ki->VMDClose();
    EXPECT_EQ(ki->VMDGetStatus(), kVmdClosed);
}

TEST_F(MovieTest, TheFrameShowsOnTheScreenInTheMoviePalette) {
    VmdWriter w = PatternMovie(3);
    VmdRgb palette{};
    for (int i = 0; i < 256; ++i)
        palette[static_cast<size_t>(3 * i)] = static_cast<uint8_t>(63 - i / 4); // red ramp down
    w.SetPalette(palette);
    WriteMovie(701, w);
    ki->VMDInit(100, 50, 0, 0, 0, 0);
    ASSERT_EQ(ki->VMDOpen("701", 0, 0), 0);
    EXPECT_EQ(ki->VMDPlay(kStop, 2, -1), 1);
    const std::vector<uint8_t> f1 = FramePixels(1);
    // Frame 1 is shown at the movie position through the movie palette.
    for (int x : {0, 13, 40})
        EXPECT_EQ(Captured(100 + x, 50 + 20) >> 16 & 0xFF,
                  static_cast<uint32_t>((63 - f1[20 * kWidth + x] / 4) * 4))
            << x;
}

TEST_F(MovieTest, TheMoviePaletteIsRestrictedAndBoostedAsSet) {
    VmdWriter w = PatternMovie(3);
    VmdRgb palette{};
    for (int i = 0; i < 256; ++i)
        palette[static_cast<size_t>(3 * i + 1)] = 40; // green 40 x 4 = 160 everywhere
    w.SetPalette(palette);
    WriteMovie(710, w);
    ki->VMDInit(0, 0, 0x10, 50, 100, 120); // boost 150 % over entries 100 to 120
    ki->VMDRestrictPalette(10, 200);
    ASSERT_EQ(ki->VMDOpen("710", 0, 0), 0);
    EXPECT_EQ(ki->VMDPlay(kStop, 1, -1), 1);
    const BitmapBlock b = OpenBitmap(player.FrameBitmap().Number(), "Test", __LINE__);
    const Palette p = b.ReadPalette();
    EXPECT_EQ(p[5], (PalColor{0, 0, 0, 0}));     // outside the allowed range: unused
    EXPECT_EQ(p[50], (PalColor{0, 160, 0, 1}));  // allowed
    EXPECT_EQ(p[110], (PalColor{0, 240, 0, 1})); // boosted
    EXPECT_EQ(p[201], (PalColor{0, 0, 0, 0}));
    ki->VMDClose();
    ki->VMDInit(0, 0, 0, 0, 0, 0);
    ki->VMDRestrictPalette(0, 255);
}

TEST_F(MovieTest, OpeningASecondMovieClosesTheFirstWithAnAlert) {
    WriteMovie(711, PatternMovie(3));
    ASSERT_EQ(ki->VMDOpen("711", 0, 0), 0);
    EXPECT_EQ(ki->VMDPlay(kStop, 1, -1), 1);
    ASSERT_EQ(ki->VMDOpen("711", 0, 0), 0);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_NE(alerts.alerts[0].find("VMD 711 not closed!\nClosing 711"), std::string::npos);
    EXPECT_EQ(ki->VMDGetStatus(), kVmdOpen);
    EXPECT_EQ(ki->VMDGetFrameNumber(), 0);
}

TEST_F(MovieTest, APausedMovieKeepsItsPlaceOnTheClock) {
    WriteMovie(712, PatternMovie(6));
    ASSERT_EQ(ki->VMDOpen("712", 0, 0), 0);
    EXPECT_EQ(ki->VMDPlay(kStop, 3, -1), 1);
    player.SetPaused(1);
    EXPECT_EQ(ki->VMDGetStatus(), kVmdPaused);
    // A long time away does not make the rest of the movie late.
    HostClockAdvance(60000);
    player.SetPaused(0);
    EXPECT_EQ(ki->VMDGetStatus(), kVmdPlaying);
    EXPECT_EQ(ki->VMDPlay(0, -1, -1), 1);
    EXPECT_EQ(ki->VMDGetFramesSkipped(), 0);
}

TEST_F(MovieTest, StopFramesAndStepsPauseAndPlayGoesOnFromThere) {
    WriteMovie(702, PatternMovie(10));
    ASSERT_EQ(ki->VMDOpen("702.vmd", -1, 0), 0);
    EXPECT_EQ(ki->VMDPlay(kStop, 4, -1), 1);
    EXPECT_EQ(ki->VMDGetStatus(), kVmdPaused);
    EXPECT_EQ(ki->VMDGetFrameNumber(), 4);
    ScreenItem* item = player.FrameItem();
    ASSERT_NE(item, nullptr);
    // Every third frame, never twice at the same one.
    EXPECT_EQ(ki->VMDPlay(kStep, 3, -1), kStep);
    EXPECT_EQ(ki->VMDGetFrameNumber(), 6);
    EXPECT_EQ(ki->VMDPlay(kStep, 3, -1), kStep);
    EXPECT_EQ(ki->VMDGetFrameNumber(), 9);
    EXPECT_EQ(player.FrameItem(), item); // the planes are not built again
    EXPECT_EQ(ki->VMDPlay(0, -1, -1), 1);
    EXPECT_EQ(ki->VMDGetStatus(), kVmdFinished);
    EXPECT_EQ(ki->VMDGetFrameNumber(), 11); // the silent step past the end
}

// Posts the events at the first clock move after play starts.
struct EventsAt {
    std::vector<KernelEvent> events;
    bool posted = false;
    static void Hook(void* self, DWORD) {
        auto* e = static_cast<EventsAt*>(self);
        if (e->posted || gEventMgr == nullptr)
            return;
        e->posted = true;
        for (const KernelEvent& ev : e->events)
            gEventMgr->Post(ev);
    }
};

KernelEvent Key(uint16_t type, uint32_t code) {
    KernelEvent e;
    e.type = type;
    e.message = code;
    return e;
}

TEST_F(MovieTest, EventsEndPlayWithTheirFlagAndLeaveItPaused) {
    struct Case {
        int32_t flags;
        std::vector<KernelEvent> events;
        int32_t result;
        int32_t state;
    };
    const Case cases[] = {
        {kEsc, {Key(kEventKeyDown, 27)}, kEsc, kVmdPaused},
        {kEsc, {Key(kEventKeyUp, 27)}, kEsc, kVmdPaused},
        // Another key in front hides the Esc.
        {kEsc, {Key(kEventKeyDown, 'a'), Key(kEventKeyDown, 27)}, 1, kVmdFinished},
        {kEsc | kMouse, {Key(kEventKeyDown, 27), Key(kEventMouseDown, 0)}, kMouse, kVmdPaused},
        {kEsc, {Key(kEventMouseDown, 0)}, 1, kVmdFinished},
        {8, {Key(kEventHotRect, 3)}, 8, kVmdPaused},
    };
    for (const Case& c : cases) {
        WriteMovie(703, PatternMovie(6));
        ASSERT_EQ(ki->VMDOpen("703", 0, 0), 0);
        EventsAt at{c.events};
        const int hook = HostClockAddAdvanceHook(&EventsAt::Hook, &at);
        EXPECT_EQ(ki->VMDPlay(c.flags, -1, -1), c.result) << c.flags;
        EXPECT_EQ(ki->VMDGetStatus(), c.state) << c.flags;
        HostClockRemoveAdvanceHook(hook);
        gEventMgr->Flush(kEventAll);
        ki->VMDClose();
    }
}

// Posts a mouse-down and moves the clock on once the step past the end is pending.
struct MouseAtTheEnd {
    VmdMoviePlayer* player;
    int32_t frame;
    bool posted = false;
    static void Hook(void* self, DWORD) {
        auto* m = static_cast<MouseAtTheEnd*>(self);
        if (m->posted || m->player->FrameNumber() != m->frame)
            return;
        m->posted = true;
        gEventMgr->Post(Key(kEventMouseDown, 0));
        HostClockAdvance(10000);
    }
};

TEST_F(MovieTest, AMouseDownInThePassThatEndsTheMovieWins) {
    WriteMovie(704, PatternMovie(4));
    ASSERT_EQ(ki->VMDOpen("704", 0, 0), 0);
    MouseAtTheEnd at{&player, 5};
    const int hook = HostClockAddAdvanceHook(&MouseAtTheEnd::Hook, &at);
    EXPECT_EQ(ki->VMDPlay(kMouse, -1, -1), kMouse);
    HostClockRemoveAdvanceHook(hook);
    EXPECT_TRUE(at.posted);
    EXPECT_EQ(ki->VMDGetFrameNumber(), 5);
    EXPECT_EQ(ki->VMDGetStatus(), kVmdPaused);
}

TEST_F(MovieTest, LateFramesAreLeftOutAtMostFourInARow) {
    WriteMovie(705, PatternMovie(12));
    ki->VMDSetFrameRate(10000); // slices of one sample: every frame is late at once
    ASSERT_EQ(ki->VMDOpen("705", 0, 0), 0);
    EXPECT_EQ(ki->VMDPlay(0, -1, -1), 1);
    // Frames 0 and 1 are shown; of the late ones 2 to 5 are left out, 6 shown, 7 to 10
    // left out, and 11, the last, shown.
    EXPECT_EQ(ki->VMDGetFramesSkipped(), 8);
    ki->VMDClose();
    ki->VMDSetSkip(0);
    ki->VMDSetFrameRate(10000);
    ASSERT_EQ(ki->VMDOpen("705", 0, 0), 0);
    ki->VMDSetSkip(0);
    EXPECT_EQ(ki->VMDPlay(0, -1, -1), 1);
    EXPECT_EQ(ki->VMDGetFramesSkipped(), 0);
}

TEST_F(MovieTest, ASilentMovieIsTimedByItsFrameRate) {
    WriteMovie(706, PatternMovie(6));
    ki->VMDSetFrameRate(15);
    ASSERT_EQ(ki->VMDOpen("706", 0, 0), 0);
    ASSERT_NE(player.Movie(), nullptr);
    EXPECT_EQ(player.Movie()->Rate(), 10000);
    EXPECT_EQ(player.Movie()->SliceSize(), 666);
    const DWORD start = timeGetTime();
    EXPECT_EQ(ki->VMDPlay(0, -1, -1), 1);
    // Six frames and the step past the end at 15 a second: about 0.4 s.
    const DWORD spent = timeGetTime() - start;
    EXPECT_GE(spent, 300u);
    EXPECT_LE(spent, 600u);
    EXPECT_EQ(ki->VMDGetFramesSkipped(), 0);
    ki->VMDClose();
    ki->VMDSetFrameRate(10);
}

TEST_F(MovieTest, TheReportCountsTheBusiestSecondSkipsAndBadFrames) {
    install.SetOptions({"-R"});
    VmdWriter w = PatternMovie(25);
    w.AddRawPart(7, 2, std::string("\x02\x01", 2), 0, {0, 0, 9, 9}); // one bad frame
    WriteMovie(707, w);
    ASSERT_EQ(ki->VMDOpen("707", 0, 0), 0);
    EXPECT_EQ(ki->VMDPlay(0, -1, -1), 1);
    ki->VMDClose();
    // Every frame draws the whole 64 x 48 frame (some 3 KB packed or not): ten frames a
    // second give a busiest second of at least 10 x 1 KB.
    const std::string& r = player.LastReport();
    EXPECT_EQ(r.rfind("\n707.VMD\nMaximum transfer rate:", 0), 0u) << r;
    const int32_t k = std::atoi(r.c_str() + std::strlen("\n707.VMD\nMaximum transfer rate:"));
    EXPECT_GE(k, 10) << r;
    EXPECT_NE(r.find("Frames:25 Skipped:0\nBad read frames skipped:1\nCache size:0 Min bytes "
                     "in cache:0\n"),
              std::string::npos)
        << r;
    install.SetOptions({});
}

TEST_F(MovieTest, BackwardPlayUndoesFramesToTheFirstWithCopiesOnlyBelow50) {
    // 60 frames, each drawing the whole frame: going back from the end restores the copies
    // of frames 49 down to 1; frames 50 on keep none and only step back.
    VmdWriter w(kWidth, kHeight, 60);
    for (int f = 0; f < 60; ++f) {
        w.SetFramePixels(f, FramePixels(f));
        VmdPictureSpec spec;
        spec.right = kWidth - 1;
        spec.bottom = kHeight - 1;
        w.AddPicture(f, spec);
    }
    WriteMovie(709, w);
    ki->VMDSetFrameRate(10000);
    ASSERT_EQ(ki->VMDOpen("709", 0, 0), 0);
    EXPECT_EQ(ki->VMDPlay(0x80, -1, -1), 1);
    EXPECT_EQ(ki->VMDGetStatus(), kVmdFinished);
    EXPECT_LT(ki->VMDGetFrameNumber(), 0);
    EXPECT_TRUE(Bitmap() == FramePixels(0));
    EXPECT_EQ(player.BadReads(), 0);
    ki->VMDSetFrameRate(10);
}

TEST_F(MovieTest, MosaicsCoarsenTheFrame) {
    WriteMovie(708, PatternMovie(3));
    ASSERT_EQ(ki->VMDOpen("708", 0, 0), 0);
    ASSERT_NE(ki->VMDInitBlobs(), nullptr);
    // Corners given as left, top, right, bottom.
    EXPECT_EQ(ki->VMDAddBlob(8, 8, 8, 39, 31), 0);
    EXPECT_EQ(ki->VMDPlay(kStop, 2, -1), 1);
    const std::vector<uint8_t> got = Bitmap();
    const std::vector<uint8_t> want = FramePixels(1);
    for (int y = 8; y <= 31; ++y)
        for (int x = 8; x <= 39; ++x) {
            const int bx = 8 + (x - 8) / 8 * 8, by = 8 + (y - 8) / 8 * 8;
            ASSERT_EQ(got[static_cast<size_t>(y) * kWidth + x],
                      want[static_cast<size_t>(by) * kWidth + bx])
                << x << "," << y;
        }
    // Outside the rectangle the frame is as drawn.
    EXPECT_EQ(got[5 * kWidth + 50], want[5 * kWidth + 50]);
    EXPECT_EQ(got[40 * kWidth + 3], want[40 * kWidth + 3]);
    ki->VMDClose();
    // The list went with its movie: no list without a movie.
    EXPECT_EQ(ki->VMDAddBlob(8, 0, 0, 10, 10), -1);
    EXPECT_EQ(ki->VMDInitBlobs(), nullptr);
}

} // namespace
