#include "CursorFixture.h"

#include "CelObj.h"
#include "CelSource.h"
#include "FramePresentation.h"
#include "GameWindowClass.h"
#include "Palette.h"
#include "Pixdx3D.h"
#include "Singletons.h"
#include "StartupState.h"
#include "ViewWriter.h"
#include "WinPalMgr.h"
#include "WindowsSettings.h"

#include "winapi/HostWindows.h"

void CursorTest::SetUp() {
    int* settings[] = {&colorcursor,   &smoothCursor,     &maxCursorSize,
                       &cursorviewadd, &trueColorDisplay, &win4Shell};
    for (size_t i = 0; i < std::size(settings); ++i)
        mSaved[i] = *settings[i];
    colorcursor = 1;
    smoothCursor = 0;
    maxCursorSize = 1024;
    cursorviewadd = 0;
    trueColorDisplay = 1;
    win4Shell = 1;

    mArena = std::make_unique<TestArena>(4 * 1024 * 1024);
    mSource = std::make_unique<FakeCelSource>();
    std::vector<uint8_t> arrow(6 * 4, kInk);
    arrow[0] = 255;
    PutView(kArrow, 6, 4, arrow, 1, 1);
    PutView(kBig, 10, 10, std::vector<uint8_t>(100, kInk), 5, 5);
    PutView(kTiny, 4, 1, std::vector<uint8_t>(4, kInk));

    mInput = std::make_unique<InputManagers>(true);
    Palette colours = StartPaletteHost::GreyRamp();
    colours[230] = PalColor{255, 255, 255, 1};
    mPaletteHost = std::make_unique<StartPaletteHost>(colours);
    mPalette = new ("Test", 1) WinPalMgrTrue();
    gPaletteMgr = mPalette;

    HostResetWindows();
    RegisterGameWindowClass();
    if (!MakesRoot())
        return;
    SetScreenCursorMaker(MakeScreenCursor);
    mRoot = new ("Test", 2) WinMultiGraphMgr(640, 480, 0, 1, 0, 1, 0);
    ASSERT_NE(dynamic_cast<WinCursor*>(mRoot->GetCursor()), nullptr);
    // The colours reach every registered blit header.
    mPalette->UpdateForFrame();
    mPalette->UpdateHardware();
    PaintFrame();
    // The pointer inside the game area at (100, 100), the cursor linked as the program does.
    mInput->colorMouse->HandleMessage(WM_MOUSEMOVE, Qel_Point{100, 100}, Screen().Window());
    Cursor().SetMouse(mInput->colorMouse);
}

void CursorTest::TearDown() {
    delete mRoot;
    mRoot = nullptr;
    SetScreenCursorMaker(nullptr);
    gPaletteMgr = nullptr;
    delete mPalette;
    mInput.reset();
    mPaletteHost.reset();
    HostResetWindows();
    CelObj::DeleteCache();
    mSource.reset();
    mArena.reset();
    int* settings[] = {&colorcursor,   &smoothCursor,     &maxCursorSize,
                       &cursorviewadd, &trueColorDisplay, &win4Shell};
    for (size_t i = 0; i < std::size(settings); ++i)
        *settings[i] = mSaved[i];
}

std::string CursorTest::PutView(int32_t number, uint16_t width, uint16_t height,
                                std::vector<uint8_t> pixels, int16_t originX, int16_t originY) {
    ViewCel cel;
    cel.image = MakeCelImage(width, height, std::move(pixels));
    cel.xDisplacement = static_cast<int16_t>(width / 2 - originX);
    cel.yDisplacement = static_cast<int16_t>(height - 1 - originY);
    ViewWriter view;
    view.AddLoop({cel});
    return mSource->PutResource(kResView, number, view.Build());
}

void CursorTest::PaintFrame(uint8_t shift) {
    WinFrameBuffer& frame = Screen().FrameBuffer();
    for (int32_t y = 0; y < frame.Height(); ++y)
        for (int32_t x = 0; x < frame.RowBytes(); ++x)
            *frame.PixelAddress(x, y) = Background(x, y, shift);
}

uint8_t CursorTest::Shown(int32_t x, int32_t y) {
    Presentation* p = PresentationOf(Screen().Window());
    uint32_t* pixels = nullptr;
    int pitch = 0;
    Pixdx3DSurfacePeekBufferPtr(p->main, nullptr, &pixels, &pitch);
    return static_cast<uint8_t>(pixels[y * pitch + x] & 0xFF);
}

uint32_t CursorTest::Presentations() {
    PixdxCapture capture{};
    Pixdx3DGetCapture(Pixdx3DDeviceOfWindow(Screen().Window()), &capture);
    return capture.presentCount;
}
