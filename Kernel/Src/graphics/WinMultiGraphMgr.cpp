/*
 * Holds the game's screens in a table of slots and turns a screen index or a window handle into a
 * call on the screen found there. Callers pass an index, while the window procedure, the mouse and
 * the event manager come in through hooks, which are installed before the first window is made and
 * removed after the screens are deleted. The hooks find this object through gGraphMgr, so the
 * pointer has to be set for as long as they are in place. A null slot is free, and NewWindow gives
 * its index out again.
 */
#include "WinMultiGraphMgr.h"

#include "CelObj.h"
#include "EventMgr.h"
#include "KernelCursor.h"
#include "KernelErrorMgr.h"
#include "PaletteMgr.h"
#include "ShellServices.h"
#include "Singletons.h"
#include "StartupState.h"
#include "TimeMgr.h"
#include "WinGraphMgr.h"
#include "WinMouse.h"

#include "WindowsSettings.h"

#include "winapi/Window.h"

#include <algorithm>

namespace {

constexpr const char* kModule = "Mgraphw";
constexpr int kMainStyle = 111;

// The cast is unchecked, so gGraphMgr must be null or a WinMultiGraphMgr.
WinMultiGraphMgr* Root() {
    return static_cast<WinMultiGraphMgr*>(gGraphMgr);
}

// The services the window shell, the mouse and the event manager reach the screens by.
bool LookUpGameArea(HWND window, GameArea* area) {
    int index;
    // On false the area is left unwritten, so the caller must look at the answer first.
    if (Root() == nullptr || !Root()->FindScreen(window, &index))
        return false;
    WinGraphMgr* screen = Root()->Screen(index);
    *area = GameArea{index, screen->mBorderX, screen->mBorderY, screen->mPictureWidth,
                     screen->mPictureHeight};
    return true;
}

void CheckHotRects(Qel_Point point, int screen) {
    if (gGraphMgr != nullptr)
        gGraphMgr->CheckHotRectangles(point, screen);
}

// The lambdas call through Root() without testing it, unlike LookUpGameArea and CheckHotRects.
// They may therefore run only while gGraphMgr is set.
void InstallServices() {
    ShellServices& s = gShellServices;
    s.findScreen = [](HWND window, int* index) { return Root()->FindScreen(window, index); };
    s.screenActive = [](int screen) {
        WinGraphMgr* mgr = Root()->Screen(screen);
        return mgr != nullptr ? mgr->mWindowActive : 0;
    };
    s.setScreenActive = [](int screen, int active) {
        if (WinGraphMgr* mgr = Root()->Screen(screen))
            mgr->mWindowActive = active;
    };
    s.minimizeMessage = [](HWND window) { Root()->MinimizeMessage(window); };
    s.maximizeMessage = [](HWND window) { Root()->MaximizeMessage(window); };
    s.restoreMessage = [](HWND window) { Root()->RestoreMessage(window); };
    s.closeMessage = [](HWND window) { Root()->CloseMessage(window); };
    s.moveOrResize = [](HWND window) { Root()->MoveOrResize(window); };
    s.repaintEntireWindow = [](HWND window) { Root()->RepaintEntireWindow(window); };
    s.terminateRobot = [] { Root()->TerminateRobot(); };
    s.realizePalette = [](HWND window) {
        int index;
        if (gPaletteMgr != nullptr && Root()->FindScreen(window, &index))
            gPaletteMgr->Realize(index);
    };
    // The cel cache outlives the root: the shell empties it once the root has gone.
    s.deleteCelCache = CelObj::DeleteCache;
    WinMouse::SetGameAreaLookup(LookUpGameArea);
    EventMgr::SetHotRectCheck(CheckHotRects);
}

void RemoveServices() {
    ShellServices& s = gShellServices;
    s.findScreen = nullptr;
    s.screenActive = nullptr;
    s.setScreenActive = nullptr;
    s.minimizeMessage = s.maximizeMessage = s.restoreMessage = s.closeMessage = nullptr;
    s.moveOrResize = s.repaintEntireWindow = nullptr;
    s.terminateRobot = nullptr;
    s.realizePalette = nullptr;
    WinMouse::SetGameAreaLookup(nullptr);
    EventMgr::SetHotRectCheck(nullptr);
}

} // namespace

WinMultiGraphMgr::WinMultiGraphMgr(int width, int height, int border, int, int titleBarFixed,
                                   int allowResize, int maximized) {
    mScreenCount = 1;
    // The services go in first: the new window's first messages may already ask for them.
    gGraphMgr = this;
    InstallServices();
    mScreens[0] = new (kModule, 12) WinGraphMgr(width, height, border, kMainStyle, titleBarFixed,
                                                allowResize, maximized, nullptr, -1, -1);
}

WinMultiGraphMgr::~WinMultiGraphMgr() {
    TerminateRobot();
    for (GraphicsMgr*& screen : mScreens) {
        GraphicsMgr* gone = screen;
        screen = nullptr; // no longer found while its window goes
        delete gone;
    }
    // If another root has taken over gGraphMgr, its hooks and pointer are left alone. The hooks go
    // before the pointer is cleared, as the lambdas do not test it.
    if (gGraphMgr == this) {
        RemoveServices();
        gGraphMgr = nullptr;
    }
}

WinGraphMgr* WinMultiGraphMgr::Screen(int index) {
    return static_cast<WinGraphMgr*>(GetScreen(index));
}

KernelCursor* WinMultiGraphMgr::GetCursor() {
    WinGraphMgr* main = Screen(0);
    return main != nullptr ? main->GetCursor() : nullptr;
}

PaletteMgr* WinMultiGraphMgr::GetPaletteMgr() {
    return gPaletteMgr;
}

// Takes the lowest free slot: with 0 and 2 in use the new screen gets index 1. With the table full
// nothing is made and the answer is -1. The slot is filled only once the constructor has returned,
// so FindScreen does not know the window during the messages of its creation.
int WinMultiGraphMgr::NewWindow(int width, int height, int styleCode, int x, int y,
                                const char* caption) {
    for (int i = 0; i < kScreens; ++i) {
        if (mScreens[i] != nullptr)
            continue;
        mScreens[i] = new (kModule, 119) WinGraphMgr(
            width, height, 0, styleCode, caption != nullptr ? 1 : 0, 0, 0, caption, x, y);
        ++mScreenCount;
        return i;
    }
    return -1;
}

// An index without a screen is ignored. The robot is ended while its screen still exists, and the
// slot is emptied before the delete, so that messages sent during the window's destruction do not
// find a half-destroyed screen.
void WinMultiGraphMgr::DisposeWindow(int index) {
    if (GetScreen(index) == nullptr)
        return;
    if (mRobotOwner == index)
        TerminateRobot();
    GraphicsMgr* gone = mScreens[index];
    mScreens[index] = nullptr;
    delete gone;
    --mScreenCount;
}

void WinMultiGraphMgr::ClientSize(int index, int* width, int* height) {
    // Starts at zero, so an index without a screen gives a size of 0 by 0.
    RECT client{};
    if (WinGraphMgr* screen = Screen(index))
        GetClientRect(screen->Window(), &client);
    *width = client.right - client.left;
    *height = client.bottom - client.top;
}

// Reads the normal position, so a minimised or maximised window still gives the place it would be
// restored to.
void WinMultiGraphMgr::PlacementRect(int index, Qel_Rect* rect) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    WinGraphMgr* screen = Screen(index);
    if (screen == nullptr || !GetWindowPlacement(screen->Window(), &placement)) {
        *rect = Qel_Rect{};
        return;
    }
    // RECT leaves out its right and bottom edges and Qel_Rect includes them, so 10, 20, 330, 220
    // becomes 10, 20, 329, 219.
    const RECT& r = placement.rcNormalPosition;
    *rect = Qel_Rect{r.left, r.top, r.right - 1, r.bottom - 1};
}

void WinMultiGraphMgr::MoveWindow(int index, Qel_Point point) {
    WinGraphMgr* screen = Screen(index);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (screen == nullptr || !GetWindowPlacement(screen->Window(), &placement))
        return;
    RECT& r = placement.rcNormalPosition;
    // Width and height are carried over, so only the corner moves: 10, 20, 330, 220 moved to 50,
    // 60 becomes 50, 60, 370, 260.
    const LONG width = r.right - r.left, height = r.bottom - r.top;
    r = RECT{point.x, point.y, point.x + width, point.y + height};
    SetWindowPlacement(screen->Window(), &placement);
}

void WinMultiGraphMgr::SetClientSize(int index, int width, int height) {
    WinGraphMgr* screen = Screen(index);
    if (screen == nullptr)
        return;
    RECT client{}, window{};
    GetClientRect(screen->Window(), &client);
    GetWindowRect(screen->Window(), &window);
    // The frame's size is never worked out: the change wanted in the client area is added to the
    // whole window. A client 320 wide in a window 336 wide, asked for 640, gives dx 320 and a
    // window 656 wide. The top-left corner stays.
    const int dx = width - (client.right - client.left);
    const int dy = height - (client.bottom - client.top);
    ::MoveWindow(screen->Window(), window.left, window.top, window.right - window.left + dx,
                 window.bottom - window.top + dy, TRUE);
}

void WinMultiGraphMgr::RaiseWindow(int index) {
    if (WinGraphMgr* screen = Screen(index)) {
        BringWindowToTop(screen->Window());
        screen->mWindowActive = 1;
    }
}

void WinMultiGraphMgr::RestoreWindow(int index) {
    if (WinGraphMgr* screen = Screen(index)) {
        ShowWindow(screen->Window(), SW_SHOWNORMAL);
        screen->mWindowActive = 1;
    }
}

// Clears the flag that the screenActive hook reports; raising, restoring and maximising set it.
void WinMultiGraphMgr::MinimizeWindow(int index) {
    if (WinGraphMgr* screen = Screen(index)) {
        ShowWindow(screen->Window(), SW_MINIMIZE);
        screen->mWindowActive = 0;
    }
}

void WinMultiGraphMgr::MaximizeWindow(int index) {
    if (WinGraphMgr* screen = Screen(index)) {
        ShowWindow(screen->Window(), SW_SHOWMAXIMIZED);
        screen->mWindowActive = 1;
    }
}

HWND WinMultiGraphMgr::GetHwnd(int index) {
    WinGraphMgr* screen = Screen(index);
    return screen != nullptr ? screen->Window() : nullptr;
}

int WinMultiGraphMgr::FindScreen(HWND window, int* index) {
    for (int i = 0; i < kScreens; ++i) {
        if (mScreens[i] != nullptr && Screen(i)->Window() == window) {
            *index = i;
            return 1;
        }
    }
    *index = -1;
    return 0;
}

// Frames out each open screen and notes the last one that answered nonzero. On a true-colour
// display every index but that one is then shown whole: when 0 and 1 both answer, 0 is shown again
// and 1 is not.
int WinMultiGraphMgr::FrameOutAll() {
    int changed = 0, last = -1;
    for (int i = 0; i < kScreens; ++i) {
        if (mScreens[i] != nullptr && mScreens[i]->FrameOut(1, Qel_Rect{})) {
            changed = 1;
            last = i;
        }
    }
    if (changed && trueColorDisplay)
        for (int i = 0; i < kScreens; ++i)
            if (i != last)
                ShowWholeWindow(i);
    return changed;
}

// Treats the time of a blit as a fixed cost plus a cost per pixel, and sets the threshold to the
// fixed cost expressed in pixels. A forceppc other than 0 takes the place of the measurement.
void WinMultiGraphMgr::PixelSpeedTest() {
    WinGraphMgr* screen = Screen(0);
    if (screen == nullptr)
        return;
    screen->mMergeThreshold = 0;
    if (forceppc != 0) {
        screen->mMergeThreshold = forceppc;
        return;
    }
    if (gTimeMgr == nullptr)
        return;
    // Times 100 blits. The rectangle swings 10 to the right and back, so it does not drift off the
    // screen.
    auto time = [screen](Qel_Rect rect) {
        const uint32_t start = gTimeMgr->GetMilliseconds();
        for (int i = 0; i < 100; ++i) {
            screen->Blit(rect);
            rect.Offset(i % 2 == 0 ? 10 : -10, 0);
        }
        return static_cast<int64_t>(gTimeMgr->GetMilliseconds() - start);
    };
    // Both edges count, so 0 to 100 by 0 to 50 is 101 x 51 pixels.
    const int64_t t1 = time(Qel_Rect{0, 0, 100, 50});  // 5151 pixels
    const int64_t t2 = time(Qel_Rect{0, 0, 100, 100}); // 10201 pixels
    // With times of 30 and 40, the 5050 extra pixels cost 10, so 30 is worth 15150 pixels; less
    // the 5151 really drawn, 9999 remain as the fixed cost. Equal times would divide by zero, so
    // the threshold then stays 0.
    if (t2 > t1)
        screen->mMergeThreshold =
            static_cast<int32_t>(std::max<int64_t>(0, (10201 - 5151) * t1 / (t2 - t1) - 5151));
}

WinGraphMgr* WinMultiGraphMgr::ScreenOfWindow(HWND window, const char* operation) {
    int index;
    if (FindScreen(window, &index))
        return Screen(index);
    KernelErrorMgr::Alert("Unknown handle passed to %s", operation);
    return nullptr;
}

void WinMultiGraphMgr::MinimizeMessage(HWND window) {
    if (WinGraphMgr* screen = ScreenOfWindow(window, "MinimizeMessage"))
        screen->Minimize();
}

void WinMultiGraphMgr::MaximizeMessage(HWND window) {
    if (WinGraphMgr* screen = ScreenOfWindow(window, "MaximizeMessage"))
        screen->Maximize();
}

void WinMultiGraphMgr::RestoreMessage(HWND window) {
    if (WinGraphMgr* screen = ScreenOfWindow(window, "RestoreMessage"))
        screen->Restore();
}

void WinMultiGraphMgr::CloseMessage(HWND window) {
    if (WinGraphMgr* screen = ScreenOfWindow(window, "CloseMessage"))
        screen->Close();
}

void WinMultiGraphMgr::MoveOrResize(HWND window) {
    if (WinGraphMgr* screen = ScreenOfWindow(window, "MoveOrResize"))
        screen->MoveOrResize();
}

void WinMultiGraphMgr::RepaintEntireWindow(HWND window) {
    if (WinGraphMgr* screen = ScreenOfWindow(window, "RepaintEntireWindow"))
        screen->RepaintEntireWindow();
}
