// Palette, vary, cycle and remap operations of the service object reaching the palette
// and remap managers of a headless graphics root.
#include "HardwarePalette.h"
#include "KernelInterface.h"
#include "PalWork.h"
#include "Palette.h"
#include "RemapMgr.h"
#include "SceneFixture.h"
#include "ShowStyle.h"
#include "WinPalMgr.h"

#include <vector>

namespace {

// Calls the service object and then reads the outcome from the fixture's PalWork, the brightness
// level, the style table and the remap flags, since return values alone would not show it. The
// fixture supplies one grey ramp, in which entry n has the value n, so an expected colour can be
// read off its index. Steps within a test build on each other: later checks rely on fades, vary
// palettes and remaps that earlier calls left in place.
constexpr int32_t kGreyRamp = 999; // the start palette the fixture's host serves
constexpr int32_t kMissing = 4321;

class PaletteOperations : public SceneTest {
protected:
    // The brightness level and the style table are reached through free functions and not through
    // the fixture, so they are put back here before the next test can see them.
    void TearDown() override {
        SetBrightnessLevel(-1);
        ResetPalStyleTable();
        SceneTest::TearDown();
    }
    PalWork& Work() { return mPalette->Work(); }
    KernelInterface kernel;
    KernelInterface* ki = &kernel;
};

// A range is cut to 0..255 and the percent comes back: 10..300 sets 10 to 255 and leaves 9 at 100.
// A refused range returns its start instead, here 20, and entries 15 and 20 keep the 50 from the
// first call.
TEST_F(PaletteOperations, FadesClampTheirRangeAndRefuseAnEmptyOne) {
    EXPECT_EQ(ki->PaletteSetFade(50, 10, 300), 50);
    EXPECT_EQ(Work().Fade(9), 100);
    EXPECT_EQ(Work().Fade(10), 50);
    EXPECT_EQ(Work().Fade(255), 50);
    EXPECT_EQ(ki->PaletteSetFade(70, -20, 3), 70);
    EXPECT_EQ(Work().Fade(0), 70);
    EXPECT_EQ(Work().Fade(4), 100);
    EXPECT_EQ(ki->PaletteSetFade(30, 20, 10), 20); // empty: nothing changes
    EXPECT_EQ(Work().Fade(15), 50);
    EXPECT_EQ(Work().Fade(20), 50);
}

TEST_F(PaletteOperations, PalStyleRangesAreClippedAndAnEmptyRangeKeepsTheTable) {
    struct Case {
        int32_t from, to, result;
        std::vector<int> zeroed, kept;
    };
    const Case cases[] = {
        {20, 10, 20, {}, {10, 15, 20}},
        {-5, 3, 0, {0, 3}, {4}},
        {230, 400, 0, {230, 235}, {229}},
    };
    for (const Case& c : cases) {
        // Without the reset, entries zeroed by one case would still be zero when the next one
        // checks what is kept.
        ResetPalStyleTable();
        EXPECT_EQ(ki->SetPalStyleRange(c.from, c.to), c.result);
        for (int i : c.zeroed)
            EXPECT_EQ(PalStyleTable()[i], 0) << c.from << ".." << c.to << " at " << i;
        for (int i : c.kept)
            EXPECT_NE(PalStyleTable()[i], 0) << c.from << ".." << c.to << " at " << i;
    }
}

TEST_F(PaletteOperations, GammaLevelsCountFromOne) {
    ki->PaletteSetGamma(1);
    EXPECT_EQ(GetBrightnessLevel(), 0);
    ki->PaletteSetGamma(4);
    EXPECT_EQ(GetBrightnessLevel(), 3);
    EXPECT_EQ(Work().ForceSubmit(), 1);
    ki->PaletteSetGamma(0);
    EXPECT_EQ(GetBrightnessLevel(), -1);
}

// Resource -1 inverts the current palette inside first..last and copies it outside: entries 10 and
// 20 become 255 minus their value, 21 stays. The target pointer is held so that a change of
// percent can be shown to keep the same palette.
TEST_F(PaletteOperations, VariesTakeResourcesOrTheInvertedCurrentPalette) {
    ki->PalVaryStart(-1, 100, 2, 10, 20);
    const Palette* target = Work().VaryTargetPalette();
    ASSERT_NE(target, nullptr);
    const Palette& current = mPalette->GetCurrent();
    EXPECT_EQ((*target)[10].r, 255 - current[10].r);
    EXPECT_EQ((*target)[20].g, 255 - current[20].g);
    EXPECT_EQ((*target)[21].r, current[21].r);
    EXPECT_EQ(Work().VaryTargetPercent(), 100);
    EXPECT_EQ(Work().VaryFirst(), 10);
    EXPECT_EQ(Work().VaryLast(), 20);
    ki->PalVarySetPercent(50, 1);
    EXPECT_EQ(Work().VaryTargetPercent(), 50);
    EXPECT_EQ(Work().VaryFirst(), 10); // the range is kept
    EXPECT_EQ(Work().VaryTargetPalette(), target);

    EXPECT_EQ(ki->PalVarySetStart(kGreyRamp), ki->PalVaryGetPercent());
    ASSERT_NE(Work().VaryStartPalette(), nullptr);
    EXPECT_EQ((*Work().VaryStartPalette())[40].r, 40);
    ki->PalVarySetTarget(kGreyRamp);
    EXPECT_EQ((*Work().VaryTargetPalette())[10].r, 10);
    ki->PalVaryMergeTarget(kMissing); // no such resource: nothing changes
    EXPECT_EQ((*Work().VaryTargetPalette())[10].r, 10);
    ki->PalVaryKill();
    EXPECT_EQ(Work().VaryTargetPalette(), nullptr);
    ki->PalVaryMergeStart(kGreyRamp);
    EXPECT_NE(Work().VaryStartPalette(), nullptr);
    // The failed start leaves no target behind, and the same call with the ramp then succeeds.
    ki->PalVaryStart(kMissing, 100, 2, 0, 255);
    EXPECT_EQ(Work().VaryTargetPalette(), nullptr);
    ki->PalVaryStart(kGreyRamp, 100, 2, 0, 255);
    EXPECT_NE(Work().VaryTargetPalette(), nullptr);
}

TEST_F(PaletteOperations, ResourcesColoursAndCyclesReachThePaletteManager) {
    Palette loaded;
    EXPECT_EQ(ki->PaletteLoad(kGreyRamp, &loaded), &loaded);
    EXPECT_EQ(loaded[77].b, 77);
    Palette untouched;
    // A marker the ramp would have turned into 3; finding 9 afterwards shows that the buffer was
    // not written.
    untouched[3] = {9, 9, 9, 1};
    ki->PaletteLoad(kMissing, &untouched);
    EXPECT_EQ(untouched[3].r, 9);
    EXPECT_EQ(ki->PaletteSetFromResource(kMissing), 0);
    ki->PaletteSetFromResource(kGreyRamp);
    // Puts the ramp into force before colours are matched. There 100 matches itself, and white
    // falls back to 235.
    ki->FrameOut(0);
    EXPECT_EQ(ki->PaletteFindColor(100, 100, 100), 100);
    EXPECT_EQ(ki->PaletteFindColor(255, 255, 255), 235); // the remap colours are not matched

    ki->PalCycleStart(50, 60, 1, 2);
    ASSERT_NE(Work().Cycle(0), nullptr);
    ki->PalCycleDoCycle(50, 1);
    ki->PalCycleOff(50);
    EXPECT_EQ(Work().Cycle(0), nullptr);
}

TEST_F(PaletteOperations, RemapsReachTheRemapManager) {
    EXPECT_EQ(ki->RemapByRange(240, 10, 20, 5), mRoot->Remaps().RemapByRange(240, 10, 20, 5));
    EXPECT_TRUE(IsRemapColorActive(240));
    ki->RemapOff(240);
    EXPECT_FALSE(IsRemapColorActive(240));
    ki->RemapByPercent(241, 50);
    ki->RemapToGray(242, 50);
    ki->RemapToPercentGray(243, 50, 80);
    EXPECT_TRUE(IsRemapColorActive(241));
    EXPECT_TRUE(IsRemapColorActive(243));
    ki->RemapOffAll();
    EXPECT_FALSE(IsRemapColorActive(241));
    EXPECT_FALSE(IsRemapColorActive(243));
}

} // namespace
