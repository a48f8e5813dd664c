#include "PollMessages.h"

#include "KernelExit.h"
#include "ShellCursors.h"
#include "ShellServices.h"
#include "Singletons.h"
#include "TrackedAlloc.h"
#include "WinMouse.h"
#include "WindowsSettings.h"

#include "DisplayEmulation.h"
#include "winapi/MessageQueue.h"

int gamePaused = 0;
int es688Driver = 0;

namespace {

int gPollDepth = 0;
uint32_t gNextPollTime = 0;
HCURSOR gLastSetCursor = nullptr;
bool gAudioPaused = false; // PauseGame paused the digital audio
MSG gMessage;

// Counts a pump in progress, also when a fatal end leaves it.
struct DepthGuard {
    DepthGuard() { ++gPollDepth; }
    ~DepthGuard() { --gPollDepth; }
};

void Handle(const MSG& message) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
}

} // namespace

int PollDepth() {
    return gPollDepth;
}

void ResetMessagePoll() {
    gamePaused = 0;
    gPollDepth = 0;
    gNextPollTime = 0;
    gLastSetCursor = nullptr;
    gAudioPaused = false;
}

void PollMessages() {
    if (smoothCursor && gCurrentCursor != gLastSetCursor) {
        CompatSetCursor(gCurrentCursor);
        gLastSetCursor = gCurrentCursor;
    }
    // A pointer move recorded off the main thread reaches the mouse here.
    if (gMouse != nullptr)
        gMouse->RunRecordedMove();
    DepthGuard depth;
    while (gamePaused) {
        BOOL got = GetMessageA(&gMessage, nullptr, 0, 0);
        if (got == 0)
            KernelExit(1, "WM_QUIT");
        if (got < 0) // nothing can arrive any more (headless): waiting would never end
            KernelExit(1, "The message queue has no message to wait for");
        Handle(gMessage);
    }
    if (!useDirectSound && gShellServices.audioServiceDevice)
        gShellServices.audioServiceDevice();
    if (gShellServices.loaderPending && gShellServices.loaderPending() &&
        gShellServices.loaderService)
        gShellServices.loaderService();
    if (!enableMidi || es688Driver) {
        uint32_t now = ClockMilliseconds();
        // Compared as a wrapped difference, so the limit still works after the
        // millisecond clock wraps.
        if (static_cast<int32_t>(gNextPollTime - now) > 0)
            return;
        gNextPollTime = now + static_cast<uint32_t>(pollInterval > 0 ? pollInterval : 1);
    }
    while (PeekMessageA(&gMessage, nullptr, 0, 0, PM_REMOVE)) {
        if (gMessage.message == WM_QUIT)
            KernelExit(1, "WM_QUIT");
        Handle(gMessage);
    }
}

void PauseGame() {
    if (!gameRunning || gamePaused)
        return;
    if (gShellServices.vmdSetPaused)
        gShellServices.vmdSetPaused(1);
    gamePaused = 1;
    if (gPollDepth != 0 && gShellServices.audioPauseDevice) {
        gShellServices.audioPauseDevice();
        gAudioPaused = true;
    }
    if (gShellServices.pauseSound)
        gShellServices.pauseSound(nullptr, 1);
    if (gShellServices.midiSuspend)
        gShellServices.midiSuspend();
}

void ResumeGame() {
    if (!gameRunning || gamePaused != 1)
        return;
    if (gShellServices.vmdSetPaused)
        gShellServices.vmdSetPaused(0);
    gamePaused = 0;
    // Exactly what the pause did: the digital audio only when the pause paused it.
    if (gAudioPaused) {
        gAudioPaused = false;
        if (gShellServices.audioResumeDevice)
            gShellServices.audioResumeDevice();
    }
    if (gShellServices.midiResume)
        gShellServices.midiResume();
    if (gShellServices.pauseSound)
        gShellServices.pauseSound(nullptr, 0);
}
