/*
 * Takes the program from its entry point to the running application, and ends it early when
 * another copy runs, the configuration file or disc is missing, or the display or a required sound
 * device fails. WinMain drives the steps in a fixed order, because later ones use what earlier
 * ones leave in globals: the disc check reads the configuration path found while reading the
 * command line, and the application object picks its managers by the flags the display check has
 * corrected. A refusal either returns 0 from WinMain or leaves through KernelExit with code 1.
 */
#include "WinStartup.h"

#include "AudioDS.h"
#include "CompatFiles.h"
#include "Config.h"
#include "DisplayEmulation.h"
#include "FileLayer.h"
#include "KernelExit.h"
#include "MainWndProc.h"
#include "PathTranslate.h"
#include "PollMessages.h"
#include "ShellBoxes.h"
#include "ShellCursors.h"
#include "ShellServices.h"
#include "StartupState.h"
#include "TrackedAlloc.h"
#include "WindowsSettings.h"
#include "ZilApp.h"

#include "winapi/Cursor.h"
#include "winapi/Dialog.h"
#include "winapi/HostIo.h"
#include "winapi/HostPath.h"
#include "winapi/HostWindows.h"
#include "winapi/MessageBox.h"
#include "winapi/MessageQueue.h"
#include "winapi/Modules.h"
#include "winapi/Profile.h"
#include "winapi/Registry.h"
#include "winapi/Strings.h"
#include "winapi/Sync.h"
#include "winapi/SystemInfo.h"
#include "winapi/WaveOut.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

HWND gLoadingWindow = nullptr;
// Null on the Win32s path, which looks for windows instead, and when the mutex could not be
// created.
HANDLE gSingleInstanceMutex = nullptr;
int16_t dacNoAsk = 0;
char* gTokenTable[kTokenTableSize] = {};
int gTokenCount = 1;
char gTokenText[kTokenTextSize] = {};
char gCommandLineConfigName[261] = {};
char* gProgramFolder = nullptr;

namespace {

constexpr char kGameCaption[] = "Vexholt in Belmor";
constexpr char kDefaultConfigName[] = "RESOURCE.WIN";

// The capacity counts the terminator and must be at least 1, since capacity - 1 would wrap around
// at 0. Longer text is cut: a 261-byte buffer takes 260 characters.
void CopyBounded(char* out, size_t capacity, const std::string& text) {
    size_t n = std::min(text.size(), capacity - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

// The running program's file name.
std::string ModuleFileName() {
    // A result that fills the whole buffer means the path was cut, so it is answered as empty,
    // just like a failed call.
    char path[MAX_PATH + 1];
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    return n > 0 && n < sizeof path ? std::string(path, n) : std::string();
}

// The configuration file: the given name (the default when empty) below the install
// folder, else in the program's folder; the name buffer ends up holding the path that
// opened, or the one tried first.
bool ConfigurationFileFound() {
    // The name is copied out first, because the same buffer is overwritten with the path below.
    std::string name = gCommandLineConfigName[0] ? gCommandLineConfigName : kDefaultConfigName;
    std::string found;
    // The file is opened only to learn whether and where it exists; the descriptor is closed again
    // at once.
    int fd = FileSearchOpen(name.c_str(), 0, &found);
    if (fd >= 0)
        FileClose(fd);
    else
        found = name[0] == '/' ? name : HostInstallFolder() + name;
    CopyBounded(gCommandLineConfigName, sizeof gCommandLineConfigName, found);
    // Set on failure too; the reads of the [Windows] section in this file go through this path.
    gConfigFileName = gCommandLineConfigName;
    return fd >= 0;
}

// Both window classes share the icon and the black background and differ in style and procedure.
// False means the class was not registered, so no window of it can be made.
bool RegisterShellClass(HINSTANCE instance, const char* name, UINT style, WNDPROC procedure) {
    WNDCLASSA c{};
    c.style = style;
    c.lpfnWndProc = procedure;
    c.hInstance = instance;
    c.hIcon = LoadIconA(instance, "myicon");
    c.hbrBackground = GetStockObject(BLACK_BRUSH);
    c.lpszClassName = name;
    return CompatRegisterClassA(&c) != 0;
}

// Undoes the loading window and the single-copy guard when start-up is given up. Each handle is
// set to null afterwards, so a second call does nothing.
void EndStartUp() {
    if (gLoadingWindow != nullptr)
        DestroyWindow(gLoadingWindow);
    gLoadingWindow = nullptr;
    if (gSingleInstanceMutex != nullptr)
        CloseHandle(gSingleInstanceMutex);
    gSingleInstanceMutex = nullptr;
}

// A per-user folder the program cannot write loses something without a word unless it is
// said once at start-up: the single-copy guard lives in the scratch folder, the saved
// games in the save folder.
void ReportUnwritableFolders(bool guardLost) {
    std::string scratch, save;
    const bool scratchKnown = ScratchFolder(scratch, true);
    // HostFolderWritable is asked only when a folder is known. A missing guard gives the same
    // warning even if the folder can be written.
    if (guardLost || !scratchKnown || !HostFolderWritable(scratch.c_str())) {
        const std::string text =
            "The scratch folder " + (scratchKnown ? scratch : std::string("(none is set)")) +
            " cannot be written. Nothing keeps a second copy of the game from starting.";
        MessageBoxA(nullptr, text.c_str(), kGameCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
    }
    // Checked independently of the scratch folder, so both warnings can appear. Neither stops the
    // start-up.
    const bool saveKnown = SaveFolder(save, true);
    if (!saveKnown || !HostFolderWritable(save.c_str())) {
        const std::string text = "The save folder " +
                                 (saveKnown ? save : std::string("(none is set)")) +
                                 " cannot be written. Games cannot be saved.";
        MessageBoxA(nullptr, text.c_str(), kGameCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
    }
}

[[noreturn]] void DisplayNotSupported(const char* text) {
    // The display driver's name from system.ini, whose keys stand at their defaults.
    MessageBoxA(nullptr, text, "none", MB_OK | MB_ICONHAND);
    // KernelExit must not return here, because this function is declared noreturn and CheckDisplay
    // relies on that.
    KernelExit(1, text);
}

} // namespace

int ShowDialog(int templateNumber) {
    // The result is the button number testDlgProc hands to EndDialog. The templates must have been
    // registered and gInstance set before this call.
    intptr_t r = DialogBoxParamA(gInstance, MAKEINTRESOURCEA(static_cast<WORD>(templateNumber)),
                                 nullptr, testDlgProc, 0);
    return r == IDCANCEL ? 0 : 1;
}

intptr_t testDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    // Only the low 16 bits of the message number are compared.
    switch (message & 0xFFFF) {
    case WM_INITDIALOG:
        // TRUE lets the dialog manager set the default keyboard focus.
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            // The check box is read while the dialog still exists, and for Cancel as well as OK,
            // so the choice to not be asked again also counts when the player quits.
            dacNoAsk = static_cast<int16_t>(SendDlgItemMessageA(dialog, 104, BM_GETCHECK, 0, 0));
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

// Template 100 offers a choice and has the check box with number 104 that testDlgProc reads;
// template 200 has only OK, as the program ends after it.
void RegisterStartupDialogs() {
    HostRegisterDialogTemplate(
        100, HostDialogTemplate{kGameCaption,
                                "No digital sound device could be opened. The game can go on "
                                "without digital sound and speech.",
                                {{IDOK, "Continue"}, {IDCANCEL, "Quit"}},
                                104,
                                "Do not ask again"});
    HostRegisterDialogTemplate(
        200, HostDialogTemplate{kGameCaption,
                                "Vexholt in Belmor needs a digital sound device, and none could "
                                "be opened. The game will end now.",
                                {{IDOK, "OK"}},
                                0,
                                ""});
}

// Splits the command line at spaces into the token table, picks the configuration file from the
// tokens, records the program's folder and then looks for the file. Ends the program when the file
// cannot be opened. Quotes have no special meaning, so a path with a space becomes two tokens.
void ReadCommandLine(const char* commandLine) {
    // Tokens: at most 9, their texts together within the 128-byte text, each cut to the
    // room left and always terminated; tokens beyond that are dropped.
    gTokenCount = 1;
    // Clears pointers from an earlier call; entry 0 stays null because filling starts at 1.
    std::fill(std::begin(gTokenTable), std::end(gTokenTable), nullptr);
    size_t used = 0;
    const char* p = commandLine ? commandLine : "";
    while (*p != '\0') {
        while (*p == ' ')
            ++p;
        // Decided once per token. A single token of 200 characters keeps its first 127, its
        // terminator takes byte 127, used becomes 128, and later tokens find no room.
        bool room = gTokenCount < kTokenTableSize && used < kTokenTextSize;
        if (room)
            gTokenTable[gTokenCount] = gTokenText + used;
        while (*p != '\0' && *p != ' ') {
            // The last byte is held back for the terminator.
            if (room && used < kTokenTextSize - 1)
                gTokenText[used++] = *p;
            // Moves on even when the character is dropped, or the loop would never reach the end
            // of the line.
            ++p;
        }
        if (room) {
            gTokenText[used++] = '\0';
            ++gTokenCount;
        }
    }
    gCommandLineConfigName[0] = '\0';
    for (int i = 1; i < gTokenCount; ++i) {
        const char* token = gTokenTable[i];
        // An existing file keeps its own spelling: it is opened by its host path.
        if (std::string file = CommandLineFile(token); !file.empty()) {
            CopyBounded(gCommandLineConfigName, sizeof gCommandLineConfigName, file);
            continue;
        }
        // Options stay in the token table, which RunApplication receives, but never name the
        // configuration file.
        if (token[0] == '-' || token[0] == '/')
            continue;
        // A later name replaces an earlier one. With "-c5 game.cfg" and no such file found by
        // CommandLineFile, the option is passed over and the name becomes GAME.CFG.
        CopyBounded(gCommandLineConfigName, sizeof gCommandLineConfigName, token);
        for (char* c = gCommandLineConfigName; *c; ++c)
            *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    }
    // Allocated on the first call only; later calls refill the same 260 bytes.
    if (gProgramFolder == nullptr)
        gProgramFolder = static_cast<char*>(ZilAlloc(260, "Zilwin", 970));
    std::string module = ModuleFileName();
    size_t cut = module.find_last_of("\\/");
    CopyBounded(gProgramFolder, 260,
                cut == std::string::npos ? std::string() : module.substr(0, cut + 1));

    // Must come after the token loop, since it searches for the name chosen there and replaces it
    // with the path tried, which the message then shows.
    if (!ConfigurationFileFound()) {
        std::string text = std::string("Can't open configuration file ") + gCommandLineConfigName +
                           ".\nPlease run Setup.";
        std::vector<char> buffer(text.begin(), text.end());
        // The vector holds only the characters of the text, so the terminator has to be added by
        // hand.
        buffer.push_back('\0');
        ShowMessageBox(buffer.data(), "Error");
        KernelExit(1, text);
    }
}

// Answers 1 when the game may go on and 0 when the player cancels. Needs gConfigFileName, so
// ReadCommandLine has to run first.
int CheckGameDisc() {
    char drive[16];
    // Without a "CD:" entry the drive is empty and no disc is asked for.
    GetPrivateProfileStringA("Windows", "CD:", "", drive, sizeof drive, gConfigFileName.c_str());
    if (drive[0] == '\0')
        return 1;
    std::string folder = std::string(drive) + "\\resource\\";
    for (;;) {
        // One of the three films is enough. With the drive "D:" the first path tried is
        // D:\resource\1000.VMD.
        for (const char* movie : {"1000.VMD", "5000.VMD", "8500.VMD"})
            if (FileExists((folder + movie).c_str()))
                return 1;
        int answer =
            MessageBoxA(nullptr, "Please insert a Vexholt in Belmor CD into your CD-ROM drive.",
                        kGameCaption, MB_ICONWARNING | MB_RETRYCANCEL | MB_TASKMODAL);
        if (answer == IDCANCEL)
            return 0;
    }
}

// Fills in the display facts and turns off the sound and DirectDraw settings the machine cannot
// meet. It must run before RunApplication, because the application object reads these flags when
// it makes its managers.
void CheckDisplay() {
    std::string reason;
    if (!HostDisplayReady(reason)) {
        const std::string text = "No display could be opened (" + reason +
                                 "). To run without a display, start the program with the "
                                 "environment variable BELMOR_BACKEND=headless.";
        MessageBoxA(nullptr, text.c_str(), kGameCaption, MB_OK | MB_ICONHAND | MB_TASKMODAL);
        KernelExit(1, text);
    }
    HDC info = CreateICA("Display", nullptr, nullptr, nullptr);
    int caps = CompatGetDeviceCaps(info, RASTERCAPS);
    // Depth is capped at 24 bits, so a 32-bit display with one plane counts as 1 << 24, or
    // 16777216 colours, while 8 bits and one plane give 256.
    int bits = std::min(CompatGetDeviceCaps(info, BITSPIXEL), 24);
    int planes = CompatGetDeviceCaps(info, PLANES);
    DeleteDC(info);
    // The clamp keeps the shift within what a 32-bit int can hold.
    int shift = std::clamp(bits * planes, 0, 30);
    displayColors = 1 << shift;
    // A device without a palette counts as true colour, and MakePaletteMgr chooses its manager by
    // this flag.
    trueColorDisplay = (caps & RC_PALETTE) ? 0 : 1;
    if (displayColors < 256)
        DisplayNotSupported("Your current display driver is not supported by this game.  We "
                            "require a driver which can display at least 256 colors.  You can "
                            "install a different driver by selecting the appropriate options "
                            "from Windows Setup.");
    if (displayColors > 256 && !allowtruecolor)
        DisplayNotSupported("Your current display driver is not supported by this game.  We "
                            "require a driver which can display exactly 256 colors.  You can "
                            "install a different driver by selecting the appropriate options "
                            "from Windows Setup.");
    // The wave driver of system.ini stands at its default ("none").
    es688Driver = lstrcmpiA("none", "es688win.drv") == 0 ? 1 : 0;

    // Plain mono sound, 8 bits at 11025 samples a second: one byte per sample, hence 11025 bytes a
    // second and a block size of 1.
    WAVEFORMATEX format{WAVE_FORMAT_PCM, 1, 11025, 11025, 1, 8, 0};
    HWAVEOUT device = nullptr;
    MMRESULT result = waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL);
    if (result == MMSYSERR_NOERROR) {
        // The device was opened only as a test and must be given back before the real audio
        // manager needs it.
        waveOutClose(device);
    } else {
        // Without requiredac or confirmdac the game goes on without digital sound and says
        // nothing.
        useaudio = 0;
        if (requiredac || confirmdac) {
            char text[150];
            if (waveOutGetErrorTextA(result, text, sizeof text) == MMSYSERR_NOERROR)
                MessageBoxA(nullptr, text, "waveOutOpen", MB_OK);
        }
        // Wins over confirmdac, because KernelExit ends the program before the question is asked.
        if (requiredac) {
            ShowDialog(200);
            KernelExit(1, "A digital sound device is required");
        }
        if (confirmdac) {
            int r = ShowDialog(100);
            // A null value deletes the key from the configuration file. This happens before the
            // answer is looked at, so it is kept even when the player quits.
            if (dacNoAsk)
                WritePrivateProfileStringA("Windows", "confirmdac", nullptr,
                                           gConfigFileName.c_str());
            if (r == 0)
                KernelExit(1, "Cancelled without digital sound");
        }
    }
    // A probe supplied through the shell services takes the place of the built-in one.
    const int directSound = gShellServices.probeDirectSound != nullptr
                                ? gShellServices.probeDirectSound()
                                : DSoundAudioMgr::Probe();
    // The probes can only turn a setting off; one that is already 0 stays 0.
    if (useDirectSound && !directSound)
        useDirectSound = 0;
    if (useDirectDraw && !ProbeDirectDraw())
        useDirectDraw = 0;
}

// Answers 1 when ddraw.dll loads and has the DirectDrawCreate entry point; no DirectDraw object is
// made.
int ProbeDirectDraw() {
    HMODULE module = CompatLoadLibraryA("ddraw.dll");
    if (module == nullptr)
        return 0;
    if (GetProcAddress(module, "DirectDrawCreate") == nullptr) {
        FreeLibrary(module);
        return 0;
    }
    return 1;
}

// The answer 0 makes ZilApp::Init clear useDirectDraw, so its tear-down then passes over
// CloseDirectDraw.
int OpenDirectDraw() {
    return 0;
} // no DirectDraw object can be created

void CloseDirectDraw() {}

// Called as the last freeing step of the application's tear-down, after the managers are gone.
void FreeHeapAndDlls() {
    if (gShellServices.freeKernelHeap)
        gShellServices.freeKernelHeap();
    for (WinDll& dll : gWinDlls) {
        if (dll.module != nullptr)
            FreeLibrary(dll.module);
        // A null module marks the entry as free for FindFreeWinDllSlot and keeps a second call
        // from freeing the library again.
        dll.module = nullptr;
    }
}

// Each return answers 0, even when start-up is refused.
int WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    OSVERSIONINFOA version{};
    // GetVersionExA needs the structure's size filled in before the call.
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    if (version.dwPlatformId == VER_PLATFORM_WIN32s) {
        // On Win32s a running copy is recognised by its window classes, either the loading window
        // or a game window.
        if (FindWindowA("BelmorLoadingWindow", nullptr) || FindWindowA("ZilWin", nullptr)) {
            MessageBoxA(GetFocus(), "Attempting to run multiple Morvek games!", "Morvek", MB_OK);
            return 0;
        }
    } else {
        gSingleInstanceMutex = CreateMutexA(nullptr, TRUE, "MorvekMutex");
        // The error code must be read straight after the call, because CreateMutexA returns a
        // valid handle even when the mutex already existed.
        if (GetLastError() == ERROR_ALREADY_EXISTS) {
            MessageBoxA(GetFocus(), "Attempting to run multiple Morvek games!", "Morvek", MB_OK);
            CloseHandle(gSingleInstanceMutex);
            gSingleInstanceMutex = nullptr;
            return 0;
        }
        // A mutex that could not be made does not stop the start; the player is only warned.
        ReportUnwritableFolders(gSingleInstanceMutex == nullptr);
    }
    gInstance = instance;
    RegisterStartupDialogs();
    if (!RegisterShellClass(instance, "BelmorLoadingWindow", CS_OWNDC | CS_NOCLOSE, LoadingWndProc))
        return 0;

    int width = CompatGetSystemMetrics(SM_CXSCREEN);
    int height = CompatGetSystemMetrics(SM_CYSCREEN);
    // Half the window's 160 x 120 size is subtracted to centre it: on a 640 x 480 screen it stands
    // at 240, 180.
    gLoadingWindow = CompatCreateWindowExA(
        WS_EX_TOOLWINDOW, "BelmorLoadingWindow", "Loading Vexholt in Belmor", WS_POPUP,
        width / 2 - 80, height / 2 - 60, 160, 120, nullptr, nullptr, instance, nullptr);
    // Without a loading window the start goes on, but the colour question below is not asked.
    if (gLoadingWindow != nullptr) {
        ShowWindow(gLoadingWindow, SW_SHOWNORMAL);
        UpdateWindow(gLoadingWindow);
        HDC dc = GetDC(gLoadingWindow);
        // NUMCOLORS is -1 on devices with more than 8 bits per pixel.
        if (CompatGetDeviceCaps(dc, NUMCOLORS) == -1) {
            int answer = MessageBoxA(
                gLoadingWindow,
                "Your computer system is currently set to a video mode that supports more than "
                "256 colors.  When running Vexholt in Belmor in high or true color mode, you will "
                "notice unusual background colors and slow graphic performance.  Morvek "
                "recommends setting your computer to 256 colors for optimum game play.\n\nDo you "
                "wish to continue playing in high or true color mode anyway?",
                kGameCaption, MB_ICONWARNING | MB_YESNO);
            if (answer == IDNO) {
                ReleaseDC(gLoadingWindow, dc);
                EndStartUp();
                return 0;
            }
            // Sent directly, so the loading window is drawn again after the message box without
            // waiting for a message loop.
            SendMessageA(gLoadingWindow, WM_PAINT, 0, 0);
        }
        ReleaseDC(gLoadingWindow, dc);
    }

    gArrowCursor = LoadCursorA(nullptr, IDC_ARROW);
    gEmptyCursor = LoadCursorA(instance, "nullcur");
    SetCurrentCursor(gArrowCursor);
    if (!RegisterShellClass(instance, "ZilWin", CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_OWNDC,
                            MainWndProc))
        return 0;
    win4Shell = Win4ShellOfPlatform();
    ReadCommandLine(commandLine);
    ReadWindowsSection();
    if (!CheckGameDisc()) {
        EndStartUp();
        return 0;
    }
    if (gLoadingWindow != nullptr)
        SendMessageA(gLoadingWindow, WM_PAINT, 0, 0);
    for (HKEY key : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS,
                     HKEY_CURRENT_CONFIG, HKEY_DYN_DATA})
        RegFlushKey(key);
    // With the colour cursor, the system cursor is replaced by the "nullcur" one.
    if (colorcursor)
        SetCurrentCursor(gEmptyCursor);
    CheckDisplay();
    if (gShellServices.sizeKernelHeap)
        gShellServices.sizeKernelHeap();
    MSG message;
    // Handles the messages gathered so far without waiting for new ones, before the game takes
    // over.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // Returns only after the game has run; the single-copy mutex stays open until then.
    RunApplication(gTokenCount, gTokenTable);
    if (gSingleInstanceMutex != nullptr)
        CloseHandle(gSingleInstanceMutex);
    gSingleInstanceMutex = nullptr;
    if (HCURSOR old = CompatSetCursor(nullptr))
        DestroyCursor(old);
    return 0;
}
