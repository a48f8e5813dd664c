/*
 * Builds the screen in layers for each test and takes it down again: memory first, then cel
 * source, input and palette, and last the windows and the root that use them. The globals for the
 * palette manager and colour mode are set here by hand and put back in TearDown.
 */
#include "GraphicsRootFixture.h"

#include "CelObj.h"
#include "FramePresentation.h"
#include "GameWindowClass.h"
#include "Pixdx3D.h"
#include "Singletons.h"
#include "StartupState.h"
#include "WinPalMgr.h"

#include "winapi/HostWindows.h"

#include <utility>

GraphicsRootTest::GraphicsRootTest(GraphicsRootOptions options) : mOptions(std::move(options)) {}

void GraphicsRootTest::SetUp() {
    mArena = std::make_unique<TestArena>(4 * 1024 * 1024);
    mSource = std::make_unique<FakeCelSource>();
    mInput = std::make_unique<InputManagers>(mOptions.softwareCursor);
    mPaletteHost = std::make_unique<StartPaletteHost>(mOptions.startPalette);
    mSavedTrueColor = trueColorDisplay;
    trueColorDisplay = 1;
    mPalette = new ("Test", 1) WinPalMgrTrue();
    gPaletteMgr = mPalette;

    HostResetWindows();
    RegisterGameWindowClass();
    // The test then creates the root; if it stores it in mRoot, TearDown deletes it.
    if (!MakesRoot())
        return;
    mRoot = new ("Test", 2) WinMultiGraphMgr(640, 480, 0, 1, 0, 1, 0);
    // The root is expected to have put itself into gGraphMgr while being constructed.
    ASSERT_EQ(gGraphMgr, mRoot);
}

void GraphicsRootTest::TearDown() {
    if (mBitmaps) {
        // The fake source goes back in before the bitmap source is freed, so the installed pointer
        // never dangles.
        SetCelSource(mSource.get());
        mBitmaps.reset();
    }
    delete mRoot;
    mRoot = nullptr;
    gPaletteMgr = nullptr;
    delete mPalette;
    trueColorDisplay = mSavedTrueColor;
    mInput.reset();
    mPaletteHost.reset();
    HostResetWindows();
    // Cached cels are dropped while the source and the arena still exist.
    CelObj::DeleteCache();
    mSource.reset();
    mArena.reset();
}

void GraphicsRootTest::UseMemoryBitmaps() {
    mBitmaps = std::make_unique<MemoryBitmapSource>(*mSource);
    SetCelSource(mBitmaps.get());
}

uint32_t GraphicsRootTest::Presented(HWND window, int32_t x, int32_t y) {
    Presentation* p = PresentationOf(window);
    uint32_t* pixels = nullptr;
    int pitch = 0;
    if (p == nullptr || Pixdx3DSurfacePeekBufferPtr(p->main, nullptr, &pixels, &pitch) != 0)
        return 0;
    // The pitch counts pixels, not bytes, as it indexes 32-bit values: with a pitch of 640, point
    // (3, 2) is element 1283.
    return pixels[y * pitch + x];
}
