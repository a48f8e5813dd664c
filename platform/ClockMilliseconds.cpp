/*
 * Adds the counter ticks elapsed since the first successful reading to the multimedia time taken
 * then, or returns the plain multimedia time if the counter cannot be read.
 */
#include "ClockMilliseconds.h"

#include "winapi/HostClock.h"

#include <mutex>

namespace {
std::mutex gLock;
bool gStarted = false;
uint32_t gBase = 0;
int64_t gCounter = 0;
} // namespace

uint32_t ClockMilliseconds() {
    LARGE_INTEGER frequency, counter;
    if (!QueryPerformanceFrequency(&frequency) || !QueryPerformanceCounter(&counter) ||
        frequency.QuadPart <= 0)
        return timeGetTime();
    std::lock_guard<std::mutex> guard(gLock);
    if (!gStarted) {
        gStarted = true;
        gBase = timeGetTime();
        gCounter = counter.QuadPart;
    }
    uint64_t d = static_cast<uint64_t>(counter.QuadPart - gCounter);
    uint64_t f = static_cast<uint64_t>(frequency.QuadPart);
    // At 10 MHz the second form applies: 25,000 ticks / 10,000 per millisecond give 2, with no
    // product that could overflow.
    uint64_t ms = f <= 4294967u ? d * 1000 / f : d / (f / 1000);
    return gBase + static_cast<uint32_t>(ms);
}
