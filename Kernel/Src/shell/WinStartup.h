// The program's start-up on the Windows shell: the single-instance guard, the loading
// window, the display and wave-device checks, the command line, the disc check, the sound
// dialogs and the hand-over to the application object. What it learns about the display
// is in StartupState.h.
#pragma once

#include "winapi/WinTypes.h"

#include <cstdint>
#include <string>

extern HWND gLoadingWindow; // null when none; the game entry destroys it
extern HANDLE gSingleInstanceMutex;
extern int16_t dacNoAsk; // the check box of the sound dialog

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
