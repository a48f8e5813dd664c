/*
 * Sends messages to the game window's procedure and checks what comes out: kernel events, the
 * mouse capture, return values and the fixture's log. Host input waits in the queue until
 * PollMessages delivers it, while Send gets the procedure's answer at once. The tests steer the
 * procedure through shared variables such as sActive, gameRunning and trapclose, which the fixture
 * sets up again for the next test or puts back. Where a log is compared as a whole, anything
 * logged earlier has to be cleared first.
 */
#include "ShellFixture.h"

#include "ScriptedBoxes.h"

TEST_F(ShellTest, MousePositionsReachTheMouseInGameCoordinates) {
    // The scale is 1080 / 480 = 2.25, so the picture is 1440 wide with a border of 240 on each
    // side. (1679 - 240) / 2.25 is 639.6 and 1079 / 2.25 is 479.6; both are cut to the last pixel,
    // 639 and 479.
    HostMouseInput(sWindow, WM_LBUTTONDOWN, 1679, 1079); // 1920 x 1080: picture 240..1680
    HostMouseInput(sWindow, WM_LBUTTONUP, 240, 0);
    PollMessages();
    std::vector<KernelEvent> events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, kEventMouseDown);
    EXPECT_EQ(events[0].point, (Qel_Point{639, 479}));
    EXPECT_EQ(events[1].type, kEventMouseUp);
    EXPECT_EQ(events[1].point, (Qel_Point{0, 0}));
    Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(100, 100)); // not a mouse move
    Qel_Point p;
    // The position is still the one from the button release, not the 100, 100 that WM_SIZE
    // carried.
    mSystemMouse->GetPosition(&p);
    EXPECT_EQ(p, (Qel_Point{0, 0}));
    sActive = 0; // inactive window: the default
    Send(WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(Events().empty());
}

TEST_F(ShellTest, MouseCaptureFollowsTheMousesRequest) {
    SetCapture(sWindow);
    // Screen positions: the picture starts at x 240 on the 1920 x 1080 screen.
    Send(WM_MOUSEMOVE, 0, MAKELPARAM(100, 10)); // leaves the game area: the mouse lets go
    EXPECT_TRUE(WinMouse::CaptureChanged());
    // The capture is set again so that the null checked below is the work of the next move,
    // whatever the first one left.
    SetCapture(sWindow);
    Send(WM_MOUSEMOVE, 0, MAKELPARAM(101, 20)); // the window procedure follows the request
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(WinMouse::CaptureChanged());
    Send(WM_MOUSEMOVE, 0, MAKELPARAM(960, 20)); // back inside
    Send(WM_MOUSEMOVE, 0, MAKELPARAM(961, 20));
    EXPECT_EQ(GetCapture(), sWindow);
}

TEST_F(ShellTest, KeysGoToTheKeyboardOnlyWhileTheGameRunsAndIsNotPaused) {
    // The lParam holds repeat count 1, scan code 0x48 in bits 16 to 23 and the extended key bit
    // 24. The event has the scan code in its high byte, 0x4800, and no character in the low one.
    EXPECT_EQ(Send(WM_KEYDOWN, VK_UP, 0x01480001), 0);
    std::vector<KernelEvent> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, kEventKeyDown);
    EXPECT_EQ(events[0].message, 0x4800u);
    PauseGame();
    Send(WM_KEYDOWN, VK_UP, 0x01480001); // paused: the default
    ResumeGame();
    // Checked after the resume, so a key held back during the pause and delivered late would show
    // up too.
    EXPECT_TRUE(Events().empty());
    gameRunning = 0;
    EXPECT_EQ(Send(WM_KEYDOWN, VK_UP, 0x01480001), 0); // swallowed
    EXPECT_TRUE(Events().empty());
}

TEST_F(ShellTest, SystemCommandsReachTheGameAndCloseKeepsTheWindow) {
    // The focus messages are handled before the loop, so they can't land in the log of a row.
    HostFocusInput(sWindow, true);
    PollMessages();
    // The rows run in order on one window, each starting from the state the last one left. The low
    // four bits of a system command belong to the system, so SC_MOUSEMENU | 2 must still count as
    // SC_MOUSEMENU.
    struct Case {
        WPARAM command;
        std::vector<std::string> log;
    } cases[] = {
        {SC_CLOSE, {"closemsg", "close 0"}},
        {SC_MINIMIZE, {"minimize", "size 0 123"}},
        {SC_MAXIMIZE2, {"maximize", "size 0 234"}},
        {SC_RESTORE2, {"restore", "palette", "size 0 345"}},
        {SC_MOVE, {"palette"}},
        {SC_KEYMENU, {"keymenu"}},
        {SC_MOUSEMENU | 2, {"keymenu"}},
        {SC_SCREENSAVE, {}},
    };
    for (const Case& c : cases) {
        Log().clear();
        Send(WM_SYSCOMMAND, c.command);
        EXPECT_EQ(Log(), c.log) << std::hex << c.command;
    }
    // The default handling of SC_CLOSE would have destroyed the window.
    EXPECT_TRUE(IsWindow(sWindow));
    EXPECT_FALSE(IsIconic(sWindow)); // restored again by the last restore
    Log().clear();
    Send(WM_EXITSIZEMOVE);
    // The 16-bit value 0xFFFF reaches the movie hook as a signed number, -1.
    Send(MM_MCINOTIFY, 0xFFFF, 0);
    Send(MM_MOM_DONE);
    EXPECT_EQ(Send(WM_QUERYNEWPALETTE), 1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"size 0 456", "avi -1", "midi done", "palette"}));
}

TEST_F(ShellTest, PaintRedrawsThroughTheScreenAndTheSessionEndAsks) {
    colorcursor = 1;
    Send(WM_PAINT);
    sActive = 0;
    Send(WM_PAINT);
    EXPECT_EQ(Log(), (std::vector<std::string>{"moveorresize", "repaint"}));
    trapclose = 0;
    EXPECT_EQ(Send(WM_QUERYENDSESSION), 1); // the session may end
    trapclose = 1;
    // The answers are used in order: IDYES gives 1 and lets the session end, IDNO gives 0 and
    // holds it.
    ScriptedBoxes boxes({IDYES, IDNO});
    EXPECT_EQ(Send(WM_QUERYENDSESSION), 1);
    EXPECT_EQ(Send(WM_QUERYENDSESSION), 0);
    EXPECT_EQ(boxes.Shown()[0].text, "The game has not been saved.  Exit the game anyway?");
}

TEST_F(ShellTest, WindowsOfNoScreenGetTheDefault) {
    // The class structure is static because the lambda returns its address; a plain local would be
    // gone before RegisterClassA reads it.
    RegisterClassA([] {
        static WNDCLASSA c{};
        c.lpfnWndProc = MainWndProc;
        c.lpszClassName = "Stray";
        return &c;
    }());
    // The fixture's findScreen knows only sWindow, so this window has no screen although it runs
    // the same procedure.
    HWND stray =
        CreateWindowExA(0, "Stray", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    Log().clear();
    SendMessageA(stray, WM_SYSCOMMAND, SC_CLOSE, 0); // the default closes it
    EXPECT_FALSE(IsWindow(stray));
    EXPECT_TRUE(Log().empty());
}
