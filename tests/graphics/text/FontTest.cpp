// Font resources: the built-in font's metrics, the writer's fonts read back, and damaged
// fonts that must end with a report naming the font.
#include "FatalHook.h"
#include "FontResource.h"
#include "TextFixture.h"

namespace {

// The bytes handed over point into the caller's string, which each test keeps in a variable for as
// long as it uses the font. The default number 5 is the one the damage reports are expected to
// name.
FontResource Read(const std::string& bytes, int32_t number = 5) {
    return FontResource(CelBytes{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                        number);
}

} // namespace

TEST(BuiltInFont, HasItsFixedMetrics) {
    const std::span<const uint8_t> bytes = BuiltInFontBytes();
    ASSERT_EQ(1218u, bytes.size());
    const FontResource font(CelBytes{bytes.data(), bytes.size()}, -1);
    EXPECT_EQ(0, font.LowChar());
    // The high char is one past the last code: the glyphs are 0 to 127.
    EXPECT_EQ(128, font.HighChar());
    EXPECT_EQ(8, font.LineHeight());
    // One digit per code from 32 to 126, so 'A' (65) is at index 33 and is 5 pixels wide. Code 127
    // has no digit and is checked with the control codes.
    const std::string widths = "4256464344643545"
                               "5555555555234444"
                               "8555555554555665"
                               "5655656666535344"
                               "3555555552442655"
                               "555545665554345";
    for (int c = 0; c < 128; ++c) {
        SCOPED_TRACE(c);
        const FontGlyph g = font.Glyph(c);
        if (c < 32 || c == 127) {
            EXPECT_EQ(c == 9 ? 19 : 2, g.width);
            EXPECT_EQ(1, g.height);
            continue;
        }
        EXPECT_EQ(widths[c - 32] - '0', g.width);
        EXPECT_EQ(c == 42 ? 5 : c == 43 || c == 122 ? 8 : 7, g.height);
        // Only the space may be without pixels; a glyph that reads back blank would otherwise pass
        // on its size alone.
        bool ink = false;
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                ink = ink || g.Bit(x, y);
        EXPECT_EQ(c != ' ', ink);
    }
}

TEST(FontWriter, GlyphsReadBack) {
    FontSpec spec;
    spec.lowChar = 32;
    // Code 40 itself is outside the font, so 39 below is its last glyph.
    spec.highChar = 40;
    spec.lineHeight = 11;
    spec.glyphs[33] = {3, {"#.#", ".#.", "#.#"}};
    spec.glyphs[34] = {9, {"#.......#", ".#######."}}; // two bytes a row
    spec.glyphs[39] = {17, {"#...............#"}};     // three bytes a row
    const std::string bytes = WriteFont(spec);
    const FontResource font = Read(bytes);
    EXPECT_EQ(32, font.LowChar());
    EXPECT_EQ(40, font.HighChar());
    EXPECT_EQ(11, font.LineHeight());
    EXPECT_EQ(0, font.Glyph(35).width); // no glyph given: blank
    for (const auto& [code, glyph] : spec.glyphs) {
        SCOPED_TRACE(code);
        const FontGlyph g = font.Glyph(code);
        // Width and row count must match before the loops, which use the font's sizes to index the
        // spec's rows.
        ASSERT_EQ(glyph.width, g.width);
        ASSERT_EQ(glyph.rows.size(), g.height);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                EXPECT_EQ(glyph.rows[y][x] == '#', g.Bit(x, y)) << x << "," << y;
    }
}

TEST(FontResource, DamagedFontsNameTheirFault) {
    // Codes 0 to 2. The file starts with a 6-byte header, then a signed 16-bit offset per code,
    // low byte first. Cutting at 8 bytes therefore leaves only code 0's offset, and FE FF in its
    // place reads as -2.
    const std::string good = WriteFont(SolidFont(0, 3, 4, 2));
    struct Case {
        const char* name;
        std::string bytes;
        // The glyph to ask for, or -1 where making the font must already fail.
        int code;
        const char* report;
    } cases[] = {
        {"short header", good.substr(0, 5), -1, "the header"},
        {"table cut short", good.substr(0, 8), 1, "the glyph offset table"},
        {"negative offset", good.substr(0, 6) + "\xFE\xFF" + good.substr(8), 0, "offset -2"},
        {"rows cut short", good.substr(0, good.size() - 1), 2, "a glyph's rows"},
        {"size past the end", good.substr(0, 6) + "\x70\x00" + good.substr(8), 0, "a glyph's size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The report names the font and carries the font module's tag.
        if (c.code < 0) {
            EXPECT_FATAL(Read(c.bytes), 255, "Font 5 is damaged");
            EXPECT_FATAL(Read(c.bytes), 255, c.report);
            EXPECT_FATAL(Read(c.bytes), 255, "\nFont(");
        } else {
            // The header is whole in these cases, so the damage is met through the glyph whose
            // offset or rows it touches.
            EXPECT_FATAL(Read(c.bytes).Glyph(c.code), 255, c.report);
            EXPECT_FATAL(Read(c.bytes).Glyph(c.code), 255, "Font 5 is damaged");
            EXPECT_FATAL(Read(c.bytes).Glyph(c.code), 255, "\nFont(");
        }
    }
}

TEST_F(TextTest, ADamagedFontResourceEndsWhenMadeCurrent) {
    const std::string good = WriteFont(SolidFont(32, 40, 4, 2));
    // The missing bytes come off the end of the glyph data. No glyph is asked for below, so
    // SetFont itself has to find the damage.
    install.WritePatch(7, 9, good.substr(0, good.size() - 3));
    install.Start();
    TextMgr text;
    EXPECT_FATAL(text.SetFont(9), 255, "Font 9 is damaged");
    TextMgr again;
    EXPECT_FATAL(again.SetFont(9), 255, "\nFont(");
}

TEST_F(TextTest, TheDemoFontIsTheBuiltInFontAtTwiceTheSize) {
    install.WritePatch(7, 1, DemoFontResource());
    install.Start();
    TextMgr mgr;
    // Taken before SetFont replaces the built-in font: 5 pixels, so the demo font's 'A' must be
    // 10.
    const uint8_t builtInA = mgr.WidthOf('A');
    mgr.SetFont(1);
    EXPECT_EQ(16, mgr.LineHeight());
    EXPECT_EQ(2 * builtInA, mgr.WidthOf('A'));
    EXPECT_EQ(14, mgr.HeightOf('A'));
    // The built-in font gives these two codes a width of 2; the demo font gives them none.
    EXPECT_EQ(0, mgr.WidthOf(31));
    EXPECT_EQ(0, mgr.WidthOf(127));
}
