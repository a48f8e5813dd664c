// The texture rows that upper and lower walls show: aligned from the top or from the bottom
// by their linedef's flags, shifted by the sidedef's y offset (wrapping by the texture's
// height), for textures of power-of-two heights and of others, near (walls taller than the
// view, drawn in groups) and far (drawn column by column), on one thread and on four.
// Each texture row has its own colour, the same in every column, and the shades are the
// identity, so a pixel tells the row it shows (also where an offset runs on into the next
// column); the expected row comes from the projection and the texel index. Textures of
// other scales stretch the rows by the scale. A masked middle on the line shows its rows
// where they are not colour 0 and the frame drawn without it elsewhere.
#include "RendererFixture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr uint8_t kRowColour = 100; // colour of texture row 0
constexpr int16_t kUpperFromTop = 8, kLowerFromBottom = 16;
constexpr int32_t kLineX = 256, kCameraY = 128;
constexpr int kLeft = 0, kTop = 0, kRight = 639, kHeight = 480;
constexpr int kFirstColumn = 25, kLastColumn = 615, kFirstRow = 25, kLastRow = 468;

struct Heights {
    int16_t nearCeiling, farCeiling, farFloor; // the near floor is 0
};

// A long room (x -2048..256) facing a shorter one (256..512) across the two-sided line
// x = 256, which has the upper and lower walls and the middle texture named.
WadLevelLumps FacingRooms(const Heights& h, int16_t flags, int16_t yOffset,
                          const char* middle = "-") {
    WadMapBuilder map;
    WadSector a;
    a.floor = 0;
    a.ceiling = h.nearCeiling;
    a.floorTexture = "FLOOR";
    a.ceilingTexture = "CEIL";
    WadSector b = a;
    b.floor = h.farFloor;
    b.ceiling = h.farCeiling;
    const int near = map.AddSector(a), far = map.AddSector(b);
    const int a0 = map.AddVertex(-2048, 0), a1 = map.AddVertex(-2048, 256);
    const int s = map.AddVertex(kLineX, 256), t = map.AddVertex(kLineX, 0);
    const int b1 = map.AddVertex(512, 256), b0 = map.AddVertex(512, 0);
    map.AddLine(a0, a1, near, -1, "WALL");
    map.AddLine(a1, s, near, -1, "WALL");
    const int shared = map.AddLine(s, t, near, far, middle, flags, 0, 0, "UPPER", "LOWER");
    map.AddLine(t, a0, near, -1, "WALL");
    map.AddLine(s, b1, far, -1, "WALL");
    map.AddLine(b1, b0, far, -1, "WALL");
    map.AddLine(b0, t, far, -1, "WALL");
    map.AddThing({-1000, kCameraY, 90, 1, 0});
    WadLevelLumps out;
    std::string error;
    if (!map.Build(&out, &error))
        ADD_FAILURE() << error;
    for (int16_t side : {map.Line(shared).right, map.Line(shared).left})
        out.sidedefs[size_t(side)].yOffset = yOffset;
    return out;
}

struct TextureSize {
    int16_t length;    // rows of a column
    uint16_t count;    // columns
    int16_t scale = 0; // 0 as 5: a pixel per world unit
};

// Power-of-two heights (the column-by-column loops, with the height known to them or not,
// the grouped drawer, a column count that is not a power of two) and others.
const std::vector<TextureSize> kSizes = {{2, 4},   {8, 8},   {16, 16}, {32, 8},
                                         {64, 64}, {64, 32}, {64, 40}, {128, 64},
                                         {40, 24}, {48, 48}, {100, 20}};

int64_t Mod(int64_t v, int64_t n) {
    return ((v % n) + n) % n;
}

// The wall height the rows of a texture of `scale` span.
int64_t WallHeight(int64_t upper, int64_t lower, int16_t scale) {
    return (upper - lower) * (scale == 0 ? 5 : scale) / 5;
}

// The screen rows of a span from `upper` down to `lower` at depth `depth`: projected top
// and bottom, and the first and last drawn (none when first >= last). A ceiling above the
// span (a floor below it) takes its end row first, unless that extent is a single row of
// the open window.
struct SpanRows {
    int64_t top, bottom, first, last;
};
SpanRows Project(int64_t upper, int64_t lower, bool ceilingAbove, bool floorBelow, int64_t eye,
                 int64_t depth) {
    constexpr int64_t half = kRight >> 1, horizon = kTop + kHeight / 2;
    auto project = [&](int64_t h) { return horizon + (eye - h) * half / depth; };
    SpanRows s{project(upper), project(lower), 0, 0};
    s.first = std::max<int64_t>(s.top, kFirstRow);
    s.last = std::min<int64_t>(s.bottom, kLastRow);
    if (ceilingAbove && s.top > kFirstRow)
        s.first = s.top + 1;
    if (floorBelow && s.bottom < kLastRow)
        s.last = s.bottom - 1;
    return s;
}

enum class Flat { kCeiling, kFloor };

// The row of a wall from `upper` down to `lower` at depth `depth` that screen row `row`
// shows, or -1 where the wall does not draw that row. The wall's ceiling (upper walls) or
// floor (lower walls) is recorded before it.
int64_t ExpectedRow(int64_t upper, int64_t lower, Flat flat, int64_t eye, int64_t depth, int row,
                    bool bottomAligned, int16_t yOffset, TextureSize size) {
    const SpanRows s =
        Project(upper, lower, flat == Flat::kCeiling, flat == Flat::kFloor, eye, depth);
    const int64_t top = s.top;
    if (s.first >= s.last || row < s.first || row > s.last)
        return -1;
    const int64_t wallHeight = WallHeight(upper, lower, size.scale);
    const int64_t step = (wallHeight << 16) / (s.bottom - top);
    const int64_t aligned = bottomAligned ? 1 : 0;
    int64_t offset = yOffset;
    if (bottomAligned)
        offset += size.count - Mod(wallHeight, size.count);
    return Mod((((row - top + aligned) * step) >> 16) + offset, size.length);
}

struct Case {
    Heights heights;
    int16_t flags, yOffset;
};

// Identity shades (a pixel shows its texel) and the large view's limits.
void DrawRowsAsTheyAre(RenderedLevel& r) {
    std::vector<uint8_t> identity(QuorShadeTables::kBytes);
    for (size_t k = 0; k < identity.size(); ++k)
        identity[k] = static_cast<uint8_t>(k % QuorShadeTables::kTableSize);
    r.shades.Take(identity.data());
    r.renderer->SetViewport(kLeft, kTop, kRight, kHeight);
    r.renderer->SetLimits(kFirstColumn, kLastColumn, kFirstRow, kLastRow);
}

// Every size, depth, eye height, thread count and drawer choice for the case; the first
// pixel that shows another row, described, or "".
std::string FirstWrongRow(const Case& c, const std::vector<TextureSize>& sizes = kSizes) {
    RenderedLevel r(FacingRooms(c.heights, c.flags, c.yOffset));
    DrawRowsAsTheyAre(r);
    const Heights& h = c.heights;
    const bool upperFromBottom = (c.flags & kUpperFromTop) == 0;
    const bool lowerFromBottom = (c.flags & kLowerFromBottom) != 0;
    const int64_t upperEye = (h.nearCeiling + h.farCeiling) / 2, lowerEye = h.farFloor / 2;
    for (int threads : {1, 4}) {
        r.renderer->SetThreads(threads);
        for (TextureSize size : sizes) {
            auto rows = [](int, int row) { return static_cast<uint8_t>(kRowColour + row); };
            r.textures.Add("UPPER", size.length, size.count, size.scale, rows);
            r.textures.Add("LOWER", size.length, size.count, size.scale, rows);
            r.level.LockTextures();
            for (int32_t depth : {60, 300, 1500}) {
                int upperRows = 0, lowerRows = 0;
                for (int64_t eye : {upperEye, lowerEye})
                    for (bool wide : {true, false}) {
                        // Only these sizes have a wide drawer to turn off.
                        if (!wide &&
                            !(std::has_single_bit(uint32_t(size.length)) && size.length <= 64))
                            continue;
                        r.renderer->UseWideColumns(wide);
                        QuorRenderCamera camera;
                        camera.x = kLineX - depth;
                        camera.y = kCameraY;
                        camera.eyeZ = static_cast<int32_t>(-eye);
                        camera.heading = 64; // facing +x, the line square on
                        r.renderer->SetCamera(camera);
                        r.Render();
                        // Both walls face the camera square on: every column shows the
                        // same rows.
                        std::array<int64_t, kLastRow + 1> want{};
                        std::array<bool, kLastRow + 1> upperRow{};
                        for (int row = kFirstRow; row <= kLastRow; ++row) {
                            want[size_t(row)] =
                                ExpectedRow(h.nearCeiling, h.farCeiling, Flat::kCeiling, eye, depth,
                                            row, upperFromBottom, c.yOffset, size);
                            upperRow[size_t(row)] = want[size_t(row)] >= 0;
                            if (!upperRow[size_t(row)])
                                want[size_t(row)] =
                                    ExpectedRow(h.farFloor, 0, Flat::kFloor, eye, depth, row,
                                                lowerFromBottom, c.yOffset, size);
                            if (want[size_t(row)] >= 0)
                                ++(upperRow[size_t(row)] ? upperRows : lowerRows);
                        }
                        // Columns well inside the line's ends.
                        const int reach = std::min(100, 128 * (kRight >> 1) / depth - 2);
                        for (int column = 319 - reach; column <= 319 + reach; ++column)
                            for (int row = kFirstRow; row <= kLastRow; ++row) {
                                const int64_t expected = want[size_t(row)];
                                const int drawn = int(r.At(column, row)) - kRowColour;
                                if (expected < 0 || drawn == expected)
                                    continue;
                                std::ostringstream out;
                                out << (upperRow[size_t(row)] ? "upper" : "lower")
                                    << " wall, texture " << size.length << " x " << size.count
                                    << " scale " << size.scale << ", flags " << c.flags
                                    << ", y offset " << c.yOffset << ", heights " << h.nearCeiling
                                    << "/" << h.farCeiling << "/" << h.farFloor << ", depth "
                                    << depth << ", eye " << eye << ", " << threads
                                    << " threads, wide " << wide << ": column " << column << " row "
                                    << row << " shows row " << drawn << ", expected " << expected;
                                return out.str();
                            }
                    }
                if (upperRows == 0 || lowerRows == 0)
                    return "a depth shows no upper or no lower wall rows";
            }
        }
    }
    return "";
}

// Heights whose upper and lower walls are of a texture's height, or not, or a multiple.
const std::vector<Heights> kHeights = {{128, 96, 24}, {200, 100, 50}, {160, 96, 64}};

TEST(QuorWallAlignmentTest, UpperAndLowerWallsShowTheRowsOfTheirAlignment) {
    for (const Heights& h : kHeights)
        for (int16_t flags : {int16_t(0), kUpperFromTop, kLowerFromBottom,
                              int16_t(kUpperFromTop | kLowerFromBottom)})
            EXPECT_EQ(FirstWrongRow({h, flags, 0}), "");
}

TEST(QuorWallAlignmentTest, YOffsetsShiftTheRowsAndWrapByTheTextureHeight) {
    for (const Heights& h : {kHeights[0], kHeights[1]})
        for (int16_t yOffset :
             {int16_t(5), int16_t(-7), int16_t(300), int16_t(-300), int16_t(32767)})
            for (int16_t flags : {int16_t(0), int16_t(kUpperFromTop | kLowerFromBottom)})
                EXPECT_EQ(FirstWrongRow({h, flags, yOffset}), "");
}

TEST(QuorWallAlignmentTest, TextureScalesStretchTheRowsByTheWallHeight) {
    // Scales other than 5 (some leaving a remainder of the height), and 0 and 5 as the
    // same, for the column-by-column loops, the grouped drawer and other heights.
    const std::vector<TextureSize> scaled = {{8, 8, 10},   {16, 16, 2}, {64, 64, 3}, {64, 32, 7},
                                             {128, 64, 5}, {40, 24, 8}, {48, 48, 0}};
    for (const Heights& h : {kHeights[0], kHeights[2]})
        for (int16_t flags : {int16_t(0), int16_t(kUpperFromTop | kLowerFromBottom)})
            for (int16_t yOffset : {int16_t(0), int16_t(-7)})
                EXPECT_EQ(FirstWrongRow({h, flags, yOffset}, scaled), "");
}

// The row of texture a masked middle spanning the far sector shows at screen row `row`
// ((texel + y offset) wrapped by the texture's height), -1 where it draws nothing, or
// kPastEnd where the texel lies past the column's end (drawn wrapped or not at all). The
// ceiling above and the floor below it take their end rows first.
constexpr int64_t kPastEnd = -2;
int64_t ExpectedMaskedRow(const Heights& h, int64_t eye, int64_t depth, int row, int16_t yOffset,
                          TextureSize size) {
    const SpanRows s = Project(h.farCeiling, h.farFloor, true, true, eye, depth);
    if (s.first >= s.last || row < s.first || row > s.last)
        return -1;
    const int64_t step =
        (WallHeight(h.farCeiling, h.farFloor, size.scale) << 15) / (s.bottom - s.top);
    const int64_t texel = ((row - s.top) * step) >> 15;
    return texel >= size.length ? kPastEnd : Mod(texel + yOffset, size.length);
}

// Rows of colour 0 in the masked middle's texture: its first pixel is, which makes it
// masked.
bool Transparent(int row) {
    return row % 3 == 0;
}

// Renders the rooms with the masked middle "GRILLE", and with it all of colour 0 (the
// frame behind it), for every size, depth, eye height and thread count; the first pixel of
// the columns well inside the line that shows neither the middle's expected row (where
// that is not colour 0) nor the frame behind it, described, or "".
std::string FirstWrongMaskedPixel(const Case& c, const std::vector<TextureSize>& sizes) {
    RenderedLevel r(FacingRooms(c.heights, c.flags, c.yOffset, "GRILLE"));
    DrawRowsAsTheyAre(r);
    const Heights& h = c.heights;
    int shown = 0, seenThrough = 0;
    auto render = [&](TextureSize size, bool clear) {
        r.textures.Add("GRILLE", size.length, size.count, size.scale, [clear](int, int row) {
            return clear || Transparent(row) ? uint8_t{0} : static_cast<uint8_t>(kRowColour + row);
        });
        r.level.LockTextures();
        r.Render();
    };
    for (int threads : {1, 4}) {
        r.renderer->SetThreads(threads);
        for (TextureSize size : sizes)
            for (int32_t depth : {60, 300, 1500})
                for (int64_t eye :
                     {int64_t(h.farCeiling + h.farFloor) / 2, int64_t(h.farCeiling) - 4}) {
                    QuorRenderCamera camera;
                    camera.x = kLineX - depth;
                    camera.y = kCameraY;
                    camera.eyeZ = static_cast<int32_t>(-eye);
                    camera.heading = 64;
                    r.renderer->SetCamera(camera);
                    render(size, true);
                    const std::vector<uint8_t> behind = r.pixels;
                    render(size, false);
                    const int reach = std::min(100, 128 * (kRight >> 1) / depth - 2);
                    for (int column = 319 - reach; column <= 319 + reach; ++column)
                        for (int row = kFirstRow; row <= kLastRow; ++row) {
                            const int64_t want =
                                ExpectedMaskedRow(h, eye, depth, row, c.yOffset, size);
                            const uint8_t drawn = r.At(column, row);
                            const uint8_t back =
                                behind[size_t(row) * QuorFrame::kStride + size_t(column)];
                            const bool opaque = want >= 0 && !Transparent(int(want));
                            const uint8_t colour = static_cast<uint8_t>(kRowColour + want);
                            // Nothing else in the rooms is of colour 0.
                            bool right = back != 0 && (opaque ? drawn == colour : drawn == back);
                            if (want == kPastEnd) // wrapped or skipped
                                right = back != 0 && (drawn == back || drawn >= kRowColour);
                            shown += opaque && drawn == colour;
                            seenThrough += want >= 0 && !opaque && right;
                            if (right)
                                continue;
                            std::ostringstream out;
                            out << "masked middle, texture " << size.length << " x " << size.count
                                << " scale " << size.scale << ", flags " << c.flags << ", y offset "
                                << c.yOffset << ", heights " << h.nearCeiling << "/" << h.farCeiling
                                << "/" << h.farFloor << ", depth " << depth << ", eye " << eye
                                << ", " << threads << " threads: column " << column << " row "
                                << row << " shows colour " << int(drawn) << " (row "
                                << int(drawn) - kRowColour << "), expected row " << want
                                << " or colour " << int(back) << " behind";
                            return out.str();
                        }
                }
    }
    if (shown == 0 || seenThrough == 0)
        return "the middle shows no rows or hides everything behind it";
    return "";
}

// Textures as wide as the line (a masked middle draws only the texture's columns), of
// several heights.
const std::vector<TextureSize> kMiddleSizes = {{8, 256}, {40, 256}, {64, 256}, {128, 256}};

TEST(QuorWallAlignmentTest, MaskedMiddlesShowTheirRowsAndTheFarRoomThroughColourZero) {
    // Far rooms of the near room's heights (no upper or lower wall) and of other heights;
    // the alignment flags do not move a middle's rows.
    for (const Heights& h : {Heights{128, 128, 0}, Heights{128, 96, 24}})
        for (int16_t flags : {int16_t(0), kUpperFromTop, kLowerFromBottom,
                              int16_t(kUpperFromTop | kLowerFromBottom)})
            EXPECT_EQ(FirstWrongMaskedPixel({h, flags, 0}, kMiddleSizes), "");
}

TEST(QuorWallAlignmentTest, MaskedMiddleYOffsetsShiftTheRowsAndWrapByTheTextureHeight) {
    for (int16_t yOffset : {int16_t(5), int16_t(-7), int16_t(300), int16_t(-300)})
        for (int16_t flags : {int16_t(0), kLowerFromBottom})
            EXPECT_EQ(FirstWrongMaskedPixel({{128, 96, 24}, flags, yOffset}, kMiddleSizes), "");
}

TEST(QuorWallAlignmentTest, MaskedMiddleTextureScalesStretchTheRows) {
    const std::vector<TextureSize> scaled = {{64, 512, 10}, {40, 256, 3}, {16, 256, 2}};
    for (int16_t yOffset : {int16_t(0), int16_t(-7)})
        EXPECT_EQ(FirstWrongMaskedPixel({{128, 96, 24}, 0, yOffset}, scaled), "");
}

} // namespace
