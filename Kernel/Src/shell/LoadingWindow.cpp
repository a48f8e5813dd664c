// The loading window shown while the program starts: the loading picture when the
// program holds one, else a light grey area.
#include "WinStartup.h"

#include "winapi/Gdi.h"
#include "winapi/MessageQueue.h"
#include "winapi/Window.h"

namespace {
HBITMAP gLoadingBitmap = nullptr;

// The program's "LoadingBitmap" resource as a bitmap; this program holds none.
HBITMAP LoadDIBResource(const char*) {
    return nullptr;
}
} // namespace

LRESULT LoadingWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        gLoadingBitmap = LoadDIBResource("LoadingBitmap");
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        if (gLoadingBitmap != nullptr) {
            HDC memory = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(memory, gLoadingBitmap);
            POINT corners[2] = {{0, 0}, {160, 120}};
            DPtoLP(memory, corners, 2);
            BitBlt(dc, 0, 0, 160, 120, memory, corners[0].x, corners[0].y, SRCCOPY);
            SelectObject(memory, old);
            DeleteDC(memory);
        } else {
            RECT client;
            GetClientRect(window, &client);
            FillRect(dc, &client, GetStockObject(LTGRAY_BRUSH));
        }
        EndPaint(window, &paint);
        return 0;
    }
    case WM_SETFOCUS:
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_QUERYNEWPALETTE:
        return 0; // no palette of its own
    case WM_DESTROY:
        if (gLoadingBitmap != nullptr)
            DeleteObject(gLoadingBitmap);
        gLoadingBitmap = nullptr;
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
