// The program's stand-in start-up picture: picture 100 of the demo installation through a
// plane on the graphics root's main screen, as the window presents it.
#include "CelObj.h"
#include "DemoResources.h"
#include "GameEntry.h"
#include "GraphicsRootFixture.h"
#include "Palette.h"
#include "PaletteMgr.h"
#include "Pixdx3D.h"
#include "ResTypeId.h"
#include "Singletons.h"
#include "StartupState.h"

#include <gtest/gtest.h>

namespace {

// The fake resources, with cel palettes going to the palette manager as the kernel's
// resources do.
class PaletteSubmittingSource : public CelSource {
public:
    // Only a reference is kept, so the wrapped source must outlive this object.
    explicit PaletteSubmittingSource(CelSource& resources) : mResources(resources) {}
    CelBytes GetResource(int32_t type, int32_t number) override {
        return mResources.GetResource(type, number);
    }
    CelBytes GetBitmap(uint16_t handle) override { return mResources.GetBitmap(handle); }
    // The cast is needed because PaletteData is built from a non-const pointer. The palette
    // manager must already exist when a cel hands in its palette.
    void SubmitPaletteData(CelBytes palette) override {
        PaletteData data(const_cast<uint8_t*>(palette.data), palette.size);
        gPaletteMgr->SubmitPaletteData(data);
    }

private:
    CelSource& mResources;
};

// Packs a palette entry as an opaque pixel in the layout of the captured frame: r 1, g 2, b 3
// gives 0xFF010203.
uint32_t Argb(const PalColor& c) {
    return 0xFF000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
}

class StartPictureTest : public GraphicsRootTest {
protected:
    void SetUp() override {
        // The shell flag the program's start-up sets: the main screen has no border.
        mSavedShell = win4Shell;
        // Set before the base SetUp, so that the flag is already in place when the graphics root
        // is made.
        win4Shell = 1;
        GraphicsRootTest::SetUp();
        mSubmitting = std::make_unique<PaletteSubmittingSource>(*mSource);
        SetCelSource(mSubmitting.get());
    }
    // Undoes SetUp in reverse. The plain source goes back in first, while the fixture still holds
    // it, so that nothing reaches the wrapper during the base teardown; the flag is restored last.
    void TearDown() override {
        SetCelSource(mSource.get());
        GraphicsRootTest::TearDown();
        win4Shell = mSavedShell;
    }

    std::unique_ptr<PaletteSubmittingSource> mSubmitting;
    int mSavedShell = 0;
};

TEST_F(StartPictureTest, PictureOneHundredIsPresentedThroughAPlane) {
    mSource->PutResource(kResPic, kDemoStartPictureNumber, DemoStartPicture());
    PIXDX3D device = Pixdx3DDeviceOfWindow(Screen().Window());
    ASSERT_NE(nullptr, device);
    PixdxCapture before{};
    // Taken as a baseline, since setting up the screen may have presented already; only a rise in
    // the count shows that the picture went out.
    Pixdx3DGetCapture(device, &before);

    ASSERT_TRUE(ShowStartPicture());
    EXPECT_EQ(1, mRoot->Screen(0)->mPlaneList.Count()) << "one plane shows the picture";

    PixdxCapture after{};
    ASSERT_EQ(0, Pixdx3DGetCapture(device, &after));
    EXPECT_GT(after.presentCount, before.presentCount);
    ASSERT_NE(nullptr, after.frame);
    ASSERT_GE(after.width, 640);
    ASSERT_GE(after.height, 480);
    // The picture's own colours: bands, the grey ramp, the panel in front of both.
    const Palette colours = DemoStartPalette();
    // Points chosen at the borders of the picture's areas. Bands are 80 pixels wide: x 79 is still
    // the first, x 80 the second, and 639 / 80 = 7 the eighth. On the ramp the colour is x / 5, so
    // 320 gives 64 and 639 gives 127. The last row takes its colour from the picture function
    // itself, so only the screen checks can fail for it.
    struct Probe {
        int x, y;
        uint8_t colour;
    } probes[] = {
        {0, 0, kDemoBandColour},
        {79, 100, kDemoBandColour},
        {80, 100, kDemoBandColour + 1},
        {639, 319, kDemoBandColour + 7},
        {0, 479, 0},
        {320, 400, 64},
        {639, 479, 127},
        {kDemoPanel.left, kDemoPanel.top, kDemoPanelEdge},
        {300, 300, kDemoPanelFill},
        {439, 399, kDemoPanelEdge},
        {199, 300, DemoStartPicturePixel(199, 300)},
    };
    // Three checks for each point separate the causes of a failure: the table against the
    // picture's source, then the device's captured frame, then what the fixture reads back as
    // shown.
    for (const Probe& p : probes) {
        EXPECT_EQ(p.colour, DemoStartPicturePixel(p.x, p.y)) << p.x << "," << p.y;
        const uint32_t want = Argb(colours[p.colour]);
        // Rows are stepped by the captured width, which may be more than 640.
        EXPECT_EQ(want, after.frame[size_t(p.y) * size_t(after.width) + size_t(p.x)])
            << "presented at " << p.x << "," << p.y;
        EXPECT_EQ(want, Presented(p.x, p.y)) << "shown at " << p.x << "," << p.y;
    }
}

TEST_F(StartPictureTest, TheDemoViewAndPictureAreResources) {
    // View 0 animates a walker in run-length cels; picture 100 is a backdrop and a panel at
    // a priority of its own.
    mSource->PutResource(kResView, 0, DemoWalkerView());
    mSource->PutResource(kResPic, kDemoStartPictureNumber, DemoStartPicture());
    // One loop more than the drawn ones: the last, at index kDemoWalkerLoops, is the mirrored one,
    // as the check on mMirrored below expects.
    ASSERT_EQ(kDemoWalkerLoops + 1, CelObjView::NumLoops(0));
    for (int loop = 0; loop <= kDemoWalkerLoops; ++loop) {
        ASSERT_EQ(kDemoWalkerCels, CelObjView::NumCels(0, loop)) << loop;
        for (int cel = 0; cel < kDemoWalkerCels; ++cel) {
            const CelObjView view(0, loop, cel);
            EXPECT_EQ(16, view.mWidth);
            EXPECT_EQ(24, view.mHeight);
            EXPECT_EQ(138, view.mCompression);
            EXPECT_EQ(loop == kDemoWalkerLoops, view.mMirrored != 0);
        }
    }
    // Row 20 of the 24 lies low in the cel, where the legs are; equal pixels here would mean that
    // the walk does not animate.
    CelObjView standing(0, 0, 0), stepping(0, 0, 1);
    EXPECT_NE(standing.ReadPixel(6, 20, false), stepping.ReadPixel(6, 20, false))
        << "the legs move from cel to cel";

    // Cel 0 of the picture is the full-screen backdrop and cel 1 the panel, each with its own
    // priority.
    const CelObjPic backdrop(kDemoStartPictureNumber, 0);
    const CelObjPic panel(kDemoStartPictureNumber, 1);
    EXPECT_EQ(640, backdrop.mWidth);
    EXPECT_EQ(480, backdrop.mHeight);
    EXPECT_EQ(0, backdrop.mPriority);
    EXPECT_EQ(kDemoPanelPriority, panel.mPriority);
    // The panel's right edge is inclusive, hence the one added: edges 10 and 19 make a width of
    // 10.
    EXPECT_EQ(kDemoPanel.right - kDemoPanel.left + 1, panel.mWidth);
}

// No picture resource is put in the source here, so the call must report failure and must not
// leave an empty plane on the main screen.
TEST_F(StartPictureTest, WithoutThePictureNothingIsShown) {
    EXPECT_FALSE(ShowStartPicture());
    EXPECT_EQ(0, mRoot->Screen(0)->mPlaneList.Count());
}

} // namespace
