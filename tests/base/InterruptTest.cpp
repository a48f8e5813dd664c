/*
 * Drives the interrupt table with a virtual clock and counts how often its handlers run. Handlers
 * share one host timer whose period follows the shortest one registered. The table, the clock and
 * the counters outlive a test, so each test removes its handlers and resets the counters it reads.
 * Two tests cover removal during a run: from another thread, which must wait, and from the handler
 * itself, which must not.
 */
#include "Interrupt.h"
#include "FatalHook.h"

#include "winapi/HostClock.h"
#include "winapi/MmTimer.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Atomic because a test may advance the clock, and so run handlers, on a second thread.
std::atomic<int> gRuns[10];

// Each N gives a function with its own address, which makes it a separate handler to the table.
template <int N> void Handler() {
    ++gRuns[N];
}

void ResetRuns() {
    for (auto& r : gRuns)
        r = 0;
}

// Advances the virtual clock in steps of 10 ms.
void AdvanceInSteps(uint32_t milliseconds) {
    // A length that is no multiple of 10 is rounded up: 25 advances the clock by 30.
    for (uint32_t t = 0; t < milliseconds; t += 10)
        HostClockAdvance(10);
}

std::vector<UINT> TimerPeriods() {
    std::vector<UINT> periods;
    for (const HostTimerEvent& e : HostTimerEvents())
        periods.push_back(e.delay);
    return periods;
}

} // namespace

TEST(Interrupts, HandlersRunAtTheirPeriods) {
    ResetRuns();
    AddInterrupt(Handler<0>, 100);
    EXPECT_EQ(std::vector<UINT>{100}, TimerPeriods());
    AddInterrupt(Handler<1>, 20);
    // The faster handler brings the one timer down from 100 to 20 ms; removing it later brings
    // back 100.
    EXPECT_EQ(std::vector<UINT>{20}, TimerPeriods());
    EXPECT_EQ(std::vector<UINT>{20}, HostTimerPeriods());
    AdvanceInSteps(20); // both run at the first tick of the timer
    ResetRuns();
    AdvanceInSteps(1000);
    // 1000 ms hold 10 periods of 100 ms and 50 of 20 ms.
    EXPECT_EQ(10, gRuns[0]);
    EXPECT_EQ(50, gRuns[1]);

    RemoveInterrupt(Handler<1>);
    EXPECT_EQ(std::vector<UINT>{100}, TimerPeriods());
    ResetRuns();
    AdvanceInSteps(1000);
    EXPECT_EQ(10, gRuns[0]);
    EXPECT_EQ(0, gRuns[1]);

    RemoveInterrupt(Handler<0>);
    EXPECT_TRUE(HostTimerEvents().empty());
    EXPECT_TRUE(HostTimerPeriods().empty());
    ResetRuns();
    AdvanceInSteps(200);
    EXPECT_EQ(0, gRuns[0]);
}

TEST(Interrupts, AHandlerHasOneEntry) {
    int first = AddInterrupt(Handler<2>, 50);
    EXPECT_EQ(first, AddInterrupt(Handler<2>, 10));
    EXPECT_EQ(std::vector<UINT>{50}, TimerPeriods()); // the first period stays
    RemoveInterrupt(Handler<2>);
    RemoveInterrupt(Handler<2>); // not registered: nothing
    EXPECT_TRUE(HostTimerEvents().empty());
}

TEST(Interrupts, ANinthHandlerIsFatal) {
    InterruptHandler handlers[] = {Handler<0>, Handler<1>, Handler<2>, Handler<3>,
                                   Handler<4>, Handler<5>, Handler<6>, Handler<7>};
    for (InterruptHandler h : handlers)
        AddInterrupt(h, 100);
    EXPECT_FATAL(AddInterrupt(Handler<8>, 100), 255, NumberedReport(kFatalTooManyTimerHandlers));
    // The same call fails again, so the refused handler was not entered in the table by the first
    // attempt.
    EXPECT_FATAL(AddInterrupt(Handler<8>, 100), 255, "Intrptw");
    for (InterruptHandler h : handlers)
        RemoveInterrupt(h);
    EXPECT_TRUE(HostTimerEvents().empty());
}

namespace {
std::atomic<bool> gBlock{false};
std::atomic<bool> gRemoverStarted{false};
std::atomic<bool> gSlowEntered{false};
std::atomic<bool> gSlowFinished{false};

// While blocking: stays running until the remover has started, and a good while after.
void SlowHandler() {
    // Lets the handler return at once on the first tick, which runs on the test's own thread,
    // where nobody would release the loop below.
    if (!gBlock)
        return;
    gSlowEntered = true;
    while (!gRemoverStarted)
        std::this_thread::yield();
    // Gives the remover time to get into RemoveInterrupt. A removal that did not wait would return
    // before gSlowFinished is set.
    for (int i = 0; i < 20000; ++i)
        std::this_thread::yield();
    gSlowFinished = true;
}
} // namespace

TEST(Interrupts, RemovingWaitsForARunningHandler) {
    AddInterrupt(Handler<9>, 20); // keeps the timer running after the removal
    AddInterrupt(SlowHandler, 20);
    AdvanceInSteps(20);
    gBlock = true;
    std::thread timer([] { HostClockAdvance(20); });
    // The removal has to start while the handler is running, or there would be nothing to wait
    // for.
    while (!gSlowEntered)
        std::this_thread::yield();
    bool finishedAtReturn = false;
    std::thread remover([&finishedAtReturn] {
        gRemoverStarted = true;
        RemoveInterrupt(SlowHandler);
        // Sampled right after the return; a check after the joins would find the flag set in
        // either case.
        finishedAtReturn = gSlowFinished;
    });
    remover.join();
    timer.join();
    EXPECT_TRUE(finishedAtReturn);
    RemoveInterrupt(Handler<9>);
    gBlock = false;
}

TEST(Interrupts, AHandlerMayRemoveItself) {
    struct Self {
        static void Once() {
            ++gRuns[0];
            // Runs inside the handler, so waiting here for the handler to finish would never end.
            RemoveInterrupt(Once);
        }
    };
    ResetRuns();
    AddInterrupt(Self::Once, 10);
    AdvanceInSteps(100);
    // Ten periods pass, but the first run removed the handler.
    EXPECT_EQ(1, gRuns[0]);
    EXPECT_TRUE(HostTimerEvents().empty());
}
