/*
 * Sets up and tears down the headless screen the cursor tests share. SetUp saves the cursor
 * settings, gives them fixed values, installs the cursor maker and then builds the graphics root,
 * so the screens are made under those settings; views, palette, painted frame and mouse follow in
 * that order. A fixture whose MakesRoot is false stops after the views. TearDown ends the root
 * first, then clears the maker and puts the settings back.
 */
#include "CursorFixture.h"

#include "CelSource.h"
#include "Pixdx3D.h"
#include "StartupState.h"
#include "ViewWriter.h"
#include "WinPalMgr.h"
#include "WindowsSettings.h"

namespace {

GraphicsRootOptions CursorScreen() {
    GraphicsRootOptions options;
    options.softwareCursor = true;
    options.startPalette[230] = PalColor{255, 255, 255, 1};
    return options;
}

} // namespace

CursorTest::CursorTest() : GraphicsRootTest(CursorScreen()) {}

// The order ties each pointer to its slot in mSaved, and kSettings must equal the number listed,
// since a missing one would be a null pointer to read through.
std::array<int*, CursorTest::kSettings> CursorTest::Settings() {
    return {&colorcursor, &smoothCursor, &maxCursorSize, &cursorviewadd, &win4Shell};
}

void CursorTest::SetUp() {
    const auto settings = Settings();
    for (size_t i = 0; i < settings.size(); ++i)
        mSaved[i] = *settings[i];
    colorcursor = 1;
    smoothCursor = 0;
    maxCursorSize = 1024;
    cursorviewadd = 0;
    win4Shell = 1;
    if (MakesRoot())
        SetScreenCursorMaker(MakeScreenCursor);

    GraphicsRootTest::SetUp();
    // An ASSERT that fails in the base SetUp leaves only that function, so the failure is looked
    // up here.
    if (HasFatalFailure())
        return;
    std::vector<uint8_t> arrow(6 * 4, kInk);
    arrow[0] = 255;
    PutView(kArrow, 6, 4, arrow, 1, 1);
    PutView(kBig, 10, 10, std::vector<uint8_t>(100, kInk), 5, 5);
    PutView(kTiny, 4, 1, std::vector<uint8_t>(4, kInk));
    if (!MakesRoot())
        return;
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
    GraphicsRootTest::TearDown();
    SetScreenCursorMaker(nullptr);
    const auto settings = Settings();
    for (size_t i = 0; i < settings.size(); ++i)
        *settings[i] = mSaved[i];
}

std::string CursorTest::PutView(int32_t number, uint16_t width, uint16_t height,
                                std::vector<uint8_t> pixels, int16_t originX, int16_t originY) {
    ViewCel cel;
    cel.image = MakeCelImage(width, height, std::move(pixels));
    // For kArrow, 6 x 4 with origin (1, 1), this gives 6 / 2 - 1 = 2 and 4 - 1 - 1 = 2.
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

uint32_t CursorTest::Presentations() {
    PixdxCapture capture{};
    Pixdx3DGetCapture(Pixdx3DDeviceOfWindow(Screen().Window()), &capture);
    return capture.presentCount;
}
