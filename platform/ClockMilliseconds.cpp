#include "ClockMilliseconds.h"

#include "winapi/HostClock.h"

namespace {
struct ClockBase {
    uint32_t milliseconds;
    int64_t counter;
};
} // namespace

uint32_t ClockMilliseconds() {
    LARGE_INTEGER frequency, counter;
    if (!QueryPerformanceFrequency(&frequency) || !QueryPerformanceCounter(&counter) ||
        frequency.QuadPart <= 0)
        return timeGetTime();
    // The base is taken once, at the first call from whichever thread comes first.
    static const ClockBase base = [&counter] {
        return ClockBase{timeGetTime(), counter.QuadPart};
    }();
    int64_t d = counter.QuadPart - base.counter;
    int64_t f = frequency.QuadPart;
    int64_t elapsed = f <= 4294967 ? d * 1000 / f : d / (f / 1000);
    return base.milliseconds + static_cast<uint32_t>(elapsed);
}
