#include "GLCast.h"
#include "GLEvent.h"
#include "GLEventHandlerSet.h"
#include "GLPlane.h"
#include "GLPlaneManager.h"
#include "GLTarget.h"
#include "GLUser.h"
#include "LudexFixture.h"

#include <memory>

namespace {
// A handler that notes each offer as "name x,y" (the position as it was offered) and
// claims the event types in its mask, by claimed flag and result.
class Handler : public GLTarget {
public:
    Handler(std::vector<std::string>& log, std::string name, unsigned claimMask = 0)
        : mLog(log), mName(std::move(name)), mClaimMask(claimMask) {}
    int HandleEvent(GLEvent* e) override {
        mLog.push_back(mName + " " + std::to_string(e->where.GetX()) + "," +
                       std::to_string(e->where.GetY()));
        if ((static_cast<unsigned>(e->type) & mClaimMask) != 0)
            e->claimed = 1;
        if (onEvent)
            onEvent(*this, e);
        return e->claimed;
    }
    std::vector<std::string>& mLog;
    std::string mName;
    unsigned mClaimMask;
    void (*onEvent)(Handler&, GLEvent*) = nullptr;
    void* context = nullptr;
};

// A game with two overlapping planes: front (priority 10) over (0, 0)-(300, 300) and back
// (priority 5) over (100, 100)-(500, 500), each with one handler in its cast's event set,
// and one handler in each of the user's sets.
class DispatchTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        mFront = std::make_unique<GLColoredPlane>(0, 0, 300, 300, 0, 10, 0, Qel_Point{});
        mBack = std::make_unique<GLColoredPlane>(100, 100, 500, 500, 0, 5, 0, Qel_Point{});
        mGame->GetPlaneManager()->Add(mBack.get());
        mGame->GetPlaneManager()->Add(mFront.get());
        mFront->GetCast()->AddToEvents(&mOnFront);
        mBack->GetCast()->AddToEvents(&mOnBack);
        User()->GetPrimas()->AddToEnd(&mPrima);
        User()->GetOrphans()->AddToEnd(&mOrphan);
        User()->IsHandsOn(1);
    }
    void TearDown() override {
        mFront.reset();
        mBack.reset();
        GameTest::TearDown();
    }
    GLUser* User() { return mGame->GetUser(); }
    void Click(int x, int y) { mKernel.PostEvent(kEventMouseDown, 0, 0, Qel_Point{x, y}); }

    Handler mPrima{mLog, "prima"};
    Handler mOrphan{mLog, "orphan"};
    Handler mOnFront{mLog, "front"};
    Handler mOnBack{mLog, "back"};
    Handler mHog{mLog, "hog"};
    std::unique_ptr<GLColoredPlane> mFront;
    std::unique_ptr<GLColoredPlane> mBack;
};
} // namespace

TEST_F(DispatchTest, OverlappingPlanesGetLocalCoordinatesFrontToBackThenOrphans) {
    Click(150, 120);
    Cycle();
    EXPECT_EQ(mLog, (std::vector<std::string>{"prima 150,120", "front 150,120", "back 50,20",
                                              "orphan 150,120"}));
    // A point on the back plane alone is not offered to the front plane.
    mLog.clear();
    Click(400, 450);
    Cycle();
    EXPECT_EQ(mLog, (std::vector<std::string>{"prima 400,450", "back 300,350", "orphan 400,450"}));
}

TEST_F(DispatchTest, AClaimingPlaneEndsTheWalk) {
    mOnFront.mClaimMask = kEventMouseDown;
    Click(150, 120);
    Cycle();
    EXPECT_EQ(mLog, (std::vector<std::string>{"prima 150,120", "front 150,120"}));
}

TEST_F(DispatchTest, PrimasClaimBeforePlanes) {
    mPrima.mClaimMask = kEventMouseDown;
    Click(150, 120);
    Cycle();
    EXPECT_EQ(mLog, std::vector<std::string>{"prima 150,120"});
}

TEST_F(DispatchTest, HogsTakeEverything) {
    User()->GetHogs()->AddToEnd(&mHog);
    Click(150, 120);
    mKernel.PostEvent(kEventKeyDown, 'a', 0);
    Cycle(2);
    // Not claimed by the hog, and still seen by nobody else.
    EXPECT_EQ(mLog, (std::vector<std::string>{"hog 150,120", "hog 0,0"}));
}

TEST_F(DispatchTest, ModalHogsDropClicksUntilAKeyArrives) {
    mHog.mClaimMask = kEventKeyDown;
    User()->GetHogs()->AddToEnd(&mHog);
    User()->HogsAreModal(1);
    Click(150, 120);
    Click(160, 130);
    mKernel.PostEvent(kEventKeyDown, 'a', 0, Qel_Point{1, 2});
    Click(170, 140);
    Cycle();
    // All within one cycle, one frame-out.
    EXPECT_EQ(mLog, (std::vector<std::string>{"hog 150,120", "hog 160,130", "hog 1,2"}));
    EXPECT_EQ(mKernel.frames, 1);
}

TEST_F(DispatchTest, TheModalLoopYieldsOnAnEmptyQueueAndEndsWithoutHogs) {
    User()->GetHogs()->AddToEnd(&mHog);
    User()->HogsAreModal(1);
    mKernel.mouse = Qel_Point{7, 8};
    Click(150, 120);
    Cycle();
    // The click and then the null event are offered; then the cycle ends.
    EXPECT_EQ(mLog, (std::vector<std::string>{"hog 150,120", "hog 7,8"}));
    // A hog that leaves its set ends the loop at once.
    mLog.clear();
    mHog.onEvent = [](Handler& self, GLEvent*) { theGame->GetUser()->GetHogs()->Remove(&self); };
    Click(1, 1);
    Click(2, 2);
    Cycle();
    EXPECT_EQ(mLog, std::vector<std::string>{"hog 1,1"});
}

TEST_F(DispatchTest, AHandlerSetGivesEachMemberGlobalCoordinates) {
    Handler localizing(mLog, "localizing");
    localizing.context = mBack.get();
    localizing.onEvent = [](Handler& self, GLEvent* e) {
        e->Localize(static_cast<AbsGLPlane*>(self.context));
    };
    Handler next(mLog, "next");
    GLEventHandlerSet set(2, 2);
    set.AddToEnd(&localizing);
    set.AddToEnd(&next);
    GLEvent e;
    e.type = GLEvent::kMouseDown;
    e.where.SetPoint(150, 120);
    EXPECT_EQ(set.HandleEvent(&e), 0);
    EXPECT_EQ(mLog, (std::vector<std::string>{"localizing 150,120", "next 150,120"}));
    // A member that claims but returns 0 does not stop the walk; a non-zero result does.
    mLog.clear();
    localizing.onEvent = nullptr;
    localizing.mClaimMask = kEventMouseUp;
    e.type = GLEvent::kMouseUp;
    EXPECT_EQ(set.HandleEvent(&e), 1);
    EXPECT_EQ(mLog, std::vector<std::string>{"localizing 150,120"});
}

TEST_F(DispatchTest, HandsOffSwallowsEvents) {
    User()->IsHandsOn(0);
    mKernel.PostEvent(kEventKeyDown, 'a', 0);
    Cycle();
    User()->IsHandsOn(1);
    Cycle();
    EXPECT_TRUE(mLog.empty());
}

TEST_F(DispatchTest, NullEventsAreDroppedButMoveTheMouse) {
    mKernel.mouse = Qel_Point{33, 44};
    Cycle();
    EXPECT_TRUE(mLog.empty());
    EXPECT_EQ(mGame->GetMousePos(), (Qel_Point{33, 44}));
    User()->DoesHandleNulls(1);
    Cycle();
    EXPECT_EQ(mLog.front(), "prima 33,44");
}

TEST_F(DispatchTest, FeaturesTakeClicksOnTheirRectangleOnly) {
    static int selected;
    selected = 0;
    GLFeature feature(mFront.get(), 10, 10, 20, 20);
    feature.SetSelectFunction([](GLEvent*, GLObject*) { ++selected; });
    EXPECT_EQ(mFront->GetCast()->IsInEventSet(&feature), 0); // not until Init
    feature.Init();
    EXPECT_EQ(feature.NeedsEvent(), 4);
    mFront->GetCast()->RemoveFromEvents(&mOnFront);
    struct Case {
        uint16_t type;
        int x, y, selects;
    };
    for (const Case& c : {Case{kEventMouseDown, 20, 20, 1}, Case{kEventMouseUp, 10, 10, 1},
                          Case{kEventDoubleClick, 15, 15, 1}, Case{kEventMouseDown, 21, 20, 0},
                          Case{kEventKeyDown, 15, 15, 0}}) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.x));
        selected = 0;
        mLog.clear();
        mKernel.PostEvent(c.type, 0, 0, Qel_Point{c.x, c.y});
        Cycle();
        EXPECT_EQ(selected, c.selects);
        EXPECT_EQ(mLog.size(), c.selects != 0 ? 1u : 2u); // prima, then orphan unless taken
    }
    // Moving to another plane moves the registration.
    feature.SetPlane(mBack.get());
    EXPECT_EQ(mFront->GetCast()->IsInEventSet(&feature), 0);
    EXPECT_EQ(mBack->GetCast()->IsInEventSet(&feature), 1);
}
