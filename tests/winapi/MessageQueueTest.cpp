/*
 * Checks what the message queue hands out, and in which order, for posted messages and for input
 * from the host. Each test creates a window of a recording class, queues something for it, and
 * then either takes the messages one by one or drains the queue and compares what the window
 * received. Input takes effect in two steps: a host call queues it, and state such as the keys
 * follows when the message is taken out. The order of calls within a test is therefore part of
 * what it checks.
 */
#include "HostWindowFixture.h"

#include "winapi/Cursor.h"
#include "winapi/Gdi.h"

TEST_F(HostWindowTest, QueueHandsOutPostedThenPaintThenQuit) {
    RegisterRecorder("Plain");
    HWND w = CreateWindowExA(0, "Plain", "t", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr,
                             nullptr);
    ShowWindow(w, SW_SHOWNORMAL); // needs painting now
    // The quit request is made before the two messages are posted and must still come out last,
    // after them and after the painting.
    PostQuitMessage(3);
    PostMessageA(w, WM_USER + 1, 1, 2);
    PostMessageA(w, WM_USER + 2, 0, 0);

    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.message, WM_USER + 1u); // not removed: seen again
    // The first message is not in the filter's range and stays queued, so the unfiltered call
    // below still finds it.
    ASSERT_TRUE(PeekMessageA(&m, nullptr, WM_USER + 2, WM_USER + 2, PM_REMOVE));
    EXPECT_EQ(m.message, WM_USER + 2u); // a filter skips ahead
    ASSERT_EQ(GetMessageA(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.message, WM_USER + 1u);
    EXPECT_EQ(m.wParam, 1u);
    ASSERT_EQ(GetMessageA(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.message, static_cast<UINT>(WM_PAINT)); // painting before the quit request
    // Until the window is validated the queue would offer WM_PAINT again and never get to the quit
    // request.
    DispatchMessageA(&m);                              // the default validates
    // FALSE is the answer for WM_QUIT, which ends a usual message loop; wParam carries the exit
    // code 3. The request is handed out once, so the queue is empty afterwards.
    ASSERT_EQ(GetMessageA(&m, nullptr, 0, 0), FALSE);
    EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(m.wParam, 3u);
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(HostWindowTest, KeyStateFollowsKeyMessagesAsTheyLeaveTheQueue) {
    RegisterRecorder("Plain");
    HWND w =
        CreateWindowExA(0, "Plain", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HostKeyInput(w, true, VK_LEFT, 0x4B, true, false);
    // A key that is down has the top bit of its state set, which makes the value negative; zero or
    // more means up.
    EXPECT_GE(GetKeyState(VK_LEFT), 0) << "still queued";
    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(m.wParam, static_cast<WPARAM>(VK_LEFT));
    // Bits 16 to 23 hold the scan code and bit 24 marks an extended key.
    EXPECT_EQ((m.lParam >> 16) & 0xFF, 0x4B);
    EXPECT_EQ((m.lParam >> 24) & 1, 1);
    EXPECT_LT(GetKeyState(VK_LEFT), 0);
    HostKeyInput(w, false, VK_LEFT, 0x4B, true, false);
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_KEYUP));
    // Shifting as an unsigned value leaves just bits 31 and 30, and 3 means both are set.
    EXPECT_EQ(static_cast<uint32_t>(m.lParam) >> 30, 3u); // previous state down, key up
    EXPECT_GE(GetKeyState(VK_LEFT), 0);
}

namespace {
int gIdleCalls = 0;
HWND gIdleWindow = nullptr;
// Counts every call but posts on the first one alone, so the second wait finds nothing to come.
void PostOnce(void*) {
    if (gIdleCalls++ == 0)
        PostMessageA(gIdleWindow, WM_USER, 7, 0);
}
} // namespace

TEST_F(HostWindowTest, WaitingWithNothingToComeFailsHeadless) {
    RegisterRecorder("Plain");
    gIdleWindow =
        CreateWindowExA(0, "Plain", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    gIdleCalls = 0;
    HostSetIdleHook(PostOnce, nullptr);
    MSG m;
    // The queue is empty, so the wait calls the hook, which posts the message with 7. The next
    // wait calls it a second time, gets nothing and answers -1 instead of blocking for good.
    ASSERT_EQ(GetMessageA(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.wParam, 7u);
    EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), -1);
    EXPECT_EQ(gIdleCalls, 2);
}

TEST_F(HostWindowTest, FocusAndUserRequestsQueueTheSystemsMessages) {
    RegisterRecorder("Plain");
    HWND w =
        CreateWindowExA(0, "Plain", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    const std::initializer_list<UINT> focus = {WM_ACTIVATEAPP, WM_ACTIVATE, WM_SETFOCUS,
                                               WM_KILLFOCUS};
    HostFocusInput(w, true);
    HostFocusInput(w, true); // no change: nothing more
    Drain();
    EXPECT_EQ(Messages(focus), (std::vector<UINT>{WM_ACTIVATEAPP, WM_ACTIVATE, WM_SETFOCUS}));
    EXPECT_EQ(GetFocus(), w);
    // Emptied so that entry 0 below is the first message of losing the focus.
    Log().clear();
    HostFocusInput(w, false);
    Drain();
    // The order is not that of gaining the focus: here WM_ACTIVATE comes before WM_ACTIVATEAPP.
    EXPECT_EQ(Messages(focus), (std::vector<UINT>{WM_ACTIVATE, WM_ACTIVATEAPP, WM_KILLFOCUS}));
    EXPECT_EQ(Log()[0].wParam, static_cast<WPARAM>(WA_INACTIVE));
    EXPECT_EQ(GetFocus(), nullptr);

    Log().clear();
    HostMinimizeInput(w);
    Drain(); // the default minimises
    EXPECT_TRUE(IsIconic(w));
    HostRestoreInput(w);
    Drain();
    EXPECT_FALSE(IsIconic(w));
    HostCloseInput(w);
    Drain(); // the default closes: WM_CLOSE, then the window goes
    EXPECT_EQ(Messages({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}).back(),
              static_cast<UINT>(WM_DESTROY));
    EXPECT_FALSE(IsWindow(w));
}

TEST_F(HostWindowTest, MouseInputPacksSignedPositionsAndButtons) {
    RegisterRecorder("Plain");
    HWND w =
        CreateWindowExA(0, "Plain", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HostMouseInput(w, WM_LBUTTONDOWN, -3, 700);
    HostMouseInput(w, WM_MOUSEMOVE, 5, 6);
    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    // Each position takes 16 bits of lParam, so -3 is stored as 0xFFFD and must be read back as a
    // signed value, not as 65533.
    EXPECT_EQ(GET_X_LPARAM(m.lParam), -3);
    EXPECT_EQ(GET_Y_LPARAM(m.lParam), 700);
    EXPECT_EQ(m.wParam, static_cast<WPARAM>(MK_LBUTTON));
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    // The move names no button; the flag comes from the press before it, which no release has
    // followed.
    EXPECT_EQ(m.wParam, static_cast<WPARAM>(MK_LBUTTON)); // still held
    POINT p;
    GetCursorPos(&p);
    // The window stands at 0, 0 without a frame, so positions in the window and on the screen are
    // the same.
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 6);
}
