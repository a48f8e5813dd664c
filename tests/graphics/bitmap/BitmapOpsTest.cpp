// Re-colouring, quantising and scaling Bitmaps, view loop and cel counts, and linking cels.
#include "BitmapOps.h"
#include "BitmapTestKit.h"
#include "CelObj.h"
#include "ColorCube.h"
#include "FakeCelSource.h"
#include "FatalHook.h"
#include "KernelCelSource.h"
#include "MemoryMgr.h"
#include "SceneFixture.h"
#include "ScriptHeap.h"
#include "Singletons.h"
#include "ViewWriter.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The table sends i to 255 - i, which is its own inverse. One pass turns 0, 5, 255 into 255, 250,
// 0 and the next brings them back, so the expected pixels after each call show whether that call
// remapped or left the Bitmap alone.
TEST(BitmapOps, RemapThroughATable) {
    BitmapKit kit;
    ScriptHeap script;
    const uint16_t bitmap = kit.NewPaletteBitmap(3, 1, {0, 5, 255}, Palette());
    std::vector<uint8_t> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<uint8_t>(255 - i);
    const uint16_t block = kit.NewBlock(table);

    // Handle 0 stands for no table and leaves the pixels as they are.
    RemapBitmap(script, bitmap, 0);
    EXPECT_EQ((std::vector<uint8_t>{0, 5, 255}), BitmapKit::Pixels(bitmap)) << "no table";
    RemapBitmap(script, bitmap, block);
    EXPECT_EQ((std::vector<uint8_t>{255, 250, 0}), BitmapKit::Pixels(bitmap));
    // A script object stands for its data handle.
    RemapBitmap(script, bitmap, script.NewObject({{kSelData, static_cast<int16_t>(block)}}));
    // The values flip back only if the object's data handle led to the same table; an ignored
    // object would have left 255, 250, 0.
    EXPECT_EQ((std::vector<uint8_t>{0, 5, 255}), BitmapKit::Pixels(bitmap));
    // An object whose data property is 0 counts as no table, just like a plain 0.
    RemapBitmap(script, bitmap, script.NewObject({{kSelData, 0}}));
    EXPECT_EQ((std::vector<uint8_t>{0, 5, 255}), BitmapKit::Pixels(bitmap));

    // A table is indexed by pixel value, so it must have an entry for all 256 values; 200 bytes
    // are refused.
    EXPECT_FATAL(RemapBitmap(script, bitmap, kit.NewBlock(std::vector<uint8_t>(200))), 255,
                 "not a block of 256 colours");
    // The same block passed a moment ago as the table, but its bytes are no Bitmap, so it fails as
    // the first handle.
    EXPECT_FATAL(RemapBitmap(script, block, block), 255, "holds no Bitmap header");
    EXPECT_FATAL(RemapBitmap(script, 1999, block), 255, "not a valid memory block");
}

// Loop 0 has three cels, loop 1 has one, and loop 2 mirrors loop 0 and so reports three as well.
TEST(BitmapOps, ViewLoopAndCelCounts) {
    FakeCelSource source;
    ViewWriter view;
    std::vector<ViewCel> cels(3);
    for (ViewCel& c : cels)
        c.image = MakeCelImage(2, 2, {1, 1, 1, 1});
    view.AddLoop(cels);
    view.AddLoop({cels[0]});
    view.AddMirroredLoop(0);
    source.PutResource(kResView, 30, view.Build());
    EXPECT_EQ(3, ViewNumLoops(30));
    // A view that was never stored counts as 0 loops, and as 0 cels below, without a fatal report.
    EXPECT_EQ(0, ViewNumLoops(31));
    // Valid loops are 0 to 2. Loop 3 is the first past the end, and -1 and 255 are far outside;
    // they give 0 cels.
    struct Case {
        int32_t loop, cels;
    } cases[] = {{0, 3}, {1, 1}, {2, 3}, {3, 0}, {-1, 0}, {255, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.cels, ViewNumCels(30, c.loop)) << c.loop;
    EXPECT_EQ(0, ViewNumCels(31, 0));
}

// Source colour 0 is (250, 0, 0). Entry 3 of the target equals it exactly but lies before the
// range, so the pixel has to become 10, the nearest red inside it.
TEST(BitmapOps, MatchOntoAPaletteRange) {
    BitmapKit kit;
    const Palette own = MakePalette({{250, 0, 0}, {0, 0, 250}, {0, 250, 0}});
    Palette target;
    target[3] = {250, 0, 0, 1}; // outside the range: never chosen
    target[10] = {255, 0, 0, 1};
    target[11] = {0, 0, 255, 1};
    target[12] = {0, 255, 0, 1};
    KernelBitmapSpec spec;
    spec.width = 3;
    spec.height = 1;
    spec.pixels = {0, 1, 2};
    // Pixel value 2 is the skip colour and must stay 2, although its own colour is a green that
    // the target also has.
    spec.skipColour = 2;
    spec.palette = BitmapPaletteImage(own);
    const uint16_t skipping = kit.NewBitmap(spec);
    // The last argument is exclusive: 10, 12 offers entries 10 and 11, and the green at 12 is
    // neither matched nor copied.
    MatchBitmapToPalette(skipping, target, 10, 12);
    EXPECT_EQ((std::vector<uint8_t>{10, 11, 2}), BitmapKit::Pixels(skipping));
    // The Bitmap's palette block is replaced too. Entries outside the range come back zeroed, even
    // entry 3, which the target does define.
    const Palette stored = BitmapKit::View(skipping).ReadPalette();
    for (int i = 0; i < 256; ++i) {
        const PalColor want = i >= 10 && i < 12 ? target[i] : PalColor{0, 0, 0, 0};
        EXPECT_EQ(want, stored[i]) << i << ": exactly the entries matched, first .. last - 1";
    }

    // Without a skip colour every pixel moves; a range to 256 keeps the palette's end.
    const uint16_t plain = kit.NewPaletteBitmap(3, 1, {0, 1, 2}, own);
    // With the range open to the end, the green pixel now reaches entry 12. Entry 3 is still left
    // out, since it lies before the range.
    MatchBitmapToPalette(plain, target, 10, 256);
    EXPECT_EQ((std::vector<uint8_t>{10, 11, 12}), BitmapKit::Pixels(plain));
    EXPECT_EQ(0, BitmapKit::View(plain).ReadPalette()[3].used);
    EXPECT_EQ(1, BitmapKit::View(plain).ReadPalette()[255].used);
}

TEST(BitmapOps, OwnColoursNeedAPaletteBlock) {
    // Without a palette block there are no colours to match, quantise or count.
    BitmapKit kit;
    // The spec's palette stays unset, so the Bitmap is written without a palette block.
    KernelBitmapSpec spec;
    spec.width = 2;
    spec.height = 1;
    spec.pixels = {1, 2};
    const uint16_t bare = kit.NewBitmap(spec);
    const Palette target = MakePalette({{9, 9, 9}, {200, 0, 0}});
    EXPECT_FATAL(MatchBitmapToPalette(bare, target, 0, 2), 255, "has no palette block to match");
    EXPECT_FATAL(QuantizeBitmap(bare, 4, 10), 255, "has no palette block to quantise");
    ColorCube cube;
    cube.Reset();
    EXPECT_FATAL(cube.AddBitmap(bare), 255, "has no palette block to count");
    // The refused calls must leave the pixels untouched, which holds only if the palette is
    // checked before any pixel is written.
    EXPECT_EQ((std::vector<uint8_t>{1, 2}), BitmapKit::Pixels(bare));
}

// Four colours starting at entry 100 take entries 100 to 103. The cube keeps the top five bits of
// each component, so 255 becomes 255 & 0xF8 = 248.
TEST(BitmapOps, QuantizeIntoAPaletteRange) {
    BitmapKit kit;
    const Palette own = MakePalette({{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}});
    KernelBitmapSpec spec;
    spec.width = 4;
    spec.height = 2;
    spec.pixels = {0, 0, 1, 1, 2, 2, 3, 0};
    spec.skipColour = 3;
    spec.palette = BitmapPaletteImage(own);
    const uint16_t bitmap = kit.NewBitmap(spec);
    QuantizeBitmap(bitmap, 4, 100);
    const Palette chosen = BitmapKit::View(bitmap).ReadPalette();
    // A set is compared because the order in which the colours land in the range is not part of
    // what is tested.
    std::set<std::vector<int>> colours;
    for (int i = 100; i < 104; ++i) {
        EXPECT_EQ(1, chosen[i].used);
        colours.insert({chosen[i].r, chosen[i].g, chosen[i].b});
    }
    // White belongs only to the skip colour's single pixel, yet it takes one of the four entries.
    EXPECT_EQ((std::set<std::vector<int>>{{248, 0, 0}, {0, 248, 0}, {0, 0, 248}, {248, 248, 248}}),
              colours)
        << "the skip colour's pixels count in the cube";
    EXPECT_EQ(0, chosen[99].used);
    EXPECT_EQ(0, chosen[104].used);
    const std::vector<uint8_t> pixels = BitmapKit::Pixels(bitmap);
    EXPECT_EQ(3, pixels[6]) << "the skip colour stays";
    // Indexes 0, 2 and 4 each start a pair of equal source pixels, so both pixels of a pair must
    // get the same new entry.
    for (int i : {0, 2, 4}) {
        ASSERT_GE(pixels[i], 100);
        ASSERT_LT(pixels[i], 104);
        EXPECT_EQ(pixels[i], pixels[i + 1]);
        // Red and green are enough to tell the three colours apart: red gives (248, 0), green (0,
        // 248) and blue (0, 0).
        EXPECT_EQ(own[spec.pixels[i]].r & 0xF8, chosen[pixels[i]].r);
        EXPECT_EQ(own[spec.pixels[i]].g & 0xF8, chosen[pixels[i]].g);
    }

    // Colours that would pass the palette's end are not asked for.
    const uint16_t edge = kit.NewPaletteBitmap(3, 1, {0, 1, 2}, own);
    // Ten colours from 254 would run to entry 263. Only 254 and 255 exist, so the three source
    // colours have to share two entries.
    QuantizeBitmap(edge, 10, 254);
    for (uint8_t p : BitmapKit::Pixels(edge))
        EXPECT_GE(p, 254);
    EXPECT_EQ(1, BitmapKit::View(edge).ReadPalette()[255].used);
}

// Scaling is tested with the kernel's cel source installed. The source is a global setting, so
// TearDown clears it before the kit and its memory go away, and no later test inherits it.
class ScaleBitmapTest : public ::testing::Test {
protected:
    void SetUp() override { SetCelSource(&TheKernelCelSource()); }
    void TearDown() override { SetCelSource(nullptr); }
    BitmapKit kit;
};

TEST_F(ScaleBitmapTest, ScaledCopyReplacesTheBitmap) {
    const Palette palette = MakePalette({{1, 2, 3}, {4, 5, 6}});
    KernelBitmapSpec spec;
    spec.width = 2;
    spec.height = 1;
    spec.pixels = {1, 2};
    spec.skipColour = -1;
    spec.originX = 1;
    spec.originY = 1;
    spec.scriptWidth = 320;
    spec.scriptHeight = 200;
    spec.palette = BitmapPaletteImage(palette);
    uint16_t bitmap = kit.NewBitmap(spec);
    const uint16_t old = bitmap;
    // The handle is passed by reference and replaced, so a copy of the old number, such as old
    // here, no longer names a block.
    ScaleBitmap(bitmap, 4, 2);
    EXPECT_NE(old, bitmap);
    EXPECT_FALSE(kit.mArena->IsValid(old)) << "the old Bitmap is freed";
    // Going from 2 x 1 to 4 x 2 doubles both axes, and each pixel becomes a 2 x 2 square.
    EXPECT_EQ((std::vector<uint8_t>{1, 1, 2, 2, 1, 1, 2, 2}), BitmapKit::Pixels(bitmap));
    const BitmapBlock b = BitmapKit::View(bitmap);
    // The origin scales with the size: 1 * 4 / 2 = 2 across and 1 * 2 / 1 = 2 down. The script
    // resolution below does not scale.
    EXPECT_EQ(2, b.originX);
    EXPECT_EQ(2, b.originY);
    EXPECT_EQ(320, b.scriptWidth);
    EXPECT_EQ(200, b.scriptHeight);
    EXPECT_FALSE(b.hasSkip);
    EXPECT_TRUE(b.HasPaletteBlock());
    EXPECT_EQ(palette, b.ReadPalette());
}

TEST_F(ScaleBitmapTest, OriginsSkipPixelsAndMissingPalettes) {
    KernelBitmapSpec spec;
    spec.width = 100;
    spec.height = 50;
    spec.pixels.assign(100 * 50, 5);
    spec.pixels[0] = 9;
    spec.skipColour = 5;
    spec.originX = 50;
    spec.originY = 49;
    uint16_t bitmap = kit.NewBitmap(spec);
    ScaleBitmap(bitmap, 200, 25);
    const BitmapBlock b = BitmapKit::View(bitmap);
    // Each axis has its own ratio: 50 * 200 / 100 = 100, while 49 * 25 / 50 = 24.5 is cut to 24.
    EXPECT_EQ(100, b.originX);
    EXPECT_EQ(24, b.originY);
    EXPECT_TRUE(b.hasSkip);
    EXPECT_EQ(5, b.skipColour);
    const std::vector<uint8_t> pixels = BitmapKit::Pixels(bitmap);
    // The single pixel that is not the skip colour sits in the top left corner and must survive
    // halving the height.
    EXPECT_EQ(9, pixels[0]);
    EXPECT_EQ(5, pixels[200 * 25 - 1]) << "skipped pixels hold the skip colour";
    EXPECT_EQ(Palette(), b.ReadPalette()) << "no palette to copy: an empty palette block";

    // A target side must be at least 1 and fit in 16 bits, which 70000 does not.
    EXPECT_FATAL(ScaleBitmap(bitmap, 0, 10), 255, "can't be scaled");
    EXPECT_FATAL(ScaleBitmap(bitmap, 10, 70000), 255, "can't be scaled");
    // A source without pixels is refused as well, even when the target size is valid.
    spec.width = 0;
    spec.pixels.clear();
    uint16_t empty = kit.NewBitmap(spec);
    EXPECT_FATAL(ScaleBitmap(empty, 10, 10), 255, "can't be scaled");
}

// Two views with link points, shown by script objects' screen items.
class LinkCelsTest : public SceneTest {
protected:
    static constexpr int32_t kBody = 30; // 10 x 10 of colour 40, links 3 at (8, 4), 4 at (1, 1)
    static constexpr int32_t kHead = 31; // 4 x 4 of colour 60, origin (2, 6)
    static constexpr int32_t kTail = 32; // 4 x 4 of colour 70, origin (0, 0)

    void SetUp() override {
        SceneTest::SetUp();
        // The view source and the root come from the base fixture, so its SetUp has to run before
        // this.
        mSource->PutResource(kResView, kBody,
                             OneCelView(10, 10, 40, 0, 0, {{8, 4, 3, 0}, {1, 1, 4, 1}}));
        mSource->PutResource(kResView, kHead, OneCelView(4, 4, 60, 2, 6, {}));
        mSource->PutResource(kResView, kTail, OneCelView(4, 4, 70, 0, 0, {}));
        // A plane of a script object, so that its id fits the objects' plane property.
        const uint16_t planeObject = mScript.NewObject({{kSelRight, 639},
                                                        {kSelBottom, 479},
                                                        {kSelPriority, 1},
                                                        {kSelPicture, kPictureColour}});
        mPlane = new ("Test", 1) Plane(mScript, planeObject);
        mRoot->AddPlane(mPlane);
    }

    static std::string OneCelView(uint16_t w, uint16_t h, uint8_t colour, int16_t originX,
                                  int16_t originY, std::vector<ViewLink> links) {
        ViewCel cel;
        cel.image = MakeCelImage(w, h, std::vector<uint8_t>(size_t(w) * h, colour));
        // Views store displacements, not origins, so the wanted origin is converted back: x = w /
        // 2 - originX, y = h - originY - 1. The head, 4 x 4 with origin (2, 6), gets (0, -3), and
        // the tail with origin (0, 0) gets (2, 3).
        cel.xDisplacement = static_cast<int16_t>(w / 2 - originX);
        cel.yDisplacement = static_cast<int16_t>(h - originY - 1);
        cel.links = std::move(links);
        ViewWriter view;
        view.AddLoop({cel});
        return view.Build();
    }

    // A script object and its view item in the plane.
    uint16_t Shown(int32_t view) {
        // The object's plane property and the item's plane and object must agree, since the item
        // is looked up again by that pair.
        const uint16_t object = mScript.NewObject({{kSelPlane, static_cast<int16_t>(mPlane->mId)}});
        auto* item = new ("Test", 1) ScreenItem(mPlane->mId, MakeViewCelInfo(view, 0, 0),
                                                Qel_Point{0, 0}, ScaleInfo(), object);
        mRoot->AddScreenItem(item);
        return object;
    }
    ScreenItem* Item(uint16_t object) {
        ScreenItem* item = nullptr;
        mRoot->FindScreenItem(mPlane->mId, object, &item);
        return item;
    }
    static std::vector<std::string> Rows(uint16_t bitmap) {
        return BitmapKit::Rows(bitmap, {{0, '.'}, {40, 'A'}, {60, 'B'}, {70, 'C'}});
    }

    ScriptHeap mScript;
    Plane* mPlane = nullptr;
};

// Link 3 at (8, 4) less the tail's origin (0, 0) puts the tail at columns 8 to 11 and rows 4 to 7.
// The body is 10 x 10, so the canvas widens to 12 and keeps its height of 10. The tail is drawn
// over the body's last two columns.
TEST_F(LinkCelsTest, TheLinkedCelGrowsTheCanvas) {
    const uint16_t body = Shown(kBody);
    const uint16_t tail = Shown(kTail);
    const uint16_t bitmap = LinkCels(mScript, body, tail, 3);
    // The result is published twice: in the object's bitmap property and in its screen item, which
    // changes from a view cel to a memory cel.
    EXPECT_EQ(static_cast<int16_t>(bitmap), mScript.Prop(body, kSelBitmap));
    EXPECT_EQ(kCelMemory, Item(body)->mCelInfo.type);
    EXPECT_EQ(bitmap, Item(body)->mCelInfo.bitmap);
    const std::vector<std::string> want = {
        "AAAAAAAAAA..", "AAAAAAAAAA..", "AAAAAAAAAA..", "AAAAAAAAAA..", "AAAAAAAACCCC",
        "AAAAAAAACCCC", "AAAAAAAACCCC", "AAAAAAAACCCC", "AAAAAAAAAA..", "AAAAAAAAAA.."};
    EXPECT_EQ(want, Rows(bitmap));
    const BitmapBlock b = BitmapKit::View(bitmap);
    // The canvas area that neither cel covers holds colour 0, which must therefore be the skip
    // colour.
    EXPECT_TRUE(b.hasSkip);
    EXPECT_EQ(0, b.skipColour);

    // A second link that fits draws into the same Bitmap.
    EXPECT_EQ(bitmap, LinkCels(mScript, body, tail, 3));
}

TEST_F(LinkCelsTest, ANegativeOffsetMovesTheFirstCel) {
    const uint16_t body = Shown(kBody);
    const uint16_t head = Shown(kHead);
    // Link 4 at (1, 1) less the head's origin (2, 6): offset (-1, -5).
    const uint16_t bitmap = LinkCels(mScript, body, head, 4);
    const std::vector<std::string> rows = Rows(bitmap);
    // A negative offset keeps the head at (0, 0) and moves the body to (1, 5), so the canvas is 1
    // + 10 = 11 wide and 5 + 10 = 15 high. Row 4 stays empty between the head's rows 0 to 3 and
    // the body's first row.
    ASSERT_EQ(15u, rows.size());
    EXPECT_EQ("BBBB.......", rows[0]);
    EXPECT_EQ("BBBB.......", rows[3]);
    EXPECT_EQ("...........", rows[4]);
    EXPECT_EQ(".AAAAAAAAAA", rows[5]);
    EXPECT_EQ(".AAAAAAAAAA", rows[14]);
}

TEST_F(LinkCelsTest, MissingLinksAndNonObjects) {
    const uint16_t body = Shown(kBody);
    const uint16_t tail = Shown(kTail);
    // The body's cel has only links 3 and 4.
    EXPECT_FATAL(LinkCels(mScript, body, tail, 9), 255, "No type for CelLink x");
    EXPECT_FATAL(LinkCels(mScript, body, 1, 3), 255, NumberedReport(kFatalNotAnObject));
    // This object names a valid plane but was never given a screen item, so the lookup by plane
    // and object finds nothing.
    const uint16_t loose = mScript.NewObject({{kSelPlane, static_cast<int16_t>(mPlane->mId)}});
    EXPECT_FATAL(LinkCels(mScript, body, loose, 3), 255, "has no screen item");
}

} // namespace
