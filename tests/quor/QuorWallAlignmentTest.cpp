// The texture rows that upper and lower walls show: aligned from the top or from the bottom
// by their linedef's flags, shifted by the sidedef's y offset (wrapping by the texture's
// height), for textures of power-of-two heights and of others, near (walls taller than the
// view, drawn in groups) and far (drawn column by column), on one thread and on four.
// Each texture row has its own colour, the same in every column, and the shades are the
// identity, so a pixel tells the row it shows (also where an offset runs on into the next
// column); the expected row comes from the projection and the texel index.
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
// x = 256, which has the upper and lower walls.
WadLevelLumps FacingRooms(const Heights& h, int16_t flags, int16_t yOffset) {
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
    const int shared = map.AddLine(s, t, near, far, "-", flags, 0, 0, "UPPER", "LOWER");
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
    int16_t length; // rows of a column
    uint16_t count; // columns
};

// Power-of-two heights (the column-by-column loops, with the height known to them or not,
// the grouped drawer, a column count that is not a power of two) and others.
const std::vector<TextureSize> kSizes = {{2, 4},   {8, 8},   {16, 16}, {32, 8},
                                         {64, 64}, {64, 32}, {64, 40}, {128, 64},
                                         {40, 24}, {48, 48}, {100, 20}};

int64_t Mod(int64_t v, int64_t n) {
    return ((v % n) + n) % n;
}

enum class Flat { kCeiling, kFloor };

// The row of a wall from `upper` down to `lower` at depth `depth` that screen row `row`
// shows, or -1 where the wall does not draw that row. The wall's ceiling (upper walls) or
// floor (lower walls) takes its end row first, unless that extent is a single row of the
// open window.
int64_t ExpectedRow(int64_t upper, int64_t lower, Flat flat, int64_t eye, int64_t depth, int row,
                    bool bottomAligned, int16_t yOffset, TextureSize size) {
    constexpr int64_t half = kRight >> 1, horizon = kTop + kHeight / 2;
    auto project = [&](int64_t h) { return horizon + (eye - h) * half / depth; };
    const int64_t top = project(upper), bottom = project(lower);
    int64_t first = std::max<int64_t>(top, kFirstRow), last = std::min<int64_t>(bottom, kLastRow);
    if (flat == Flat::kCeiling && top > kFirstRow)
        first = top + 1;
    if (flat == Flat::kFloor && bottom < kLastRow)
        last = bottom - 1;
    if (first >= last || row < first || row > last)
        return -1;
    const int64_t wallHeight = upper - lower;
    const int64_t step = (wallHeight << 16) / (bottom - top);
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

// Every size, depth, eye height, thread count and drawer choice for the case; the first
// pixel that shows another row, described, or "".
std::string FirstWrongRow(const Case& c) {
    RenderedLevel r(FacingRooms(c.heights, c.flags, c.yOffset));
    std::vector<uint8_t> identity(QuorShadeTables::kBytes);
    for (size_t k = 0; k < identity.size(); ++k)
        identity[k] = static_cast<uint8_t>(k % QuorShadeTables::kTableSize);
    r.shades.Take(identity.data());
    r.renderer->SetViewport(kLeft, kTop, kRight, kHeight);
    r.renderer->SetLimits(kFirstColumn, kLastColumn, kFirstRow, kLastRow);
    const Heights& h = c.heights;
    const bool upperFromBottom = (c.flags & kUpperFromTop) == 0;
    const bool lowerFromBottom = (c.flags & kLowerFromBottom) != 0;
    const int64_t upperEye = (h.nearCeiling + h.farCeiling) / 2, lowerEye = h.farFloor / 2;
    for (int threads : {1, 4}) {
        r.renderer->SetThreads(threads);
        for (TextureSize size : kSizes) {
            auto rows = [](int, int row) { return static_cast<uint8_t>(kRowColour + row); };
            r.textures.Add("UPPER", size.length, size.count, 0, rows);
            r.textures.Add("LOWER", size.length, size.count, 0, rows);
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
                                    << ", flags " << c.flags << ", y offset " << c.yOffset
                                    << ", heights " << h.nearCeiling << "/" << h.farCeiling << "/"
                                    << h.farFloor << ", depth " << depth << ", eye " << eye << ", "
                                    << threads << " threads, wide " << wide << ": column " << column
                                    << " row " << row << " shows row " << drawn << ", expected "
                                    << expected;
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

} // namespace
