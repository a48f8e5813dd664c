// The message queue of the program's one GUI thread. Posted messages and input wait in
// one queue in arrival order; WM_PAINT is made for a window that needs painting when
// nothing else is waiting; WM_QUIT from PostQuitMessage comes when the queue is empty.
// PostMessageA may be called from any thread; everything else belongs to the main thread.
// Each key message that leaves the queue is noted in the keyboard state table.
#pragma once

#include "winapi/WinTypes.h"

BOOL GetMessageA(MSG* message, HWND window, UINT filterMin, UINT filterMax);
BOOL PeekMessageA(MSG* message, HWND window, UINT filterMin, UINT filterMax, UINT remove);
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessageA(const MSG* message);
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
