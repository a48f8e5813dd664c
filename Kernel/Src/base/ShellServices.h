// Services of other parts of the system that the window shell calls: the game's entry
// and window hooks, the movie, sound and MIDI players, the digital-audio manager, the
// script loader, the background loader, the graphics root's screens and the palette
// manager. Each part fills its entries when it starts; an
// entry that is not filled does nothing (answers 0), as the absent part would.
#pragma once

#include "winapi/WinTypes.h"

struct ShellServices {
    // The game.
    int (*gameMain)(int count, char** table) = nullptr;
    void (*gameCloseHook)(int screen) = nullptr;
    void (*gameSizeHook)(int screen, int code) = nullptr;
    void (*gameActivateHook)() = nullptr;
    void (*gameDeactivateHook)() = nullptr;
    void (*gameKeyMenuHook)() = nullptr;

    // Movies, sound and MIDI.
    void (*vmdSetPaused)(int flag) = nullptr;
    void (*vmdClose)() = nullptr;
    void (*pauseSound)(void* sound, int flag) = nullptr;
    void (*midiSuspend)() = nullptr;
    void (*midiResume)() = nullptr;
    void (*midiBufferDone)() = nullptr;
    void (*aviOnNotify)(int movie, LPARAM lParam) = nullptr;
    void (*initSound)() = nullptr;
    void (*shutdownSound)() = nullptr;
    int (*probeDirectSound)() = nullptr;
    void (*terminateRobot)() = nullptr;

    // The digital-audio manager, while one exists.
    void (*audioPauseDevice)() = nullptr;
    void (*audioResumeDevice)() = nullptr;
    void (*audioServiceDevice)() = nullptr;

    // The kernel heap: its sizing at start-up and its release at the end.
    void (*sizeKernelHeap)() = nullptr;
    void (*freeKernelHeap)() = nullptr;

    // Script loader and background resource loader.
    void (*loadRoomChunk)(int room) = nullptr;
    int (*loaderPending)() = nullptr;
    void (*loaderService)() = nullptr;

    // The graphics root's screens (present while the graphics root exists).
    int (*findScreen)(HWND window, int* index) = nullptr;
    int (*screenActive)(int screen) = nullptr;
    void (*setScreenActive)(int screen, int active) = nullptr;
    void (*minimizeMessage)(HWND window) = nullptr;
    void (*maximizeMessage)(HWND window) = nullptr;
    void (*restoreMessage)(HWND window) = nullptr;
    void (*closeMessage)(HWND window) = nullptr;
    void (*moveOrResize)(HWND window) = nullptr;
    void (*repaintEntireWindow)(HWND window) = nullptr;
    void (*deleteCelCache)() = nullptr;

    // The palette manager: realise its palette for a window.
    void (*realizePalette)(HWND window) = nullptr;
};

extern ShellServices gShellServices;
