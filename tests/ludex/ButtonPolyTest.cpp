/*
 * Runs buttons, polygons and the cursor against the test kernel by sending clicks and reading back
 * both the objects' own state and what the kernel was told to show. A click goes to hogging
 * handlers first, then to what lies under it on a plane, and if unclaimed to the orphans, where
 * mOrphan counts it. Callbacks are recorded in a global list, so a test can tell a claimed click
 * from one that also ran its function. Several checks set an object's state against its drawn
 * form, because the two may differ until an update.
 */
#include "GLButton.h"
#include "GLCast.h"
#include "GLCursor.h"
#include "GLGame.h"
#include "GLPoly.h"
#include "KernelMemBitmap.h"
#include "KernelPolygon.h"
#include "LudexScene.h"

namespace {
// Holds bare pointers for comparing identity; it owns neither object.
struct Call {
    GLEvent* event;
    GLObject* target;
};
std::vector<Call> gCalls;
void NoteCall(GLEvent* e, GLObject* t) {
    gCalls.push_back(Call{e, t});
}

class ButtonPolyTest : public SceneGameTest {
protected:
    void SetUp() override {
        SceneGameTest::SetUp();
        // The list is global and would otherwise keep calls from the test before.
        gCalls.clear();
        // mOrphan belongs to the test, so TearDown takes it out of the list again while the game
        // can still be reached.
        mGame->GetUser()->GetOrphans()->AddToEnd(&mOrphan);
        // A view button from loop 2 at (100, 100): it covers (100, 100) to (130, 120).
        mButton = std::make_unique<GLButton>(mPlane.get(), kButtonView, 2, 3, GLPoint(100, 100), 5);
        mButton->Show();
        mButton->Enable(1);
        mButton->SetMouseUpFnct(NoteCall);
    }
    void TearDown() override {
        mButton.reset();
        mGame->GetUser()->GetOrphans()->Remove(&mOrphan);
        SceneGameTest::TearDown();
    }
    // Reads the kernel's item, that is the face on screen, not the one the button believes it has.
    int ShownCel() const { return mButton->GetKernelItem()->mCelInfo.cel; }

    Orphan mOrphan;
    std::unique_ptr<GLButton> mButton;
};

// The square (10, 10) to (20, 20); points are made once the kernel is bound.
struct Square {
    GLPoint corners[4] = {GLPoint(10, 10), GLPoint(20, 10), GLPoint(20, 20), GLPoint(10, 20)};
};
} // namespace

TEST_F(ButtonPolyTest, AViewButtonShowsItsFourFaces) {
    GLButton button(mPlane.get(), kButtonView, 2, 3, GLPoint(0, 0), 5);
    EXPECT_EQ(button.GetCel(), 3) << "the given cel at first";
    EXPECT_EQ(button.IsEnabled(), 0);
    struct Step {
        void (GLButton::*op)(int);
        int cel;
    };
    // Cel 0 is the enabled face, 1 pressed, 2 disabled and 3 highlighted. The loop stays 2
    // throughout, and the kernel item must follow at each step.
    for (const Step& s :
         {Step{&GLButton::Enable, 0}, Step{&GLButton::Depress, 1}, Step{&GLButton::Disable, 2},
          Step{&GLButton::Highlight, 3}, Step{&GLButton::UnHighlight, 0}}) {
        (button.*s.op)(1);
        EXPECT_EQ(button.GetCel(), s.cel);
        EXPECT_EQ(button.GetLoop(), 2);
        EXPECT_EQ(button.GetKernelItem()->mCelInfo.cel, s.cel);
    }
    EXPECT_EQ(button.GetDisabledFace().cel, 2);
}

TEST_F(ButtonPolyTest, AClickAtTheEdgeDepressesAndTheReleaseCallsTheFunctionOnce) {
    // The far corner (130, 120) still belongs to the button.
    Click(kEventMouseDown, 130, 120);
    EXPECT_EQ(mButton->IsDepressed(), 1);
    EXPECT_EQ(ShownCel(), 1);
    EXPECT_EQ(LastEvent().claimed, 1);
    Click(kEventMouseUp, 130, 120);
    EXPECT_EQ(ShownCel(), 0);
    ASSERT_EQ(gCalls.size(), 1u);
    // The function gets the very event that was sent, not a copy.
    EXPECT_EQ(gCalls[0].event, &LastEvent());
    // The cast goes by way of GLFeature to name the GLObject part that the button passes on.
    EXPECT_EQ(gCalls[0].target, static_cast<GLObject*>(static_cast<GLFeature*>(mButton.get())));
    Click(kEventDoubleClick, 101, 101);
    EXPECT_EQ(LastEvent().claimed, 1);
    EXPECT_EQ(mOrphan.events, 0);
}

TEST_F(ButtonPolyTest, AReleaseDraggedOffRestoresTheFaceWithoutTheCall) {
    Click(kEventMouseDown, 110, 110);
    // One pixel past the right edge. The pressed button still claims this release, so the orphans
    // do not see it.
    Click(kEventMouseUp, 131, 120);
    EXPECT_EQ(ShownCel(), 0);
    EXPECT_EQ(mButton->IsDepressed(), 0);
    EXPECT_TRUE(gCalls.empty());
    EXPECT_EQ(LastEvent().claimed, 1);
    EXPECT_EQ(mOrphan.events, 0);
    Click(kEventMouseUp, 131, 120); // not pressed: passes on
    EXPECT_EQ(mOrphan.events, 1);
}

TEST_F(ButtonPolyTest, ADisabledButtonPassesClicksOnAndKeepsItsFace) {
    mButton->Disable(1);
    Click(kEventMouseDown, 110, 110);
    // Unclaimed by the disabled button, the press ends up with the orphans.
    EXPECT_EQ(mOrphan.events, 1);
    EXPECT_EQ(ShownCel(), 2);
    // Disabled while pressed: the release keeps the disabled face.
    mButton->Enable(1);
    Click(kEventMouseDown, 110, 110);
    // Disabling does not forget the press: the release is claimed and clears it, but runs no
    // function.
    mButton->Disable(1);
    Click(kEventMouseUp, 110, 110);
    EXPECT_EQ(mButton->IsDepressed(), 0);
    EXPECT_EQ(ShownCel(), 2);
    EXPECT_EQ(LastEvent().claimed, 1);
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(ButtonPolyTest, ASelectFunctionReplacesThePressAndRunsOnlyOnTheButton) {
    mButton->SetSelectFunction(NoteCall);
    Click(kEventMouseDown, 50, 50); // on the plane, off the button
    EXPECT_TRUE(gCalls.empty());
    Click(kEventMouseDown, 110, 110);
    ASSERT_EQ(gCalls.size(), 1u);
    EXPECT_EQ(gCalls[0].target, static_cast<GLObject*>(static_cast<GLFeature*>(mButton.get())));
    // The select function runs on the press itself, so the button never goes down and keeps cel 0.
    EXPECT_EQ(mButton->IsDepressed(), 0);
    EXPECT_EQ(ShownCel(), 0);
}

TEST_F(ButtonPolyTest, AHoggingButtonTakesEventsInItsPlanesCoordinates) {
    auto offset = Plane(200, 100, 399, 299, 30);
    GLButton hog(offset.get(), kButtonView, 0, 0, GLPoint(10, 10), 5);
    hog.Enable(1);
    hog.Show();
    // From here the button is offered events before the planes are searched.
    hog.SetHogging(1);
    GLEventHandlerSet* hogs = mGame->GetUser()->GetHogs();
    EXPECT_EQ(hogs->NumElements(), 1);
    // The plane starts at (200, 100), so (215, 115) becomes (15, 15), inside a button placed at
    // (10, 10).
    Click(kEventMouseDown, 215, 115); // local (15, 15)
    EXPECT_EQ(hog.IsDepressed(), 1);
    // The event is converted for the hog and then put back, so later readers find global
    // coordinates and no plane.
    EXPECT_EQ(LastEvent().plane, nullptr) << "global again";
    EXPECT_EQ(LastEvent().where, GLPoint(215, 115));
    // This point lies on mButton, but the hog comes first.
    Click(kEventMouseDown, 110, 110); // the other button does not see it
    EXPECT_EQ(mButton->IsDepressed(), 0);
    // Deleted while hogging, it leaves the hog set.
    {
        GLButton gone(offset.get(), kButtonView, 0, 0, GLPoint(0, 0), 5);
        gone.SetHogging(1);
        EXPECT_EQ(hogs->NumElements(), 2);
    }
    EXPECT_EQ(hogs->NumElements(), 1);
    hog.SetHogging(0);
    EXPECT_EQ(hogs->NumElements(), 0);
}

TEST_F(ButtonPolyTest, ABitmapButtonsFacesAreItsOwn) {
    uint16_t handle = 40;
    mKernel.PutBitmap(handle, 16, 16);
    KernelMemBitmap bitmap(&handle);
    GLButton button(mPlane.get(), &bitmap, GLPoint(0, 0), 5);
    button.Show();
    const int id = static_cast<int>(button.GetId());
    // The argument says whether to update the screen: 0 changes the face silently, 1 sends one
    // update.
    button.Enable(0);
    EXPECT_EQ(mKernel.UpdatesOf(id), 0);
    button.Depress(1);
    EXPECT_EQ(mKernel.UpdatesOf(id), 1);
    // A face change must keep the bitmap type rather than fall back to a view.
    EXPECT_EQ(button.GetKernelItem()->mCelInfo.type, kCelMemory);
}

TEST_F(ButtonPolyTest, CursorShapesFollowWaitAndHands) {
    GLCelRes norm(1, 0, 0, 0), wait(2, 0, 0, 0), off(3, 0, 0, 0), light(4, 0, 0, 0);
    auto* cursor = new GLCursor(norm, 1);
    // The game takes the cursor over and deletes it, so the test must not.
    mGame->SetCursor(cursor);
    EXPECT_TRUE(mKernel.cursorShown);
    EXPECT_NE(cursor->NeedsEvent(), 0);
    cursor->SetWaitCelRes(wait);
    cursor->SetHandsOffCelRes(off);
    cursor->SetHighLtCelRes(light);
    // Setting the other shapes leaves the shown one alone.
    EXPECT_EQ(mKernel.cursorView, 1);
    // Emptied so that the next check sees only what EndWait() does.
    mKernel.ClearCalls();
    cursor->EndWait(); // without BeginWait: nothing
    EXPECT_TRUE(mKernel.Calls().empty());
    cursor->BeginWait();
    EXPECT_EQ(mKernel.cursorView, 2);
    cursor->HandsOff();
    // HandsOff() shows its own shape directly, while GetCurrCelRes() picks one by the state bits
    // and falls back to normal when both wait and hands-off are set.
    EXPECT_EQ(mKernel.cursorView, 3);
    EXPECT_EQ(cursor->GetCurrCelRes().view, 1u) << "two bits set: the normal shape";
    cursor->BeginWait(); // already waiting
    EXPECT_EQ(mKernel.cursorView, 3);
    cursor->HandsOn();
    EXPECT_EQ(mKernel.cursorView, 1) << "the normal shape though still waiting";
    EXPECT_NE(cursor->IsWait(), 0);
    // The chosen shape is the wait one again, although the kernel still shows view 1.
    EXPECT_EQ(cursor->GetCurrCelRes().view, 2u);
    cursor->SetView(9); // the current (wait) shape
    // SetView() edits whichever shape the state selects, here the wait shape, and shows it at
    // once.
    EXPECT_EQ(cursor->GetWaitCelRes().view, 9u);
    EXPECT_EQ(mKernel.cursorView, 9);
    cursor->EndWait();
    cursor->BeginHighlight();
    EXPECT_EQ(mKernel.cursorView, 4);
    cursor->EndHighlight();
    EXPECT_EQ(cursor->IsNormal(), 1);
    cursor->Hide();
    EXPECT_FALSE(mKernel.cursorShown);
    EXPECT_EQ(cursor->IsVisible(), 0);
    EXPECT_EQ(cursor->NeedsEvent(), 0);
    GLEvent e;
    e.where.SetPoint(7, 8);
    // Handled but not claimed: the cursor follows the pointer, even while hidden, and leaves the
    // event for others.
    EXPECT_EQ(cursor->HandleEvent(&e), 1);
    EXPECT_EQ(e.claimed, 0);
    EXPECT_EQ(cursor->GetPos(), GLPoint(7, 8));
}

// Polygons.

TEST_F(ButtonPolyTest, APolygonsEdgeCountsAsAHit) {
    Square square;
    GLPoly poly(mPlane.get(), square.corners, 4);
    EXPECT_EQ(mPlane->GetCast()->IsInEventSet(&poly), 0) << "clickable only after Init";
    poly.Init();
    poly.SetSelectFunction(NoteCall);
    struct Case {
        int x, y, hit;
    };
    // The edge at x 20 is a hit and x 21 is not. A miss stays unclaimed.
    for (const Case& c : {Case{15, 15, 1}, Case{20, 15, 1}, Case{21, 15, 0}, Case{10, 10, 1}}) {
        // Labels a failure with the point as one number: (20, 15) prints as 20015.
        SCOPED_TRACE(c.x * 1000 + c.y);
        gCalls.clear();
        Click(kEventMouseDown, c.x, c.y);
        EXPECT_EQ(static_cast<int>(gCalls.size()), c.hit);
        EXPECT_EQ(LastEvent().claimed, c.hit);
    }
}

TEST_F(ButtonPolyTest, FewerThanThreeCornersAreNeverAHit) {
    GLPoly poly(mPlane.get());
    EXPECT_EQ(poly.OnMe(GLPoint(0, 0)), 0);
    GLPoint line[] = {GLPoint(0, 0), GLPoint(10, 0)};
    poly.SetPoints(line, 2);
    EXPECT_EQ(poly.OnMe(GLPoint(5, 0)), 0);
    // A negative count is stored as 0.
    poly.SetPoints(line, -3);
    EXPECT_EQ(poly.GetPointCount(), 0);
    EXPECT_EQ(poly.OnMe(GLPoint(5, 0)), 0);
}

TEST_F(ButtonPolyTest, AShownOutlineFollowsUpdateAndSetPlane) {
    auto other = Plane(0, 0, 99, 99, 3);
    Square square;
    GLPoly poly(mPlane.get(), square.corners, 4);
    poly.Init();
    poly.Update(); // not drawn: nothing
    EXPECT_EQ(mKernel.CountOf("UpdatePolygon 0"), 0);
    poly.SetColor(44, 1);
    EXPECT_TRUE(mKernel.Outlines().empty());
    poly.Show();
    // A second Show() must not add another outline.
    poly.Show();
    ASSERT_EQ(mKernel.Outlines().size(), 1u);
    EXPECT_EQ(mKernel.Outlines()[0].colour, 44);
    EXPECT_EQ(mKernel.Outlines()[0].closed, 1);
    // New corners: hit at once, drawn at the next Update.
    GLPoint moved[] = {GLPoint(50, 50), GLPoint(60, 50), GLPoint(60, 60)};
    poly.SetPoints(moved, 3);
    // Hit tests use the new corners now; the drawn outline keeps its four points until Update().
    EXPECT_EQ(poly.OnMe(GLPoint(59, 51)), 1);
    EXPECT_EQ(poly.OnMe(GLPoint(15, 15)), 0);
    EXPECT_EQ(mKernel.Outlines()[0].points.size(), 4u);
    poly.Update();
    EXPECT_EQ(mKernel.Outlines()[0].points.size(), 3u);
    // Moves both parts: the outline is redrawn on the other plane and the polygon changes event
    // sets.
    poly.SetPlane(other.get());
    ASSERT_EQ(mKernel.Outlines().size(), 1u);
    EXPECT_EQ(mKernel.Outlines()[0].planeId, other->GetId());
    EXPECT_EQ(mPlane->GetCast()->IsInEventSet(&poly), 0);
    EXPECT_EQ(other->GetCast()->IsInEventSet(&poly), 1);
    poly.Hide();
    EXPECT_TRUE(mKernel.Outlines().empty());
}

TEST_F(ButtonPolyTest, AnOutlineOnTopIsDrawnAboveTheHighestItem) {
    Qel_Point corners[] = {{0, 0}, {5, 0}, {5, 5}};
    ::Plane* plane = mPlane->GetKernelPlane();
    {
        // Scoped so that its outline is gone before the next one is read at index 0.
        KernelPolygon first(plane, corners, 3, KernelPolygon::kOnTop, 1, 0, 0, 1, 1);
        EXPECT_EQ(mKernel.Outlines().at(0).priority, 6) << "one above the button's 5";
    }
    // Takes away the only item, whose priority of 5 would otherwise count.
    mButton.reset();
    KernelPolygon alone(plane, corners, 3, KernelPolygon::kOnTop, 1, 0, 0, 1, 1);
    EXPECT_EQ(mKernel.Outlines().at(0).priority, 0) << "no item: raised to 0";
    mKernel.highItemPri = 9;
    KernelPolygon above(plane, corners, 3, KernelPolygon::kOnTop, 1, 0, 0, 1, 1);
    // Index 1, because alone is still shown; 9 + 1 gives 10.
    EXPECT_EQ(mKernel.Outlines().at(1).priority, 10);
    // A refused outline is never updated.
    KernelPolygon refused(plane, corners, 0, 3, 1, 0, 0, 1, 1);
    // With no corners the kernel gives no outline, and id -1 makes Update() do nothing, even with
    // valid corners.
    EXPECT_EQ(refused.GetPolygonId(), -1);
    refused.Update(corners, 3, 3, 1, 0, 0, 1, 1);
    EXPECT_EQ(mKernel.CountOf("UpdatePolygon -1"), 0);
}
