#include "GameEntry.h"

#include "DisplayEmulation.h"
#include "FramePresentation.h"
#include "ShellServices.h"
#include "Singletons.h"
#include "StartupState.h"
#include "WinGraphMgr.h"
#include "WinMultiGraphMgr.h"
#include "WinStartup.h"

#include "winapi/Gdi.h"
#include "winapi/MessageQueue.h"
#include "winapi/Window.h"

#include <cstring>
#include <vector>

namespace {

bool gStartUpOver = false;
bool gQuitAsked = false;

// A still 640 x 480 picture: colour bands over a grey ramp, in an 8-bit bottom-up bitmap.
void ShowStillPicture(HWND window) {
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256];
    } info{};
    info.header = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 640, 480, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    for (int i = 0; i < 128; ++i)
        info.colours[i] = RGBQUAD{static_cast<BYTE>(i * 2), static_cast<BYTE>(i * 2),
                                  static_cast<BYTE>(i * 2), 0};
    static const RGBQUAD bands[8] = {{40, 40, 200, 0},   {40, 160, 220, 0}, {60, 200, 60, 0},
                                     {200, 200, 40, 0},  {200, 80, 40, 0},  {160, 40, 160, 0},
                                     {220, 220, 220, 0}, {20, 20, 20, 0}};
    for (int i = 0; i < 8; ++i)
        info.colours[128 + i] = bands[i];
    std::vector<uint8_t> bits(640 * 480);
    for (int row = 0; row < 480; ++row) {
        int y = 479 - row; // bottom-up
        for (int x = 0; x < 640; ++x)
            bits[static_cast<size_t>(row) * 640 + x] =
                static_cast<uint8_t>(y < 320 ? 128 + x / 80 : (x * 128) / 640);
    }
    // On the graphics root's main screen the picture goes into its frame, so that a
    // repaint of the window shows it again.
    if (gGraphMgr != nullptr) {
        WinGraphMgr* screen = static_cast<WinMultiGraphMgr*>(gGraphMgr)->Screen(0);
        if (screen != nullptr && screen->Window() == window && screen->mRowBytes == 640 &&
            screen->mBufferHeight == 480) {
            std::memcpy(screen->FrameBuffer().GetBits(), bits.data(), bits.size());
            std::memcpy(screen->BlitHeader().info.bmiColors, info.colours, sizeof info.colours);
            screen->RepaintEntireWindow();
            return;
        }
    }
    HDC dc = GetDC(window);
    CompatSetDIBitsToDevice(dc, 0, 0, 640, 480, 0, 0, 0, 480, bits.data(),
                            reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    ReleaseDC(window, dc);
}

} // namespace

int GameMain(int, char**) {
    if (gLoadingWindow != nullptr)
        DestroyWindow(gLoadingWindow);
    gLoadingWindow = nullptr;
    gStartUpOver = true;

    // The graphics root's main screen is the game window; without one a window of its own.
    HWND window =
        gGraphMgr != nullptr ? static_cast<WinMultiGraphMgr*>(gGraphMgr)->GetHwnd(0) : nullptr;
    const bool own = window == nullptr;
    if (own) {
        window = CompatCreateWindowExA(0, "ZilWin", "Vexholt in Belmor", WS_POPUP, 0, 0, 640, 480,
                                       nullptr, nullptr, gInstance, nullptr);
        if (window == nullptr)
            return 0;
        ShowWindow(window, SW_SHOWNORMAL);
        UpdateWindow(window);
        SetForegroundWindow(window);
    }
    ShowStillPicture(window);
    MSG message;
    while (!gQuitAsked && GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    if (own)
        DestroyWindow(window);
    return 0;
}

void GameCloseHook(int) {
    gQuitAsked = true;
}
void GameSizeHook(int, int) {}
void GameActivateHook() {}
void GameDeactivateHook() {
    (void)gStartUpOver;
}
void GameKeyMenuHook() {}

void InstallGameEntry() {
    gShellServices.gameMain = GameMain;
    gShellServices.gameCloseHook = GameCloseHook;
    gShellServices.gameSizeHook = GameSizeHook;
    gShellServices.gameActivateHook = GameActivateHook;
    gShellServices.gameDeactivateHook = GameDeactivateHook;
    gShellServices.gameKeyMenuHook = GameKeyMenuHook;
}
