// Cels, buttons, polygons and the cursor of the game object library on the real kernel,
// headless: what the library asks of the kernel shows in the frame buffer.
#include "EventMgr.h"
#include "GLButton.h"
#include "GLCursor.h"
#include "GLGame.h"
#include "GLGlobal.h"
#include "GLPlane.h"
#include "GLPlaneManager.h"
#include "GLPoly.h"
#include "GLUser.h"
#include "KernelCursor.h"
#include "KernelEvent.h"
#include "KernelInterface.h"
#include "LibraryOnKernelFixture.h"
#include "MulGraphMgr.h"
#include "RecordingCursor.h"
#include "ScreenItem.h"
#include "Singletons.h"
#include "ViewWriter.h"
#include "WinGraphMgr.h"

#include <memory>

namespace {
constexpr int32_t kButtonView = 30; // one loop of four 30 x 20 faces, colours 70 to 73
// The colours used in these tests all differ (9, 10, 40, 70 to 73, 90), so one pixel's value tells
// what drew it.
constexpr uint8_t kBackColour = 9;
constexpr uint8_t kOutline = 90;
constexpr uint8_t kViewColour = 40; // SceneTest::kView

// The callbacks carry no state of their own, so their counts live here; SetUp zeroes them because
// the tests of one process share them.
int gMouseUps = 0;
int gPolySelections = 0;
void CountMouseUp(GLEvent*, GLObject*) {
    ++gMouseUps;
}
void CountPolySelection(GLEvent*, GLObject*) {
    ++gPolySelections;
}

// Runs the library's game on the kernel with one coloured plane over the whole screen. A test adds
// items to the plane, runs a cycle of the game and reads pixels back; input goes in through the
// event manager.
class SceneOnKernelTest : public LibraryOnKernelTest {
protected:
    void SetUp() override {
        // The screens' cursors record the shapes they are given.
        SetScreenCursorMaker([](WinGraphMgr&, bool) -> KernelCursor* {
            return new ("Test", __LINE__) RecordingCursor;
        });
        // Comes after the cursor maker is registered, so that cursors made during this set-up are
        // already recording ones.
        SceneTest::SetUp();
        UseMemoryBitmaps();
        ViewWriter faces;
        std::vector<ViewCel> cels;
        for (uint8_t colour = 70; colour < 74; ++colour) {
            ViewCel cel;
            cel.image = MakeCelImage(30, 20, std::vector<uint8_t>(30 * 20, colour));
            // The displacement counts from the middle of the bottom row: 30 / 2 = 15 and 20 - 1 =
            // 19. A button placed at (200, 100) therefore has its top-left pixel there.
            cel.xDisplacement = 15; // origin at the top-left
            cel.yDisplacement = 19;
            cels.push_back(cel);
        }
        faces.AddLoop(cels);
        mSource->PutResource(kResView, kButtonView, faces.Build());
        StartLibrary();
        mGame->GetUser()->IsHandsOn(1);
        mPlane = std::make_unique<GLColoredPlane>(0, 0, 639, 479, kBackColour, 10, 0, Qel_Point{});
        // The manager gets a plain pointer; mPlane keeps the ownership.
        mGame->GetPlaneManager()->Add(mPlane.get());
        gMouseUps = 0;
        gPolySelections = 0;
    }
    void TearDown() override {
        // The plane goes while the game that lists it still exists. The cursor maker is cleared
        // last, so that it does not reach later tests.
        mPlane.reset();
        StopLibrary();
        SceneTest::TearDown();
        SetScreenCursorMaker(nullptr);
    }
    // Posts a pointer event; one cycle dispatches it and the next shows its effect.
    void Click(uint16_t type, int x, int y) {
        KernelEvent e;
        e.type = type;
        e.point = Qel_Point{x, y};
        gEventMgr->Post(e);
        mGame->DoIt();
        mGame->DoIt();
    }
    // Dereferences the root's cursor unchecked, so a test must have set a cursor first.
    const CursorInfo& Cursor() { return *mRoot->GetCursor()->GetCursorInfo(); }

    std::unique_ptr<GLColoredPlane> mPlane;
};
} // namespace

TEST_F(SceneOnKernelTest, TheFrameShowsTheCelTheButtonFacesAndThePolygonOutline) {
    GLCel cel(mPlane.get(), kView, 0, 0, GLPoint(50, 50), -9999, ScaleInfo());
    cel.Show();
    GLButton button(mPlane.get(), kButtonView, 0, 2, GLPoint(200, 100), 5);
    button.Show();
    button.Enable(1);
    button.SetMouseUpFnct(CountMouseUp);
    GLPoint corners[] = {GLPoint(300, 300), GLPoint(340, 300), GLPoint(340, 340),
                         GLPoint(300, 340)};
    GLPoly poly(mPlane.get(), corners, 4);
    poly.SetColor(kOutline, 0);
    poly.Init();
    poly.SetSelectFunction(CountPolySelection);
    poly.Show();
    // Nothing is drawn by Show itself as far as the test relies on it: a cycle must run before the
    // pixels are read.
    mGame->DoIt();
    EXPECT_EQ(Pixel(55, 55), kViewColour);
    EXPECT_EQ(Pixel(50, 50), kBackColour) << "the cel's skip pixel";
    EXPECT_EQ(Pixel(210, 110), 70) << "enabled face";
    EXPECT_EQ(Pixel(320, 300), kOutline);
    // The left side is the edge from the fourth corner back to the first: Init closes the outline
    // without a repeated corner.
    EXPECT_EQ(Pixel(300, 320), kOutline);
    EXPECT_EQ(Pixel(320, 320), kBackColour) << "inside the outline";

    // The hit area includes its far edges, 200 + 30 = 230 and 100 + 20 = 120, so x 231 below
    // already counts as off the button.
    Click(kEventMouseDown, 230, 120); // the button's edge
    EXPECT_EQ(button.IsDepressed(), 1);
    EXPECT_EQ(Pixel(210, 110), 71) << "depressed face";
    Click(kEventMouseUp, 230, 120);
    EXPECT_EQ(Pixel(210, 110), 70);
    EXPECT_EQ(gMouseUps, 1);
    Click(kEventMouseDown, 210, 110);
    Click(kEventMouseUp, 231, 120); // dragged off
    EXPECT_EQ(Pixel(210, 110), 70);
    // A release off the button restores the enabled face but does not call the mouse-up function,
    // so the count stays at 1.
    EXPECT_EQ(gMouseUps, 1);
    button.Disable(1);
    mGame->DoIt();
    EXPECT_EQ(Pixel(210, 110), 72) << "disabled face";

    Click(kEventMouseDown, 340, 320); // on the polygon's edge
    EXPECT_EQ(gPolySelections, 1);
    Click(kEventMouseDown, 341, 320);
    EXPECT_EQ(gPolySelections, 1);
}

TEST_F(SceneOnKernelTest, HideShowKeepsTheLookAndSetPlaneMovesTheHitArea) {
    // Declared before cel and so destroyed after it, since cel ends the test on this plane.
    auto other =
        std::make_unique<GLColoredPlane>(400, 0, 639, 199, kBackColour + 1, 20, 0, Qel_Point{});
    mGame->GetPlaneManager()->Add(other.get());
    GLCel cel(mPlane.get(), kView, 0, 0, GLPoint(50, 100), 7, ScaleInfo());
    cel.SetZCoord(4, 0);
    cel.SetInsetRect(Qel_Rect{0, 0, 19, 9}, 0); // the whole cel, in its own pixels
    cel.GetKernelItem()->mMirrored = 1;
    cel.Show();
    mGame->DoIt();
    cel.Hide();
    mGame->DoIt();
    EXPECT_EQ(Pixel(35, 98), kBackColour) << "hidden";
    cel.Show();
    // Fetched after the second Show, so that the look is read from the item now in use and not
    // through a pointer taken before Hide.
    ScreenItem* k = cel.GetKernelItem();
    EXPECT_EQ(k->mPriority, 7);
    EXPECT_EQ(k->mFixedPriority, 1);
    EXPECT_EQ(k->mZ, 4);
    EXPECT_EQ(k->mMirrored, 1);
    EXPECT_EQ(k->mUseInsetRect, 1);
    EXPECT_EQ(k->mInsetRect, (Qel_Rect{0, 0, 19, 9}));
    mGame->DoIt();
    EXPECT_EQ(Pixel(35, 98), kViewColour) << "mirrored about its origin: x 31 to 50";

    int selections = 0;
    // A lambda without captures can reach a static but not the local count, hence the pointer. It
    // is set on each run and is good only until the test returns.
    static int* counter;
    counter = &selections;
    cel.SetSelectFunction([](GLEvent*, GLObject*) { ++*counter; });
    cel.SetPlane(other.get(), 1);
    Click(kEventMouseDown, 55, 98);
    EXPECT_EQ(selections, 0);
    Click(kEventMouseDown, 455, 98); // local (55, 98) of the other plane
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(Pixel(455, 98), kViewColour);
}

TEST_F(SceneOnKernelTest, CursorShapesFollowWaitAndHands) {
    // Three different views, so that the view number alone tells which shape is in effect.
    GLCelRes norm(kView, 0, 0, 0), wait(kBigView, 0, 0, 0), off(kButtonView, 0, 2, 0);
    auto* cursor = new GLCursor(norm, 1);
    mGame->SetCursor(cursor);
    cursor->SetWaitCelRes(wait);
    cursor->SetHandsOffCelRes(off);
    ASSERT_NE(mRoot->GetCursor(), nullptr);
    EXPECT_EQ(Cursor().view, kView);
    cursor->BeginWait();
    EXPECT_EQ(Cursor().view, kBigView);
    // The hands-off shape takes the place of the wait shape while the wait is still open.
    cursor->HandsOff();
    EXPECT_EQ(Cursor().view, kButtonView);
    EXPECT_EQ(Cursor().cel, 2);
    cursor->HandsOn();
    // HandsOn brings back the normal shape, not the wait shape, although EndWait has not been
    // called; EndWait then changes nothing.
    EXPECT_EQ(Cursor().view, kView);
    cursor->EndWait();
    EXPECT_EQ(Cursor().view, kView);
}
