#include "ZilApp.h"

#include "AudioDS.h"
#include "AudioWin.h"
#include "Config.h"
#include "DiskErrorMgr.h"
#include "EventMgr.h"
#include "FramePresentation.h"
#include "KernelCelSource.h"
#include "KernelErrorMgr.h"
#include "KernelExit.h"
#include "KernelInterface.h"
#include "Palette.h"
#include "RandomSeed.h"
#include "ResVolume.h"
#include "ResourceMgr.h"
#include "Robot.h"
#include "SaveGame.h"
#include "ScriptSaveSections.h"
#include "ShellServices.h"
#include "Singletons.h"
#include "Sound.h"
#include "SoundObjectModel.h"
#include "StartupState.h"
#include "TextMgr.h"
#include "TimeMgr.h"
#include "TrackedAlloc.h"
#include "WinCursor.h"
#include "WinErrorMgr.h"
#include "WinGraphMgr.h"
#include "WinMemoryMgr.h"
#include "WinMouse.h"
#include "WinMultiGraphMgr.h"
#include "WinPalMgr.h"
#include "WinStartup.h"
#include "WindowsSettings.h"

#include "winapi/Strings.h"

#include <cstring>

KernelObject* gExtraMgr = nullptr;
WinDll gWinDlls[10] = {};
int gWinDllIndex = 0;

namespace {
ZilApp* gCurrent = nullptr;

// The resource manager's loading cursor and the alert boxes' hiding reach the graphics
// root's cursor.
KernelCursor* RootCursor() {
    return gGraphMgr != nullptr ? gGraphMgr->GetCursor() : nullptr;
}

// The time manager's part of a restore, once everything else is back.
void TimeRestored() {
    if (gTimeMgr != nullptr)
        gTimeMgr->Reserved10();
}

template <class T> void Destroy(T*& manager) {
    delete manager;
    manager = nullptr;
}
} // namespace

TextMgr* ZilApp::MakeTextMgr() {
    return new ("Zil", 171) TextMgr();
}
ResourceMgr* ZilApp::MakeResourceMgr() {
    return new ("Zil", 177) ResourceMgr();
}

void ZilApp::Init(int count, char** table) {
    // A failure of the frame presentation ends the program as a kernel end at once does.
    SetPresentationFatalEnd(KernelExitNow);
    gKernelInterface = nullptr;
    gDiskErrorMgr = nullptr;
    gErrorMgr = nullptr;
    gExtraMgr = nullptr;
    gMemoryMgr = nullptr;
    gConfig = nullptr;
    gTimeMgr = nullptr;
    gAudioMgr = nullptr;
    gResourceMgr = nullptr;
    gEventMgr = nullptr;
    gPaletteMgr = nullptr;
    gGraphMgr = nullptr;
    gTextMgr = nullptr;
    gMouse = nullptr;
    gColorMouse = nullptr;
    gSystemMouse = nullptr;
    gSaveGame = nullptr;

    gKernelInterface = new ("Zil", 82) KernelInterface();
    gDiskErrorMgr = MakeDiskErrorMgr();
    gErrorMgr = MakeErrorMgr();
    if (gErrorMgr != nullptr)
        gErrorMgr->LoadMessages();
    gExtraMgr = MakeExtraMgr();
    gMemoryMgr = MakeMemoryMgr();
    gConfig = MakeConfig(count, table);
    gTimeMgr = MakeTimeMgr();
    InitSystem();
    if (gMemoryMgr != nullptr)
        gMemoryMgr->Init(static_cast<uint32_t>(GetConfigInt("maxMemory", 0, 16777216)));
    gAudioMgr = MakeAudioMgr();
    gResourceMgr = MakeResourceMgr();
    // Without its volume set the program could only fail later on the first resource it
    // needs, without saying why: the file that did not open is named now.
    if (gResourceMgr != nullptr && !ResVolumes::Get().OpenFailure().empty())
        KernelErrorMgr::FatalAt("Zil", __LINE__, "%s", ResVolumes::Get().OpenFailure());
    if (gResourceMgr != nullptr)
        SetCelSource(&TheKernelCelSource());
    gEventMgr = MakeEventMgr();
    if (gShellServices.loadRoomChunk)
        gShellServices.loadRoomChunk(0);
    gPaletteMgr = MakePaletteMgr();
    gGraphMgr = MakeGraphicsMgr();
    if (useDirectDraw && !OpenDirectDraw())
        useDirectDraw = 0;
    gTextMgr = MakeTextMgr();
    InitPalette();
    gMouse = MakeMouse();
    InitExtra();
    InstallSoundObjectModel();
    InstallSoundServices();
    StartSound();
    InitComplete();
    gSaveGame = new ("Zil", 134) SaveGame();
    // The random seed is process-wide: the kernel stands it in its section.
    RegisterSaveSection(SaveSection::Random, &gRandomSeed);
    InstallScriptSaveSections();
    gSaveGameHooks.timeRestored = TimeRestored;
    // "-c": the view shown as the cursor while resources load, held locked.
    constexpr int kCursorOption = 1;
    const Config::Option* cursor = gConfig != nullptr ? gConfig->GetOption(kCursorOption) : nullptr;
    if (gResourceMgr != nullptr && cursor != nullptr && cursor->present && cursor->numeric) {
        const int view = ConfigOptionValue(kCursorOption);
        gResourceMgr->Get(kResView, static_cast<uint16_t>(view), 1);
        gResourceMgr->SetLoadingCursor(true, view);
    }
}

int ZilApp::Run(int count, char** table) {
    Init(count, table);
    gameRunning = 1;
    int result = gShellServices.gameMain ? gShellServices.gameMain(count, table) : 0;
    gameRunning = 0;
    return result;
}

ZilApp::~ZilApp() {
    TearDown();
}

void ZilApp::TearDown() {
    // An end on another thread leaves the managers alone: the main thread may still be
    // using them, and the process ends anyway.
    if (!IsKernelMainThread())
        return;
    if (gGraphMgr != nullptr && gShellServices.terminateRobot)
        gShellServices.terminateRobot();
    if (gShellServices.vmdClose)
        gShellServices.vmdClose();
    Destroy(gSaveGame);
    Destroy(gAudioMgr);
    UnregisterSaveSection(SaveSection::Random, &gRandomSeed);
    RemoveScriptSaveSections();
    if (gSaveGameHooks.timeRestored == TimeRestored)
        gSaveGameHooks.timeRestored = nullptr;
    Destroy(gTimeMgr);
    // Nothing reaches the mice through the current mouse once they start to go.
    gMouse = nullptr;
    Destroy(gColorMouse);
    Destroy(gSystemMouse);
    Destroy(gTextMgr);
    if (useDirectDraw)
        CloseDirectDraw();
    ResourceMgr::SetCursorSource(nullptr);
    KernelErrorMgr::SetCursorSource(nullptr);
    Destroy(gGraphMgr);
    Destroy(gPaletteMgr);
    if (gShellServices.deleteCelCache)
        gShellServices.deleteCelCache();
    Destroy(gEventMgr);
    if (gResourceMgr != nullptr)
        SetCelSource(nullptr);
    Destroy(gResourceMgr);
    if (gConfig != nullptr)
        gConfig->FreeConfigValues();
    Destroy(gConfig);
    Destroy(gMemoryMgr);
    Destroy(gErrorMgr);
    Destroy(gDiskErrorMgr);
    Destroy(gKernelInterface);
    FreeHeapAndDlls();
    if (gCurrent == this)
        gCurrent = nullptr;
}

// The start-up palette: black with colour 255 white, put on screen at once.
void WinZilApp::InitPalette() {
    if (gPaletteMgr == nullptr)
        return;
    Palette palette;
    palette[255] = PalColor{255, 255, 255, 1};
    gPaletteMgr->MergeSource(palette);
    gPaletteMgr->UpdateForFrame();
    gPaletteMgr->UpdateHardware();
}

void WinZilApp::StartSound() {
    if (gShellServices.initSound)
        gShellServices.initSound();
    if (gShellServices.shutdownSound)
        std::atexit(gShellServices.shutdownSound);
}

// "useDirectSound" (turned off by the start-up checks when DirectSound cannot be made)
// chooses the DirectSound manager, else the waveOut manager.
AudioMgr* WinZilApp::MakeAudioMgr() {
    AudioMgr* audio = nullptr;
    if (useDirectSound != 0)
        audio = new ("Zilw", 201) DSoundAudioMgr();
    else
        audio = new ("Zilw", 203) AudioWin();
    audio->Init();
    // The graphics managers make their robots with the audio side's player.
    Robot::Install();
    return audio;
}
Config* WinZilApp::MakeConfig(int count, char** table) {
    auto* config = new ("Zilw", 90) Config();
    std::string path = gConfigFileName;
    config->LoadConfiguration(path, "resource.win", count, table);
    gConfigFileName = path;
    if (!winPatchDir.empty()) {
        Config* previous = gConfig;
        gConfig = config; // the value goes in front of the key's values
        AddConfigValue("patchDir", winPatchDir.c_str());
        gConfig = previous;
    }
    return config;
}
DiskErrorMgr* WinZilApp::MakeDiskErrorMgr() {
    return new ("Zilw", 100) DiskErrorMgr();
}
EventMgr* WinZilApp::MakeEventMgr() {
    return new ("Zilw", 106) WinEventMgr(colorcursor != 0);
}
MulGraphMgr* WinZilApp::MakeGraphicsMgr() {
    // Every screen gets its software and system cursors.
    SetScreenCursorMaker(MakeScreenCursor);
    ResourceMgr::SetCursorSource(RootCursor);
    KernelErrorMgr::SetCursorSource(RootCursor);
    auto* root = new ("Zilw", 112) WinMultiGraphMgr(wwidth, wheight, borderpixels, titlebar,
                                                    titlebarfixed, allowresize, maximized);
    if (doppctest)
        root->PixelSpeedTest();
    return root;
}
PaletteMgr* WinZilApp::MakePaletteMgr() {
    if (trueColorDisplay)
        return new ("Zilw", 124) WinPalMgrTrue();
    return new ("Zilw", 126) WinPalMgr();
}
MemoryMgr* WinZilApp::MakeMemoryMgr() {
    return new ("Zilw", 133) WinMemoryMgr();
}

WinMouse* WinZilApp::MakeMouse() {
    gColorMouse = new ("Zilw", 140) WinColorMouse();
    gSystemMouse = new ("Zilw", 141) WinMouse();
    WinMouse* chosen = colorcursor ? gColorMouse : gSystemMouse;
    if (KernelCursor* cursor = RootCursor())
        cursor->SetMouse(chosen);
    return chosen;
}

KernelErrorMgr* WinZilApp::MakeErrorMgr() {
    return new ("Zilw", 163) WinErrorMgr();
}
TimeMgr* WinZilApp::MakeTimeMgr() {
    return new ("Zilw", 169) WinTimeMgr(enableMidi != 0);
}

int RunApplicationWith(ZilApp& application, int count, char** table) {
    gCurrent = &application;
    application.Run(count, table);
    return 0;
}

ZilApp* CurrentApplication() {
    return gCurrent;
}

int FindWinDll(const char* name) {
    for (int i = 0; i < 10; ++i) {
        if (name != nullptr && gWinDlls[i].name[0] != '\0' &&
            lstrcmpiA(gWinDlls[i].name, name) == 0) {
            gWinDllIndex = i;
            return 1;
        }
    }
    return 0;
}

int FindFreeWinDllSlot() {
    for (int i = 0; i < 10; ++i) {
        if (gWinDlls[i].module == nullptr) {
            gWinDllIndex = i;
            return 1;
        }
    }
    return 0;
}
