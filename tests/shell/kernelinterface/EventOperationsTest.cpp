// Event, time, random-number and arithmetic operations of the service object.
#include "EventMgr.h"
#include "KernelInterface.h"
#include "KernelMath.h"
#include "RandomSeed.h"
#include "Singletons.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

// The service object takes its events from gEventMgr, so the fixture puts its own queue there.
// Tests post into mEvents and read back through kernel; TearDown restores the former manager
// before mEvents is destroyed.
class EventOperations : public ::testing::Test {
protected:
    void SetUp() override {
        mPrevious = gEventMgr;
        gEventMgr = &mEvents;
    }
    void TearDown() override { gEventMgr = mPrevious; }
    EventMgr mEvents;
    EventMgr* mPrevious = nullptr;
    KernelInterface kernel;
};

} // namespace

TEST_F(EventOperations, GetEventWithThePeekBitLeavesTheEventQueued) {
    KernelEvent key;
    key.type = kEventKeyDown;
    key.message = 'a';
    mEvents.Post(key);
    KernelEvent seen;
    EXPECT_EQ(kernel.GetEvent(kEventPeek | kEventKeyDown, &seen), 1);
    EXPECT_EQ(seen.message, 'a');
    // A null event pointer is allowed: the caller then learns only whether a matching event is
    // there.
    EXPECT_EQ(kernel.GetEvent(kEventPeek | kEventKeyDown, nullptr), 1);
    EXPECT_EQ(kernel.GetEvent(kEventMouseDown, &seen), 0); // not of the mask
    KernelEvent taken;
    // Without the peek bit the same event comes once more and leaves the queue, so the two calls
    // after it find nothing.
    EXPECT_EQ(kernel.GetEvent(kEventKeyDown, &taken), 1);
    EXPECT_EQ(taken.message, 'a');
    EXPECT_EQ(kernel.GetEvent(kEventPeek | kEventKeyDown, nullptr), 0);
    EXPECT_EQ(kernel.GetEvent(kEventKeyDown, nullptr), 0);
}

TEST_F(EventOperations, RandomStaysInItsRangeAndSwapsReversedBounds) {
    kernel.SetRandomSeed(1234);
    // Collects the distinct draws. 2000 draws over 100 values are enough to meet each one, and the
    // fixed seed makes the run repeatable.
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(kernel.Random(5, 5), 5);
        const int32_t r = kernel.Random(0, 99);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 99);
        seen.insert(r);
        const int32_t s = kernel.Random(99, 0);
        ASSERT_GE(s, 0);
        ASSERT_LE(s, 99);
        // The width of this range is 2^32, which does not fit in 32 bits. Any value is right, so
        // the call only has to return.
        const int32_t wide = kernel.Random(INT32_MIN, INT32_MAX);
        (void)wide;
    }
    EXPECT_EQ(seen.size(), 100u);
    // The formula of the range: low + ((high - low + 1) x bits 8..23 of the new seed) >> 16.
    kernel.SetRandomSeed(777);
    // Unsigned arithmetic wraps at 32 bits, giving 463685046. Its bits 8 to 23 are 41797, and 1000
    // x 41797 >> 16 is 637, so the draw from 10 to 1009 is 647.
    const uint32_t next = 777u * 22707277u + 1u;
    EXPECT_EQ(kernel.Random(10, 1009),
              static_cast<int32_t>(10 + ((1000u * ((next >> 8) & 0xFFFF)) >> 16)));
    EXPECT_EQ(kernel.GetRandomSeed(), next);
    // Zero is accepted as a seed but does not stay: the next draw replaces it.
    EXPECT_EQ(kernel.SetRandomSeed(0), 0u);
    kernel.Random(0, 9);
    EXPECT_NE(kernel.GetRandomSeed(), 0u); // seeded from the clock
}

TEST_F(EventOperations, DistancesAndHeadings) {
    Qel_Point origin{0, 0};
    Qel_Point p{3, 4};
    Qel_Point far{INT32_MAX, INT32_MAX};
    Qel_Point farLeft{INT32_MIN, 0};
    struct Case {
        Qel_Point* a;
        Qel_Point* b;
        int32_t angle;
        int32_t distance;
    };
    // At 0 the result is the plain distance, 5 for the 3-4-5 triangle. At 90 and 270 the cosine is
    // zero and cannot divide, so the plain distance comes back too. Distances beyond int32_t stop
    // at INT32_MAX, and a null point gives 0.
    for (const Case& c :
         {Case{&origin, &p, 0, 5}, Case{&p, &origin, 0, 5}, Case{&origin, &p, 90, 5},
          Case{&origin, &p, 270, 5}, Case{&origin, &p, 60, 8}, // dy = 4 x 10000 / 5000
          Case{&origin, &far, 0, INT32_MAX}, Case{&farLeft, &far, 0, INT32_MAX},
          Case{nullptr, &p, 0, 0}})
        EXPECT_EQ(kernel.GetDistance(c.a, c.b, c.angle), c.distance) << c.angle;
    Qel_Point big{40000, 30000};
    // The squares add up to 2500000000, which fits unsigned but not signed 32 bits; the root is
    // 50000.
    EXPECT_EQ(kernel.GetDistance(&origin, &big, 0), static_cast<int32_t>(IntSqrt(2500000000u)));
    Qel_Point bigger{60000, 80000};
    EXPECT_EQ(kernel.GetDistance(&origin, &bigger, 0), 100000); // squares past 32 bits
    Qel_Point up{0, -10};
    Qel_Point right{10, 0};
    // y grows downwards, so a negative y lies above the origin. Heading 0 points up and the angles
    // run clockwise, which puts right at 90.
    EXPECT_EQ(kernel.GetAngle(&origin, &up), 0);
    EXPECT_EQ(kernel.GetAngle(&origin, &right), 90);
    // These four plain numbers give the heading of the point ten to the right above, not that of a
    // point ten below.
    EXPECT_EQ(kernel.ATan(0, 0, 0, 10), 90);
    EXPECT_EQ(kernel.Sqrt(100), 10);
    EXPECT_EQ(kernel.Sqrt(-4), 0);
}

// A zero divisor saturates by the sign of the value; wide products do not wrap.
TEST_F(EventOperations, ScaledSinesAndCosinesMultiplyAndDivide) {
    struct Case {
        // All four operations share one signature, so a member pointer lets one table drive them.
        int32_t (KernelInterface::*op)(int32_t, int32_t);
        int32_t angle;
        int32_t value;
        int32_t result;
    };
    // The sine at 180 and the cosine at 90 and 270 count as exactly zero, so those rows take the
    // saturating path: a positive value gives INT32_MAX, a negative one INT32_MIN, and zero over
    // zero gives 0.
    const Case cases[] = {
        {&KernelInterface::SinMult, 90, 100, 100},
        {&KernelInterface::CosMult, 0, -7, -7},
        {&KernelInterface::SinMult, 90, INT32_MAX, INT32_MAX},
        {&KernelInterface::CosMult, 180, INT32_MAX, -INT32_MAX},
        {&KernelInterface::SinDiv, 90, 50, 50},
        {&KernelInterface::SinDiv, 0, 5, INT32_MAX},
        {&KernelInterface::SinDiv, 180, -5, INT32_MIN},
        {&KernelInterface::SinDiv, 0, 0, 0},
        {&KernelInterface::CosDiv, 90, 5, INT32_MAX},
        {&KernelInterface::CosDiv, 270, -5, INT32_MIN},
        {&KernelInterface::CosDiv, 0, 1000000, 1000000},
        {&KernelInterface::CosDiv, 60, INT32_MAX, INT32_MAX}, // twice the value saturates
    };
    for (const Case& c : cases)
        EXPECT_EQ((kernel.*c.op)(c.angle, c.value), c.result) << c.angle << " " << c.value;
}

TEST_F(EventOperations, WithoutTheirManagersTheOperationsAnswerZero) {
    // Only the global is cleared; TearDown puts the former manager back whatever happens here.
    gEventMgr = nullptr;
    KernelEvent event;
    EXPECT_EQ(kernel.GetEvent(kEventAll, &event), 0);
    EXPECT_EQ(kernel.GetTicks(), 0);
    EXPECT_EQ(kernel.HaveMouse(), 0);
    EXPECT_EQ(kernel.CursorShow(), 0);
    // The 9 is a marker: NewWindow fails and must not write its output.
    int32_t screen = 9;
    EXPECT_EQ(kernel.NewWindow(100, 100, 0, 0, 0, nullptr, &screen), 0);
    EXPECT_EQ(screen, 9);
    EXPECT_EQ(kernel.DisposeWindow(1), 0);
    EXPECT_EQ(kernel.GetHwnd(0), nullptr);
    Qel_Rect rect{1, 2, 3, 4};
    // The caller's own pointer comes back even here, with the rectangle unchanged.
    EXPECT_EQ(kernel.GetWindowPlacementRect(&rect, 0), &rect);
    EXPECT_EQ(rect, (Qel_Rect{1, 2, 3, 4}));
    EXPECT_NE(kernel.GetClockDate(), 0);
}
