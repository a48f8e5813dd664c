/*
 * Drives multimedia timers from the host clock and checks when their callbacks run and which
 * requests are refused. Record appends to gFired, which the first test clears before each stretch
 * it compares. Time is moved by HostClockAdvance, so callback times can be compared exactly.
 */
#include "winapi/MmTimer.h"
#include "winapi/HostClock.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
std::vector<std::pair<UINT, DWORD>> gFired; // id and clock time of each callback

void CALLBACK Record(UINT id, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR) {
    gFired.push_back({id, timeGetTime()});
}
} // namespace

TEST(MmTimer, EventsRunFromTheVirtualClock) {
    gFired.clear();
    DWORD start = timeGetTime();
    UINT periodic = timeSetEvent(30, 10, Record, 0, TIME_PERIODIC);
    UINT once = timeSetEvent(50, 10, Record, 0, TIME_ONESHOT);
    ASSERT_NE(0u, periodic);
    ASSERT_NE(0u, once);
    // Steps of 10 ms land on each due time, so the callbacks are stamped 30, 50, 60 and 90.
    for (int i = 0; i < 10; ++i)
        HostClockAdvance(10);
    std::vector<std::pair<UINT, DWORD>> expected = {
        {periodic, start + 30}, {once, start + 50}, {periodic, start + 60}, {periodic, start + 90}};
    EXPECT_EQ(expected, gFired);

    // A jump over several periods runs the event once and keeps its phase.
    gFired.clear();
    // The periods at 120, 150 and 180 are passed in one jump: one call, stamped 195.
    HostClockAdvance(95); // to start + 195
    HostClockAdvance(15); // the next period falls at start + 210
    expected = {{periodic, start + 195}, {periodic, start + 210}};
    EXPECT_EQ(expected, gFired);

    EXPECT_EQ(static_cast<MMRESULT>(TIMERR_NOERROR), timeKillEvent(periodic));
    EXPECT_EQ(static_cast<MMRESULT>(MMSYSERR_INVALPARAM), timeKillEvent(periodic));
    // A one-shot event has given up its id once it has fired.
    EXPECT_EQ(static_cast<MMRESULT>(MMSYSERR_INVALPARAM), timeKillEvent(once));
    gFired.clear();
    HostClockAdvance(100);
    EXPECT_TRUE(gFired.empty());
}

TEST(MmTimer, BadRequestsAreRefused) {
    EXPECT_EQ(0u, timeSetEvent(0, 10, Record, 0, TIME_PERIODIC));
    EXPECT_EQ(0u, timeSetEvent(1000001, 10, Record, 0, TIME_PERIODIC));
    EXPECT_EQ(0u, timeSetEvent(10, 10, nullptr, 0, TIME_PERIODIC));
    EXPECT_EQ(static_cast<MMRESULT>(TIMERR_NOCANDO), timeBeginPeriod(0));
    // An end without a matching begin is refused.
    EXPECT_EQ(static_cast<MMRESULT>(TIMERR_NOCANDO), timeEndPeriod(20));
    EXPECT_EQ(static_cast<MMRESULT>(TIMERR_NOERROR), timeBeginPeriod(20));
    EXPECT_EQ(std::vector<UINT>{20}, HostTimerPeriods());
    EXPECT_EQ(static_cast<MMRESULT>(TIMERR_NOERROR), timeEndPeriod(20));
    EXPECT_TRUE(HostTimerPeriods().empty());
}
