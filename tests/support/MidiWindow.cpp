/*
 * Provides a window that passes buffer-done messages on to the shell's callback, and a loop that
 * moves the host clock and delivers what has been queued.
 */
#include "MidiWindow.h"

#include "ShellServices.h"

#include "winapi/HostClock.h"
#include "winapi/MessageQueue.h"
#include "winapi/Window.h"

namespace {

LRESULT DoneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The callback may be unset; the message gets default handling either way.
    if (message == MM_MOM_DONE && gShellServices.midiBufferDone)
        gShellServices.midiBufferDone();
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

HWND MakeMidiWindow() {
    WNDCLASSA c{};
    c.lpfnWndProc = DoneProc;
    c.lpszClassName = "MidiMainWindow";
    RegisterClassA(&c); // a class already there stays
    return CreateWindowExA(0, "MidiMainWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                           nullptr, nullptr);
}

void RunMidiClock(DWORD ms, DWORD step) {
    // Step must be above zero. The clock moves in whole steps, so 25 ms in steps of 10 advances it
    // by 30.
    for (DWORD t = 0; t < ms; t += step) {
        HostClockAdvance(step);
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&m);
    }
}
