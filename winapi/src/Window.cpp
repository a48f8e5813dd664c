/*
 * Keeps a table of window classes and a table of windows in one shared, lock-guarded state, and
 * implements the Win32 window calls on top of it. A class is registered first, creation copies its
 * settings into a new window, and later calls look the window up by handle. Calls that notify the
 * program change the state under the lock, release it, and then send messages, because a window
 * procedure may call back in or destroy windows. A window of the game class has a fixed 640 by 480
 * client area and a native counterpart made by the backend; other windows own a picture buffer.
 */
#include "HostInternal.h"

#include "winapi/Cursor.h"
#include "winapi/Gdi.h"
#include "winapi/MessageQueue.h"
#include "winapi/SystemInfo.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace host {

namespace {
// GetSystemMetrics reports these same values, so a program that computes its own frame sizes
// agrees with AdjustWindowRect and GetClientRect.
constexpr int kCaption = 19;
constexpr int kFrame = 4;
constexpr int kDialogFrame = 3;
constexpr int kGameWidth = 640;
constexpr int kGameHeight = 480;

// Null becomes an empty string. The cast to unsigned char is needed because toupper is undefined
// for negative char values.
std::string Upper(const char* text) {
    std::string s = text ? text : "";
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Border widths that AdjustWindowRect adds for a style.
void Borders(DWORD style, int& side, int& top) {
    // A thick frame wins over a dialog frame, which wins over a thin border. With WS_THICKFRAME
    // and WS_CAPTION, side is 4 and top is 4 + 19 = 23; with none of these bits both are 0.
    side = 0;
    if (style & WS_THICKFRAME)
        side = kFrame;
    else if ((style & WS_DLGFRAME) || (style & WS_CAPTION) == WS_CAPTION)
        side = kDialogFrame;
    else if (style & WS_BORDER)
        side = 1;
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together, so both must be set. A plain bit
    // test would give a caption to a window that has just a border.
    top = side + ((style & WS_CAPTION) == WS_CAPTION ? kCaption : 0);
}
} // namespace

// The state is made on first use and not destroyed, so code that runs during process exit can
// still reach it.
State& Host() {
    static State& state = *new State(); // lives until the process ends
    return state;
}

// Hold the host lock while calling this and while using the result: the table owns the window, and
// DestroyWindow may remove it once the lock is free. An unknown handle gives nullptr.
Window* FindWindow(HWND window) {
    auto it = Host().windows.find(reinterpret_cast<uintptr_t>(window));
    return it == Host().windows.end() ? nullptr : it->second.get();
}

// Searching backwards from position 0 can match just at the start, so this is a prefix test. It is
// case-sensitive, unlike the class lookup, which is why creation passes the name as it was
// registered.
bool IsGameClass(const std::string& className) {
    return className.rfind("ZilWin", 0) == 0;
}

// Undoes what AdjustWindowRect adds. A 300 by 200 window with a thick frame and caption has a
// client area of 300 - 8 = 292 by 200 - 23 - 4 = 173. A window smaller than its borders gives 0,
// not a negative size. The game window's rectangle plays no part.
void ClientSize(const Window& w, int& width, int& height) {
    if (w.gameWindow) {
        width = kGameWidth;
        height = kGameHeight;
        return;
    }
    int side, top;
    Borders(w.style, side, top);
    width = std::max<int>(0, w.rect.right - w.rect.left - 2 * side);
    height = std::max<int>(0, w.rect.bottom - w.rect.top - top - side);
}

// The buffer is replaced by zeros when the client size changes; a window that merely moves keeps
// its pixels. Call it with the lock held, after style and rect are set.
void SizePicture(Window& w) {
    int width, height;
    ClientSize(w, width, height);
    if (w.gameWindow)
        width = height = 0; // the presentation library shows the game window
    if (width != w.pictureWidth || height != w.pictureHeight) {
        w.pictureWidth = width;
        w.pictureHeight = height;
        w.picture.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    }
}

void Backend::ScreenSize(int& width, int& height) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    width = Host().screenWidth;
    height = Host().screenHeight;
}

} // namespace host

using namespace host;

namespace {

// Call this without holding the lock. The receiving procedure can run for long and can destroy the
// window, so look up a Window pointer again afterwards.
LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageA(window, message, wParam, lParam);
}

// Returns a copy of the handles, so that callers can send messages while procedures create or
// destroy windows without upsetting a walk over the table.
std::vector<HWND> TopLevelWindows() {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    std::vector<HWND> list;
    for (auto& [id, w] : Host().windows)
        if (w->parent == nullptr)
            list.push_back(w->handle);
    return list;
}

// Makes the window the active one, as a call of the program does: the messages are sent.
void Activate(HWND window) {
    HWND old;
    bool wasAppActive;
    {
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        if (FindWindow(window) == nullptr || Host().active == window)
            return;
        old = Host().active;
        wasAppActive = Host().appActive;
        // The new state is stored before the messages go out, so a procedure that activates the
        // same window again returns early instead of recursing.
        Host().active = window;
        Host().appActive = true;
    }
    // The application-wide message is sent just when the program was inactive, and it goes ahead
    // of the per-window WM_ACTIVATE pair.
    if (!wasAppActive)
        for (HWND w : TopLevelWindows())
            Send(w, WM_ACTIVATEAPP, TRUE, 0);
    // A procedure may have destroyed the old window during the sends above, so it is checked again
    // here.
    if (old != nullptr && IsWindow(old))
        Send(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(window));
    Send(window, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
}

// Reads the size under the lock and sends after releasing it. A minimized window reports 0 by 0.
// The width goes in the low word and the height in the high word, so 640 by 480 is sent as
// 0x01E00280.
void SendSize(HWND window, WPARAM kind) {
    int width = 0, height = 0;
    {
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        Window* w = FindWindow(window);
        if (w == nullptr)
            return;
        if (kind != SIZE_MINIMIZED)
            ClientSize(*w, width, height);
    }
    Send(window, WM_SIZE, kind, MAKELPARAM(static_cast<WORD>(width), static_cast<WORD>(height)));
}

} // namespace

ATOM RegisterClassA(const WNDCLASSA* windowClass) {
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr ||
        windowClass->lpfnWndProc == nullptr || IS_INTRESOURCE(windowClass->lpszClassName)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    // Upper case keys make class names case-insensitive; the caller's spelling is kept in the
    // entry.
    std::string key = Upper(windowClass->lpszClassName);
    if (Host().classes.count(key)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    WindowClass& c = Host().classes[key];
    c.name = windowClass->lpszClassName;
    c.info = *windowClass;
    // Points at the entry's own string, since the caller may free or reuse its buffer after the
    // call. The name must therefore be stored first.
    c.info.lpszClassName = c.name.c_str();
    c.info.lpszMenuName = nullptr;
    c.atom = Host().nextAtom++;
    return c.atom;
}

// Windows already created keep working, because creation copied the procedure, style, cursor and
// brush out of the class.
BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    return Host().classes.erase(Upper(className)) ? TRUE : FALSE;
}

BOOL GetClassInfoA(HINSTANCE, LPCSTR className, WNDCLASSA* out) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    auto it = Host().classes.find(Upper(className));
    if (it == Host().classes.end() || out == nullptr)
        return FALSE;
    *out = it->second.info;
    return TRUE;
}

// Creation runs in a fixed order: the window enters the table hidden, the game window gets its
// native window, WM_CREATE is sent, and showing comes last. The handle must be in the table before
// WM_CREATE so that the procedure can use it in other calls.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
    if (className == nullptr || IS_INTRESOURCE(className)) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    HWND handle;
    std::string name;
    bool game;
    {
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        auto it = Host().classes.find(Upper(className));
        if (it == Host().classes.end()) {
            SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
            return nullptr;
        }
        auto w = std::make_unique<Window>();
        handle = reinterpret_cast<HWND>(Host().nextWindow);
        // The counter moves on with each creation, so the handle of a destroyed window is not
        // handed out again by this step.
        Host().nextWindow += 4;
        w->handle = handle;
        w->className = it->second.name;
        w->title = windowName ? windowName : "";
        w->proc = it->second.info.lpfnWndProc;
        w->classStyle = it->second.info.style;
        w->classCursor = it->second.info.hCursor;
        w->background = it->second.info.hbrBackground;
        // Visibility is tracked in its own field, so the style bit is dropped here and the request
        // is honoured by ShowWindow at the end.
        w->style = style & ~WS_VISIBLE;
        w->exStyle = exStyle;
        w->parent = parent;
        // A default x replaces y too, and a default width replaces the height. This must come
        // before the rectangle is built, because CW_USEDEFAULT is the smallest int and would spoil
        // the sums.
        if (x == CW_USEDEFAULT)
            x = y = 0;
        if (width == CW_USEDEFAULT)
            width = height = 0;
        w->gameWindow = IsGameClass(w->className);
        // The game window's rectangle ignores the requested place and size, though the backend and
        // WM_CREATE still receive the request.
        w->rect = w->gameWindow ? RECT{0, 0, 640, 480} : RECT{x, y, x + width, y + height};
        name = w->className;
        game = w->gameWindow;
        // Needs gameWindow, style and rect, so it follows them.
        SizePicture(*w);
        Host().windows.emplace(reinterpret_cast<uintptr_t>(handle), std::move(w));
    }
    if (game) {
        void* native =
            TheBackend().CreateNative(handle, windowName ? windowName : "", x, y, width, height);
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        // The lock was free during the backend call and the local pointer was moved into the
        // table, so the window is looked up again.
        if (Window* w = FindWindow(handle))
            w->native = native;
    }
    CREATESTRUCTA create{
        param,      instance,  menu,   parent, height, width, y, x, static_cast<LONG>(style),
        windowName, className, exStyle};
    // A procedure refuses creation by returning -1. The window is then taken down the normal way,
    // including the destroy messages, and the caller gets null.
    if (Send(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    // Tests the caller's style, because the stored one has lost WS_VISIBLE.
    if (style & WS_VISIBLE)
        ShowWindow(handle, SW_SHOW);
    return handle;
}

BOOL DestroyWindow(HWND window) {
    {
        // A window on its way out (its procedure destroying it again) is left alone.
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        Window* w = FindWindow(window);
        if (w == nullptr || w->destroying)
            return FALSE;
        w->destroying = true;
    }
    // Both messages go out while the window is still in the table, so its procedure can use the
    // handle for its last cleanup.
    Send(window, WM_DESTROY, 0, 0);
    Send(window, WM_NCDESTROY, 0, 0);
    std::unique_ptr<Window> gone;
    {
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        State& s = Host();
        auto it = s.windows.find(reinterpret_cast<uintptr_t>(window));
        // The lock was free during the messages, so the entry is looked up afresh.
        if (it == s.windows.end())
            return FALSE;
        // Ownership moves to a local, which keeps the window's DC and native handle reachable
        // after the entry is erased, so they can be released outside the lock.
        gone = std::move(it->second);
        s.windows.erase(it);
        if (s.active == window)
            s.active = nullptr;
        if (s.focus == window)
            s.focus = nullptr;
        if (s.capture == window) {
            s.capture = nullptr;
            TheBackend().Capture(gone->native, false);
        }
    }
    if (gone->ownDC != nullptr)
        ReleaseDC(nullptr, gone->ownDC);
    if (gone->native != nullptr)
        TheBackend().DestroyNative(gone->native);
    return TRUE;
}

BOOL IsWindow(HWND window) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    return FindWindow(window) != nullptr ? TRUE : FALSE;
}

// A null argument matches any value. The class compares without regard to case, the title exactly,
// and the first match in table order is returned.
HWND FindWindowA(LPCSTR className, LPCSTR windowName) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    std::string cls = className ? Upper(className) : "";
    for (auto& [id, w] : Host().windows) {
        if (className != nullptr && Upper(w->className.c_str()) != cls)
            continue;
        if (windowName != nullptr && w->title != windowName)
            continue;
        return w->handle;
    }
    return nullptr;
}

namespace {
// Copies at most size - 1 characters and a terminator, and returns the count without the
// terminator: "Window" with size 4 writes "Win" and returns 3. Rejecting sizes below 1 first keeps
// size - 1 from becoming a huge unsigned number.
int CopyOut(const std::string& text, LPSTR out, int size) {
    if (out == nullptr || size <= 0)
        return 0;
    size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return static_cast<int>(n);
}
} // namespace

int GetClassNameA(HWND window, LPSTR name, int size) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    Window* w = FindWindow(window);
    return w ? CopyOut(w->className, name, size) : 0;
}

BOOL SetWindowTextA(HWND window, LPCSTR text) {
    void* native;
    std::string title;
    {
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        Window* w = FindWindow(window);
        if (w == nullptr)
            return FALSE;
        w->title = text ? text : "";
        native = w->native;
        // Title and native handle are copied out so that the backend is called without the lock.
        title = w->title;
    }
    if (native)
        TheBackend().SetNativeTitle(native, title);
    return TRUE;
}

int GetWindowTextA(HWND window, LPSTR text, int size) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    Window* w = FindWindow(window);
    return w ? CopyOut(w->title, text, size) : 0;
}

// Works out the new state under the lock, then updates the native window and sends WM_SHOWWINDOW,
// WM_SIZE and the activation messages in that order. Maximizing a hidden window in the normal
// state produces all three. The result is whether the window was visible before, not whether the
// call succeeded.
BOOL ShowWindow(HWND window, int command) {
    bool wasVisible, activate = false, becameVisible;
    int oldShow, newShow;
    void* native;
    {
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        Window* w = FindWindow(window);
        if (w == nullptr)
            return FALSE;
        wasVisible = w->visible;
        oldShow = w->show;
        newShow = oldShow;
        switch (command) {
        // Hiding leaves the minimized, normal or maximized state alone, so a later SW_SHOW brings
        // the window back as it was.
        case SW_HIDE:
            break;
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
            newShow = SW_SHOWMINIMIZED;
            break;
        case SW_SHOWMAXIMIZED:
            newShow = SW_SHOWMAXIMIZED;
            activate = true;
            break;
        case SW_SHOWNORMAL:
        case SW_RESTORE:
            newShow = SW_SHOWNORMAL;
            activate = true;
            break;
        case SW_SHOW:
            activate = true;
            break;
        default: // SW_SHOWNOACTIVE, SW_SHOWNA
            break;
        }
        w->visible = command != SW_HIDE;
        w->show = newShow;
        becameVisible = w->visible && !wasVisible;
        // A window that appears or changes state has to be drawn afresh. Hiding changes neither
        // condition, so a pending paint survives it.
        if (becameVisible || newShow != oldShow)
            w->needsPaint = w->visible;
        native = w->native;
        if (command == SW_HIDE) {
            if (Host().focus == window)
                Host().focus = nullptr;
        }
    }
    if (native)
        TheBackend().ShowNative(native, command == SW_HIDE ? SW_HIDE : newShow);
    if (becameVisible || command == SW_HIDE)
        Send(window, WM_SHOWWINDOW, command != SW_HIDE, 0);
    if (newShow != oldShow)
        SendSize(window, newShow == SW_SHOWMINIMIZED   ? SIZE_MINIMIZED
                         : newShow == SW_SHOWMAXIMIZED ? SIZE_MAXIMIZED
                                                       : SIZE_RESTORED);
    if (activate)
        Activate(window);
    return wasVisible ? TRUE : FALSE;
}

// Sends WM_PAINT at once if a paint is pending and the window is visible. The flag is not cleared
// here; ValidateRect is one call that clears it.
BOOL UpdateWindow(HWND window) {
    bool paint;
    {
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        Window* w = FindWindow(window);
        if (w == nullptr)
            return FALSE;
        paint = w->needsPaint && w->visible;
    }
    if (paint)
        Send(window, WM_PAINT, 0, 0);
    return TRUE;
}

// Painting is tracked per window, not per area, so the rectangle is ignored and the whole window
// becomes due. A null handle marks every window.
BOOL InvalidateRect(HWND window, const RECT*, BOOL) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    if (window == nullptr) {
        for (auto& [id, w] : Host().windows)
            w->needsPaint = true;
        return TRUE;
    }
    Window* w = FindWindow(window);
    if (w == nullptr)
        return FALSE;
    w->needsPaint = true;
    return TRUE;
}

BOOL ValidateRect(HWND window, const RECT*) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    Window* w = FindWindow(window);
    if (w == nullptr)
        return FALSE;
    w->needsPaint = false;
    return TRUE;
}

BOOL IsWindowVisible(HWND window) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    Window* w = FindWindow(window);
    return w && w->visible ? TRUE : FALSE;
}

BOOL IsIconic(HWND window) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    Window* w = FindWindow(window);
    return w && w->show == SW_SHOWMINIMIZED ? TRUE : FALSE;
}

BOOL IsZoomed(HWND window) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    Window* w = FindWindow(window);
    return w && w->show == SW_SHOWMAXIMIZED ? TRUE : FALSE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    Window* w = FindWindow(window);
    if (w == nullptr || rect == nullptr)
        return FALSE;
    int width, height;
    ClientSize(*w, width, height);
    *rect = RECT{0, 0, width, height};
    return TRUE;
}

BOOL GetWindowRect(HWND window, RECT* rect) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    Window* w = FindWindow(window);
    if (w == nullptr || rect == nullptr)
        return FALSE;
    *rect = w->rect;
    return TRUE;
}

namespace {
// Shifts a point by the screen position of the client area's corner; sign is 1 towards the screen
// and -1 back. For a window at (100, 50) with a thick frame and caption, client (0, 0) becomes
// (104, 73). The game window has no borders to add.
BOOL ClientOffset(HWND window, POINT* point, int sign) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    Window* w = FindWindow(window);
    if (w == nullptr || point == nullptr)
        return FALSE;
    int side = 0, top = 0;
    if (!w->gameWindow)
        Borders(w->style, side, top);
    point->x += sign * (w->rect.left + side);
    point->y += sign * (w->rect.top + top);
    return TRUE;
}

// Moves or sizes a window; the game window takes the request as done and keeps its place.
BOOL Place(HWND window, const RECT& rect) {
    bool sized = false;
    {
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        Window* w = FindWindow(window);
        if (w == nullptr)
            return FALSE;
        if (w->gameWindow)
            return TRUE;
        // Must be compared before the old rectangle is overwritten. A pure move changes no size,
        // so it causes neither a repaint nor WM_SIZE.
        sized = (rect.right - rect.left) != (w->rect.right - w->rect.left) ||
                (rect.bottom - rect.top) != (w->rect.bottom - w->rect.top);
        w->rect = rect;
        SizePicture(*w);
        if (sized)
            w->needsPaint = true;
    }
    if (sized)
        SendSize(window, SIZE_RESTORED);
    return TRUE;
}
} // namespace

BOOL ClientToScreen(HWND window, POINT* point) {
    return ClientOffset(window, point, 1);
}
BOOL ScreenToClient(HWND window, POINT* point) {
    return ClientOffset(window, point, -1);
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL) {
    return Place(window, RECT{x, y, x + width, y + height});
}

// Starts from the current rectangle, so whatever the flags exclude stays unchanged. The window to
// insert after is ignored.
BOOL SetWindowPos(HWND window, HWND, int x, int y, int cx, int cy, UINT flags) {
    RECT r;
    if (!GetWindowRect(window, &r))
        return FALSE;
    if (!(flags & SWP_NOMOVE)) {
        // The far edges shift by the distance moved before the near edges are overwritten. Moving
        // a window that spans 10 to 110 to x = 50 gives right = 110 + 40 = 150, so the width stays
        // 100.
        r.right += x - r.left;
        r.bottom += y - r.top;
        r.left = x;
        r.top = y;
    }
    if (!(flags & SWP_NOSIZE)) {
        // Measured from the near edges after any move, so this must follow the block above.
        r.right = r.left + cx;
        r.bottom = r.top + cy;
    }
    return Place(window, r);
}

BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    Window* w = FindWindow(window);
    if (w == nullptr || placement == nullptr)
        return FALSE;
    placement->length = sizeof(WINDOWPLACEMENT);
    placement->flags = 0;
    placement->showCmd = static_cast<UINT>(w->show);
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    placement->rcNormalPosition = w->rect;
    return TRUE;
}

BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement) {
    if (placement == nullptr)
        return FALSE;
    return Place(window, placement->rcNormalPosition);
}

// Grows a client rectangle to the window rectangle around it; the menu flag is ignored. With a
// thick frame and caption, (0, 0, 640, 480) becomes (-4, -23, 644, 484), which ClientSize turns
// back into 640 by 480.
BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL) {
    if (rect == nullptr)
        return FALSE;
    int side, top;
    Borders(style, side, top);
    rect->left -= side;
    rect->right += side;
    rect->top -= top;
    rect->bottom += side;
    return TRUE;
}

BOOL BringWindowToTop(HWND window) {
    return IsWindow(window);
}

BOOL SetForegroundWindow(HWND window) {
    if (!IsWindow(window))
        return FALSE;
    Activate(window);
    return TRUE;
}

HWND GetForegroundWindow() {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    // While the program is inactive there is no foreground window to report, though
    // GetActiveWindow still returns the stored one.
    return Host().appActive ? Host().active : nullptr;
}

HWND SetActiveWindow(HWND window) {
    // Read before activating, since Activate replaces it.
    HWND old = GetActiveWindow();
    Activate(window);
    return old;
}

HWND GetActiveWindow() {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    return Host().active;
}

HWND SetFocus(HWND window) {
    HWND old;
    {
        std::lock_guard<std::recursive_mutex> guard(Host().lock);
        // Null is allowed and clears the focus; an unknown handle is refused. That refusal returns
        // null, just as a success does when nothing had the focus before.
        if (window != nullptr && FindWindow(window) == nullptr)
            return nullptr;
        old = Host().focus;
        if (old == window)
            return old;
        // Stored before the messages, so GetFocus inside either procedure already returns the new
        // window.
        Host().focus = window;
    }
    if (old != nullptr && IsWindow(old))
        Send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    if (window != nullptr)
        Send(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND GetFocus() {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    return Host().focus;
}

HWND SetCapture(HWND window) {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    Window* w = FindWindow(window);
    if (w == nullptr)
        return nullptr;
    HWND old = Host().capture;
    Host().capture = window;
    // The backend is told just when the capture changes hands, so repeated calls for the same
    // window cost nothing there.
    if (old != window)
        TheBackend().Capture(w->native, true);
    return old;
}

BOOL ReleaseCapture() {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    if (Host().capture != nullptr) {
        Window* w = FindWindow(Host().capture);
        // The window may no longer be in the table, in which case the backend gets a null native
        // handle.
        TheBackend().Capture(w ? w->native : nullptr, false);
        Host().capture = nullptr;
    }
    return TRUE;
}

HWND GetCapture() {
    std::lock_guard<std::recursive_mutex> guard(Host().lock);
    return Host().capture;
}

int GetSystemMetrics(int index) {
    int width, height;
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
        TheBackend().ScreenSize(width, height);
        return width;
    case SM_CYSCREEN:
        TheBackend().ScreenSize(width, height);
        return height;
    case SM_CYFULLSCREEN:
        TheBackend().ScreenSize(width, height);
        // The height left below a caption: a 480 line screen gives 480 - 19 = 461.
        return height - kCaption;
    case SM_CYCAPTION:
        return kCaption;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return kDialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return kFrame;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_MOUSEPRESENT:
        return 1;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return 4;
    // An index not handled above reads as 0.
    default:
        return 0;
    }
}
