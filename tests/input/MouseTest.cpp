/*
 * Sends mouse messages in window coordinates to the mouse in use and checks the events, positions,
 * cursor and capture that result. A fixed game area set in 5 pixels from the window's corner makes
 * the shift to game coordinates visible and gives the pointer an outside to go to. The first group
 * uses the platform cursor, the second the software cursor with a recorder in place of the drawn
 * one. Capture, cursor handles and the outside flag are shared state, so SetUp brings the pointer
 * inside before each test.
 */
#include "InputFixture.h"
#include "RecordingCursor.h"

#include <thread>

namespace {

// Screen 1's picture lies at 5, 5 in the window, 640 x 480.
bool BorderedArea(HWND, GameArea* area) {
    *area = GameArea{1, 5, 5, 640, 480};
    // Inside is therefore x 5 to 644 and y 5 to 484.
    return true;
}

// Must give the same handle on each call, since tests compare it with the current cursor.
HCURSOR Arrow() {
    return LoadCursorA(nullptr, IDC_ARROW);
}

class MouseTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        WinMouse::SetGameAreaLookup(BorderedArea);
        gSysCursorHandle = TestCursor();
        // gMouse can be read only after the base SetUp has made the managers.
        mMouse = gMouse;
        // Starts inside the area that was just set, at game position (95, 95).
        Move(100, 100);
    }
    void TearDown() override {
        DestroyCursor(gSysCursorHandle);
        // Cleared so that nothing later picks up the destroyed handle.
        gSysCursorHandle = nullptr;
        InputTest::TearDown();
    }
    // A move posts no event; otherwise the count of one in Click() would fail after it.
    void Move(int32_t x, int32_t y) { mMouse->HandleMessage(WM_MOUSEMOVE, {x, y}, FakeWindow(1)); }
    // The default point is game position (100, 100).
    KernelEvent Click(UINT message, int32_t x = 105, int32_t y = 105) {
        mMouse->HandleMessage(message, {x, y}, FakeWindow(1));
        std::vector<KernelEvent> events = Drain();
        EXPECT_EQ(1u, events.size());
        return events.empty() ? KernelEvent() : events.front();
    }

    WinMouse* mMouse = nullptr;
};

} // namespace

TEST_F(MouseTest, ButtonsPostTypesModifiersAndGamePositions) {
    struct Case {
        UINT message;
        int shiftControl; // 0 none, 1 Shift, 2 Control
        uint16_t type;
        uint16_t modifiers;
    } cases[] = {
        {WM_LBUTTONDOWN, 0, kEventMouseDown, 0},
        {WM_LBUTTONUP, 1, kEventMouseUp, kModShift},
        {WM_RBUTTONDOWN, 0, kEventMouseDown, kModRightButton},
        {WM_RBUTTONUP, 1, kEventMouseUp, kModShift},       // right + Shift is 3, never 6
        {WM_MBUTTONDOWN, 2, kEventMouseDown, kModControl}, // middle + Control is 4, not Alt
        {WM_MBUTTONUP, 1, kEventMouseUp, kModShift | kModMiddleButton},
        {WM_LBUTTONDBLCLK, 0, kEventDoubleClick, 0},
        {WM_MBUTTONDBLCLK, 0, kEventDoubleClick, kModMiddleButton},
        {WM_RBUTTONDBLCLK, 0, kEventDoubleClick, kModRightButton},
    };
    for (const Case& c : cases) {
        HostKeyboardSetKey(VK_SHIFT, c.shiftControl == 1, false);
        HostKeyboardSetKey(VK_CONTROL, c.shiftControl == 2, false);
        // Moves the clock on so that each case has its own tick count to match.
        HostClockAdvance(100);
        KernelEvent e = Click(c.message, 25, 475);
        EXPECT_EQ(c.type, e.type) << c.message;
        // Bits are combined, not added: the right button's bit is already part of kModShift, so a
        // shifted right release reads as kModShift alone.
        EXPECT_EQ(c.modifiers, e.modifiers) << c.message;
        EXPECT_EQ(0u, e.message);
        EXPECT_EQ((Qel_Point{20, 470}), e.point);
        EXPECT_EQ(1, e.screen);
        EXPECT_EQ(mTime->GetTicks(), e.ticks);
    }
}

TEST_F(MouseTest, ButtonStateFollowsPressAndRelease) {
    Qel_Point p;
    Click(WM_RBUTTONDOWN);
    // The return value tells whether a button is down; the position comes back through the
    // pointer.
    EXPECT_EQ(1, mMouse->GetPosition(&p));
    Click(WM_RBUTTONUP);
    EXPECT_EQ(0, mMouse->GetPosition(&p));
    // A double click counts as a press.
    Click(WM_LBUTTONDBLCLK);
    EXPECT_EQ(1, mMouse->GetPosition(&p));
    EXPECT_EQ((Qel_Point{100, 100}), p);
}

TEST_F(MouseTest, TheEdgeOfTheGameAreaIsOutside) {
    struct Case {
        int32_t x, y;
        bool outside;
    } cases[] = {
        {5, 5, false},  {644, 484, false}, {4, 100, true},
        {100, 4, true}, {645, 100, true},  {100, 485, true},
    };
    for (const Case& c : cases) {
        // Returns inside first, so that each case tests a fresh crossing.
        Move(300, 300);
        Move(c.x, c.y);
        EXPECT_EQ(c.outside, WinMouse::IsOutside()) << c.x << "," << c.y;
        Qel_Point p;
        mMouse->GetPosition(&p);
        // Left of the area this goes negative: x 4 gives -1.
        EXPECT_EQ((Qel_Point{c.x - 5, c.y - 5}), p); // kept outside as well
    }
}

TEST_F(MouseTest, LeavingAndEnteringSwitchCursorAndCapture) {
    gCurrentCursor = gSysCursorHandle;
    SetCapture(FakeWindow(1));
    WinMouse::ClearCaptureChanged();
    // Past x 644 with no button down: the arrow replaces the game's cursor and the capture is
    // released.
    Move(700, 100);
    EXPECT_TRUE(WinMouse::IsOutside());
    EXPECT_EQ(Arrow(), gCurrentCursor);
    EXPECT_EQ(Arrow(), GetCursor());
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_TRUE(WinMouse::CaptureChanged());
    WinMouse::ClearCaptureChanged();
    Move(701, 100); // still outside: nothing changes
    EXPECT_FALSE(WinMouse::CaptureChanged());

    Move(200, 100);
    EXPECT_FALSE(WinMouse::IsOutside());
    EXPECT_EQ(gSysCursorHandle, gCurrentCursor);
    EXPECT_EQ(gSysCursorHandle, GetCursor());
    // Coming back inside restores the capture without another SetCapture from the test.
    EXPECT_EQ(FakeWindow(1), GetCapture());
    EXPECT_TRUE(WinMouse::CaptureChanged());
}

TEST_F(MouseTest, ADragOutsideKeepsTheCaptureUntilRelease) {
    SetCapture(FakeWindow(1));
    WinMouse::ClearCaptureChanged();
    Click(WM_LBUTTONDOWN);
    Move(-20, 100);
    EXPECT_TRUE(WinMouse::IsOutside());
    // A held button keeps the capture outside, so the release still reaches the window; that
    // release then ends it.
    EXPECT_EQ(FakeWindow(1), GetCapture());
    EXPECT_FALSE(WinMouse::CaptureChanged());
    KernelEvent up = Click(WM_LBUTTONUP, -20, 100);
    EXPECT_EQ(kEventMouseUp, up.type);
    EXPECT_EQ((Qel_Point{-25, 95}), up.point);
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(MouseTest, AMoveFromAnotherThreadIsOnlyRecorded) {
    std::thread timer([this] {
        mMouse->HandleMessage(WM_MOUSEMOVE, {50, 60}, FakeWindow(1));
        mMouse->HandleMessage(WM_LBUTTONDOWN, {50, 60}, FakeWindow(1));
    });
    timer.join();
    Qel_Point p;
    mMouse->GetPosition(&p);
    // Must be checked before Drain(), which also calls Get() and so hands the move over.
    EXPECT_EQ((Qel_Point{95, 95}), p);
    EXPECT_TRUE(Drain().empty());
    KernelEvent e;
    mEvents->Get(&e, kEventAll); // the event manager's poll hands the move over
    mMouse->GetPosition(&p);
    EXPECT_EQ((Qel_Point{45, 55}), p);
    mMouse->RunRecordedMove(); // taken once
    // Still 0: the press from the other thread was dropped, not stored with the move.
    EXPECT_EQ(0, mMouse->GetPosition(&p));
}

namespace {

class ColorMouseTest : public MouseTest {
protected:
    // Set in the body, as MouseTest takes no argument; it still comes in time because SetUp
    // creates the managers later.
    ColorMouseTest() { mSoftwareCursor = true; }
    void SetUp() override {
        MouseTest::SetUp();
        gEmptyCursor = TestCursor();
        // Attached after the base SetUp, so its opening move is not recorded.
        mColorMouse->SetCursorObject(&mCursor);
    }
    void TearDown() override {
        DestroyCursor(gEmptyCursor);
        gEmptyCursor = nullptr;
        MouseTest::TearDown();
    }
    RecordingCursor mCursor;
};

} // namespace

TEST_F(ColorMouseTest, MovesHidesAndShowsTheSoftwareCursor) {
    Move(15, 25);
    EXPECT_EQ((std::vector<Qel_Point>{{10, 20}}), mCursor.moves);
    Move(2, 25);
    Move(1, 25);
    Move(30, 30);
    // The second move outside adds no call. On return the cursor is moved before it is shown, so
    // it does not appear at its old place.
    EXPECT_EQ((std::vector<std::string>{"Move", "Hide", "Move", "Unhide"}), mCursor.calls);
    EXPECT_EQ(gEmptyCursor, gCurrentCursor);
    EXPECT_EQ(gEmptyCursor, GetCursor());
    // No test code set the capture; the mouse took it on entering.
    EXPECT_EQ(FakeWindow(1), GetCapture());
}

TEST_F(ColorMouseTest, DoubleClicksAreNotMarkedWithTheButton) {
    // Unlike the platform-cursor mouse, which marks double clicks with the button.
    EXPECT_EQ(0, Click(WM_RBUTTONDBLCLK).modifiers);
    EXPECT_EQ(0, Click(WM_MBUTTONDBLCLK).modifiers);
    EXPECT_EQ(kModRightButton, Click(WM_RBUTTONDOWN).modifiers);
}
