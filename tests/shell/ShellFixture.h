// The game window with fake services of the parts the shell calls: every call is written
// to a log ("vmd 1", "close 0", ...).
#pragma once

#include "DisplayEmulation.h"
#include "EventMgr.h"
#include "InputManagers.h"
#include "MainWndProc.h"
#include "PollMessages.h"
#include "ShellServices.h"
#include "Singletons.h"
#include "TimeMgr.h"
#include "TrackedAlloc.h"
#include "WinMouse.h"
#include "WindowsSettings.h"

#include "winapi/HostClock.h"
#include "winapi/HostWindows.h"
#include "winapi/Keyboard.h"
#include "winapi/MessageQueue.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The log, the window and the active flag are static so that the lambdas in FakeServices, which
// capture nothing, can reach them. They outlive a single test for that reason, and SetUp has to
// give them fresh values each time.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostResetWindows();
        HostKeyboardReset();
        ResetMessagePoll();
        Log().clear();
        sActive = 1;
        mManagers = std::make_unique<InputManagers>(false);
        mEvents = mManagers->events;
        mSystemMouse = mManagers->systemMouse;
        // Saved before the changes below. TearDown puts the values back by index, so a variable
        // added here needs the same place there.
        mSaved = {enableMidi, pollInterval, trapclose, colorcursor, useDirectSound};
        enableMidi = 1; // no rate limit unless a test asks for it
        gameRunning = 1;
        // The fakes go in before the window is made, because creating a window already sends
        // messages to MainWndProc.
        FakeServices();
        // The coordinates in the tests depend on this size: the 640 x 480 picture is shown 1440 x
        // 1080, starting at x 240.
        HostSetScreenSize(1920, 1080);
        WNDCLASSA c{};
        c.style = CS_DBLCLKS | CS_OWNDC;
        c.lpfnWndProc = MainWndProc;
        c.lpszClassName = "ZilWin";
        CompatRegisterClassA(&c);
        sWindow = CompatCreateWindowExA(0, "ZilWin", "Game", 0, 0, 0, 650, 490, nullptr, nullptr,
                                        nullptr, nullptr);
        ASSERT_NE(sWindow, nullptr);
        // Drops what the creation of the window logged, so a test starts with an empty log.
        Log().clear();
    }
    void TearDown() override {
        // The game counts as stopped before the managers that take its input are destroyed.
        gameRunning = 0;
        mManagers.reset();
        HostResetWindows();
        ResetMessagePoll();
        // Takes the fakes out again, so that later code does not write to this log.
        gShellServices = ShellServices{};
        enableMidi = mSaved[0];
        pollInterval = mSaved[1];
        trapclose = mSaved[2];
        colorcursor = mSaved[3];
        useDirectSound = mSaved[4];
    }

    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    static void Note(const std::string& s) { Log().push_back(s); }
    static bool Logged(const std::string& s) {
        // Whole entries are compared, number included: "vmd 1" does not find "vmd 0", and "vmd"
        // alone finds nothing.
        for (const std::string& l : Log())
            if (l == s)
                return true;
        return false;
    }
    static int Count(const std::string& s) {
        int n = 0;
        for (const std::string& l : Log())
            n += l == s;
        return n;
    }

    static void FakeServices() {
        ShellServices& s = gShellServices;
        // Starts from default values, so a service without a fake below keeps nothing from an
        // earlier setup.
        s = ShellServices{};
        s.gameCloseHook = [](int screen) { Note("close " + std::to_string(screen)); };
        s.gameSizeHook = [](int screen, int code) {
            Note("size " + std::to_string(screen) + " " + std::to_string(code));
        };
        s.gameActivateHook = [] { Note("activate"); };
        s.gameDeactivateHook = [] { Note("deactivate"); };
        s.gameKeyMenuHook = [] { Note("keymenu"); };
        s.vmdSetPaused = [](int f) { Note("vmd " + std::to_string(f)); };
        s.pauseSound = [](void*, int f) { Note("sound " + std::to_string(f)); };
        s.midiSuspend = [] { Note("midi suspend"); };
        s.midiResume = [] { Note("midi resume"); };
        s.midiBufferDone = [] { Note("midi done"); };
        s.aviOnNotify = [](int movie, LPARAM) { Note("avi " + std::to_string(movie)); };
        s.audioPauseDevice = [] { Note("audio pause"); };
        s.audioResumeDevice = [] { Note("audio resume"); };
        s.audioServiceDevice = [] { Note("audio service"); };
        // The game window is screen 0 and is reported with 1. Any other window gets index -1 and
        // the result 0, which is how a test gets a window without a screen.
        s.findScreen = [](HWND w, int* index) {
            *index = w == sWindow ? 0 : -1;
            return w == sWindow ? 1 : 0;
        };
        // Both hooks share sActive whatever the screen number. A test can set it directly, and a
        // change the shell makes through setScreenActive is seen by its next query.
        s.screenActive = [](int) { return sActive; };
        s.setScreenActive = [](int, int a) { sActive = a; };
        s.minimizeMessage = [](HWND) { Note("minimize"); };
        s.maximizeMessage = [](HWND) { Note("maximize"); };
        s.restoreMessage = [](HWND) { Note("restore"); };
        s.closeMessage = [](HWND) { Note("closemsg"); };
        s.moveOrResize = [](HWND) { Note("moveorresize"); };
        s.repaintEntireWindow = [](HWND) { Note("repaint"); };
        s.realizePalette = [](HWND) { Note("palette"); };
    }

    // Goes around the queue and returns the procedure's own result, so no poll is needed.
    static LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessageA(sWindow, message, wParam, lParam);
    }

    // Assigned only when the creation call has returned, so messages sent during creation can't
    // count on findScreen knowing the window.
    static inline HWND sWindow = nullptr;
    static inline int sActive = 1;
    // Every pending kernel event, oldest first.
    std::vector<KernelEvent> Events() {
        // Get takes each event off the queue, so a second call returns only what has come in
        // since. Tests use this to check one step at a time.
        std::vector<KernelEvent> events;
        KernelEvent e;
        while (mEvents->Get(&e, kEventAll))
            events.push_back(e);
        return events;
    }

    std::unique_ptr<InputManagers> mManagers;
    // This pointer and the next are taken from mManagers in SetUp and must not be used once
    // TearDown has reset it.
    WinEventMgr* mEvents = nullptr;
    WinMouse* mSystemMouse = nullptr;
    std::vector<int> mSaved;
};
