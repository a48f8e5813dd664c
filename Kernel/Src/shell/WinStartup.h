// The program's start-up on the Windows shell: the single-instance guard, the loading
// window, the display and wave-device checks, the command line, the disc check and the
// hand-over to the application object; also the message boxes and the sound dialogs
// that the rest of the kernel uses.
#pragma once

#include "winapi/WinTypes.h"

#include <cstdint>
#include <string>

extern HINSTANCE gInstance;
extern HWND gLoadingWindow; // null when none; the game entry destroys it
extern HANDLE gSingleInstanceMutex;
extern int win4Shell;        // 1 when the platform's major version is 4 or more
extern int displayColors;    // 2 ^ (bits per pixel, at most 24, x planes)
extern int trueColorDisplay; // 1 when the display has no hardware palette
extern int16_t dacNoAsk;     // the check box of the sound dialog

// The command line: entry 0 is never filled, the count starts at 1.
constexpr int kTokenTableSize = 10;
constexpr int kTokenTextSize = 128;
extern char* gTokenTable[kTokenTableSize];
extern int gTokenCount;
extern char gTokenText[kTokenTextSize];
// The configuration file named on the command line (upper case; empty when none), and
// after the check the path that was tried.
extern char gCommandLineConfigName[261];
// The program's folder, up to and including its last separator (260 bytes, tracked).
extern char* gProgramFolder;

int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCode);
void ReadCommandLine(const char* commandLine);
int CheckGameDisc();
void CheckDisplay();
// OK box (task-modal, no owner); the text is turned from OEM to ANSI in place.
int ShowMessageBox(char* text, const char* caption);
// Yes/No box: 1 when the answer was No, else 0.
int ShowYesNoBox(char* text, const char* caption);
// 0 when the dialog ended with Cancel, else 1 (also when it could not be shown).
int ShowDialog(int templateNumber);
intptr_t testDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT LoadingWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
int ProbeDirectDraw();
int OpenDirectDraw();
void CloseDirectDraw();
// Frees the kernel heap and every library the script call loaded.
void FreeHeapAndDlls();
// Registers the program's dialog templates 100 and 200 (done by WinMain).
void RegisterStartupDialogs();
