// Cursors and icons (the mouse capture calls are in Window.h). The system arrow and the program's
// own cursors ("nullcur" is an empty cursor) are handles of the host layer; a backend shows the
// current one.
#pragma once

#include "winapi/WinTypes.h"
#include "winapi/Window.h" // SetCapture, ReleaseCapture, GetCapture

#include <cstdint>
#include <vector>

inline bool IS_INTRESOURCE(LPCSTR name) {
    return (reinterpret_cast<uintptr_t>(name) >> 16) == 0;
}
#define IDI_APPLICATION MAKEINTRESOURCEA(32512)

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
HICON LoadIconA(HINSTANCE instance, LPCSTR name);
// A monochrome cursor from AND and XOR masks of width x height bits (rows padded to 16
// bits, as the system's cursor call takes them).
HCURSOR CreateCursor(HINSTANCE instance, int hotX, int hotY, int width, int height,
                     const void* andMask, const void* xorMask);
BOOL DestroyCursor(HCURSOR cursor);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
int ShowCursor(BOOL show);
BOOL GetCursorPos(POINT* point);
BOOL SetCursorPos(int x, int y);

// Test hooks: the masks and hot spot a cursor was made from (false for a handle that
// CreateCursor did not make), and the display counter of the pointer (shown at 0 or more).
struct HostCursorImage {
    int hotX = 0;
    int hotY = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> andMask; // rows padded to 16 bits
    std::vector<uint8_t> xorMask;
};
bool HostCursorImageOf(HCURSOR cursor, HostCursorImage* image);
int HostCursorShowCount();

// A monochrome cursor's masks as the SDL backend hands them to SDL: rows of rowBytes whole
// bytes, leftmost pixel in the top bit. AND 1/XOR 0 (see-through) is data 0/mask 0, AND 0/
// XOR 0 (black) data 1/mask 1, AND 0/XOR 1 (white) data 0/mask 1, AND 1/XOR 1 (inverted)
// data 1/mask 0.
struct HostCursorBits {
    int rowBytes = 0;
    std::vector<uint8_t> data;
    std::vector<uint8_t> mask;
};
HostCursorBits HostSdlCursorBits(int width, int height, const uint8_t* andMask,
                                 const uint8_t* xorMask);
