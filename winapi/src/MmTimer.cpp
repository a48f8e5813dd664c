/*
 * Runs timer callbacks against one of two clocks: a real-time worker thread, or the advance hook
 * of a virtual host clock. timeSetEvent picks the clock once for each event and adds the event to
 * a shared list under one mutex. TimerThread or OnClockAdvance takes due events from that list,
 * reschedules or removes them first, and then calls the callback through Deliver with the mutex
 * released. timeKillEvent consults the record of running callbacks, so it can wait for one that is
 * still executing on another thread. Period requests are only recorded and listed.
 */
#include "winapi/MmTimer.h"

#include "winapi/HostClock.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using SteadyClock = std::chrono::steady_clock;

// Upper bound in milliseconds for delays and period requests. It keeps a virtual due time far less
// than 2^31 ahead of the clock, which the signed comparison in IsDue relies on.
constexpr UINT kMaxDelay = 1000000;

struct TimerEvent {
    UINT id;
    UINT delay;
    bool periodic;
    bool onVirtualClock; // run from the clock's advance hook instead of the thread
    LPTIMECALLBACK callback;
    DWORD_PTR user;
    // timeSetEvent fills both due fields, but only the one that matches onVirtualClock is read
    // later.
    DWORD dueMs;                 // virtual clock
    SteadyClock::time_point due; // timer thread
};

// The thread id lets timeKillEvent tell a callback that kills its own timer from one running on
// another thread.
struct InFlight {
    UINT id;
    std::thread::id thread;
};

struct TimerState {
    std::mutex lock;
    std::condition_variable changed;  // wakes the timer thread
    std::condition_variable returned; // a callback has returned
    std::vector<TimerEvent> events;
    std::vector<InFlight> running;
    std::vector<UINT> periods;
    UINT nextId = 1;
    bool threadStarted = false;
    bool hookAdded = false;
};

// Never destroyed: the timer thread and late callbacks may still reach it during exit.
TimerState& State() {
    static TimerState* state = new TimerState;
    return *state;
}

// Kept per thread, so one thread's delivery does not stop an advance made on another thread from
// delivering.
thread_local bool tDeliveringVirtual = false;

// The signed difference survives a wrap of the 32-bit clock: with nowMs 5 and dueMs 0xFFFFFFFE it
// is 7, so the event is due although 5 is the smaller number.
bool IsDue(DWORD nowMs, DWORD dueMs) {
    return static_cast<int32_t>(nowMs - dueMs) >= 0;
}

// Runs one callback with the lock released; the event was already rescheduled or removed.
void Deliver(std::unique_lock<std::mutex>& guard, const TimerEvent& event) {
    TimerState& s = State();
    // Recorded before the lock is dropped, so a timeKillEvent that takes the lock next sees this
    // callback as running.
    s.running.push_back({event.id, std::this_thread::get_id()});
    guard.unlock();
    event.callback(event.id, 0, event.user, 0, 0);
    guard.lock();
    // Searched for afresh, because other threads may have added or removed entries while the lock
    // was free.
    for (auto it = s.running.begin(); it != s.running.end(); ++it) {
        if (it->id == event.id && it->thread == std::this_thread::get_id()) {
            s.running.erase(it);
            break;
        }
    }
    s.returned.notify_all();
}

// Advance hook: runs every virtual event that is due, earliest first, each once.
void OnClockAdvance(void*, DWORD nowMs) {
    if (tDeliveringVirtual)
        return; // a callback advanced the clock; its events wait for the next advance
    tDeliveringVirtual = true;
    TimerState& s = State();
    std::unique_lock<std::mutex> guard(s.lock);
    // The search starts over after each delivery, since the callback may have changed the list and
    // made iterators invalid.
    for (;;) {
        auto next = s.events.end();
        for (auto it = s.events.begin(); it != s.events.end(); ++it) {
            if (!it->onVirtualClock || !IsDue(nowMs, it->dueMs))
                continue;
            if (next == s.events.end() || static_cast<int32_t>(it->dueMs - next->dueMs) < 0)
                next = it;
        }
        if (next == s.events.end())
            break;
        TimerEvent event = *next;
        if (event.periodic) {
            // Moves a periodic event to its first due time after nowMs, so missed ticks collapse
            // into one call. With delay 10, due 100 and now 135, late is 35, 35 / 10 + 1 is 4, and
            // the next due time is 140. Being no longer due, the event cannot keep this loop
            // going.
            DWORD late = nowMs - next->dueMs;
            next->dueMs += (late / event.delay + 1) * event.delay;
        } else {
            s.events.erase(next);
        }
        Deliver(guard, event);
    }
    tDeliveringVirtual = false;
}

void TimerThread() {
    TimerState& s = State();
    std::unique_lock<std::mutex> guard(s.lock);
    for (;;) {
        // Looked up again on each turn, since the list can change whenever a wait or a callback
        // releases the lock.
        auto next = s.events.end();
        for (auto it = s.events.begin(); it != s.events.end(); ++it) {
            if (!it->onVirtualClock && (next == s.events.end() || it->due < next->due))
                next = it;
        }
        if (next == s.events.end()) {
            s.changed.wait(guard);
            continue;
        }
        SteadyClock::time_point now = SteadyClock::now();
        if (now < next->due) {
            s.changed.wait_until(guard, next->due);
            continue;
        }
        TimerEvent event = *next;
        if (event.periodic) {
            std::chrono::milliseconds period(event.delay);
            // Counted from the old due time and not from now, so lateness does not add up. With
            // period 10, due 100 and now 135, due becomes 110, then 10 * (25 / 10 + 1) = 30 is
            // added, giving 140.
            next->due += period;
            if (next->due <= now) // held up for more than a period: skip what was missed
                next->due += period * ((now - next->due) / period + 1);
        } else {
            s.events.erase(next);
        }
        Deliver(guard, event);
    }
}

} // namespace

// Returns the new id, or 0 when the request is refused. A zero delay must be refused because the
// periodic rescheduling divides by it.
MMRESULT timeSetEvent(UINT delay, UINT, LPTIMECALLBACK callback, DWORD_PTR user, UINT flags) {
    if (callback == nullptr || delay == 0 || delay > kMaxDelay)
        return 0;
    bool onVirtualClock = HostClockIsVirtual();
    DWORD nowMs = timeGetTime();
    TimerState& s = State();
    bool addHook = false;
    UINT id;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        id = s.nextId++;
        // Zero is the failure result, so the counter skips it when it wraps.
        if (s.nextId == 0)
            s.nextId = 1;
        TimerEvent event{id,
                         delay,
                         (flags & TIME_PERIODIC) != 0,
                         onVirtualClock,
                         callback,
                         user,
                         nowMs + delay,
                         SteadyClock::now() + std::chrono::milliseconds(delay)};
        s.events.push_back(event);
        if (onVirtualClock && !s.hookAdded) {
            s.hookAdded = true;
            addHook = true;
        }
        if (!onVirtualClock && !s.threadStarted) {
            s.threadStarted = true;
            std::thread(TimerThread).detach();
        }
        s.changed.notify_all();
    }
    // Called after the lock is released; hookAdded was set under the lock, so only one caller gets
    // here.
    if (addHook)
        HostClockAddAdvanceHook(OnClockAdvance, nullptr);
    return id;
}

// After success no other thread is still inside a callback for this id. Entries of the calling
// thread do not count, or a callback that kills its own timer would wait for itself.
MMRESULT timeKillEvent(UINT timerId) {
    TimerState& s = State();
    std::unique_lock<std::mutex> guard(s.lock);
    auto it = std::find_if(s.events.begin(), s.events.end(),
                           [timerId](const TimerEvent& e) { return e.id == timerId; });
    bool found = it != s.events.end();
    if (found)
        s.events.erase(it);
    // A one-shot event has left the list before its callback runs: wait for it as well.
    auto runningElsewhere = [&s, timerId] {
        for (const InFlight& f : s.running)
            if (f.id == timerId && f.thread != std::this_thread::get_id())
                return true;
        return false;
    };
    // A one-shot callback that kills its own event also ends here, because the event has already
    // left the list.
    if (!found && !runningElsewhere())
        return MMSYSERR_INVALPARAM;
    s.changed.notify_all();
    // The wait releases the lock, which Deliver needs to remove its entry.
    s.returned.wait(guard, [&] { return !runningElsewhere(); });
    return TIMERR_NOERROR;
}

// The same period may be recorded several times; each timeEndPeriod takes out one matching entry.
MMRESULT timeBeginPeriod(UINT period) {
    if (period == 0 || period > kMaxDelay)
        return TIMERR_NOCANDO;
    TimerState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.periods.push_back(period);
    return TIMERR_NOERROR;
}

MMRESULT timeEndPeriod(UINT period) {
    TimerState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    auto it = std::find(s.periods.begin(), s.periods.end(), period);
    if (it == s.periods.end())
        return TIMERR_NOCANDO;
    s.periods.erase(it);
    return TIMERR_NOERROR;
}

std::vector<HostTimerEvent> HostTimerEvents() {
    TimerState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    std::vector<HostTimerEvent> list;
    for (const TimerEvent& e : s.events)
        list.push_back({e.id, e.delay, e.periodic});
    return list;
}

std::vector<UINT> HostTimerPeriods() {
    TimerState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.periods;
}
