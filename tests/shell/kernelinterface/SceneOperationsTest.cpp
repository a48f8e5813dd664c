// Plane, screen-item, line and cel operations of the service object on a headless screen,
// called through the object alone as the game object library does.
#include "AlertLog.h"
#include "BitmapBlock.h"
#include "CelObj.h"
#include "FatalHook.h"
#include "KernelInterface.h"
#include "MemoryMgr.h"
#include "Plane.h"
#include "PlaneScroll.h"
#include "SceneFixture.h"
#include "ScreenItem.h"
#include "ScriptedBoxes.h"
#include "ShowStyle.h"
#include "Singletons.h"
#include "ViewWriter.h"

#include <string>
#include <vector>

namespace {

// Builds planes, items, lines and pictures through the service object, draws them on a headless
// screen and reads back pixels, ids and item fields. Most changes reach the screen with FrameOut,
// so a test calls it between a change and the pixel checks. SetUp adds two small views: one at
// half resolution for the rounding of measures, and one with uneven opaque rows for the span scan.
// Planes passed to AddPlane are left to the scene, while one that is not added has to be deleted
// by the test.
constexpr int32_t kLowResView = 12; // 1 x 1 at 320 x 240
constexpr int32_t kSpanView = 13;   // 6 x 4 at 640 x 480, opaque columns by row

class SceneOperations : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        UseMemoryBitmaps();
        // One pixel of a 320 x 240 view covers two script units each way, so this 1 x 1 cel
        // measures 2 x 2.
        ViewWriter low;
        low.scriptWidth = 320;
        low.scriptHeight = 240;
        ViewCel dot;
        dot.image = MakeCelImage(1, 1, {40});
        low.AddLoop({dot});
        mSource->PutResource(kResView, kLowResView, low.Build());
        // Rows: 0 empty, 1 columns 2-3, 2 columns 1-4, 3 empty; origin at the top-left.
        const uint8_t s = 255;
        ViewWriter span;
        ViewCel cel;
        cel.image = MakeCelImage(
            6, 4, {s, s, s, s, s, s, s, s, 7, 7, s, s, s, 7, 7, 7, 7, s, s, s, s, s, s, s});
        // For this 6 x 4 cel, displacements of 3 and 3 put the origin at (0, 0). The spans
        // expected later are therefore plain columns and rows added to the position: column 1 at x
        // 100 is 101, row 2 at y 50 is 52.
        cel.xDisplacement = 3;
        cel.yDisplacement = 3;
        span.AddLoop({cel});
        span.AddMirroredLoop(0);
        mSource->PutResource(kResView, kSpanView, span.Build());
    }

    // A colour plane made and added through the interface.
    Plane* NewColourPlane(const Qel_Rect& rect, int32_t colour, int32_t priority) {
        // NewPlane takes a pointer to a rectangle it could change, so it gets a copy of the
        // constant argument.
        Qel_Rect r = rect;
        Qel_Point vanish{0, 0};
        Plane* plane = ki->NewPlane(kPictureColour, colour, &r, 0, priority, &vanish, 0, 0);
        ki->AddPlane(plane);
        return plane;
    }
    // Looks the item up by its ids and answers null when the plane has no such item.
    ScreenItem* Item(int32_t planeId, int32_t id) {
        ScreenItem* item = nullptr;
        return mRoot->FindScreenItem(planeId, id, &item) ? item : nullptr;
    }
    uint8_t SkipOf(ScreenItem* item) {
        return OpenBitmap(item->mCelInfo.bitmap, "Test", __LINE__).skipColour;
    }

    KernelInterface kernel;
    KernelInterface* ki = &kernel;
};

// The line's bitmap also covers pixels off the line, and these must stay transparent. The skip
// colour is 250, but a line of colour 250 would then vanish, so that case uses 0. Thickness 2
// still draws one row here; 3 adds a row on either side.
TEST_F(SceneOperations, PolygonsShowTheirThicknessAndSkipColourAfterFrameOut) {
    struct Case {
        int32_t thickness;
        int32_t colour;
        bool thick; // the rows above and below the line are drawn too
        uint8_t skip;
    };
    const Case cases[] = {{2, 30, false, 250}, {3, 30, true, 250}, {3, 250, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thickness * 1000 + c.colour);
        Plane* plane = NewColourPlane({0, 0, 199, 99}, 9, 5);
        CelInfo cel = MakeViewCelInfo(kView, 0, 0);
        ScreenItem* view = ki->NewScreenItem(plane, &cel, Qel_Point{150, 60}, ScaleInfo());
        ki->AddScreenItem(view);
        // The count given to the call is in points, not numbers: these six values are three
        // points. The line runs from (10, 20) to (50, 20) and down to (50, 40), so (30, 30)
        // touches neither stroke.
        const int32_t points[] = {10, 20, 50, 20, 50, 40};
        const int32_t id = ki->AddPolygon(plane, points, 3, 100, c.colour, 0, 0, c.thickness, 0);
        ASSERT_NE(id, 0);
        ki->FrameOut(0);
        EXPECT_EQ(Pixel(30, 20), c.colour);
        EXPECT_EQ(Pixel(50, 30), c.colour);
        EXPECT_EQ(Pixel(30, 19), c.thick ? c.colour : 9);
        EXPECT_EQ(Pixel(30, 21), c.thick ? c.colour : 9);
        EXPECT_EQ(Pixel(30, 30), 9); // inside the open polyline: skip pixels
        EXPECT_EQ(Pixel(155, 65), 40);
        ScreenItem* line = Item(plane->mId, id);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(SkipOf(line), c.skip);
        EXPECT_EQ(line->mPriority, 100);
        EXPECT_EQ(line->mFixedPriority, 1);
        EXPECT_EQ(ki->DeletePolygon(plane, id), 1);
        // Deleting an unknown id just answers 0, whereas updating one is fatal, as the next test
        // shows.
        EXPECT_EQ(ki->DeletePolygon(plane, id + 99999), 0);
        ki->DeletePlane(plane);
        ki->FrameOut(0);
    }
}

TEST_F(SceneOperations, ClosedPolygonsAndLinesAreUpdatedInPlace) {
    Plane* plane = NewColourPlane({0, 0, 199, 99}, 9, 5);
    const int32_t square[] = {10, 10, 30, 10, 30, 30, 10, 30};
    // The last argument closes the figure, adding the edge from (10, 30) back to (10, 10); pixel
    // (10, 20) lies on it and on no other edge.
    const int32_t id = ki->AddPolygon(plane, square, 4, 50, 20, 0, 0, 1, 1);
    ki->FrameOut(0);
    EXPECT_EQ(Pixel(10, 20), 20); // the closing edge
    // -9999 and -1 keep the priority and the colour; the old Bitmap is released.
    const uint16_t old = Item(plane->mId, id)->mCelInfo.bitmap;
    const int32_t moved[] = {60, 60, 80, 60};
    EXPECT_EQ(ki->UpdatePolygon(plane, id, moved, 2, -9999, -1, 0, 0, 1, 0), 1);
    ScreenItem* item = Item(plane->mId, id);
    EXPECT_EQ(item->mPriority, 50);
    EXPECT_EQ(item->mLineColour, 20);
    EXPECT_NE(item->mCelInfo.bitmap, old);
    EXPECT_EQ(ki->IsValidHandle(old), 0);
    EXPECT_EQ(item->mPos.x, 60);
    ki->FrameOut(0);
    EXPECT_EQ(Pixel(10, 20), 9);
    EXPECT_EQ(Pixel(70, 60), 20);

    Qel_Point a{5, 90}, b{25, 90};
    const int32_t line = ki->AddLine(plane, &a, &b, 60, 33, 0, 0, 1);
    ki->FrameOut(0);
    EXPECT_EQ(Pixel(15, 90), 33);
    Qel_Point c{5, 80}, d{25, 80};
    EXPECT_EQ(ki->UpdateLine(plane, line, &c, &d, -9999, 44, 0, 0, 1), 1);
    ki->FrameOut(0);
    EXPECT_EQ(Pixel(15, 90), 9);
    EXPECT_EQ(Pixel(15, 80), 44);
    EXPECT_EQ(ki->DeleteLine(plane, line), 1);
    ki->FrameOut(0);
    EXPECT_EQ(Pixel(15, 80), 9);
    // The line was deleted above, so its id no longer names anything although the plane still
    // exists.
    EXPECT_FATAL(ki->UpdateLine(plane, line, &c, &d, 1, 1, 0, 0, 1), 255,
                 NumberedReport(kFatalNoSuchLineOrPolygon));
    EXPECT_FATAL(ki->UpdatePolygon(plane, 424242, moved, 2, 1, 1, 0, 0, 1, 0), 255,
                 NumberedReport(kFatalNoSuchLineOrPolygon));
}

// A width of 70000 is refused with an alert. The calls with no points or a null list also return 0
// but raise none: the count reaches 2 only with the refused update further down.
TEST_F(SceneOperations, PolylinesPastTheBitmapLimitOrWithoutPointsAreRefused) {
    Plane* plane = NewColourPlane({0, 0, 199, 99}, 9, 5);
    AlertLog alerts;
    const int32_t wide[] = {0, 0, 70000, 0};
    EXPECT_EQ(ki->AddPolygon(plane, wide, 2, 1, 20, 0, 0, 1, 0), 0);
    EXPECT_EQ(alerts.alerts.size(), 1u);
    const int32_t one[] = {10, 10};
    EXPECT_EQ(ki->AddPolygon(plane, one, 0, 1, 20, 0, 0, 1, 0), 0);
    EXPECT_EQ(ki->AddPolygon(plane, one, -3, 1, 20, 0, 0, 1, 0), 0);
    EXPECT_EQ(ki->AddPolygon(plane, nullptr, 2, 1, 20, 0, 0, 1, 0), 0);
    // One point, closed, is a dot.
    const int32_t dot = ki->AddPolygon(plane, one, 1, 1, 20, 0, 0, 1, 1);
    ASSERT_NE(dot, 0);
    // The refused update has to leave this bitmap in use and valid, so the old one may not be
    // released before the new one is known to be possible.
    const uint16_t kept = Item(plane->mId, dot)->mCelInfo.bitmap;
    EXPECT_EQ(ki->UpdatePolygon(plane, dot, wide, 2, 1, 30, 0, 0, 1, 0), 0);
    EXPECT_EQ(alerts.alerts.size(), 2u);
    EXPECT_EQ(Item(plane->mId, dot)->mCelInfo.bitmap, kept);
    EXPECT_EQ(ki->IsValidHandle(kept), 1);
    ki->FrameOut(0);
    EXPECT_EQ(Pixel(10, 10), 20);
}

// The square runs from 0 to 10 with its edges inside: x 10 counts, x 11 does not. For a count of 0
// or -1 the answer is 0 even for a point in the middle.
TEST_F(SceneOperations, InPolygonCountsEdgesAndRefusesNoPoints) {
    const int32_t square[] = {0, 0, 10, 0, 10, 10, 0, 10};
    struct Case {
        int32_t x, y, count, inside;
    };
    const Case cases[] = {{5, 5, 4, 1}, {10, 5, 4, 1}, {11, 5, 4, 0}, {5, 5, 0, 0}, {5, 5, -1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ki->InPolygon(c.x, c.y, square, c.count), c.inside) << c.x << " " << c.count;
}

TEST_F(SceneOperations, CelMeasuresAreInScriptCoordinatesRoundedUp) {
    EXPECT_EQ(ki->NumLoops(kSpanView), 2);
    EXPECT_EQ(ki->NumCels(kSpanView, 1), 1);
    EXPECT_EQ(ki->CelWide(kLowResView, 0, 0), 2);
    EXPECT_EQ(ki->CelHigh(kLowResView, 0, 0), 2);
    EXPECT_EQ(ki->CelWide(kView, 0, 0), 20);
    EXPECT_EQ(ki->CelHigh(kView, 0, 0), 10);
    EXPECT_EQ(ki->CelInfoGetOriginX(kView, 0, 0), 0);
    EXPECT_EQ(ki->CelInfoGetOriginY(kView, 0, 0), 0);
    EXPECT_EQ(ki->CelInfoGetPixel(kView, 0, 0, 5, 5), 40);
    EXPECT_EQ(ki->CelInfoGetPixel(kView, 0, 0, 0, 0), 255);
    // Positions outside the 20 x 10 cel answer 255, the same value as the cel's own corner pixel,
    // so callers need no range check before asking.
    for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{
             {-1, 0}, {20, 0}, {0, -1}, {0, 10}, {100000, 100000}})
        EXPECT_EQ(ki->CelInfoGetPixel(kView, 0, 0, x, y), 255) << x << ", " << y;
    Qel_Rect rect;
    // Right edges are inclusive: a cel 20 wide placed at 100 ends at 119. Scaling by 256 doubles
    // the width to 40.
    ki->CelRect(kView, 0, 0, 100, 50, 0, &rect);
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.right, 119);
    ki->CelRectScaled(kView, 0, 0, 100, 50, 0, 256, 256, &rect);
    EXPECT_EQ(rect.right - rect.left + 1, 40);
}

// The rectangle carries the rows to scan in top and bottom and is overwritten with the span found.
// Over the whole cel, rows 1 and 2 both have opaque pixels and the answer is row 2: columns 1 to 4
// at (100, 50) give 101 to 104 at y 52. With nothing opaque, right is below left, which marks an
// empty rectangle when edges are inclusive.
TEST_F(SceneOperations, BaseLineSpanScansOnlyTheCelsRows) {
    struct Case {
        int32_t loop, top, bottom;
        Qel_Rect want;
    };
    // Origin (0, 0); placed at (100, 50).
    const Case cases[] = {
        {0, 0, 0, {101, 52, 104, 52}},    // bottom 0: to the last row
        {0, 1, 1, {102, 51, 103, 51}},    // one row
        {0, 1, 1000, {101, 52, 104, 52}}, // rows past the cel are not read
        {0, -50, 2, {101, 52, 104, 52}},  // nor rows above it
        {1, 0, 0, {101, 52, 104, 52}},    // mirrored: the columns turn round
        {0, 3, 3, {0, 0, -1, -1}},        // no opaque pixel
        {0, 500, 600, {0, 0, -1, -1}},
    };
    for (const Case& c : cases) {
        // Built anew for every case, because the call replaces the rows it was given.
        Qel_Rect rect{0, c.top, 0, c.bottom};
        ki->BaseLineSpan(&rect, kSpanView, c.loop, 0, 100, 50);
        EXPECT_EQ(rect.left, c.want.left) << c.top << ".." << c.bottom;
        EXPECT_EQ(rect.top, c.want.top) << c.top << ".." << c.bottom;
        EXPECT_EQ(rect.right, c.want.right) << c.top << ".." << c.bottom;
        EXPECT_EQ(rect.bottom, c.want.bottom) << c.top << ".." << c.bottom;
    }
}

// Item a covers columns 10 to 29 and rows 10 to 19, item b columns 29 to 48 and rows 15 to 24.
// They share one column and five rows, hence 5. After the move b starts at column 100 and the
// answer is 0.
TEST_F(SceneOperations, ItemsHitAndIntersect) {
    Plane* plane = NewColourPlane({0, 0, 199, 99}, 9, 5);
    CelInfo cel = MakeViewCelInfo(kView, 0, 0);
    ScreenItem* a = ki->NewScreenItem(plane, &cel, Qel_Point{10, 10}, ScaleInfo());
    ScreenItem* b = ki->NewScreenItem(plane, &cel, Qel_Point{29, 15}, ScaleInfo());
    ki->AddScreenItem(a);
    ki->AddScreenItem(b);
    EXPECT_GT(ki->GetHighItemPri(plane), -100000);
    ki->FrameOut(0);
    // Touching in one column (29), rows 15 to 19.
    EXPECT_EQ(ki->ObjectIntersect(a, plane, b, plane), 5);
    // The point (10, 10) is the cel's transparent corner. With a last argument of 0 the item's
    // rectangle is enough for a hit; with 1 the pixel itself must be opaque.
    Qel_Point on{15, 15}, hole{10, 10}, off{5, 5};
    EXPECT_EQ(ki->IsOnMe(&on, plane, a->mId, 1), 1);
    EXPECT_EQ(ki->IsOnMe(&hole, plane, a->mId, 0), 1);
    EXPECT_EQ(ki->IsOnMe(&hole, plane, a->mId, 1), 0); // the skip pixel
    EXPECT_EQ(ki->IsOnMe(&off, plane, a->mId, 0), 0);
    EXPECT_EQ(ki->IsOnMe(&on, plane, 987654, 0), 0);
    b->mPos = Qel_Point{100, 60};
    ki->UpdateScreenItem(b);
    ki->FrameOut(0);
    EXPECT_EQ(ki->ObjectIntersect(a, plane, b, plane), 0);
    ki->DeleteScreenItem(b);
    ki->FrameOut(0);
}

TEST_F(SceneOperations, PicturesNeedAListedPlane) {
    Plane* plane = NewColourPlane({0, 0, 199, 99}, 9, 5);
    ki->AddPicAt(plane, kPicture, 0, 0, 0, 0);
    ki->FrameOut(0);
    EXPECT_EQ(Pixel(5, 5), PicturePixel(kPicture, 5, 5));
    ki->DeletePic(plane, kPicture);
    ki->FrameOut(0);
    EXPECT_EQ(Pixel(5, 5), 9);
    EXPECT_EQ(ki->RepaintPlane(plane), 1);
    Qel_Rect r{0, 0, 9, 9};
    Qel_Point v{0, 0};
    // Made but not passed to AddPlane, so the kernel does not find it in the list, and the test
    // deletes it at the end.
    Plane* stray = ki->NewPlane(kPictureColour, 3, &r, 0, 2, &v, 0, 0);
    EXPECT_FATAL(ki->AddPicAt(stray, kPicture, 0, 0, 0, 0), 255, NumberedReport(kFatalNoSuchPlane));
    EXPECT_FATAL(ki->DeletePic(stray, kPicture), 255, NumberedReport(kFatalNoSuchPlane));
    EXPECT_FATAL(ki->RepaintPlane(stray), 255, NumberedReport(kFatalNoSuchPlane));
    delete stray;
}

TEST_F(SceneOperations, ShowStylesRestartEndAndRefuseZeroLength) {
    Plane* plane = NewColourPlane({0, 0, 99, 59}, 9, 5);
    ki->FrameOut(0);
    const int32_t id = plane->mId;
    EXPECT_EQ(ki->ShowStylePercent(plane), 100);
    ki->SetShowStyle(id, 2, 1, -1, 1, 0, 0, nullptr, 0, -1);
    PlaneShowStyle* entry = FindShowStyle(id);
    ASSERT_NE(entry, nullptr);
    // Moves the effect forward by hand: step 5 of 20 divisions is 25 percent.
    entry->mStep = 5;
    EXPECT_EQ(ki->ShowStylePercent(plane), 25);
    // The same style again restarts the entry.
    ki->SetShowStyle(id, 2, 1, -1, 1, 0, 0, nullptr, 0, -1);
    EXPECT_EQ(FindShowStyle(id), entry);
    EXPECT_EQ(entry->mStep, 0);
    EXPECT_EQ(entry->mNext, nullptr);
    // Divisions 0 take the style's own.
    ki->SetShowStyle(id, 2, 1, -1, 1, 0, 0, nullptr, 0, 0);
    EXPECT_EQ(FindShowStyle(id), entry);
    EXPECT_EQ(entry->mDivisions, 20);
    // Style 0 ends it.
    ki->SetShowStyle(id, 0, 1, -1, 1, 0, 0, nullptr, 0, -1);
    EXPECT_EQ(ShowStyleList(), nullptr);
    // No length: alert 129 and no entry.
    ScriptedBoxes boxes({IDOK});
    ki->SetShowStyle(id, 6, 0, -1, 1, 0, 0, nullptr, 0, -1);
    EXPECT_EQ(FindShowStyle(id), nullptr);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_NE(boxes.Shown()[0].text.find("129"), std::string::npos);
    EXPECT_FATAL(ki->SetShowStyle(id, 16, 1, -1, 1, 0, 0, nullptr, 0, -1), 255,
                 "Illegal show style for plane ");
}

// Without animation the whole scroll runs inside the call: the list is empty afterwards and the
// new picture is on screen with no further FrameOut. Movement in both directions at once is fatal.
TEST_F(SceneOperations, ScrollsWithoutAnimationRunToTheirEnd) {
    Plane* plane = PicturePlane(kPictureRect, kPicture, 5);
    ki->FrameOut(0);
    ki->SetScroll(plane, 0, 20, kPicture2, 0, -1, 0);
    EXPECT_EQ(ScrollList(), nullptr);
    EXPECT_EQ(Pixel(105, 55), PicturePixel(kPicture2, 5, 5));
    // A scroll without a step would never end: refused with an alert.
    AlertLog alerts;
    ki->SetScroll(plane, 0, 0, kPicture, 1, -1, 0);
    EXPECT_EQ(ScrollList(), nullptr);
    EXPECT_EQ(alerts.alerts.size(), 1u);
    EXPECT_FATAL(ki->SetScroll(plane, 4, 4, kPicture, 1, -1, 0), 255,
                 NumberedReport(kFatalPlaneScrollsBothWays));
    // An animated scroll stays in the list after the call, which is what makes a second one on the
    // same plane fatal. It is still there at the end, so the test has to delete it.
    ki->SetScroll(plane, 4, 0, kPicture, 1, -1, 0);
    EXPECT_FATAL(ki->SetScroll(plane, 4, 0, kPicture, 1, -1, 0), 255,
                 NumberedReport(kFatalPlaneAlreadyScrolling));
    DeleteAllScrolls();
}

TEST_F(SceneOperations, HotRectanglesAndPlaneRectsReachTheScreen) {
    Qel_Rect r{0, 0, 99, 59};
    Qel_Point v{0, 0};
    Plane* plane = ki->NewPlane(kPictureColour, 3, &r, 0, 7, &v, 0, 0);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->mPriority, 7);
    plane->mGameRect = Qel_Rect{1, 2, 50, 60};
    ki->UpdatePlaneRect(plane);
    EXPECT_EQ(plane->mPlaneRect.right, 50);
    ki->AddPlane(plane);
    EXPECT_EQ(ki->GetHighPlanePri(), 7);
    EXPECT_EQ(ki->AddPictureCels(plane), 0); // a colour plane has no picture
    // The screen keeps a copy of the caller's rectangles.
    Qel_Rect hot[] = {{0, 0, 9, 9}, {20, 20, 29, 29}};
    ki->SetHotRectangles(hot, 2);
    // Wiping the caller's array after the call shows whether the copy is used: (25, 25) must still
    // hit rectangle 1.
    hot[1] = Qel_Rect{};
    mRoot->CheckHotRectangles(Qel_Point{25, 25}, 0);
    EXPECT_EQ(Screen().CurrentHotRect(), 1);
    ki->SetHotRectangles(hot, 0);
    mRoot->CheckHotRectangles(Qel_Point{5, 5}, 0);
    EXPECT_EQ(Screen().CurrentHotRect(), -1);
    ki->SetHotRectanglesActive(0);
    ki->MorphOn();
    EXPECT_EQ(ki->IsHiRes(), 1);
    // Destroying a null item has to be accepted and do no harm.
    ki->DestroyScreenItem(nullptr);
}

} // namespace
