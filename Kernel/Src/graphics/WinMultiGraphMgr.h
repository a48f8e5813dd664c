// The graphics root on the Windows shell: makes the main screen at start-up, opens and
// closes further screens, forwards window requests by screen index and runs the
// frame-out of all screens. While it exists it serves the window procedure's screen
// lookups and window messages, the mouse's game areas and the event manager's hot
// rectangles, and it is the graphics root gGraphMgr.
#pragma once

#include "MulGraphMgr.h"

#include "winapi/WinTypes.h"

class WinGraphMgr;

class WinMultiGraphMgr : public MulGraphMgr {
public:
    // The settings of the section "Windows"; titleBar is taken and not used.
    WinMultiGraphMgr(int width, int height, int border, int titleBar, int titleBarFixed,
                     int allowResize, int maximized);
    ~WinMultiGraphMgr() override;

    KernelCursor* GetCursor() override;
    PaletteMgr* GetPaletteMgr() override;
    int NewWindow(int width, int height, int styleCode, int x, int y, const char* caption) override;
    void DisposeWindow(int index) override;
    void ClientSize(int index, int* width, int* height) override;
    void PlacementRect(int index, Qel_Rect* rect) override;
    void MoveWindow(int index, Qel_Point point) override;
    void SetClientSize(int index, int width, int height) override;
    void RaiseWindow(int index) override;
    int FrameOutAll() override;

    void RestoreWindow(int index);
    void MinimizeWindow(int index);
    void MaximizeWindow(int index);

    // Sets screen 0's merge threshold from "forceppc" or from timed blits.
    void PixelSpeedTest();

    HWND GetHwnd(int index);
    // 1 and the screen's index, or 0 and -1.
    int FindScreen(HWND window, int* index);

    void MinimizeMessage(HWND window);
    void MaximizeMessage(HWND window);
    void RestoreMessage(HWND window);
    void CloseMessage(HWND window);
    void MoveOrResize(HWND window);
    void RepaintEntireWindow(HWND window);

    WinGraphMgr* Screen(int index);

private:
    // The screen of the window, or null after reporting the unknown handle.
    WinGraphMgr* ScreenOfWindow(HWND window, const char* operation);
};
