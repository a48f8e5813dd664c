// Cursor and mouse-capture calls. Provisional: the window layer takes them over; until
// then the cursor set and the capture window are only recorded.
#pragma once

#include "winapi/WinTypes.h"

// IDC_ARROW (with no instance) answers the system arrow; other names answer null.
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);
// Makes the cursor current and answers the previous one.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// Captures the mouse for the window (answers the previous capture window) or releases it.
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();
