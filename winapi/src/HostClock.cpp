/*
 * Provides the Windows timing calls from one microsecond clock that is either real, counted from
 * the first use of the state, or virtual. Virtual time stands still until Sleep, HostClockAdvance
 * or HostClockSetMs moves it, and each such move then runs the registered hooks with the new time
 * in milliseconds. One non-recursive mutex guards the state, so hooks are called after it is
 * released.
 */
#include "winapi/HostClock.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct AdvanceHook {
    int id;
    HostClockHook hook;
    void* context;
};

struct ClockState {
    std::mutex lock;
    bool virtualOn;
    uint64_t virtualUs = 0; // virtual time in microseconds
    std::vector<AdvanceHook> hooks;
    int nextHookId = 1;
    std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();

    ClockState() {
        // Read once, when the state is first used; after that only HostClockSetVirtual changes the
        // mode.
        const char* backend = std::getenv("BELMOR_BACKEND");
        virtualOn = backend != nullptr && std::strcmp(backend, "headless") == 0;
    }
};

ClockState& State() {
    static ClockState state;
    return state;
}

uint64_t NowUs() {
    ClockState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.virtualOn)
        return s.virtualUs;
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                     std::chrono::steady_clock::now() - s.origin)
                                     .count());
}

void RunHooks(DWORD nowMs) {
    // The hooks run on a copy taken under the lock (a hook may add or remove hooks, or
    // advance the clock again). A few hooks fit on the stack, so a clock advance in steady
    // state allocates nothing.
    ClockState& s = State();
    constexpr size_t kOnStack = 16;
    AdvanceHook few[kOnStack];
    std::vector<AdvanceHook> many;
    size_t count = 0;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        count = s.hooks.size();
        if (count <= kOnStack)
            std::copy(s.hooks.begin(), s.hooks.end(), few);
        else
            many = s.hooks;
    }
    const AdvanceHook* hooks = count <= kOnStack ? few : many.data();
    // A hook removed by an earlier one in this round is still called, because the loop walks the
    // copy. Its context must therefore stay valid until the round ends.
    for (size_t i = 0; i < count; ++i)
        hooks[i].hook(hooks[i].context, nowMs);
}

} // namespace

DWORD timeGetTime() {
    // The cast keeps the low 32 bits, so the value wraps to 0 after about 49.7 days; compare times
    // by unsigned subtraction.
    return static_cast<DWORD>(NowUs() / 1000);
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
    if (count == nullptr)
        return FALSE;
    count->QuadPart = static_cast<LONGLONG>(NowUs());
    return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
    if (frequency == nullptr)
        return FALSE;
    frequency->QuadPart = 1000000; // the counter runs in microseconds
    return TRUE;
}

void Sleep(DWORD milliseconds) {
    if (HostClockIsVirtual()) {
        HostClockAdvance(milliseconds);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool HostClockIsVirtual() {
    ClockState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.virtualOn;
}

void HostClockSetVirtual(bool on) {
    ClockState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    s.virtualOn = on;
}

void HostClockAdvance(DWORD milliseconds) {
    DWORD now;
    {
        ClockState& s = State();
        std::lock_guard<std::mutex> guard(s.lock);
        if (!s.virtualOn)
            return;
        // Widened before the multiplication: 5,000,000 ms is 5,000,000,000 us, which does not fit
        // in 32 bits.
        s.virtualUs += static_cast<uint64_t>(milliseconds) * 1000;
        now = static_cast<DWORD>(s.virtualUs / 1000);
    }
    RunHooks(now);
}

void HostClockSetMs(DWORD nowMs) {
    DWORD now;
    {
        ClockState& s = State();
        std::lock_guard<std::mutex> guard(s.lock);
        if (!s.virtualOn)
            return;
        uint64_t target = static_cast<uint64_t>(nowMs) * 1000;
        // Virtual time never runs backwards. At 500 ms, a request for 300 leaves the clock at 500,
        // and the hooks still run, with 500.
        if (target > s.virtualUs)
            s.virtualUs = target;
        now = static_cast<DWORD>(s.virtualUs / 1000);
    }
    RunHooks(now);
}

int HostClockAddAdvanceHook(HostClockHook hook, void* context) {
    ClockState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    int id = s.nextHookId++;
    s.hooks.push_back({id, hook, context});
    return id;
}

void HostClockRemoveAdvanceHook(int id) {
    ClockState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    for (auto it = s.hooks.begin(); it != s.hooks.end(); ++it) {
        if (it->id == id) {
            s.hooks.erase(it);
            return;
        }
    }
}
