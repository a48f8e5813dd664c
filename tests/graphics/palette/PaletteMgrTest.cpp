// The palette manager: start palette, frame protocol, cycles, vary, fades, brightness and
// its save stream, on a tick count set by hand.
#include "Config.h"
#include "FakePaletteHost.h"
#include "FatalHook.h"
#include "PaletteWriter.h"
#include "Sandbox.h"
#include "SaveGame.h"
#include "Singletons.h"
#include "TimeMgr.h"
#include "WinPalMgr.h"
#include "winapi/HostClock.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Red equals the entry number, so a colour moved by a cycle can be told from its neighbours. Entry
// 200, for example, is (200, 100, 55).
Palette Source() {
    Palette p;
    for (int i = 0; i < 256; ++i)
        p[i] = PalColor{static_cast<uint8_t>(i), static_cast<uint8_t>(i / 2),
                        static_cast<uint8_t>(255 - i), 1};
    return p;
}

Palette Flat(uint8_t r, uint8_t g, uint8_t b) {
    Palette p;
    for (int i = 0; i < 256; ++i)
        p[i] = PalColor{r, g, b, 1};
    return p;
}

class PaletteMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetBrightnessLevel(-1);
        host.ticks = 1000;
        host.resources[999] = WritePaletteResource(PaletteImageOf(Source()));
    }
    // Runs before the fixture's members are destroyed, so the global no longer points at the
    // manager when mgr deletes it.
    void TearDown() override { gPaletteMgr = nullptr; }

    // Builds a manager from whatever the host holds at that moment, so resources and configuration
    // must be set first. The new manager is constructed before reset deletes the previous one.
    WinPalMgrTrue& Make() {
        mgr.reset(new ("Test", __LINE__) WinPalMgrTrue);
        gPaletteMgr = mgr.get();
        return *mgr;
    }
    PalWork& Work() { return mgr->Work(); }
    // Composes the next palette at the tick.
    const Palette& FrameAt(uint32_t tick) {
        // The tick is set first because the manager asks the host for the time while it composes.
        host.ticks = tick;
        mgr->UpdateForFrame();
        return mgr->GetNext();
    }

    // Declared before mgr so that it is destroyed after it and stays registered as the palette
    // host for the manager's whole life.
    FakePaletteHost host;
    std::unique_ptr<WinPalMgrTrue> mgr;
};

} // namespace

TEST_F(PaletteMgrTest, StartPaletteFromPatchFileReachesTheFrameBitmap) {
    Palette start;
    for (int i = 0; i < 256; ++i)
        start[i] = PalColor{static_cast<uint8_t>(i / 2 + 1), static_cast<uint8_t>(i / 3 + 2),
                            static_cast<uint8_t>(i / 4 + 3), 1};
    start[255] = PalColor{0, 0, 0, 1}; // black in the palette, white on screen
    Sandbox sandbox;
    sandbox.WriteInstallFile("PATCHES/" + PalettePatchFileName(999),
                             WritePalettePatchFile(WritePaletteResource(PaletteImageOf(start)), 3));
    // Number 999 must be absent from the map, or the host would never look in the patch folder.
    host.resources.clear();
    host.patchDir = sandbox.InstallDir() / "PATCHES";

    // The configured number is one above the level, bounded to -1 .. 5: 1 gives level 0, 6 gives
    // 5, 9 is cut to 5, and 0 and -3 both give -1, brightness off.
    struct Case {
        int configured;
        int level;
    } cases[] = {{0, -1}, {1, 0}, {6, 5}, {9, 5}, {-3, -1}};
    for (const Case& c : cases) {
        Config config;
        gConfig = &config;
        config.AddConfigValue("brightness", std::to_string(c.configured).c_str());
        // The host keeps a patch file once loaded, so the map is emptied to make each pass read
        // the file again.
        host.resources.clear();
        Make();
        // The configuration is needed only while the manager is constructed, and the pointer must
        // be cleared before config goes out of scope.
        gConfig = nullptr;
        EXPECT_EQ(GetBrightnessLevel(), c.level) << c.configured;
        // Source keeps the colours as loaded, with entry 255 still black. Brightness and the white
        // entry are applied only on the way to the bitmap.
        EXPECT_TRUE(mgr->GetSource() == start);

        DibHeader header;
        BuildDibHeader(header, 640, 480);
        EXPECT_EQ(header.usage, static_cast<DWORD>(DIB_RGB_COLORS));
        mgr->AddBitmap(&header, nullptr);
        mgr->UpdateForFrame();
        EXPECT_EQ(mgr->UpdateHardware(), 1);
        for (int i = 0; i < 255; ++i) {
            const RGBQUAD& slot = header.info.bmiColors[i];
            EXPECT_EQ(slot.rgbBlue, BrightnessCorrect(start[i].b, c.level)) << i;
            EXPECT_EQ(slot.rgbGreen, BrightnessCorrect(start[i].g, c.level)) << i;
            EXPECT_EQ(slot.rgbRed, BrightnessCorrect(start[i].r, c.level)) << i;
        }
        if (c.level == 5) { // entry 0 is (1, 2, 3)
            EXPECT_EQ(header.info.bmiColors[0].rgbRed, 16);
            EXPECT_EQ(header.info.bmiColors[0].rgbGreen, 23);
            EXPECT_EQ(header.info.bmiColors[0].rgbBlue, 28);
        }
        const RGBQUAD& white = header.info.bmiColors[255];
        EXPECT_EQ(white.rgbRed + white.rgbGreen + white.rgbBlue, 3 * 255);
        // The header belongs to this pass of the loop, so it is deregistered before it goes out of
        // scope.
        mgr->DeleteBitmap(&header, nullptr);
    }
}

TEST_F(PaletteMgrTest, MissingOrDamagedStartPaletteLeavesSourceBlack) {
    host.resources.clear();
    Make();
    EXPECT_TRUE(mgr->GetSource() == Palette());
    host.resources[999] = std::string(12, '\x05'); // a count but no palette header
    Make();
    EXPECT_TRUE(mgr->GetSource() == Palette());
}

TEST_F(PaletteMgrTest, SubmittingTheSameImageTwiceMergesOnce) {
    Make();
    EXPECT_EQ(Work().Version(), 2); // the start palette was merged at construction
    Palette red = Flat(255, 0, 0);
    // The image covers entries 10 to 19 only, which is why entry 15 is the one checked below.
    std::string bytes = WritePaletteResource(PaletteImageOf(red, 10, 19));
    // The view works directly on the bytes of the string, so the string must stay alive and
    // unchanged in size while the view is used.
    PaletteData view(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
    mgr->UpdateForFrame();
    EXPECT_EQ(mgr->SubmitPaletteData(view), 0);
    EXPECT_EQ(Work().Version(), 3);
    EXPECT_EQ(Work().Changed(), 1);
    // The submission leaves the new version number as a stamp on the image. Submitting the stamped
    // image again returns 1 and merges nothing.
    EXPECT_EQ(view.Stamp(), 3u);
    mgr->UpdateForFrame();
    EXPECT_EQ(mgr->SubmitPaletteData(view), 1);
    EXPECT_EQ(Work().Version(), 3);
    EXPECT_EQ(Work().Changed(), 0);
    EXPECT_EQ(mgr->GetSource()[15], (PalColor{255, 0, 0, 1}));
    // Merging what source already holds changes nothing.
    EXPECT_EQ(mgr->MergeSource(Palette(view)), 1);
}

TEST_F(PaletteMgrTest, HardwareTakesColoursOnlyWhenTheyChangeOrBrightnessIsSet) {
    Make();
    EXPECT_EQ(mgr->UpdateForFrame(), 0);
    EXPECT_EQ(mgr->UpdateHardware(), 1);
    EXPECT_TRUE(mgr->GetCurrent() == Source());
    // The second frame composes the same colours, so the hardware has nothing to take.
    mgr->UpdateForFrame();
    EXPECT_EQ(mgr->UpdateHardware(), 0);
    // A brightness call forces one hardware update although no colour of the palette changed. The
    // update uses the request up, so the next one returns 0.
    mgr->SetBrightness(2);
    EXPECT_EQ(mgr->UpdateHardware(), 1);
    EXPECT_EQ(mgr->UpdateHardware(), 0);
    mgr->BrightnessOff();
    EXPECT_EQ(GetBrightnessLevel(), -1);
    EXPECT_EQ(mgr->UpdateHardware(), 1);
    for (auto [level, expect] : {std::pair{9, 5}, {-7, -1}, {3, 3}}) {
        mgr->SetBrightness(level);
        EXPECT_EQ(GetBrightnessLevel(), expect) << level;
    }
}

TEST_F(PaletteMgrTest, CycleStepsAfterItsDelay) {
    Make();
    const Palette src = mgr->GetSource();
    // Ten colours from 200 with a delay of 6. A step needs more than 6 ticks, so tick 1006 still
    // shows position 0 and tick 1007 shows position 1.
    mgr->CycleStart(200, 209, 1, 6);
    EXPECT_TRUE(FrameAt(1006)[200] == src[200]);
    const Palette& next = FrameAt(1007);
    EXPECT_EQ(next[200], src[201]);
    // The last place wraps: 9 + 1 is position 10 of 10, which is the cycle's first colour.
    EXPECT_EQ(next[209], src[200]);
    EXPECT_EQ(Work().Cycle(0)->position, 1);
    // Tick 1025 is 25 ticks after the start, more than 4 * 6, so the position is 4. A late frame
    // catches up on the steps it missed.
    EXPECT_EQ(FrameAt(1007 + 6 * 3)[200], src[204]); // three more delays: three more steps

    mgr->CycleStart(100, 104, 1, 0); // never by time
    EXPECT_EQ(FrameAt(90000)[100], src[100]);
    mgr->DoCycle(100, 2);
    EXPECT_EQ(FrameAt(90000)[100], src[102]);

    // Paused cycles keep their position but still show it.
    mgr->CyclePause(200);
    int position = Work().Cycle(0)->position;
    EXPECT_EQ(FrameAt(99000)[200], src[200 + position]);
    mgr->CycleResume(200);
    // Resuming restarts the delay from tick 99000, so 7 ticks later there is one step and no
    // catching up on the paused time.
    FrameAt(99007);
    EXPECT_EQ(Work().Cycle(0)->position, (position + 1) % 10);
}

TEST_F(PaletteMgrTest, EffectsFollowTheTimeManagerOnTheVirtualClock) {
    WinTimeMgr time(false);
    gTimeMgr = &time;
    host.useTimeMgr = true;
    Make();
    const Palette src = mgr->GetSource();
    mgr->CycleStart(200, 209, 1, 6);
    // The vary covers colours 0 to 99 only, so the cycle at 200 can be checked without it. Its
    // step is 600 / 50 = 12 ticks.
    mgr->VaryStart(Flat(0, 0, 0), 50, 600, 0, 99);
    HostClockAdvance(100); // 6 ticks
    mgr->UpdateForFrame();
    EXPECT_EQ(mgr->GetNext()[200], src[200]);
    HostClockAdvance(17); // 7 ticks
    mgr->UpdateForFrame();
    EXPECT_EQ(mgr->GetNext()[200], src[201]);
    // The clock now stands at 10217 ms, or 613 ticks at 60 a second. The fiftieth step falls after
    // tick 600, but the direction returns to 0 only on the step after it, past 51 * 12 = 612.
    HostClockAdvance(10217 - 117); // 613 ticks
    mgr->UpdateForFrame();
    EXPECT_EQ(mgr->VaryGetPercent(), 50);
    EXPECT_EQ(Work().VaryDirection(), 0);
    EXPECT_EQ(mgr->GetNext()[50].r, src[50].r / 2);
    // The time manager is local to this test, so the global must not keep pointing at it.
    gTimeMgr = nullptr;
}

TEST_F(PaletteMgrTest, CycleStartAndDoCycleRules) {
    Make();
    mgr->CycleStart(10, 19, -1, 5);
    mgr->DoCycle(10, 3); // backward: 0 -> 7
    EXPECT_EQ(Work().Cycle(0)->position, 7);
    mgr->CycleStart(30, 39, 1, 5);
    mgr->DoCycle(30, -3); // a negative step count stays inside the cycle
    // Three steps back from 0 in a cycle of ten end at 7; the 23 steps forward below reach 30,
    // which wraps to 0.
    EXPECT_EQ(Work().Cycle(1)->position, 7);
    mgr->DoCycle(30, 23);
    EXPECT_EQ(Work().Cycle(1)->position, 0);
    mgr->DoCycle(77, 1); // no such cycle: nothing

    // Reusing a cycle's first colour is legal; an overlap is fatal.
    mgr->CycleStart(10, 14, 1, 5);
    EXPECT_EQ(Work().Cycle(0)->count, 5);
    // Colour 15 belonged to the old cycle of 10 to 19 but not to the new one of 10 to 14, so its
    // map entry must have been released.
    EXPECT_EQ(mgr->GetCycleMap()[15], 0);
    EXPECT_FATAL(mgr->CycleStart(12, 20, 1, 5), 255, "cycles intersect");
    mgr->CycleOffAll();

    struct Case {
        int first, last;
        bool made;
        int expectFirst, expectCount;
    } cases[] = {
        {50, 40, false, 0, 0},    // last below first is refused
        {250, 300, true, 250, 6}, // bounded to 255
        {-5, 2, true, 0, 3},      // bounded to 0
        {60, 60, true, 60, 1},
    };
    for (const Case& c : cases) {
        // Clearing the cycles first makes the new one land in place 0, where the checks look for
        // it.
        mgr->CycleOffAll();
        mgr->CycleStart(c.first, c.last, 1, 3);
        const PalCycle* cycle = Work().Cycle(0);
        ASSERT_EQ(cycle != nullptr, c.made) << c.first;
        if (cycle == nullptr)
            continue;
        EXPECT_EQ(cycle->first, c.expectFirst);
        EXPECT_EQ(cycle->count, c.expectCount);
        // With a delay of 3, 100 ticks bring many steps, so even the cycle that ends at colour 255
        // has to wrap.
        FrameAt(host.ticks + 100); // rotates within the palette
    }
}

TEST_F(PaletteMgrTest, EleventhCycleReplacesTheMostRecentlyStepped) {
    Make();
    for (int k = 0; k < 10; ++k) {
        // Each cycle starts on its own tick. The ten of them fill every place, with the cycle from
        // colour 30 in place 3.
        host.ticks = 1000 + k;
        mgr->CycleStart(k * 10, k * 10 + 4, 1, 50);
    }
    host.ticks = 2000;
    // The manual step at tick 2000 makes place 3 the most recently stepped, so the eleventh cycle
    // goes there and colour 30 leaves the map.
    mgr->DoCycle(30, 1);
    host.ticks = 2001;
    mgr->CycleStart(150, 154, 1, 5);
    EXPECT_EQ(Work().Cycle(3)->first, 150);
    EXPECT_EQ(mgr->GetCycleMap()[30], 0);
    EXPECT_EQ(mgr->GetCycleMap()[150], 1);
    mgr->CycleOff(150);
    EXPECT_EQ(Work().Cycle(3), nullptr);
    EXPECT_EQ(mgr->GetCycleMap()[150], 0);
}

TEST_F(PaletteMgrTest, PauseAllAndResumeAll) {
    Make();
    mgr->CycleStart(20, 23, 1, 4);
    mgr->CyclePauseAll();
    // Position restarts from the cycle's first colour number and steps once.
    EXPECT_EQ(Work().Cycle(0)->position, (20 + 1) % 4);
    EXPECT_EQ(Work().Cycle(0)->pauseCount, 1);
    FrameAt(5000);
    EXPECT_EQ(Work().Cycle(0)->position, 1);
    mgr->CycleResumeAll();
    // Five ticks after the resume exceed the delay of 4 once, which takes the position from 1 to
    // 2.
    FrameAt(5005);
    EXPECT_EQ(Work().Cycle(0)->position, 2);
}

TEST_F(PaletteMgrTest, VaryTiming) {
    Make();
    Palette target = Flat(100, 200, 0);
    mgr->VaryStart(target, 100, 60, -1, -1); // 60 / 100 = 0 ticks a step: done at once
    EXPECT_EQ(Work().VaryPercent(), 100);
    EXPECT_EQ(Work().VaryDirection(), 0);
    EXPECT_TRUE(FrameAt(1000) == target);

    mgr->VaryKill();
    EXPECT_EQ(Work().VaryTargetPalette(), nullptr);
    mgr->VaryStart(target, 50, 600, -1, -1);
    // The time is shared out over the percentage steps: 600 / 50 = 12 ticks each.
    EXPECT_EQ(Work().VaryStepTicks(), 12);
    EXPECT_EQ(Work().VaryDirection(), 1);
    FrameAt(1000 + 12);
    EXPECT_EQ(mgr->VaryGetPercent(), 0); // a step needs more than 12 ticks
    FrameAt(1000 + 13);
    EXPECT_EQ(mgr->VaryGetPercent(), 1);
    // Tick 1601 is just past the fiftieth step, yet the vary still counts as running. It stops on
    // the step after, at 1613.
    FrameAt(1000 + 12 * 50 + 1);
    EXPECT_EQ(mgr->VaryGetPercent(), 50);
    EXPECT_EQ(Work().VaryDirection(), 1);
    const Palette& half = FrameAt(1000 + 12 * 51 + 1);
    EXPECT_EQ(Work().VaryDirection(), 0);
    EXPECT_EQ(mgr->VaryGetPercent(), 50);
    const Palette src = mgr->GetSource();
    for (int i : {0, 77, 255}) {
        // Source moves towards the target by the percentage, in whole numbers. Entry 77 is (77,
        // 38, 178), so at 50 percent red is 77 + 23 * 50 / 100 = 88, green 38 + 81 = 119 and blue
        // 178 - 89 = 89.
        EXPECT_EQ(half[i].r, static_cast<uint8_t>(src[i].r + (100 - src[i].r) * 50 / 100)) << i;
        EXPECT_EQ(half[i].g, static_cast<uint8_t>(src[i].g + (200 - src[i].g) * 50 / 100)) << i;
        EXPECT_EQ(half[i].b, static_cast<uint8_t>(src[i].b + (0 - src[i].b) * 50 / 100)) << i;
    }

    // Back down: the percentage reads negative while it decreases.
    mgr->VarySetPercent(0, 600, 100, 110);
    EXPECT_EQ(Work().VaryDirection(), -1);
    EXPECT_EQ(mgr->VaryGetPercent(), -50);
    // Thirteen ticks exceed the step of 12 once, so the percentage goes down from 50 to 49.
    const Palette& ranged = FrameAt(host.ticks + 13);
    EXPECT_EQ(mgr->VaryGetPercent(), -49);
    EXPECT_EQ(ranged[99], src[99]); // outside the colour range
    EXPECT_NE(ranged[100], src[100]);

    // A pause stops it; a resume goes on in the same direction.
    mgr->VaryPause();
    // The direction is 0 while paused, so the percentage reads positive again.
    EXPECT_EQ(mgr->VaryGetPercent(), 49);
    FrameAt(host.ticks + 100);
    EXPECT_EQ(mgr->VaryGetPercent(), 49);
    mgr->VaryResume();
    EXPECT_EQ(Work().VaryDirection(), -1);

    // A negative time still moves towards the target.
    mgr->VaryKill();
    mgr->VaryStart(target, 50, -600, -1, -1);
    EXPECT_EQ(Work().VaryDirection(), 1);
    EXPECT_EQ(Work().VaryStepTicks(), 12);
}

TEST_F(PaletteMgrTest, VaryStartAndTargetPalettes) {
    Make();
    Palette start = Flat(0, 0, 0);
    Palette target = Flat(200, 100, 50);
    // The start palette takes the place of source as the colour the vary begins from.
    mgr->VarySetStart(start);
    // With a start palette and no percentage, next shows the start palette in the range.
    mgr->VaryStart(target, 0, 0, 10, 20);
    const Palette& next = FrameAt(1000);
    EXPECT_EQ(next[10], start[10]);
    EXPECT_EQ(next[9], mgr->GetSource()[9]);
    // A time of 0 applies the percentage at once: halfway from black to (200, 100, 50) is (100,
    // 50, 25).
    mgr->VarySetPercent(50, 0, -1, -1);
    EXPECT_EQ(FrameAt(1000)[15], (PalColor{100, 50, 25, 1}));
    Palette blue;
    blue[15] = PalColor{0, 0, 250, 1};
    mgr->VaryMergeTarget(blue);
    // The merge replaced the target's entry 15 with (0, 0, 250), and half of that over the black
    // start is 125.
    EXPECT_EQ(FrameAt(1000)[15], (PalColor{0, 0, 125, 1}));
    mgr->VarySetTime(600); // at its target already: stays
    EXPECT_EQ(Work().VaryDirection(), 0);
}

TEST_F(PaletteMgrTest, FadesDimTheShownPaletteOnly) {
    Make();
    mgr->SetFade(50, 236, 255);
    const Palette& next = FrameAt(1000);
    const Palette src = mgr->GetSource();
    for (int i = 0; i < 256; ++i) {
        // Entries outside the faded range stay at 100 percent.
        uint8_t f = i >= 236 ? 2 : 1;
        EXPECT_EQ(next[i].r, src[i].r / f) << i;
        EXPECT_EQ(next[i].b, src[i].b / f) << i;
        EXPECT_EQ(next[i].used, src[i].used);
    }
    EXPECT_TRUE(mgr->GetSource() == Source());
    mgr->SetFade(300, -10, 500); // bounded to the palette; components limited to 255
    // Entry 255 has no blue in source, so even 300 percent leaves it at 0. Red of entry 200 would
    // be 600 and is cut to 255.
    EXPECT_EQ(FrameAt(1000)[255].b, 0);
    EXPECT_EQ(mgr->GetNext()[200].r, 255);
    mgr->SetFade(10, 30, 20); // last below first: nothing
    // Colour 25 lies between the swapped limits and still has the 300 of the call before, so
    // reversed limits are ignored and not exchanged.
    EXPECT_EQ(Work().Fade(25), 300);
    mgr->ResetFade();
    EXPECT_TRUE(FrameAt(1000) == src);
}

TEST_F(PaletteMgrTest, SaveStreamRoundTrip) {
    Make();
    mgr->CycleStart(200, 209, 1, 6);
    mgr->CycleStart(50, 52, -1, 2);
    // This frees place 0, which the cycle from 60 then takes, while the cycle from 50 stays in
    // place 1.
    mgr->CycleOff(200);
    mgr->CycleStart(60, 69, 1, 0);
    mgr->DoCycle(60, 4);
    mgr->VarySetStart(Flat(1, 2, 3));
    mgr->VaryStart(Flat(9, 8, 7), 40, 600, 5, 250);
    mgr->SetFade(70, 100, 120);
    FrameAt(1100);
    mgr->MergeSource(Flat(4, 4, 4)); // leaves changed set

    SaveGame out;
    out.StartMemory();
    mgr->BeginSaveRestore(&out, 1);
    mgr->SaveRestore(&out, 1);
    const std::string saved = out.MemoryBytes();
    EXPECT_EQ(saved.size(), 32u + 1024 + 256 + 4 + 4 + 2 * 28 + 8 + 3 * 1024);

    // The saved manager is moved out so that Make doesn't delete it; it is compared with the
    // restored one below.
    std::unique_ptr<WinPalMgrTrue> first = std::move(mgr);
    Make();
    // Colours 0 to 3 are not in the saved cycles, so a map entry left at 0 would mean that the
    // restore had kept old state.
    mgr->CycleStart(0, 3, 1, 1); // replaced by the restore
    SaveGame in;
    in.StartMemory(saved);
    int version = Work().Version();
    mgr->BeginSaveRestore(&in, 0);
    mgr->SaveRestore(&in, 0);
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(Work().Version(), version + 2);
    EXPECT_EQ(Work().Changed(), 1);
    EXPECT_EQ(Work().Cycle(0)->first, 60); // places in order from 0
    EXPECT_EQ(Work().Cycle(0)->position, 4);
    EXPECT_EQ(Work().Cycle(1)->first, 50);
    EXPECT_EQ(mgr->GetCycleMap()[0], 0);
    EXPECT_TRUE(mgr->GetSource() == first->GetSource());

    SaveGame again;
    again.StartMemory();
    // Saving the restored manager must give the same bytes, which shows that nothing in the stream
    // was lost or changed by the restore.
    mgr->SaveRestore(&again, 1);
    EXPECT_EQ(again.MemoryBytes(), saved);
    EXPECT_EQ(again.Checksum(), out.Checksum());
    // Both managers compose at the same later tick, so a cycle or vary whose timing was not
    // restored would give different colours.
    host.ticks = 1200;
    mgr->UpdateForFrame();
    first->UpdateForFrame();
    EXPECT_TRUE(mgr->GetNext() == first->GetNext());
}

TEST_F(PaletteMgrTest, DamagedSaveStreamIsAClearError) {
    Make();
    SaveGame out;
    out.StartMemory();
    mgr->SaveRestore(&out, 1);
    std::string bytes = out.MemoryBytes();
    // The cycle count is at byte 32 + 1024 + 256 + 4 = 1316, and ten cycles are the limit.
    bytes[32 + 1024 + 256 + 4] = 11; // eleven cycles
    SaveGame in;
    in.StartMemory(bytes);
    EXPECT_FATAL(mgr->SaveRestore(&in, 0), 255, "11 palette cycles");

    mgr->CycleStart(10, 12, 1, 1);
    out.StartMemory();
    mgr->SaveRestore(&out, 1);
    bytes = out.MemoryBytes();
    // The first cycle's record starts at byte 1320 with its first colour, and its colour count is
    // four bytes on. From 10, 60 colours end at 69; from 250 they would run to 309, past the last
    // entry, 255.
    bytes[32 + 1024 + 256 + 8 + 4] = 60; // a cycle of 60 colours from 10 ... still fits
    bytes[32 + 1024 + 256 + 8] = static_cast<char>(250); // ... but not from 250
    in.StartMemory(bytes);
    EXPECT_FATAL(mgr->SaveRestore(&in, 0), 255, "palette cycle from 250");
}
