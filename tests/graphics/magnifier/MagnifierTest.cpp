// The magnifier: what the lens shows of the enlarged picture, its screen item in the
// frame, a lens cel of another size, the blocks it frees and bad script objects.
#include "Magnifier.h"

#include "CelObj.h"
#include "FatalHook.h"
#include "KernelBitmap.h"
#include "MemoryMgr.h"
#include "SceneFixture.h"
#include "ScriptHeap.h"
#include "Singletons.h"
#include "ViewWriter.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr int32_t kLensView = 40;    // loop 0: a 6 x 4 lens, then a 10 x 8 one
constexpr int32_t kPictureView = 41; // the enlarged picture, 40 x 20
constexpr uint8_t kWindow = 7;       // the lens colour
constexpr uint8_t kRim = 30;
constexpr uint8_t kSkip = 255;
constexpr int kPower = 2;
constexpr Qel_Point kAreaAt{100, 50};

uint8_t ZPixel(int32_t x, int32_t y) {
    return static_cast<uint8_t>(40 + (x + 7 * y) % 180);
}

// A lens of the size: skip-colour corners, a rim, and windows inside; its origin is the
// window pixel (width / 2, height / 2).
ViewCel LensCel(uint16_t width, uint16_t height) {
    std::vector<uint8_t> pixels(size_t(width) * height, kWindow);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
                pixels[size_t(y) * width + x] = kRim;
    pixels[0] = pixels[width - 1] = kSkip;
    ViewCel cel;
    cel.image = MakeCelImage(width, height, pixels);
    cel.xDisplacement = 0;
    cel.yDisplacement = static_cast<int16_t>(height - 1 - height / 2);
    return cel;
}

ViewCel PictureCel() {
    std::vector<uint8_t> pixels(40 * 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            pixels[size_t(y) * 40 + x] = ZPixel(x, y);
    ViewCel cel;
    cel.image = MakeCelImage(40, 20, pixels);
    cel.xDisplacement = 20;
    cel.yDisplacement = 19;
    return cel;
}

class MagnifierTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ViewWriter lens;
        lens.AddLoop({LensCel(6, 4), LensCel(10, 8)});
        mSource->PutResource(kResView, kLensView, lens.Build());
        ViewWriter picture;
        picture.AddLoop({PictureCel()});
        mSource->PutResource(kResView, kPictureView, picture.Build());
        UseMemoryBitmaps();

        mPlaneObject = mObjects.NewObject({{kSelRight, 639},
                                           {kSelBottom, 479},
                                           {kSelPriority, 1},
                                           {kSelPicture, kPictureColour}});
        mPlane = new ("Test", 1) Plane(mObjects, mPlaneObject);
        mRoot->AddPlane(mPlane);
        mLens = mObjects.NewObject({{kSelPlane, static_cast<int16_t>(mPlaneObject)},
                                    {kSelView, kLensView},
                                    {kSelX, 300},
                                    {kSelY, 200}});
        mMagnifierObject = mObjects.NewObject({{kSelLens, static_cast<int16_t>(mLens)},
                                               {kSelView, kPictureView},
                                               {kSelX, kAreaAt.x},
                                               {kSelY, kAreaAt.y},
                                               {kSelPower, kPower},
                                               {kSelLensColour, kWindow}});
    }
    void TearDown() override {
        delete mMagnifier;
        SceneTest::TearDown();
    }

    Magnifier& Make() {
        mMagnifier = new ("Test", 2) Magnifier(mObjects, mMagnifierObject, nullptr);
        return *mMagnifier;
    }
    void MoveLens(int16_t x, int16_t y) {
        mObjects.SetProp(mLens, kSelX, x);
        mObjects.SetProp(mLens, kSelY, y);
    }
    uint8_t* Display() const {
        return static_cast<uint8_t*>(gMemoryMgr->Pointer(mMagnifier->mDisplay));
    }
    // The display pixel at column c, row r of the lens.
    uint8_t Shown(int c, int r) const {
        return Display()[kBitmapHeaderSize + r * mMagnifier->mLensWidth + c];
    }

    ScriptHeap mObjects;
    uint16_t mPlaneObject = 0;
    Plane* mPlane = nullptr;
    uint16_t mLens = 0;
    uint16_t mMagnifierObject = 0;
    Magnifier* mMagnifier = nullptr;
};

TEST_F(MagnifierTest, BuildsTheBitmapsAndTheItem) {
    Magnifier& m = Make();
    // The area is the picture's size over the power, from M's position.
    EXPECT_EQ(m.mArea, (Qel_Rect{100, 50, 119, 59}));
    EXPECT_EQ(m.mLens, mLens);
    EXPECT_EQ(m.mPictureWidth, 40);
    EXPECT_EQ(m.mPictureHeight, 20);
    EXPECT_EQ(m.mLensOriginX, 3);
    EXPECT_EQ(m.mLensOriginY, 2);
    EXPECT_EQ(m.mSkipColour, kSkip);

    struct Block {
        uint16_t handle;
        uint32_t size;
    };
    for (const Block& b : {Block{m.mDisplay, 6 * 4 + kBitmapHeaderSize}, Block{m.mLensCopy, 24},
                           Block{m.mPictureCopy, 800}}) {
        EXPECT_EQ(gMemoryMgr->Descriptor(b.handle).flags & 0xFFF, 0x24Cu);
        EXPECT_EQ(gMemoryMgr->Descriptor(b.handle).Requested(), b.size);
    }
    CelObjMem display(m.mDisplay);
    EXPECT_EQ(display.mWidth, 6);
    EXPECT_EQ(display.mHeight, 4);
    EXPECT_EQ(display.mOriginX, 3);
    EXPECT_EQ(display.mOriginY, 2);
    EXPECT_EQ(display.mSkipColour, kSkip);
    EXPECT_EQ(display.mTransparent, 1);
    EXPECT_EQ(display.mScriptWidth, 640);
    EXPECT_EQ(display.mScriptHeight, 480);

    ScreenItem* item = m.GetScreenItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->mId, mMagnifierObject);
    EXPECT_EQ(item->mPlaneId, mPlane->mId);
    EXPECT_EQ(item->mCelInfo.type, kCelMemory);
    EXPECT_EQ(item->mCelInfo.bitmap, m.mDisplay);
    EXPECT_EQ(item->mPos, (Qel_Point{300, 200}));
    EXPECT_EQ(item->mScale, ScaleInfo());
    EXPECT_TRUE(mPlane->mItems.Contains(item));

    // The lens lies outside the area: its windows show nothing, its rim is drawn.
    Frame();
    EXPECT_EQ(Pixel(297, 198), 0); // a skip-colour corner
    EXPECT_EQ(Pixel(298, 198), kRim);
    EXPECT_EQ(Pixel(298, 199), 0); // a window
    // The first frame shows only the lens, nothing of the enlarged picture around it.
    EXPECT_EQ(Pixel(303, 198), 0);
    EXPECT_EQ(Pixel(310, 205), 0);
}

// A window pixel (column c, row r of the lens) with the lens at (x, y) shows the picture
// pixel at (px, py), or nothing (-1).
struct WindowCase {
    int32_t x, y;
    int c, r;
    int32_t px, py;
};

TEST_F(MagnifierTest, WindowsShowThePictureUnderTheLens) {
    const WindowCase cases[] = {
        // Inside: the origin pixel (3, 2) shows the picture at 2 x the offset in the area.
        {110, 55, 3, 2, 20, 10},
        {110, 55, 1, 1, 18, 9},
        {110, 55, 4, 2, 21, 10},
        // The far corner of the area reaches the picture's last column and row.
        {119, 59, 4, 2, 39, 18},
        {119, 59, 1, 1, 36, 17},
        // The near corner: the lens partly beyond the picture's edge.
        {100, 50, 3, 2, 0, 0},
        {100, 50, 4, 2, 1, 0},
        {100, 50, 2, 2, -1, -1},
        {100, 50, 3, 1, -1, -1},
        // Outside the area, just past each edge.
        {99, 55, 3, 2, -1, -1},
        {120, 55, 3, 2, -1, -1},
        {110, 49, 3, 2, -1, -1},
        {110, 60, 3, 2, -1, -1},
    };
    Magnifier& m = Make();
    for (const WindowCase& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << "lens at " << k.x << ", " << k.y << " pixel " << k.c << ", " << k.r);
        m.Magnify(k.x, k.y);
        EXPECT_EQ(Shown(k.c, k.r), k.px < 0 ? kSkip : ZPixel(k.px, k.py));
        // Other lens pixels stay as the lens cel has them.
        EXPECT_EQ(Shown(0, 0), kSkip);
        EXPECT_EQ(Shown(0, 1), kRim);
        EXPECT_EQ(Shown(5, 3), kRim);
    }
}

TEST_F(MagnifierTest, UpdateFollowsTheLens) {
    Magnifier& m = Make();
    Frame();
    MoveLens(110, 55);
    m.Update();
    EXPECT_EQ(m.GetScreenItem()->mPos, (Qel_Point{110, 55}));
    Frame();
    // The lens's top-left lands at (107, 53); window (1, 1) shows picture pixel (18, 9).
    EXPECT_EQ(Pixel(108, 54), ZPixel(18, 9));
    EXPECT_EQ(Pixel(110, 55), ZPixel(20, 10));
    EXPECT_EQ(Pixel(107, 54), kRim);
    EXPECT_EQ(Pixel(298, 198), 0); // the old place is erased
    EXPECT_TRUE(CaptureShowsFrame());

    // Moved out of the area again: the windows show nothing.
    MoveLens(200, 55);
    m.Update();
    Frame();
    EXPECT_EQ(Pixel(200, 55), 0);
    EXPECT_EQ(Pixel(110, 55), 0);
}

TEST_F(MagnifierTest, ALensCelOfAnotherSizeResizesTheDisplay) {
    Magnifier& m = Make();
    Frame();
    mObjects.SetProp(mLens, kSelCel, 1);
    MoveLens(110, 55);
    m.Update();
    EXPECT_EQ(m.mLensCel, 1);
    EXPECT_EQ(m.mLensWidth, 10);
    EXPECT_EQ(m.mLensHeight, 8);
    EXPECT_EQ(m.mLensOriginX, 5);
    EXPECT_EQ(m.mLensOriginY, 4);
    EXPECT_EQ(gMemoryMgr->Descriptor(m.mDisplay).Requested(), 10 * 8 + kBitmapHeaderSize);
    EXPECT_EQ(gMemoryMgr->Descriptor(m.mLensCopy).Requested(), 80u);
    EXPECT_EQ(m.GetScreenItem()->mUseInsetRect, 1);
    EXPECT_EQ(m.GetScreenItem()->mInsetRect, (Qel_Rect{0, 0, 9, 7}));
    // The window pixel (6, 5) shows picture pixel 20 - 5 + 6, 10 - 4 + 5.
    EXPECT_EQ(Shown(6, 5), ZPixel(21, 11));

    Frame();
    CelObj* cel = m.GetScreenItem()->GetCel();
    ASSERT_NE(cel, nullptr);
    EXPECT_EQ(cel->mWidth, 10);
    EXPECT_EQ(cel->mHeight, 8);
    // The item covers the new lens at (105, 51) .. (114, 58).
    EXPECT_EQ(Pixel(105, 52), kRim);
    EXPECT_EQ(Pixel(114, 58), kRim);
    EXPECT_EQ(Pixel(111, 56), ZPixel(21, 11));
    EXPECT_EQ(Pixel(115, 56), 0);
    EXPECT_EQ(CapturedLevel(111, 56), ZPixel(21, 11));
}

TEST_F(MagnifierTest, DeletingFreesTheThreeBlocks) {
    const int before = gMemoryMgr->CountOfType(MemType::Bitmap);
    Magnifier& m = Make();
    EXPECT_EQ(gMemoryMgr->CountOfType(MemType::Bitmap), before + 3);
    const uint16_t blocks[] = {m.mDisplay, m.mLensCopy, m.mPictureCopy};
    mRoot->DeleteScreenItem(m.GetScreenItem());
    delete mMagnifier;
    mMagnifier = nullptr;
    EXPECT_EQ(gMemoryMgr->CountOfType(MemType::Bitmap), before);
    for (uint16_t block : blocks)
        EXPECT_FALSE(gMemoryMgr->IsValid(block));
}

TEST_F(MagnifierTest, BadScriptObjectsAndPowersAreFatal) {
    const uint16_t notAnObject = mObjects.NewArray({1, 2});
    const int before = gMemoryMgr->CountOfType(MemType::Bitmap);
    EXPECT_FATAL(Magnifier(mObjects, notAnObject, nullptr), 255, NumberedReport(kFatalNotAnObject));
    mObjects.SetProp(mMagnifierObject, kSelLens, static_cast<int16_t>(notAnObject));
    EXPECT_FATAL(Make(), 255, NumberedReport(kFatalNotAnObject));
    mObjects.SetProp(mMagnifierObject, kSelLens, static_cast<int16_t>(mLens));
    for (int16_t power : {0, -2}) {
        mObjects.SetProp(mMagnifierObject, kSelPower, power);
        EXPECT_FATAL(Make(), 255, "must be 1 or more");
    }
    EXPECT_EQ(gMemoryMgr->CountOfType(MemType::Bitmap), before);

    // The lens object going bad later is found by the update.
    mObjects.SetProp(mMagnifierObject, kSelPower, kPower);
    Magnifier& m = Make();
    m.mLens = notAnObject;
    EXPECT_FATAL(m.Update(), 255, NumberedReport(kFatalNotAnObject));
    m.mLens = mLens;
}

} // namespace
