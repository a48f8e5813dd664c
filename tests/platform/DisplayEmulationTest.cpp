/*
 * Checks the layer that shows a game made for a 640 by 480 screen with 256 colours on a larger
 * host screen. Creating a window of class ZilWin gives it a Presentation, whose rectangle says
 * where the picture lies; mouse messages and the cursor position are scaled back through it to
 * game coordinates. Screen size, input, clock and memory figures are set by Host calls, so results
 * can be compared with exact numbers.
 */
#include "HostWindowFixture.h"

#include "DisplayEmulation.h"
#include "FramePresentation.h"

#include "winapi/Cursor.h"
#include "winapi/HostClock.h"

#include <atomic>
#include <thread>

namespace {

class DisplayEmulationTest : public HostWindowTest {
protected:
    // The screen size must be set before the window is made, since the picture is fitted to it.
    // The position and size passed below don't decide where the picture lands.
    HWND MakeGameWindow(int screenWidth, int screenHeight) {
        HostSetScreenSize(screenWidth, screenHeight);
        WNDCLASSA c{};
        c.lpfnWndProc = Recorder;
        c.lpszClassName = "ZilWin";
        CompatRegisterClassA(&c);
        return CompatCreateWindowExA(0, "ZilWin", "Game", WS_OVERLAPPED, 10, 10, 650, 490, nullptr,
                                     nullptr, nullptr, nullptr);
    }
};

} // namespace

TEST(LetterBox, FitsThePictureIntoTheScreen) {
    // The picture keeps 4:3. At 1920 x 1080 it is 1080 * 4 / 3 = 1440 wide, leaving 240 on either
    // side; at 1280 x 1024 it is 960 high, leaving 32 above and below.
    struct Case {
        int w, h;
        RECT expected;
    } cases[] = {{1920, 1080, {240, 0, 1680, 1080}},
                 {1280, 1024, {0, 32, 1280, 992}},
                 {640, 480, {0, 0, 640, 480}},
                 {800, 480, {80, 0, 720, 480}}};
    for (const Case& c : cases) {
        RECT r = LetterBoxRect(c.w, c.h);
        EXPECT_EQ(r.left, c.expected.left) << c.w << "x" << c.h;
        EXPECT_EQ(r.top, c.expected.top) << c.w << "x" << c.h;
        EXPECT_EQ(r.right, c.expected.right) << c.w << "x" << c.h;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.w << "x" << c.h;
    }
}

TEST_F(DisplayEmulationTest, GameWindowIsFullScreenAndMouseIsScaledBack) {
    HWND game = MakeGameWindow(1920, 1080);
    ASSERT_NE(game, nullptr);
    Presentation* p = PresentationOf(game);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->rect.left, 240);
    EXPECT_EQ(p->rect.right, 1680);
    EXPECT_EQ(p->screen.right, 1920);
    // x becomes (x - 240) * 640 / 1440, with the fraction cut off toward zero: 1679 gives 639.6,
    // so 639, and 100 gives -62.2, so -62. Rounding down would make that -63.
    struct Case {
        int x, y, gameX, gameY;
    } cases[] = {{240, 0, 0, 0},
                 {1679, 1079, 639, 479},
                 {960, 540, 320, 240},
                 {100, -20, -62, -8}}; // captured, outside: stays negative
    for (const Case& c : cases) {
        Log().clear();
        HostMouseInput(game, WM_LBUTTONDOWN, c.x, c.y);
        Drain();
        ASSERT_EQ(Log().size(), 1u);
        EXPECT_EQ(GET_X_LPARAM(Log()[0].lParam), c.gameX) << c.x;
        EXPECT_EQ(GET_Y_LPARAM(Log()[0].lParam), c.gameY) << c.y;
    }
    POINT cursor;
    EXPECT_EQ(CompatGetCursorPos(&cursor), 1);
    EXPECT_EQ(cursor.x, -62);
    // Keys are not touched.
    Log().clear();
    // A key message's lParam holds a repeat count and scan code, which scaling would garble.
    PostMessageA(game, WM_KEYDOWN, 'A', 0x001E0001);
    Drain();
    EXPECT_EQ(Log()[0].lParam, 0x001E0001);
}

TEST_F(DisplayEmulationTest, ThePointerIsScaledByAWholeFitWhileTheFitChanges) {
    // The cursor's follow step reads the pointer on the timer thread while the main thread
    // fits the picture again: every read sees one whole fit, never half of each.
    HWND game = MakeGameWindow(1920, 1080);
    Presentation* p = PresentationOf(game);
    ASSERT_NE(p, nullptr);
    SetCursorPos(960, 540);
    // The pointer at 960, 540 scales to 320, 240 through the first fit and to 640, 480 through the
    // second. The first one's left edge with the second one's width would give (960 - 240) * 640 /
    // 960 = 480, which matches neither. The first is also the window's own fit, so reads before
    // any change pass too.
    const RECT fits[] = {{240, 0, 1680, 1080}, {0, 0, 960, 540}};
    const POINT scaled[] = {{320, 240}, {640, 480}};
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!done) {
            POINT at{};
            CompatGetCursorPos(&at);
            const bool whole = (at.x == scaled[0].x && at.y == scaled[0].y) ||
                               (at.x == scaled[1].x && at.y == scaled[1].y);
            if (!whole)
                ++torn;
        }
    });
    for (int i = 0; i < 20000; ++i)
        Pixdx3DSurfaceSetPresentationRect(p->main, &fits[i % 2]);
    // Must come before join, or the reader would loop on and join would not return.
    done = true;
    reader.join();
    EXPECT_EQ(torn, 0);
    Pixdx3DSurfaceSetPresentationRect(p->main, &p->rect);
}

TEST_F(DisplayEmulationTest, EmulatedMetricsAndCaps) {
    HostSetScreenSize(1920, 1080);
    EXPECT_EQ(CompatGetSystemMetrics(SM_CXSCREEN), 640);
    EXPECT_EQ(CompatGetSystemMetrics(SM_CYFULLSCREEN), 480);
    EXPECT_EQ(CompatGetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CXFRAME));
    HDC dc = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
    EXPECT_EQ(CompatGetDeviceCaps(dc, BITSPIXEL), 8);
    EXPECT_EQ(CompatGetDeviceCaps(dc, NUMCOLORS), 256);
    EXPECT_EQ(CompatGetDeviceCaps(dc, PLANES), 1);
    DeleteDC(dc);
}

TEST_F(DisplayEmulationTest, EachGameWindowHasItsOwnPresentationUntilItGoes) {
    HWND first = MakeGameWindow(1280, 1024);
    HWND second = CompatCreateWindowExA(0, "ZilWin", "Map", 0, 0, 0, 320, 200, nullptr, nullptr,
                                        nullptr, nullptr);
    ASSERT_NE(PresentationOf(first), nullptr);
    ASSERT_NE(PresentationOf(second), nullptr);
    EXPECT_NE(PresentationOf(first)->device, PresentationOf(second)->device);
    // The window made last counts as the game's; once it is destroyed, the earlier one takes over
    // again.
    EXPECT_EQ(GamePresentation()->window, second);
    DestroyWindow(second);
    EXPECT_EQ(PresentationOf(second), nullptr);
    EXPECT_EQ(Pixdx3DDeviceOfWindow(second), nullptr);
    EXPECT_EQ(GamePresentation()->window, first);
    // Other classes are created unchanged.
    RegisterRecorder("Loader");
    HWND loader = CompatCreateWindowExA(0, "Loader", "", WS_POPUP, 5, 6, 160, 120, nullptr, nullptr,
                                        nullptr, nullptr);
    RECT r;
    GetWindowRect(loader, &r);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.right, 165);
    EXPECT_EQ(PresentationOf(loader), nullptr);
}

TEST_F(DisplayEmulationTest, FramesArePacedFiftyMillisecondsApart) {
    FramePace(); // settle after earlier tests
    uint32_t start = ClockMilliseconds();
    HostClockAdvance(20);
    FramePace();
    EXPECT_EQ(ClockMilliseconds() - start, 50u);
    HostClockAdvance(80);
    uint32_t late = ClockMilliseconds();
    FramePace(); // late: at once
    EXPECT_EQ(ClockMilliseconds(), late);
    // The spacing restarts from the late frame at start + 130, so the next is due at start + 180.
    // Counted from the missed time at start + 100, it would be due at start + 150, and this call
    // at start + 175 would not wait.
    HostClockAdvance(45); // 5 ms left: slept on the virtual clock, no spinning
    FramePace();
    EXPECT_EQ(ClockMilliseconds(), late + 50);
}

TEST(MemoryStatus, LargeValuesAreCappedAndNoMemoryLoadsZero) {
    // The load is the used percentage of the capped figures, rounded down: in the third row
    // (2147483647 - 1073741824) * 100 / 2147483647 is just under 50, hence 49. In the second row
    // both figures hit the cap, so nothing counts as used. A total of 0 gives 0 rather than a
    // division by zero.
    struct Case {
        DWORDLONG total, available;
        bool fail;
        DWORD totalOut, availableOut, load;
    } cases[] = {
        {1000, 250, false, 1000, 250, 75},
        {8ull << 30, 6ull << 30, false, 2147483647u, 2147483647u, 0},
        {0x80000000ull, 0x40000000ull, false, 2147483647u, 0x40000000u, 49}, // on the capped values
        {0, 0, false, 0, 0, 0},
        {1000, 250, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        MEMORYSTATUSEX ex{};
        ex.ullTotalPhys = c.total;
        ex.ullAvailPhys = c.available;
        ex.ullTotalVirtual = 1ull << 40;
        HostSetMemoryStatus(&ex, c.fail);
        MEMORYSTATUS s{};
        CompatGlobalMemoryStatus(&s);
        EXPECT_EQ(s.dwLength, c.fail ? 0u : 32u);
        EXPECT_EQ(s.dwTotalPhys, c.totalOut);
        EXPECT_EQ(s.dwAvailPhys, c.availableOut);
        EXPECT_EQ(s.dwMemoryLoad, c.load) << c.total;
        EXPECT_EQ(s.dwTotalVirtual, c.fail ? 0u : 2147483647u);
    }
    // Null ends the set figures, so the query below gives the host's own and later tests aren't
    // affected.
    HostSetMemoryStatus(nullptr);
    MEMORYSTATUS real{};
    CompatGlobalMemoryStatus(&real);
    EXPECT_GT(real.dwTotalPhys, 0u);
}
