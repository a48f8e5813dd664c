/*
 * Runs registered handlers from one platform timer. Adding or removing a handler edits a fixed
 * table and then calls Replan, which restarts the timer if the smallest active period has changed
 * and stops it once the table is empty. On each tick TimerCallback walks the table and runs the
 * handlers whose period has elapsed. When both locks are needed, the plan lock is taken before the
 * table lock, and neither is held while a handler runs.
 */
#include "Interrupt.h"

#include "ClockMilliseconds.h"
#include "KernelErrorMgr.h"

#include "winapi/MmTimer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Caps the tick interval, not a handler's period: a lone 15000 ms handler is checked every 10000
// ms, so it is skipped at 10000 and runs at 20000.
constexpr uint32_t kLongestPeriod = 10000;
constexpr UINT kResolution = 10;

struct Entry {
    bool active = false;
    uint32_t period = 0;
    uint32_t lastRun = 0;
    InterruptHandler handler = nullptr;
    // While the handler runs: the thread running it.
    bool running = false;
    std::thread::id runner;
};

struct InterruptState {
    std::mutex tableLock; // the entries
    std::condition_variable returned;
    Entry entries[kInterruptSlots];
    std::mutex planLock; // the platform timer: running, period, identity
    bool timerRunning = false;
    uint32_t timerPeriod = 0;
    UINT timerId = 0;
};

// Never destroyed: the timer thread may still run during exit.
InterruptState& State() {
    static InterruptState* state = new InterruptState;
    return *state;
}

void CALLBACK TimerCallback(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR) {
    InterruptState& s = State();
    uint32_t now = ClockMilliseconds();
    for (int i = 0; i < kInterruptSlots; ++i) {
        InterruptHandler handler;
        {
            std::lock_guard<std::mutex> guard(s.tableLock);
            Entry& e = s.entries[i];
            // The unsigned difference stays right when the clock wraps: lastRun 0xFFFFFFF0 and now
            // 0x10 give 32 ms.
            if (!e.active || now - e.lastRun < e.period)
                continue;
            e.lastRun = now;
            // Set under the same lock as the active check, so a remover either stops this run
            // beforehand or sees it and waits.
            e.running = true;
            e.runner = std::this_thread::get_id();
            handler = e.handler;
        }
        // Called with the table unlocked, because a handler that adds or removes handlers takes
        // that lock itself.
        handler();
        {
            std::lock_guard<std::mutex> guard(s.tableLock);
            s.entries[i].running = false;
        }
        s.returned.notify_all();
    }
}

// Runs the platform timer at the smallest period registered, or stops it. The old timer
// is killed after the plan lock is released: the kill waits for a callback in flight, and
// that callback's handler may itself add or remove a handler.
void Replan() {
    InterruptState& s = State();
    UINT oldId = 0;
    uint32_t oldPeriod = 0;
    {
        std::lock_guard<std::mutex> plan(s.planLock);
        uint32_t shortest = kLongestPeriod;
        bool any = false;
        {
            std::lock_guard<std::mutex> guard(s.tableLock);
            for (const Entry& e : s.entries) {
                if (!e.active)
                    continue;
                any = true;
                if (e.period < shortest)
                    shortest = e.period;
            }
        }
        // An unchanged period leaves the timer alone, so its ticks are not restarted.
        if (s.timerRunning && any && s.timerPeriod == shortest)
            return;
        if (s.timerRunning) {
            oldId = s.timerId;
            oldPeriod = s.timerPeriod;
            s.timerRunning = false;
            s.timerId = 0;
        }
        if (any) {
            timeBeginPeriod(shortest);
            s.timerPeriod = shortest;
            s.timerId = timeSetEvent(shortest, kResolution, TimerCallback, 0, TIME_PERIODIC);
            // An id of 0 means the start failed; the flag then stays false and the next Replan
            // tries again.
            s.timerRunning = s.timerId != 0;
            if (!s.timerRunning)
                timeEndPeriod(shortest);
        }
    }
    if (oldId != 0) {
        timeKillEvent(oldId);
        timeEndPeriod(oldPeriod);
    }
}

} // namespace

int AddInterrupt(InterruptHandler handler, uint32_t periodMs) {
    InterruptState& s = State();
    int slot = -1;
    {
        std::lock_guard<std::mutex> guard(s.tableLock);
        for (int i = 0; i < kInterruptSlots; ++i)
            if (s.entries[i].active && s.entries[i].handler == handler)
                return i;
        for (int i = 0; i < kInterruptSlots && slot < 0; ++i) {
            Entry& e = s.entries[i];
            if (e.active)
                continue;
            e.handler = handler;
            e.period = periodMs;
            // Zero makes a new handler due on the next tick, provided the clock already reads at
            // least its period.
            e.lastRun = 0;
            e.active = true;
            slot = i;
        }
    }
    if (slot < 0)
        KernelErrorMgr::FatalNumAt("Intrptw", __LINE__, kFatalTooManyTimerHandlers);
    Replan();
    return slot;
}

void RemoveInterrupt(InterruptHandler handler) {
    InterruptState& s = State();
    int slot = -1;
    {
        std::lock_guard<std::mutex> guard(s.tableLock);
        for (int i = 0; i < kInterruptSlots && slot < 0; ++i) {
            if (s.entries[i].active && s.entries[i].handler == handler) {
                s.entries[i].active = false;
                slot = i;
            }
        }
    }
    Replan();
    if (slot < 0)
        return;
    std::unique_lock<std::mutex> guard(s.tableLock);
    Entry& e = s.entries[slot];
    // A handler removing itself must not wait, since its running flag clears only after it
    // returns.
    s.returned.wait(guard, [&e] { return !e.running || e.runner == std::this_thread::get_id(); });
}
