// What the start-up learns about the process and the display before the managers are
// made; every layer reads it.
#pragma once

#include "winapi/WinTypes.h"

extern HINSTANCE gInstance;
extern int win4Shell;        // 1 when the platform's major version is 4 or more
extern int displayColors;    // 2 ^ (bits per pixel, at most 24, x planes)
extern int trueColorDisplay; // 1 when the display has no hardware palette

// What the start-up sets win4Shell to: 1 when the platform's major version is 4 or more.
int Win4ShellOfPlatform();
