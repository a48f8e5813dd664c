// The per-plane draw and erase lists of a frame, inspected before anything is drawn.
#include "DrawList.h"
#include "FatalHook.h"
#include "RectGrid.h"
#include "RectList.h"
#include "SceneFixture.h"

#include <array>

namespace {

// Runs the list calculation of a frame without drawing it. A test draws a scene with Frame,
// changes it, calls Compute and then reads the lists through Erased and Drawn, which therefore
// hold only what the change caused.
class FrameLists : public SceneTest {
protected:
    // The lists of the screen's planes for the next frame.
    void Compute() {
        // Every list is emptied first, so a test can call Compute again without finding entries of
        // the call before.
        for (int i = 0; i < PlaneList::kCapacity; ++i) {
            mDrawPtr[i] = &mDraw[i];
            mErasePtr[i] = &mErase[i];
            mDraw[i].Clear();
            mErase[i].Clear();
        }
        // The screen's planes are compared with the visible ones, and both sides are brought up to
        // date on the way. A change is thus used up by one Compute.
        Screen().mPlaneList.CalcLists(Screen().GetVisiblePlaneList(), mDrawPtr.data(),
                                      mErasePtr.data(), Qel_Rect{});
    }
    // The plane must still be in the screen's list: its position there selects its draw and erase
    // lists, and the starting value -1 is no valid subscript.
    int IndexOf(const Plane* plane) {
        int index = -1;
        Screen().mPlaneList.FindPlaneIndex(plane->mId, &index);
        return index;
    }
    // Slots can be null and are left out. The list's order is kept, so comparisons with Rects
    // check the order too.
    std::vector<Qel_Rect> Erased(const Plane* plane) {
        std::vector<Qel_Rect> out;
        const RectList& list = mErase[IndexOf(plane)];
        for (int i = 0; i < list.Count(); ++i)
            if (const Qel_Rect* r = list.At(i))
                out.push_back(*r);
        return out;
    }
    std::vector<std::pair<int32_t, Qel_Rect>> Drawn(const Plane* plane) {
        std::vector<std::pair<int32_t, Qel_Rect>> out;
        // Each entry needs an item here, because its id is read without a null check.
        const DrawList& list = mDraw[IndexOf(plane)];
        for (int i = 0; i < list.Count(); ++i)
            if (const DrawItem* d = list.At(i))
                out.emplace_back(d->item->mId, d->rect);
        return out;
    }

    std::array<DrawList, PlaneList::kCapacity> mDraw;
    std::array<RectList, PlaneList::kCapacity> mErase;
    std::array<DrawList*, PlaneList::kCapacity> mDrawPtr{};
    std::array<RectList*, PlaneList::kCapacity> mErasePtr{};
};

using Entries = std::vector<std::pair<int32_t, Qel_Rect>>;
using Rects = std::vector<Qel_Rect>;

TEST_F(FrameLists, AnItemMovedFivePixelsDrawsItsNewPlaceAndErasesItsOld) {
    Plane* plane = ColourPlane({0, 0, 639, 479}, 5, 1);
    ScreenItem* under = ViewItem(plane, kBigView, 100, 100, 1); // 30 x 30
    ScreenItem* item = ViewItem(plane, kView, 110, 110, 5);     // 20 x 10
    Frame();
    item->mPos.x += 5;
    mRoot->UpdateScreenItem(item);
    Compute();
    // Rectangles include their last pixel: 20 x 10 at (110, 110) ends at (129, 119). The whole old
    // place is erased, although the new one covers it from column 115 on.
    EXPECT_EQ(Erased(plane), (Rects{{110, 110, 129, 119}}));
    // Its new place, and the unchanged view under the old place where the two meet.
    EXPECT_EQ(Drawn(plane),
              (Entries{{item->mId, {115, 110, 134, 119}}, {under->mId, {110, 110, 129, 119}}}));
}

TEST_F(FrameLists, ADeletedItemErasesItsClippedVisibleRectangle) {
    Plane* plane = ColourPlane({0, 0, 199, 199}, 5, 1);
    ScreenItem* item = ViewItem(plane, kView, 190, 195, 5); // partly outside the plane
    Frame();
    mRoot->DeleteScreenItem(item);
    Compute();
    // The view would reach (209, 204), but the plane ends at 199 on both axes.
    EXPECT_EQ(Erased(plane), (Rects{{190, 195, 199, 199}}));
    EXPECT_TRUE(Drawn(plane).empty());
    // No Frame has run since the deletion: Compute alone takes the item out of the screen's plane
    // and the visible copy.
    EXPECT_EQ(plane->mItems.Count(), 0);
    Plane* visible = nullptr;
    ASSERT_TRUE(Screen().GetVisiblePlaneList().FindPlane(plane->mId, &visible));
    EXPECT_EQ(visible->mItems.Count(), 0);
}

TEST_F(FrameLists, EraseRectanglesUnderOpaquePlanesGoAndUnderTransparentOnesStay) {
    Plane* low = ColourPlane({0, 0, 639, 479}, 5, 1);
    ScreenItem* a = ViewItem(low, kView, 100, 100, 1);
    ScreenItem* b = ViewItem(low, kView, 300, 100, 1);
    ColourPlane({90, 90, 150, 150}, 6, 2);
    TransparentPlane({290, 90, 350, 150}, 3);
    Frame();
    mRoot->DeleteScreenItem(a);
    mRoot->DeleteScreenItem(b);
    Compute();
    // The place of a, columns 100 to 119, lies wholly under the opaque plane and is dropped. The
    // place of b lies under the transparent plane, through which it can be seen, so it stays.
    EXPECT_EQ(Erased(low), (Rects{{300, 100, 319, 109}}));
}

TEST_F(FrameLists, RedrawingAPlaneWholeErasesOnlyFilledPlanes) {
    struct Case {
        const char* name;
        int32_t picture;
        bool erases;
    };
    const Case cases[] = {{"colour", kPictureColour, true},
                          {"opaque", kPictureOpaque, false},
                          {"picture", kPicture, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* plane = new ("Test", 1)
            Plane(c.picture, 3, Qel_Rect{10, 10, 109, 109}, 0, 5, Qel_Point{}, c.picture, 0);
        mRoot->AddPlane(plane);
        plane->AddPictureCels();
        // No Frame comes first, so the plane is new to the visible list and is drawn whole.
        Compute();
        const Rects want = c.erases ? Rects{{10, 10, 109, 109}} : Rects{};
        EXPECT_EQ(Erased(plane), want);
        mRoot->DeletePlane(plane->mId);
        Compute();
    }
}

TEST_F(FrameLists, APlaneMovedRightUncoversAStripForThePlaneBeneath) {
    Plane* under = ColourPlane({0, 0, 639, 479}, 5, 1);
    Plane* top = ColourPlane({100, 100, 199, 199}, 6, 2);
    Frame();
    top->mGameRect.Offset(10, 0);
    top->UpdatePlaneRect();
    mRoot->UpdatePlane(top);
    // The flags are read before Compute, while the move is still pending.
    EXPECT_EQ(top->mMoved, 1);
    EXPECT_EQ(top->mRedrawAll, 1);
    Compute();
    // The plane moves from columns 100-199 to 110-209, which uncovers columns 100-109 of the one
    // beneath. The moved plane itself is erased over its whole new rectangle.
    EXPECT_EQ(Erased(under), (Rects{{100, 100, 109, 199}}));
    EXPECT_EQ(Erased(top), (Rects{{110, 100, 209, 199}}));
}

TEST_F(FrameLists, RaisingAPlanePutsTheOverlapIntoTheErasedRectanglesOfTheOneOnTop) {
    Plane* a = ColourPlane({0, 0, 99, 99}, 5, 1);
    Plane* b = ColourPlane({50, 50, 149, 149}, 6, 2);
    Frame();
    a->mPriority = 3;
    mRoot->UpdatePlane(a);
    Compute();
    // Only columns and rows 50 to 99 were hidden by b, so the rest of a needs no erasing.
    EXPECT_EQ(Erased(a), (Rects{{50, 50, 99, 99}}));
    EXPECT_TRUE(Erased(b).empty());
}

TEST_F(FrameLists, ATransparentPlaneRedrawsItsItemsOverThePictureBelow) {
    Plane* pic = PicturePlane(kPictureRect, kPicture, 2);
    ScreenItem* walker = ViewItem(pic, kView, 50, 50, 1);
    Plane* over = TransparentPlane({0, 0, 639, 479}, 3);
    ScreenItem* label = ViewItem(over, kBigView, 145, 95, 1); // over the walker
    Frame();
    walker->mPos.x += 5;
    mRoot->UpdateScreenItem(walker);
    Compute();
    // The label is drawn again where the walker's old and new places lie under it.
    Entries label_parts;
    for (auto& entry : Drawn(over))
        if (entry.first == label->mId)
            label_parts.push_back(entry);
    EXPECT_FALSE(label_parts.empty());
    Coverage got, want;
    for (auto& entry : label_parts)
        got.Add(entry.second);
    // The walker covered columns 150 to 169 and now covers 155 to 174, on rows 100 to 109. The
    // label spans 145 to 174, so it lies over both places. Coverage is compared because the label
    // may be drawn in several parts.
    want.Add({150, 100, 174, 109}); // (walker old u new) meets the label
    EXPECT_TRUE(SameCoverage(got, want));
}

TEST(MergeToRectList, LeavesNoTwoEraseRectanglesOverlapping) {
    RectList erase;
    erase.Add({0, 0, 9, 9});
    erase.Add({20, 0, 29, 9});
    Plane::MergeToRectList({5, 5, 24, 14}, erase);
    Plane::MergeToRectList({2, 2, 4, 4}, erase); // inside the first
    // Packing closes the gaps a merge may leave, so the loop can dereference each entry unchecked.
    erase.Pack();
    Coverage covered;
    int area = 0;
    for (int i = 0; i < erase.Count(); ++i) {
        const Qel_Rect& r = *erase.At(i);
        covered.Add(r);
        area += r.Width() * r.Height();
    }
    // The union is 100 + 100 + 200 - 25 - 25 = 350 pixels. An overlap would raise the summed area
    // above the count of distinct pixels.
    EXPECT_EQ(covered.Count(), area); // nothing counted twice
    EXPECT_TRUE(
        SameCoverage(covered, Coverage::Of({{0, 0, 9, 9}, {20, 0, 29, 9}, {5, 5, 24, 14}})));
}

TEST_F(FrameLists, ThePictureUnderOldPlacesIsDrawnAsWhenEveryListIsWalked) {
    // Items over a picture all move away: the picture is drawn again under their old
    // places. Old places that meet at a column, a row or a corner, overlap, lie a pixel
    // apart or meet only one opened earlier give the entries the plain walk gives.
    struct Case {
        const char* name;
        std::vector<Qel_Point> at; // origins of 20 x 10 views
    };
    // Each place is 20 x 10, so one starting at column 200 ends at 219: a neighbour at 219 shares
    // a column, one at 220 shares none. In the last case the third place meets the first on rows
    // 105 to 109 but not the second, which starts at row 120.
    const Case cases[] = {
        {"a shared column", {{200, 100}, {219, 100}}},
        {"a pixel apart", {{200, 100}, {220, 100}}},
        {"a shared row", {{200, 100}, {205, 109}}},
        {"a shared corner", {{219, 109}, {200, 100}}},
        {"overlapping", {{200, 100}, {210, 105}}},
        {"stacked apart", {{200, 100}, {200, 111}, {205, 122}, {150, 200}}},
        {"meeting one opened before", {{200, 100}, {205, 120}, {215, 105}}},
    };
    struct Restore {
        ~Restore() { RectGrid::SetWalkOnly(false); }
    } restore;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entries drawn[2];
        for (int walk = 0; walk < 2; ++walk) {
            Plane* pic = PicturePlane(kPictureRect, kPicture, 2);
            std::vector<ScreenItem*> items;
            for (size_t i = 0; i < c.at.size(); ++i)
                items.push_back(ViewItem(pic, kView, c.at[i].x, c.at[i].y, 10 + int(i)));
            Frame();
            for (ScreenItem* item : items) {
                // Moving 120 down takes every view clear of all the old places, so no view hides
                // the picture there.
                item->mPos.y += 120;
                mRoot->UpdateScreenItem(item);
            }
            // The switch is shared by the whole program, so it is set around Compute alone and
            // both scenes are built and drawn alike.
            RectGrid::SetWalkOnly(walk == 1);
            Compute();
            RectGrid::SetWalkOnly(false);
            // Entries by the item's place in the scene (the picture's is -1): the ids
            // differ between the two scenes.
            for (auto [id, rect] : Drawn(pic)) {
                int32_t label = -1;
                for (size_t i = 0; i < items.size(); ++i)
                    if (items[i]->mId == id)
                        label = static_cast<int32_t>(i);
                drawn[walk].emplace_back(label, rect);
            }
            mRoot->DeletePlane(pic->mId);
            // This frame takes the deleted plane off the screen before the second scene is built.
            Frame();
        }
        EXPECT_EQ(drawn[0], drawn[1]);
        EXPECT_GT(drawn[0].size(), c.at.size()); // the picture was drawn again
    }
}

TEST(MergeToDrawList, TwoUpdatesOfOneItemMergeIntoABand) {
    Plane plane(kPictureColour, 0, Qel_Rect{0, 0, 639, 479}, 0, 1, Qel_Point{}, 0, 0);
    ScreenItem item(plane.mId, MakeViewCelInfo(0, 0, 0));
    item.mScreenRect = Qel_Rect{0, 0, 639, 479};
    DrawList draw;
    draw.Add(&item, {0, 0, 9, 9});
    plane.MergeToDrawList(&item, {5, 5, 14, 14}, draw);
    std::vector<Qel_Rect> rects;
    for (int i = 0; i < draw.Count(); ++i)
        rects.push_back(draw.At(i)->rect);
    // The shared rows 5 to 9 become one band over columns 0 to 14, and the rows left below and
    // above follow. That is 75 + 50 + 50 = 175 pixels, the same as 100 + 100 less the overlap of
    // 25, so none is drawn twice.
    EXPECT_EQ(rects, (std::vector<Qel_Rect>{{0, 5, 14, 9}, {5, 10, 14, 14}, {0, 0, 9, 4}}));
}

} // namespace
