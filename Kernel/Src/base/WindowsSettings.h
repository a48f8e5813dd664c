// The platform settings of the section "Windows" of the configuration file. Each is one
// process-wide value named as its key; ReadWindowsSection fills them all once at
// start-up (until then they hold their defaults).
#pragma once

#include <string>

// Texts.
extern std::string title;       // caption of the game window (80 characters)
extern std::string winPatchDir; // put in front of the "patchDir" values (50 characters)
extern std::string resMap;      // folder of the memory hint file (token 0, 50 characters)

// Numbers.
extern int synthtype; // from the first letter: B 11, H 7, A 0, M 12, C 20 (else 11)
extern int wwidth, wheight, borderpixels;
extern int reservek, zilmink, zilmaxk; // kilobytes
extern int DSoundMSec, AudioFeedMSec, AudioIOBytes;
extern int cursorviewadd;
extern int maxCursorSize; // rounded up to a multiple of 4
extern int forceppc;
extern int asynccheckfreq; // per second; 0 or less reads as 10
extern int pollInterval;   // milliseconds between message polls: 1000 / asynccheckfreq, >= 1
extern int monodisp;       // debug output channel
extern int reserveSize;
extern int cacheSize1, cacheSize2, cacheSize3;
extern int entrySize1, entrySize2, entrySize3;
extern int midiBuffSize[10]; // "midiBuffSize0" to "midiBuffSize9"

// Switches (1 on, 0 off).
extern int confirmdac, requiredac, confirmmidi, usemidi, useaudio, confirmredbook;
extern int titlebar, titlebarfixed, lockmain, lockaudio, showmem, shownews, doppctest;
extern int allowresize, allowtruecolor, trapclose, colorcursor, maximized, enableMidi;
extern int leakCheck, maxMemLockable, useDirectSound, smoothCursor, useDirectDraw;

// Reads every key from the configuration file (gConfigFileName, Config.h) in order, then
// applies the cross rules: "smoothCursor" off without "colorcursor", "doppctest" on
// when "forceppc" is set. A missing or empty "title" shows "Windows title not found".
void ReadWindowsSection();
// T or t: 1, F or f: 0, anything else (also a missing key): the default.
int ReadWindowsBool(const char* key, int defaultValue);
// The token of that index (0 = first) of the key's value split at blanks, '=', tabs,
// ';' and ','; 0 when the key is missing, its value starts with 'q', or there is no such
// token.
int ReadWindowsToken(const char* key, int index, std::string& out);
// The "zilmaxk" default for a physical memory size in bytes.
int DefaultZilmaxk(long long physicalBytes);
