// Planes and the plane list: construction, change detection, picture cels and lookups.
#include "Plane.h"
#include "CelObj.h"
#include "FakeCelSource.h"
#include "FatalHook.h"
#include "PictureWriter.h"
#include "PlaneList.h"
#include "SceneFixture.h"
#include "ScriptHeap.h"

#include <gtest/gtest.h>

namespace {

// Made on the heap because a PlaneList takes over the planes it accepts. The tests delete a plane
// themselves only where the list refused it.
Plane* ColourAt(const Qel_Rect& rect, int32_t priority) {
    return new ("Test", 1) Plane(kPictureColour, 3, rect, 0, priority, Qel_Point{0, 0}, 0, 0);
}

// Sync compares a plane with its copy on the visible side. A change of the top-left corner shifts
// the whole contents and asks for a full redraw; a change of size alone counts as a move without
// one. A new colour redraws everything without a move, and a new priority sets just its own flag.
TEST(Plane, SyncNoticesWhatChanged) {
    struct Case {
        const char* name;
        Qel_Rect rect;
        int32_t priority;
        uint8_t backColor;
        int moved, redrawAll, priorityChanged;
    };
    const Case cases[] = {
        {"nothing", {10, 10, 99, 99}, 4, 3, 0, 0, 0},
        {"one pixel to the right", {11, 10, 100, 99}, 4, 3, 1, 1, 0},
        {"grown", {10, 10, 120, 99}, 4, 3, 1, 0, 0},
        {"shrunk", {10, 10, 99, 50}, 4, 3, 1, 0, 0},
        {"raised", {10, 10, 99, 99}, 9, 3, 0, 0, 1},
        {"recoloured", {10, 10, 99, 99}, 4, 8, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Plane visible(kPictureColour, 3, Qel_Rect{10, 10, 99, 99}, 0, 4, Qel_Point{}, 0, 0);
        Plane plane(kPictureColour, c.backColor, c.rect, 0, c.priority, Qel_Point{}, 0, 0);
        // Cleared by hand so that the flags read below are those Sync sets and not ones left from
        // construction.
        plane.mCreated = 0;
        plane.mRedrawAll = 0;
        plane.Sync(&visible);
        EXPECT_EQ(plane.mMoved, c.moved);
        EXPECT_EQ(plane.mRedrawAll, c.redrawAll);
        EXPECT_EQ(plane.mPriorityChanged, c.priorityChanged);
        // Expected in every case, also in the one where nothing differs.
        EXPECT_EQ(plane.mUpdated, 1);
        EXPECT_EQ(plane.mScreenRect, Qel_Rect::Clip(c.rect, Qel_Rect{0, 0, 639, 479}));
    }
}

TEST(Plane, PictureTypesFollowTheCels) {
    FakeCelSource source;
    // Builds picture 40 anew, with a cel of nothing but skip colour and, on request, a solid one
    // at x 8. Emptying the cel cache afterwards matters because the number stays the same, and
    // cels kept from the earlier picture could be used again.
    auto picture = [&source](bool opaqueCel) {
        PictureWriter writer;
        PictureCel see;
        see.image = MakeCelImage(4, 4, std::vector<uint8_t>(16, 255)); // all skip colour
        writer.AddCel(see);
        if (opaqueCel) {
            PictureCel solid;
            solid.image = MakeCelImage(4, 4, std::vector<uint8_t>(16, 7));
            solid.placementX = 8;
            solid.priority = 3;
            writer.AddCel(solid);
        }
        source.PutResource(kResPic, 40, writer.Build());
        CelObj::DeleteCache();
    };
    picture(false);
    Plane plane(40, 0, Qel_Rect{0, 0, 99, 99}, 0, 1, Qel_Point{}, 40, 1);
    // Before its cels are read, the plane counts as an ordinary picture; AddPictureCels then
    // decides from the cels whether it is transparent.
    ASSERT_EQ(plane.mType, kPlanePicture);
    plane.mScale = ScaleInfo{64, 64, 100, 1};
    plane.AddPictureCels();
    EXPECT_EQ(plane.mType, kPlaneTransparentPicture);
    ASSERT_EQ(plane.mItems.Count(), 1);
    EXPECT_EQ(plane.mItems[0]->mMirrored, 1);
    EXPECT_EQ(plane.mItems[0]->mPicture, 40);

    picture(true);
    // With this flag set, Sync reads the cels again and works out the type afresh, even though
    // there is no visible plane to compare with.
    plane.mPictureChanged = 1;
    plane.Sync(nullptr);
    EXPECT_EQ(plane.mType, kPlanePicture);
    ASSERT_EQ(plane.mItems.Count(), 2); // the old ones were never drawn and are gone
    // Placement 8 gives 8 * 64 / 128 = 4. The priority 3 comes from the cel and is marked as
    // fixed.
    const ScreenItem& solid = *plane.mItems[1];
    EXPECT_EQ(solid.mPos, (Qel_Point{4, 0})); // placement scaled by the plane's 64 / 128
    EXPECT_EQ(solid.mPriority, 3);
    EXPECT_EQ(solid.mFixedPriority, 1);
    // The fake source ends with this test, so cels read from it must not stay in the cache.
    CelObj::DeleteCache();
}

TEST(Plane, ScriptPlaneReadsItsObject) {
    ScriptHeap objects;
    const uint16_t object = objects.NewObject({{kSelLeft, 5},
                                               {kSelTop, 6},
                                               {kSelRight, 105},
                                               {kSelBottom, 106},
                                               {kSelPriority, 12},
                                               {kSelPicture, kPictureOpaque},
                                               {kSelVanishX, 1},
                                               {kSelVanishY, 2},
                                               {kSelMirrored, 1},
                                               {kSelBackColor, 0x1FF}});
    // The object's number becomes the plane's id, and of the back colour 0x1FF just the low byte,
    // 0xFF, is kept.
    Plane plane(objects, object);
    EXPECT_EQ(plane.mId, object);
    EXPECT_EQ(plane.mPlaneRect, (Qel_Rect{5, 6, 105, 106}));
    EXPECT_EQ(plane.mPriority, 12);
    EXPECT_EQ(plane.mType, kPlaneOpaque);
    EXPECT_EQ(plane.mVanishPt, (Qel_Point{1, 2}));
    EXPECT_EQ(plane.mBackColor, 0xFF);
    objects.SetProp(object, kSelPicture, 20);
    plane.UpdateFromObject(objects, object, ScaleInfo());
    EXPECT_EQ(plane.mPictureChanged, 1);
    // Reset by hand so that the second cause can be seen alone: the picture is the same as before,
    // but a new scale also requires the cels to be made again.
    plane.mPictureChanged = 0;
    plane.UpdateFromObject(objects, object, ScaleInfo{50, 50, 100, 1});
    EXPECT_EQ(plane.mPictureChanged, 1);
    EXPECT_FATAL(Plane(objects, 4321), 255, NumberedReport(kFatalNotAnObject));
}

TEST(PlaneList, KeepsPriorityOrderAndItsLimits) {
    PlaneList list;
    // AddPlane clips planes to this rectangle, so it has to be set before the first one is added.
    list.mScreenRect = Qel_Rect{0, 0, 639, 479};
    for (int32_t priority : {20, 5, 10001, 20})
        list.AddPlane(ColourAt({0, 0, 9, 9}, priority));
    std::vector<int32_t> priorities;
    for (int i = 0; i < list.Count(); ++i)
        priorities.push_back(list[i]->mPriority);
    EXPECT_EQ(priorities, (std::vector<int32_t>{5, 20, 20, 10001}));
    EXPECT_EQ(list.TopPlanePriority(), 10001);
    // The plane at 10001 is passed over here, so the answer is the highest of the others, 20.
    EXPECT_EQ(list.TopScriptPlanePriority(), 20);
    EXPECT_GT(list[1]->mId, list[2]->mId); // a later plane goes in front of its ties
    // Sort breaks ties by id, lowest first, and so turns round the order that adding gave the two
    // planes at 20.
    list.Sort();
    EXPECT_LT(list[1]->mId, list[2]->mId);

    // Starts at x 700, past the last column 639. The plane is kept in the list, with an empty
    // screen rectangle.
    Plane* offScreen = ColourAt({700, 0, 800, 9}, 1);
    list.AddPlane(offScreen);
    EXPECT_TRUE(offScreen->mScreenRect.IsEmpty());

    EXPECT_FATAL(list.TopScreenItemPriority(-77), 255, NumberedReport(kFatalNoSuchPlane));
    EXPECT_FATAL(list.MovePlaneItems(-77, 1, 1, 0), 255, NumberedReport(kFatalNoSuchPlane));
    ScreenItem stray(-77, MakeViewCelInfo(0, 0, 0));
    EXPECT_FATAL(list.AddScreenItem(&stray), 255, NumberedReport(kFatalNoPlaneForScreenItem));
    EXPECT_EQ(list.TopScreenItemPriority(offScreen->mId), -100000);

    // Filled to the last slot, so that one more is fatal. The refused plane still belongs to the
    // caller, who deletes it.
    while (list.Count() < PlaneList::kCapacity)
        list.AddPlane(ColourAt({0, 0, 9, 9}, 50));
    Plane* extra = ColourAt({0, 0, 9, 9}, 50);
    EXPECT_FATAL(list.AddPlane(extra), 255, NumberedReport(kFatalRectListFull));
    delete extra;
}

class PlaneOnScreen : public SceneTest {};

TEST_F(PlaneOnScreen, KernelPlanesGoAboveEverything) {
    ColourPlane({0, 0, 9, 9}, 1, 50);
    // This constructor takes no priority and picks one: at least 10000, or one above the highest
    // plane when that is higher. With 50 on top it gives 10000, with 12000 on top 12001. Neither
    // local plane is added to the root, so the lookup below still finds 50, leaving out 12000.
    Plane low(Qel_Rect{0, 0, 9, 9}, 0);
    EXPECT_EQ(low.mPriority, 10000);
    ColourPlane({0, 0, 9, 9}, 1, 12000);
    Plane high(Qel_Rect{0, 0, 9, 9}, 0);
    EXPECT_EQ(high.mPriority, 12001);
    EXPECT_EQ(mRoot->GetHighPlanePri(0), 50);
}

TEST_F(PlaneOnScreen, ConvertsBetweenScreenAndPlaneCoordinates) {
    Plane* plane = ColourPlane({100, 50, 199, 149}, 1, 5);
    Qel_Point p{130, 70};
    // The point is converted in place even before the first frame, 130 - 100 = 30 and 70 - 50 =
    // 20; the return value tells whether the plane has been drawn.
    EXPECT_EQ(Plane::GlobalToLocal(plane->mId, p), 0); // not drawn yet
    EXPECT_EQ(p, (Qel_Point{30, 20}));
    Frame();
    EXPECT_EQ(Plane::LocalToGlobal(plane->mId, p), 1);
    EXPECT_EQ(p, (Qel_Point{130, 70}));
    EXPECT_FATAL(Plane::GlobalToLocal(-5, p), 255, NumberedReport(kFatalNoSuchPlane));
}

} // namespace
