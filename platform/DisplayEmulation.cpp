/*
 * Lets a program written for a 640 x 480, 256-colour screen run in a full-screen window.
 * Registering a class stores its window procedure under the upper-case class name and puts
 * Trampoline in its place; creating a ZilWin window adds a presentation. Trampoline and the cursor
 * query scale mouse points through that presentation, and it is released with the window. Frame
 * pacing, memory figures and the interrupt lock share no state with the windows.
 */
#include "DisplayEmulation.h"

#include "FramePresentation.h"

#include "winapi/Cursor.h"
#include "winapi/HostClock.h"
#include "winapi/MessageQueue.h"
#include "winapi/Sync.h"

#include <cctype>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr int kGameWidth = 640;
constexpr int kGameHeight = 480;

// The window procedures of the classes registered through the layer.
struct StoredProc {
    std::string name; // upper case
    WNDPROC proc;
};
// Guards gProcs, which is written at registration and read for the messages of every window behind
// Trampoline.
std::mutex gProcLock;
std::vector<StoredProc> gProcs;

// Windows compares class names without regard to case, so both storing and looking up go through
// this. The cast to unsigned char is needed because std::toupper is undefined for negative values
// other than EOF.
std::string Upper(const char* text) {
    std::string s = text;
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Returns a copy of the pointer, so gProcLock is free again before the procedure runs. A procedure
// that registers a class or causes further messages would otherwise block on the lock its own
// thread holds.
WNDPROC StoredProcOf(HWND window) {
    char name[256];
    if (GetClassNameA(window, name, sizeof name) == 0)
        return nullptr;
    std::string key = Upper(name);
    std::lock_guard<std::mutex> guard(gProcLock);
    for (const StoredProc& p : gProcs)
        if (p.name == key)
            return p.proc;
    return nullptr;
}

// The layer's procedure in front of every class registered through it: mouse positions
// are scaled to 640 x 480 (signed 16-bit coordinates, so a captured mouse left of or
// above the window stays negative), and a game window's presentation goes with it.
LRESULT Trampoline(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC proc = StoredProcOf(window);
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSEWHEEL) {
        POINT p = ScaleToGame(window, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        // The mask keeps the low 16 bits, so -5 becomes 0xFFFB, which GET_X_LPARAM reads back as
        // -5.
        lParam = MAKELPARAM(static_cast<WORD>(p.x & 0xFFFF), static_cast<WORD>(p.y & 0xFFFF));
    }
    LRESULT result = proc ? proc(window, message, wParam, lParam)
                          : DefWindowProcA(window, message, wParam, lParam);
    // WM_NCDESTROY is the last message a window gets. The release comes after the class's own
    // procedure, which can still use the presentation while handling it.
    if (message == WM_NCDESTROY)
        ReleasePresentation(window);
    return result;
}

struct Clock {
    std::mutex lock;
    uint32_t lastFrame = 0;
};

Clock& TheClock() {
    static Clock& clock = *new Clock(); // lives until the process ends
    return clock;
}

// Any bit from 31 up gives the largest signed 32-bit value: 3 GB becomes 2147483647, while 1 GB
// passes unchanged.
DWORD Clamp31(DWORDLONG value) {
    return (value >> 31) ? 2147483647u : static_cast<DWORD>(value);
}

} // namespace

// With a picture from x 240 to 1680 on a 1920 x 1080 screen, the point 960, 540 gives 720 * 640 /
// 1440 = 320 and 540 * 480 / 1080 = 240. Points in the black bars fall outside the range: x 0
// gives -106. An empty rectangle returns the point unchanged, which avoids dividing by zero.
POINT ScaleToGame(HWND window, POINT point) {
    Presentation* p = PresentationOf(window);
    if (p == nullptr)
        return point;
    RECT r = p->rect;
    Pixdx3DSurfaceGetPresentationRect(p->main, &r); // fitted again after a resize
    if (r.right <= r.left || r.bottom <= r.top)
        return point;
    return POINT{(point.x - r.left) * kGameWidth / (r.right - r.left),
                 (point.y - r.top) * kGameHeight / (r.bottom - r.top)};
}

int CompatGetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
        return kGameWidth;
    case SM_CYSCREEN:
    case SM_CYFULLSCREEN:
        return kGameHeight;
    default:
        return GetSystemMetrics(index);
    }
}

int CompatGetDeviceCaps(HDC context, int index) {
    switch (index) {
    case BITSPIXEL:
        return 8;
    case NUMCOLORS:
        return 256;
    default:
        return GetDeviceCaps(context, index);
    }
}

HCURSOR CompatSetCursor(HCURSOR cursor) {
    return SetCursor(cursor);
}

int CompatShowCursor(BOOL show) {
    return ShowCursor(show);
}

// GetCursorPos answers in screen coordinates while ScaleToGame expects window ones. The two agree
// because the game window is created borderless at 0, 0. Without a game presentation the point
// stays in screen coordinates.
BOOL CompatGetCursorPos(POINT* point) {
    if (point == nullptr || !GetCursorPos(point))
        return 0;
    if (Presentation* p = GamePresentation())
        *point = ScaleToGame(p->window, *point);
    return 1;
}

// The procedure is stored before the class is registered, so Trampoline finds it from the first
// message of the first window. Registering a name again replaces its procedure rather than adding
// a second entry. A null or atom name has no text to serve as a key and goes straight to Windows.
ATOM CompatRegisterClassA(const WNDCLASSA* windowClass) {
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr ||
        IS_INTRESOURCE(windowClass->lpszClassName))
        return RegisterClassA(windowClass);
    // Only the copy gets the new procedure; the caller's structure is left alone.
    WNDCLASSA copy = *windowClass;
    copy.lpfnWndProc = Trampoline;
    {
        std::lock_guard<std::mutex> guard(gProcLock);
        std::string key = Upper(windowClass->lpszClassName);
        bool found = false;
        for (StoredProc& p : gProcs)
            if (p.name == key) {
                p.proc = windowClass->lpfnWndProc;
                found = true;
            }
        if (!found)
            gProcs.push_back(StoredProc{key, windowClass->lpfnWndProc});
    }
    return RegisterClassA(&copy);
}

HWND CompatCreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                           int y, int width, int height, HWND parent, HMENU menu,
                           HINSTANCE instance, LPVOID param) {
    if (className == nullptr || IS_INTRESOURCE(className) ||
        std::strncmp(className, "ZilWin", 6) != 0)
        return CreateWindowExA(exStyle, className, windowName, style, x, y, width, height, parent,
                               menu, instance, param);
    // The real metrics, not CompatGetSystemMetrics, which would answer 640 x 480 and leave the
    // window too small.
    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    HWND window = CreateWindowExA(exStyle, className, windowName,
                                  WS_POPUP | WS_CLIPCHILDREN | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0,
                                  0, screenWidth, screenHeight, parent, menu, instance, param);
    if (window == nullptr)
        return nullptr;
    // Possible only once the window handle exists, so messages sent during creation find no
    // presentation and their mouse points pass unscaled.
    CreatePresentation(window, screenWidth, screenHeight);
    return window;
}

// With the last frame at 1000 and the clock at 1030, this waits 20 ms and records 1050, the
// planned time rather than the waking time, so late wake-ups do not add up. If the clock is
// already at 1070 it returns at once and records 1070, so lost time is not made up by a burst of
// short frames.
void FramePace() {
    Clock& c = TheClock();
    uint32_t last;
    {
        std::lock_guard<std::mutex> guard(c.lock);
        last = c.lastFrame;
    }
    uint32_t target = last + 50;
    uint32_t now = ClockMilliseconds();
    // The signed difference stays right when the 32-bit clock wraps, as long as the two times are
    // less than 2^31 ms apart: target 10 and now 4294967290 leave 16 ms.
    if (static_cast<int32_t>(target - now) <= 0) {
        std::lock_guard<std::mutex> guard(c.lock);
        c.lastFrame = now;
        return;
    }
    for (;;) {
        // Read afresh on each pass because Sleep is not exact. On a real clock the last 9 ms or
        // less are polled, since a sleep that short could overshoot the target.
        int32_t remaining = static_cast<int32_t>(target - ClockMilliseconds());
        if (remaining <= 0)
            break;
        // The virtual clock moves only when advanced: the last few milliseconds are slept
        // too, instead of polling a clock that stands still.
        if (remaining > 9 || HostClockIsVirtual())
            Sleep(static_cast<DWORD>(remaining));
    }
    std::lock_guard<std::mutex> guard(c.lock);
    c.lastFrame = target;
}

void CompatGlobalMemoryStatus(MEMORYSTATUS* status) {
    if (status == nullptr)
        return;
    MEMORYSTATUSEX ex{};
    // GlobalMemoryStatusEx fails unless the size is set beforehand.
    ex.dwLength = sizeof ex;
    if (!GlobalMemoryStatusEx(&ex)) {
        std::memset(status, 0, sizeof *status);
        return;
    }
    status->dwLength = sizeof(MEMORYSTATUS);
    status->dwTotalPhys = Clamp31(ex.ullTotalPhys);
    status->dwAvailPhys = Clamp31(ex.ullAvailPhys);
    status->dwTotalPageFile = Clamp31(ex.ullTotalPageFile);
    status->dwAvailPageFile = Clamp31(ex.ullAvailPageFile);
    status->dwTotalVirtual = Clamp31(ex.ullTotalVirtual);
    status->dwAvailVirtual = Clamp31(ex.ullAvailVirtual);
    // No physical memory reported: a load of 0 rather than a division by zero.
    double used = static_cast<double>(status->dwTotalPhys) - status->dwAvailPhys;
    // Worked out from the clamped fields, so it agrees with what the caller sees: 2147483647 total
    // and 1073741824 available give 49, the fraction dropped.
    status->dwMemoryLoad = status->dwTotalPhys == 0 || used <= 0
                               ? 0
                               : static_cast<DWORD>(used / status->dwTotalPhys * 100);
}

namespace {
CRITICAL_SECTION gInterruptLock;
std::once_flag gInterruptLockMade;
} // namespace

// Whichever thread comes first creates the section, and others arriving meanwhile wait in
// call_once until it is ready. A critical section lets its owner enter again, and each entry needs
// its own LeaveInterruptLock.
void EnterInterruptLock() {
    std::call_once(gInterruptLockMade, [] { InitializeCriticalSection(&gInterruptLock); });
    EnterCriticalSection(&gInterruptLock);
}

void LeaveInterruptLock() {
    std::call_once(gInterruptLockMade, [] { InitializeCriticalSection(&gInterruptLock); });
    LeaveCriticalSection(&gInterruptLock);
}
