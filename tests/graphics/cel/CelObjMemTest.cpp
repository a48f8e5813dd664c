// Kernel bitmaps and the cels over them, solid-colour cels, and the pixel queries every
// cel shares.
#include "AlertLog.h"
#include "CelObj.h"
#include "FakeCelSource.h"
#include "FatalHook.h"
#include "KernelBitmap.h"
#include "KernelBitmapWriter.h"
#include "KernelErrorMgr.h"
#include "Singletons.h"
#include "ViewWriter.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Writes kernel bitmaps from a specification and reads them back as cels, then checks that
// unusable bitmaps become empty cels with an alert instead of a fatal error. Solid-colour cels
// have no pixel data and are tested for the one drawing call they accept. The last test runs row
// scans and remap detection on the same pixels stored plain and run-length coded, since both must
// give the same answers. Bitmaps and views reach the cels through the fake source, which has to be
// filled before a cel is constructed.
TEST(KernelBitmap, WrittenBitmapsReadBackAsCels) {
    FakeCelSource source;
    KernelBitmapSpec spec;
    spec.width = 5;
    spec.height = 3;
    for (int i = 0; i < 15; ++i)
        spec.pixels.push_back(static_cast<uint8_t>(i * 3));
    spec.skipColour = 6;
    spec.originX = -1;
    spec.originY = 2;
    spec.scriptWidth = 320;
    spec.scriptHeight = 200;
    spec.remap = true;
    spec.palette = "PALETTE";
    source.PutBitmap(12, WriteKernelBitmap(spec));
    CelObjMem cel(12);
    EXPECT_EQ(5, cel.mWidth);
    EXPECT_EQ(3, cel.mHeight);
    EXPECT_EQ(-1, cel.mOriginX);
    EXPECT_EQ(2, cel.mOriginY);
    EXPECT_EQ(6, cel.mSkipColour);
    EXPECT_EQ(320, cel.mScriptWidth);
    EXPECT_EQ(200, cel.mScriptHeight);
    EXPECT_EQ(1, cel.mTransparent);
    EXPECT_EQ(1, cel.mRemap);
    EXPECT_EQ(0, cel.mCompression);
    // The palette follows the 46 header bytes and the 5 x 3 = 15 pixels, so it starts at 61.
    EXPECT_EQ(46 + 15, cel.mPaletteOffset);
    EXPECT_EQ(kCelMemory, cel.mCelInfo.type);
    EXPECT_EQ(12, cel.mCelInfo.bitmap);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(spec.pixels[y * 5 + x], cel.ReadPixel(x, y, false));
    cel.SubmitPalette();
    ASSERT_EQ(1u, source.Palettes().size());
    EXPECT_EQ("PALETTE", source.Palettes()[0]);

    // Drawn at a point, skip-colour pixels left.
    std::vector<uint8_t> store(7 * 4, 200);
    // The background of 200 lies above the largest pixel value, 14 * 3 = 42, so an untouched byte
    // cannot be mistaken for a drawn one.
    MemBuffer target(7, 4, store.data());
    // With the cel at (1, 1), its pixel (x, y) lands at (y + 1) * 7 + x + 1. The last one, (4, 2),
    // goes to 3 * 7 + 5 and holds 42.
    cel.DrawTo(target, {0, 0, 6, 3}, {1, 1}, false);
    EXPECT_EQ(200, store[1 * 7 + 3]); // pixel 2 of row 0 is 6, the skip colour
    EXPECT_EQ(9, store[1 * 7 + 4]);
    EXPECT_EQ(42, store[3 * 7 + 5]);
}

TEST(KernelBitmap, HeaderWriterMatchesTheWrittenFormat) {
    struct Case {
        int32_t skip;
        bool palette, remap;
    } cases[] = {{-1, false, false}, {5, true, false}, {255, false, true}, {0, true, true}};
    for (const Case& c : cases) {
        KernelBitmapSpec spec;
        spec.width = 300;
        spec.height = 7;
        spec.skipColour = c.skip;
        spec.originX = -4;
        spec.originY = 9;
        spec.scriptWidth = 640;
        spec.scriptHeight = 400;
        spec.remap = c.remap;
        spec.palette = c.palette ? "P" : "";
        const std::string written = WriteKernelBitmap(spec);
        uint8_t header[46];
        // The filler shows up as a mismatch if the header writer leaves out one of the 40 compared
        // bytes, and it marks where the writing stops.
        std::memset(header, 0xEE, sizeof header);
        InitBitmapHeader(header, 300, 7, c.skip, -4, 9, 640, 400, c.palette, c.remap);
        EXPECT_EQ(0, std::memcmp(header, written.data(), 40)) << c.skip;
        EXPECT_EQ(0xEE, header[40]) << "the last six bytes are not written";
    }
}

TEST(KernelBitmap, InvalidBitmapsAlertAndDrawNothing) {
    FakeCelSource source;
    AlertLog log;
    KernelBitmapSpec spec;
    spec.width = 4;
    spec.height = 4;
    spec.pixels.assign(16, 1);
    std::string wrongOffset = WriteKernelBitmap(spec);
    // Puts 47, one more than the 46 bytes of the header, into a single header byte; the rest of
    // the bitmap stays as written.
    wrongOffset[28] = 47;
    source.PutBitmap(3, wrongOffset);
    std::string shortBlock = WriteKernelBitmap(spec);
    // A 4 x 4 bitmap needs 16 pixel bytes after its header, and this block ends one short of that.
    shortBlock.resize(46 + 15);
    source.PutBitmap(4, shortBlock);
    // Twenty bytes cannot hold even the 46-byte header.
    source.PutBitmap(5, std::string(20, '\0'));
    std::vector<uint8_t> store(16, 8);
    MemBuffer target(4, 4, store.data());
    // Handles 0 and 0x2a were given no bitmap, while 3, 4 and 5 have broken ones. Each of the five
    // must raise one alert when constructed, and drawing the empty cel must add none.
    for (uint16_t handle : {0, 3, 4, 5, 0x2a}) {
        CelObjMem cel(handle);
        EXPECT_EQ(0, cel.mWidth);
        EXPECT_EQ(0, cel.mHeight);
        cel.DrawTo(target, {0, 0, 3, 3}, {0, 0}, false);
    }
    EXPECT_EQ(std::vector<uint8_t>(16, 8), store);
    ASSERT_EQ(5u, log.alerts.size());
    // The fifth alert belongs to handle 0x2a, printed in hexadecimal. Searching backwards from
    // position 0 succeeds only if the text starts with the given words.
    EXPECT_EQ(0u, log.alerts[4].rfind("Invalid Text bitmap 2a\nCelobj(", 0)) << log.alerts[4];
}

TEST(CelObjColor, FillsItsRectangleAndRefusesTheRest) {
    CelObjColor cel(33, 10, 20);
    EXPECT_EQ(10, cel.mWidth);
    EXPECT_EQ(20, cel.mHeight);
    EXPECT_EQ(640, cel.mScriptWidth);
    EXPECT_EQ(480, cel.mScriptHeight);
    BottomUpBuffer target(8, 6);
    target.Fill(1);
    // The fill follows the rectangle passed in and not the cel's own 10 x 20 size. Both corners
    // are inclusive, so columns 2 to 5 and rows 1 to 3 change.
    cel.Draw(target, CelDrawItem{}, {2, 1, 5, 3}, false);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(x >= 2 && x <= 5 && y >= 1 && y <= 3 ? 33 : 1, *target.Address(x, y));
    EXPECT_FATAL(cel.DrawTo(target, {0, 0, 1, 1}, {0, 0}, false), 255, "Unsupported method");
    EXPECT_FATAL(cel.GetResourcePointer(), 255, "Unsupported method\nCelobj(");
    // The caller owns the duplicate, so it is held in a smart pointer.
    std::unique_ptr<CelObj> copy(cel.Duplicate());
    EXPECT_EQ(33, copy->mCelInfo.colour);
}

TEST(CelObj, RowSpansAndRemapScans) {
    FakeCelSource source;
    ViewWriter view;
    auto cel = [](std::vector<uint8_t> pixels, bool rle, uint8_t skip) {
        ViewCel c;
        c.image = MakeCelImage(6, 1, std::move(pixels), skip, rle);
        c.image.flags = 0; // remap decided by scanning
        return c;
    };
    // The span runs from the first to the last pixel that is not the skip colour: {9, 9, 1, 2, 9,
    // 9} with skip 9 gives 2 to 3. Skip pixels in between do not split it, and a row of nothing
    // else gives a left of -1.
    struct Case {
        std::vector<uint8_t> pixels;
        uint8_t skip;
        int left, right, remap;
    } cases[] = {
        {{9, 9, 1, 2, 9, 9}, 9, 2, 3, 0},
        {{1, 9, 9, 9, 9, 2}, 9, 0, 5, 0},
        {{9, 9, 9, 9, 9, 9}, 9, -1, kUnsetValue, 0},
        {{240, 240, 240, 240, 240, 240}, 240, -1, kUnsetValue, 0}, // skip colour in the range
        {{9, 255, 9, 9, 9, 9}, 9, 1, 1, 1},
        {{1, 1, 1, 236, 236, 236}, 9, 0, 5, 1}, // a fill run of a remap colour
    };
    // Case i becomes loop i, with the plain cel at 0 and the run-length one at 1, which is how the
    // loop below picks them.
    for (const Case& c : cases) {
        view.AddLoop({cel(c.pixels, false, c.skip), cel(c.pixels, true, c.skip)});
    }
    source.PutResource(kResView, 60, view.Build());
    for (int i = 0; i < int(std::size(cases)); ++i) {
        for (int rle = 0; rle < 2; ++rle) {
            SCOPED_TRACE(testing::Message() << "case " << i << " rle " << rle);
            CelObjView read(60, i, rle);
            Qel_Rect span;
            read.ScanRowSpan(span, 0);
            EXPECT_EQ(cases[i].left, span.left);
            EXPECT_EQ(cases[i].right, span.right);
            EXPECT_EQ(kUnsetValue, span.top);
            EXPECT_EQ(cases[i].remap, read.mRemap);
            // The cel has one row, so row 1 lies outside it and reports the same left edge as an
            // empty row.
            read.ScanRowSpan(span, 1);
            EXPECT_EQ(-1, span.left);
            EXPECT_EQ(cases[i].pixels[5], read.ReadPixel(0, 0, true));
        }
    }
}

} // namespace
