// Motion kernel functions: jumps, collisions, polygon tests, and a Bresenham mover whose
// client and mover answer the messages of a running script.
#include "KernelCallsMotion.h"
#include "Array.h"
#include "FatalHook.h"
#include "KernelCall.h"
#include "KernelCaller.h"
#include "KernelCalls.h"
#include "MemoryMgr.h"
#include "PMachineFixture.h"
#include "ScreenItem.h"
#include "ScriptHeap.h"
#include "ScriptObject.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

class KernelCallsMotionTest : public ::testing::Test {
protected:
    // Built anew for each test, so objects and lists made in one test do not carry over to the
    // next.
    ScriptHeap heap;
};

} // namespace

TEST_F(KernelCallsMotionTest, SetJumpStepsByTable) {
    struct Case {
        int dx, dy, g, xStep, yStep;
    };
    // For a level jump the two steps have equal size s, and the distance covered is 2 s s / g:
    // with g = 2 and s = 10 that is 200 / 2 = 100, the first case. The last case gives the square
    // root of 30000 * 30000 / 2, cut to 21213. For dy = -50 and g = 4 the root of 400 is 20, whose
    // complement is -21.
    const Case cases[] = {
        {100, 0, 2, 10, -10}, {-100, 0, 2, -10, -10},
        {0, -50, 4, 0, -21}, // no x distance: the y step is the complement of sqrt(2 |dy| g)
        {0, 0, 5, 0, 0},     // no distance: no jump, and the step search ends
        {40, -10, 0, 0, 0},  // no gravity
        {40, -10, -3, 0, 0},  {30000, 0, 30000, 21213, -21213}, // g dx dx needs 64 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << "," << c.g);
        // Both steps start at 99, which no case expects, so the cases that want 0 prove that the
        // call wrote it.
        const uint16_t mover = heap.NewObject({{kSelStepX, 99}, {kSelStepY, 99}});
        Call(KSetJump, {mover, c.dx, c.dy, c.g});
        EXPECT_EQ(c.xStep, heap.Prop(mover, kSelStepX));
        EXPECT_EQ(c.yStep, heap.Prop(mover, kSelStepY));
    }
}

TEST_F(KernelCallsMotionTest, CantBeHereIgnoresItselfExcludedSignalsAndTouchingRectangles) {
    const auto actor = [&](int l, int t, int r, int b, int signal = 0) {
        return heap.NewObject({{kSelBaseLeft, static_cast<int16_t>(l)},
                               {kSelBaseTop, static_cast<int16_t>(t)},
                               {kSelBaseRight, static_cast<int16_t>(r)},
                               {kSelBaseBottom, static_cast<int16_t>(b)},
                               {kSelSignal, static_cast<int16_t>(signal)}});
    };
    const uint16_t me = actor(10, 10, 20, 20);
    const uint16_t touching = actor(20, 10, 30, 20); // shares the edge x = 20
    // This rectangle and the next lie wholly inside the one of "me". Without their signal bits,
    // 0x8 and 0x4000, either would count as a collision.
    const uint16_t hidden = actor(12, 12, 18, 18, 0x8);
    const uint16_t ignored = actor(12, 12, 18, 18, 0x4000);
    // Overlaps "me" by the single unit from 19 to 20 on both axes, the smallest collision there
    // can be. The call answers with the handle of the object that was hit.
    const uint16_t overlapping = actor(19, 19, 25, 25);
    EXPECT_EQ(0, Call(KCantBeHere, {me, heap.NewList({me, touching, hidden, ignored})}));
    EXPECT_EQ(overlapping,
              Call(KCantBeHere, {me, heap.NewList({me, touching, hidden, ignored, overlapping})}));
    // Here the asking object carries 0x4000 itself. Its rectangle is the same as that of "me", so
    // the overlap is real and the bit alone turns the answer into 0.
    const uint16_t ghost = actor(10, 10, 20, 20, 0x4000);
    EXPECT_EQ(0, Call(KCantBeHere, {ghost, heap.NewList({overlapping})}));
}

TEST_F(KernelCallsMotionTest, InPolygonReadsAtMostThePointsItsArrayHolds) {
    const uint16_t square = heap.NewPolygon(0, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_EQ(1, Call(KInPolygon, {5, 5, square}));
    EXPECT_EQ(1, Call(KInPolygon, {10, 5, square})) << "on the boundary";
    EXPECT_EQ(0, Call(KInPolygon, {11, 5, square}));
    // The size property claims 3000 points while the Array still holds four. The answer must stay
    // that of the square, with nothing read beyond the fourth point.
    heap.SetProp(square, kSelSize, 3000); // more points announced than the Array holds
    EXPECT_EQ(1, Call(KInPolygon, {5, 5, square}));
    const uint16_t line = heap.NewPolygon(0, {{0, 0}, {10, 0}, {10, 10}});
    // The Array has three points, but the size property says two. The smaller count decides, and
    // two points are too few for a polygon, so the call is fatal.
    heap.SetProp(line, kSelSize, 2);
    EXPECT_FATAL(Call(KInPolygon, {1, 1, line}), 255, NumberedReport(kFatalPolygonTooFewPoints));
}

TEST_F(KernelCallsMotionTest, AvoidPathWithoutPolygonsIsTheStraightLine) {
    const auto path = static_cast<uint16_t>(Call(KAvoidPath, {1, 2, 30, 40}));
    // The path is an array of x, y pairs: the start, the destination, and a closing pair of 0x7777
    // that marks its end.
    EXPECT_EQ((std::vector<int16_t>{1, 2, 30, 40, 0x7777, 0x7777}), heap.Words(path));
}

TEST_F(KernelCallsMotionTest, InitBresenStoresTheStepsOfTheMajorAxis) {
    // The way is 10 across and 4 down, so x is the major axis and takes the full step of 3. The y
    // step is 3 * 4 / 10, cut to 1. The increment is 2 * (4 * 3 - 1 * 10) = 4, the second
    // increment 4 - 2 * 10 = -16, and the starting error 4 - 10 = -6.
    const uint16_t client =
        heap.NewObject({{kSelX, 0}, {kSelY, 0}, {kSelStepX, 3}, {kSelStepY, 2}});
    const uint16_t mover =
        heap.NewObject({{kSelX, 10}, {kSelY, 4}, {kSelClient, static_cast<int16_t>(client)}});
    Call(KInitBresen, {mover});
    EXPECT_EQ(3, heap.Prop(mover, kSelMoveStepX));
    EXPECT_EQ(1, heap.Prop(mover, kSelMoveStepY));
    EXPECT_EQ(4, heap.Prop(mover, kSelIncrement));
    EXPECT_EQ(-16, heap.Prop(mover, kSelIncrement2));
    EXPECT_EQ(-6, heap.Prop(mover, kSelError));
    EXPECT_EQ(1, heap.Prop(mover, kSelDirection));
    EXPECT_EQ(1, heap.Prop(mover, kSelXMajor));
    // Twice the multiplier doubles the major step.
    Call(KInitBresen, {mover, 2});
    EXPECT_EQ(6, heap.Prop(mover, kSelMoveStepX));
}

namespace {

// A client whose answer to "can't be here" is its value property, a mover whose "move
// done" sets its other property to 1, and a client whose "can't be here" disposes of the
// clone in global 5 (itself or its mover) and answers 0.
class BresenhamTest : public PMachineTest {
protected:
    // Builds and runs a small script that puts its three objects into globals 0 to 2, then picks
    // up their handles there. The method bodies come after the first Ret, so running the script
    // does not fall into them; they are entered through the methods' offsets.
    void SetUp() override {
        A a;
        const int blocked = a.NewLabel(), done = a.NewLabel(), vanish = a.NewLabel();
        for (int object : {1, 2, 3}) {
            // The operand starts one byte after the opcode. Its place is noted because the 0
            // written here is replaced by a reference to the object once the script writer exists.
            const uint32_t at = a.Offset() + 1;
            a.Op16(A::kLofsa, 0);
            StoreGlobal(a, object - 1);
            mRefs.push_back({at, object});
        }
        a.Ret();
        a.Bind(blocked).Op16(A::kPToA, kSelValue).Ret();
        a.Bind(done).Ldi(1).Op16(A::kAToP, kSelOther).Ret();
        // Pushes the argument count 1 and then global 5 as the argument, so a test chooses the
        // object to dispose of by setting that global before it calls KDoBresen.
        a.Bind(vanish).Op(A::kPush1).Var(A::kPushVar, A::kGlobal, kDisposedGlobal);
        a.CallKernel(kDisposeCloneCall, 1).Ldi(0).Ret();
        ScriptObjectImage client = ScriptObjectImage::Instance();
        // The labels must be bound before this point, as their offsets become the method
        // addresses.
        client.Property(kSelValue, 0)
            .Method(Kit(kSelCantBeHereMessage), static_cast<uint16_t>(a.LabelOffset(blocked)));
        ScriptObjectImage mover = ScriptObjectImage::Instance();
        mover.Property(kSelOther, 0)
            .Method(Kit(kSelMoveDoneMessage), static_cast<uint16_t>(a.LabelOffset(done)));
        ScriptObjectImage vanisher = ScriptObjectImage::Instance();
        vanisher.Method(Kit(kSelCantBeHereMessage), static_cast<uint16_t>(a.LabelOffset(vanish)));
        // The objects need to own the properties that the kernel functions read and write. Kit
        // turns a kernel index into the selector number that the script image uses.
        for (int sel : std::initializer_list<int>{kSelX, kSelY, kSelStepX, kSelStepY, kSelSignal}) {
            client.Property(Kit(sel), 0);
            vanisher.Property(Kit(sel), 0);
        }
        for (int sel : std::initializer_list<int>{
                 kSelX, kSelY, kSelClient, kSelMoveStepX, kSelMoveStepY, kSelIncrement,
                 kSelIncrement2, kSelError, kSelXMajor, kSelDirection, kSelOldX, kSelOldY})
            mover.Property(Kit(sel), 0);
        // The order of this list fixes the object numbers: the loop above counts on client, mover
        // and vanisher being 1, 2 and 3.
        ScriptWriter w = GameScript(a.Code(), {client, mover, vanisher});
        for (const auto& [at, object] : mRefs)
            w.CodeRef(at, {ScriptRef::Kind::kObject, object});
        Run(w);
        mClient = static_cast<uint16_t>(Global(0));
        mMover = static_cast<uint16_t>(Global(1));
        mVanisher = static_cast<uint16_t>(Global(2));
        ASSERT_TRUE(ScriptObject::IsObject(mClient));
        ASSERT_TRUE(ScriptObject::IsObject(mMover));
        // The link can be made only after the run, when the client's handle is known.
        Set(mMover, kSelClient, static_cast<int16_t>(mClient));
    }
    // The final true selects kernel indices for the selector. SetOwn leaves it out, so the two
    // helpers are not interchangeable.
    static void Set(uint16_t object, int selector, int16_t value) {
        ScriptObject::Of(object).SetProperty(selector, static_cast<uint16_t>(value), true);
    }
    static int16_t Get(uint16_t object, int selector) {
        return static_cast<int16_t>(GetObjectProperty(object, selector, true));
    }
    // The script's own properties are selector numbers, not kernel indices.
    static void SetOwn(uint16_t object, uint16_t selector, int16_t value) {
        ScriptObject::Of(object).SetProperty(selector, static_cast<uint16_t>(value));
    }
    static int16_t GetOwn(uint16_t object, uint16_t selector) {
        return static_cast<int16_t>(GetObjectProperty(object, selector, false));
    }

    static uint16_t Clone(uint16_t object) { return static_cast<uint16_t>(Call(KClone, {object})); }

    // Lies clear of globals 0 to 2, which hold the three objects.
    static constexpr int kDisposedGlobal = 5;
    static constexpr int kDisposeCloneCall = 11;
    // Pairs of code offset and object number, gathered while assembling and used to patch the
    // references.
    std::vector<std::pair<uint32_t, int>> mRefs;
    uint16_t mClient = 0, mMover = 0, mVanisher = 0;
};

} // namespace

TEST_F(BresenhamTest, TheMoverReachesItsDestinationInTheExpectedStepsAndSaysSo) {
    Set(mClient, kSelStepX, 3);
    Set(mClient, kSelStepY, 2);
    Set(mMover, kSelX, 10);
    Set(mMover, kSelY, 4);
    Call(KInitBresen, {mMover});
    // The error starts at -6 and grows by 4 a step. It is -6 and then -2 for the first two steps,
    // which move y by 1. At the third it is 2, no longer negative, so y moves by 2, from 2 to 4.
    // The fourth step would overshoot x = 10 and is cut to the destination.
    const std::vector<std::pair<int, int>> expected{{3, 1}, {6, 2}, {9, 4}, {10, 4}};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // Checked before each step, so the message must not arrive early; after the last step the
        // flag has to be 1.
        EXPECT_EQ(0, GetOwn(mMover, kSelOther)) << "not there yet";
        EXPECT_EQ(0, Call(KDoBresen, {mMover}));
        EXPECT_EQ(expected[i].first, Get(mClient, kSelX));
        EXPECT_EQ(expected[i].second, Get(mClient, kSelY));
    }
    EXPECT_EQ(1, GetOwn(mMover, kSelOther)) << "the mover was told the client arrived";
    // The old position is the one before the last step, (9, 4), not the destination.
    EXPECT_EQ(9, Get(mMover, kSelOldX));
    EXPECT_EQ(4, Get(mMover, kSelOldY));
}

TEST_F(BresenhamTest, ARefusedStepPutsTheClientBackAndMarksIt) {
    Set(mClient, kSelStepX, 3);
    Set(mClient, kSelStepY, 2);
    Set(mMover, kSelX, 10);
    Set(mMover, kSelY, 4);
    Call(KInitBresen, {mMover});
    const int16_t error = Get(mMover, kSelError);
    // The client's "can't be here" now answers 5. The step is undone, and KDoBresen passes that
    // answer on to its caller.
    SetOwn(mClient, kSelValue, 5);
    EXPECT_EQ(5, Call(KDoBresen, {mMover}));
    EXPECT_EQ(0, Get(mClient, kSelX));
    EXPECT_EQ(0, Get(mClient, kSelY));
    EXPECT_EQ(0x400, Get(mClient, kSelSignal) & 0x400);
    EXPECT_EQ(error, Get(mMover, kSelError)) << "the error is kept for the refused step";
    SetOwn(mClient, kSelValue, 0);
    // With the obstacle gone the same step is tried again from the same error. It reaches x = 3
    // and takes the 0x400 mark off the client.
    EXPECT_EQ(0, Call(KDoBresen, {mMover}));
    EXPECT_EQ(0, Get(mClient, kSelSignal) & 0x400);
    EXPECT_EQ(3, Get(mClient, kSelX));
}

TEST_F(BresenhamTest, NothingIsWrittenIntoAClientOrMoverDisposedByTheMessage) {
    for (bool moverGoes : {false, true}) {
        SCOPED_TRACE(moverGoes ? "the mover goes" : "the client goes");
        // Disposal hits a clone, so the vanisher itself survives for the second round. The mover
        // is cloned just when it is the one to go.
        const uint16_t client = Clone(mVanisher);
        const uint16_t mover = moverGoes ? Clone(mMover) : mMover;
        ASSERT_TRUE(ScriptObject::IsObject(client));
        Set(client, kSelStepX, 3);
        Set(client, kSelStepY, 2);
        Set(mover, kSelClient, static_cast<int16_t>(client));
        Set(mover, kSelX, 3); // one step away: the step arrives
        Set(mover, kSelY, 1);
        // The first round uses mMover itself, so its arrival flag is set to a known 0 before the
        // step.
        SetOwn(mover, kSelOther, 0);
        Call(KInitBresen, {mover});
        SetGlobal(kDisposedGlobal, moverGoes ? mover : client);
        // Counts the blocks of type Object just before the step. The message disposes of one
        // during the call, so the count must fall by exactly one.
        const int freeBlocks = Memory().CountOfType(MemType::Object);
        EXPECT_EQ(0, Call(KDoBresen, {mover}));
        EXPECT_EQ(freeBlocks - 1, Memory().CountOfType(MemType::Object)) << "one object went";
        EXPECT_FALSE(ScriptObject::IsObject(moverGoes ? mover : client));
        EXPECT_TRUE(Memory().Verify());
        if (!moverGoes) {
            EXPECT_EQ(0, GetOwn(mover, kSelOther)) << "no arrival without the client";
        } else {
            // With the mover gone the client is still alive, so it keeps its step to x = 3 and
            // carries no signal bits.
            EXPECT_EQ(3, Get(client, kSelX));
            EXPECT_EQ(0, Get(client, kSelSignal));
        }
    }
}
