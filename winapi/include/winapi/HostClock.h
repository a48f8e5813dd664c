// Clock calls of the host layer and the virtual clock of the headless backend.
//
// With the virtual clock on, time stands still until something advances it: Sleep and
// frame pacing advance it at once instead of waiting, and tests advance it by hand.
// Hooks registered with HostClockAddAdvanceHook run on the advancing thread after every
// advance, so periodic work (the multimedia timer) can follow the virtual clock exactly.
#pragma once

#include "winapi/WinTypes.h"

DWORD timeGetTime();
BOOL QueryPerformanceCounter(LARGE_INTEGER* count);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
void Sleep(DWORD milliseconds);

// True while the virtual clock is in use. It is on by default when the environment
// variable BELMOR_BACKEND is "headless".
bool HostClockIsVirtual();
void HostClockSetVirtual(bool on);
// Virtual clock only: move the clock forward, or set it (never backwards).
void HostClockAdvance(DWORD milliseconds);
void HostClockSetMs(DWORD nowMs);

using HostClockHook = void (*)(void* context, DWORD nowMs);
int HostClockAddAdvanceHook(HostClockHook hook, void* context);
void HostClockRemoveAdvanceHook(int id);
