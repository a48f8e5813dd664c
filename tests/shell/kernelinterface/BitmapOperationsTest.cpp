// Bitmap and text operations of the service object: Bitmaps made, drawn into and read
// through the object alone, with positions from callers clipped or answered with 0.
#include "AlertLog.h"
#include "BitmapBlock.h"
#include "BmpWriter.h"
#include "CelObj.h"
#include "KernelBitmap.h"
#include "KernelInterface.h"
#include "MemoryMgr.h"
#include "Sandbox.h"
#include "SceneFixture.h"
#include "Singletons.h"
#include "TextMgr.h"

#include "winapi/Clipboard.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint16_t kBuiltInFont = 0xFFFF;

class BitmapOperations : public SceneTest {
protected:
    void SetUp() override {
        // The base comes first because the text manager is made on top of the scene it sets up.
        SceneTest::SetUp();
        UseMemoryBitmaps();
        gTextMgr = mText = new ("Test", 1) TextMgr();
    }
    void TearDown() override {
        // Cleared before the delete so that the global never points at a destroyed manager.
        gTextMgr = nullptr;
        delete mText;
        // Tests change the text resolution through FontSetResolution, and it would carry over into
        // later tests.
        SetTextResolution(640, 480);
        CelObj::DeleteCache();
        SceneTest::TearDown();
    }
    static BitmapBlock Block(MemHandle h) { return OpenBitmap(h.Number(), "Test", __LINE__); }
    // Pixels lie row by row, so (7, 3) in a Bitmap 8 wide is byte 31. There is no range check:
    // callers must stay inside.
    static uint8_t At(MemHandle h, int32_t x, int32_t y) {
        const BitmapBlock b = Block(h);
        return b.Pixels()[static_cast<size_t>(y) * b.width + x];
    }
    // Rows of the Bitmap as characters: '.' for the colour given, '#' for any other.
    static std::string Rows(MemHandle h, uint8_t background) {
        const BitmapBlock b = Block(h);
        std::string out;
        for (int32_t y = 0; y < b.height; ++y) {
            for (int32_t x = 0; x < b.width; ++x)
                out += b.Pixels()[static_cast<size_t>(y) * b.width + x] == background ? '.' : '#';
            out += '\n';
        }
        return out;
    }

    TextMgr* mText = nullptr;
    KernelInterface kernel;
    KernelInterface* ki = &kernel;
};

TEST_F(BitmapOperations, CreateTakesTheTextResolutionAndRefusesOversizedBitmaps) {
    ki->FontSetResolution(320, 240);
    // The resolution arguments of -1 and 0 aren't usable sizes, so the 320 x 240 set just before
    // is taken. The closing 1 asks for the remap flag.
    MemHandle bitmap = ki->BitmapCreate(8, 4, 250, 7, -1, 0, 1);
    ASSERT_NE(bitmap.Number(), 0);
    BitmapBlock b = Block(bitmap);
    EXPECT_EQ(b.width, 8);
    EXPECT_EQ(b.height, 4);
    EXPECT_EQ(b.scriptWidth, 320);
    EXPECT_EQ(b.scriptHeight, 240);
    EXPECT_TRUE(b.hasSkip);
    EXPECT_EQ(b.skipColour, 250);
    EXPECT_NE(b.block[kBitmapFlags] & kBitmapFlagRemap, 0);
    EXPECT_EQ(At(bitmap, 7, 3), 7);
    EXPECT_EQ(ki->BitmapGetWidth(&bitmap), 8);
    // A skip colour of -1 means none.
    MemHandle plain = ki->BitmapCreate(2, 2, -1, 0, 640, 480, 0);
    EXPECT_FALSE(Block(plain).hasSkip);

    AlertLog alerts;
    // The first two have a side beyond 16 bits. In 65535 x 65535 each side fits, but the area is
    // about 4.29 billion pixels, more than a signed 32-bit number holds. Each refusal raises one
    // alert.
    const std::pair<int32_t, int32_t> refused[] = {{70000, 1}, {1, 70000}, {65535, 65535}, {-1, 4}};
    for (const auto& [w, h] : refused)
        EXPECT_EQ(ki->BitmapCreate(w, h, 0, 0, 640, 480, 0).Number(), 0) << w << " x " << h;
    EXPECT_EQ(alerts.alerts.size(), 4u);
    EXPECT_EQ(ki->BitmapDispose(bitmap), 1);
    EXPECT_EQ(ki->BitmapDispose(plain), 1);
    // The handle was disposed of one line earlier, so a second attempt answers 0.
    EXPECT_EQ(ki->BitmapDispose(plain), 0);
}

TEST_F(BitmapOperations, ScaleFollowsTheScaleRuleAndRefusesScalesBelowOne) {
    MemHandle source = ki->BitmapCreate(10, 4, 250, 9, 640, 480, 0);
    struct Case {
        int32_t sx, sy, width, height;
    };
    // 128 stands for full size: a width of 10 at 64 gives 10 * 64 / 128 = 5, and at 256 gives 20.
    // A scale of 1 would come to less than one pixel and is held at 1.
    const Case cases[] = {{64, 128, 5, 4}, {256, 128, 20, 4}, {128, 256, 10, 8}, {1, 1, 1, 1}};
    for (const Case& c : cases) {
        const int32_t scales[] = {c.sx, c.sy};
        MemHandle scaled = ki->BitmapScale(&source, scales);
        ASSERT_NE(scaled.Number(), 0);
        EXPECT_EQ(Block(scaled).width, c.width) << c.sx;
        EXPECT_EQ(Block(scaled).height, c.height) << c.sy;
        // The last pixel shows that the fill reaches the far corner of the new size.
        EXPECT_EQ(At(scaled, c.width - 1, c.height - 1), 9);
        ki->BitmapDispose(scaled);
    }
    for (const auto& bad : std::vector<std::vector<int32_t>>{{0, 128}, {128, 0}, {-5, 128}}) {
        EXPECT_EQ(ki->BitmapScale(&source, bad.data()).Number(), 0);
    }
    EXPECT_EQ(ki->BitmapScale(&source, nullptr).Number(), 0);
    AlertLog alerts;
    // Ten thousand times full size would make a width of 100000. It is a valid scale but too large
    // a Bitmap, so it is refused with an alert.
    const int32_t huge[] = {128 * 10000, 128};
    EXPECT_EQ(ki->BitmapScale(&source, huge).Number(), 0);
    EXPECT_EQ(alerts.alerts.size(), 1u);
}

TEST_F(BitmapOperations, ReadBMPMakesTheBitmapAndRefusesOversizedTargets) {
    Sandbox box;
    BmpSpec spec;
    spec.width = 4;
    spec.height = 2;
    for (int i = 0; i < 256; ++i)
        spec.colors.push_back(
            {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i)});
    spec.pixels = {1, 2, 3, 4, 5, 6, 7, 8};
    Sandbox::WriteFile(box.InstallDir() / "PICTURE.BMP", WriteBmp(spec));
    MemHandle name;
    name.SetText("PICTURE.BMP");

    // A target size of 0 x 0 keeps the picture's own 4 x 2; the call below asks for 8 x 4 and gets
    // it scaled.
    MemHandle read = ki->BitmapReadBMP(name, 0, 0, 0, 236, 0);
    ASSERT_NE(read.Number(), 0);
    EXPECT_EQ(Block(read).width, 4);
    EXPECT_EQ(Block(read).height, 2);
    MemHandle scaled = ki->BitmapReadBMP(name, 8, 4, 0, 236, 0);
    ASSERT_NE(scaled.Number(), 0);
    EXPECT_EQ(Block(scaled).width, 8);

    AlertLog alerts;
    // Compared after the refused reads to show that neither leaves a Bitmap block behind.
    const int before = gMemoryMgr->CountOfType(MemType::Bitmap);
    EXPECT_EQ(ki->BitmapReadBMP(name, 70000, 2, 0, 236, 0).Number(), 0);
    EXPECT_EQ(ki->BitmapReadBMP(name, 65535, 65535, 0, 236, 0).Number(), 0);
    EXPECT_EQ(alerts.alerts.size(), 2u);
    EXPECT_EQ(gMemoryMgr->CountOfType(MemType::Bitmap), before);
    ki->BitmapDispose(read);
    ki->BitmapDispose(scaled);
    // The name's text block belongs to the test, since the reads don't free it.
    gMemoryMgr->Free(name.Number());
}

TEST_F(BitmapOperations, DrawViewWithDefaultsPutsTheCelOriginOnTheBitmapOrigin) {
    MemHandle bitmap = ki->BitmapCreate(40, 30, 250, 0, 640, 480, 0);
    ki->BitmapSetOrigin(&bitmap, 10, 5);
    EXPECT_EQ(Block(bitmap).originX, 10);
    ki->BitmapDrawView(&bitmap, kView, 0, 0, -1, -1, -1, -1); // view origin at its top-left
    EXPECT_EQ(At(bitmap, 9, 5), 0);
    EXPECT_EQ(At(bitmap, 10, 5), 0); // the view's skip pixel
    EXPECT_EQ(At(bitmap, 11, 5), 40);
    // The view is 20 wide and 10 high, so from (10, 5) it covers columns 10 to 29 and rows 5 to
    // 14. The checks around this one sit just beyond each of those edges.
    EXPECT_EQ(At(bitmap, 29, 14), 40);
    EXPECT_EQ(At(bitmap, 30, 14), 0);
    EXPECT_EQ(At(bitmap, 29, 15), 0);
    // A cel origin of its own, partly outside, and wholly outside.
    ki->BitmapDrawView(&bitmap, kBigView, 0, 0, 0, 0, 25, 25);
    // Cel origin (25, 25) placed at (0, 0) starts the cel 25 pixels left of and above the corner,
    // so only its part up to (4, 4) lands inside.
    EXPECT_EQ(At(bitmap, 0, 0), 60);
    EXPECT_EQ(At(bitmap, 4, 4), 60);
    EXPECT_EQ(At(bitmap, 5, 5), 0);
    EXPECT_EQ(At(bitmap, 11, 6), 40);
    // Both remaining draws fall outside the Bitmap and only have to return.
    ki->BitmapDrawView(&bitmap, kBigView, 0, 0, 5000, -5000, -1, -1);
    ki->BitmapDrawView(&bitmap, kBigView, 0, 0, -40, 0, 0, 0);
}

TEST_F(BitmapOperations, FillAndInvertClipAndReadsOutsideAnswerZero) {
    MemHandle bitmap = ki->BitmapCreate(6, 3, 250, 1, 640, 480, 0);
    // Edges are inclusive, in the order left, top, right, bottom. Clipped to the 6 x 3 Bitmap this
    // becomes columns 0 to 3 of rows 1 and 2.
    Qel_Rect fill{-10, 1, 3, 99};
    ki->BitmapFillRect(&bitmap, &fill, 2);
    EXPECT_EQ(Rows(bitmap, 1), "......\n####..\n####..\n");
    // The bottom lies above the top, so neither the fill nor the later invert changes a pixel.
    Qel_Rect empty{2, 2, 4, 1};
    ki->BitmapFillRect(&bitmap, &empty, 3);
    // Clipped to columns 2 to 5 of rows 0 and 1, where colours 1 and 2 change places: row 1 goes
    // from "####.." to "##..##".
    Qel_Rect invert{2, -5, 100, 1};
    ki->BitmapInvertRect(&bitmap, &invert, 1, 2);
    EXPECT_EQ(Rows(bitmap, 1), "..####\n##..##\n####..\n");
    ki->BitmapInvertRect(&bitmap, &empty, 1, 2);
    EXPECT_EQ(ki->BitmapGetPixel(&bitmap, 0, 1), 2);
    // Offset 6 is the first byte of row 1, the same pixel as (0, 1).
    EXPECT_EQ(ki->BitmapGetByte(&bitmap, 6), 2);
    struct Read {
        int32_t x, y;
    };
    for (const Read& r : {Read{-1, 0}, Read{6, 0}, Read{0, 3}, Read{0, -1}, Read{100000, 2}})
        EXPECT_EQ(ki->BitmapGetPixel(&bitmap, r.x, r.y), 0) << r.x << ", " << r.y;
    // 18 is the first offset past the 6 * 3 pixels.
    for (int32_t offset : {-1, 18, 1 << 30})
        EXPECT_EQ(ki->BitmapGetByte(&bitmap, offset), 0) << offset;
}

TEST_F(BitmapOperations, LinesCopiesRemapsAndDuplicates) {
    MemHandle bitmap = ki->BitmapCreate(5, 3, 250, 0, 640, 480, 0);
    ki->BitmapDrawLine(&bitmap, 4, 1, -3, 1, 5, 0, 0); // clipped, ends swapped
    EXPECT_EQ(Rows(bitmap, 0), ".....\n#####\n.....\n");
    MemHandle small = ki->BitmapCreate(2, 2, 250, 7, 640, 480, 0);
    ki->BitmapSetOrigin(&small, 1, 1);
    ki->BitmapSetOrigin(&bitmap, 4, 2);
    ki->BitmapDrawBitmap(&bitmap, &small, -1, -1, 0); // origins aligned: at (3, 1)
    EXPECT_EQ(At(bitmap, 3, 1), 7);
    EXPECT_EQ(At(bitmap, 4, 2), 7);
    ki->BitmapDrawBitmap(&bitmap, &small, -1, -1, 1); // taken as (-1, -1): one pixel
    EXPECT_EQ(At(bitmap, 0, 0), 7);
    EXPECT_EQ(At(bitmap, 1, 0), 0);
    ki->BitmapDrawBitmap(&bitmap, &small, 100, 100, 1);
    uint8_t table[256];
    // Raises each colour by one; 255 wraps round to 0 in the cast.
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<uint8_t>(i + 1);
    ki->BitmapRemap(&bitmap, table);
    // The line's colour 5 has become 6, and the untouched background of 0 has become 1.
    EXPECT_EQ(At(bitmap, 0, 1), 6);
    EXPECT_EQ(At(bitmap, 0, 2), 1);
    MemHandle copy = ki->BitmapDuplicate(&bitmap, 0, 0);
    EXPECT_EQ(Rows(copy, 1), Rows(bitmap, 1));
    EXPECT_EQ(Block(copy).originX, 4);
    EXPECT_EQ(Block(copy).skipColour, 250);
    MemHandle fromView = ki->BitmapCreateFromView(kView, 0, 0, -1, -1, 0, table);
    EXPECT_EQ(Block(fromView).width, 20);
    // The view's colour 40 after the same table.
    EXPECT_EQ(At(fromView, 1, 0), 41);
    EXPECT_EQ(At(fromView, 0, 0), 0);             // the skip colour 255, remapped
    EXPECT_EQ(ki->BitmapToClipboard(&bitmap), 0); // the clipboard takes text only
}

TEST_F(BitmapOperations, TextGoesToTheClipboard) {
    EXPECT_EQ(ki->TextToClipboard("Vexholt"), 1);
    EXPECT_EQ(HostClipboardText(), "Vexholt");
    EXPECT_EQ(ki->TextToClipboard(nullptr), 0);
    // A null text is refused and must leave the earlier clipboard text in place.
    EXPECT_EQ(HostClipboardText(), "Vexholt");
}

TEST_F(BitmapOperations, TextIsMeasuredAndDrawnInsideTheBitmap) {
    const int32_t width = ki->TextWidth("MM", kBuiltInFont);
    EXPECT_GT(width, 0);
    EXPECT_EQ(ki->TextWidth("", kBuiltInFont), 0);
    Qel_Rect rect;
    ki->TextSizeDefault(&rect, "MM", kBuiltInFont, 0);
    // The rectangle's right edge is inclusive, hence the + 1.
    EXPECT_EQ(rect.right - rect.left + 1, width);
    const int32_t height = ki->FontLineHeight(kBuiltInFont, 0);
    EXPECT_GT(height, 0);
    ki->FontSetResolution(320, 240);
    // At 320 x 240, half of 640 x 480, the same font line counts twice as high when the last
    // argument is 1.
    EXPECT_EQ(ki->FontLineHeight(kBuiltInFont, 1), height * 2);
    EXPECT_EQ(ki->FontSetResolution(0, 0), 0); // refused: the resolution stays
    EXPECT_EQ(ki->FontLineHeight(kBuiltInFont, 1), height * 2);
    ki->FontSetResolution(640, 480);

    MemHandle bitmap = ki->BitmapCreate(30, 20, 250, 3, 640, 480, 0);
    // The rectangle runs past both sides of the 30 x 20 Bitmap, so the text must be clipped.
    // Colour 9 is the ink and 4 the background, on a Bitmap filled with 3.
    ki->BitmapDrawText(&bitmap, "MMMM", -20, 2, 200, 15, 9, 4, 250, kBuiltInFont, 0, -1, 0);
    const BitmapBlock b = Block(bitmap);
    EXPECT_EQ(At(bitmap, 0, 1), 3);
    // Glyph shapes depend on the font, so the test only asks that both colours occur inside rows 2
    // to 15; rows 1 and 16 must keep their 3.
    bool ink = false, back = false;
    for (int32_t y = 2; y <= 15; ++y)
        for (int32_t x = 0; x < b.width; ++x) {
            ink |= At(bitmap, x, y) == 9;
            back |= At(bitmap, x, y) == 4;
        }
    EXPECT_TRUE(ink);
    EXPECT_TRUE(back);
    EXPECT_EQ(At(bitmap, 0, 16), 3);
    // Lies wholly beyond the Bitmap and only has to return.
    ki->BitmapDrawText(&bitmap, "M", 40, 40, 50, 50, 9, 4, 250, kBuiltInFont, 0, -1, 0);
}

} // namespace
