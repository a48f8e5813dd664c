// Registers the game window class "ZilWin" with the kernel's window procedure through the
// display emulation, as the start-up does (call after HostResetWindows).
#pragma once

void RegisterGameWindowClass();
