// The screen manager and the graphics root: merging of shown rectangles, hot rectangles,
// lookups, the robot's steps and its part of a save, transitions and the morph remap.
#include "GraphicsMgr.h"
#include "CelObj.h"
#include "EventMgr.h"
#include "FatalHook.h"
#include "FramePresentation.h"
#include "Palette.h"
#include "RobotPlayer.h"
#include "SaveGame.h"
#include "SceneFixture.h"
#include "Singletons.h"

#include <string>
#include <vector>

namespace {

// Edges are inclusive, so {0, 0, 9, 9} holds 100 pixels. Two rectangles become their bounding box
// when the pixels covered by neither are no more than the threshold. For the pair at x 0 and x 110
// the box {0, 0, 119, 9} has 1200 pixels and the two cover 200, so 1000 are wasted: threshold 999
// keeps them apart and 1000 joins them.
TEST(MergeShowRect, MergesWhatWastesNoMoreThanTheThreshold) {
    struct Case {
        const char* name;
        std::vector<Qel_Rect> add;
        int threshold;
        std::vector<Qel_Rect> shown;
    };
    // The expected lists fix the order as well as the rectangles. In the last case the bounding
    // box would waste 225 - 175 = 50 pixels, so the squares are cut into bands of 75, 50 and 50
    // pixels. That is 175 in all, so the overlap is shown once.
    const Case cases[] = {
        {"side by side", {{0, 0, 9, 9}, {10, 0, 19, 9}}, 0, {{0, 0, 19, 9}}},
        {"a gap of 1000 pixels, threshold 0",
         {{0, 0, 9, 9}, {110, 0, 119, 9}},
         0,
         {{0, 0, 9, 9}, {110, 0, 119, 9}}},
        {"a gap of 1000 pixels, threshold 999",
         {{0, 0, 9, 9}, {110, 0, 119, 9}},
         999,
         {{0, 0, 9, 9}, {110, 0, 119, 9}}},
        {"a gap of 1000 pixels, threshold 1000",
         {{0, 0, 9, 9}, {110, 0, 119, 9}},
         1000,
         {{0, 0, 119, 9}}},
        {"the same rectangle twice", {{5, 5, 9, 9}, {5, 5, 9, 9}}, 0, {{5, 5, 9, 9}}},
        {"one inside the other", {{0, 0, 9, 9}, {2, 2, 4, 4}}, 0, {{0, 0, 9, 9}}},
        {"overlapping squares become bands",
         {{0, 0, 9, 9}, {5, 5, 14, 14}},
         0,
         {{0, 5, 14, 9}, {5, 10, 14, 14}, {0, 0, 9, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh list for each case, filled in the order given, since the result depends on what
        // is already in it.
        RectList show;
        for (const Qel_Rect& r : c.add)
            GraphicsMgr::MergeShowRect(r, show, c.threshold);
        // Count() takes in slots whose rectangle was merged away, and At() gives null for those,
        // so the holes are skipped before comparing.
        std::vector<Qel_Rect> got;
        for (int i = 0; i < show.Count(); ++i)
            if (const Qel_Rect* r = show.At(i))
                got.push_back(*r);
        EXPECT_EQ(got, c.shown);
    }
}

// The list never refuses a rectangle: when there is no slot left it gives up its detail and shows
// one larger area instead.
TEST(MergeShowRect, AFullListBecomesItsBoundingBox) {
    RectList show;
    // Single pixels three columns apart leave two unused pixels between neighbours, which
    // threshold 0 does not allow to merge, so each takes a slot of its own.
    for (int i = 0; i < RectList::kCapacity; ++i)
        GraphicsMgr::MergeShowRect({i * 3, 0, i * 3, 0}, show, 0);
    ASSERT_EQ(show.Count(), RectList::kCapacity);
    // Joining this pixel to the one at 0, 0 would waste four pixels, so it needs a slot that the
    // full list does not have. The box reaches from x 0 to 597, the place of the last pixel, and
    // down to y 5.
    GraphicsMgr::MergeShowRect({0, 5, 0, 5}, show, 0);
    ASSERT_EQ(show.Count(), 1);
    EXPECT_EQ(*show.At(0), (Qel_Rect{0, 0, 597, 5}));
}

class GraphicsRoot : public SceneTest {};

TEST_F(GraphicsRoot, HotRectanglesPostOneEventOnEntryAndOneOnLeaving) {
    // The two rectangles share the square from 15, 15 to 19, 19, so that a click there can tell
    // whether the hot one is kept.
    auto* rects = static_cast<Qel_Rect*>(ZilAlloc(2 * sizeof(Qel_Rect), "Test", 1));
    rects[0] = Qel_Rect{10, 10, 19, 19};
    rects[1] = Qel_Rect{15, 15, 40, 40};
    mRoot->SetHotRectangles(rects, 2, 0);
    mRoot->SetHotRectanglesActive(1, 0);
    auto click = [this](int32_t x, int32_t y) {
        KernelEvent e;
        e.type = kEventMouseDown;
        e.message = static_cast<uint32_t>(x * 1000 + y); // every click differs
        e.point = Qel_Point{x, y};
        mInput->events->Post(e);
    };
    // Drains the hot rectangle events posted since the last call, so each check sees just the
    // clicks made before it. The message is read as signed because leaving is reported as -1.
    auto hot = [this] {
        std::vector<int32_t> out;
        KernelEvent e;
        while (mInput->events->Get(&e, kEventHotRect))
            out.push_back(static_cast<int32_t>(e.message));
        return out;
    };
    // Outside both rectangles with none hot yet: nothing has been entered or left, so no event is
    // due.
    click(5, 5);
    EXPECT_TRUE(hot().empty());
    // The first click lands on the corner of rectangle 0 and enters it; the second stays inside,
    // so the two clicks give a single event.
    click(10, 10); // edges count
    click(12, 12);
    EXPECT_EQ(hot(), (std::vector<int32_t>{0}));
    // 17, 17 lies in both rectangles and posts nothing, as 0 is already hot. 30, 30 lies in
    // rectangle 1 alone, and the change is one event with the new index, without a -1 between.
    click(17, 17); // still the first one
    click(30, 30);
    EXPECT_EQ(hot(), (std::vector<int32_t>{1}));
    // The first click outside reports -1 and the second is silent, because nothing is hot any
    // more.
    click(100, 100);
    click(101, 100);
    EXPECT_EQ(hot(), (std::vector<int32_t>{-1}));
    // Switched off, the rectangles stay set but a click inside one posts nothing.
    mRoot->SetHotRectanglesActive(0, 0);
    click(12, 12);
    EXPECT_TRUE(hot().empty());
}

// Two ways of treating an unknown plane are pinned here: lookups that must give an answer stop
// with a fatal report, while update, delete and add-picture requests return quietly.
TEST_F(GraphicsRoot, LookupsAndRequestsForPlanesNoScreenHolds) {
    Plane* plane = ColourPlane({0, 0, 99, 99}, 1, 5);
    // -100000 is the answer for a plane without items, so a caller must not take it for the
    // priority of a real item.
    EXPECT_EQ(mRoot->TopScreenItem(plane->mId), -100000);
    ViewItem(plane, kView, 0, 0, 42);
    EXPECT_EQ(mRoot->TopScreenItem(plane->mId), 42);
    EXPECT_FATAL(mRoot->TopScreenItem(-5), 255, "Could not find plane");
    // Requests naming no plane are ignored.
    Plane stranger(kPictureColour, 0, Qel_Rect{0, 0, 9, 9}, 0, 1, Qel_Point{}, 0, 0);
    // The stranger was constructed but never added to the root, so these three calls find no plane
    // of its id and must leave no trace of it.
    mRoot->UpdatePlane(&stranger);
    mRoot->DeletePlane(stranger.mId);
    mRoot->AddPicAt(stranger.mId, kPicture, Qel_Point{}, 0);
    EXPECT_EQ(mRoot->FindPlaneScreen(stranger.mId), -1);
    Qel_Rect rect;
    EXPECT_FATAL(mRoot->GetScreenItemRect(stranger.mId, 1, rect), 255,
                 NumberedReport(kFatalNoSuchPlane));
    // A known plane with an unknown item number ends in the same report as an unknown plane.
    EXPECT_FATAL(mRoot->GetScreenItemRect(plane->mId, 12345, rect), 255,
                 NumberedReport(kFatalNoSuchPlane));
    ScreenItem orphan(stranger.mId, MakeViewCelInfo(kView, 0, 0));
    EXPECT_FATAL(mRoot->AddScreenItem(&orphan), 255, NumberedReport(kFatalNoPlaneForScreenItem));
}

// What deletion does depends on whether a frame has been drawn since the object was added. Before
// that it goes from the lists at once; after it, it is marked and stays until a later frame.
TEST_F(GraphicsRoot, DeletingWhatWasNeverDrawnRemovesItAtOnce) {
    Plane* plane = ColourPlane({0, 0, 99, 99}, 1, 5);
    ScreenItem* item = ViewItem(plane, kView, 0, 0, 1);
    mRoot->DeleteScreenItem(item);
    EXPECT_EQ(plane->mItems.Count(), 0);
    // The id is copied first so that nothing reads the plane once it has been deleted.
    const int32_t id = plane->mId;
    mRoot->DeletePlane(id);
    EXPECT_EQ(mRoot->FindPlaneScreen(id), -1);

    Plane* drawn = ColourPlane({0, 0, 99, 99}, 1, 5);
    ScreenItem* kept = ViewItem(drawn, kView, 0, 0, 1);
    // This frame is what makes the difference: from here on both objects count as drawn, so the
    // deletes below set mDeleted and the pointers can still be read.
    Frame();
    mRoot->DeleteScreenItem(kept);
    EXPECT_EQ(kept->mDeleted, 1);
    mRoot->DeletePlane(drawn->mId);
    EXPECT_EQ(drawn->mDeleted, 1);
    // Added back while being deleted, it stays.
    mRoot->AddPlane(drawn);
    EXPECT_EQ(drawn->mDeleted, 0);
    EXPECT_EQ(drawn->mUpdated, 1);
}

// The points are in the plane's own coordinates: the plane starts at 100, 100 on the screen, yet
// 15, 15 hits the item placed at 10, 10. Without the pixel test the rectangle alone decides, so
// the skip pixel at 10, 10 hits; with it, the same point misses. On the right, x 29 still hits and
// 30 does not.
TEST_F(GraphicsRoot, HitTestsOfItems) {
    Plane* plane = ColourPlane({100, 100, 399, 399}, 1, 5);
    ScreenItem* item = ViewItem(plane, kView, 10, 10, 1); // skip pixel at its top-left
    Frame();
    struct Case {
        Qel_Point at;
        int pixelTest;
        int hit;
    };
    const Case cases[] = {
        {{15, 15}, 1, 1}, {{10, 10}, 0, 1}, {{10, 10}, 1, 0}, {{30, 10}, 0, 0}, {{29, 19}, 1, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(mRoot->IsOnMe(c.at, *item, *plane, c.pixelTest), c.hit)
            << c.at.x << ", " << c.at.y << " pixel test " << c.pixelTest;
}

// A robot that notes its steps.
std::vector<std::string> gRobotSteps;
// The parameters the factory was last given. The test resets them before a restore, so that what
// it finds afterwards must have come from the saved bytes.
RobotParams gRobotMade;

// The steps go into a global log and not into the robot, so that the "end" noted by the destructor
// can still be read when the robot is gone.
struct NotedRobot : RobotPlayer {
    explicit NotedRobot(const RobotParams& p) : params(p) {}
    ~NotedRobot() override { gRobotSteps.push_back("end"); }
    void Open() override { gRobotSteps.push_back("open"); }
    void PrepareFrame() override { gRobotSteps.push_back("prepare"); }
    void FeedAudio() override { gRobotSteps.push_back("feed"); }
    void SyncToAudio() override { gRobotSteps.push_back("sync"); }
    int32_t Status() override { return kRobotPlaying; }
    void ReleaseMemory() override { gRobotSteps.push_back("release"); }
    void Reload() override { gRobotSteps.push_back("reload"); }
    void SaveRestore(SaveStream* stream, int saving) override {
        // The order of these eleven values is the layout the restore relies on. The sixth, 17,
        // comes back as the frame number in the call of SetFrame, together with x, y and priority
        // from the third to the fifth.
        int32_t values[11] = {params.resource,  params.planeId,     params.x,
                              params.y,         params.priority,    17,
                              kRobotPlaying,    params.scale.x,     params.scale.y,
                              params.scale.max, params.scale.signal};
        for (int32_t& v : values)
            stream->SaveRestoreInt(&v, saving);
    }
    void SetFrame(int32_t frame, int32_t x, int32_t y, int32_t priority) override {
        gRobotSteps.push_back("frame " + std::to_string(frame) + " at " + std::to_string(x) + "," +
                              std::to_string(y) + " priority " + std::to_string(priority));
    }
    RobotParams params;
};

// Ownership passes to the root: the test never deletes the robot, and its "end" is noted when the
// root restores over it or terminates it.
RobotPlayer* MakeNotedRobot(const RobotParams& params) {
    gRobotMade = params;
    return new ("Test", 1) NotedRobot(params);
}

TEST_F(GraphicsRoot, TheRobotTakesItsStepsAndSurvivesASave) {
    gRobotSteps.clear();
    // Must be set before InitRobot, which gets its robot from this factory, and is cleared at the
    // end so that later tests do not receive noted robots.
    SetRobotFactory(MakeNotedRobot);
    Plane* plane = ColourPlane({0, 0, 639, 479}, 1, 5);
    RobotParams params;
    params.resource = 300;
    params.planeId = plane->mId;
    params.scale = ScaleInfo{64, 96, 100, 1};
    params.priority = 9;
    params.x = 20;
    params.y = 30;
    // The lambda makes several statements into the one expression the macro takes. The log checked
    // below starts with "open" and holds it once, so this refused call must not have opened a
    // robot.
    EXPECT_FATAL(
        [&] {
            RobotParams bad = params;
            bad.planeId = -9;
            mRoot->InitRobot(bad);
        }(),
        255, "Cant find planeID");
    mRoot->InitRobot(params);
    EXPECT_EQ(mRoot->GetRobotStatus(), kRobotPlaying);
    EXPECT_EQ(mRoot->RobotOwner(), 0);
    // The log was not cleared after InitRobot, so the list below covers the opening and the first
    // frame in one run.
    Frame();
    EXPECT_EQ(gRobotSteps, (std::vector<std::string>{"open", "prepare", "feed", "sync"}));

    // A save and a restore into the same kernel.
    SaveGame stream;
    stream.StartMemory();
    gRobotSteps.clear();
    // Each pass visits the whole tree before the next begins. Saving makes the robot release its
    // memory and load it again, but the robot itself stays the same one: no "end" is noted.
    for (KernelObject::Pass pass : {&KernelObject::BeginSaveRestore, &KernelObject::SaveRestore,
                                    &KernelObject::EndSaveRestore})
        mRoot->Visit(pass, &stream, 1);
    EXPECT_EQ(gRobotSteps, (std::vector<std::string>{"release", "reload"}));
    // The bytes are copied out before the same stream is started again for reading.
    const std::string saved = stream.MemoryBytes();
    stream.StartMemory(saved);
    gRobotSteps.clear();
    gRobotMade = RobotParams();
    for (KernelObject::Pass pass : {&KernelObject::BeginSaveRestore, &KernelObject::SaveRestore,
                                    &KernelObject::EndSaveRestore})
        mRoot->Visit(pass, &stream, 0);
    EXPECT_FALSE(stream.Failed());
    // Restoring destroys the running robot first, then makes and opens a new one from the saved
    // values and moves it to the saved frame. The screen is likewise not doubled: the count below
    // stays 1.
    EXPECT_EQ(gRobotSteps,
              (std::vector<std::string>{"end", "open", "frame 17 at 20,30 priority 9"}));
    EXPECT_EQ(gRobotMade.resource, 300);
    EXPECT_EQ(gRobotMade.scale, (ScaleInfo{64, 96, 100, 1}));
    EXPECT_EQ(mRoot->ScreenCount(), 1);

    gRobotSteps.clear();
    mRoot->TerminateRobot();
    EXPECT_EQ(gRobotSteps, (std::vector<std::string>{"end"}));
    EXPECT_EQ(mRoot->GetRobotStatus(), 0);
    EXPECT_EQ(mRoot->RobotOwner(), -1);
    SetRobotFactory(nullptr);
}

// Drawing and showing are separate steps: the 8-bit frame buffer changes during the hidden frame,
// while the 32-bit surface keeps its old pixels until ShowRect copies the area over.
TEST_F(GraphicsRoot, AHiddenFrameIsDrawnButNotShown) {
    Plane* plane = ColourPlane({0, 0, 639, 479}, 9, 5);
    Frame();
    Presentation* p = PresentationOf(Screen().Window());
    ASSERT_NE(p, nullptr);
    uint32_t* pixels = nullptr;
    int pitch = 0;
    // The pointer looks straight into the surface, so later reads through it see new contents
    // without another call. The pitch counts pixels, not bytes, as it is used to index 32-bit
    // values.
    ASSERT_EQ(Pixdx3DSurfacePeekBufferPtr(p->main, nullptr, &pixels, &pitch), 0u);
    const uint32_t before = pixels[100 * pitch + 100];
    EXPECT_EQ(before, 0xFF090909u);
    plane->mBackColor = 12;
    mRoot->UpdatePlane(plane);
    Screen().FrameOutHidden();
    EXPECT_EQ(Pixel(100, 100), 12);
    EXPECT_EQ(pixels[100 * pitch + 100], before);
    Screen().ShowRect(Qel_Rect{0, 0, 639, 479});
    EXPECT_EQ(pixels[100 * pitch + 100], 0xFF0C0C0Cu);
}

// A global, because a lambda passed as a plain function pointer cannot capture. Its address also
// serves below as a style pointer that is not null; the reveal set here ignores its argument.
bool gRevealed = false;

TEST_F(GraphicsRoot, AMorphingFrameRunsTheRevealAndEndsOnTheNewFrame) {
    Plane* plane = ColourPlane({0, 0, 639, 479}, 9, 5);
    Frame();
    plane->mBackColor = 12;
    mRoot->UpdatePlane(plane);
    uint8_t mask[256];
    for (int i = 0; i < 256; ++i)
        mask[i] = i < 236 ? 1 : 0;
    gRevealed = false;
    SetShowStyleReveal([](PlaneShowStyle*) { return gRevealed = true; });
    Screen().FrameOutMorph(mask, reinterpret_cast<PlaneShowStyle*>(&gRevealed));
    // The reveal is global state, so it is taken out again before the checks and cannot run in a
    // later test.
    SetShowStyleReveal(nullptr);
    EXPECT_TRUE(gRevealed);
    EXPECT_EQ(Pixel(100, 100), 12);
    // The morph must leave ordinary frame output switched on when it ends.
    EXPECT_EQ(Screen().mFrameOutActive, 1);
}

// The mask bytes are unsigned and the value to match is -1, so byte 255 has to count as equal to
// it. Colours 10 and 30 are marked this way; a marked colour is replaced by the nearest unmarked
// one. For 10 that is 20, ten steps of red away, although 30 matches it exactly.
TEST_F(GraphicsRoot, TheMorphRemapTakesMaskByte255ForMinusOne) {
    Palette a;
    a[10] = PalColor{100, 0, 0, 1}; // to be remapped
    a[20] = PalColor{90, 0, 0, 1};  // nearest that may be chosen
    a[30] = PalColor{100, 0, 0, 1}; // equal, but marked like 10
    a[40] = PalColor{0, 0, 250, 1};
    uint8_t mask[256];
    for (int i = 0; i < 256; ++i)
        mask[i] = 1;
    mask[10] = mask[30] = 255;
    Screen().FrameBuffer().Fill(10);
    *Screen().FrameBuffer().PixelAddress(3, 3) = 40;
    Screen().RemapFrameBuffer(a, a, -1, mask);
    // The first and the last pixel of the buffer stand for the whole area having been remapped.
    EXPECT_EQ(Pixel(0, 0), 20);
    EXPECT_EQ(Pixel(639, 479), 20);
    EXPECT_EQ(Pixel(3, 3), 40); // mask 1: left alone
}

} // namespace
