// View resources: the writer's views read back through the view reader, the reader's
// rules (script size, origin, mirrored loops, flags, empty loops), links, and damaged
// views that must end with an error naming the view.
#include "CelObj.h"
#include "CelTestBytes.h"
#include "FakeCelSource.h"
#include "FatalHook.h"
#include "ViewWriter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Writes views, stores them in the fake source and reads their cels back, checking pixels, origin,
// script size, flags and links against values worked out by hand. Loops may hold their own cels or
// borrow those of another loop, mirrored or not, and both kinds go through the same comparison.
// Requests that cannot be met end in one of two ways: an empty cel when there is nothing to show,
// or a fatal error for a refused loop, compression or damaged data. Tests that store a new view
// under a used number clear the cel cache first.
ViewCel Cel(uint16_t w, uint16_t h, std::vector<uint8_t> pixels, bool rle, int16_t xd = 0,
            int16_t yd = 0) {
    ViewCel cel;
    cel.image = MakeCelImage(w, h, std::move(pixels), 255, rle);
    cel.xDisplacement = xd;
    cel.yDisplacement = yd;
    return cel;
}

// Spreads the values by stepping 37 through a remainder of 97. With seed 1, pixel 0 gives 1 and
// becomes 255, pixel 1 stays 38, and pixel 11 gives 20 and becomes 44. The results are 30 to 96 or
// 255, so the read-back test can expect no remap colours.
std::vector<uint8_t> Pattern(int w, int h, int seed) {
    std::vector<uint8_t> p;
    for (int i = 0; i < w * h; ++i) {
        const int v = (i * 37 + seed) % 97;
        p.push_back(v < 20 ? 255 : v < 30 ? 44 : static_cast<uint8_t>(v)); // skip runs, fills
    }
    return p;
}

// Compares each pixel in both directions; in a row of ten, mirrored column 0 must equal stored
// column 9. The direction comes from the argument and not from the cel's mirrored field, so cels
// of a mirrored loop are checked against the same unmirrored pixels.
void ExpectPixels(CelObj& cel, const std::vector<uint8_t>& pixels) {
    for (int y = 0; y < cel.mHeight; ++y)
        for (int x = 0; x < cel.mWidth; ++x) {
            ASSERT_EQ(pixels[y * cel.mWidth + x], cel.ReadPixel(x, y, false)) << x << "," << y;
            ASSERT_EQ(pixels[y * cel.mWidth + cel.mWidth - 1 - x], cel.ReadPixel(x, y, true));
        }
}

TEST(CelObjView, WrittenViewsReadBack) {
    FakeCelSource source;
    ViewWriter view;
    const auto plain = Pattern(10, 6, 1), rle = Pattern(70, 5, 2), wide = Pattern(200, 2, 3);
    view.AddLoop({Cel(10, 6, plain, false, 2, 1), Cel(70, 5, rle, true, -3, 4)});
    view.AddLoop({Cel(200, 2, wide, true)});
    // These two become loops 2 and 3. Both borrow the cels of an earlier loop, but the second
    // passes 0 and so its cels are not marked as mirrored.
    view.AddMirroredLoop(0);
    view.AddMirroredLoop(1, 0);
    view.palette = "PALETTE-IMAGE";
    source.PutResource(kResView, 100, view.Build());

    // The expected origin is half the width less the x displacement, and the height less one less
    // the y displacement. The first cel gives 10 / 2 - 2 = 3 and 6 - 1 - 1 = 4; the second gives
    // 35 + 3 = 38 and 5 - 1 - 4 = 0.
    struct Case {
        int loop, cel;
        const std::vector<uint8_t>* pixels;
        int width, height, originX, originY, compression, mirrored;
    } cases[] = {
        {0, 0, &plain, 10, 6, 3, 4, 0, 0},     {0, 1, &rle, 70, 5, 38, 0, 138, 0},
        {1, 0, &wide, 200, 2, 100, 1, 138, 0}, {2, 1, &rle, 70, 5, 38, 0, 138, 1},
        {3, 0, &wide, 200, 2, 100, 1, 138, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << " cel " << c.cel);
        CelObjView cel(100, c.loop, c.cel);
        EXPECT_EQ(c.width, cel.mWidth);
        EXPECT_EQ(c.height, cel.mHeight);
        EXPECT_EQ(c.originX, cel.mOriginX);
        EXPECT_EQ(c.originY, cel.mOriginY);
        EXPECT_EQ(c.compression, cel.mCompression);
        EXPECT_EQ(c.mirrored, cel.mMirrored);
        EXPECT_EQ(255, cel.mSkipColour);
        EXPECT_EQ(1, cel.mTransparent);
        EXPECT_EQ(0, cel.mRemap);
        EXPECT_EQ(640, cel.mScriptWidth);
        EXPECT_EQ(480, cel.mScriptHeight);
        ExpectPixels(cel, *c.pixels);
    }
    EXPECT_EQ(4, CelObjView::NumLoops(100));
    // Loop 2 has no cels of its own and reports the two of loop 0.
    EXPECT_EQ(2, CelObjView::NumCels(100, 2));
    // A loop number past the end is answered from the last loop, 3, which borrows the single cel
    // of loop 1.
    EXPECT_EQ(1, CelObjView::NumCels(100, 9));
    // A view that was not stored counts as having no loops and is not an error.
    EXPECT_EQ(0, CelObjView::NumLoops(101));

    CelObjView cel(100, 0, 0);
    cel.SubmitPalette();
    // Several cels were constructed above, so a single palette here shows that constructing a cel
    // does not submit one.
    ASSERT_EQ(1u, source.Palettes().size());
    EXPECT_EQ("PALETTE-IMAGE", source.Palettes()[0]);
}

TEST(CelObjView, ScriptSizeFromTheHeaderOrTheResolutionCode) {
    // The resolution code counts when the header's width and height are both 0. The last case has
    // 320 x 240 in the header, which wins over code 1 and its 640 x 480. The unknown code 7 gives
    // 0 x 0.
    struct Case {
        uint16_t width, height;
        uint8_t code;
        int32_t expectedWidth, expectedHeight;
    } cases[] = {
        {0, 0, 1, 640, 480}, {0, 0, 0, 320, 200},     {0, 0, 2, 640, 400},
        {0, 0, 7, 0, 0},     {320, 240, 1, 320, 240},
    };
    FakeCelSource source;
    for (const Case& c : cases) {
        ViewWriter view;
        view.scriptWidth = c.width;
        view.scriptHeight = c.height;
        view.resolutionCode = c.code;
        view.AddLoop({Cel(2, 2, {1, 2, 3, 4}, false)});
        source.PutResource(kResView, 5, view.Build());
        CelObj::DeleteCache();
        CelObjView cel(5, 0, 0);
        EXPECT_EQ(c.expectedWidth, cel.mScriptWidth);
        EXPECT_EQ(c.expectedHeight, cel.mScriptHeight);
    }
}

TEST(CelObjView, RowsDecodeFromTheirRuns) {
    FakeCelSource source;
    ViewWriter view;
    ViewCel cel = Cel(10, 1, {}, true);
    cel.image.skipColour = 9;
    // The first string holds the control bytes and the second the literals. 0x03 copies the three
    // literals abc, 0x85 repeats the next literal, d, five times, and 0xC2 gives two skip pixels
    // without using a literal. Together they fill 3 + 5 + 2 = 10 columns.
    cel.image.rawRows = {{"\x03\x85\xC2", "abcd"}};
    view.AddLoop({cel});
    source.PutResource(kResView, 3, view.Build());
    CelObjView read(3, 0, 0);
    std::string row;
    for (int x = 0; x < 10; ++x)
        row += static_cast<char>(read.ReadPixel(x, 0, false));
    EXPECT_EQ(std::string("abcddddd\x09\x09"), row);
    // Column 10 is the first past the right edge, and reading it gives the skip colour.
    EXPECT_EQ(9, read.ReadPixel(10, 0, false)); // outside the cel
}

TEST(CelObjView, FlagsWithoutTheValidBitScanForRemapColours) {
    // Without 0x80 a view cel is transparent whatever its pixels, and remapping is found by
    // scanning: 240 turns it on, while 255 does not because it is the skip colour here. With 0x80
    // the low bits decide alone, so flags 0x80 leave remapping off in spite of the 240.
    struct Case {
        int32_t flags;
        std::vector<uint8_t> pixels;
        int transparent, remap;
    } cases[] = {
        {0x00, {1, 2, 240, 4}, 1, 1}, {0x00, {1, 2, 3, 255}, 1, 0}, {0x01, {1, 255, 3, 4}, 1, 0},
        {0x80, {1, 2, 240, 4}, 0, 0}, {0x83, {1, 2, 3, 4}, 1, 1},   {0x00, {255, 255, 1, 2}, 1, 0},
    };
    FakeCelSource source;
    for (const Case& c : cases) {
        for (bool rle : {false, true}) {
            ViewWriter view;
            ViewCel cel = Cel(2, 2, c.pixels, rle);
            cel.image.flags = c.flags;
            view.AddLoop({cel});
            source.PutResource(kResView, 8, view.Build());
            CelObj::DeleteCache();
            CelObjView read(8, 0, 0);
            EXPECT_EQ(c.transparent, read.mTransparent) << c.flags;
            EXPECT_EQ(c.remap, read.mRemap) << c.flags;
        }
    }
}

TEST(CelObjView, EmptyViewsLoopsAndCelsGiveEmptyCels) {
    FakeCelSource source;
    ViewWriter none;
    source.PutResource(kResView, 1, none.Build());
    ViewWriter noCels;
    noCels.AddLoop({});
    source.PutResource(kResView, 2, noCels.Build());
    std::vector<uint8_t> store(16, 7);
    MemBuffer target(4, 4, store.data());
    // View 1 has no loops, view 2 has a loop without cels, and view 3 was not stored.
    for (int view : {1, 2, 3}) {
        CelObjView cel(view, 0, 0);
        EXPECT_EQ(0, cel.mWidth);
        EXPECT_EQ(0, cel.mHeight);
        cel.DrawTo(target, {0, 0, 3, 3}, {0, 0}, false);
        cel.Draw(target, CelDrawItem{{2, 1}, {2, 1}, {0, 0}, 0}, {0, 0, 3, 3}, false);
    }
    EXPECT_EQ(std::vector<uint8_t>(16, 7), store);
    // Empty cels are not kept in the cache.
    EXPECT_EQ(0, CelObj::CacheCount());
}

TEST(CelObjView, RefusedLoopsAndCompressions) {
    FakeCelSource source;
    ViewWriter view;
    ViewCel cel = Cel(2, 1, {1, 2}, false);
    view.AddLoop({cel});
    // The first loop already holds its own copy of the cel, so this changes the second loop alone.
    cel.image.compression = 5;
    view.AddLoop({cel});
    view.version = 131;
    source.PutResource(kResView, 100, view.Build());
    // A negative loop is refused, unlike one past the end, which falls back to the last loop.
    EXPECT_FATAL(CelObjView(100, -1, 0), 255, "Loop is less than 0!");
    EXPECT_FATAL(CelObjView(100, 1, 0), 255,
                 "Compression type not supported - V: 100  L: 1  C: 0\n");
    // Version 131 does not stop the cel itself from being read; the refusal comes when its links
    // are asked for.
    CelObjView old(100, 0, 0);
    EXPECT_FATAL(old.GetFirstLink(), 255, "Unsupported version for Links");
}

TEST(CelObjView, LinksInPriorityOrder) {
    FakeCelSource source;
    ViewWriter view;
    ViewCel cel = Cel(20, 2, {}, false);
    // Each link is x, y, type and priority. Sorted by priority from -4 up to 50, the types come in
    // the order 7, 9, 3, 3.
    cel.links = {{5, 1, 3, 10}, {6, 2, 7, -4}, {8, 3, 9, 2}, {11, 4, 3, 50}};
    view.AddLoop({cel, Cel(1, 1, {1}, false)});
    view.AddMirroredLoop(0);
    source.PutResource(kResView, 40, view.Build());
    CelObjView own(40, 0, 0);
    EXPECT_EQ(7, own.GetFirstLink());
    EXPECT_EQ(9, own.GetNextLink(7));
    EXPECT_EQ(3, own.GetNextLink(9));
    EXPECT_EQ(3, own.GetNextLink(3)) << "the first link of type 3 is followed by the other";
    // 65535 is the answer both when no link follows and when, as here, the given type is not in
    // the table.
    EXPECT_EQ(65535, own.GetNextLink(12));
    // Axis 1 asks for x and 0 for y. Two links have type 3, and the point comes from the one at
    // (5, 1), not the one at (11, 4).
    EXPECT_EQ(5, own.GetLinkPoint(3, 1));
    EXPECT_EQ(1, own.GetLinkPoint(3, 0));
    EXPECT_EQ(-1, own.GetLinkPoint(4, 1));
    CelObjView mirrored(40, 1, 0);
    // In a mirrored loop x is counted from the other side, 20 - 5 = 15, while y stays as stored.
    EXPECT_EQ(15, mirrored.GetLinkPoint(3, 1));
    EXPECT_EQ(2, mirrored.GetLinkPoint(7, 2));
    CelObjView none(40, 0, 1);
    EXPECT_EQ(65535, none.GetFirstLink());
    EXPECT_EQ(65535, none.GetNextLink(3));
    EXPECT_EQ(-1, none.GetLinkPoint(3, 1));
}

TEST(CelObjView, DamagedViewsEndNamingTheView) {
    FakeCelSource source;
    ViewWriter view;
    ViewCel linked = Cel(6, 3, Pattern(6, 3, 4), false);
    linked.links = {{1, 1, 1, 1}};
    view.AddLoop({linked, Cel(30, 4, Pattern(30, 4, 5), true)});
    view.AddMirroredLoop(0);
    const std::string good = view.Build();
    const size_t plain = view.CelRecordAt(0, 0), rle = view.CelRecordAt(0, 1);
    const size_t loop0 = view.LoopRecordAt(0), loop1 = view.LoopRecordAt(1);
    // The table holds one 32-bit control entry for each row, followed by one literal entry for
    // each row. With four rows, the literal entry of row 1 is therefore at 4 * 4 + 4.
    const uint32_t rowTable = PeekU32(good, rle + 32);

    // Each case names the loop and cel whose reading has to reach the damaged field; other cels
    // might still read without error.
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
        int loop, cel;
    } cases[] = {
        {"short header", [](std::string& b) { b.resize(12); }, 0, 0},
        {"loop records past the end", [](std::string& b) { PokeU16(b, 0, 0xFFF0); }, 0, 0},
        {"loop record size",
         [&](std::string& b) {
             // Loop 1's record now starts 255 bytes after loop 0's, so it cannot fit in 270 bytes.
             // Loop 0 would not show this, as its place does not depend on the record size.
             PokeU8(b, 12, 255);
             b.resize(270);
         },
         1, 0},
        {"first cel past the end", [&](std::string& b) { PokeU32(b, loop0 + 12, 0xFFFFFF00); }, 0,
         1},
        {"cel record size",
         [&](std::string& b) {
             // The same idea for cels: cel 1's record moves 255 bytes beyond cel 0's and no longer
             // fits in 300.
             PokeU8(b, 13, 255);
             b.resize(300);
         },
         0, 1},
        {"mirror of a missing loop", [&](std::string& b) { PokeU8(b, loop1, 9); }, 1, 0},
        {"mirror of a negative loop", [&](std::string& b) { PokeU8(b, loop1, 0xF0); }, 1, 0},
        {"pixels past the end", [&](std::string& b) { PokeU32(b, plain + 24, b.size() - 5); }, 0,
         0},
        {"width past the end", [&](std::string& b) { PokeU16(b, plain, 4000); }, 0, 0},
        {"row table past the end", [&](std::string& b) { PokeU32(b, rle + 32, b.size() - 8); }, 0,
         1},
        {"control base past the end", [&](std::string& b) { PokeU32(b, rle + 24, 0x7FFFFFFF); }, 0,
         1},
        {"literal base past the end", [&](std::string& b) { PokeU32(b, rle + 28, 0x80000000); }, 0,
         1},
        {"row entry past the end", [&](std::string& b) { PokeU32(b, rowTable + 8, 0x10000); }, 0,
         1},
        {"literal entry past the end",
         [&](std::string& b) { PokeU32(b, rowTable + 4 * 4 + 4, 0xFFFFFFF0); }, 0, 1},
        {"rows running out",
         [&](std::string& b) { PokeU32(b, rowTable + 12, b.size() - 1 - PeekU32(b, rle + 24)); }, 0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bad = good;
        c.damage(bad);
        source.PutResource(kResView, 100, bad);
        // The resource number stays 100 throughout, so the cache is emptied to make the reader
        // look at the new bytes.
        CelObj::DeleteCache();
        EXPECT_FATAL(CelObjView(100, c.loop, c.cel), 255, "View 100 is damaged: ");
    }
    // A link table that lies outside the view is found when the links are read.
    std::string bad = good;
    // This offset is so close to the 32-bit limit that adding 6 to it in 32 bits would wrap round
    // to 0, so the case also covers a bounds check made on such a sum.
    PokeU32(bad, plain + 36, 0xFFFFFFFA);
    source.PutResource(kResView, 100, bad);
    CelObj::DeleteCache();
    // The constructor must succeed here, since the link table is not examined until a link is
    // requested.
    CelObjView cel(100, 0, 0);
    EXPECT_FATAL(cel.GetFirstLink(), 255, "View 100 is damaged: a link table lies past the end");
}

} // namespace
