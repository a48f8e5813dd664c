// The kernel's input managers for a test: a time manager on the virtual clock, the Windows
// event manager with its keyboard object, and both mice (the platform-cursor one in use).
#pragma once

#include "EventMgr.h"
#include "InputManagers.h"
#include "ShellCursors.h"
#include "Singletons.h"
#include "TimeMgr.h"
#include "WinKeyMap.h"
#include "WinMouse.h"

#include "winapi/Cursor.h"
#include "winapi/HostClock.h"
#include "winapi/Keyboard.h"
#include "winapi/MessageQueue.h"
#include "winapi/Window.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Window n of the test (a plain window of the host layer, made on first use).
inline HWND FakeWindow(uintptr_t n) {
    static HWND windows[8] = {};
    HWND& w = windows[n % 8];
    if (w == nullptr || !IsWindow(w)) {
        WNDCLASSA c{};
        c.lpfnWndProc = DefWindowProcA;
        c.lpszClassName = "InputTestWindow";
        RegisterClassA(&c); // fails harmlessly once registered
        w = CreateWindowExA(0, "InputTestWindow", "", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr,
                            nullptr, nullptr);
    }
    return w;
}

// A cursor of the host layer for tests that switch cursors.
inline HCURSOR TestCursor() {
    static const BYTE andMask[2] = {0xFF, 0xFF}, xorMask[2] = {0, 0};
    return CreateCursor(nullptr, 0, 0, 1, 1, andMask, xorMask);
}

class InputTest : public ::testing::Test {
protected:
    explicit InputTest(bool softwareCursor = false) : mSoftwareCursor(softwareCursor) {}

    void SetUp() override {
        HostKeyboardReset();
        ReleaseCapture();
        mManagers = std::make_unique<InputManagers>(mSoftwareCursor);
        mTime = mManagers->time;
        mEvents = mManagers->events;
        mSystemMouse = mManagers->systemMouse;
        mColorMouse = mManagers->colorMouse;
        // The shared mouse state starts inside, no button down, at 0, 0.
        gMouse->HandleMessage(WM_MOUSEMOVE, {0, 0}, FakeWindow(1));
        gMouse->HandleMessage(WM_LBUTTONUP, {0, 0}, FakeWindow(1));
        WinMouse::ClearCaptureChanged();
        Drain();
    }

    void TearDown() override {
        mManagers.reset();
        WinMouse::SetGameAreaLookup(nullptr);
        HostKeyboardReset();
    }

    // Every pending event, oldest first.
    std::vector<KernelEvent> Drain() {
        std::vector<KernelEvent> events;
        KernelEvent e;
        while (mEvents->Get(&e, kEventAll))
            events.push_back(e);
        return events;
    }

    KernelEvent Key(UINT message, WPARAM vk, LPARAM data, int expectedResult = 1) {
        EXPECT_EQ(expectedResult,
                  mEvents->GetKeyMap()->HandleKey(message, vk, data, FakeWindow(1)));
        std::vector<KernelEvent> events = Drain();
        EXPECT_EQ(expectedResult ? 1u : 0u, events.size());
        return events.empty() ? KernelEvent() : events.front();
    }

    bool mSoftwareCursor;
    std::unique_ptr<InputManagers> mManagers;
    WinTimeMgr* mTime = nullptr;
    WinEventMgr* mEvents = nullptr;
    WinMouse* mSystemMouse = nullptr;
    WinColorMouse* mColorMouse = nullptr;
};
