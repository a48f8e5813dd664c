/*
 * Prepares a screen with known views and pictures, and turns what was drawn into values a test can
 * compare. SetUp fills the resource source, the plane and item helpers hand their objects to
 * mRoot, and Frame then runs the frame-out. Results are checked in two ways: Coverage turns
 * rectangles into a pixel mask, and CaptureShowsFrame compares the captured picture with the frame
 * buffer seen through the palette.
 */
#include "SceneFixture.h"

#include "PictureWriter.h"
#include "Pixdx3D.h"
#include "StartupState.h"
#include "ViewWriter.h"
#include "WinPalMgr.h"

#include <cstdio>
#include <string>

// Right and bottom are inclusive, and parts off the 640 x 480 area are clipped: {630, 0, 650, 0}
// marks x 630 to 639, ten pixels. A rectangle whose right is below its left adds nothing. Marking
// sets 1 instead of counting, so overlaps do not add up.
void Coverage::Add(const Qel_Rect& r) {
    for (int32_t y = std::max(r.top, 0); y <= std::min(r.bottom, 479); ++y)
        for (int32_t x = std::max(r.left, 0); x <= std::min(r.right, 639); ++x)
            mask[static_cast<size_t>(y) * 640 + x] = 1;
}

Coverage Coverage::Of(const RectList& rects) {
    Coverage c;
    for (int i = 0; i < rects.Count(); ++i)
        if (const Qel_Rect* r = rects.At(i))
            c.Add(*r);
    return c;
}

Coverage Coverage::Of(std::initializer_list<Qel_Rect> rects) {
    Coverage c;
    for (const Qel_Rect& r : rects)
        c.Add(r);
    return c;
}

int Coverage::Count() const {
    // The mask holds only 0 and 1, so its sum is the number of covered pixels.
    int n = 0;
    for (uint8_t m : mask)
        n += m;
    return n;
}

::testing::AssertionResult SameCoverage(const Coverage& got, const Coverage& want) {
    // The masks are stored row by row, so index 1285 is reported as pixel (5, 2).
    for (size_t i = 0; i < got.mask.size(); ++i)
        if (got.mask[i] != want.mask[i])
            return ::testing::AssertionFailure()
                   << "pixel (" << i % 640 << ", " << i / 640 << ") is "
                   << (got.mask[i] ? "" : "not ") << "shown; " << got.Count() << " pixels shown, "
                   << want.Count() << " expected";
    return ::testing::AssertionSuccess();
}

// The bands run diagonally and repeat after 50 steps. For picture 20, (25, 30) gives 100 + 2 + 3 =
// 105, and (399, 299) gives 100 + 68 % 50 = 118. No value reaches 255, the skip colour that
// OneColourCel uses, so the pictures stay opaque.
uint8_t SceneTest::PicturePixel(int32_t picture, int32_t x, int32_t y) {
    // Bands of colours 100 to 149 (picture 20) or 150 to 199 (picture 21).
    return static_cast<uint8_t>((picture == kPicture ? 100 : 150) + (x / 10 + y / 10) % 50);
}

namespace {

ViewCel OneColourCel(uint16_t width, uint16_t height, uint8_t colour, bool hole) {
    std::vector<uint8_t> pixels(size_t(width) * height, colour);
    if (hole)
        pixels[0] = 255;
    ViewCel cel;
    cel.image = MakeCelImage(width, height, pixels);
    // A 20 x 10 cel gets the displacements 10 and 9.
    cel.xDisplacement = static_cast<int16_t>(width / 2); // origin at the top-left
    cel.yDisplacement = static_cast<int16_t>(height - 1);
    return cel;
}

std::string Picture(int32_t picture) {
    std::vector<uint8_t> pixels(400 * 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            pixels[size_t(y) * 400 + x] = SceneTest::PicturePixel(picture, x, y);
    PictureWriter writer;
    PictureCel cel;
    cel.image = MakeCelImage(400, 300, pixels);
    writer.AddCel(cel);
    return writer.Build();
}

} // namespace

void SceneTest::SetUp() {
    // The program sets the shell flag before it makes its screens; it decides the border.
    mSavedShell = win4Shell;
    win4Shell = Win4ShellOfPlatform();
    GraphicsRootTest::SetUp();
    ViewWriter view;
    view.AddLoop({OneColourCel(20, 10, 40, true)});
    mSource->PutResource(kResView, kView, view.Build());
    ViewWriter big;
    big.AddLoop({OneColourCel(30, 30, 60, false)});
    mSource->PutResource(kResView, kBigView, big.Build());
    mSource->PutResource(kResPic, kPicture, Picture(kPicture));
    mSource->PutResource(kResPic, kPicture2, Picture(kPicture2));
}

// The plane is already in mRoot when the test gets the pointer, and this fixture does not delete
// it.
Plane* SceneTest::ColourPlane(const Qel_Rect& rect, uint8_t colour, int32_t priority) {
    auto* plane =
        new ("Test", 3) Plane(kPictureColour, colour, rect, 0, priority, Qel_Point{0, 0}, 0, 0);
    mRoot->AddPlane(plane);
    return plane;
}

// SetUp supplies picture resources for kPicture and kPicture2 only; another number needs its
// resource put into mSource first.
Plane* SceneTest::PicturePlane(const Qel_Rect& rect, int32_t picture, int32_t priority) {
    auto* plane = new ("Test", 4) Plane(picture, 0, rect, 0, priority, Qel_Point{0, 0}, picture, 0);
    mRoot->AddPlane(plane);
    plane->AddPictureCels();
    return plane;
}

Plane* SceneTest::TransparentPlane(const Qel_Rect& rect, int32_t priority) {
    auto* plane =
        new ("Test", 5) Plane(kPictureTransparent, 0, rect, 0, priority, Qel_Point{0, 0}, 0, 0);
    mRoot->AddPlane(plane);
    return plane;
}

ScreenItem* SceneTest::ViewItem(Plane* plane, int32_t view, int32_t x, int32_t y,
                                int32_t priority) {
    // The item refers to its plane by mId, not by pointer. Its priority and the fixed flag are set
    // before the root receives it.
    auto* item = new ("Test", 6)
        ScreenItem(plane->mId, MakeViewCelInfo(view, 0, 0), Qel_Point{x, y}, ScaleInfo());
    item->mPriority = priority;
    item->mFixedPriority = 1;
    mRoot->AddScreenItem(item);
    return item;
}

int SceneTest::Frame() {
    return mRoot->FrameOutAll();
}

void SceneTest::TearDown() {
    // The base is torn down first, so it still runs under the shell flag it was set up with.
    GraphicsRootTest::TearDown();
    win4Shell = mSavedShell;
}

// Gives 0 when there is no capture or the point lies outside it. CaptureShowsFrame cannot mistake
// that for a match, because the colours it expects have a top byte of 0xFF.
uint32_t SceneTest::Captured(int32_t x, int32_t y) {
    PixdxCapture capture{};
    if (Pixdx3DGetCapture(Pixdx3DDeviceOfWindow(Screen().Window()), &capture) != 0 ||
        capture.frame == nullptr || x < 0 || y < 0 || x >= capture.width || y >= capture.height)
        return 0;
    return capture.frame[static_cast<size_t>(y) * capture.width + x];
}

namespace {

std::string Hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

} // namespace

::testing::AssertionResult SceneTest::CaptureShowsFrame(const Qel_Rect& rect) {
    const Palette& palette = mPalette->GetCurrent();
    for (int32_t y = rect.top; y <= rect.bottom; ++y)
        for (int32_t x = rect.left; x <= rect.right; ++x) {
            const uint8_t index = Pixel(x, y);
            const PalColor c = palette[index];
            // Packs the colour as 0xAARRGGBB with full alpha: index 40 of an unfaded grey ramp
            // gives 0xFF282828. CapturedLevel reads the lowest byte back as 40.
            const uint32_t want = 0xFF000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
            const uint32_t got = Captured(x, y);
            if (got != want)
                return ::testing::AssertionFailure()
                       << "at (" << x << ", " << y << ") the capture has " << Hex(got)
                       << ", the frame's colour " << int{index} << " is " << Hex(want);
        }
    return ::testing::AssertionSuccess();
}
