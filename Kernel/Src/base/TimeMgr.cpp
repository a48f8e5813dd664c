/*
 * Keeps a tick count without storing it: the count is the distance from a start value to a
 * reference, which is the clock while running and the pause moment while paused. Pausing freezes
 * the reference and resuming shifts the start. Separate functions pack the local time into one
 * number.
 */
#include "TimeMgr.h"

#include "ClockMilliseconds.h"
#include "SaveStream.h"

namespace {
// Milliseconds to ticks and back, 3 ticks per 50 milliseconds.
uint32_t TicksOf(uint32_t milliseconds) {
    return static_cast<uint32_t>(static_cast<uint64_t>(milliseconds) * 3 / 50);
}
uint32_t MillisecondsOf(uint32_t ticks) {
    // Rounding up makes a set count read back the same: 1 tick gives 17 ms, and 17 * 3 / 50 is 1,
    // where 16 ms would give 0.
    return static_cast<uint32_t>((static_cast<uint64_t>(ticks) * 50 + 2) / 3);
}
} // namespace

void TimeMgr::Start() {
    mStart = mPauseTime = GetMilliseconds();
    mRunning = false;
    Resume();
}

uint32_t TimeMgr::Reference() {
    return mRunning ? GetMilliseconds() : mPauseTime;
}

uint32_t TimeMgr::GetTicks() {
    return TicksOf(Reference() - mStart);
}

void TimeMgr::SetTicks(uint32_t ticks) {
    mStart = Reference() - MillisecondsOf(ticks);
}

void TimeMgr::Pause() {
    if (!mRunning)
        return;
    mRunning = false;
    mPauseTime = GetMilliseconds();
}

void TimeMgr::Resume() {
    if (mRunning)
        return;
    mRunning = true;
    // Leaves out the paused span: started at 1000, paused at 4000 and resumed at 9000, the start
    // becomes 6000 and the count stays at 180.
    mStart += GetMilliseconds() - mPauseTime;
}

void TimeMgr::SaveRestore(SaveStream* stream, int saving) {
    uint32_t ticks = saving ? GetTicks() : 0;
    stream->SaveRestoreLong(&ticks, saving);
    if (!saving)
        SetTicks(ticks);
}

WinTimeMgr::WinTimeMgr(bool enableMidi) : mEnableMidi(enableMidi) {
    // Start calls the virtual GetMilliseconds, which is pure in the base, so the base constructor
    // can't do this.
    Start();
}

uint32_t WinTimeMgr::GetMilliseconds() {
    return ClockMilliseconds();
}

uint32_t PackClockTime(int mode, const std::tm& local) {
    uint32_t hour = static_cast<uint32_t>(local.tm_hour);
    uint32_t minute = static_cast<uint32_t>(local.tm_min);
    uint32_t second = static_cast<uint32_t>(local.tm_sec);
    switch (mode) {
    case 1: {
        // Hour 0 becomes 12 and 13 becomes 1, so 13:05:09 packs to 4425.
        uint32_t hour12 = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
        return (hour12 << 12) | (minute << 6) | second;
    }
    case 2:
        return (hour << 11) | (minute << 5) | (second / 2);
    case 3:
        return (static_cast<uint32_t>(local.tm_year + 1900 - 1980) << 9) |
               (static_cast<uint32_t>(local.tm_mon + 1) << 5) |
               static_cast<uint32_t>(local.tm_mday);
    default:
        return 0;
    }
}

uint32_t GetClockTime(int mode) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr)
        return 0;
    return PackClockTime(mode, local);
}
