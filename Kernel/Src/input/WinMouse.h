// The mouse: turns the game window's mouse messages into kernel events and keeps the
// pointer position in game coordinates. Leaving and re-entering the game area switches
// the platform cursor and the mouse capture.
//
// WinMouse works with the platform's own cursor (the system cursor), WinColorMouse with
// the software cursor, which it moves and hides itself. The mouse state is one set for the
// whole program, shared by both.
//
// Everything here runs on the main thread. A pointer move handed in on another thread
// (the smooth cursor's timer) is only recorded; the message pump hands the last one to
// the mouse with RunRecordedMove.
#pragma once

#include "QelTypes.h"
#include "TrackedAlloc.h"

#include "winapi/WinTypes.h"

#include <cstdint>

class KernelCursor;

// Where a window's game picture lies: its screen's index and the picture's rectangle in
// the client area (origin and size).
struct GameArea {
    int screen;
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};
// The graphics root installs the lookup; without it (or for a window that belongs to no
// screen) the area is screen 0 at 0, 0, 640 x 480.
using GameAreaLookup = bool (*)(HWND window, GameArea* area);

class WinMouse : public Tracked {
public:
    WinMouse() = default;
    virtual ~WinMouse() = default;

    virtual int HaveMouse() { return 1; }
    // The position in game coordinates; answers the button-down flag.
    virtual int GetPosition(Qel_Point* point);
    virtual void SetRestrict(Qel_Rect, Qel_Rect) {}
    virtual void ClearRestrict(int) {}
    virtual void UpdatePosition(Qel_Point clientPoint, HWND window);
    virtual void SetCursorObject(KernelCursor*) {}

    // Mouse move, and left, right and middle button down, up and double-click.
    void HandleMessage(UINT message, Qel_Point clientPoint, HWND window);
    // Main thread: handles the move recorded on another thread, if any, as a mouse move.
    void RunRecordedMove();

    static bool IsOutside() { return sOutside; }
    static bool IsButtonDown() { return sButtonDown; }
    // Set when leaving or entering changed the capture; the window procedure clears it.
    static bool CaptureChanged() { return sCaptureChanged; }
    static void ClearCaptureChanged() { sCaptureChanged = false; }
    // Asks the software-cursor mouse to set its cursor again (after a repaint).
    static void SetCursorRefresh() { sCursorRefresh = true; }
    static void SetGameAreaLookup(GameAreaLookup lookup);

protected:
    // Stores position and screen; true when the point lies outside the game area.
    static bool Locate(Qel_Point clientPoint, HWND window);
    // The pointer leaves the game area (the arrow; the capture is released unless a button
    // is down) or enters it (the cursor given; the window captures the mouse).
    static void Leave();
    static void Enter(HCURSOR cursor, HWND window);
    // Platform-cursor mouse: a double-click of the right or middle button is marked too.
    virtual bool MarksDoubleClickButton() const { return true; }

    static Qel_Point sPosition;
    static int sScreen;
    static bool sButtonDown;
    static bool sOutside;
    static bool sCaptureChanged;
    static bool sCursorRefresh;
};

class WinColorMouse : public WinMouse {
public:
    void UpdatePosition(Qel_Point clientPoint, HWND window) override;
    void SetCursorObject(KernelCursor* cursor) override { mCursor = cursor; }

protected:
    bool MarksDoubleClickButton() const override { return false; }

private:
    KernelCursor* mCursor = nullptr;
};
