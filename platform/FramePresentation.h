// Frame presentation: each game window has a presentation (a device with a 640 x 480
// main surface, a 320 x 240 half surface and a 640 x 480 overlay surface) placed in the
// letter-box rectangle of the window, and the bitmap-to-device copy that converts 8-bit
// rows through the frame's colour table into the main surface.
#pragma once

#include "Pixdx3D.h"
#include "winapi/Gdi.h"

#include <string>

struct Presentation {
    HWND window = nullptr;
    RECT screen{}; // 0, 0, real screen width, height
    RECT rect{};   // the 640 x 480 picture fitted into the screen
    PIXDX3D device = nullptr;
    PIXDX3DSURFACE main = nullptr;
    PIXDX3DSURFACE half = nullptr;
    PIXDX3DSURFACE overlay = nullptr;
    int displayMode = -1; // 0: main alone; 1: main, half, overlay
    uint32_t colours[256] = {};
    RGBQUAD table[256] = {}; // the bitmap colour table `colours` was made from
    bool tableValid = false;
    int batchDepth = 0;       // open PresentationBatch scopes
    bool batchLocked = false; // the device is locked for the open batch
};

// The 640 x 480 picture fitted into a W x H screen, keeping 4:3.
RECT LetterBoxRect(int screenWidth, int screenHeight);

// Makes the presentation of a game window (ends the program when the presentation
// library fails). Each game window gets its own.
void CreatePresentation(HWND window, int screenWidth, int screenHeight);
// Releases the window's presentation (called when the window goes).
void ReleasePresentation(HWND window);
Presentation* PresentationOf(HWND window);
// The presentation of the game window created last (nullptr before the first).
Presentation* GamePresentation();
void SetDisplayMode(Presentation& presentation, int mode);

// Gathers the bitmap copies made to a window's device context while it lives into one
// presentation: the device is locked at the first copy and the picture is shown once, at
// the end of the outermost batch, instead of once per copy.
class PresentationBatch {
public:
    explicit PresentationBatch(HDC context);
    ~PresentationBatch();
    PresentationBatch(const PresentationBatch&) = delete;
    PresentationBatch& operator=(const PresentationBatch&) = delete;

private:
    HWND mWindow = nullptr;
};

int CompatSetDIBitsToDevice(HDC context, int x, int y, DWORD width, DWORD height, int sourceX,
                            int sourceY, UINT startScan, UINT scanLines, const void* bits,
                            const BITMAPINFO* info, UINT colourUse);

// Shows "text (0xCODE)" in a stop box with the caption and ends the process at once
// with exit code 1, without the tear-down: through the fatal end when one is set, else
// (or when it returns) by writing the text to stderr and ending the process here.
[[noreturn]] void FatalPresentationError(const char* caption, const char* text, uint32_t code);

// The program's immediate end after a presentation failure, given the exit code and the
// text shown. Installs it (nullptr removes it) and returns the previous one.
using PresentationFatalEnd = void (*)(int code, const std::string& text);
PresentationFatalEnd SetPresentationFatalEnd(PresentationFatalEnd end);
