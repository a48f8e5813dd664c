// Screen-object kernel functions on the headless screen: planes and screen items made,
// moved and taken away from script objects show in the frame buffer, and what the calls
// write back lands only in live objects and in blocks grown to hold it.
#include "Array.h"
#include "FatalHook.h"
#include "KernelArgs.h"
#include "KernelCaller.h"
#include "KernelCallsMotion.h"
#include "KernelErrorMgr.h"
#include "KernelInterface.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "SceneFixture.h"
#include "ScriptHeap.h"
#include "ScriptObject.h"
#include "Singletons.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr uint8_t kBack = 7;
constexpr uint8_t kViewColour = 40; // the scene's small view
constexpr int kMagnified = 119;
// Function numbers for KBitmap, passed as its first argument; the gaps are set by hand so that
// each name keeps its own number.
enum { kBitmapCreate, kBitmapFill = 5, kBitmapRemap = 10, kBitmapGet = 12 };

class KernelCallsSceneTest : public SceneTest {
protected:
    // The scene has to stand before the heap and the kernel interface are set up on top of it.
    // TearDown goes the other way and removes the magnifier first, while the interface and the
    // heap are still there.
    void SetUp() override {
        SceneTest::SetUp();
        UseMemoryBitmaps();
        heap = std::make_unique<ScriptHeap>();
        mPrevious = gKernelInterface;
        gKernelInterface = &service;
    }
    void TearDown() override {
        DeleteKernelMagnifier();
        gKernelInterface = mPrevious;
        heap.reset();
        SceneTest::TearDown();
    }

    // A colour plane over (100, 50)-(499, 349).
    uint16_t PlaneObject(uint8_t back = kBack) {
        return heap->NewObject({{kSelLeft, 100},
                                {kSelTop, 50},
                                {kSelRight, 499},
                                {kSelBottom, 349},
                                {kSelPriority, 5},
                                {kSelPicture, kPictureColour},
                                {kSelBackColor, back}});
    }
    // The item's position is relative to its plane, so x = 20 lands to the right of the plane's
    // left edge at 100. The fixed priority keeps the value 10 given here.
    uint16_t ViewObject(uint16_t plane, int16_t x, int16_t y) {
        return heap->NewObject({{kSelPlane, static_cast<int16_t>(plane)},
                                {kSelX, x},
                                {kSelY, y},
                                {kSelView, static_cast<int16_t>(kView)},
                                {kSelPriority, 10},
                                {kSelFixedPriority, 1}});
    }
    // Looks the plane up by the handle of its script object and gives null when the root has none,
    // so callers assert before they use it.
    Plane* KernelPlane(uint16_t object) {
        Plane* plane = nullptr;
        return mRoot->FindPlane(object, &plane) ? plane : nullptr;
    }
    // The frame-buffer rectangle the colour covers (left > right when it shows nowhere).
    Qel_Rect Showing(uint8_t colour) {
        Qel_Rect box{640, 480, -1, -1};
        for (int32_t y = 0; y < 480; ++y)
            for (int32_t x = 0; x < 640; ++x)
                if (Pixel(x, y) == colour) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x);
                    box.bottom = std::max(box.bottom, y);
                }
        return box;
    }
    static Qel_Rect Moved(const Qel_Rect& r, int32_t dx, int32_t dy) {
        return Qel_Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    }
    static bool Info(uint16_t object) {
        return (ScriptObject::Of(object).Info() & kInfoScreenItem) != 0;
    }

    std::unique_ptr<ScriptHeap> heap;
    KernelInterface service;
    KernelInterface* mPrevious = nullptr;
};

::testing::AssertionResult SameRect(const Qel_Rect& got, const Qel_Rect& want) {
    if (got.left == want.left && got.top == want.top && got.right == want.right &&
        got.bottom == want.bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.left << "," << got.top << ")-(" << got.right << "," << got.bottom
           << "), want (" << want.left << "," << want.top << ")-(" << want.right << ","
           << want.bottom << ")";
}

} // namespace

TEST_F(KernelCallsSceneTest, ScriptObjectsMakeMoveAndTakeAwayWhatTheScreenShows) {
    const uint16_t planeObject = PlaneObject();
    Call(KAddPlane, {planeObject});
    // The pixel checks read the frame buffer, so a frame has to be drawn after each change before
    // they can see it.
    Frame();
    EXPECT_EQ(kBack, Pixel(300, 200));
    EXPECT_NE(kBack, Pixel(50, 20)) << "outside the plane";
    Plane* plane = KernelPlane(planeObject);
    ASSERT_NE(nullptr, plane);

    const uint16_t actor = ViewObject(planeObject, 20, 30);
    Call(KAddScreenItem, {actor});
    EXPECT_TRUE(Info(actor));
    Frame();
    // The first drawn rectangle, 20 by 10 pixels, is the yardstick: later positions are tested as
    // shifts from it, so the test need not know where the view's origin lies.
    const Qel_Rect first = Showing(kViewColour);
    EXPECT_EQ(19, first.right - first.left);
    EXPECT_EQ(9, first.bottom - first.top);
    EXPECT_GE(first.left, 100) << "inside the plane";
    Call(KAddScreenItem, {actor});
    EXPECT_EQ(1, plane->mItems.Count()) << "added again: updated, not doubled";

    // Changing x from 20 to 60 does nothing on the screen by itself. The update call carries it
    // over, and the drawing moves by 40.
    heap->SetProp(actor, kSelX, 60);
    Call(KUpdateScreenItem, {actor});
    Frame();
    EXPECT_TRUE(SameRect(Showing(kViewColour), Moved(first, 40, 0)));

    EXPECT_NE(0, Call(KSetNowSeen, {actor}));
    // The seen rectangle takes four properties in a row from kSelSeenLeft: left, top, right,
    // bottom.
    EXPECT_EQ(19, heap->Prop(actor, kSelSeenLeft + 2) - heap->Prop(actor, kSelSeenLeft));
    EXPECT_EQ(9, heap->Prop(actor, kSelSeenLeft + 3) - heap->Prop(actor, kSelSeenLeft + 1));

    // Moves the script object as well as the picture: x goes from 60 to 65 and y from 30 to 27.
    // Together with the earlier 40 the drawing is now 45 right of and 3 above its first place.
    Call(KMovePlaneItems, {planeObject, 5, -3});
    EXPECT_EQ(65, heap->Prop(actor, kSelX));
    EXPECT_EQ(27, heap->Prop(actor, kSelY));
    Frame();
    EXPECT_TRUE(SameRect(Showing(kViewColour), Moved(first, 45, -3)));

    Call(KDeleteScreenItem, {actor});
    EXPECT_FALSE(Info(actor));
    Frame();
    EXPECT_GT(Showing(kViewColour).left, Showing(kViewColour).right) << "gone";

    heap->SetProp(planeObject, kSelBackColor, 9);
    Call(KUpdatePlane, {planeObject});
    Frame();
    EXPECT_EQ(9, Pixel(300, 200));
    // This plane object was never added, so there is no plane to update and the call is fatal.
    EXPECT_FATAL(Call(KUpdatePlane, {PlaneObject()}), 255,
                 NumberedReport(kFatalNoSuchLineOrPolygon));
}

TEST_F(KernelCallsSceneTest, MovePlaneItemsWritesOnlyToLiveObjects) {
    const uint16_t planeObject = PlaneObject();
    Call(KAddPlane, {planeObject});
    Plane* plane = KernelPlane(planeObject);
    ASSERT_NE(nullptr, plane);
    const uint16_t actor = ViewObject(planeObject, 20, 30);
    Call(KAddScreenItem, {actor});
    // Items whose identities are blocks that are no objects: a word Array and a freed one.
    const uint16_t array = heap->NewArray({1, 2, 3, 4, 5, 6, 7, 8});
    // The handle is kept after the block is freed, so that one of the items below carries an
    // identity that no longer refers to a block of its own.
    const uint16_t freed = heap->NewObject();
    gMemoryMgr->Free(freed);
    // The items go straight to the root, as KAddScreenItem would need a script object. They share
    // the actor's plane, so the move below comes across them together with the real object.
    for (uint16_t id : {array, freed})
        mRoot->AddScreenItem(new ("Test", __LINE__) ScreenItem(
            plane->mId, MakeViewCelInfo(kView, 0, 0), Qel_Point{0, 0}, ScaleInfo(), id));
    Call(KMovePlaneItems, {planeObject, 5, 6});
    // The actor still moves, from (20, 30) to (25, 36). The array must keep its eight words, since
    // a property write through its handle would change them.
    EXPECT_EQ(25, heap->Prop(actor, kSelX));
    EXPECT_EQ(36, heap->Prop(actor, kSelY));
    EXPECT_EQ((std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8}), heap->Words(array));
    EXPECT_TRUE(gMemoryMgr->Verify());
}

TEST_F(KernelCallsSceneTest, UpdatingAMagnifiedItemNeedsAMagnifier) {
    const uint16_t planeObject = PlaneObject();
    Call(KAddPlane, {planeObject});
    const uint16_t actor = ViewObject(planeObject, 20, 30);
    Call(KAddScreenItem, {actor});
    // The property is set after the item was added, so the add goes through and the update is the
    // call that finds no magnifier.
    heap->SetProp(actor, kMagnified, 1);
    EXPECT_FATAL(Call(KUpdateScreenItem, {actor}), 255, "Magnify not registered");
}

TEST_F(KernelCallsSceneTest, CelRectAndBaseLineSpanWriteTheirRectangles) {
    const uint16_t object = heap->NewObject();
    // The last 0 follows the position 50, 60. The 20 by 10 cel then spans x 50 to 69, and its
    // inclusive edges differ by 19 and 9.
    Call(KCelRect, {object, kView, 0, 0, 50, 60, 0});
    EXPECT_EQ(19, heap->Prop(object, kSelCelRectRight) - heap->Prop(object, kSelCelRectLeft));
    EXPECT_EQ(9, heap->Prop(object, kSelCelRectBottom) - heap->Prop(object, kSelCelRectTop));
    EXPECT_EQ(50, heap->Prop(object, kSelCelRectLeft)) << "the view's origin is its top-left";
    // Written in the row order left 125, right 127, top 126, bottom 128.
    EXPECT_EQ(69, heap->Prop(object, kSelCelRectRight));

    // A block too short for words 2..5 grows to hold them.
    for (const uint16_t block :
         {heap->NewArray({}), gMemoryMgr->Alloc(MemType::Text | kMemMovable, 2)}) {
        SCOPED_TRACE(block);
        Call(KBaseLineSpan, {block, kView, 0, 0, 50, 60});
        uint32_t bytes = 0;
        const uint8_t* data = ArrayData(block, &bytes);
        // In the text block the rectangle starts at word 2, so it fills bytes 4 to 11 and needs 12
        // bytes. ArrayData's pointer for an Array is read from byte 0, so 8 bytes are enough. The
        // size is asserted before a word is read.
        const uint32_t first = MemHandle(block).Type() == MemType::Array ? 0 : 4;
        ASSERT_GE(bytes, first + 8);
        // Puts a word together from two bytes, low byte first, so the result does not depend on
        // the host's byte order.
        const auto word = [&](int i) {
            return static_cast<int16_t>(data[first + 2 * i] | (data[first + 2 * i + 1] << 8));
        };
        EXPECT_EQ(19, word(2) - word(0)) << "the span's left and right";
        EXPECT_TRUE(gMemoryMgr->Verify());
    }
}

TEST_F(KernelCallsSceneTest, BitmapsAreDrawnRemappedOnlyByAWholeTableAndShown) {
    // Makes a bitmap 30 wide and 20 high filled with colour 5. kBitmapGet without a position
    // answers the width, with one the colour at that pixel.
    const auto bitmap = static_cast<uint16_t>(Call(KBitmap, {kBitmapCreate, 30, 20, 255, 5}));
    ASSERT_TRUE(MemHandle(bitmap).IsValid());
    EXPECT_EQ(30, Call(KBitmap, {kBitmapGet, bitmap}));
    EXPECT_EQ(5, Call(KBitmap, {kBitmapGet, bitmap, 3, 3}));
    // The corners are inclusive, so this paints a 10 by 10 square of colour 8; (20, 15) lies
    // outside it and stays 5.
    Call(KBitmap, {kBitmapFill, bitmap, 0, 0, 9, 9, 8});
    EXPECT_EQ(8, Call(KBitmap, {kBitmapGet, bitmap, 2, 2}));
    EXPECT_EQ(5, Call(KBitmap, {kBitmapGet, bitmap, 20, 15}));

    // Builds a table that maps each colour to itself except 8 to 33 and 5 to 44, the two colours
    // in the bitmap. Both entries fit in either size asked for below.
    const auto table = [](uint32_t bytes) {
        const uint16_t block = gMemoryMgr->Alloc(MemType::Text | kMemMovable, bytes);
        auto* t = static_cast<uint8_t*>(MemHandle(block).Pointer());
        for (uint32_t i = 0; i < bytes; ++i)
            t[i] = static_cast<uint8_t>(i);
        t[8] = 33;
        t[5] = 44;
        return block;
    };
    // With 255 bytes the last colour has no entry. The call answers 0 and changes no pixel,
    // although the entries for 5 and 8 are there.
    EXPECT_EQ(0, Call(KBitmap, {kBitmapRemap, bitmap, table(255)})) << "a short table";
    EXPECT_EQ(8, Call(KBitmap, {kBitmapGet, bitmap, 2, 2}));
    Call(KBitmap, {kBitmapRemap, bitmap, table(256)});
    EXPECT_EQ(33, Call(KBitmap, {kBitmapGet, bitmap, 2, 2}));
    EXPECT_EQ(44, Call(KBitmap, {kBitmapGet, bitmap, 20, 15}));

    // A screen item of the bitmap shows it.
    const uint16_t planeObject = PlaneObject();
    Call(KAddPlane, {planeObject});
    const uint16_t picture = ViewObject(planeObject, 0, 0);
    // The object still names a view, but its bitmap property wins: what shows is the bitmap.
    heap->SetProp(picture, kSelBitmap, static_cast<int16_t>(bitmap));
    Call(KAddScreenItem, {picture});
    Frame();
    const Qel_Rect remapped = Showing(33);
    EXPECT_EQ(9, remapped.right - remapped.left);
    EXPECT_EQ(9, remapped.bottom - remapped.top);
    // The square hides the top-left corner of colour 44, yet the box still spans all 30 columns,
    // because the rows below the square are 44 from edge to edge.
    const Qel_Rect whole = Showing(44);
    EXPECT_EQ(29, whole.right - whole.left);
    EXPECT_TRUE(gMemoryMgr->Verify());
}
