// Measuring, line breaking, control sequences, drawing and text sizes. Most cases use the
// block font (every glyph a 4 x 6 block), so widths are 4 per character.
#include "ByteOrder.h"
#include "FatalHook.h"
#include "FontResource.h"
#include "MemoryMgr.h"
#include "Singletons.h"
#include "TextFixture.h"
#include "TextLineScan.h"

#include <algorithm>

namespace {

std::vector<std::string> Lines(TextMgr& mgr, MemHandle text, int32_t width) {
    mgr.SetText(text);
    const std::string s = TextOf(text);
    std::vector<std::string> lines;
    for (int32_t offset = 0; offset < static_cast<int32_t>(s.size());) {
        const int32_t start = offset;
        const int32_t count = mgr.GetLongest(offset, width);
        lines.push_back(s.substr(static_cast<size_t>(start), static_cast<size_t>(count)));
        EXPECT_GT(offset, start) << "the text must move on";
        if (offset <= start)
            break;
    }
    return lines;
}

} // namespace

TEST_F(TextTest, LinesBreakAtSpacesLineEndsAndWidth) {
    struct Case {
        const char* text;
        int32_t width;
        std::vector<std::string> lines;
    } cases[] = {
        {"AB CD", 16, {"AB", "CD"}},          // the soft break's space is dropped
        {"ABCDEFG", 12, {"ABC", "DEF", "G"}}, // no space: cut at the width
        {"A\r\nB", 100, {"A", "B"}},
        {"A\n\rB", 100, {"A", "B"}},
        {"A\nB", 100, {"A", "B"}},
        {"A\n\r\nB", 100, {"A", "", "B"}},
        {"AB  CD", 12, {"AB ", "CD"}},        // a line may end in its spaces
        {"ABC DE  F", 20, {"ABC", "DE  F"}},  // spaces at the break are skipped
        {"|c5|ABCDE", 12, {"|c5|ABC", "DE"}}, // sequence characters count, no width
        {"  ", 1, {" ", " "}},                // spaces too wide alone still move on
        // A sequence after the first break, and a font change that narrows what follows.
        {"AB CD|c5|EF GH", 24, {"AB", "CD|c5|EF", "GH"}},
        {"AB|f6|CD EF GH IJ", 20, {"AB|f6|CD EF", "GH IJ"}},
        {"ABCD EF|f6|GHIJKLMNOP QR", 28, {"ABCD", "EF|f6|GHIJKLMNOP", "QR"}},
    };
    TextMgr mgr;
    mgr.SetFont(kBlockFont);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.lines, Lines(mgr, Text(c.text), c.width));
    }
    EXPECT_EQ(kBlockFont, mgr.Font());
}

TEST_F(TextTest, LinesOfPlainTextBreakByTheRule) {
    // Random words, spaces and line ends in the built-in font's widths against the rule
    // itself: per character, the width of the line so far from its start. Every way of
    // walking a line the processor runs is checked: 64 or 32 characters at a time, and
    // one by one; the later rounds have lines longer than 64 characters.
    TextMgr mgr;
    mgr.SetFont(kSystemFont);
    uint32_t seed = 7;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    const TextKernels best = SetLineScanKernels(TextKernels::kPortable);
    for (int round = 0; round < 180; ++round) {
        SetLineScanKernels(std::min(static_cast<TextKernels>(round % 3), best));
        std::string t;
        while (t.size() < 300) {
            const uint32_t kind = next(20);
            if (kind == 0)
                t += "\r\n";
            else if (kind == 1)
                t += '\n';
            else if (kind < 5)
                t += std::string(1 + next(3), ' ');
            else
                t += static_cast<char>('!' + next(90) % 94);
        }
        const int32_t width = 12 + static_cast<int32_t>(next(round < 120 ? 120 : 900));
        SCOPED_TRACE(testing::Message() << "width " << width << ": " << t);
        auto wide = [&](int32_t s, int32_t n) {
            int32_t w = 0;
            for (int32_t i = s; i < s + n; ++i)
                w += mgr.WidthOf(static_cast<uint8_t>(t[static_cast<size_t>(i)]));
            return w > width;
        };
        auto at = [&t](int32_t p) {
            return p < static_cast<int32_t>(t.size()) ? t[static_cast<size_t>(p)] : '\0';
        };
        mgr.SetText(Text(t));
        for (int32_t offset = 0; at(offset) != 0;) {
            const int32_t s = offset;
            int32_t n = 0, count = 0, next = 0, breakCount = 0, breakResume = 0;
            bool hasBreak = false;
            for (;;) {
                const char c = at(s + n);
                if (c == 0 || c == '\r' || c == '\n') {
                    int32_t after = s + n + (c == 0 ? 0 : 1);
                    if (c == '\r' && at(s + n + 1) == '\n')
                        ++after;
                    else if (c == '\n' && at(s + n + 1) == '\r' && at(s + n + 2) != '\n')
                        ++after;
                    const bool back = hasBreak && wide(s, n);
                    count = back ? breakCount : n;
                    next = back ? breakResume : after;
                    break;
                }
                if (c == ' ') {
                    if (wide(s, n)) {
                        count = hasBreak ? breakCount : n;
                        next = hasBreak ? breakResume : s + n;
                        while (hasBreak && at(next) == ' ')
                            ++next;
                        break;
                    }
                    if (n != 0) {
                        hasBreak = true;
                        breakCount = n;
                        breakResume = s + n + 1;
                    }
                    ++n;
                    continue;
                }
                ++n;
                if (!hasBreak && wide(s, n)) {
                    count = n - 1;
                    next = s + n - 1;
                    break;
                }
            }
            ASSERT_GT(count + (next - s), 0);
            int32_t moved = offset;
            ASSERT_EQ(count, mgr.GetLongest(moved, width)) << "line at " << s;
            ASSERT_EQ(next, moved) << "line at " << s;
            offset = next;
        }
    }
    SetLineScanKernels(best);
}

TEST_F(TextTest, AFirstCharacterWiderThanTheLineIsFatal) {
    TextMgr mgr;
    mgr.SetFont(kBlockFont);
    mgr.SetText(Text("A"));
    int32_t offset = 0;
    EXPECT_FATAL(mgr.GetLongest(offset, 3), 255, "Text box too small for first character");
    // A text rectangle that misses the bitmap clips to width 0.
    EXPECT_FATAL(mgr.CreateTextBitmap(10, 10, Qel_Rect{20, 0, 30, 9}, Text("A"), 1, 0, 255,
                                      kBlockFont, 0, -1, 0, false),
                 255, "Text box too small for first character");
}

TEST_F(TextTest, ControlSequencesSetColourAlignmentAndFont) {
    TextMgr mgr;
    struct Case {
        const char* text;
        std::vector<std::string> rows; // rows 0 and 8 of a 40 x 16 bitmap
    } cases[] = {
        {"ABC|c5|DEFG", {"1111111111115555555555555555............", ""}},
        // A sequence right before the line end changes nothing, here or below.
        {"ABC|c5|\nDEFG",
         {"111111111111............................", "1111111111111111........................"}},
        // Centred from the sequence's line on.
        {"|a1|AB\nCD",
         {"................11111111................", "................11111111................"}},
        {"||AB", {"11111111................................", ""}},
        {"AB|f6|CD", {"111111111111............................", ""}}, // CD 2 wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const MemHandle bitmap = mgr.CreateTextBitmap(40, 16, Qel_Rect{0, 0, 39, 15}, Text(c.text),
                                                      1, 0, 255, kBlockFont, 0, -1, 0, false);
        EXPECT_EQ(c.rows[0], Row(bitmap, 0, 0));
        if (!c.rows[1].empty()) {
            EXPECT_EQ(c.rows[1], Row(bitmap, 8, 0));
        }
    }
    EXPECT_EQ(kTallFont, mgr.Font()); // a font change is left behind
    int32_t width = 0, height = 0;
    mgr.SetFont(kBlockFont);
    mgr.SetText(Text("ABC|c5|DEFG"));
    mgr.MeasureText(0, TextMgr::kWholeText, width, height);
    EXPECT_EQ(28, width);
    EXPECT_EQ(6, height);
    EXPECT_EQ(5, mgr.ForeColor());
}

TEST_F(TextTest, CodesOutsideTheFontMeasureAndDrawNothing) {
    TextMgr mgr;
    mgr.SetFont(kBlockFont);
    EXPECT_EQ(0, mgr.WidthOf(31));
    EXPECT_EQ(4, mgr.WidthOf(127));
    EXPECT_EQ(0, mgr.WidthOf(128)); // the font's highChar
    const MemHandle bitmap = mgr.CreateTextBitmap(12, 6, Qel_Rect{0, 0, 11, 5},
                                                  Text("\x1F"
                                                       "A\x80"),
                                                  1, 0, 255, kBlockFont, 0, -1, 0, false);
    EXPECT_EQ("1111........", Row(bitmap, 0, 0));
}

TEST_F(TextTest, DimTextIsDrawnThroughACheckerboard) {
    TextMgr mgr;
    const MemHandle bitmap = mgr.CreateTextBitmap(4, 6, Qel_Rect{0, 0, 3, 5}, Text("A"), 1, 0, 255,
                                                  kBlockFont, 0, -1, 1, false);
    EXPECT_EQ(".1.1", Row(bitmap, 0, 0)); // even rows: the bits under 0x55
    EXPECT_EQ("1.1.", Row(bitmap, 1, 0));
}

TEST_F(TextTest, FontsAreFetchedWhileBlocksMove) {
    // Every allocation moves every movable block: a text or bitmap address kept across
    // the load of a font shows at once.
    gMemoryMgr->SetMoveOnAlloc(true);
    TextMgr mgr;
    const MemHandle text = Text("AB");
    const char* position = TextOf(text) + 1;
    mgr.SetFont(kBlockFont, text, &position);
    EXPECT_EQ(TextOf(text) + 1, position);
    const MemHandle bitmap = mgr.CreateTextBitmap(16, 10, Qel_Rect{0, 0, 15, 9}, Text("A|f6|BC"), 1,
                                                  0, 255, kSystemFont, 0, -1, 0, false);
    EXPECT_EQ("1111", Row(bitmap, 9, 0).substr(5, 4)); // B and C of the tall font
    gMemoryMgr->SetMoveOnAlloc(false);
}

TEST_F(TextTest, TextSizes) {
    TextMgr mgr;
    mgr.SetFont(kBlockFont);
    struct Case {
        std::string text;
        int32_t width;
        Qel_Rect rect;
    } const cases[] = {
        {"", 100, {0, 0, -1, -1}},
        {"AB CD", 16, {0, 0, 7, 15}},                // widest line narrower than the width
        {"AB\nCD", -1, {0, 0, 15, 8}},               // one line; height exactly lineHeight
        {"|f6|AB", 100, {0, 0, 3, 9}},               // taller glyphs on the last line
        {std::string(100, 'A'), 0, {0, 0, 383, 15}}, // 0: wrap at 384
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Qel_Rect rect;
        mgr.TextSize(Text(c.text), c.width, rect, false);
        EXPECT_EQ(c.rect, rect);
        EXPECT_EQ(kBlockFont, mgr.Font()); // font, colour and alignment come back
        EXPECT_EQ(0, mgr.Alignment());
    }
}

TEST_F(TextTest, ScriptUnitsFollowTheTextResolution) {
    EXPECT_EQ(320, SetTextResolution(320, 240));
    EXPECT_EQ(320, SetTextResolution(0, -5)); // a resolution below 1 changes nothing
    EXPECT_EQ(240, textResolutionY);
    TextMgr mgr;
    mgr.SetFont(kBlockFont);
    EXPECT_EQ(8, mgr.CharWidth('A', true));
    EXPECT_EQ(4, mgr.CharWidth('A', false));
    EXPECT_EQ(16, mgr.TextWidth(Text("AB")));
    EXPECT_EQ(8, mgr.TextWidthPart(Text("ABCD"), 1, 1));
    EXPECT_EQ(16, mgr.ScriptLineHeight());
    Qel_Rect rect;
    mgr.TextSize(Text("AB"), 100, rect, true);
    EXPECT_EQ((Qel_Rect{0, 0, 14, 14}), rect); // right 7 and bottom 7 rounded up
    const MemHandle bitmap = mgr.CreateTextBitmap(80, 40, Qel_Rect{0, 0, 79, 39}, Text(""), 1, 0,
                                                  255, kBlockFont, 0, -1, 0, true);
    const auto* header = static_cast<const uint8_t*>(bitmap.Pointer());
    EXPECT_EQ(40, header[kBitmapWidth]);
    EXPECT_EQ(20, header[kBitmapHeight]);
    EXPECT_EQ(320, LoadU16(header + kBitmapScriptWidth));
    EXPECT_EQ(240, LoadU16(header + kBitmapScriptHeight));
}
