// The 3D view's plane on the real kernel, headless: its frame buffer, the two resolutions
// and what the kernel shows of them.
#include "QuorViewPlane.h"

#include "GLGame.h"
#include "GLGlobal.h"
#include "GLPlaneManager.h"
#include "GLScreenItem.h"
#include "KernelInterface.h"
#include "LibraryOnKernelFixture.h"
#include "ScreenItem.h"

#include <memory>

namespace {

// Runs the view plane inside a started game and compares the pixels it shows with the frame buffer
// it draws from. The plane points mFrame.buffer at its bitmap's pixels, so a test paints through
// mFrame, shows the plane's screen item, lets the game do one update and reads the screen back.
// Changing the scale alters both the item and the view limits in the shared frame.
class QuorViewPlaneTest : public LibraryOnKernelTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        UseMemoryBitmaps();
        StartLibrary();
        mPlane = std::make_unique<QuorViewPlane>(mKernel, &mFrame, nullptr);
        mGame->GetPlaneManager()->Add(mPlane.get());
    }
    // The plane goes first, while the game whose plane manager it was added to still exists.
    void TearDown() override {
        mPlane.reset();
        StopLibrary();
        SceneTest::TearDown();
    }
    // Draws a pattern into the top-left w x h of the frame buffer at stride 640.
    void Paint(int w, int h) {
        // Colours run from 1 to 200, never the 0 of a cleared buffer, so an unpainted pixel cannot
        // pass for a painted one.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                mFrame.buffer[y * QuorFrame::kStride + x] = static_cast<uint8_t>(1 + (x + y) % 200);
    }

    // Declared before the plane, which holds its address, so it is destroyed after it.
    QuorFrame mFrame;
    std::unique_ptr<QuorViewPlane> mPlane;
};

} // namespace

TEST_F(QuorViewPlaneTest, TheFrameBufferIsTheBitmapsPixelsClearedToZero) {
    const auto* base =
        static_cast<const uint8_t*>(mKernel->HandleToPointer(mPlane->BitmapHandle()));
    ASSERT_NE(base, nullptr);
    // Little-endian 16-bit values: 640 is stored as 128, 2 and 481 as 225, 1.
    EXPECT_EQ(base[0] | base[1] << 8, 640); // the bitmap header: width, then height
    EXPECT_EQ(base[2] | base[3] << 8, 481);
    ASSERT_EQ(mFrame.buffer, base + 46);
    size_t nonZero = 0;
    for (size_t i = 0; i < size_t(640) * 481; ++i)
        nonZero += mFrame.buffer[i] != 0;
    EXPECT_EQ(nonZero, 0u);
    EXPECT_EQ(mPlane->RefreshFrameBuffer(), base + 46);
    // The rectangle's edges are inclusive, so 0 to 480 covers the bitmap's 481 rows, one more than
    // the view height.
    EXPECT_EQ(mPlane->GetRect(), (Qel_Rect{0, 0, 639, 480}));
}

TEST_F(QuorViewPlaneTest, FullResolutionShowsTheBufferAsItIs) {
    EXPECT_EQ(mFrame.fullResolution, 1);
    EXPECT_EQ(mFrame.viewRight, 639);
    EXPECT_EQ(mFrame.viewHeight, 480);
    EXPECT_EQ(mPlane->Item()->GetScale(), (ScaleInfo{128, 128, 100, 0}));
    Paint(640, 480);
    mPlane->Item()->Show();
    mGame->DoIt();
    EXPECT_EQ(Pixel(0, 0), mFrame.buffer[0]);
    EXPECT_EQ(Pixel(300, 200), mFrame.buffer[200 * 640 + 300]);
    EXPECT_EQ(Pixel(639, 479), mFrame.buffer[479 * 640 + 639]);
}

TEST_F(QuorViewPlaneTest, HalfResolutionShowsTheTopLeftQuarterDoubled) {
    mPlane->HalfScale();
    EXPECT_EQ(mFrame.fullResolution, 0);
    // viewRight is the last column, 320 - 1, while viewHeight is a count of rows.
    EXPECT_EQ(mFrame.viewRight, 319);
    EXPECT_EQ(mFrame.viewHeight, 240);
    EXPECT_EQ(mPlane->Item()->GetScale(), (ScaleInfo{256, 256, 200, 1}));
    Paint(320, 240);
    mPlane->Item()->Show();
    mGame->DoIt();
    // Each buffer pixel fills a 2 x 2 block, checked at two opposite corners: (319, 239) must
    // appear at (638, 478) and at (639, 479), the end of the view.
    for (int y : {0, 1, 100, 239})
        for (int x : {0, 1, 150, 319}) {
            const uint8_t want = mFrame.buffer[y * QuorFrame::kStride + x];
            EXPECT_EQ(Pixel(2 * x, 2 * y), want) << x << "," << y;
            EXPECT_EQ(Pixel(2 * x + 1, 2 * y + 1), want) << x << "," << y;
        }
    mPlane->ResetScale();
    EXPECT_EQ(mFrame.fullResolution, 1);
    EXPECT_EQ(mPlane->Item()->GetScale(), (ScaleInfo{128, 128, 100, 0}));
}
