#include "GameEntry.h"

#include "AudioMgr.h"
#include "CelSource.h"
#include "DisplayEmulation.h"
#include "KernelInterface.h"
#include "Plane.h"
#include "ResTypeId.h"
#include "ShellServices.h"
#include "Singletons.h"
#include "StartupState.h"
#include "TrackedAlloc.h"
#include "WinGraphMgr.h"
#include "WinMultiGraphMgr.h"
#include "WinStartup.h"

#include "winapi/MessageQueue.h"
#include "winapi/Window.h"

#include <string>

namespace {

bool gStartUpOver = false;
bool gQuitAsked = false;

constexpr int32_t kStartPicture = 100;
// The interface click of the installation's effects volume.
constexpr int32_t kClickSound = 900;
constexpr int32_t kFullVolume = 127;

// The demo movies and how they are played.
constexpr int32_t kDemoVmds[] = {1000, 1001};
constexpr const char* kDemoAvi = "DEMO.AVI";
constexpr int32_t kDemoAviWidth = 160, kDemoAviHeight = 100;
constexpr int32_t kAviSlot = 0;
constexpr int32_t kScreenWidth = 640, kScreenHeight = 480;
constexpr int32_t kDefaultCache = -1;
constexpr int32_t kNoFrame = -1;
constexpr int32_t kEndedByEsc = 2;          // VMDPlay's and AVIWaitForEnd's answer
constexpr int32_t kVmdEndOnEsc = 2;         // VMDPlay: Esc ends the movie
constexpr int32_t kAviWaitEndOrEsc = 1 | 2; // AVIWaitForEnd: the movie's end or Esc
constexpr int32_t kAviInGameWindow = 2;     // AVIPlay's show style
constexpr int32_t kAviNotify = 1;           // AVIPlay: notify at the end
constexpr int32_t kAviWhole = 0;            // AVIPlay from 0 to 0: the whole movie

// Plays one VMD movie centred; false when Escape ended it.
bool PlayVmd(KernelInterface& ki, int32_t number, int& played) {
    if (ki.VMDOpen(std::to_string(number).c_str(), kDefaultCache, 0) != 0)
        return true; // a movie that is not there is passed over
    ki.VMDInit((kScreenWidth - ki.VMDGetWidth()) / 2, (kScreenHeight - ki.VMDGetHeight()) / 2, 0, 0,
               0, 0);
    const int32_t ended = ki.VMDPlay(kVmdEndOnEsc, kNoFrame, kNoFrame);
    ki.VMDClose();
    if (ended == kEndedByEsc)
        return false;
    ++played;
    return true;
}

// Plays the AVI movie centred in the game window; false when Escape ended it.
bool PlayAvi(KernelInterface& ki, int& played) {
    if (ki.AVIOpen(kAviSlot, kDemoAvi) != 0)
        return true;
    // At its own size (a width of 0).
    ki.AVIPut(kAviSlot, (kScreenWidth - kDemoAviWidth) / 2, (kScreenHeight - kDemoAviHeight) / 2, 0,
              0);
    ki.AVIPlay(kAviSlot, kAviWhole, kAviWhole, kAviInGameWindow, kAviNotify);
    const int32_t ended = ki.AVIWaitForEnd(kAviWaitEndOrEsc);
    if (ended == kEndedByEsc)
        ki.AVIStop(kAviSlot);
    ki.AVIClose(kAviSlot);
    if (ended == kEndedByEsc)
        return false;
    ++played;
    return true;
}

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

int PlayDemoMovies() {
    KernelInterface* ki = GetKernelInterface();
    if (ki == nullptr)
        return 0;
    int played = 0;
    bool goOn = true;
    for (int32_t number : kDemoVmds)
        if (goOn)
            goOn = PlayVmd(*ki, number, played);
    if (goOn)
        PlayAvi(*ki, played);
    if (gGraphMgr != nullptr)
        gGraphMgr->FrameOutAll();
    return played;
}

bool StartScreenMessage(const MSG& message) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
        PlayDemoMovies();
        return true;
    }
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
