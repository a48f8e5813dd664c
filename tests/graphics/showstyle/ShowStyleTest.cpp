// Transitions on a headless screen: making and restarting entries, the fades, the reveals
// after a hidden or a morphing frame-out, and the stepping of the list.
#include "ShowStyle.h"

#include "FatalHook.h"
#include "PalWork.h"
#include "Palette.h"
#include "SceneFixture.h"
#include "ScriptedBoxes.h"
#include "WinPalMgr.h"

#include "winapi/HostClock.h"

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
