// A clean host-window state for each test and a window procedure that records what it
// receives.
#pragma once

#include "winapi/HostWindows.h"
#include "winapi/Keyboard.h"
#include "winapi/MessageQueue.h"
#include "winapi/Window.h"

#include <gtest/gtest.h>
#include <vector>

struct Received {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class HostWindowTest : public ::testing::Test {
protected:
    // A derived fixture that overrides this must call it first, or it starts with the log of the
    // test before.
    void SetUp() override {
        HostResetWindows();
        HostKeyboardReset();
        Log().clear();
    }
    void TearDown() override {
        HostResetWindows();
        HostKeyboardReset();
    }

    // Static because the window procedure is a plain function with no fixture to reach; the log is
    // therefore shared by all tests in the process.
    static std::vector<Received>& Log() {
        static std::vector<Received> log;
        return log;
    }
    // Records before the default handling, so messages that handling sends to the same window
    // appear after the one that caused them.
    static LRESULT Recorder(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        Log().push_back({window, message, wParam, lParam});
        return DefWindowProcA(window, message, wParam, lParam);
    }
    static ATOM RegisterRecorder(const char* name, UINT style = 0) {
        WNDCLASSA c{};
        c.style = style;
        c.lpfnWndProc = Recorder;
        c.lpszClassName = name;
        return RegisterClassA(&c);
    }
    // The messages received of the given kinds, in order.
    static std::vector<UINT> Messages(std::initializer_list<UINT> kinds) {
        // The order is that of arrival, not of kinds: a log of 5, 3, 5 asked for {3, 5} gives 5,
        // 3, 5. A kind listed twice is reported twice.
        std::vector<UINT> out;
        for (const Received& r : Log())
            for (UINT k : kinds)
                if (r.message == k)
                    out.push_back(r.message);
        return out;
    }
    // Dispatches everything queued now.
    static void Drain() {
        MSG m;
        // Messages posted by a handler during the loop are dispatched too, since it ends only when
        // the queue is empty.
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
    }
};
