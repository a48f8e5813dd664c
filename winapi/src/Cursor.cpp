// Provisional cursor and capture calls: they record what was asked, for the backends and
// for tests.
#include "winapi/Cursor.h"

#include <atomic>

namespace {
char gArrowCursor; // its address is the arrow's handle
std::atomic<HCURSOR> gCurrent{nullptr};
std::atomic<HWND> gCapture{nullptr};
} // namespace

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
    if (instance == nullptr && name == IDC_ARROW)
        return reinterpret_cast<HCURSOR>(&gArrowCursor);
    return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
    return gCurrent.exchange(cursor);
}

HCURSOR GetCursor() {
    return gCurrent.load();
}

HWND SetCapture(HWND window) {
    return gCapture.exchange(window);
}

BOOL ReleaseCapture() {
    gCapture.store(nullptr);
    return TRUE;
}

HWND GetCapture() {
    return gCapture.load();
}
