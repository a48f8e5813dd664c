/*
 * Translates window mouse messages into kernel events and tracks the pointer in game coordinates.
 * HandleMessage first runs the virtual UpdatePosition, which stores the position through Locate
 * and calls Leave or Enter when the pointer crosses the edge of the game area; a button message
 * then also posts an event. Moves from other threads wait in gRecorded under its lock until
 * RunRecordedMove sends them down the same path. The static position and button state has no lock.
 */
#include "WinMouse.h"

#include "EventMgr.h"
#include "KernelCursor.h"
#include "KernelExit.h"
#include "ShellCursors.h"
#include "Singletons.h"
#include "WinKeyMap.h"

#include "winapi/Cursor.h"

#include <mutex>

Qel_Point WinMouse::sPosition{0, 0};
int WinMouse::sScreen = 0;
bool WinMouse::sButtonDown = false;
bool WinMouse::sOutside = false;
bool WinMouse::sCaptureChanged = false;
bool WinMouse::sCursorRefresh = false;

namespace {

GameAreaLookup gAreaLookup = nullptr;

// The last pointer move handed in off the main thread.
struct RecordedMove {
    std::mutex lock;
    bool pending = false;
    Qel_Point point;
    HWND window = nullptr;
};
RecordedMove gRecorded;

HCURSOR Arrow() {
    return LoadCursorA(nullptr, IDC_ARROW);
}

enum class Click { None, Down, Up, Double };

struct Button {
    Click click;
    bool right;
    bool middle;
};

Button Classify(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN:
        return {Click::Down, false, false};
    case WM_LBUTTONUP:
        return {Click::Up, false, false};
    case WM_LBUTTONDBLCLK:
        return {Click::Double, false, false};
    case WM_RBUTTONDOWN:
        return {Click::Down, true, false};
    case WM_RBUTTONUP:
        return {Click::Up, true, false};
    case WM_RBUTTONDBLCLK:
        return {Click::Double, true, false};
    case WM_MBUTTONDOWN:
        return {Click::Down, false, true};
    case WM_MBUTTONUP:
        return {Click::Up, false, true};
    case WM_MBUTTONDBLCLK:
        return {Click::Double, false, true};
    default:
        return {Click::None, false, false};
    }
}

} // namespace

void WinMouse::SetGameAreaLookup(GameAreaLookup lookup) {
    gAreaLookup = lookup;
}

int WinMouse::GetPosition(Qel_Point* point) {
    *point = sPosition;
    return sButtonDown ? 1 : 0;
}

bool WinMouse::Locate(Qel_Point clientPoint, HWND window) {
    GameArea area{0, 0, 0, 640, 480};
    // A failed lookup could have changed the area, so the default is put back.
    if (gAreaLookup != nullptr && !gAreaLookup(window, &area))
        area = GameArea{0, 0, 0, 640, 480};
    sScreen = area.screen;
    // With the picture at 20, 10 in the client area, client point 25, 40 becomes 5, 30.
    sPosition = Qel_Point{clientPoint.x - area.x, clientPoint.y - area.y};
    // The area covers origin to origin + size - 1: a point at origin + size is outside.
    return sPosition.x < 0 || sPosition.y < 0 || sPosition.x >= area.width ||
           sPosition.y >= area.height;
}

void WinMouse::Leave() {
    sOutside = true;
    SetCurrentCursor(Arrow());
    if (!sButtonDown) { // with a button down the capture stays for the drag
        ReleaseCapture();
        sCaptureChanged = true;
    }
}

void WinMouse::Enter(HCURSOR cursor, HWND window) {
    sOutside = false;
    SetCurrentCursor(cursor);
    SetCapture(window);
    sCaptureChanged = true;
}

void WinMouse::UpdatePosition(Qel_Point clientPoint, HWND window) {
    SetCurrentCursor(gCurrentCursor);
    bool outside = Locate(clientPoint, window);
    if (outside && !sOutside)
        Leave();
    else if (!outside && sOutside)
        Enter(gSysCursorHandle, window);
}

void WinColorMouse::UpdatePosition(Qel_Point clientPoint, HWND window) {
    SetCurrentCursor(gCurrentCursor);
    bool outside = Locate(clientPoint, window);
    if (!outside) {
        // Runs before Unhide below, so on re-entry the cursor already has its new position.
        if (mCursor != nullptr)
            mCursor->Move(sPosition, sScreen);
        if (sCursorRefresh) {
            SetCursor(Arrow());
            SetCurrentCursor(gEmptyCursor);
        }
    }
    // Cleared outside the area as well, so a refresh request does not wait for the pointer to
    // return.
    sCursorRefresh = false;
    // Until Leave or Enter runs, sOutside still holds the state of the previous update, so hiding
    // and unhiding happen on a crossing and not on each move.
    if (outside && !sOutside) {
        if (mCursor != nullptr)
            mCursor->Hide();
        Leave();
    } else if (!outside && sOutside) {
        if (mCursor != nullptr)
            mCursor->Unhide();
        Enter(gEmptyCursor, window);
    }
}

void WinMouse::HandleMessage(UINT message, Qel_Point clientPoint, HWND window) {
    // Off the main thread a newer move overwrites the one still pending, and button messages are
    // dropped.
    if (!IsKernelMainThread()) {
        if (message == WM_MOUSEMOVE) {
            std::lock_guard<std::mutex> guard(gRecorded.lock);
            gRecorded.pending = true;
            gRecorded.point = clientPoint;
            gRecorded.window = window;
        }
        return;
    }
    // Must come first: the event below copies sPosition and sScreen, and the button-up case tests
    // sOutside.
    UpdatePosition(clientPoint, window);
    Button button = Classify(message);
    if (button.click == Click::None)
        return;
    KernelEvent event;
    int modifiers = WinKeyMap::QueryModifiers();
    // Down and up carry their button's bits in both classes; a double-click depends on the class.
    // With no keys held, a right double-click posts modifiers 3 from WinMouse and 0 from
    // WinColorMouse.
    bool marked = button.click != Click::Double || MarksDoubleClickButton();
    if (button.middle && marked)
        modifiers |= kModMiddleButton;
    if (button.right && marked)
        modifiers |= kModRightButton;
    event.modifiers = static_cast<uint16_t>(modifiers);
    event.message = 0;
    event.point = sPosition;
    event.screen = sScreen;
    switch (button.click) {
    case Click::Down:
        event.type = kEventMouseDown;
        sButtonDown = true;
        break;
    case Click::Double:
        event.type = kEventDoubleClick;
        sButtonDown = true;
        break;
    default:
        // Leave keeps the capture while a button is down, so a drag that ends outside gives it up
        // here.
        if (sOutside)
            ReleaseCapture();
        sButtonDown = false;
        event.type = kEventMouseUp;
        break;
    }
    if (gEventMgr != nullptr)
        gEventMgr->Post(event);
}

void WinMouse::RunRecordedMove() {
    Qel_Point point;
    HWND window;
    {
        // The lock covers just the copy. HandleMessage runs after its release, so another thread
        // can record a new move meanwhile.
        std::lock_guard<std::mutex> guard(gRecorded.lock);
        if (!gRecorded.pending)
            return;
        gRecorded.pending = false;
        point = gRecorded.point;
        window = gRecorded.window;
    }
    HandleMessage(WM_MOUSEMOVE, point, window);
}
