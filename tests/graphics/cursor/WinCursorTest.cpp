// The software cursor: drawing over the shown picture, hide counts, moves, the frame-out's
// update, the image buffer limit, restriction, save and restore, and smooth following.
#include "CursorFixture.h"

#include "FatalHook.h"
#include "KernelErrorMgr.h"
#include "SaveGame.h"
#include "ScriptedBoxes.h"
#include "WinPalMgr.h"
#include "WindowsSettings.h"

#include "winapi/Cursor.h"
#include "winapi/HostClock.h"
#include "winapi/HostWindows.h"
#include "winapi/MessageBox.h"
#include "winapi/MmTimer.h"

#include <functional>
#include <thread>

namespace {

// Tests the fixture's software cursor through what the window shows, with helpers that compare the
// arrow's whole rectangle. Ink is 220 and Background gives 1 to 200, so no background pixel can
// pass for ink.
class SoftwareCursor : public CursorTest {
protected:
    // The arrow at (100, 100): its image covers (99, 99) to (104, 102).
    void SetUp() override {
        CursorTest::SetUp();
        Cursor().SetView(kArrow, 0, 0);
    }
    // Whether the arrow is shown with its hot spot at (x, y) over the given background.
    ::testing::AssertionResult ArrowShownAt(int32_t x, int32_t y, uint8_t shift = 0) {
        if (Shown(x - 1, y - 1) != Background(x - 1, y - 1, shift))
            return ::testing::AssertionFailure() << "the see-through corner is not background";
        for (int32_t dy = 0; dy < 4; ++dy)
            for (int32_t dx = 0; dx < 6; ++dx)
                if ((dx || dy) && Shown(x - 1 + dx, y - 1 + dy) != kInk)
                    return ::testing::AssertionFailure() << "no ink at +" << dx << ", +" << dy;
        return ::testing::AssertionSuccess();
    }
    // Wants all 24 pixels of the arrow's rectangle to be background, so a half-drawn or half-wiped
    // arrow fails both this and ArrowShownAt.
    bool BackgroundShownAt(int32_t x, int32_t y, uint8_t shift = 0) {
        for (int32_t dy = -1; dy < 3; ++dy)
            for (int32_t dx = -1; dx < 5; ++dx)
                if (Shown(x + dx, y + dy) != Background(x + dx, y + dy, shift))
                    return false;
        return true;
    }
};

TEST_F(SoftwareCursor, DrawsOverTheShownPictureAndCountsHides) {
    EXPECT_EQ(Cursor().GetCursorInfo()->kind, 0);
    EXPECT_EQ(Cursor().GetCursorInfo()->view, kArrow);
    EXPECT_EQ(Cursor().HotSpot(), (Qel_Point{1, 1}));
    EXPECT_TRUE(ArrowShownAt(100, 100));
    EXPECT_EQ(Frame(100, 100), Background(100, 100)); // the frame buffer is left alone

    // Two hides need two releases: one Unhide brings the count from 2 to 1, and the arrow stays
    // away until it reaches 0.
    const struct {
        void (KernelCursor::*call)();
        int count;
        bool shown;
    } steps[] = {{&KernelCursor::Hide, 1, false},
                 {&KernelCursor::Hide, 2, false},
                 {&KernelCursor::Unhide, 1, false},
                 {&KernelCursor::Show, 0, true}};
    for (const auto& step : steps) {
        (Cursor().*step.call)();
        EXPECT_EQ(Cursor().GetHideCount(), step.count);
        EXPECT_EQ(ArrowShownAt(100, 100), step.shown) << "after the step to " << step.count;
        EXPECT_EQ(BackgroundShownAt(100, 100), !step.shown);
    }

    // A hidden cursor only notes its position; it is drawn there when shown.
    Cursor().Hide();
    Cursor().Move(Qel_Point{300, 300}, 0);
    EXPECT_NE(Shown(300, 300), kInk);
    Cursor().Unhide();
    EXPECT_TRUE(ArrowShownAt(300, 300));
}

TEST_F(SoftwareCursor, AnAlertHidesTheCursorWhileItsBoxIsUp) {
    // The cursor source and the box backend take lambdas without captures, so what they need is
    // reached through statics.
    static WinCursor* shownCursor = nullptr;
    shownCursor = &Cursor();
    KernelErrorMgr::SetCursorSource([]() -> KernelCursor* { return shownCursor; });
    static std::function<void()> whileUp;
    int hidesDuringBox = -1;
    bool shownDuringBox = true;
    whileUp = [&] {
        hidesDuringBox = Cursor().GetHideCount();
        shownDuringBox = ArrowShownAt(100, 100);
    };
    HostSetMessageBoxBackend([](HWND, const char*, const char*, UINT) {
        whileUp();
        return IDYES;
    });
    const int answer = KernelErrorMgr::Alert("Go on?");
    HostSetMessageBoxBackend(nullptr);
    KernelErrorMgr::SetCursorSource(nullptr);
    // whileUp holds references to locals of this test, so it is emptied before they go.
    whileUp = nullptr;
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(hidesDuringBox, 1);
    EXPECT_FALSE(shownDuringBox);
    EXPECT_EQ(Cursor().GetHideCount(), 0);
    EXPECT_TRUE(ArrowShownAt(100, 100));
}

TEST_F(SoftwareCursor, OverlappingMovesShowOneRectangleFarMovesTwo) {
    // The arrow at (100, 100) covers 99 to 104 by 99 to 102. At (103, 101) it covers 102 to 107 by
    // 100 to 103, which overlaps, so one joined rectangle is shown; at (300, 200) the old and new
    // places are shown apart; at (1000, 1000) the new place is off the 640 x 480 picture and the
    // wipe alone is shown.
    const struct {
        Qel_Point to;
        uint32_t presentations;
    } cases[] = {{{103, 101}, 1}, {{300, 200}, 2}, {{1000, 1000}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.to.x << ", " << c.to.y);
        Cursor().Move(Qel_Point{100, 100}, 0);
        ASSERT_TRUE(ArrowShownAt(100, 100));
        const uint32_t before = Presentations();
        Cursor().Move(c.to, 0);
        EXPECT_EQ(Presentations() - before, c.presentations);
        EXPECT_EQ(Cursor().Position(), c.to);
        EXPECT_EQ(Shown(99, 100), Background(99, 100)); // the old place is wiped
        if (c.to.x < 640) {
            EXPECT_TRUE(ArrowShownAt(c.to.x, c.to.y));
        }
    }
    // Back in the frame, the cursor is drawn again.
    Cursor().Move(Qel_Point{100, 100}, 0);
    Cursor().Move(Qel_Point{50, 60}, 0);
    EXPECT_TRUE(ArrowShownAt(50, 60));
    EXPECT_TRUE(BackgroundShownAt(100, 100));
}

TEST_F(SoftwareCursor, TheFrameOutShowsTheCursorOverTheNewPicture) {
    // With shift 7 the background at (100, 100) goes from 101 to 108, so a stale copy of the old
    // picture would be noticed.
    PaintFrame(7);
    Screen().ShowRect(Qel_Rect{96, 96, 110, 110});
    EXPECT_TRUE(ArrowShownAt(100, 100, 7));
    EXPECT_EQ(Shown(96, 96), Background(96, 96, 7));
    EXPECT_EQ(Frame(100, 100), Background(100, 100, 7)); // taken out of the frame again
    // What lies under the cursor was read again: hiding shows the new picture.
    Cursor().Hide();
    EXPECT_TRUE(BackgroundShownAt(100, 100, 7));
}

TEST_F(SoftwareCursor, UpdatesCoverTheCursorByWholeFourPixelColumns) {
    Cursor().Move(Qel_Point{8, 50}, 0); // the image starts at x 7
    // The image covers x 7 to 12. The range 5 to 6 widens to the column 4 to 7, which reaches the
    // image though 6 does not; 0 to 2 widens to 0 to 3 and misses it. A hidden cursor is not drawn
    // even where the columns meet.
    const struct {
        Qel_Rect rect;
        bool hidden;
        bool covered;
    } cases[] = {{{5, 40, 6, 60}, false, true},
                 {{0, 40, 2, 60}, false, false},
                 {{5, 40, 6, 60}, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.rect.left << ".." << c.rect.right << (c.hidden ? " hidden" : ""));
        if (c.hidden)
            Cursor().Hide();
        Cursor().BeginUpdate(c.rect);
        Cursor().DrawIntoFrame();
        EXPECT_EQ(Frame(8, 50), c.covered ? kInk : Background(8, 50));
        Cursor().EndUpdate();
        EXPECT_EQ(Frame(8, 50), Background(8, 50));
        if (c.hidden)
            Cursor().Show();
    }
}

TEST_F(SoftwareCursor, EndingAnUpdateNotBegunIsFatal) {
    Cursor().BeginUpdate(Qel_Rect{0, 0, 9, 9});
    Cursor().EndUpdate();
    EXPECT_FATAL(Cursor().EndUpdate(), 255, NumberedReport(kFatalCursorEndWithoutBegin));
}

TEST_F(SoftwareCursor, AnImageLargerThanTheBufferKeepsTheOldOne) {
    // Set before the cursor is made. kTiny needs 4 x 1 = 4 bytes and fits exactly; kBig's width of
    // 10 is rounded up to 12, so it needs 12 x 10 = 120, the figure the message asks for.
    maxCursorSize = 4;
    WinCursor small(Screen().FrameBuffer(), &Screen());
    small.SetView(kTiny, 0, 0); // 4 x 1 fits
    EXPECT_EQ(small.GetCursorInfo()->view, kTiny);
    ScriptedBoxes boxes({IDOK});
    small.SetView(kBig, 0, 0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Cursor v=31,l=0,c=0 too large for buffer (12 X 10).\n"
                                     "Set maxCursorSize option to 120");
    EXPECT_EQ(boxes.Shown()[0].caption, "");
    EXPECT_EQ(small.GetCursorInfo()->view, kTiny);
    // The refusal leaves image, hot spot and view together as they were, so the old image is not
    // paired with the new cel's hot spot.
    EXPECT_EQ(small.Image().rect.Width(), 4);
    EXPECT_EQ(small.Image().rect.Height(), 1);
    EXPECT_EQ(small.HotSpot(), (Qel_Point{0, 0})); // not the refused cel's (5, 5)
    EXPECT_EQ(small.GetHideCount(), 0);
}

TEST_F(SoftwareCursor, AnAreaBeyondTheStagingRowsEndsTheProgram) {
    maxCursorSize = 4; // 16 staging bytes
    WinCursor small(Screen().FrameBuffer(), &Screen());
    mPalette->SetHardwareColors(mPalette->GetCurrent()); // its blit header gets the colours
    std::vector<uint8_t> pixels(100, kInk);
    // 4 x 4 fills the staging rows exactly and is shown; 10 x 10 needs 12 x 10 bytes.
    const uint32_t before = Presentations();
    // Rectangles include their right and bottom edges: 20 to 23 by 30 to 33 is 4 x 4, the full 16
    // bytes.
    small.PresentArea(PixelArea{pixels.data(), Qel_Rect{20, 30, 23, 33}, 255, 0});
    EXPECT_EQ(Presentations(), before + 1);
    EXPECT_EQ(Shown(23, 33), kInk);
    EXPECT_EQ(Frame(23, 33), Background(23, 33)); // the frame buffer is not touched
    ScriptedBoxes boxes({IDOK});
    EXPECT_FATAL(small.PresentArea(PixelArea{pixels.data(), Qel_Rect{40, 30, 49, 39}, 255, 0}), 255,
                 "xCursor too large for buffer.");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // The staging rows hold four bytes for each unit of maxCursorSize, so 120 bytes ask for 120 /
    // 4 = 30.
    EXPECT_EQ(boxes.Shown()[0].text,
              "xCursor too large for buffer.\nSet maxCursorSize option to 30");
    EXPECT_EQ(boxes.Shown()[0].caption, "");
    EXPECT_EQ(Presentations(), before + 1);
    // Clipped to the frame first: the part inside fits.
    small.PresentArea(PixelArea{pixels.data(), Qel_Rect{636, 476, 645, 485}, 255, 0});
    // Of 636 to 645 by 476 to 485 the frame leaves 636 to 639 by 476 to 479, which is 4 x 4 = 16
    // bytes; this is its last pixel.
    EXPECT_EQ(Shown(639, 479), kInk);
}

TEST_F(SoftwareCursor, ViewMinusOneShowsNothing) {
    Cursor().SetView(-1, 0, 0);
    EXPECT_TRUE(BackgroundShownAt(100, 100));
    EXPECT_EQ(Cursor().GetCursorInfo()->view, -1);
    EXPECT_EQ(Cursor().HotSpot(), (Qel_Point{0, 0}));
    EXPECT_EQ(Cursor().Image().rect, (Qel_Rect{100, 100, 100, 100}));
}

TEST_F(SoftwareCursor, RestrictionIsClippedToTheFrameAndMovesThePointer) {
    // A rectangle wholly beside the frame becomes (0, 0, -1, -1), the empty form of a rectangle
    // whose edges are included; one partly outside is cut to 0 to 639 by 0 to 479.
    const struct {
        Qel_Rect asked;
        Qel_Rect kept;
    } cases[] = {{{-10, -10, 700, 500}, {0, 0, 639, 479}},
                 {{700, 0, 800, 100}, {0, 0, -1, -1}},
                 {{10, 20, 30, 40}, {10, 20, 30, 40}}};
    for (const auto& c : cases) {
        // Parked away from (100, 100), so that finding the pointer there shows that Restrict put
        // it. The position itself is not pulled into the rectangle: with (10, 20, 30, 40) it is
        // still (100, 100).
        SetCursorPos(0, 0);
        Cursor().Restrict(c.asked);
        EXPECT_EQ(Cursor().Restriction(), c.kept);
        POINT at{};
        GetCursorPos(&at);
        EXPECT_EQ(at.x, 100); // the pointer is put at the cursor's position
        EXPECT_EQ(at.y, 100);
    }
    Cursor().Unrestrict();
    EXPECT_EQ(Cursor().Restriction(), (Qel_Rect{0, 0, 639, 479}));
}

TEST_F(SoftwareCursor, SaveAndRestoreKeepTheImageAndApplyHidesAndRestriction) {
    for (int hidden : {1, 0}) {
        SCOPED_TRACE(hidden ? "saved hidden" : "saved shown");
        // Clears the hide the previous round restored, so that the count saved is 1 or 0 as the
        // round wants.
        Cursor().Show();
        Cursor().Restrict(Qel_Rect{10, 20, 30, 40});
        if (hidden)
            Cursor().Hide();
        SaveGame save;
        save.StartMemory();
        Cursor().SaveRestore(&save, 1);
        const std::string bytes = save.MemoryBytes();
        ASSERT_EQ(bytes.size(), 32u);
        // The save is eight 32-bit values: the view, two zeros here, the hide count, and the four
        // edges of the restriction.
        const int32_t want[8] = {kArrow, 0, 0, hidden, 10, 20, 30, 40};
        for (int k = 0; k < 8; ++k) {
            int32_t v = 0;
            // Low byte first: 30 is stored as 1E 00 00 00, so reading from the last byte down
            // rebuilds it.
            for (int b = 3; b >= 0; --b)
                v = v * 256 + static_cast<uint8_t>(bytes[size_t(k) * 4 + b]);
            EXPECT_EQ(v, want[k]) << "field " << k;
        }

        // Something else is in force when the restore comes; the image stays the cursor's.
        Cursor().Unrestrict();
        Cursor().Show();
        Cursor().SetView(kTiny, 0, 0);
        SaveGame restore;
        restore.StartMemory(bytes);
        // The flag is 1 to save and 0 to restore. This call reads the values; the restriction is
        // put in force by EndSaveRestore, which has to follow.
        Cursor().SaveRestore(&restore, 0);
        EXPECT_EQ(Cursor().Restriction(), (Qel_Rect{0, 0, 639, 479})); // not yet applied
        Cursor().EndSaveRestore(&restore, 0);
        EXPECT_EQ(Cursor().Restriction(), (Qel_Rect{10, 20, 30, 40}));
        EXPECT_EQ(Cursor().GetHideCount(), hidden);
        // The saved view 30 is not taken up. kTiny has origin (0, 0), so its first pixel lies on
        // (100, 100) and shows ink there when not hidden.
        EXPECT_EQ(Cursor().GetCursorInfo()->view, kTiny);
        EXPECT_EQ(Shown(100, 100), hidden ? Background(100, 100) : kInk);
        Cursor().SetView(kArrow, 0, 0);
    }
}

TEST_F(SoftwareCursor, TheFollowStepWaitsForAnActiveWindow) {
    smoothCursor = 1;
    // Making a cursor with smoothCursor on starts the polling; the fixture's own was made with it
    // off. The polled move is looked for on the screen's own cursor, not on this one.
    std::unique_ptr<WinCursor> follower(new ("Test", 1)
                                            WinCursor(Screen().FrameBuffer(), &Screen()));
    const HWND active = GetActiveWindow();
    ASSERT_NE(active, nullptr);
    SetCursorPos(200, 150);
    // No window of the program is active: the pointer is not even read.
    HostFocusInput(active, false);
    ASSERT_EQ(GetActiveWindow(), nullptr);
    HostClockAdvance(WinCursor::kFollowPeriodMs);
    EXPECT_EQ(Cursor().Position(), (Qel_Point{100, 100}));
    // The screen's own window is not active: its cursor is passed over.
    HostFocusInput(active, true);
    Screen().mWindowActive = 0;
    HostClockAdvance(WinCursor::kFollowPeriodMs);
    EXPECT_EQ(Cursor().Position(), (Qel_Point{100, 100}));
    Screen().mWindowActive = 1;
    SetCursorPos(210, 160); // a new place, as the last poll stored the old one
    HostClockAdvance(WinCursor::kFollowPeriodMs);
    EXPECT_EQ(Cursor().Position(), (Qel_Point{210, 160}));
    EXPECT_TRUE(ArrowShownAt(210, 160));
}

TEST_F(SoftwareCursor, SmoothFollowingPollsThePointerAndLeavesDrawingToTheMainThread) {
    smoothCursor = 1;
    const size_t timers = HostTimerEvents().size();
    std::unique_ptr<WinCursor> follower(new ("Test", 1)
                                            WinCursor(Screen().FrameBuffer(), &Screen()));
    EXPECT_EQ(WinCursor::FollowingCount(), 1);
    EXPECT_EQ(HostTimerEvents().size(), timers + 1);
    ASSERT_NE(GetActiveWindow(), nullptr);

    // On the main thread the polled move reaches the cursor at once.
    SetCursorPos(200, 150);
    HostClockAdvance(WinCursor::kFollowPeriodMs);
    EXPECT_EQ(Cursor().Position(), (Qel_Point{200, 150}));
    EXPECT_TRUE(ArrowShownAt(200, 150));

    // On another thread it is recorded; the message pump's turn draws it.
    SetCursorPos(260, 180);
    // The join makes the poll finish before the position is read, so an unchanged position means
    // the move was recorded and not merely late.
    std::thread([] { HostClockAdvance(WinCursor::kFollowPeriodMs); }).join();
    EXPECT_EQ(Cursor().Position(), (Qel_Point{200, 150}));
    mInput->colorMouse->RunRecordedMove();
    EXPECT_EQ(Cursor().Position(), (Qel_Point{260, 180}));
    EXPECT_TRUE(ArrowShownAt(260, 180));

    // An unchanged pointer hands nothing on.
    Cursor().Move(Qel_Point{100, 100}, 0);
    // Handing on the pointer's place without comparing it with the last poll would take the cursor
    // back to (260, 180).
    HostClockAdvance(WinCursor::kFollowPeriodMs);
    EXPECT_EQ(Cursor().Position(), (Qel_Point{100, 100}));

    follower.reset();
    EXPECT_EQ(WinCursor::FollowingCount(), 0);
    EXPECT_EQ(HostTimerEvents().size(), timers);
}

} // namespace
