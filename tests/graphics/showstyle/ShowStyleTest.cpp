// Transitions on a headless screen: making and restarting entries, the fades, the reveals
// after a hidden or a morphing frame-out, and the stepping of the list.
#include "ShowStyle.h"

#include "FatalHook.h"
#include "PalWork.h"
#include "Palette.h"
#include "Pixdx3D.h"
#include "RecordingCursor.h"
#include "SceneFixture.h"
#include "ScriptedBoxes.h"
#include "TimeMgr.h"
#include "WinPalMgr.h"
#include "WindowsSettings.h"

#include "winapi/HostClock.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ShowStyles : public SceneTest {
protected:
    static uint32_t Grey(uint8_t level) { return 0xFF000000u | level * 0x010101u; }
    int Fade(int colour) { return mPalette->Work().Fade(colour); }
    uint8_t ShownLevel(int colour) { return mPalette->GetCurrent()[colour].r; }
    void Recolour(Plane* plane, uint8_t colour) {
        plane->mBackColor = colour;
        mRoot->UpdatePlane(plane);
    }
};

TEST_F(ShowStyles, EntriesTakeTheStyleDefaultsAndRestartOrReplace) {
    Plane* plane = ColourPlane({0, 0, 99, 59}, 9, 5);
    const int32_t id = plane->mId;
    Frame();
    EXPECT_EQ(ShowStylePercent(id), 100);

    SetShowStyle(id, 14, 3, -1, 1, 0, 0, nullptr, 0, -1);
    PlaneShowStyle* fade = FindShowStyle(id);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->mDivisions, 101);
    EXPECT_EQ(fade->mKind, 7);
    EXPECT_EQ(fade->mStepTicks, 2); // ceil(180 / 101)
    EXPECT_EQ(fade->mToFull, 1);
    EXPECT_EQ(fade->mNextTick, mInput->time->GetTicks());
    EXPECT_EQ(ShowStylePercent(id), 0);
    fade->mStep = 50;
    EXPECT_EQ(ShowStylePercent(id), 49);

    // The same kind and divisions: the entry restarts under the new style.
    SetShowStyle(id, 13, 3, 5, 1, 0, 0, nullptr, 0, 101);
    EXPECT_EQ(FindShowStyle(id), fade);
    EXPECT_EQ(fade->mStep, 0);
    EXPECT_EQ(fade->mStyle, 13);
    EXPECT_EQ(fade->mToFull, 1);
    EXPECT_EQ(fade->mColour, 5);
    EXPECT_EQ(fade->mNext, nullptr);

    // Another kind replaces it and keeps its colour; frame-out now draws the change.
    Recolour(plane, 12);
    SetShowStyle(id, 2, 1, 7, 1, 1, 0, nullptr, 0, -1);
    PlaneShowStyle* shutter = FindShowStyle(id);
    ASSERT_NE(shutter, nullptr);
    EXPECT_EQ(shutter->mDivisions, 20);
    EXPECT_EQ(shutter->mKind, 2);
    EXPECT_EQ(shutter->mColour, 5);
    EXPECT_EQ(shutter->mNext, nullptr);
    EXPECT_EQ(Pixel(50, 30), 12);

    // Style 0 ends the running transition and makes none.
    SetShowStyle(id, 0, 1, -1, 1, 0, 0, nullptr, 0, -1);
    EXPECT_EQ(ShowStyleList(), nullptr);
    EXPECT_EQ(ShowStylePercent(id), 100);

    // A cell size of 0 takes the default; the ranges are cut to 16 bits.
    const int32_t ranges[] = {10, 20, 0x10005};
    SetShowStyle(id, 13, 1, 0, 1, 0, 0, ranges, 3, 0);
    PlaneShowStyle* out = FindShowStyle(id);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->mDivisions, 101);
    ASSERT_EQ(out->mRangeCount, 3);
    EXPECT_EQ(std::vector<int16_t>(out->mRanges, out->mRanges + 3),
              (std::vector<int16_t>{10, 20, 5}));
}

TEST_F(ShowStyles, BadCallsAreRefused) {
    Plane* plane = ColourPlane({0, 0, 99, 59}, 9, 5);
    Frame();
    for (int style : {16, -1})
        EXPECT_FATAL(SetShowStyle(plane->mId, style, 1, -1, 1, 0, 0, nullptr, 0, -1), 255,
                     "Illegal show style for plane");
    EXPECT_FATAL(SetShowStyle(plane->mId + 1000, 6, 1, -1, 1, 0, 0, nullptr, 0, -1), 255,
                 NumberedReport(kFatalNoSuchPlane));
    // No length: an alert, and a restarted entry goes too.
    SetShowStyle(plane->mId, 14, 3, -1, 1, 0, 0, nullptr, 0, -1);
    ScriptedBoxes boxes({IDOK, IDOK});
    SetShowStyle(plane->mId, 14, 0, -1, 1, 0, 0, nullptr, 0, -1);
    EXPECT_EQ(ShowStyleList(), nullptr);
    SetShowStyle(plane->mId, 6, 0, -1, 1, 0, 0, nullptr, 0, -1);
    EXPECT_EQ(ShowStyleList(), nullptr);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_NE(boxes.Shown()[0].text.find("129"), std::string::npos);
}

TEST_F(ShowStyles, FadeStepsRunFromOneEndToTheOther) {
    Plane* plane = ColourPlane({0, 0, 99, 59}, 9, 5);
    Frame();
    struct Case {
        int style;
        int divisions;
        std::vector<int> percents;
    };
    const Case cases[] = {
        {14, 5, {0, 25, 50, 75, 100}},
        {13, 5, {100, 75, 50, 25, 0}},
        {14, 1, {100}}, // one step is the end at once
        {13, 1, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style) + ", " + std::to_string(c.divisions));
        PlaneShowStyle entry;
        entry.mPlane = plane->mId;
        entry.mStyle = c.style;
        entry.mDivisions = c.divisions;
        std::vector<int> got;
        while (ShowStyleStep(&entry, 0) == 0)
            got.push_back(Fade(0));
        EXPECT_EQ(got, c.percents);
        EXPECT_EQ(entry.mProcessed, c.style == 14 ? 1 : 0);
    }
    // Style 0 sets every colour at once: black with a colour, full without.
    for (int toFull : {0, 1}) {
        PlaneShowStyle entry;
        entry.mPlane = plane->mId;
        entry.mToFull = toFull;
        EXPECT_EQ(ShowStyleStep(&entry, 0), 1);
        EXPECT_EQ(entry.mProcessed, 1);
        EXPECT_EQ(Fade(0), toFull ? 100 : 0);
        EXPECT_EQ(Fade(255), toFull ? 100 : 0);
    }
}

TEST_F(ShowStyles, AFadeInThatRunsThroughEndsInsideOneCall) {
    Plane* plane = ColourPlane({0, 0, 639, 479}, 200, 5);
    Frame();
    const DWORD start = timeGetTime();
    SetShowStyle(plane->mId, 14, 3, 0, 0, 0, 0, nullptr, 0, -1);
    ProcessShowStyles();
    EXPECT_EQ(ShowStyleList(), nullptr);
    EXPECT_EQ(ShowStylePercent(plane->mId), 100);
    EXPECT_EQ(Fade(200), 100);
    EXPECT_EQ(ShownLevel(200), 200);
    EXPECT_EQ(Presented(10, 10), Grey(200));
    EXPECT_GE(timeGetTime() - start, 101u * 50u); // one frame per step
}

TEST_F(ShowStyles, TheGamesFadeInRampsThePresentedPictureFromBlackToFull) {
    // Style 14 over 3 seconds, stepped by the frame-out as the service object does.
    Plane* plane = ColourPlane({0, 0, 639, 479}, 200, 5);
    Frame();
    SetShowStyle(plane->mId, 14, 3, -1, 1, 0, 0, nullptr, 0, -1);
    ASSERT_NE(FindShowStyle(plane->mId), nullptr);
    auto presentations = [this] {
        PixdxCapture capture{};
        Pixdx3DGetCapture(Pixdx3DDeviceOfWindow(Screen().Window()), &capture);
        return capture.presentCount;
    };
    std::vector<int> levels;
    std::vector<uint32_t> ticks;
    uint32_t shown = presentations();
    // The game loop's turns: each a few milliseconds of the virtual clock, then the
    // frame-out's step of the transitions.
    for (int turn = 0; turn < 2000 && ShowStyleList() != nullptr; ++turn) {
        HostClockAdvance(5);
        ProcessShowStyles();
        if (presentations() == shown)
            continue; // the step's tick has not come
        shown = presentations();
        levels.push_back(CapturedLevel(320, 240));
        ticks.push_back(mInput->time->GetTicks());
        if (levels.back() == 100) { // half way the whole picture is at half intensity
            EXPECT_TRUE(CaptureShowsFrame());
        }
    }
    EXPECT_EQ(ShowStyleList(), nullptr);
    // 101 steps: 0, 1, ..., 100 per cent of colour 200.
    std::vector<int> ramp;
    for (int percent = 0; percent <= 100; ++percent)
        ramp.push_back(200 * percent / 100);
    EXPECT_EQ(levels, ramp);
    // Every step waits for its two ticks; the whole fade lasts at least 3 seconds.
    for (size_t i = 1; i < ticks.size(); ++i)
        EXPECT_GE(ticks[i] - ticks[i - 1], 2u) << "step " << i;
    ASSERT_FALSE(ticks.empty());
    EXPECT_GE(ticks.back() - ticks.front(), 180u);
    EXPECT_TRUE(CaptureShowsFrame());
}

TEST_F(ShowStyles, AFinishedFadeOutStaysAndKeepsItsColoursDark) {
    Plane* plane = ColourPlane({0, 0, 639, 479}, 120, 5);
    Frame();
    // Colours 100..150 fade; the odd last value has no partner and is left out.
    const int32_t ranges[] = {100, 150, 7};
    SetShowStyle(plane->mId, 13, 1, 0, 0, 0, 0, ranges, 3, 5);
    ProcessShowStyles();
    PlaneShowStyle* entry = FindShowStyle(plane->mId);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->mStep, 5);
    EXPECT_EQ(ShowStylePercent(plane->mId), 100);
    EXPECT_EQ(Fade(120), 0);
    EXPECT_EQ(Fade(99), 100);
    EXPECT_EQ(Fade(7), 100);
    EXPECT_EQ(Presented(10, 10), Grey(0));
    ProcessShowStyles();
    EXPECT_EQ(FindShowStyle(plane->mId), entry);
    EXPECT_EQ(ShowStyleStep(entry, mInput->time->GetTicks()), 1);
}

TEST_F(ShowStyles, AnAnimatedFadeStepsOnItsTicksAndEachStepIsShown) {
    Plane* plane = ColourPlane({0, 0, 639, 479}, 200, 5);
    Frame();
    SetShowStyle(plane->mId, 14, 1, 0, 1, 0, 0, nullptr, 0, 3);
    PlaneShowStyle* entry = FindShowStyle(plane->mId);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->mStepTicks, 20); // ceil(60 / 3)
    ProcessShowStyles();              // its tick has not passed yet
    EXPECT_EQ(entry->mStep, 0);
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
        HostClockAdvance(400); // 24 ticks
        ProcessShowStyles();
        shown.push_back(ShownLevel(200));
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 100, 200}));
    HostClockAdvance(400);
    ProcessShowStyles();
    EXPECT_EQ(ShowStyleList(), nullptr);
}

TEST_F(ShowStyles, AFinishedFadeOutDoesNotHoldUpTheOthers) {
    Plane* dark = ColourPlane({0, 0, 99, 99}, 9, 5);
    Plane* slow = ColourPlane({200, 200, 299, 299}, 9, 6);
    Frame();
    SetShowStyle(dark->mId, 13, 1, 0, 0, 0, 0, nullptr, 0, 2);
    ProcessShowStyles();
    ASSERT_NE(FindShowStyle(dark->mId), nullptr);
    // A fade that waits for its ticks beside it: the call returns.
    SetShowStyle(slow->mId, 14, 10, 0, 1, 0, 0, nullptr, 0, -1);
    HostClockAdvance(100);
    ProcessShowStyles();
    EXPECT_EQ(FindShowStyle(slow->mId)->mStep, 1);
}

TEST_F(ShowStyles, AHiddenFrameIsRevealedAndTheRestOfTheFrameShownWithIt) {
    Plane* plane = ColourPlane({0, 0, 99, 59}, 9, 5);
    Plane* other = ColourPlane({200, 200, 299, 299}, 30, 6);
    Frame();
    Recolour(plane, 12);
    Recolour(other, 40);
    const DWORD start = timeGetTime();
    SetShowStyle(plane->mId, 6, 1, -1, 0, 0, 0, nullptr, 0, 20);
    ProcessShowStyles();
    EXPECT_EQ(ShowStyleList(), nullptr);
    EXPECT_EQ(Presented(50, 30), Grey(12));
    EXPECT_EQ(Presented(99, 59), Grey(12));
    EXPECT_EQ(Presented(250, 250), Grey(40));
    // The old frame, 15 cells, the plane, and the frame after the pass.
    EXPECT_EQ(timeGetTime() - start, 18u * 50u);
}

TEST_F(ShowStyles, AMorphingFrameRevealsOnce) {
    Plane* plane = ColourPlane({0, 0, 99, 59}, 9, 5);
    Frame();
    auto reveal = [&](int style, int mode, uint8_t colour) {
        Recolour(plane, colour);
        const DWORD start = timeGetTime();
        SetShowStyle(plane->mId, style, 1, -1, 0, 0, mode, nullptr, 0, 20);
        ProcessShowStyles();
        EXPECT_EQ(ShowStyleList(), nullptr);
        EXPECT_EQ(Presented(50, 30), Grey(colour));
        return timeGetTime() - start;
    };
    const DWORD hidden = reveal(6, 0, 12);
    const DWORD morph = reveal(6, 1, 14);
    // One frame more than the hidden frame-out's reveal: the final redraw.
    EXPECT_EQ(morph, hidden + 50);
    // Style 15 morphs without cells, style 12 dissolves inside the morph.
    EXPECT_EQ(reveal(15, 0, 16), 4u * 50u);
    EXPECT_EQ(reveal(12, 0, 18), morph);
}

TEST_F(ShowStyles, ATransitionEndsWithItsPlane) {
    Plane* plane = ColourPlane({0, 0, 99, 59}, 9, 5);
    Frame();
    const int32_t id = plane->mId;
    SetShowStyle(id, 13, 1, 0, 1, 0, 0, nullptr, 0, -1);
    mRoot->DeletePlane(id);
    Frame();
    ASSERT_EQ(mRoot->FindPlaneScreen(id), -1);
    ProcessShowStyles();
    EXPECT_EQ(ShowStyleList(), nullptr);
}

// A screen whose software cursor records every rectangle the frame-out shows.
class RecordedShowStyles : public ShowStyles {
protected:
    void SetUp() override {
        mSavedColorCursor = colorcursor;
        colorcursor = 1;
        SetScreenCursorMaker([](WinGraphMgr&, bool colour) -> KernelCursor* {
            return colour ? new ("Test", 7) RecordingCursor() : nullptr;
        });
        ShowStyles::SetUp();
    }
    void TearDown() override {
        ShowStyles::TearDown();
        SetScreenCursorMaker(nullptr);
        colorcursor = mSavedColorCursor;
    }
    std::vector<Qel_Rect>& Updates() {
        return dynamic_cast<RecordingCursor&>(*mRoot->GetCursor()).updates;
    }

    int mSavedColorCursor = 0;
};

struct CellRecorder : ShowStyleCells {
    std::vector<Qel_Rect> cells;
    void Show(const Qel_Rect& cell) override { cells.push_back(cell); }
};

TEST_F(RecordedShowStyles, TheDissolveShowsItsCellsThenTheWholePlane) {
    const Qel_Rect rect{100, 60, 199, 119}; // 5 x 3 cells of 20
    Plane* plane = ColourPlane(rect, 9, 5);
    Frame();
    CellRecorder order;
    RevealCells(11, rect, 20, order);
    ASSERT_EQ(order.cells.size(), 15u);
    for (int style : {11, 12}) {
        SCOPED_TRACE("style " + std::to_string(style));
        // Only an item changes, but the whole plane is shown at the end.
        ViewItem(plane, kView, 10 * style - 100, 20, 1);
        SetShowStyle(plane->mId, style, 1, -1, 0, 0, 0, nullptr, 0, 20);
        Updates().clear();
        ProcessShowStyles();
        EXPECT_EQ(ShowStyleList(), nullptr);
        // After the old frame: each cell alone in the dissolve's order, cell 0 last, then
        // the whole plane.
        const std::vector<Qel_Rect>& shown = Updates();
        auto first = std::find(shown.begin(), shown.end(), order.cells.front());
        ASSERT_NE(first, shown.end());
        ASSERT_GE(shown.end() - first, 16);
        EXPECT_EQ(std::vector<Qel_Rect>(first, first + 15), order.cells);
        EXPECT_EQ(first[14], (Qel_Rect{100, 60, 119, 79}));
        EXPECT_EQ(first[15], rect);
        // What follows shows the plane again at most.
        for (auto it = first + 16; it != shown.end(); ++it)
            EXPECT_EQ(Qel_Rect::Clip(*it, rect), *it);
        EXPECT_EQ(CapturedLevel(rect.left + 10 * style - 95, 85), 40); // the item
        EXPECT_TRUE(CaptureShowsFrame(rect));
    }
}

TEST_F(RecordedShowStyles, IrisesOfFlatPlanesEndWithTheWholePlane) {
    const Qel_Rect planes[] = {{0, 0, 639, 9}, {0, 0, 9, 479}, {300, 200, 300, 200}};
    for (const Qel_Rect& rect : planes) {
        Plane* plane = ColourPlane(rect, 9, 5);
        Frame();
        for (int style : {9, 10}) {
            SCOPED_TRACE(testing::Message() << "style " << style << ", plane " << rect.Width()
                                            << " x " << rect.Height());
            const uint8_t colour = static_cast<uint8_t>(30 + style);
            Recolour(plane, colour);
            SetShowStyle(plane->mId, style, 1, -1, 0, 0, 0, nullptr, 0, -1);
            Updates().clear();
            ProcessShowStyles();
            EXPECT_EQ(ShowStyleList(), nullptr);
            ASSERT_FALSE(Updates().empty());
            // Widened to even left and odd right as the software cursor's shows are.
            EXPECT_TRUE(std::any_of(Updates().begin(), Updates().end(), [&](const Qel_Rect& u) {
                return Qel_Rect::Clip(u, rect) == rect;
            }));
            EXPECT_EQ(CapturedLevel(rect.right, rect.bottom), colour);
            EXPECT_TRUE(CaptureShowsFrame(rect));
        }
        mRoot->DeletePlane(plane->mId);
        Frame();
    }
}

TEST(PalStyleRange, ZeroesTheRangeWithinTheTable) {
    ResetPalStyleTable();
    EXPECT_EQ(PalStyleTable()[0], 1);
    EXPECT_EQ(PalStyleTable()[235], 1);
    EXPECT_EQ(PalStyleTable()[236], 0);
    EXPECT_EQ(SetPalStyleRange(20, 10), 20);
    EXPECT_EQ(PalStyleTable()[15], 1);
    EXPECT_EQ(SetPalStyleRange(-5, 3), 0);
    EXPECT_EQ(SetPalStyleRange(230, 300), 0);
    EXPECT_EQ(PalStyleTable()[0], 0);
    EXPECT_EQ(PalStyleTable()[3], 0);
    EXPECT_EQ(PalStyleTable()[4], 1);
    EXPECT_EQ(PalStyleTable()[229], 1);
    EXPECT_EQ(PalStyleTable()[230], 0);
    ResetPalStyleTable(); // the table is the program's: later tests see its start values
    EXPECT_EQ(PalStyleTable()[0], 1);
    EXPECT_EQ(PalStyleTable()[230], 1);
}

} // namespace
