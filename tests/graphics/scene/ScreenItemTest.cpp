// Screen items: reading script objects, where an item lands on the screen and its scale.
#include "ScreenItem.h"
#include "CelObj.h"
#include "FakeCelSource.h"
#include "FatalHook.h"
#include "PictureWriter.h"
#include "Plane.h"
#include "ScriptHeap.h"
#include "ViewWriter.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A cel of the size whose origin is its top-left.
ViewCel Cel(uint16_t width, uint16_t height, uint8_t colour = 40) {
    ViewCel cel;
    cel.image = MakeCelImage(width, height, std::vector<uint8_t>(size_t(width) * height, colour));
    // These displacements, half the width and the height less one, put the origin on the top-left
    // corner. A 31 x 10 cel gets 15 and 9, and at position (0, 0) it covers {0, 0, 30, 9}; the
    // expected rectangles below depend on this.
    cel.xDisplacement = static_cast<int16_t>(width / 2);
    cel.yDisplacement = static_cast<int16_t>(height - 1);
    return cel;
}

// Gives each test a fresh source with views 30 and 31, a heap for script objects and a plane the
// size of the screen. Tests add further resources to mSource under other numbers.
class ScreenItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ViewWriter three; // loops of 2, 4 and (mirroring loop 1) 4 cels
        three.AddLoop({Cel(10, 10), Cel(10, 10)});
        three.AddLoop({Cel(10, 10), Cel(10, 10), Cel(10, 10), Cel(10, 10)});
        three.AddMirroredLoop(1);
        mSource.PutResource(kResView, 30, three.Build());
        ViewWriter wide;
        wide.AddLoop({Cel(31, 10)});
        mSource.PutResource(kResView, 31, wide.Build());
    }
    // The cel cache is shared by the whole program and outlives the fixture. Emptying it keeps
    // cels made from one test's source from being served to the next, which reuses the same view
    // numbers.
    void TearDown() override { CelObj::DeleteCache(); }

    // Makes an object on plane 7 showing view 30 at full size, where 128 stands for a scale of
    // one. Properties given by the caller replace these defaults.
    uint16_t Object(std::map<int, int16_t> props) {
        std::map<int, int16_t> base{{kSelPlane, 7},    {kSelX, 0},        {kSelY, 0},
                                    {kSelScaleX, 128}, {kSelScaleY, 128}, {kSelMaxScale, 100},
                                    {kSelView, 30}};
        // Assigning through the subscript overwrites a default; a map insert would keep the old
        // value.
        for (auto& [k, v] : props)
            base[k] = v;
        return mObjects.NewObject(base);
    }

    FakeCelSource mSource;
    ScriptHeap mObjects;
    Plane mPlane{kPictureColour, 0, Qel_Rect{0, 0, 639, 479}, 0, 1, Qel_Point{0, 0}, 0, 0};
};

TEST_F(ScreenItemTest, ReadsAScriptObjectAndClampsLoopAndCel) {
    // View 30 has loops 0 to 2, and loop 2 has cels 0 to 3, so loop 7 and cel 9 are both out of
    // range. The clamped values 2 and 3 go into the item and back into the object.
    const uint16_t object = Object({{kSelLoop, 7}, {kSelCel, 9}, {kSelY, 100}, {kSelZ, 20}});
    ScreenItem item(mObjects, object);
    EXPECT_EQ(item.mId, object);
    EXPECT_EQ(item.mPlaneId, 7);
    EXPECT_EQ(item.mCelInfo.loop, 2);
    EXPECT_EQ(item.mCelInfo.cel, 3); // loop 2 mirrors loop 1 and has its 4 cels
    EXPECT_EQ(mObjects.Prop(object, kSelLoop), 2);
    EXPECT_EQ(mObjects.Prop(object, kSelCel), 3);
    // Height is taken off the row: 100 - 20 = 80. The priority written to the object is still the
    // 100 of its y property.
    EXPECT_EQ(item.mPos.y, 80);
    EXPECT_EQ(item.mFixedPriority, 0);
    EXPECT_EQ(mObjects.Prop(object, kSelPriority), 100);
    // The values written back by the constructor must not leave the object marked as changed.
    EXPECT_FALSE(mObjects.Changed(object));
    item.CalcRects(mPlane);
    // Without a fixed priority, CalcRects arrives at the row plus the height again: 80 + 20 = 100.
    EXPECT_EQ(item.mPriority, 100);

    // Re-reading: a bitmap makes it a bitmap item; a fixed priority is taken.
    mObjects.SetProp(object, kSelBitmap, 0x55);
    mObjects.SetProp(object, kSelFixedPriority, 1);
    mObjects.SetProp(object, kSelPriority, 9);
    mObjects.SetProp(object, kSelUseInset, 1);
    mObjects.SetProp(object, kSelRight, 4);
    mObjects.SetProp(object, kSelBottom, 5);
    item.UpdateFromObject(mObjects, object);
    EXPECT_EQ(item.mCelInfo.type, kCelMemory);
    EXPECT_EQ(item.mCelInfo.bitmap, 0x55);
    EXPECT_EQ(item.mPriority, 9);
    EXPECT_EQ(item.mFixedPriority, 1);
    EXPECT_EQ(item.mUseInsetRect, 1);
    // Only right and bottom were set on the object; left and top, never given, read as 0.
    EXPECT_EQ(item.mInsetRect, (Qel_Rect{0, 0, 4, 5}));
    EXPECT_FALSE(mObjects.Changed(object));

    EXPECT_FATAL(ScreenItem(mObjects, 9999), 255, NumberedReport(kFatalNotAnObject));
}

// An empty rectangle, {0, 0, -1, -1}, is expected wherever scaling leaves nothing to draw. A part
// column counts as a whole one: 31 columns at half width are 15.5, so the right edge is 15. Row
// 280 lies midway between the vanishing point at 80 and row 480, which halves the cel; a maximum
// scale of 256 instead of 128 doubles that to full size again.
TEST_F(ScreenItemTest, ScaledRectangles) {
    struct Case {
        const char* name;
        ScaleInfo scale;
        int32_t y;
        int32_t vanishY;
        Qel_Rect screen; // of the 31 x 10 cel with its origin at (0, y)
        // Moves the plane's top edge, and the item with it: row 520 on a plane whose top is -100
        // lands on screen row 420.
        int32_t planeTop = 0;
    };
    const Case cases[] = {
        {"unscaled", {128, 128, 100, kScaleNone}, 0, 0, {0, 0, 30, 9}},
        {"half width", {64, 128, 100, kScaleXY}, 0, 0, {0, 0, 15, 9}},
        {"double width", {256, 128, 100, kScaleXY}, 0, 0, {0, 0, 61, 9}},
        {"scaled to nothing", {0, 128, 100, kScaleXY}, 0, 0, {0, 0, -1, -1}},
        {"halfway to the vanishing point",
         {128, 128, 128, kScaleVanishing},
         280,
         80,
         {0, 280, 15, 284}},
        {"a steeper slope", {128, 128, 256, kScaleVanishing}, 280, 80, {0, 280, 30, 289}},
        {"at the vanishing point", {128, 128, 128, kScaleVanishing}, 80, 80, {0, 0, -1, -1}},
        {"above the vanishing point", {128, 128, 128, kScaleVanishing}, 50, 80, {0, 0, -1, -1}},
        {"vanishing point at row 480", {128, 128, 128, kScaleVanishing}, 300, 480, {0, 0, -1, -1}},
        {"above a vanishing point under row 480",
         {128, 128, 128, kScaleVanishing},
         450,
         500,
         {0, 0, -1, -1},
         -100},
        {"below a vanishing point under row 480",
         {128, 128, 128, kScaleVanishing},
         520,
         500,
         {0, 420, 30, 429},
         -100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plane plane(kPictureColour, 0, Qel_Rect{0, c.planeTop, 639, 479}, 0, 1,
                    Qel_Point{0, c.vanishY}, 0, 0);
        ScreenItem item(plane.mId, MakeViewCelInfo(31, 0, 0), Qel_Point{0, c.y}, c.scale);
        item.CalcRects(plane);
        EXPECT_EQ(item.mScreenRect, c.screen);
    }
}

TEST_F(ScreenItemTest, PlacesMirroredInsetAndColourItems) {
    // A colour item made from a rectangle is a cel of that size there.
    CelInfo colour;
    colour.type = kCelColour;
    colour.colour = 9;
    ScreenItem box(mPlane.mId, colour, Qel_Rect{10, 10, 19, 29});
    box.CalcRects(mPlane);
    // Both edges are included, so columns 10 to 19 make a width of 10 and rows 10 to 29 a height
    // of 20.
    EXPECT_EQ(box.GetCel()->mWidth, 10);
    EXPECT_EQ(box.GetCel()->mHeight, 20);
    EXPECT_EQ(box.mScreenRect, (Qel_Rect{10, 10, 19, 29}));

    // Mirrored, the origin counts from the right; the plane's position moves everything.
    Plane moved(kPictureColour, 0, Qel_Rect{100, 50, 399, 249}, 0, 1, Qel_Point{0, 0}, 0, 0);
    ScreenItem item(moved.mId, MakeViewCelInfo(31, 0, 0), Qel_Point{40, 20}, ScaleInfo());
    item.mMirrored = 1;
    item.CalcRects(moved);
    // The origin is at 100 + 40 = 140 and 50 + 20 = 70. Mirrored, the 31 columns end there instead
    // of starting there, so they run from 110 to 140.
    EXPECT_EQ(item.mScreenRect, (Qel_Rect{110, 70, 140, 79}));
    EXPECT_EQ(item.mScaledPos, (Qel_Point{110, 70}));

    // An inset shows part of the cel; the rectangle is clipped to the plane.
    item.mMirrored = 0;
    item.mUseInsetRect = 1;
    item.mInsetRect = Qel_Rect{5, 2, 50, 50};
    item.mPos = Qel_Point{290, 195};
    item.CalcRects(moved);
    // CalcRects cuts the inset down to the 31 x 10 cel and stores the result in the item, so a
    // later call starts from the smaller one.
    EXPECT_EQ(item.mInsetRect, (Qel_Rect{5, 2, 30, 9}));
    // The left edge is 100 + 290 + 5 = 395 and the top 50 + 195 + 2 = 247. The inset's 26 x 8
    // pixels would reach 420 and 254, but the plane ends at 399 and 249.
    EXPECT_EQ(item.mScreenRect, (Qel_Rect{395, 247, 399, 249}));
    Qel_Rect seen;
    item.GetNowSeenRect(moved, seen);
    // This rectangle is relative to the plane and is not clipped: 395 - 100 = 295 up to 420 - 100
    // = 320, and rows 197 to 204.
    EXPECT_EQ(seen, (Qel_Rect{295, 197, 320, 204}));
}

TEST_F(ScreenItemTest, AnUpdateKeepsAnUnchangedViewCelAndRebuildsAChangedOne) {
    ScreenItem item(mPlane.mId, MakeViewCelInfo(30, 0, 0), Qel_Point{0, 0}, ScaleInfo());
    CelObj* first = item.GetCel();
    item.Update();
    // The same pointer shows that an update with unchanged cel info did not build the cel again.
    EXPECT_EQ(item.GetCel(), first);
    item.mCelInfo.cel = 1;
    item.Update();
    CelObj* second = item.GetCel();
    // The cel's own number shows the rebuild; a new object's address would not be proof, as
    // addresses can be reused.
    EXPECT_EQ(second->mCelInfo.cel, 1);

    CelInfo picture;
    picture.type = kCelPicture;
    ScreenItem lost(mPlane.mId, picture);
    // A picture item cannot make its cel from its info: one must be handed over with SetCel before
    // GetCel is called.
    EXPECT_FATAL(lost.GetCel(), 255, "pic screen item with no cel");
}

TEST_F(ScreenItemTest, PlainPlacementsLandWhereTheWholeComputationPutsThem) {
    // Seeded random view and picture items (own and mirrored loops, mirrored items, cels
    // of odd and even sizes), fixed and y priorities, now and then scaled, inset or with an
    // update rectangle, over planes at random places partly off the screen: placed with
    // the short way for plain items and with the whole computation alike.
    ViewWriter odd;
    odd.AddLoop({Cel(7, 5), Cel(1, 1)});
    odd.AddMirroredLoop(0);
    mSource.PutResource(kResView, 32, odd.Build());
    PictureWriter picture;
    PictureCel back;
    back.image = MakeCelImage(9, 6, std::vector<uint8_t>(54, 3));
    back.originX = 2;
    back.originY = 1;
    back.placementX = 30;
    back.placementY = 12;
    picture.AddCel(back);
    mSource.PutResource(kResPic, 33, picture.Build());
    std::mt19937 random(41);
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // What one placement produced: the rectangle CalcRects returned and the fields it left in the
    // item.
    struct Placed {
        Qel_Rect answered, screenRect;
        Qel_Point scaledPos;
        Ratio ratioX, ratioY;
        int32_t priority;
    };
    for (int round = 0; round < 600; ++round) {
        const int left = pick(-60, 400), top = pick(-60, 300);
        Plane plane{kPictureColour,
                    0,
                    Qel_Rect{left, top, left + pick(0, 400), top + pick(0, 300)},
                    0,
                    1,
                    Qel_Point{0, pick(0, 200)},
                    0,
                    0};
        // The plane's visible part is set by hand here, as its place on the 640 x 480 screen. It
        // is empty for a plane wholly off the screen.
        plane.mScreenRect = Qel_Rect::Clip(plane.mPlaneRect, Qel_Rect{0, 0, 639, 479});
        const bool isPicture = round % 5 == 0;
        const int view = pick(30, 32);
        const CelInfo info = isPicture ? CelInfo{kCelPicture, 33, 0, 0, 0, 0}
                                       : MakeViewCelInfo(view, pick(0, 2), pick(0, 3));
        ScaleInfo scale;
        // Of ten equally likely kinds, 0 to 2 set a scale signal, 3 adds an inset and 4 an update
        // rectangle. Kinds 5 to 9 add none of these, so about half the rounds are plain.
        const int kind = pick(0, 9);
        scale.signal = kind == 0 ? kScaleXY : kind == 1 ? kScaleVanishing : kind == 2 ? 2 : 0;
        scale.x = pick(1, 300);
        scale.y = pick(1, 300);
        // Builds a new item and places it with the short way allowed or not. It draws its random
        // values from the shared generator, so two calls make the same item only if they start
        // from the same generator state.
        auto place = [&](bool plain) {
            const bool was = ScreenItem::SetPlainPlacement(plain);
            ScreenItem item(7, info, Qel_Point{pick(-100, 700), pick(-100, 500)}, scale);
            if (isPicture)
                item.SetCel(new ("Test", 1) CelObjPic(33, 0));
            item.mMirrored = pick(0, 1);
            item.mZ = pick(-5, 5);
            item.mFixedPriority = pick(0, 1);
            // A starting value that shows what happens to the priority: an item with a fixed one
            // keeps 77, while the others get one worked out from their row.
            item.mPriority = 77;
            if (kind == 3) {
                item.mUseInsetRect = 1;
                item.mInsetRect = Qel_Rect{1, 0, 3, 2};
            } else if (kind == 4) {
                item.mUpdateRects.Add(Qel_Rect{0, 0, 2, 2});
            }
            const Qel_Rect answered = item.CalcRects(plane);
            // The switch is shared by all screen items, so it is put back before returning;
            // otherwise later items would be placed the wrong way.
            ScreenItem::SetPlainPlacement(was);
            return Placed{answered,     item.mScreenRect, item.mScaledPos,
                          item.mRatioX, item.mRatioY,     item.mPriority};
        };
        // Copied before the first placement and restored before the second, so both draw the same
        // position, mirroring, height and priority kind.
        const std::mt19937 at = random;
        const Placed shortWay = place(true);
        random = at; // the same item again
        const Placed longWay = place(false);
        SCOPED_TRACE(testing::Message() << "round " << round);
        EXPECT_EQ(shortWay.answered, longWay.answered);
        // The returned rectangle must also be the one stored in the item, since callers may read
        // either.
        EXPECT_EQ(shortWay.answered, shortWay.screenRect);
        EXPECT_EQ(shortWay.screenRect, longWay.screenRect);
        EXPECT_EQ(shortWay.scaledPos.x, longWay.scaledPos.x);
        EXPECT_EQ(shortWay.scaledPos.y, longWay.scaledPos.y);
        EXPECT_EQ(shortWay.ratioX, longWay.ratioX);
        EXPECT_EQ(shortWay.ratioY, longWay.ratioY);
        EXPECT_EQ(shortWay.priority, longWay.priority);
    }
}

// No cel is ever asked for here, so view 1 needs no source and the test does without the fixture.
TEST(ScreenItemUpdateRects, CopiesAndAssignsCarryThemAndAnEmptyListClearsThem) {
    ScreenItem item(7, MakeViewCelInfo(1, 0, 0), Qel_Point{5, 5}, ScaleInfo());
    item.mUpdateRects.Add(Qel_Rect{0, 0, 2, 2});
    item.mUpdateRects.Add(Qel_Rect{4, 1, 6, 3});
    // Copies the rectangles out for comparison. It reads every slot without a null check, so the
    // list must have no holes.
    auto rects = [](const ScreenItem& of) {
        std::vector<Qel_Rect> held;
        for (int i = 0; i < of.mUpdateRects.Count(); ++i)
            held.push_back(*of.mUpdateRects.At(i));
        return held;
    };
    const std::vector<Qel_Rect> both{Qel_Rect{0, 0, 2, 2}, Qel_Rect{4, 1, 6, 3}};
    ScreenItem copy(item);
    EXPECT_EQ(rects(copy), both);
    ScreenItem other(7, MakeViewCelInfo(1, 0, 0), Qel_Point{9, 9}, ScaleInfo());
    EXPECT_EQ(other.UpdateRectCount(), 0);
    other.Assign(item);
    EXPECT_EQ(rects(other), both);
    // The copies hold lists of their own.
    item.mUpdateRects.Clear();
    EXPECT_EQ(rects(copy), both);
    other.Assign(item);
    // Assigning from an item whose list was emptied must drop the two rectangles held before, not
    // keep them.
    EXPECT_EQ(other.UpdateRectCount(), 0);
    // The source here got its empty list by assignment rather than by Clear, and it must empty the
    // target just the same.
    copy.Assign(other);
    EXPECT_EQ(copy.UpdateRectCount(), 0);
}

} // namespace
