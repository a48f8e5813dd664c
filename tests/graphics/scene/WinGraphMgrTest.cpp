// The game windows: placement, frame buffers, the blit of shown rectangles, window states,
// further windows and the services the window shell and the mouse reach the screens by.
#include "DisplayEmulation.h"
#include "FatalHook.h"
#include "FramePresentation.h"
#include "GameWindowClass.h"
#include "MemHandle.h"
#include "SceneFixture.h"
#include "ShellServices.h"
#include "Singletons.h"
#include "StartupState.h"
#include "WindowsSettings.h"
#include "ZilApp.h"

#include "winapi/HostWindows.h"

namespace {

// A fixture for tests of the game windows on the scene that SceneTest sets up. The tests reach the
// windows through mRoot and Screen(), change borders, flags or frame buffer pixels directly, and
// then compare the manager's fields with what the emulated display presents. Because they write to
// global settings, the fixture saves two of these and puts them back afterwards.
class GameWindows : public SceneTest {
protected:
    void SetUp() override {
        // Both globals are saved before anything changes them, and win4Shell is switched on before
        // the base set-up so that the scene is built with it already in force.
        mSavedShell = win4Shell;
        mSavedColorCursor = colorcursor;
        win4Shell = 1;
        SceneTest::SetUp();
    }
    void TearDown() override {
        // The base tears the scene down while the test's settings still hold; the globals go back
        // afterwards, ready for the next test.
        SceneTest::TearDown();
        win4Shell = mSavedShell;
        colorcursor = mSavedColorCursor;
        forceppc = 0;
    }
    // The palette colour of an index as presented (the scene palette is a grey ramp).
    static uint32_t Grey(uint8_t i) { return 0xFF000000u | i << 16 | i << 8 | i; }

    int mSavedShell = 0;
    int mSavedColorCursor = 0;
};

TEST_F(GameWindows, PlacementFollowsTheSettings) {
    // The main window does not fit the 640 x 480 display with a border: it is maximised
    // and shows the picture without borders.
    WinGraphMgr main(640, 480, 5, 111, 0, 1, 0, nullptr, -1, -1);
    EXPECT_EQ(main.mShowCommand, SW_SHOWMAXIMIZED);
    EXPECT_EQ(main.mMaximizedState, 1);
    EXPECT_EQ(main.mTitled, 0);
    EXPECT_EQ(main.mWindowStyle, 0x82000000u);
    EXPECT_EQ(main.mBorderX, 0);
    EXPECT_EQ(main.mBorderY, 0);
    EXPECT_EQ(main.mRowBytes, 640);

    // A small titled window fits: centred, resizable frame, shown normally; the game
    // window is larger than asked, so the picture is centred in it.
    WinGraphMgr small(321, 200, 5, 111, 1, 0, 0, "Map", -1, -1);
    EXPECT_EQ(small.mShowCommand, SW_SHOWNORMAL);
    EXPECT_EQ(small.mWindowStyle, 0x82CB0000u | WS_THICKFRAME);
    // The row length is rounded up to a multiple of four bytes: 321 becomes 324, while 640 above
    // is already a multiple and stays as it is.
    EXPECT_EQ(small.mRowBytes, 324);
    // The outer size is the picture plus the 5-pixel border on both sides, 8 for the frame and, in
    // height, 19 for the title: 339 x 237. That puts the window at x = 301 / 2 = 150 and y = 262 /
    // 2 = 131.
    const int windowWidth = 321 + 10 + 8, windowHeight = 200 + 10 + 8 + 19;
    EXPECT_EQ(small.mWindowX, (640 - windowWidth) / 2);
    EXPECT_EQ(small.mWindowY, (19 + 480 - windowHeight) / 2);
    EXPECT_EQ(small.mFitted, 1);
    EXPECT_EQ(small.mBorderX, (640 - 321) / 2);
    EXPECT_EQ(small.mBorderY, (480 - 200) / 2);
    char text[16] = {};
    GetWindowTextA(small.Window(), text, sizeof text);
    EXPECT_STREQ(text, "Map");
}

TEST_F(GameWindows, UpToFiveScreensEachWithItsOwnPresentation) {
    const int second = mRoot->NewWindow(641, 100, 222, 10, 20, nullptr);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(mRoot->Screen(second)->mRowBytes, 644);
    EXPECT_NE(PresentationOf(mRoot->GetHwnd(second)), nullptr);
    EXPECT_NE(PresentationOf(mRoot->GetHwnd(second)), PresentationOf(mRoot->GetHwnd(0)));
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(mRoot->NewWindow(100, 100, 222, -1, -1, nullptr), i);
    EXPECT_EQ(mRoot->ScreenCount(), 5);
    // All five places, 0 to 4, are taken, so a sixth request returns -1 and leaves the count
    // unchanged.
    EXPECT_EQ(mRoot->NewWindow(100, 100, 222, -1, -1, nullptr), -1);
    EXPECT_EQ(mRoot->ScreenCount(), 5);

    Qel_Rect placed;
    mRoot->PlacementRect(second, &placed);
    RECT window{};
    GetWindowRect(mRoot->GetHwnd(second), &window);
    // Qel_Rect includes its right and bottom edges whereas a Windows RECT excludes them, hence the
    // subtraction of one.
    EXPECT_EQ(placed, (Qel_Rect{window.left, window.top, window.right - 1, window.bottom - 1}));

    // Planes of another screen are found there.
    auto* plane = new ("Test", 1) Plane(kPictureColour, 4, Qel_Rect{0, 0, 99, 99},
                                        static_cast<int16_t>(second), 1, Qel_Point{}, 0, 0);
    mRoot->AddPlane(plane);
    EXPECT_EQ(mRoot->FindPlaneScreen(plane->mId), second);
    Frame();
    EXPECT_EQ(*mRoot->Screen(second)->FrameBuffer().PixelAddress(50, 50), 4);

    // Disposing of a window frees its index without renumbering the others: the count drops to 4,
    // and the next window made gets index 1 again.
    mRoot->DisposeWindow(second);
    EXPECT_EQ(mRoot->ScreenCount(), 4);
    EXPECT_EQ(mRoot->NewWindow(100, 100, 222, -1, -1, "Again"), second);
}

TEST_F(GameWindows, ShownRectanglesAreWidenedForTheColourCursor) {
    Frame(); // the palette reaches the blit header
    struct Case {
        int colour;
        int32_t shownLeft, shownRight;
        int32_t blitLeft, blitRight;
    };
    // For the dirty rectangle 5..10, the colour cursor widens the recorded rectangle by one column
    // on both sides, to 4..11. With the system cursor the record stays 5..10, yet the blit still
    // starts at column 4, so recorded and blitted edges are listed separately.
    const Case cases[] = {{1, 4, 11, 4, 11}, {0, 5, 10, 4, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour ? "colour cursor" : "system cursor");
        colorcursor = c.colour;
        Screen().mBorderX = Screen().mBorderY = 0;
        // Row 0 is first presented in colour 0, then the buffer alone is filled with 200. Window
        // pixels that turn to 200 after ShowFrame therefore mark exactly which columns were
        // blitted, and the neighbours on either side must still be 0.
        Screen().FrameBuffer().Fill(0);
        Screen().ShowRect(Qel_Rect{0, 0, 639, 0});
        Screen().FrameBuffer().Fill(200);
        Screen().mShowList.Add(Qel_Rect{5, 0, 10, 0});
        Screen().ShowFrame();
        ASSERT_EQ(Screen().LastShown().Count(), 1);
        EXPECT_EQ(Screen().LastShown().At(0)->left, c.shownLeft);
        EXPECT_EQ(Screen().LastShown().At(0)->right, c.shownRight);
        const HWND window = Screen().Window();
        EXPECT_EQ(Presented(window, c.blitLeft - 1, 0), Grey(0));
        EXPECT_EQ(Presented(window, c.blitLeft, 0), Grey(200));
        EXPECT_EQ(Presented(window, c.blitRight, 0), Grey(200));
        EXPECT_EQ(Presented(window, c.blitRight + 1, 0), Grey(0));
    }
}

TEST_F(GameWindows, RectanglesAtTheEdgeAreCutWhenABorderIsSet) {
    Frame();
    Screen().mBorderX = 50;
    Screen().mBorderY = 20;
    // Colouring by x / 4 lets a window pixel tell which buffer column it came from, to within four
    // columns; the largest value, 639 / 4 = 159, fits in a byte.
    for (int x = 0; x < 640; ++x)
        for (int y = 0; y < 480; ++y)
            *Screen().FrameBuffer().PixelAddress(x, y) = static_cast<uint8_t>(x / 4);
    const HWND window = Screen().Window();
    // Rows 470..479 would land at 490..499, below the picture: nothing is shown.
    Screen().ShowRect(Qel_Rect{560, 470, 639, 479});
    EXPECT_EQ(Presented(window, 639, 479), Grey(0));
    // Columns 560..639 would land at 610..689: the part up to 639 is shown.
    Screen().ShowRect(Qel_Rect{560, 400, 639, 409});
    EXPECT_EQ(Presented(window, 610, 420), Grey(560 / 4));
    // The border shifts the picture by (50, 20), so window column 639 shows buffer column 639 - 50
    // = 589, and window row 429 shows buffer row 409.
    EXPECT_EQ(Presented(window, 639, 429), Grey(589 / 4));
}

TEST_F(GameWindows, MinimisingAndRestoringKeepTheRightBorders) {
    WinGraphMgr& s = Screen();
    // The normal and maximised borders get different values, 5 and 2, so that mBorderX alone
    // reveals which of the two states a call has returned to.
    s.mNormalBorder = 5;
    s.mMaxBorderX = s.mMaxBorderY = 2;
    s.Maximize();
    EXPECT_EQ(s.mBorderX, 2);
    EXPECT_EQ(s.mFitted, 1);
    // Minimising from the maximised state has to remember that state. The first Restore therefore
    // brings back border 2, and it takes a second one to reach the normal window with border 5.
    s.mMaximizedState = 1;
    s.Minimize();
    EXPECT_EQ(s.mRestorePending, 1);
    s.Restore();
    EXPECT_EQ(s.mBorderX, 2); // back to the maximised window
    s.Restore();
    EXPECT_EQ(s.mBorderX, 5);
    EXPECT_EQ(s.mMaximizedState, 0);

    mRoot->MinimizeWindow(0);
    EXPECT_EQ(s.mWindowActive, 0);
    EXPECT_TRUE(IsIconic(s.Window()));
    // Close also brings the window out of its iconic state, but it is RaiseWindow that is checked
    // for making it active again.
    s.Close();
    EXPECT_FALSE(IsIconic(s.Window()));
    mRoot->RaiseWindow(0);
    EXPECT_EQ(s.mWindowActive, 1);
}

TEST_F(GameWindows, TheShellAndTheMouseFindTheScreens) {
    ShellServices& shell = gShellServices;
    ASSERT_NE(shell.findScreen, nullptr);
    // Starting from -2, a value neither lookup yields, shows that findScreen writes the index
    // itself: 0 for a known window and -1, with a result of 0, for an unknown handle.
    int index = -2;
    EXPECT_EQ(shell.findScreen(Screen().Window(), &index), 1);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(shell.findScreen(reinterpret_cast<HWND>(0x1234), &index), 0);
    EXPECT_EQ(index, -1);
    shell.setScreenActive(0, 0);
    EXPECT_EQ(shell.screenActive(0), 0);
    shell.setScreenActive(0, 1);

    // The mouse's position is taken relative to the picture's place in the window.
    Screen().mBorderX = 3;
    Screen().mBorderY = 7;
    // The border is subtracted from the window position: (103 - 3, 57 - 7) gives (100, 50).
    gMouse->HandleMessage(WM_MOUSEMOVE, Qel_Point{103, 57}, Screen().Window());
    Qel_Point at;
    gMouse->GetPosition(&at);
    EXPECT_EQ(at, (Qel_Point{100, 50}));

    // A repaint shows the whole picture.
    Screen().mBorderX = Screen().mBorderY = 0;
    shell.repaintEntireWindow(Screen().Window());
    shell.moveOrResize(Screen().Window());
    EXPECT_EQ(Screen().mPictureWidth, 640);
}

TEST_F(GameWindows, AGrabbedPartOfTheFrameIsAScaledBitmap) {
    // The value 10 * y + x identifies the source pixel within the grabbed area and reaches at most
    // 109, so a 250 in the bitmap cannot have been copied from the frame.
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 10; ++y)
            *Screen().FrameBuffer().PixelAddress(x, y) = static_cast<uint8_t>(10 * y + x);
    // The rectangle includes its edges and so covers 10 x 4 pixels. The scales are in 128ths: 64
    // halves the width to 5 columns and 128 keeps the 4 rows. The bitmap has one further column
    // and row, which makes its rows 6 pixels long.
    const uint16_t handle = Screen().GrabBitmap(Qel_Rect{2, 2, 11, 5}, 64, 128);
    ASSERT_NE(handle, 0);
    MemHandle bitmap(handle);
    const auto* block = static_cast<const uint8_t*>(bitmap.Pointer());
    EXPECT_EQ(block[0], 6); // 10 x 64 / 128 + 1
    EXPECT_EQ(block[2], 5); // 4 + 1
    const uint8_t* pixels = block + 46;
    EXPECT_EQ(pixels[0], 22);              // (2, 2)
    EXPECT_EQ(pixels[1], 24);              // every second column
    EXPECT_EQ(pixels[6 + 4], 10 * 3 + 10); // row 1, column 4: (10, 3)
    EXPECT_EQ(pixels[5], 250);             // past the copy: the skip colour
    EXPECT_EQ(pixels[4 * 6], 250);         // the extra row
    bitmap.Lock();
    mArena->Mgr().Free(handle);
}

// Starts from a reset window host with just the game window class registered, and without a scene,
// so that the tests can create the graphics manager themselves. Tear-down puts the merge settings
// back to 0 and 1 and resets the host again.
class GraphicsFactory : public ::testing::Test {
protected:
    void SetUp() override {
        HostResetWindows();
        RegisterGameWindowClass();
    }
    void TearDown() override {
        forceppc = 0;
        doppctest = 1;
        HostResetWindows();
    }
    TestArena mArena{2 * 1024 * 1024};
};

TEST_F(GraphicsFactory, TheApplicationMakesTheRootWithItsMergeThreshold) {
    struct Case {
        int force, test, threshold;
    };
    // A forced value of 3000 becomes the threshold as it stands; with no forced value the
    // threshold is 0 whether doppctest is on or off.
    for (const Case& c : {Case{3000, 1, 3000}, Case{0, 1, 0}, Case{0, 0, 0}}) {
        forceppc = c.force;
        doppctest = c.test;
        {
            // The application's tear-down takes the root, not this test's memory manager.
            struct Back {
                MemoryMgr* memory;
                ~Back() { gMemoryMgr = memory; }
            } back{gMemoryMgr};
            // Declared after back, so it is destroyed first: the application's tear-down sees the
            // null gMemoryMgr set at the end of the block, and only then does back restore the
            // pointer the arena still needs.
            WinZilApp app;
            MulGraphMgr* made = app.MakeGraphicsMgr();
            gGraphMgr = made;
            auto* root = static_cast<WinMultiGraphMgr*>(made);
            EXPECT_EQ(root->Screen(0)->GetMergeThreshold(), c.threshold);
            EXPECT_EQ(root->ScreenCount(), 1);
            EXPECT_NE(gShellServices.findScreen, nullptr);
            gMemoryMgr = nullptr;
        }
        // Leaving the block destroyed the application, which must have cleared both the root and
        // the shell services that pointed into it.
        EXPECT_EQ(gGraphMgr, nullptr);
        EXPECT_EQ(gShellServices.findScreen, nullptr);
    }
}

TEST_F(GraphicsFactory, AWindowThatCannotBeMadeIsFatal) {
    // Undoes the class registration done in SetUp, so creating the window fails and the
    // constructor has to report a fatal error with code 255.
    HostResetWindows(); // no game window class
    EXPECT_FATAL(WinGraphMgr(640, 480, 0, 111, 0, 0, 0, nullptr, -1, -1), 255,
                 "game window could not be made");
}

} // namespace
