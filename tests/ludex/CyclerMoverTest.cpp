/*
 * Drives cyclers, which change the cel number a scene object shows, and movers, which change its
 * position, through the game's own cycles and checks the ticks at which their steps fall. The fake
 * kernel's clock advances one tick per cycle unless a test changes tickStep, so a step can be
 * pinned to a tick count. Completion is reported by a cue that a later cycle delivers, which is
 * why tests run on before they look at a client. Client notes delivery ticks through gGame, so a
 * test sets that pointer before a cue can arrive.
 */
#include "GLBresen.h"
#include "GLCycler.h"
#include "GLMover.h"
#include "LudexScene.h"

#include <functional>

namespace {
class CyclerMoverTest : public SceneGameTest {
protected:
    void SetUp() override {
        SceneGameTest::SetUp();
        // CycleTo needs a moving clock, and a step of one keeps it from overshooting the requested
        // count.
        mKernel.tickStep = 1;
    }
    // Cycles until the game's tick count of the cycle is ticks.
    void CycleTo(uint32_t ticks) {
        // The first cycle of a game reads tick 0, so CycleTo(1) on a fresh game takes two cycles.
        // A count already reached returns without a cycle.
        while (mGame->GetCurTicks() < ticks)
            Cycle();
    }
};

// Notes the tick counts of the cycles in which it is cued.
class Client : public GLObject {
public:
    void Cue(GLCue*) override { cuedAt.push_back(static_cast<int>(TheTicks())); }
    static uint32_t TheTicks();
    std::vector<int> cuedAt;
};
GLGame* gGame = nullptr;
uint32_t Client::TheTicks() {
    return gGame->GetCurTicks();
}

struct CyclerCase {
    const char* kind;
    std::function<GLCycler*()> make;
    int cels, start, direction;
    std::vector<int> shown; // the cel after each due step
    int finishStep;         // the step that finishes the cycler; 0: none within the steps
};
} // namespace

TEST_F(CyclerMoverTest, EachKindGivesItsCelSequenceAndFinishesAtItsEnd) {
    // An end kind holds its last cel for one more step and finishes there: three cels from 0 give
    // 1, 2, 2 and finish at step 3. A start beyond the loop is pulled in: cel 7 of three wraps to
    // 0, and cel 5 of three goes straight to 2 and finishes at step 1. GLEndBackCycler runs down
    // although its row passes direction 1, and the reset kind run backward rests on 0 without
    // finishing in its three steps.
    const CyclerCase cases[] = {
        {"wrap", [] { return new GLCycler; }, 4, 3, 1, {0, 1, 2, 3, 0}, 0},
        {"wrap back", [] { return new GLCycler; }, 4, 0, -1, {3, 2, 1, 0, 3}, 0},
        {"wrap from past the end", [] { return new GLCycler; }, 3, 7, 1, {0, 1}, 0},
        {"end", [] { return new GLEndCycler; }, 3, 0, 1, {1, 2, 2}, 3},
        {"end back", [] { return new GLEndCycler; }, 3, 1, -1, {0, 0}, 2},
        {"end forward", [] { return new GLEndForwardCycler; }, 3, 0, 1, {1, 2, 2}, 3},
        {"end forward past the end", [] { return new GLEndForwardCycler; }, 3, 5, 1, {2}, 1},
        {"end back", [] { return new GLEndBackCycler; }, 3, 2, 1, {1, 0, 0}, 3},
        {"forward backward",
         [] { return new GLEndForwardBackwardCycler; },
         3,
         0,
         1,
         {1, 2, 1, 0, 0},
         5},
        {"forward backward one cel",
         [] { return new GLEndForwardBackwardCycler; },
         1,
         0,
         1,
         {0, 0},
         2},
        {"ping-pong", [] { return new GLPingPongCycler; }, 3, 0, 1, {1, 2, 1, 0, 1, 2}, 0},
        {"ping-pong one cel", [] { return new GLPingPongCycler; }, 1, 0, 1, {0, 0, 0}, 0},
        {"end reset", [] { return new GLEndResetCycler; }, 3, 0, 1, {1, 2, 2}, 3},
        {"end reset back", [] { return new GLEndResetCycler; }, 3, 1, -1, {0, 0, 0}, 0},
    };
    for (const CyclerCase& c : cases) {
        SCOPED_TRACE(c.kind);
        auto cel = Cel(mPlane.get(), 0, 0, c.cels, c.start);
        cel->Show();
        cel->SetCycleSpeed(1);
        std::unique_ptr<GLCycler> cycler(c.make());
        // The table writes backward as -1, but the call takes a flag, so it is mapped to 0.
        cycler->CycleForward(c.direction > 0 ? 1 : 0);
        // With 1 as the second argument the cycler runs at once; no Start call follows here.
        cycler->Add(cel.get(), 1);
        EXPECT_EQ(cel->GetCycler(), cycler.get());
        int finished = 0;
        for (size_t step = 1; step <= c.shown.size(); ++step) {
            CycleTo(mGame->GetCurTicks() + 1); // due once per tick
            EXPECT_EQ(cel->GetCel(), c.shown[step - 1]) << "step " << step;
            EXPECT_EQ(cel->GetKernelItem()->mCelInfo.cel, cel->GetCel());
            // Keeps the first step that reports completion, so a cycler that finishes early fails
            // the comparison below.
            if (finished == 0 && cycler->IsCompleted() != 0)
                finished = static_cast<int>(step);
        }
        EXPECT_EQ(finished, c.finishStep);
        if (c.finishStep != 0) {
            EXPECT_EQ(cel->GetCycler(), nullptr);
            EXPECT_EQ(cycler->GetCels()->NumElements(), 0);
        }
        cycler.reset();
        cel.reset();
        Cycle(); // cues delivered
    }
}

// Forty draws from three cels make a repeat very likely to show. A one-cel loop has no different
// cel to offer, so there the rule gives way and the cel stays 0.
TEST_F(CyclerMoverTest, TheRandomKindNeverRepeatsAndStaysInTheLoop) {
    auto cel = Cel(mPlane.get(), 0, 0, 3);
    cel->SetCycleSpeed(1);
    GLRandCycler cycler;
    cycler.Add(cel.get(), 1);
    int previous = cel->GetCel();
    for (int i = 0; i < 40; ++i) {
        CycleTo(mGame->GetCurTicks() + 1);
        EXPECT_NE(cel->GetCel(), previous);
        EXPECT_GE(cel->GetCel(), 0);
        EXPECT_LE(cel->GetCel(), 2);
        previous = cel->GetCel();
    }
    auto single = Cel(mPlane.get(), 0, 0, 1);
    single->SetCycleSpeed(1);
    GLRandCycler still;
    still.Add(single.get(), 1);
    CycleTo(mGame->GetCurTicks() + 3);
    EXPECT_EQ(single->GetCel(), 0);
}

TEST_F(CyclerMoverTest, ACyclerWithoutCelsFinishesOnItsFirstCycleAndCuesOnce) {
    gGame = mGame;
    Client client;
    GLCycler cycler;
    EXPECT_EQ(cycler.Release(5), 0);
    cycler.Start(&client);
    Cycle(3);
    EXPECT_EQ(cycler.IsCompleted(), 1);
    EXPECT_EQ(cycler.IsRunning(), 0);
    EXPECT_EQ(client.cuedAt.size(), 1u);
}

// The cel is not shown before the cycles run. At speed 1, ticks 1 and 2 each bring one step, so
// the cel number goes 0, 1, 2 and x goes 0, 3, 6. Show must then hand the kernel item the number
// and position reached meanwhile.
TEST_F(CyclerMoverTest, AHiddenCelStaysHiddenWhileCycledAndMoved) {
    auto cel = Cel(mPlane.get(), 0, 0, 4);
    cel->SetCycleSpeed(1);
    cel->SetMoveSpeed(1);
    GLCycler cycler(cel.get());
    GLMover mover(cel.get(), GLPoint(9, 0));
    CycleTo(mGame->GetCurTicks() + 2);
    EXPECT_EQ(cel->IsVisible(), 0);
    EXPECT_FALSE(mKernel.IsAdded(cel->GetKernelItem()));
    EXPECT_EQ(cel->IsUpdatePending(), 1);
    EXPECT_EQ(cel->GetCel(), 2);
    EXPECT_EQ(cel->GetRect().left, 6) << "the hit area follows the hidden cel";
    cel->Show();
    EXPECT_TRUE(mKernel.IsAdded(cel->GetKernelItem()));
    EXPECT_EQ(cel->GetKernelItem()->mCelInfo.cel, 2);
    EXPECT_EQ(cel->GetKernelItem()->mPos, (Qel_Point{6, 0}));
}

TEST_F(CyclerMoverTest, ACycleWalkStopsWhenTheCyclerFinishesOnTheWay) {
    // A cel whose update lets its cycler go of every cel.
    class Releasing : public GLCel {
    public:
        using GLCel::GLCel;
        // Update runs inside the cycler's walk over its cels, so the release empties that list
        // while it is being walked. The null check covers updates made while the cel has no
        // cycler.
        void Update() override {
            GLCel::Update();
            if (GLCycler* c = GetCycler())
                c->Release();
        }
    };
    gGame = mGame;
    Client client;
    Releasing first(mPlane.get(), kView, 2, 0, GLPoint(0, 0), -9999, ScaleInfo());
    auto second = Cel(mPlane.get(), 0, 0, 4);
    first.Show();
    second->Show();
    first.SetCycleSpeed(1);
    second->SetCycleSpeed(1);
    GLCycler cycler;
    // Order matters: the releasing cel must be stepped first, so that the second is still ahead in
    // the walk when the list is emptied.
    cycler.Add(&first, 0);
    cycler.Add(second.get(), 0);
    cycler.Start(&client);
    CycleTo(mGame->GetCurTicks() + 2);
    EXPECT_EQ(first.GetCel(), 1);
    EXPECT_EQ(second->GetCel(), 0) << "the walk ended with the cycler";
    EXPECT_EQ(client.cuedAt.size(), 1u);
}

// Deletion is not completion: the cel drops out of both objects without a cue, and the cycler goes
// on only while it has a cel left.
TEST_F(CyclerMoverTest, ADeletedCelLeavesItsCyclerAndMoverWithoutACue) {
    gGame = mGame;
    Client cycleClient, moveClient;
    auto cel = Cel(mPlane.get(), 0, 0, 4);
    auto kept = Cel(mPlane.get(), 0, 0, 4);
    GLEndForwardCycler cycler(cel.get());
    cycler.Add(kept.get(), 0);
    cycler.Start(&cycleClient);
    GLMover mover(cel.get(), GLPoint(50, 50), &moveClient);
    cel.reset();
    EXPECT_EQ(cycler.GetCels()->NumElements(), 1);
    EXPECT_EQ(cycler.IsRunning(), 1) << "its other cel still cycles";
    EXPECT_EQ(mover.IsMoving(), 0);
    EXPECT_EQ(mover.GetCel(), nullptr);
    kept.reset();
    EXPECT_EQ(cycler.IsRunning(), 0) << "stopped with its last cel";
    // Long enough to expose a cycler that kept going: four cels at six ticks a step would finish
    // on step 4, 24 ticks on, and cue soon after.
    Cycle(30);
    EXPECT_TRUE(cycleClient.cuedAt.empty());
    EXPECT_TRUE(moveClient.cuedAt.empty());
}

// Movers.

TEST_F(CyclerMoverTest, TheStepperTracesItsLineAndLandsOnTheDestination) {
    struct Case {
        Qel_Point from, to, step;
        std::vector<Qel_Point> positions;
    };
    // The longer axis advances by its own step and is cut short at the end: from 0 to -7 by 3 goes
    // -3, -6, -7. The shorter axis is not simply rounded: toward (10, 4) the line is at 3.6 when x
    // is 9, yet y is 3. With no distance to cover, the first call already reports arrival.
    const Case cases[] = {
        {{0, 0}, {-7, 0}, {3, 3}, {{-3, 0}, {-6, 0}, {-7, 0}}},
        {{0, 0}, {2, 9}, {3, 3}, {{1, 3}, {2, 6}, {2, 9}}},
        {{0, 0}, {10, 4}, {3, 3}, {{3, 1}, {6, 2}, {9, 3}, {10, 4}}},
        {{5, 5}, {5, 5}, {3, 3}, {{5, 5}}},
        {{0, 0}, {3, 2}, {0, -2}, {{1, 1}, {2, 2}, {3, 2}}}, // steps of 0 and below count as 1
        {{10, 10}, {4, 13}, {2, 1}, {{8, 11}, {6, 12}, {4, 13}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.x * 1000 + c.to.y);
        GLPoint cur(c.from), dest(c.to);
        // DoMove changes cur in place through the pointer, so each position is read from cur after
        // the call.
        GLBresen stepper(&cur, &dest, GLPoint(c.step));
        for (size_t i = 0; i < c.positions.size(); ++i) {
            const int arrived = stepper.DoMove();
            EXPECT_EQ(cur.GetQelPoint(), c.positions[i]) << "step " << i + 1;
            EXPECT_EQ(arrived, i + 1 == c.positions.size() ? 1 : 0) << "step " << i + 1;
        }
    }
}

// An overdue mover does not catch up. Cycles fall at ticks 0, 20, 40 and 60, and twenty ticks at
// speed 6 would hold three steps, yet each cycle after the first moves x by a single step of 3.
TEST_F(CyclerMoverTest, AMoverStepsOncePerDueCycleAndCuesOnArrival) {
    gGame = mGame;
    Client client;
    auto cel = Cel(mPlane.get(), 0, 0);
    cel->Show();
    mKernel.tickStep = 20; // every cycle is overdue
    GLMover mover(cel.get(), GLPoint(9, 0), &client);
    EXPECT_EQ(cel->GetMover(), &mover);
    std::vector<int> xs;
    for (int i = 0; i < 4; ++i) {
        Cycle();
        xs.push_back(cel->GetPos().GetX());
    }
    EXPECT_EQ(xs, (std::vector<int>{0, 3, 6, 9})); // the first cycle reads tick 0
    EXPECT_EQ(cel->GetKernelItem()->mPos, (Qel_Point{9, 0}));
    EXPECT_EQ(mover.IsMoving(), 0);
    Cycle(2);
    ASSERT_EQ(client.cuedAt.size(), 1u);
    // With speed 6 and one tick a cycle, steps are 6 ticks apart.
    mKernel.tickStep = 1;
    // Only the gaps are compared, because the tick of the first step depends on when Start was
    // called. The bound of 40 cycles ends the loop if the mover never stops.
    std::vector<uint32_t> stepTicks;
    mover.Start(GLPoint(0, 0));
    for (int i = 0; i < 40 && mover.IsMoving() != 0; ++i) {
        const int before = cel->GetPos().GetX();
        Cycle();
        if (cel->GetPos().GetX() != before)
            stepTicks.push_back(mGame->GetCurTicks());
    }
    ASSERT_EQ(stepTicks.size(), 3u);
    EXPECT_EQ(stepTicks[1] - stepTicks[0], 6u);
    EXPECT_EQ(stepTicks[2] - stepTicks[1], 6u);
}

// A cel points at the latest mover made for it. The first mover no longer holds the field when it
// is deleted, so it must leave it alone; the second does and clears it.
TEST_F(CyclerMoverTest, RestartingAMoverDropsItsLegAndOnlyTheCelsMoverClearsTheField) {
    auto cel = Cel(mPlane.get(), 0, 0);
    auto first = std::make_unique<GLMover>(cel.get(), GLPoint(30, 0));
    const int blocks = mKernel.LiveBlocks();
    first->Start(GLPoint(0, 30));
    EXPECT_EQ(mKernel.LiveBlocks(), blocks) << "the old stepper is freed";
    auto second = std::make_unique<GLMover>(cel.get(), GLPoint(5, 5));
    EXPECT_EQ(cel->GetMover(), second.get());
    first.reset();
    EXPECT_EQ(cel->GetMover(), second.get());
    // Neither mover was sent to this point, so a jump to a destination on deletion would show.
    cel->GetPos().SetPoint(1, 1);
    second.reset();
    EXPECT_EQ(cel->GetMover(), nullptr);
    EXPECT_EQ(cel->GetPos(), GLPoint(1, 1)) << "deleting a mover leaves the cel where it is";
    EXPECT_EQ(mGame->GetDoItList()->NumElements(), 0);
}

// The path keeps its index across Start calls: after the single leg it is 1, equal to the number
// of points, so the next Start finds no leg and finishes at once. That makes three cues: from the
// empty path, on arrival at (3, 0) and from the last Start.
TEST_F(CyclerMoverTest, APathThatHasNothingLeftToVisitFinishesAtOnce) {
    gGame = mGame;
    Client client;
    auto cel = Cel(mPlane.get(), 0, 0);
    GLListAsArray<GLPoint> none;
    GLPath empty(cel.get(), none, &client);
    EXPECT_EQ(empty.IsMoving(), 0);
    GLListAsArray<GLPoint> one;
    GLPoint target(3, 0);
    one.AddToEnd(&target);
    GLPath path(cel.get());
    cel->SetMoveSpeed(1);
    path.Start(one, &client);
    CycleTo(mGame->GetCurTicks() + 3);
    EXPECT_EQ(path.GetIndex(), 1);
    path.Start(one, &client); // past its end
    EXPECT_EQ(path.IsMoving(), 0);
    Cycle();
    EXPECT_EQ(client.cuedAt.size(), 3u);
}

// A cel walks a three-point path while an end cycler runs: cel 1 at tick 6, 2 at 12, the
// end at 18; one leg per step, 6 ticks apart. Both cues are made at 18, at the front of the
// per-cycle list; the cycler's, made last and so first in the list, is delivered in the
// next cycle, and as it leaves the list the path's behind it waits one more cycle (the game
// loop's walk).
TEST_F(CyclerMoverTest, APathAndAnEndCyclerCueTheirClientsOnceAtTheirTicks) {
    gGame = mGame;
    Client walkClient, cycleClient;
    auto cel = Cel(mPlane.get(), 0, 0, 3);
    cel->Show();
    GLPoint a(3, 0), b(6, 0), c(6, 3);
    GLListAsArray<GLPoint> points;
    points.AddToEnd(&a);
    points.AddToEnd(&b);
    points.AddToEnd(&c);
    GLPath path(cel.get(), points, &walkClient);
    GLEndForwardCycler cycler(cel.get());
    cycler.Start(&cycleClient);
    struct Seen {
        uint32_t ticks;
        Qel_Point pos;
        int cel;
    };
    // Rows come in pairs, the last tick before a step and the step itself, so an early step fails
    // as well as a late one. At 18 the cel number stays 2, because that step only finishes the
    // cycler.
    const Seen expected[] = {{5, {0, 0}, 0},  {6, {3, 0}, 1},  {11, {3, 0}, 1},
                             {12, {6, 0}, 2}, {17, {6, 0}, 2}, {18, {6, 3}, 2}};
    for (const Seen& s : expected) {
        CycleTo(s.ticks);
        SCOPED_TRACE(s.ticks);
        EXPECT_EQ(cel->GetPos().GetQelPoint(), s.pos);
        EXPECT_EQ(cel->GetCel(), s.cel);
    }
    EXPECT_TRUE(walkClient.cuedAt.empty());
    EXPECT_TRUE(cycleClient.cuedAt.empty());
    // Running to 40 leaves twenty ticks after the later delivery, in which a second cue would be
    // noted.
    CycleTo(40);
    EXPECT_EQ(walkClient.cuedAt, (std::vector<int>{20}));
    EXPECT_EQ(cycleClient.cuedAt, (std::vector<int>{19}));
    EXPECT_EQ(path.GetIndex(), 3);
    EXPECT_EQ(cycler.IsCompleted(), 1);
}
