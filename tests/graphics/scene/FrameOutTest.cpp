// Frames of whole scenes: what reaches the frame buffer and which rectangles are shown.
#include "SceneFixture.h"

#include "AllocationCounter.h"
#include "Palette.h"
#include "SIList.h"
#include "TrackedAlloc.h"
#include "WinPalMgr.h"

#include <vector>

namespace {

class FrameOut : public SceneTest {
protected:
    // A colour background, a picture plane and two view items on it.
    void BuildScene() {
        mBack = ColourPlane({0, 0, 639, 479}, 5, 1);
        mPic = PicturePlane(kPictureRect, kPicture, 2);
        mItem = ViewItem(mPic, kView, 30, 40, 10);
        mOther = ViewItem(mPic, kBigView, 200, 100, 20);
    }
    // The picture pixel under a screen position of the picture plane.
    uint8_t PictureAt(int32_t x, int32_t y) {
        return PicturePixel(kPicture, x - kPictureRect.left, y - kPictureRect.top);
    }

    Plane* mBack = nullptr;
    Plane* mPic = nullptr;
    ScreenItem* mItem = nullptr;
    ScreenItem* mOther = nullptr;
};

TEST_F(FrameOut, FirstFrameDrawsTheWholeScene) {
    BuildScene();
    Frame();
    struct Probe {
        int32_t x, y;
        uint8_t colour;
    };
    const int32_t ix = kPictureRect.left + 30, iy = kPictureRect.top + 40;
    const Probe probes[] = {
        {0, 0, 5},
        {639, 479, 5},
        {99, 200, 5},                          // left of the picture plane
        {500, 200, 5},                         // right of it
        {100, 50, PictureAt(100, 50)},         // the picture's corner
        {499, 349, PictureAt(499, 349)},       // its other corner
        {ix + 5, iy + 5, 40},                  // the view
        {ix + 19, iy + 9, 40},                 // its last pixel
        {ix, iy, PictureAt(ix, iy)},           // its skip pixel shows the picture
        {ix + 20, iy, PictureAt(ix + 20, iy)}, // just right of it
        {300 + 15, 150 + 15, 60},              // the big view
    };
    for (const Probe& p : probes)
        EXPECT_EQ(Pixel(p.x, p.y), p.colour) << "at " << p.x << ", " << p.y;
    EXPECT_TRUE(SameCoverage(Shown(), Coverage::Of({{0, 0, 639, 479}})));
    // The window shows the frame pixel for pixel.
    EXPECT_TRUE(CaptureShowsFrame());

    // Nothing changed: nothing more is shown.
    Frame();
    EXPECT_EQ(Screen().LastShown().Count(), 0);
}

TEST_F(FrameOut, MovingAnItemRedrawsOnlyItsOldAndNewPlace) {
    BuildScene();
    Frame();
    const Qel_Rect before = mItem->mScreenRect;
    mItem->mPos.x += 5;
    mRoot->UpdateScreenItem(mItem);
    Frame();
    Qel_Rect after = before;
    after.Offset(5, 0);
    EXPECT_EQ(mItem->mScreenRect, after);
    EXPECT_TRUE(SameCoverage(Shown(), Coverage::Of({before, after})));
    // The picture is back where the item was, the item where it went.
    for (int32_t x = before.left; x < after.left; ++x)
        EXPECT_EQ(Pixel(x, before.top + 3), PictureAt(x, before.top + 3)) << x;
    EXPECT_EQ(Pixel(after.left + 6, after.top + 3), 40);
    EXPECT_EQ(Pixel(after.left, after.top), PictureAt(after.left, after.top)); // skip pixel
    EXPECT_TRUE(CaptureShowsFrame());
}

TEST_F(FrameOut, FramesOfAStandingSceneAllocateNothing) {
    BuildScene();
    Frame();
    Frame();
    const uint64_t before = GlobalTrackedAllocator().Stats().requests;
    const AllocationCounter heap; // counts nothing in a sanitizer build
    for (int i = 0; i < 10; ++i) {
        mItem->mPos.x += i % 2 ? -4 : 4;
        mRoot->UpdateScreenItem(mItem);
        mOther->mPos.y += 1;
        mRoot->UpdateScreenItem(mOther);
        Frame();
    }
    mPic->SetRedrawAll();
    Frame();
    EXPECT_EQ(GlobalTrackedAllocator().Stats().requests, before);
    EXPECT_EQ(heap.Allocations(), 0u);
}

// A picture plane whose item list is full: the picture and a view item in every other
// slot, 20 columns by 25 rows over the picture, all moving every frame. Each moving item
// takes two draw entries (itself, and the picture under its old place).
TEST_F(FrameOut, AFullPlaneOfMovingItemsDrawsWhatAFullRedrawDraws) {
    mPic = PicturePlane(kPictureRect, kPicture, 2);
    std::vector<ScreenItem*> items;
    while (mPic->mItems.Count() < SIList::kCapacity) {
        const int i = static_cast<int>(items.size());
        items.push_back(ViewItem(mPic, kView, (i % 20) * 20, (i / 20) * 12, 10 + i));
    }
    Frame();
    ASSERT_EQ(mPic->mItems.Count(), SIList::kCapacity);
    auto move = [&](int32_t dx) {
        for (ScreenItem* item : items) {
            item->mPos.x += dx;
            mRoot->UpdateScreenItem(item);
        }
        Frame();
    };
    move(3);
    move(-3);
    // Once the lists have met a scene this size, its frames allocate nothing.
    const uint64_t before = GlobalTrackedAllocator().Stats().requests;
    const AllocationCounter heap; // counts nothing in a sanitizer build
    for (int frame = 0; frame < 4; ++frame)
        move(frame % 2 ? -3 : 3);
    EXPECT_EQ(GlobalTrackedAllocator().Stats().requests, before);
    EXPECT_EQ(heap.Allocations(), 0u);
    move(3);
    auto screen = [this] {
        std::vector<uint8_t> pixels;
        for (int32_t y = 0; y < 480; ++y)
            for (int32_t x = 0; x < 640; ++x)
                pixels.push_back(Pixel(x, y));
        return pixels;
    };
    const std::vector<uint8_t> moved = screen();
    mPic->SetRedrawAll();
    Frame();
    EXPECT_TRUE(moved == screen());
    // A pixel of the last item, and the picture back where the first one stood.
    const Qel_Rect last = items.back()->mScreenRect, first = items.front()->mScreenRect;
    EXPECT_EQ(Pixel(last.left + 5, last.top + 5), 40);
    EXPECT_EQ(Pixel(first.left - 1, first.top + 5), PictureAt(first.left - 1, first.top + 5));
}

TEST_F(FrameOut, MovingAnItemOverAnotherRedrawsTheOneAbove) {
    BuildScene();
    Frame();
    // The small view (priority 10) slides under the big one (priority 20).
    mItem->mPos = Qel_Point{195, 105};
    mRoot->UpdateScreenItem(mItem);
    Frame();
    const int32_t bigX = kPictureRect.left + 200, bigY = kPictureRect.top + 100;
    EXPECT_EQ(Pixel(bigX + 2, bigY + 2), 60); // the big view stays on top
    EXPECT_EQ(Pixel(bigX - 3, bigY + 7), 40); // the small one shows beside it
}

TEST_F(FrameOut, AnItemSlidingUnderAnotherIsCoveredWhileLowerItemsStandElsewhere) {
    // Unchanged items below the moving one do not hide the one above it.
    BuildScene();
    ViewItem(mPic, kView, 400, 20, 5);
    ViewItem(mPic, kView, 20, 150, 1);
    Frame();
    mItem->mPos = Qel_Point{195, 105};
    mRoot->UpdateScreenItem(mItem);
    Frame();
    Qel_Rect both;
    ASSERT_TRUE(Qel_Rect::Intersect(mItem->mScreenRect, mOther->mScreenRect, both));
    for (int32_t y = both.top; y <= both.bottom; ++y)
        for (int32_t x = both.left; x <= both.right; ++x)
            ASSERT_EQ(Pixel(x, y), 60) << x << "," << y; // the big view stays on top
    EXPECT_EQ(Pixel(mItem->mScreenRect.left, mItem->mScreenRect.bottom), 40);
}

TEST_F(FrameOut, DeletingAPlaneShowsThePlaneBelowInTheSameFrame) {
    BuildScene();
    Frame();
    const int32_t id = mPic->mId; // the frame frees the plane
    mRoot->DeletePlane(id);
    Frame();
    EXPECT_EQ(Pixel(200, 200), 5);
    EXPECT_EQ(Pixel(kPictureRect.left + 35, kPictureRect.top + 45), 5);
    EXPECT_TRUE(SameCoverage(Shown(), Coverage::Of({kPictureRect})));
    EXPECT_TRUE(CaptureShowsFrame());
    Plane* gone = nullptr;
    EXPECT_EQ(mRoot->FindPlane(id, &gone), 0);
    EXPECT_EQ(mRoot->FindVisiblePlane(id, &gone), 0);
}

TEST_F(FrameOut, RaisingAPrioritySwapsTheOverlap) {
    ColourPlane({0, 0, 639, 479}, 5, 1);
    Plane* a = ColourPlane({100, 100, 299, 299}, 7, 3);
    Plane* b = ColourPlane({200, 200, 399, 399}, 8, 4);
    Frame();
    EXPECT_EQ(Pixel(250, 250), 8);
    a->mPriority = 5;
    mRoot->UpdatePlane(a);
    Frame();
    EXPECT_EQ(Pixel(250, 250), 7);
    EXPECT_EQ(Pixel(350, 350), 8);
    EXPECT_EQ(Pixel(150, 150), 7);
    EXPECT_TRUE(SameCoverage(Shown(), Coverage::Of({{200, 200, 299, 299}})));
    EXPECT_TRUE(CaptureShowsFrame());

    // A priority change that keeps the order shows nothing.
    b->mPriority = 6;
    mRoot->UpdatePlane(b);
    a->mPriority = 7;
    mRoot->UpdatePlane(a);
    Frame();
    EXPECT_EQ(Pixel(250, 250), 7);
    EXPECT_EQ(Screen().LastShown().Count(), 0);
}

TEST_F(FrameOut, ATransparentPlaneRedrawsItsItemsWhereThePictureChanged) {
    BuildScene();
    Plane* over = TransparentPlane({0, 0, 639, 479}, 3);
    ScreenItem* label = ViewItem(over, kView, 150, 100, 1);
    Frame();
    EXPECT_EQ(Pixel(155, 105), 40);
    // A new picture: the picture plane draws everything again, the transparent plane's
    // item is drawn over it again.
    mPic->mPicture = kPicture2;
    mRoot->UpdatePlane(mPic);
    Frame();
    EXPECT_EQ(Pixel(155, 105), 40);
    EXPECT_EQ(Pixel(150, 100), PicturePixel(kPicture2, 50, 50)); // the label's skip pixel
    EXPECT_EQ(Pixel(300, 300), PicturePixel(kPicture2, 200, 250));
    EXPECT_TRUE(CaptureShowsFrame());
    (void)label;
}

TEST_F(FrameOut, ATransparentPlaneOverBareScreenErasesWithColourZero) {
    // Nothing below it takes the transparent plane's erased rectangle: it is filled with
    // colour 0 and shown instead of ending the program.
    Plane* over = TransparentPlane({0, 0, 639, 479}, 3);
    ScreenItem* label = ViewItem(over, kView, 150, 100, 1);
    Frame();
    EXPECT_EQ(Pixel(155, 105), 40);
    mRoot->DeleteScreenItem(label);
    Frame();
    EXPECT_EQ(Pixel(155, 105), 0);
    EXPECT_TRUE(SameCoverage(Shown(), Coverage::Of({{150, 100, 169, 109}})));
    EXPECT_TRUE(CaptureShowsFrame());
}

TEST_F(FrameOut, APaletteChangeOnATrueColourDisplayShowsTheWholeScreen) {
    BuildScene();
    Frame();
    Palette red;
    red[7] = PalColor{255, 0, 0, 1};
    red[5] = PalColor{0, 0, 255, 1}; // the background
    mPalette->MergeSource(red);
    EXPECT_EQ(Frame(), 1);
    EXPECT_TRUE(SameCoverage(Shown(), Coverage::Of({{0, 0, 639, 479}})));
    EXPECT_EQ(Screen().BlitHeader().info.bmiColors[7].rgbRed, 255);
    EXPECT_EQ(Captured(0, 0), 0xFF0000FFu);
    EXPECT_TRUE(CaptureShowsFrame());
    EXPECT_EQ(Frame(), 0);
}

} // namespace
