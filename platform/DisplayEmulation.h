// Display emulation: the kernel sees a 640 x 480 screen with 8 bits per pixel and
// 256 colours, its game window becomes a borderless full-screen window whose frames are
// presented letter-boxed (FramePresentation.h), and mouse positions are scaled back to
// 640 x 480. Also the frame pacing, the millisecond clock, the memory status that works
// with large memories, and the one interrupt lock.
#pragma once

#include "ClockMilliseconds.h"
#include "winapi/Gdi.h"
#include "winapi/SystemInfo.h"
#include "winapi/Window.h"

int CompatGetSystemMetrics(int index);
int CompatGetDeviceCaps(HDC context, int index);
HCURSOR CompatSetCursor(HCURSOR cursor);
int CompatShowCursor(BOOL show);
// 0 when the position cannot be read, else 1 with the point in 640 x 480.
BOOL CompatGetCursorPos(POINT* point);
// Registers the class with the layer's window procedure in front of the class's own.
ATOM CompatRegisterClassA(const WNDCLASSA* windowClass);
// Game windows (class names beginning with "ZilWin") become full-screen popups with a
// presentation of their own; every other window is created unchanged.
HWND CompatCreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                           int y, int width, int height, HWND parent, HMENU menu,
                           HINSTANCE instance, LPVOID param);

// Waits until 50 ms after the previous frame (a steady caller keeps a 50 ms cadence).
void FramePace();
void CompatGlobalMemoryStatus(MEMORYSTATUS* status);
void EnterInterruptLock();
void LeaveInterruptLock();

// Scales a window position to 640 x 480 by the window's presentation rectangle; the
// point is unchanged for a window without a presentation.
POINT ScaleToGame(HWND window, POINT point);
