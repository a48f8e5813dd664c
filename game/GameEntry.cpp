#include "GameEntry.h"

#include "AudioMgr.h"
#include "CelSource.h"
#include "DisplayEmulation.h"
#include "Plane.h"
#include "ResTypeId.h"
#include "ShellServices.h"
#include "Singletons.h"
#include "StartupState.h"
#include "WinGraphMgr.h"
#include "WinMultiGraphMgr.h"
#include "WinStartup.h"

#include "winapi/MessageQueue.h"
#include "winapi/Window.h"

namespace {

bool gStartUpOver = false;
bool gQuitAsked = false;

constexpr int32_t kStartPicture = 100;
// The interface click of the installation's effects volume.
constexpr int32_t kClickSound = 900;
constexpr int32_t kFullVolume = 127;

} // namespace

bool ShowStartPicture() {
    // Drawn on the graphics root's main screen, whose frame repaints the window.
    if (gGraphMgr == nullptr || GetCelSource().GetResource(kResPic, kStartPicture).data == nullptr)
        return false;
    auto* root = static_cast<WinMultiGraphMgr*>(gGraphMgr);
    if (root->Screen(0) == nullptr)
        return false;
    auto* plane = new ("Game", __LINE__)
        Plane(kStartPicture, 0, Qel_Rect{0, 0, 639, 479}, 0, 0, Qel_Point{0, 0}, kStartPicture, 0);
    root->AddPlane(plane);
    plane->AddPictureCels();
    root->FrameOutAll();
    return true;
}

bool StartScreenMessage(const MSG& message) {
    if (message.message != WM_LBUTTONDOWN || gAudioMgr == nullptr)
        return false;
    gAudioMgr->Play(kClickSound, 0, kFullVolume, 0, 0);
    return true;
}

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
    ShowStartPicture();
    MSG message;
    while (!gQuitAsked && GetMessageA(&message, nullptr, 0, 0) > 0) {
        StartScreenMessage(message);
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
