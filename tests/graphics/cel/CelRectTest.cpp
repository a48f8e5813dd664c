// Cel rectangles in script units and the loop chosen from a heading.
#include "CelRect.h"
#include "FakeCelSource.h"
#include "FatalHook.h"
#include "ScriptHeap.h"
#include "ViewWriter.h"

#include <gtest/gtest.h>

namespace {

// One view per case: a cel w x h with origin (w / 2 - xd, h - yd - 1) at a resolution.
void PutView(FakeCelSource& source, int number, uint16_t w, uint16_t h, int16_t xd, int16_t yd,
             uint16_t resX, uint16_t resY, bool mirrored = false, int loops = 1) {
    ViewWriter view;
    view.scriptWidth = resX;
    view.scriptHeight = resY;
    view.resolutionCode = 7; // unknown: a 0 x 0 size stays unknown
    ViewCel cel;
    cel.image = MakeCelImage(w, h, {}, 255);
    cel.xDisplacement = xd;
    cel.yDisplacement = yd;
    view.AddLoop({cel});
    if (mirrored)
        view.AddMirroredLoop(0);
    // A mirrored loop already makes the second one, so counting starts past it: loops = 4 gives
    // four loops in all, mirrored or not.
    for (int loop = mirrored ? 2 : 1; loop < loops; ++loop)
        view.AddLoop({cel});
    source.PutResource(kResView, number, view.Build());
}

// Right and bottom are inclusive, and sizes are converted to a 640 x 480 space. View 1 at z 0
// gives left = 100 - 10 = 90, right = 90 + 20 - 1 = 109, top = 50 - 9 + 1 = 42 and bottom = 42 +
// 10 - 1 = 51. A z of 5 lifts it by five rows, and a 0 x 0 resolution leaves sizes unconverted.
TEST(CelRect, CelRectanglesInScriptUnits) {
    FakeCelSource source;
    PutView(source, 1, 20, 10, 0, 0, 640, 480, true); // origin (10, 9)
    PutView(source, 2, 20, 10, 9, 0, 1280, 960);      // origin (1, 9)
    PutView(source, 3, 21, 11, 3, 2, 320, 200);       // origin (7, 8)
    PutView(source, 4, 20, 10, 0, 0, 0, 0);           // unknown resolution
    struct Case {
        int view, loop, x, y, z;
        Qel_Rect expected;
    } cases[] = {
        {1, 0, 100, 50, 0, {90, 42, 109, 51}},
        {1, 1, 100, 50, 5, {90, 37, 109, 46}},  // mirrored: x - up(20 - 10)
        {2, 0, 100, 50, 0, {100, 46, 109, 50}}, // up(1) = 0: 640 is not larger than 1280
        {3, 0, 100, 50, 0, {86, 31, 127, 57}},  // up(8) = 19.2 -> 20, up(11) = 26.4 -> 27
        {4, 0, 100, 50, 0, {90, 42, 109, 51}},
    };
    for (const Case& c : cases) {
        Qel_Rect rect;
        CalcCelRect(c.view, c.loop, 0, c.x, c.y, c.z, rect);
        EXPECT_EQ(c.expected, rect) << "view " << c.view << ": " << rect.left << "," << rect.top
                                    << "," << rect.right << "," << rect.bottom;
    }
}

// A scale of 128 keeps the size. At 256 across, left = 100 - 30 = 70 and right = 70 + 62 - 1 =
// 131. At scale zero right ends up one less than left and bottom one less than top, which is how
// an empty rectangle looks with inclusive edges.
TEST(CelRect, ScaledCelRectangles) {
    FakeCelSource source;
    PutView(source, 1, 31, 10, 0, 0, 320, 200); // origin (15, 9); resolution does not enter
    struct Case {
        int scaleX, scaleY;
        Qel_Rect expected;
    } cases[] = {
        {128, 128, {85, 42, 115, 51}},
        {64,
         64,
         {92, 46, 107, 50}}, // up(15) = 7.5 -> 8, up(31) = 15.5 -> 16, up(9) = 5, up(10) = 5
        {256, 128, {70, 42, 131, 51}},
        {0, 0, {100, 51, 99, 50}},
    };
    for (const Case& c : cases) {
        Qel_Rect rect;
        CalcScaledCelRect(1, 0, 0, 100, 50, 0, c.scaleX, c.scaleY, rect);
        EXPECT_EQ(c.expected, rect) << c.scaleX << ": " << rect.left << "," << rect.top << ","
                                    << rect.right << "," << rect.bottom;
    }
}

// With four loops, 45 to 135 gives loop 0, 136 to 224 loop 2, 225 to 315 loop 1, and the other
// headings tried give loop 3. With two loops, headings 0 and 180 leave the loop as it was.
TEST(CelRect, LoopFromHeading) {
    FakeCelSource source;
    PutView(source, 2, 4, 4, 0, 0, 640, 480, false, 2);
    PutView(source, 4, 4, 4, 0, 0, 640, 480, false, 4);
    ScriptHeap objects;
    constexpr int kView = 16, kLoop = 17, kSignal = 28;
    struct Case {
        int view, heading, expected;
    } cases[] = {
        {4, 45, 0},  {4, 135, 0}, {4, 136, 2}, {4, 180, 2}, {4, 224, 2}, {4, 225, 1},
        {4, 315, 1}, {4, 316, 3}, {4, 0, 3},   {4, 44, 3},  {4, -10, 3}, {2, 180, 9},
        {2, 0, 9},   {2, 90, 0},  {2, 270, 1}, {3, 300, 1}, {3, 10, 9},
    };
    for (const Case& c : cases) {
        // The loop starts at 9, which no heading chooses, so an expected 9 means the property was
        // not written.
        const uint16_t actor = objects.NewObject({{kView, int16_t(c.view)}, {kLoop, 9}});
        LoopFromHeading(objects, actor, c.heading);
        EXPECT_EQ(c.expected, objects.Prop(actor, kLoop)) << c.view << " " << c.heading;
    }
    // Heading 90 would give loop 0 here, so the 9 can survive only because of the 0x800 signal
    // bit.
    const uint16_t fixed = objects.NewObject({{kView, 4}, {kLoop, 9}, {kSignal, 0x800}});
    LoopFromHeading(objects, fixed, 90);
    EXPECT_EQ(9, objects.Prop(fixed, kLoop)) << "a fixed loop stays";
    const uint16_t array = objects.NewArray({1, 2});
    EXPECT_FATAL(LoopFromHeading(objects, array, 90), 255, NumberedReport(kFatalNotAnObject));
}

} // namespace
