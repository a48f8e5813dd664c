// The procedure of every game window (class "ZilWin"): window messages become kernel
// input, repaints, the game's window-state hooks and the pause and resume of the game.
// It runs inside the message poll, behind the display emulation's procedure, which has
// already scaled mouse positions to 640 x 480.
#pragma once

#include "winapi/WinTypes.h"

LRESULT MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The codes the game's size hook gets.
enum GameSizeCode {
    kSizeMinimized = 123,
    kSizeMaximized = 234,
    kSizeRestored = 345,
    kSizeMoved = 456
};
