// The host side of windows and input: what a backend reports (the real screen, input,
// focus changes, window-state requests of the user) and the hooks tests use to do the
// same headless. Each input call queues the window messages the real system would
// queue, so the SDL backend and tests drive the program through one road.
#pragma once

#include "winapi/WinTypes.h"

#include <string>

// Which backend serves windows: SDL2 when it is built in and BELMOR_BACKEND is not
// "headless", else headless.
bool HostBackendIsSdl();
// False, with the backend's reason, when no display could be opened for the windows.
bool HostDisplayReady(std::string& reason);

// The real screen (headless: 640 x 480 until a test sets another size).
void HostSetScreenSize(int width, int height);
void HostScreenSize(int* width, int* height);

// Mouse input at a position in the window's own pixels (may lie outside the window while
// the mouse is captured). `message` is WM_MOUSEMOVE or a button message; wParam gets the
// MK_ state of buttons and modifier keys.
void HostMouseInput(HWND window, UINT message, int x, int y);
// A key going down or up: virtual key, set-1 scan code, extended-key flag; `system` for
// keys pressed with Alt (WM_SYSKEYDOWN/WM_SYSKEYUP). The key data is HostKeyData's
// (KeyCodes.h).
void HostKeyInput(HWND window, bool down, UINT virtualKey, UINT scanCode, bool extended,
                  bool system);
// The program gained or lost the input focus (its window became or stopped being the
// active window): queues WM_ACTIVATEAPP, WM_ACTIVATE and WM_SETFOCUS, or WM_ACTIVATE,
// WM_ACTIVATEAPP and WM_KILLFOCUS; nothing when the state does not change.
void HostFocusInput(HWND window, bool gained);
// The user minimised, restored or closed the window: queues WM_SYSCOMMAND with
// SC_MINIMIZE, SC_RESTORE or SC_CLOSE (never WM_QUIT; the program decides).
void HostMinimizeInput(HWND window);
void HostRestoreInput(HWND window);
void HostCloseInput(HWND window);
// The window's picture must be drawn again (exposed).
void HostExposeInput(HWND window);

// Called when GetMessageA finds nothing to hand out, before it waits: a test hook may
// queue input here. Headless, a wait that nothing can end fails: the hook is called
// again while it queues something, and GetMessageA gives up with -1 (and the hook
// decides whether to fail the test) when it does not.
using HostIdleHook = void (*)(void* context);
void HostSetIdleHook(HostIdleHook hook, void* context);

// Native window of a window (SDL_Window*), or nullptr (headless, or a window without
// one). Only for the presentation library.
void* HostNativeWindow(HWND window);
// The native window's drawable size; false when the window has none.
bool HostNativeWindowSize(HWND window, int* width, int* height);
// A function told when a native window changes size or must be drawn again (the
// presentation library re-fits and re-presents its picture).
using HostNativeWindowListener = void (*)(HWND window, int width, int height, bool exposed);
void HostSetNativeWindowListener(HostNativeWindowListener listener);

// The 32-bit picture (0x00RRGGBB, top-down) of a window drawn through GDI, or nullptr.
const uint32_t* HostWindowPicture(HWND window, int* width, int* height);

// Forgets every window, class, queued message, focus, capture and cursor state (tests).
void HostResetWindows();
