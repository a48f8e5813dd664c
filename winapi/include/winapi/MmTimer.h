// Multimedia timer calls. Timer events run their callbacks on one timer thread of our own,
// one after another, each at its period.
//
// Under the virtual clock there is no thread: the events due are run from the clock's
// advance hook, on the thread that advances the clock, in the order they fall due. A jump
// of the virtual clock that spans several periods runs an event once and keeps its phase,
// as a real timer does when its thread was held up.
#pragma once

#include "winapi/WinTypes.h"

#include <vector>

using MMRESULT = UINT;
using LPTIMECALLBACK = void(CALLBACK*)(UINT timerId, UINT message, DWORD_PTR user,
                                       DWORD_PTR reserved1, DWORD_PTR reserved2);

#define TIMERR_NOERROR 0
#define TIMERR_NOCANDO 97
#define MMSYSERR_INVALPARAM 11
#define TIME_ONESHOT 0x0000
#define TIME_PERIODIC 0x0001

// Starts a timer event: the callback runs delay milliseconds from now (and every delay
// milliseconds with TIME_PERIODIC). Answers the event's id, 0 when it cannot start
// (a delay of 0 or above 1000000, no callback). The resolution is accepted and not needed.
MMRESULT timeSetEvent(UINT delay, UINT resolution, LPTIMECALLBACK callback, DWORD_PTR user,
                      UINT flags);
// Stops a timer event. When its callback is running on another thread, waits until it has
// returned, so nothing of the event runs after this call.
MMRESULT timeKillEvent(UINT timerId);
// Raise and end a timer resolution; the calls are counted and must be paired.
MMRESULT timeBeginPeriod(UINT period);
MMRESULT timeEndPeriod(UINT period);

// Test hooks: the running timer events and the resolutions in force (one entry per
// timeBeginPeriod not yet ended).
struct HostTimerEvent {
    UINT id;
    UINT delay;
    bool periodic;
};
std::vector<HostTimerEvent> HostTimerEvents();
std::vector<UINT> HostTimerPeriods();
