/*
 * Receives the main window's messages and turns them into calls on the game. Each message is first
 * matched to a screen through gShellServices, then held back if the game is paused, and only then
 * dispatched to the mouse, the key map, painting, the palette or the activation and system-command
 * helpers. The hooks in gShellServices may be null and are tested before use, so the window also
 * works before the graphics exist. Activation and menu messages drive PauseGame and ResumeGame,
 * whose state decides which later messages get through. What is not handled goes to
 * DefWindowProcA.
 */
#include "MainWndProc.h"

#include "EventMgr.h"
#include "PollMessages.h"
#include "ShellServices.h"
#include "Singletons.h"
#include "TrackedAlloc.h"
#include "WinKeyMap.h"
#include "WinMouse.h"
#include "WindowsSettings.h"

#include "winapi/Gdi.h"
#include "winapi/MessageBox.h"
#include "winapi/MessageQueue.h"
#include "winapi/Window.h"

namespace {

ShellServices& S() {
    return gShellServices;
}

WinKeyMap* KeyMap() {
    // The cast gives null both when there is no event manager and when it is of another kind, so
    // callers must test the result.
    auto* events = dynamic_cast<WinEventMgr*>(gEventMgr);
    return events ? events->GetKeyMap() : nullptr;
}

bool GraphicsRootExists() {
    return S().findScreen != nullptr;
}

void RealizePalette(HWND window) {
    if (GraphicsRootExists() && S().realizePalette)
        S().realizePalette(window);
}

void Activation(HWND window) {
    // Activation, application switch and focus messages all lead here, so one switch to the window
    // can run these steps several times. The game resumes last, after the palette and the hook.
    RealizePalette(window);
    if (S().gameActivateHook)
        S().gameActivateHook();
    ResumeGame();
}

void Deactivation() {
    if (S().gameDeactivateHook)
        S().gameDeactivateHook();
    PauseGame();
}

void SizeHook(int screen, int code) {
    if (S().gameSizeHook)
        S().gameSizeHook(screen, code);
}

void Call(void (*fn)(HWND), HWND window) {
    if (fn)
        fn(window);
}

bool HandledWhilePaused(UINT message) {
    // The list must keep the messages that end a pause: activation, focus and leaving a menu all
    // call ResumeGame. Without them a paused game could not start again.
    switch (message) {
    case WM_DESTROY:
    case WM_ACTIVATE:
    case WM_SETFOCUS:
    case WM_PAINT:
    case WM_QUERYENDSESSION:
    case WM_ACTIVATEAPP:
    case WM_SYSCOMMAND:
    case WM_EXITMENULOOP:
        return true;
    default:
        return false;
    }
}

LRESULT SysCommand(HWND window, int screen, WPARAM wParam, LPARAM lParam) {
    // Windows uses the low four bits of the command itself, so they are masked off before
    // comparing: 0xF012 becomes 0xF010, which is SC_MOVE.
    WPARAM command = wParam & 0xFFF0;
    if (command == SC_KEYMENU || command == SC_MOUSEMENU) {
        if (S().gameKeyMenuHook)
            S().gameKeyMenuHook();
    }
    switch (command) {
    case SC_MOVE:
        RealizePalette(window);
        InvalidateRect(window, nullptr, FALSE);
        break;
    case SC_MINIMIZE:
        // The hooks run before DefWindowProcA at the end carries out the command, so the window
        // still has its old size at this point.
        Call(S().minimizeMessage, window);
        SizeHook(screen, kSizeMinimized);
        break;
    case SC_MAXIMIZE:
    case SC_MAXIMIZE2:
        Call(S().maximizeMessage, window);
        SizeHook(screen, kSizeMaximized);
        break;
    case SC_RESTORE:
    case SC_RESTORE2:
        Call(S().restoreMessage, window);
        RealizePalette(window);
        SizeHook(screen, kSizeRestored);
        break;
    case SC_CLOSE:
        // The game decides; the window is not closed here.
        Call(S().closeMessage, window);
        if (S().gameCloseHook)
            S().gameCloseHook(screen);
        return 0;
    case SC_SCREENSAVE:
        // Returning without DefWindowProcA keeps the screen saver from starting.
        return 0;
    default:
        break;
    }
    return DefWindowProcA(window, WM_SYSCOMMAND, wParam, lParam);
}

} // namespace

LRESULT MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Stays -1 while no graphics exist, and the size and close hooks can then receive that value.
    int screen = -1;
    int active = 0;
    if (GraphicsRootExists()) {
        if (!S().findScreen(window, &screen))
            return DefWindowProcA(window, message, wParam, lParam);
        active = S().screenActive ? S().screenActive(screen) : 0;
    }
    if (gamePaused && !HandledWhilePaused(message))
        return DefWindowProcA(window, message, wParam, lParam);

    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: {
        if (!gameRunning || !active)
            return DefWindowProcA(window, message, wParam, lParam);
        // A change of capture is only flagged elsewhere and carried out on the next move; clearing
        // the flag makes it happen once per change.
        if (message == WM_MOUSEMOVE && WinMouse::CaptureChanged()) {
            if (WinMouse::IsOutside())
                ReleaseCapture();
            else
                SetCapture(window);
            WinMouse::ClearCaptureChanged();
        }
        if (WinMouse* mouse = colorcursor ? gColorMouse : gSystemMouse)
            mouse->HandleMessage(message, Qel_Point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)},
                                 window);
        return 0;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        // Before the game runs keys are swallowed, system keys included, so Alt+F4 has no effect
        // then.
        if (!gameRunning)
            return 0;
        if (WinKeyMap* keys = KeyMap(); keys && keys->HandleKey(message, wParam, lParam, window))
            return 0;
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            Deactivation();
        else
            Activation(window);
        return 0;
    case WM_ACTIVATEAPP:
        if (LOWORD(wParam) == 1)
            Activation(window);
        else
            Deactivation();
        return 0;
    case WM_SETFOCUS:
        if (GraphicsRootExists() && S().setScreenActive)
            S().setScreenActive(screen, 1);
        SetCapture(window);
        Activation(window);
        return 0;
    case WM_KILLFOCUS:
        ReleaseCapture();
        Deactivation();
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // Done even when the game is not running: without BeginPaint the area stays invalid and
        // Windows would keep sending WM_PAINT.
        BeginPaint(window, &paint);
        if (gameRunning)
            Call(active ? S().moveOrResize : S().repaintEntireWindow, window);
        EndPaint(window, &paint);
        if (gameRunning && active && colorcursor)
            WinMouse::SetCursorRefresh();
        return 0;
    }
    case WM_QUERYENDSESSION:
        // Without "trapclose" the session may end; with it the player is asked.
        if (!trapclose)
            return 1;
        return MessageBoxA(nullptr, "The game has not been saved.  Exit the game anyway?",
                           title.c_str(), MB_YESNO | MB_ICONWARNING) == IDYES
                   ? 1
                   : 0;
    case WM_SYSCOMMAND:
        return SysCommand(window, screen, wParam, lParam);
    case WM_ENTERMENULOOP:
        PauseGame();
        return 0;
    case WM_EXITMENULOOP:
        ResumeGame();
        return 0;
    case WM_EXITSIZEMOVE:
        SizeHook(screen, kSizeMoved);
        return 0;
    case WM_QUERYNEWPALETTE:
        RealizePalette(window);
        return 1;
    case MM_MCINOTIFY:
        if (S().aviOnNotify)
            S().aviOnNotify(static_cast<SHORT>(LOWORD(wParam)), lParam);
        return 0;
    case MM_MOM_DONE:
        if (S().midiBufferDone)
            S().midiBufferDone();
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
