/*
 * Drives GLScreenItem and GLCel on a plane of the fake kernel and checks three views of the
 * result: the item's own getters, the fields of its kernel item, and the calls the kernel
 * recorded. An item starts unshown, Show hands its kernel item to the kernel, and setters either
 * wait for Update or send at once. Membership in the plane's cast is followed through creation, a
 * move between planes and deletion. The later tests click on cels, where the outcome is read from
 * a shared selection counter and from the claimed flag of the last event.
 */
#include "GLCast.h"
#include "KernelMemBitmap.h"
#include "LudexScene.h"

namespace {
int gSelections = 0;
// Select callback for the cel tests. It ignores both arguments and only counts, so a test sees
// whether a click reached the cel; SetUp zeroes the counter because a global outlives each test.
void CountSelection(GLEvent*, GLObject*) {
    ++gSelections;
}

class ScreenItemTest : public SceneGameTest {
protected:
    void SetUp() override {
        SceneGameTest::SetUp();
        gSelections = 0;
    }
    // The caller owns the item, and it is still unshown. Being a local of the test, it is
    // destroyed before the fixture's plane.
    std::unique_ptr<GLScreenItem> Item(int x, int y, int priority = -9999) {
        return std::make_unique<GLScreenItem>(mPlane.get(), kView, 0, 0, GLPoint(x, y), priority,
                                              ScaleInfo());
    }
};
} // namespace

TEST_F(ScreenItemTest, AnItemIsMadeUnshownAndShownOnce) {
    auto item = Item(10, 20, 7);
    ScreenItem* kernelItem = item->GetKernelItem();
    ASSERT_NE(kernelItem, nullptr);
    EXPECT_EQ(item->IsVisible(), 0);
    EXPECT_FALSE(mKernel.IsAdded(kernelItem));
    EXPECT_EQ(kernelItem->mPriority, 7);
    EXPECT_EQ(kernelItem->mFixedPriority, 1);
    EXPECT_EQ(mPlane->GetCast()->IsInScreenItemSet(item.get()), 1);
    item->Show();
    // The second call must change nothing: the count below stays at one AddScreenItem.
    item->Show();
    EXPECT_EQ(mKernel.CountOf("AddScreenItem " + std::to_string(item->GetId())), 1);
    EXPECT_EQ(item->IsVisible(), 1);
    // A priority of -9999 leaves the priority to follow y.
    auto floating = Item(0, 0);
    EXPECT_EQ(floating->GetKernelItem()->mFixedPriority, 0);
}

TEST_F(ScreenItemTest, SettersBatchUntilOneUpdate) {
    auto item = Item(10, 20);
    item->Show();
    const int id = static_cast<int>(item->GetId());
    item->SetPos(GLPoint(30, 40), 0);
    item->SetPri(9, 0);
    item->SetCel(2, 0);
    // Three setters with a last argument of 0 have sent nothing so far; they only leave an update
    // pending, which one Update then delivers as a single kernel call.
    EXPECT_EQ(mKernel.UpdatesOf(id), 0);
    EXPECT_EQ(item->IsUpdatePending(), 1);
    item->Update();
    EXPECT_EQ(mKernel.UpdatesOf(id), 1);
    EXPECT_EQ(item->IsUpdatePending(), 0);
    ScreenItem* k = item->GetKernelItem();
    EXPECT_EQ(k->mPos, (Qel_Point{30, 40}));
    EXPECT_EQ(k->mPriority, 9);
    EXPECT_EQ(k->mCelInfo.cel, 2);
    // A setter with now sends at once; one on an unshown item shows it.
    item->Hide();
    item->SetLoop(1, 1);
    EXPECT_EQ(item->IsVisible(), 1);
    EXPECT_EQ(item->GetKernelItem()->mCelInfo.loop, 1);
}

TEST_F(ScreenItemTest, HideAndShowKeepTheLook) {
    auto item = Item(50, 100);
    item->SetPri(12, 0);
    item->SetZCoord(5, 0);
    item->SetInsetRect(Qel_Rect{1, 2, 3, 4}, 0);
    // Written straight into the kernel item, past the wrapper, so the flag can only survive Hide
    // if it is carried from the old kernel item to its replacement.
    item->GetKernelItem()->mMirrored = 1;
    item->Show();
    // Kept for the address comparison only. Hide frees this item, so the pointer must not be
    // dereferenced afterwards.
    ScreenItem* shown = item->GetKernelItem();
    item->Hide();
    ScreenItem* twin = item->GetKernelItem();
    ASSERT_NE(twin, nullptr);
    EXPECT_NE(twin, shown);
    EXPECT_EQ(mKernel.LiveItems(), 1) << "the shown item is freed by the kernel";
    EXPECT_EQ(item->IsVisible(), 0);
    EXPECT_FALSE(mKernel.IsAdded(twin));
    item->Hide(); // a hidden item is left alone
    EXPECT_EQ(item->GetKernelItem(), twin);
    item->Show();
    ScreenItem* k = item->GetKernelItem();
    EXPECT_TRUE(mKernel.IsAdded(k));
    EXPECT_EQ(k->mPriority, 12);
    EXPECT_EQ(k->mFixedPriority, 1);
    EXPECT_EQ(k->mZ, 5);
    // SetZCoord lowered y once, 100 - 5 = 95; hiding and showing must not subtract z again.
    EXPECT_EQ(k->mPos, (Qel_Point{50, 95}));
    EXPECT_EQ(k->mMirrored, 1);
    EXPECT_EQ(k->mUseInsetRect, 1);
    EXPECT_EQ(k->mInsetRect, (Qel_Rect{1, 2, 3, 4}));
}

TEST_F(ScreenItemTest, SetZCoordLowersYByTheValueGivenAtEachCall) {
    auto item = Item(10, 100);
    item->SetZCoord(5, 1);
    EXPECT_EQ(item->GetPos(), GLPoint(10, 95));
    EXPECT_EQ(item->GetKernelItem()->mPos, (Qel_Point{10, 95}));
    EXPECT_EQ(item->GetZCoord(), 5);
    // The same z is subtracted from the current y, not from the starting one: 100 - 5 = 95, then
    // 95 - 5 = 90.
    item->SetZCoord(5, 1);
    EXPECT_EQ(item->GetPos(), GLPoint(10, 90));
}

TEST_F(ScreenItemTest, DeletionReleasesTheKernelItemEitherWay) {
    auto unshown = Item(0, 0);
    // The id is copied first because the item is gone when the kernel's calls are searched for it.
    const std::string unshownId = std::to_string(unshown->GetId());
    unshown.reset();
    EXPECT_EQ(mKernel.CountOf("DestroyScreenItem " + unshownId), 1);
    auto shown = Item(0, 0);
    shown->Show();
    const std::string shownId = std::to_string(shown->GetId());
    shown.reset();
    // A shown item is released by another kernel call than an unshown one: DeleteScreenItem here,
    // DestroyScreenItem above.
    EXPECT_EQ(mKernel.CountOf("DeleteScreenItem " + shownId), 1);
    EXPECT_EQ(mKernel.LiveItems(), 0);
    EXPECT_EQ(mPlane->GetCast()->GetScreenItemSet()->NumElements(), 0);
}

TEST_F(ScreenItemTest, SetPlaneMovesTheItemUnshownWithItsPriorityValue) {
    auto other = Plane(0, 0, 99, 99, 3);
    auto item = Item(5, 6, 8);
    item->Show();
    item->SetPlane(other.get(), 0);
    EXPECT_EQ(item->GetPlaneId(), other->GetId());
    EXPECT_EQ(item->IsVisible(), 0);
    EXPECT_EQ(item->IsUpdatePending(), 1);
    EXPECT_EQ(item->GetKernelItem()->mPriority, 8);
    // The value 8 moves along but is no longer fixed, although the item was made with an explicit
    // priority.
    EXPECT_EQ(item->GetKernelItem()->mFixedPriority, 0);
    EXPECT_EQ(mPlane->GetCast()->IsInScreenItemSet(item.get()), 0);
    EXPECT_EQ(other->GetCast()->IsInScreenItemSet(item.get()), 1);
    item->Show();
    EXPECT_EQ(mKernel.ItemsOf(other->GetId()).size(), 1u);
    EXPECT_EQ(mKernel.ItemsOf(mPlane->GetId()).size(), 0u);
}

TEST_F(ScreenItemTest, NowSeenRectAndOnPointAskTheKernelForAShownItem) {
    auto item = Item(10, 20);
    Qel_Rect r;
    EXPECT_EQ(item->NowSeenRect(&r), 0);
    item->Show();
    ASSERT_EQ(item->NowSeenRect(&r), 1);
    // The kernel's rectangle names the last pixel inside: 20 wide from x 10 ends at 29, and 10
    // high from y 20 ends at 29.
    EXPECT_EQ(r, (Qel_Rect{10, 20, 29, 29}));
    EXPECT_EQ(item->OnPoint(GLPoint(29, 29), 0), 1);
    EXPECT_EQ(item->OnPoint(GLPoint(30, 29), 0), 0);
}

TEST_F(ScreenItemTest, ABitmapItemShowsTheHandle) {
    uint16_t handle = 77;
    KernelMemBitmap bitmap(&handle);
    GLScreenItem item(mPlane.get(), &bitmap, GLPoint(1, 2), -9999, ScaleInfo());
    EXPECT_EQ(item.HasVLC(), 0);
    EXPECT_EQ(item.GetView(), -1);
    EXPECT_EQ(item.GetKernelItem()->mCelInfo.type, kCelMemory);
    EXPECT_EQ(item.GetKernelItem()->mCelInfo.bitmap, 77);
    // Loading a view replaces the bitmap as the source of the picture, and SetMemBmp below
    // switches back, after which no cel number applies.
    item.Load(kView, 1, 2, 0);
    EXPECT_EQ(item.GetKernelItem()->mCelInfo.type, kCelView);
    item.SetMemBmp(&bitmap, 0);
    EXPECT_EQ(item.GetCel(), -1);
    EXPECT_EQ(item.GetKernelItem()->mCelInfo.bitmap, 77);
}

// Cels.

TEST_F(ScreenItemTest, ACelIsClickableOnItsBoundsEdgesIncluded) {
    auto cel = Cel(mPlane.get(), 100, 50);
    cel->SetSelectFunction(CountSelection);
    EXPECT_EQ(cel->GetRect().left, 100);
    // Unlike the kernel's rectangle, these bounds are position plus size, 50 + 10 = 60. Since the
    // edges count, x from 100 to 120 hits and 121 misses.
    EXPECT_EQ(cel->GetRect().bottom, 60);
    struct Case {
        int x, y, selected;
    };
    for (const Case& c : {Case{120, 60, 1}, Case{121, 60, 0}, Case{100, 50, 1}, Case{99, 50, 0}}) {
        // Packs the point into one number for failure messages: (120, 60) gives 120060.
        SCOPED_TRACE(c.x * 1000 + c.y);
        gSelections = 0;
        Click(kEventMouseDown, c.x, c.y);
        EXPECT_EQ(gSelections, c.selected);
        EXPECT_EQ(LastEvent().claimed, c.selected);
    }
    // A key event over it is not claimed.
    mKernel.PostEvent(kEventKeyDown, 'a', 0, Qel_Point{110, 55});
    // The event's point (110, 55) lies well inside the bounds, so only its type can keep it from
    // being claimed.
    Cycle();
    EXPECT_EQ(LastEvent().claimed, 0);
    EXPECT_EQ(gSelections, 0);
}

TEST_F(ScreenItemTest, ACelsHitAreaFollowsHideShowAndSetPlane) {
    auto other = Plane(200, 100, 299, 199, 20);
    auto cel = Cel(mPlane.get(), 10, 10);
    cel->SetSelectFunction(CountSelection);
    cel->Hide();
    Click(kEventMouseDown, 15, 15);
    EXPECT_EQ(gSelections, 0);
    cel->Show();
    Click(kEventMouseDown, 15, 15);
    EXPECT_EQ(gSelections, 1);
    // With a last argument of 1 the cel is clickable on the new plane without a separate Show.
    cel->SetPlane(other.get(), 1);
    EXPECT_EQ(mPlane->GetCast()->IsInEventSet(cel.get()), 0);
    EXPECT_EQ(other->GetCast()->IsInEventSet(cel.get()), 1);
    Click(kEventMouseDown, 15, 15); // on the old plane: nothing there now
    EXPECT_EQ(gSelections, 1);
    Click(kEventMouseDown, 215, 115); // local (15, 15) of the new plane
    EXPECT_EQ(gSelections, 2);
    EXPECT_EQ(cel->GetPlaneId(), other->GetId());
}

TEST_F(ScreenItemTest, TheFeaturePartIsNeverFiledAsAScreenItem) {
    auto cel = Cel(mPlane.get(), 0, 0);
    GLCast* cast = mPlane->GetCast();
    EXPECT_EQ(cast->GetScreenItemSet()->NumElements(), 1);
    // The same cel seen through its feature base, whose address may differ from that of its screen
    // item base. Filing this pointer as a screen item would give the set a second entry for one
    // cel.
    GLFeature* feature = cel.get();
    EXPECT_NE(feature->IsScreenItem(), 0);
    cast->Add(feature);
    EXPECT_EQ(cast->GetScreenItemSet()->NumElements(), 1);
    EXPECT_EQ(cast->GetScreenItemSet()->At(0), static_cast<GLScreenItem*>(cel.get()));
    EXPECT_EQ(cast->IsInEventSet(feature), 1);
    EXPECT_EQ(cast->IsInDoItSet(feature), 1);
    cast->Remove(feature);
}

TEST_F(ScreenItemTest, ABitmapCelsBoundsComeFromTheBitmapHeader) {
    uint16_t handle = 31;
    KernelMemBitmap bitmap(&handle);
    mKernel.PutBitmap(handle, 40, 25);
    GLCel cel(mPlane.get(), &bitmap, GLPoint(10, 20), -9999, ScaleInfo());
    // Position plus the size put in the header: 10 + 40 = 50 across and 20 + 25 = 45 down.
    EXPECT_EQ(cel.GetRect().right, 50);
    EXPECT_EQ(cel.GetRect().bottom, 45);
    // No bitmap behind the handle: 0 x 0.
    handle = 32;
    // The bitmap was given the address of the handle, so SetBounds finds the new value through it;
    // the variable must therefore outlive the bitmap.
    cel.SetBounds();
    EXPECT_EQ(cel.GetRect().right, 10);
    EXPECT_EQ(cel.GetRect().bottom, 20);
}

TEST_F(ScreenItemTest, LastLoopAndLastCelComeFromTheView) {
    auto cel = Cel(mPlane.get(), 0, 0, 5);
    EXPECT_EQ(cel->LastLoop(), 3);
    EXPECT_EQ(cel->LastCel(), 4);
    // The test sets no speed or step itself, so these are the values the cel starts with.
    EXPECT_EQ(cel->GetCycleSpeed(), 6u);
    EXPECT_EQ(cel->GetMoveSpeed(), 6u);
    EXPECT_EQ(cel->GetMoveStep(), GLPoint(3, 3));
}
