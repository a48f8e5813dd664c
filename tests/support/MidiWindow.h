// The MIDI player's side of the main game window for tests: a window whose MM_MOM_DONE
// messages go to the player's hook (as the window procedure hands them on), and the virtual
// clock run forward in steps with what is posted dispatched after each.
#pragma once

#include "winapi/WinTypes.h"

HWND MakeMidiWindow();
void RunMidiClock(DWORD ms, DWORD step = 10);
