/*
 * Delays a cue until a number of checks, game ticks or clock seconds has run out. Init turns the
 * count into the state its timer type needs, and Check tests that state on each call. Once the
 * wait is over, Check disarms the timer and answers 1.
 */
#include "GLTimer.h"
#include "GLGame.h"
#include "GLKernel.h"

namespace {
constexpr int32_t kClockTwelveHour = 1;
constexpr uint32_t kSecondsPerDial = 12 * 60 * 60;
} // namespace

GLTimer::GLTimer(GLObject* c, TimerType type, unsigned long count)
    : GLTimer(c, type, count, 0, nullptr) {}

GLTimer::GLTimer(GLObject* c, TimerType type, unsigned long count, int v)
    : GLTimer(c, type, count, v, nullptr) {}

GLTimer::GLTimer(GLObject* c, TimerType type, unsigned long count, int v, void* d)
    : GLCue(c, nullptr, v, d) {
    Init(type, count);
}

GLTimer::~GLTimer() = default;

uint32_t GLTimer::ClockSeconds() {
    // Mode 1 packs hours (1 to 12) << 12 | minutes << 6 | seconds.
    const uint32_t packed = static_cast<uint32_t>(theKernel->GetClockTime(kClockTwelveHour));
    // The modulo turns hour 12 into 0, so 12:05:09 becomes 309 seconds.
    const uint32_t hours = (packed >> 12) % 12;
    const uint32_t minutes = (packed >> 6) & 0x3F;
    const uint32_t seconds = packed & 0x3F;
    return (hours * 3600 + minutes * 60 + seconds) % kSecondsPerDial;
}

void GLTimer::Init(TimerType type, unsigned long count) {
    mTimerType = type;
    switch (type) {
    case kCycles:
        // Check decrements before it compares, so a stored 0 would wrap to a huge count; 0
        // therefore fires on the first check, like 1.
        mCyclesLeft = count != 0 ? static_cast<uint32_t>(count) : 1;
        break;
    case kTicks:
        mTicksDue = TheGLGame()->GetCurTicks() + static_cast<uint32_t>(count);
        break;
    case kSeconds:
        mSecondsDue = static_cast<uint32_t>(count);
        mSecondsSeen = ClockSeconds();
        break;
    default:
        break;
    }
}

void GLTimer::Disarm() {
    mTimerType = kNone;
    mCyclesLeft = 0;
    mSecondsDue = 0;
    mTicksDue = 0;
    mSecondsSeen = 0;
}

int GLTimer::Check() {
    bool fires = false;
    switch (mTimerType) {
    case kCycles:
        fires = --mCyclesLeft == 0;
        break;
    case kTicks:
        fires = TheGLGame()->GetCurTicks() >= mTicksDue;
        break;
    case kSeconds: {
        // Seconds passed since the last check, across the minute, hour and 12-hour turns
        // of the clock.
        const uint32_t now = ClockSeconds();
        // Adding a full dial first keeps the unsigned difference from wrapping: 43195 seen and 5
        // now give 10.
        const uint32_t passed = (now + kSecondsPerDial - mSecondsSeen) % kSecondsPerDial;
        mSecondsSeen = now;
        // Stops at 0 instead of wrapping below it.
        mSecondsDue = passed >= mSecondsDue ? 0 : mSecondsDue - passed;
        fires = mSecondsDue == 0;
        break;
    }
    default:
        break;
    }
    if (!fires)
        return 0;
    // With the type back at kNone, later checks answer 0.
    Disarm();
    return 1;
}
