// Text bitmaps: plain and framed, titled boxes, text over a view's cel (plain and cut
// out), and colour swaps.
#include "ByteOrder.h"
#include "FakeCelSource.h"
#include "FatalHook.h"
#include "FontResource.h"
#include "MemoryMgr.h"
#include "ScriptHeap.h"
#include "Singletons.h"
#include "TextFixture.h"
#include "ViewWriter.h"

TEST_F(TextTest, AnEmptyTextGivesABackgroundBitmap) {
    TextMgr mgr;
    const MemHandle plain = mgr.CreateTextBitmap(6, 3, Qel_Rect{0, 0, 5, 2}, MemHandle(), 1, 2, 250,
                                                 kBlockFont, 0, -1, 0, false);
    EXPECT_EQ(MemType::Bitmap | kMemMovable, plain.Flags() & 0xFFF);
    EXPECT_EQ(kBitmapHeaderSize + 18, plain.Size());
    const auto* h = static_cast<const uint8_t*>(plain.Pointer());
    EXPECT_EQ(6, LoadU16(h + kBitmapWidth));
    EXPECT_EQ(3, LoadU16(h + kBitmapHeight));
    EXPECT_EQ(250, h[kBitmapSkipColour]);
    EXPECT_EQ(640, LoadU16(h + kBitmapScriptWidth));
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ("222222", Row(plain, y, 0));
    const MemHandle framed = mgr.CreateTextBitmap(6, 4, Qel_Rect{0, 0, 5, 3}, Text(""), 1, 2, 250,
                                                  kBlockFont, 0, 9, 0, false);
    EXPECT_EQ("999999", Row(framed, 0, 0));
    EXPECT_EQ("922229", Row(framed, 1, 0));
    EXPECT_EQ("999999", Row(framed, 3, 0));
}

TEST_F(TextTest, TheBuiltInFontsGlyphsLandInTheirColumns) {
    // "A" (5 wide) then "I" (4 wide) from column 2 of row 1: each glyph's ink at the pen,
    // the pen moved on by the glyph's width, the columns past the ink left clear.
    TextMgr mgr;
    const MemHandle bitmap = mgr.CreateTextBitmap(12, 9, Qel_Rect{2, 1, 11, 8}, Text("AI"), 7, 0,
                                                  250, kSystemFont, 0, -1, 0, false);
    const std::vector<std::string> want = {
        "............", //
        "...77..777..", // .##.  ###
        "..7..7..7...", // #..#  .#.
        "..7..7..7...", //
        "..7777..7...", // ####  .#.
        "..7..7..7...", //
        "..7..7.777..", // #..#  ###
        "............", // both glyphs are 7 rows high
        "............", //
    };
    for (int y = 0; y < 9; ++y)
        EXPECT_EQ(want[y], Row(bitmap, y, 0)) << "row " << y;
    // A space (4 wide) moves the pen without ink.
    const MemHandle spaced = mgr.CreateTextBitmap(12, 8, Qel_Rect{0, 0, 11, 7}, Text(" I"), 7, 0,
                                                  250, kSystemFont, 0, -1, 0, false);
    EXPECT_EQ("....777.....", Row(spaced, 0, 0));
    EXPECT_EQ(".....7......", Row(spaced, 1, 0));
}

TEST_F(TextTest, TextBelowTheRectangleStaysInsideTheBitmap) {
    // Three lines into a bitmap of one and a half: the rest is cut at the bitmap's edge.
    TextMgr mgr;
    const MemHandle bitmap = mgr.CreateTextBitmap(8, 12, Qel_Rect{0, 0, 7, 3}, Text("AB\nCD\nEF"),
                                                  1, 0, 255, kBlockFont, 0, -1, 0, false);
    EXPECT_EQ("11111111", Row(bitmap, 0, 0));
    EXPECT_EQ("11111111", Row(bitmap, 11, 0)); // second line, drawn below the rectangle
    EXPECT_EQ(kBitmapHeaderSize + 96, bitmap.Size());
    EXPECT_TRUE(gMemoryMgr->Verify());
}

TEST_F(TextTest, TitledBoxes) {
    TextMgr mgr;
    // Title "AB": 8 wide and 6 high, plus 2 x 1 of margin and 2 x 2 of border.
    const MemHandle box =
        mgr.CreateTitledBitmap(12, 30, Qel_Rect{2, 10, 9, 27}, Text("A"), 4, 2, 250, kBlockFont, 0,
                               9, Text("AB"), 7, 3, kBlockFont, false);
    EXPECT_EQ(9, mgr.TitleHeight());
    EXPECT_EQ("999999999999", Row(box, 0, 0)); // the title bar's frame
    EXPECT_EQ("933333333339", Row(box, 1, 0)); // title background
    EXPECT_EQ("937777777739", Row(box, 2, 0)); // the title, centred in the bar
    EXPECT_EQ("999999999999", Row(box, 8, 0)); // the bar's last row, shared with the body
    EXPECT_EQ("922222222229", Row(box, 9, 0));
    EXPECT_EQ("924444222229", Row(box, 10, 0)); // the body text
    EXPECT_EQ("922222222229", Row(box, 20, 0)); // body background inside its frame
    EXPECT_EQ("999999999999", Row(box, 29, 0));

    EXPECT_FATAL(mgr.CreateTitledBitmap(11, 30, Qel_Rect{0, 0, 10, 29}, Text("A"), 4, 2, 250,
                                        kBlockFont, 0, 9, Text("AB"), 7, 3, kBlockFont, false),
                 255, "Title too big for window: (12, 9)  (11, 30)");
    EXPECT_FATAL(mgr.CreateTitledBitmap(12, 30, Qel_Rect{0, 0, 11, 29}, Text("A"), 4, 2, 250,
                                        kBlockFont, 0, 9, MemHandle(), 7, 3, kBlockFont, false),
                 255, NumberedReport(kFatalTitledBoxWithoutTitle));
}

TEST_F(TextTest, TextOverAView) {
    FakeCelSource cels;
    ViewWriter view;
    ViewCel cel;
    cel.image = MakeCelImage(10, 6, std::vector<uint8_t>(60, 7), 255, false);
    view.AddLoop({cel});
    cels.PutResource(kResView, 300, view.Build());
    ScriptHeap objects;
    const uint16_t actor = objects.NewObject({{16, 300}, {17, 0}, {18, 0}});
    TextMgr mgr;

    // Letters in colour 1 on a box of colour 3 over the cel.
    const MemHandle plain = mgr.CreateTextBitmapOnView(objects, actor, Qel_Rect{1, 0, 8, 5},
                                                       Text("A"), 1, 3, kBlockFont, 0, -1, 0);
    EXPECT_EQ(255, static_cast<const uint8_t*>(plain.Pointer())[kBitmapSkipColour]);
    EXPECT_EQ("7111133337", Row(plain, 0, 0));
    // Foreground = clear colour: the letters let the cel show through the box.
    const MemHandle cut = mgr.CreateTextBitmapOnView(objects, actor, Qel_Rect{1, 0, 8, 5},
                                                     Text("A"), 0, 3, kBlockFont, 0, -1, 0);
    EXPECT_EQ("7777733337", Row(cut, 0, 9));
    EXPECT_EQ(kBitmapHeaderSize + 60, cut.Size());
    EXPECT_FATAL(
        mgr.CreateTextBitmapOnView(objects, 77, Qel_Rect{}, Text("A"), 1, 3, kBlockFont, 0, -1, 0),
        255, NumberedReport(kFatalNotAnObject));
}

TEST_F(TextTest, InvertRectSwapsTwoColours) {
    TextMgr mgr;
    const MemHandle bitmap = mgr.CreateTextBitmap(4, 2, Qel_Rect{0, 0, 3, 1}, MemHandle(), 0, 1,
                                                  255, kBlockFont, 0, -1, 0, false);
    auto* pixels = static_cast<uint8_t*>(bitmap.Pointer()) + kBitmapHeaderSize;
    pixels[2] = 2;
    pixels[5] = 5;
    mgr.InvertRect(bitmap, 4, 1, 0, 2, 1, 1, 2, false);
    EXPECT_EQ("1211", Row(bitmap, 0, 9));
    EXPECT_EQ("1521", Row(bitmap, 1, 9));
    EXPECT_FATAL(mgr.InvertRect(bitmap, 4, 0, 0, 4, 1, 1, 2, false), 255,
                 "InvertRect too big: 54 >= 54");
    mgr.InvertRect(bitmap, 4, -3, -1, 0, 0, 1, 2, false); // before the first pixel: cut off
    EXPECT_EQ("2211", Row(bitmap, 0, 9));
}
