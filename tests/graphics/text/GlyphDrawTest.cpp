// Glyph drawing against a pixel-by-pixel model: patterned glyphs narrower and wider than
// eight pixels, at pens that put them across every edge of the bitmap, plain and dim, and
// whole wrapped paragraphs in fonts of each kind.
#include "ByteOrder.h"
#include "FontResource.h"
#include "GlyphTiles.h"
#include "MemoryMgr.h"
#include "Singletons.h"
#include "TextFixture.h"
#include "TextLineScan.h"

#include <algorithm>
#include <iterator>

namespace {

// A glyph of the size whose pixel (x, y) is set where ink(x, y) holds.
template <class Ink> FontGlyphSpec PatternedGlyph(int width, int height, Ink ink) {
    FontGlyphSpec glyph{static_cast<uint8_t>(width), {}};
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += ink(x, y) ? '#' : '.';
        glyph.rows.push_back(row);
    }
    return glyph;
}

// Font 8: four patterned glyphs of widths 3, 8, 12 and 17 ('a' to 'd'), a space of 5.
constexpr uint16_t kPatternFont = 8;

FontSpec PatternFont() {
    FontSpec spec;
    spec.lowChar = 32;
    spec.highChar = 101;
    spec.lineHeight = 9;
    spec.glyphs[' '] = FontGlyphSpec{5, {}};
    const uint8_t widths[] = {3, 8, 12, 17};
    const int heights[] = {5, 6, 9, 4};
    for (int g = 0; g < 4; ++g)
        spec.glyphs['a' + g] = PatternedGlyph(widths[g], heights[g], [&](int x, int y) {
            return (x * 7 + y * 3 + g) % 5 < 2 || x == widths[g] - 1;
        });
    return spec;
}

// Font 10: every code from 32 to 254 a patterned glyph of 2 to 7 pixels and up to 8 rows,
// so that codes from 128 on have glyphs too.
constexpr uint16_t kHighCodeFont = 10;

FontSpec HighCodeFont() {
    FontSpec spec;
    spec.lowChar = 32;
    spec.highChar = 255;
    spec.lineHeight = 8;
    for (int c = 32; c < 255; ++c)
        spec.glyphs[c] = PatternedGlyph(2 + c % 6, 3 + c % 6,
                                        [c](int x, int y) { return (x * 3 + y * 5 + c) % 4 < 2; });
    spec.glyphs[' '] = FontGlyphSpec{4, {}};
    return spec;
}

// A font of letters of one tile ('a' to 'z', 3 to 8 pixels wide), height(c) rows high with
// the pixels ink(c, x, y), and a space of the width given.
template <class Height, class Ink>
FontSpec LetterFont(uint16_t lineHeight, uint8_t space, Height height, Ink ink) {
    FontSpec spec;
    spec.lowChar = 32;
    spec.highChar = 123;
    spec.lineHeight = lineHeight;
    for (int c = 'a'; c <= 'z'; ++c)
        spec.glyphs[c] =
            PatternedGlyph(3 + c % 6, height(c), [c, ink](int x, int y) { return ink(c, x, y); });
    spec.glyphs[' '] = FontGlyphSpec{space, {}};
    return spec;
}

// Font 11: letters, a space of 12 and an underscore of 70 without pixels: blank glyphs
// wider than a tile, one wider than 64.
constexpr uint16_t kGapFont = 11;

FontSpec GapFont() {
    FontSpec spec = LetterFont(
        8, 12, [](int c) { return 4 + c % 5; },
        [](int c, int x, int y) { return (x * 5 + y * 3 + c) % 3 < 2; });
    spec.glyphs['_'] = FontGlyphSpec{70, {}};
    return spec;
}

// Font 12: letters 8 rows high whose pixels lie in rows 0 to 4 only (row 4 only in 'q'),
// with a line height of 6: a line's rows below its lowest pixel belong to the next line.
constexpr uint16_t kHollowFont = 12;

FontSpec HollowFont() {
    return LetterFont(
        6, 4, [](int) { return 8; },
        [](int c, int x, int y) {
            return y < 4 ? (x * 3 + y * 5 + c) % 4 < 2 : y == 4 && c == 'q' && x == 1;
        });
}

// Text of words of codes from 33 to 254 (but no bar), with spaces and now and then a line
// end.
std::string HighCodeText(uint32_t seed, size_t length) {
    std::string text;
    while (text.size() < length) {
        seed = seed * 1103515245u + 12345u;
        const uint32_t pick = (seed >> 16) % 40;
        const auto code = static_cast<char>(33 + (seed >> 8) % 222);
        text += pick < 6 ? ' ' : pick == 6 ? '\n' : code == '|' ? '~' : code;
    }
    return text;
}

// The font's bytes with every padding bit (past a glyph's width in its last byte) set:
// they are no pixels and must never be drawn.
std::string WithPaddingBits(std::string bytes) {
    auto* b = reinterpret_cast<uint8_t*>(bytes.data());
    for (int c = 'a'; c <= 'd'; ++c) {
        const int offset = static_cast<int16_t>(LoadU16(b + kFontHeaderSize + 2 * c));
        const int width = b[offset], height = b[offset + 1];
        const int rowBytes = (width + 7) / 8;
        if (width % 8 != 0)
            for (int y = 0; y < height; ++y)
                b[offset + 2 + y * rowBytes + rowBytes - 1] |= 0xFF >> (width % 8);
    }
    return bytes;
}

// Every set of text kernels, plainest first; each is run as far as the processor has it.
constexpr TextKernels kAllKernels[] = {TextKernels::kPortable, TextKernels::kAvx2,
                                       TextKernels::kAvx512};

class GlyphDrawTest : public TextTest {
protected:
    void SetUp() override {
        install.WritePatch(7, kPatternFont, WithPaddingBits(WriteFont(PatternFont())));
        install.WritePatch(7, kHighCodeFont, WriteFont(HighCodeFont()));
        install.WritePatch(7, kGapFont, WriteFont(GapFont()));
        install.WritePatch(7, kHollowFont, WriteFont(HollowFont()));
        TextTest::SetUp();
    }
};

// The bitmap a glyph leaves on a background of 0, pixel by pixel from the font's spec.
std::vector<uint8_t> Model(const FontGlyphSpec& glyph, int width, int height, int penX, int penY,
                           uint8_t colour, bool dim) {
    std::vector<uint8_t> pixels(size_t(width) * height, 0);
    for (int row = 0; row < static_cast<int>(glyph.rows.size()); ++row)
        for (int column = 0; column < static_cast<int>(glyph.rows[row].size()); ++column) {
            const int x = penX + column, y = penY + row;
            // Dim text keeps the odd columns of even rows and the even columns of odd rows.
            const bool shown = !dim || (column % 2 == 1) == (y % 2 == 0);
            if (glyph.rows[row][column] == '#' && shown && x >= 0 && x < width && y >= 0 &&
                y < height)
                pixels[size_t(y) * width + x] = colour;
        }
    return pixels;
}

std::vector<uint8_t> Pixels(MemHandle bitmap, int width, int height) {
    const auto* p = static_cast<const uint8_t*>(bitmap.Pointer()) + kBitmapHeaderSize;
    return std::vector<uint8_t>(p, p + size_t(width) * height);
}

} // namespace

TEST_F(GlyphDrawTest, GlyphsAreClippedAtEveryEdgeOfTheBitmap) {
    constexpr int kW = 21, kH = 12;
    const FontSpec spec = PatternFont();
    const struct {
        int x, y;
    } pens[] = {
        {0, 0},       {2, 3},      {-5, -2}, {-16, 1}, {kW - 9, 3}, {kW - 13, 4}, {kW - 1, kH - 3},
        {kW - 4, -3}, {7, kH - 1}, {3, -9},  {kW, 0},  {-17, 0},    {-1, kH - 5}, {kW - 8, 0},
    };
    TextMgr mgr;
    for (const int code : {'a', 'b', 'c', 'd'})
        for (const auto& pen : pens)
            for (const bool dim : {false, true}) {
                SCOPED_TRACE(testing::Message() << char(code) << " at " << pen.x << ", " << pen.y
                                                << (dim ? " dim" : ""));
                const MemHandle bitmap = mgr.CreateTextBitmap(
                    kW, kH, Qel_Rect{0, 0, kW - 1, kH - 1}, MemHandle(), 1, 0, 255, kPatternFont, 0,
                    TextMgr::kNoBorder, dim ? 1 : 0, false);
                mgr.SetForeColor(9);
                mgr.SetPen(pen.x, pen.y);
                mgr.DrawChar(static_cast<uint8_t>(code));
                const FontGlyphSpec& glyph = spec.glyphs.at(code);
                EXPECT_EQ(pen.x + glyph.width, mgr.PenX());
                EXPECT_EQ(Model(glyph, kW, kH, pen.x, pen.y, 9, dim), Pixels(bitmap, kW, kH));
                gMemoryMgr->Free(bitmap.Number());
            }
}

TEST_F(GlyphDrawTest, WrappedParagraphsMatchGlyphByGlyphDrawing) {
    // Each line drawn with DrawChar at its pen must give the bitmap CreateTextBitmap made,
    // in a narrow box (glyphs reach its right edge) and a short one (lines past the bottom).
    // Wider boxes put lines across several 64-pixel blocks, at pens off the left edge;
    // one box is wider than lines are drawn whole in.
    const std::string paragraph =
        "The ferryman leans on his pole and looks at you for a long while before he speaks. "
        "\"Nobody crosses to Belmor after dark, traveller, not for silver and not for gold. "
        "Come back at first light.\"";
    const struct {
        uint16_t font;
        std::string text;
        int width, height, alignment;
        uint8_t skip;
        int left = 0;
        int dim = 0;
    } cases[] = {
        {kPatternFont, "ab cd dc ba abcd a b c d dd cc", 41, 30, 0, 255},
        {kPatternFont, "dcba abcd\nbb aa cc", 40, 20, 1, 255},
        {kSystemFont, "The ferryman leans on his pole and looks at you. Nobody crosses!", 61, 40, 2,
         255},
        {kSystemFont, "Come back at first light, and bring a lantern.", 50, 12, 0, 0},
        {kBlockFont, "AB CD EF GH IJ", 15, 30, 0, 255},
        {kSystemFont, paragraph, 240, 32, 0, 255},
        {kSystemFont, paragraph, 240, 33, 0, 255, 0, 1},
        {kSystemFont, paragraph, 150, 60, 1, 255, 13, 0},
        {kSystemFont, paragraph, 197, 37, 2, 255, 70, 1},
        {kPatternFont, "abcd dcba ab cd a b c d abcd dd cc bb aa dcba", 100, 50, 1, 255, 5, 1},
        {kSystemFont, paragraph, 2100, 8, 1, 255},
        {kHighCodeFont, HighCodeText(3, 300), 200, 80, 0, 255},
        {kHighCodeFont, HighCodeText(4, 200), 150, 60, 1, 255, 9, 1},
        {kSystemFont, HighCodeText(5, 200), 120, 60, 2, 255},
        {kGapFont, "ab cdef_gh ijklmnop qr_st uvwxyz abc_ _d", 230, 40, 0, 255},
        {kGapFont, "zyx wvu_tsr qpo_nml kji hgf edc_ba", 200, 40, 1, 255, 7, 1},
        {kHollowFont, "abc def ghi jkl mno pqr stu vwx yz quay", 60, 40, 0, 255},
        {kHollowFont, "the quick brown fox jumps over the lazy dog", 70, 23, 1, 255, 3, 1},
    };
    // Every way of writing the rows the processor runs: 64 or 32 pixels at a time, and
    // the portable one.
    const TextKernels best = GlyphTiles::SetKernels(TextKernels::kPortable);
    for (const TextKernels kernels : kAllKernels)
        for (const auto& c : cases) {
            GlyphTiles::SetKernels(std::min(kernels, best));
            SCOPED_TRACE(testing::Message() << c.text << " in " << c.width << " x " << c.height
                                            << " by kernels " << static_cast<int>(kernels));
            TextMgr made;
            const MemHandle text = Text(c.text);
            const Qel_Rect rect{c.left, 0, c.width - 1, c.height - 1};
            const MemHandle bitmap =
                made.CreateTextBitmap(c.width, c.height, rect, text, 3, 1, c.skip, c.font,
                                      c.alignment, TextMgr::kNoBorder, c.dim, false);
            TextMgr drawn;
            drawn.SetFont(c.font);
            const MemHandle model = drawn.CreateTextBitmap(
                c.width, c.height, Qel_Rect{0, 0, c.width - 1, c.height - 1}, MemHandle(), 3, 1,
                c.skip, c.font, 0, TextMgr::kNoBorder, c.dim, false);
            drawn.SetText(text);
            const std::string& s = c.text;
            const int32_t lineWidth = c.width - c.left;
            int32_t y = 0;
            for (int32_t offset = 0; offset < static_cast<int32_t>(s.size());
                 y += drawn.LineHeight()) {
                const int32_t start = offset;
                const int32_t count = drawn.GetLongest(offset, lineWidth);
                int32_t w = 0, h = 0;
                drawn.MeasureText(start, count, w, h);
                const int32_t x = c.left + (c.alignment == 1   ? (lineWidth - w) / 2
                                            : c.alignment == 2 ? lineWidth - w
                                                               : 0);
                drawn.SetPen(x, y);
                for (int32_t i = start; i < start + count; ++i)
                    drawn.DrawChar(static_cast<uint8_t>(s[static_cast<size_t>(i)]));
            }
            EXPECT_EQ(Pixels(model, c.width, c.height), Pixels(bitmap, c.width, c.height));
            gMemoryMgr->Free(bitmap.Number());
            gMemoryMgr->Free(model.Number());
        }
    GlyphTiles::SetKernels(best);
}

TEST_F(GlyphDrawTest, TextBitmapsLaidLineByLineMatchFillingThenDrawing) {
    // A new text bitmap lays its background with its lines; the same text drawn over a
    // bitmap filled first must give the same pixels, wherever lines leave rows between
    // them, overlap (glyphs taller than the line height), run past the bottom, carry
    // control sequences, or cannot be drawn through the tiles.
    const struct {
        uint16_t font;
        std::string text;
        int width, height;
        Qel_Rect rect;
        int alignment = 0;
        int dim = 0;
    } cases[] = {
        {kSystemFont, "The ferryman leans on his pole and looks at you.", 90, 40, {0, 0, 89, 39}},
        {kSystemFont, "Rows above and below the text stay background.", 70, 50, {3, 5, 66, 44}, 1},
        {kSystemFont, "Lines run on past the bottom of the box and out", 40, 13, {0, 2, 39, 12}},
        {kSystemFont, "Dim rows of a box whose top row is odd.", 64, 30, {1, 3, 62, 29}, 2, 1},
        {kTallFont, "AB CD EF GH IJ KL MN", 20, 40, {0, 0, 19, 39}},
        {kPatternFont, "abcd dcba ab cd a b c d", 70, 40, {2, 1, 67, 39}, 1},
        {kSystemFont, "Three |c5|coloured words |f5|and a font", 60, 40, {0, 0, 59, 39}},
        {kSystemFont, "Tab\tstops\tand\tgaps", 200, 20, {0, 0, 199, 19}},
        {kSystemFont, "Trailing spaces overhang          ", 60, 20, {0, 0, 59, 19}, 1},
        {kSystemFont, "A line too wide to draw at once", 2100, 12, {0, 2, 2099, 11}, 2},
        {kSystemFont, "", 30, 10, {0, 0, 29, 9}},
        {kGapFont, "ab cdef_gh ijklmnop qr_st uvwxyz abc_ _d", 230, 30, {2, 1, 227, 29}, 1},
        {kGapFont, "a_b c_d e_f g_", 150, 20, {0, 0, 149, 19}, 2},
        {kHollowFont, "abc def ghi jkl mno pqr stu vwx yz quay", 60, 40, {0, 1, 59, 39}},
        {kHollowFont, "the quick brown fox jumps over the lazy dog", 70, 23, {2, 0, 67, 22}, 1, 1},
    };
    const TextKernels best = GlyphTiles::SetKernels(TextKernels::kPortable);
    for (const TextKernels kernels : kAllKernels)
        for (const auto& c : cases) {
            GlyphTiles::SetKernels(std::min(kernels, best));
            SCOPED_TRACE(testing::Message() << c.text << " in " << c.width << " x " << c.height
                                            << " by kernels " << static_cast<int>(kernels));
            const MemHandle text = Text(c.text);
            TextMgr laid;
            const MemHandle bitmap =
                laid.CreateTextBitmap(c.width, c.height, c.rect, text, 3, 1, 255, c.font,
                                      c.alignment, TextMgr::kNoBorder, c.dim, false);
            TextMgr drawn;
            const MemHandle model =
                drawn.CreateTextBitmap(c.width, c.height, c.rect, MemHandle(), 3, 1, 255, c.font,
                                       c.alignment, TextMgr::kNoBorder, c.dim, false);
            drawn.SetText(text);
            drawn.DrawText();
            EXPECT_EQ(Pixels(model, c.width, c.height), Pixels(bitmap, c.width, c.height));
            gMemoryMgr->Free(bitmap.Number());
            gMemoryMgr->Free(model.Number());
        }
    GlyphTiles::SetKernels(best);
}

TEST_F(GlyphDrawTest, EveryKernelDrawsRandomTextsAsThePortableOne) {
    // Random texts in boxes of random sizes and places, laid as new bitmaps and drawn over
    // pixels of noise, must come out byte for byte as the portable kernels draw them. The
    // texts are of codes from 33 to 254, or of words of the letters 'a' to 'z' (the
    // letter fonts have no other glyphs).
    const struct {
        uint16_t font;
        int maxWidth;
        bool letters;
    } fonts[] = {{kSystemFont, 400, false}, {kPatternFont, 300, false}, {kHighCodeFont, 300, false},
                 {kGapFont, 700, false},    {kHollowFont, 200, false},  {kTallFont, 90, false},
                 {kBlockFont, 120, false},  {kSystemFont, 2100, false}, {kSystemFont, 300, true},
                 {kGapFont, 500, true},     {kHollowFont, 300, true}};
    const TextKernels best = GlyphTiles::SetKernels(TextKernels::kPortable);
    const TextKernels bestScan = SetLineScanKernels(TextKernels::kPortable);
    uint32_t seed = 11;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % n);
    };
    for (const auto& f : fonts)
        for (int round = 0; round < 12; ++round) {
            const int width = 90 + next(static_cast<uint32_t>(f.maxWidth));
            const int height = 8 + next(70);
            const Qel_Rect rect{next(8), next(6) - 3, width - 1 - next(8), height - 1 - next(4)};
            const auto length = static_cast<size_t>(20 + next(300));
            std::string text = HighCodeText(static_cast<uint32_t>(next(1000)), length);
            if (f.letters) {
                text.clear();
                while (text.size() < length)
                    text += next(6) == 0 ? ' ' : static_cast<char>('a' + next(26));
            }
            const int alignment = next(3), dim = next(3) == 0 ? 1 : 0;
            const auto fore = static_cast<uint8_t>(1 + next(250));
            SCOPED_TRACE(testing::Message() << "font " << f.font << ", " << width << " x " << height
                                            << ", round " << round);
            std::vector<uint8_t> drawn[std::size(kAllKernels)][2];
            for (const TextKernels kernels : kAllKernels) {
                GlyphTiles::SetKernels(std::min(kernels, best));
                SetLineScanKernels(std::min(kernels, bestScan));
                auto& out = drawn[static_cast<int>(kernels)];
                TextMgr mgr;
                const MemHandle laid =
                    mgr.CreateTextBitmap(width, height, rect, Text(text), fore, 200, 255, f.font,
                                         alignment, TextMgr::kNoBorder, dim, false);
                out[0] = Pixels(laid, width, height);
                gMemoryMgr->Free(laid.Number());
                const MemHandle over =
                    mgr.CreateTextBitmap(width, height, rect, MemHandle(), fore, 200, 255, f.font,
                                         alignment, TextMgr::kNoBorder, dim, false);
                auto* pixels = static_cast<uint8_t*>(over.Pointer()) + kBitmapHeaderSize;
                for (int i = 0; i < width * height; ++i)
                    pixels[i] = static_cast<uint8_t>(i * 37 + i / 5);
                mgr.SetText(Text(text));
                mgr.DrawText();
                out[1] = Pixels(over, width, height);
                gMemoryMgr->Free(over.Number());
            }
            for (const TextKernels kernels : kAllKernels)
                for (int way = 0; way < 2; ++way)
                    EXPECT_EQ(drawn[0][way], drawn[static_cast<int>(kernels)][way])
                        << (way == 0 ? "laid" : "drawn over noise") << " by kernels "
                        << static_cast<int>(kernels);
        }
    GlyphTiles::SetKernels(best);
    SetLineScanKernels(bestScan);
}

// The text broken into lines at the width (each line's length and where the next starts)
// must come out alike by every line scan up to best.
void ExpectLinesAlikeByEveryScan(uint16_t font, const std::string& t, int32_t width,
                                 TextKernels best) {
    std::vector<std::pair<int32_t, int32_t>> lines[std::size(kAllKernels)];
    for (const TextKernels kernels : kAllKernels) {
        SetLineScanKernels(std::min(kernels, best));
        TextMgr mgr;
        mgr.SetFont(font);
        mgr.SetText(MemHandle().SetText(t.c_str()));
        for (int32_t offset = 0; offset < static_cast<int32_t>(t.size());) {
            const int32_t count = mgr.GetLongest(offset, width);
            lines[static_cast<int>(kernels)].emplace_back(count, offset);
        }
    }
    for (const TextKernels kernels : kAllKernels)
        EXPECT_EQ(lines[0], lines[static_cast<int>(kernels)])
            << "by kernels " << static_cast<int>(kernels);
}

TEST_F(GlyphDrawTest, LinesBreakAlikeWalkedSixtyFourOrOneAtATime) {
    // The walk over a line 64 characters at a time against the one by one walk, in fonts
    // with and without glyphs from code 128 on, at widths from a few glyphs to many.
    const TextKernels best = SetLineScanKernels(TextKernels::kPortable);
    for (const uint16_t font : {kHighCodeFont, kSystemFont, kPatternFont})
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            const std::string t = HighCodeText(seed, 400);
            const int32_t width = 20 + static_cast<int32_t>(seed * seed * 7);
            SCOPED_TRACE(testing::Message() << "font " << font << ", width " << width);
            ExpectLinesAlikeByEveryScan(font, t, width, best);
        }
    SetLineScanKernels(best);
}

TEST_F(GlyphDrawTest, LinesBreakAlikeWhereTheWidthEndsAtAChunksEdge) {
    // Lines whose first 31 to 65 characters come to just under, at or just over the width,
    // so that the width runs out at the last character of a chunk the walks take at once
    // or at the first after it; with and without spaces before that point.
    const TextKernels best = SetLineScanKernels(TextKernels::kPortable);
    const struct {
        uint16_t font;
        std::string word; // repeated to make the line
        int space;        // a space put at this offset, or -1
    } cases[] = {
        {kSystemFont, "abcdefghij", -1}, {kSystemFont, "Mw", 5},
        {kSystemFont, "il", 31},         {kSystemFont, "Qx", 32},
        {kSystemFont, "ab", 0},          {kHighCodeFont, "\xa1\xe7\x30", -1},
        {kHighCodeFont, "\x9d\xc3", 12}, {kPatternFont, "ab", -1},
        {kPatternFont, "ba", 20},
    };
    for (const auto& c : cases) {
        std::string t;
        while (t.size() < 140)
            t += c.word;
        if (c.space >= 0)
            t[static_cast<size_t>(c.space)] = ' ';
        TextMgr mgr;
        mgr.SetFont(c.font);
        for (const int chars : {31, 32, 33, 63, 64, 65}) {
            int32_t edge = 0;
            for (int i = 0; i < chars; ++i)
                edge += mgr.WidthOf(static_cast<uint8_t>(t[static_cast<size_t>(i)]));
            for (int32_t width = edge - 2; width <= edge + 2; ++width) {
                SCOPED_TRACE(testing::Message() << "font " << c.font << ", " << chars
                                                << " characters, width " << width);
                ExpectLinesAlikeByEveryScan(c.font, t, width, best);
            }
        }
    }
    SetLineScanKernels(best);
}
