// Line and polygon Bitmaps: sizes, skip colour, the rasterisers' paths, dash patterns and
// brushes, clipping and the polygon list walk.
#include "LineBitmap.h"
#include "BitmapTestKit.h"
#include "FatalHook.h"
#include "MemoryMgr.h"
#include "ScriptHeap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The ink must differ from 0, which Drawn() fills its buffer with, and from 250, the skip colour a
// line Bitmap normally gets, or drawn and undrawn pixels would read alike.
constexpr uint8_t kInk = 7;

// The rows of a line Bitmap: '#' for the ink, '.' for the skip colour, '?' otherwise.
std::vector<std::string> Rows(uint16_t bitmap, uint8_t ink = kInk) {
    // The skip colour comes from the Bitmap's own header, so the same helper reads Bitmaps that
    // skip 250 and those that skip 0.
    return BitmapKit::Rows(bitmap, {{BitmapKit::View(bitmap).skipColour, '.'}, {ink, '#'}});
}

// Draws into a w x h target of skip pixels and gives its rows.
template <class Draw> std::vector<std::string> Drawn(int w, int h, Draw&& draw) {
    std::vector<uint8_t> pixels(size_t(w) * h, 0);
    // The target points into the local vector, so the callback must finish drawing before it
    // returns and must not keep the target.
    draw(LineTarget{pixels.data(), w, h});
    std::vector<std::string> rows;
    for (int y = 0; y < h; ++y) {
        std::string row;
        // Unlike Rows(), this shows a wrong colour as '.', the same as an untouched pixel.
        for (int x = 0; x < w; ++x)
            row += pixels[size_t(y) * w + x] == kInk ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(LineBitmap, ThicknessSizeAndHeader) {
    BitmapKit kit;
    Qel_Rect rect;
    // Thickness 4 reaches (4 - 1) / 2 = 1 pixel to each side, so the rectangle grows by 1 all
    // round to 13 x 3. The brush lies only across the line: the ink covers columns 10 to 20, and
    // columns 9 and 21 keep the skip colour.
    const uint16_t h = CreateLineBitmap(10, 10, 20, 10, kInk, kLineSolid, 0, 4, rect);
    EXPECT_EQ((Qel_Rect{9, 9, 21, 11}), rect) << "thickness 4 draws as 3";
    EXPECT_EQ((std::vector<std::string>{".###########.", ".###########.", ".###########."}),
              Rows(h));
    const BitmapBlock b = BitmapKit::View(h);
    EXPECT_EQ(250, b.skipColour);
    EXPECT_TRUE(b.hasSkip);
    EXPECT_EQ(0, b.originX);
    EXPECT_EQ(0, b.originY);
    EXPECT_EQ(640, b.scriptWidth);
    EXPECT_EQ(480, b.scriptHeight);
    EXPECT_EQ(0u, b.paletteOffset);
    EXPECT_EQ(MemType::Bitmap, kit.mArena->Descriptor(h).flags & kMemTypeMask);

    // Colour 250 lines skip colour 0; thickness below 1 draws as 1.
    const uint16_t odd = CreateLineBitmap(3, 4, 3, 6, 250, kLineSolid, 0, -2, rect);
    EXPECT_EQ((Qel_Rect{3, 4, 3, 6}), rect);
    // With 250 as both ink and skip colour the line would be invisible, hence the other skip
    // colour.
    EXPECT_EQ(0, BitmapKit::View(odd).skipColour);
    EXPECT_EQ((std::vector<std::string>{"#", "#", "#"}), Rows(odd, 250));
}

// These cases draw into a plain buffer. From (0,0) to (5,2) x is the major axis, so each column
// gets one pixel: the ideal rows 0, 0.4, 0.8, 1.2, 1.6 and 2 round to 0, 0, 1, 1, 2 and 2.
// Swapping the ends must give the same pixels.
TEST(LineBitmap, BresenhamPaths) {
    struct Case {
        LineSegment line;
        std::vector<std::string> want;
    } cases[] = {
        {{{0, 0}, {5, 2}}, {"##....", "..##..", "....##"}},
        {{{5, 2}, {0, 0}}, {"##....", "..##..", "....##"}}, // ends given right to left
        {{{0, 2}, {5, 0}}, {"....##", "..##..", "##...."}},
        {{{0, 0}, {2, 5}}, {"#..", "#..", ".#.", ".#.", "..#", "..#"}},
        {{{0, 0}, {2, 2}}, {"#..", ".#.", "..#"}}, // equal sides: x is the major axis
        {{{1, 1}, {1, 1}}, {"...", ".#.", "..."}},
    };
    for (const Case& c : cases) {
        const int w = static_cast<int>(c.want[0].size());
        const int h = static_cast<int>(c.want.size());
        EXPECT_EQ(
            c.want,
            Drawn(w, h, [&](const LineTarget& t) { DrawLine(c.line, kInk, kLineSolid, 0, t); }))
            << c.line.a.x << "," << c.line.a.y << " " << c.line.b.x << "," << c.line.b.y;
    }
}

// The top bit of the pattern belongs to the first pixel and the count wraps after 32. With
// 0x80000001, pixel 0 takes bit 31, pixel 31 takes bit 0, and pixel 32 takes bit 31 again, which
// gives the "##" near the end. The dashed style draws its dashes although the pattern passed is 0.
TEST(LineBitmap, PatternsCountPixelsAlongTheLine) {
    const std::string dashed = "########........########........########";
    struct Case {
        LineSegment line;
        int style;
        uint32_t pattern;
        std::string want;
    } cases[] = {
        {{{0, 0}, {40, 0}}, kLineDashed, 0, dashed},
        {{{40, 0}, {0, 0}}, kLineDashed, 0, dashed},
        {{{0, 0}, {40, 0}}, kLineSolid, 0, std::string(41, '#')},
        {{{0, 0}, {7, 0}}, 5, 0xA0000001, "#.#....."},
        {{{0, 0}, {33, 0}}, 5, 0x80000001, "#" + std::string(30, '.') + "##."},
    };
    // The target is as wide as the expected text. The dashed lines have 41 pixels against 40
    // columns, so their last pixel is clipped.
    for (const Case& c : cases)
        EXPECT_EQ(c.want, Drawn(static_cast<int>(c.want.size()), 1,
                                [&](const LineTarget& t) {
                                    DrawLine(c.line, kInk, c.style, c.pattern, t);
                                })[0])
            << c.style << " " << c.pattern;

    // A vertical line counts from its top, whichever end comes first.
    const auto column = Drawn(1, 20, [](const LineTarget& t) {
        // Four leading bits are set, so rows 0 to 3 are inked. Counting from the first end given,
        // row 19, would leave the top rows empty.
        DrawLine({{0, 19}, {0, 0}}, kInk, 5, 0xF0000000, t);
    });
    EXPECT_EQ((std::vector<std::string>{"#", "#", "#", "#", "."}),
              std::vector<std::string>(column.begin(), column.begin() + 5));
}

// The brush argument 1 is the reach to each side, not the thickness. In the shallow case the
// centre row is 1 for columns 0 to 2 and 2 for columns 3 and 4, whose spans reach row 3 and are
// cut by the target.
TEST(LineBitmap, ThickBrushesLieAcrossTheLine) {
    struct Case {
        LineSegment line;
        std::vector<std::string> want;
    } cases[] = {
        {{{1, 0}, {1, 2}}, {"###", "###", "###"}},       // vertical: horizontal spans
        {{{0, 1}, {2, 1}}, {"###", "###", "###"}},       // horizontal: vertical spans
        {{{0, 1}, {4, 2}}, {"###..", "#####", "#####"}}, // shallow: vertical spans
        {{{1, 0}, {3, 2}}, {"###..", ".###.", "..###"}}, // diagonal: horizontal spans
    };
    for (const Case& c : cases) {
        const int w = static_cast<int>(c.want[0].size());
        const int h = static_cast<int>(c.want.size());
        EXPECT_EQ(c.want, Drawn(w, h,
                                [&](const LineTarget& t) {
                                    DrawThickLine(c.line, kInk, 1, kLineSolid, 0, t);
                                }))
            << c.line.b.x << "," << c.line.b.y;
    }
    // The pattern decides for the whole brush.
    EXPECT_EQ((std::vector<std::string>{"#.#", "#.#", "#.#"}), Drawn(3, 3, [](const LineTarget& t) {
                  // Pixels 0 and 2 along the line are on and pixel 1 is off, so the middle column
                  // stays empty over its full height.
                  DrawThickLine({{0, 1}, {2, 1}}, kInk, 1, 5, 0xA0000000, t);
              }));
}

TEST(LineBitmap, PixelsOutsideTheTargetAreLeftAlone) {
    // Eight guard bytes, two rows' worth, lie on each side of the 4 x 4 target to catch writes
    // just outside it.
    std::vector<uint8_t> store(8 + 4 * 4 + 8, 0);
    const LineTarget target{store.data() + 8, 4, 4};
    DrawLine({{-5, -5}, {20, 7}}, kInk, kLineSolid, 0, target);
    DrawThickLine({{-3, 2}, {9, 2}}, kInk, 6, kLineSolid, 0, target);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(0, store[i]);
        EXPECT_EQ(0, store[store.size() - 1 - i]);
    }
    // Row 2, column 3 must be inked, so a rasteriser that drops partly visible lines altogether
    // fails too.
    EXPECT_EQ(kInk, store[8 + 2 * 4 + 3]);
}

TEST(LineBitmap, SidesBeyondTheHeaderAreFatal) {
    BitmapKit kit;
    Qel_Rect rect;
    // The first line spans 80001 columns. The second is a single point whose thickness alone makes
    // the sides too large.
    EXPECT_FATAL(CreateLineBitmap(-40000, 0, 40000, 0, kInk, kLineSolid, 0, 1, rect), 255,
                 "too large");
    EXPECT_FATAL(CreateLineBitmap(0, 0, 0, 0, kInk, kLineSolid, 0, 0x7FFFFFFF, rect), 255,
                 "too large");
}

TEST(LineBitmap, PolygonOutlines) {
    BitmapKit kit;
    ScriptHeap script;
    const uint16_t triangle = script.NewPolygon(0, {{10, 10}, {14, 10}, {14, 12}});
    const uint16_t ignored = script.NewPolygon(4, {{-100, -100}, {500, 500}});
    const uint16_t list = script.NewList({triangle, ignored});
    Qel_Rect rect;
    const uint16_t open = CreatePolygonBitmap(script, list, kInk, kLineSolid, 0, 1, rect, false);
    EXPECT_EQ((Qel_Rect{10, 10, 14, 12}), rect) << "type 4 neither drawn nor counted";
    EXPECT_EQ((std::vector<std::string>{"#####", "....#", "....#"}), Rows(open));
    const uint16_t closed = CreatePolygonBitmap(script, list, kInk, kLineSolid, 0, 1, rect, true);
    // Closing adds the edge from (14,12) back to (10,10). Its half-way columns, 11 and 13, stay on
    // the upper row, so the middle row gains only columns 12 and 13.
    EXPECT_EQ((std::vector<std::string>{"#####", "..###", "....#"}), Rows(closed));

    const uint16_t thin = CreatePolygonBitmap(script, list, kInk, kLineSolid, 0, 2, rect, false);
    EXPECT_EQ(Rows(open), Rows(thin)) << "thickness 2 draws as 1";
    CreatePolygonBitmap(script, list, kInk, kLineSolid, 0, 3, rect, false);
    EXPECT_EQ((Qel_Rect{9, 9, 15, 13}), rect);

    // No point to draw: no Bitmap, an empty rectangle.
    const int bitmaps = kit.mArena->CountOfType(MemType::Bitmap);
    const uint16_t pointless = script.NewPolygon(0, {});
    for (const std::vector<uint16_t>& polygons :
         {std::vector<uint16_t>{ignored}, std::vector<uint16_t>{pointless},
          std::vector<uint16_t>{}}) {
        // The rectangle starts with other values so that a call which leaves it untouched fails.
        // The handle count taken before the loop shows that nothing stays allocated.
        rect = {1, 2, 3, 4};
        EXPECT_EQ(0, CreatePolygonBitmap(script, script.NewList(polygons), kInk, kLineSolid, 0, 3,
                                         rect, true));
        EXPECT_EQ((Qel_Rect{0, 0, -1, -1}), rect);
    }
    EXPECT_EQ(bitmaps, kit.mArena->CountOfType(MemType::Bitmap));

    // The array follows a valid polygon, so the check has to reach past the first element.
    const uint16_t array = script.NewArray({1, 2});
    EXPECT_FATAL(CreatePolygonBitmap(script, script.NewList({triangle, array}), kInk, kLineSolid, 0,
                                     1, rect, true),
                 255, NumberedReport(kFatalNotAnObject));
    const uint16_t shortPoints = script.NewPolygon(0, {{1, 1}});
    // The size property now claims 3 points while one is stored; the walk must stop before reading
    // past the stored points.
    script.SetProp(shortPoints, kSelSize, 3);
    EXPECT_FATAL(CreatePolygonBitmap(script, script.NewList({shortPoints}), kInk, kLineSolid, 0, 1,
                                     rect, true),
                 255, "fewer than 3 points");
}

} // namespace
