// The host side of windows: backend choice, the real screen, and input turned into the
// window messages the system would queue for it.
#include "HostInternal.h"

#include "winapi/Cursor.h"
#include "winapi/HostClock.h"
#include "winapi/KeyCodes.h"
#include "winapi/Keyboard.h"
#include "winapi/MessageQueue.h"

#include <cstdlib>
#include <cstring>

using namespace host;

namespace {

HostNativeWindowListener gListener = nullptr;

// Only the exact value "headless" turns SDL off; an unset variable or any other text asks for it.
bool WantSdl() {
    const char* backend = std::getenv("BELMOR_BACKEND");
    return !(backend != nullptr && std::strcmp(backend, "headless") == 0);
}

void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PostMessageA(window, message, wParam, lParam);
}

// Maps a press, release or double click to its button flag. Other messages, such as a mouse move,
// give 0, which leaves the held buttons unchanged in HostMouseInput.
UINT ButtonBit(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        return MK_LBUTTON;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        return MK_RBUTTON;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        return MK_MBUTTON;
    default:
        return 0;
    }
}

} // namespace

namespace host {

Backend& TheBackend() {
    static Backend& headless = *new Backend(); // lives until the process ends
    // The choice is made once, on the first call, so later changes to the environment have no
    // effect. If SDL is wanted but MakeSdlBackend returns null, the headless backend takes over.
    static Backend* chosen = [] {
        Backend* sdl = WantSdl() ? MakeSdlBackend() : nullptr;
        return sdl ? sdl : &headless;
    }();
    return *chosen;
}

HostNativeWindowListener NativeListener() {
    return gListener;
}

} // namespace host

bool HostBackendIsSdl() {
    return TheBackend().IsSdl();
}

bool HostDisplayReady(std::string& reason) {
    return TheBackend().DisplayReady(reason);
}

void HostSetScreenSize(int width, int height) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    Host().screenWidth = width;
    Host().screenHeight = height;
}

void HostScreenSize(int* width, int* height) {
    int w, h;
    TheBackend().ScreenSize(w, h);
    if (width)
        *width = w;
    if (height)
        *height = h;
}

void HostMouseInput(HWND window, UINT message, int x, int y) {
    WPARAM keys;
    {
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        State& s = Host();
        UINT bit = ButtonBit(message);
        bool up = message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
        if (up)
            s.buttons &= ~bit;
        else
            s.buttons |= bit;
        POINT screen{x, y};
        // The input is relative to the window, while the stored cursor is in screen coordinates: x
        // = 5 in a window whose left edge is 100 gives 105. For an unknown window the point is
        // stored as it came.
        if (Window* w = FindWindow(window)) {
            screen.x += w->rect.left;
            screen.y += w->rect.top;
        }
        s.cursor = screen;
        keys = s.buttons;
    }
    if (GetKeyState(VK_SHIFT) < 0)
        keys |= MK_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0)
        keys |= MK_CONTROL;
    // Posted after the lock is released, with the window-relative point. The mask keeps the low 16
    // bits, so x = -5 travels as 0xFFFB and reads back as -5 when taken as a signed short.
    Post(window, message, keys,
         MAKELPARAM(static_cast<WORD>(x & 0xFFFF), static_cast<WORD>(y & 0xFFFF)));
}

void HostKeyInput(HWND window, bool down, UINT virtualKey, UINT scanCode, bool extended,
                  bool system) {
    // Read before posting, so it tells whether the key was already down ahead of this event, which
    // marks an auto-repeat. A release reports the key as previously down whatever this says.
    bool wasDown = GetKeyState(static_cast<int>(virtualKey)) < 0;
    UINT message = system ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
    HostKey key{virtualKey, scanCode, extended};
    Post(window, message, virtualKey, HostKeyData(key, !down, down ? wasDown : true, system));
}

void HostFocusInput(HWND window, bool gained) {
    {
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        State& s = Host();
        if (FindWindow(window) == nullptr)
            return;
        if (gained) {
            // A repeated report of the same focus posts nothing, so the window does not see a
            // second round of activation messages. The loss branch does the same once the
            // application is inactive.
            if (s.appActive && s.active == window && s.focus == window)
                return;
            s.appActive = true;
            s.active = window;
            s.focus = window;
        } else {
            if (!s.appActive && s.active == nullptr)
                return;
            s.appActive = false;
            s.active = nullptr;
            s.focus = nullptr;
        }
    }
    if (gained) {
        Post(window, WM_ACTIVATEAPP, TRUE, 0);
        Post(window, WM_ACTIVATE, WA_ACTIVE, 0);
        Post(window, WM_SETFOCUS, 0, 0);
    } else {
        Post(window, WM_ACTIVATE, WA_INACTIVE, 0);
        Post(window, WM_ACTIVATEAPP, FALSE, 0);
        Post(window, WM_KILLFOCUS, 0, 0);
    }
}

void HostMinimizeInput(HWND window) {
    // Posted as a system command, as are restore and close, so the window procedure decides what
    // happens when it handles the message.
    Post(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}
void HostRestoreInput(HWND window) {
    Post(window, WM_SYSCOMMAND, SC_RESTORE, 0);
}
void HostCloseInput(HWND window) {
    Post(window, WM_SYSCOMMAND, SC_CLOSE, 0);
}
void HostExposeInput(HWND window) {
    InvalidateRect(window, nullptr, FALSE);
}

void* HostNativeWindow(HWND window) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    Window* w = FindWindow(window);
    return w ? w->native : nullptr;
}

bool HostNativeWindowSize(HWND window, int* width, int* height) {
    void* native = HostNativeWindow(window);
    int w = 0, h = 0;
    // On failure the outputs are left untouched. Either output pointer may be null.
    if (native == nullptr || !TheBackend().NativeSize(native, w, h))
        return false;
    if (width)
        *width = w;
    if (height)
        *height = h;
    return true;
}

const uint32_t* HostWindowPicture(HWND window, int* width, int* height) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    Window* w = FindWindow(window);
    if (w == nullptr || w->picture.empty())
        return nullptr;
    *width = w->pictureWidth;
    *height = w->pictureHeight;
    // Points into the window's own buffer, not a copy, and the lock is released on return. Do not
    // keep it across changes to the picture or the window.
    return w->picture.data();
}

void HostSetNativeWindowListener(HostNativeWindowListener listener) {
    gListener = listener;
}

void HostResetWindows() {
    std::vector<HWND> windows;
    {
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        // Handles are gathered first so that no iterator into the window map is held while
        // DestroyWindow runs.
        for (auto& [id, w] : Host().windows)
            windows.push_back(w->handle);
    }
    for (HWND w : windows)
        DestroyWindow(w);
    {
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        State& s = Host();
        s.windows.clear();
        s.classes.clear();
        s.active = s.focus = s.capture = nullptr;
        s.appActive = false;
        s.screenWidth = 640;
        s.screenHeight = 480;
        s.cursor = POINT{0, 0};
        s.buttons = 0;
    }
    QueueReset();
    HostSetIdleHook(nullptr, nullptr);
    SetCursor(nullptr);
    // ShowCursor returns the new display count, which cannot be set directly. The loops raise it
    // to at least 0, then lower it to -1, and the last call leaves exactly 0, a visible cursor.
    // From -3 it goes -2, -1, 0, then -1, then 0.
    while (ShowCursor(TRUE) < 0) {
    }
    while (ShowCursor(FALSE) >= 0) {
    }
    ShowCursor(TRUE);
}
