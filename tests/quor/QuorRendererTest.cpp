// The renderer over a hand-built two-sector level of solid-colour textures: where walls,
// floors and ceilings land, which shade tables they use, the sky, sprites, the masked
// middle, picking, and whole frames per camera.
#include "AllocationCounter.h"
#include "RendererFixture.h"

#include <set>

namespace {

using TestColour::kCeiling;
using TestColour::kFloor;
using TestColour::kGrate;
using TestColour::kLower;
using TestColour::kSprite;
using TestColour::kUpper;
using TestColour::kWall;

// From (64, 128) facing east the shared line x = 256 lies at depth 192 across the view.
constexpr int32_t kCameraX = 64, kCameraY = 128, kEast = 64, kNorth = 0;
constexpr int32_t kSharedDepth = 256 - kCameraX;
constexpr int kColumn = 250; // left of the thing, right of the grate

// The row of a height relative to the eye at a depth, by the projection formula.
int Row(int32_t height, int32_t depth) {
    return 240 + height * 319 / depth;
}

// The row light table by its formula (by default h 480, horizon 240; full resolution).
int RowLightOf(int row, int h = 480, int z = 240, int resolution = 1) {
    const int i = row;
    const int a = i < z ? h + 1 - 2 * i : 2 * i + 1 - h;
    return a == 0 ? 0 : (h / a - 1) * (1 << resolution);
}

TEST(QuorRendererTest, WallsFloorsAndCeilingsLandOnTheirProjectedRows) {
    RenderedLevel r(TwoSectorLumps());
    r.Look(kCameraX, kCameraY, kEast);
    r.Render();
    EXPECT_EQ(r.renderer->Horizon(), 240);
    // Eye at 68: the near floor is 68 below it, the far floor 44, the ceilings 60 and 28
    // above.
    const int ceilingEdge = Row(-60, kSharedDepth), upperBottom = Row(-28, kSharedDepth);
    const int lowerTop = Row(44, kSharedDepth), floorEdge = Row(68, kSharedDepth);
    for (int row = 0; row < ceilingEdge - 1; row += 7)
        EXPECT_EQ(r.At(kColumn, row), kCeiling) << row;
    for (int row = ceilingEdge + 1; row < upperBottom - 1; ++row)
        EXPECT_EQ(r.At(kColumn, row), kUpper) << row;
    EXPECT_NE(r.At(kColumn, upperBottom + 2), kUpper);
    EXPECT_NE(r.At(kColumn, lowerTop - 2), kLower);
    for (int row = lowerTop + 1; row < floorEdge - 1; ++row)
        EXPECT_EQ(r.At(kColumn, row), kLower) << row;
    for (int row = floorEdge + 1; row < 480; row += 5)
        EXPECT_EQ(r.At(kColumn, row), kFloor) << row;
    // The room's west-facing far wall (x = 512, depth 448) between the far floor and the
    // far ceiling.
    const int farWallTop = Row(-28, 448), farWallBottom = Row(44, 448);
    EXPECT_EQ(r.At(kColumn, (farWallTop + farWallBottom) / 2 + 20), kWall);
    // Nothing is drawn outside the drawing limits (the 481st row stays).
    EXPECT_EQ(r.At(kColumn, 480), RenderedLevel::kBackground);
}

// The row light is made from the viewport height and the horizon: a camera that looks up
// or down and a viewport of another height each give the table of their own values.
TEST(QuorRendererTest, TheRowLightFollowsTheLookAndTheViewport) {
    RenderedLevel r(TwoSectorLumps());
    auto expectTable = [&](int h, int z, int resolution = 1) {
        EXPECT_EQ(r.renderer->Horizon(), z);
        const int16_t* table = r.renderer->RowLightTable();
        for (int row = 0; row < h; ++row)
            ASSERT_EQ(table[row], RowLightOf(row, h, z, resolution)) << h << " " << z << " " << row;
    };
    r.Look(kCameraX, kCameraY, kEast);
    expectTable(480, 240);
    r.Look(kCameraX, kCameraY, kEast, 120); // the horizon moves down by 480 * 120 / 480
    expectTable(480, 360);
    r.Look(kCameraX, kCameraY, kEast);
    expectTable(480, 240);
    r.renderer->SetViewport(0, 0, 639, 200);
    expectTable(200, 100);
    // The half-resolution view: the frame's flag is taken up when the frame is drawn.
    r.frame.fullResolution = 0;
    r.Render();
    expectTable(200, 100, 0);
}

TEST(QuorRendererTest, DrawingLimitsBoundEveryPixel) {
    RenderedLevel r(TwoSectorLumps());
    r.renderer->SetLimits(25, 615, 25, 320);
    r.Look(kCameraX, kCameraY, kEast);
    r.Render();
    for (int row = 0; row < QuorFrame::kHeight; ++row)
        for (int column = 0; column < QuorFrame::kWidth; ++column) {
            const bool inside = column >= 25 && column < 615 && row >= 25 && row <= 320;
            if (!inside) {
                ASSERT_EQ(r.At(column, row), RenderedLevel::kBackground) << column << "," << row;
            }
        }
    EXPECT_EQ(r.At(kColumn, 100), kCeiling);
}

TEST(QuorRendererTest, ShadeIndicesFollowTheLightRules) {
    RenderedLevel r(TwoSectorLumps());
    const std::vector<uint8_t> tables = ShadeRevealingTables();
    r.shades.Take(tables.data());
    r.Look(kCameraX, kCameraY, kEast);
    r.Render();
    // Sector 0 has light 160: index 32 - (161 >> 3) = 12. Its lower wall adds the row
    // step >> 15; the wall runs along y, so it is not darkened.
    const int top = Row(44, kSharedDepth), bottom = Row(68, kSharedDepth);
    const int step = (24 << 16) / (bottom - top);
    EXPECT_EQ(r.At(kColumn, (top + bottom) / 2), 12 + (step >> 15));
    // Floors add the row light of their row.
    for (int row : {360, 400, 440, 479})
        EXPECT_EQ(r.At(kColumn, row), std::clamp(12 + RowLightOf(row), 0, 31)) << row;

    // Sector 1 has light 255: table 0 for walls along y and 5 for walls along x, whatever
    // the distance.
    r.Look(300, 128, kEast);
    r.Render();
    EXPECT_EQ(r.At(319, 240), 0);
    r.Look(500, 20, kNorth);
    r.Render();
    EXPECT_EQ(r.At(319, 240), 5);
    r.Look(300, 20, kNorth);
    r.Render();
    EXPECT_EQ(r.At(319, 240), 5);
}

TEST(QuorRendererTest, TheSkyPansWithTheHeading) {
    RenderedLevel r(TwoSectorLumps());
    constexpr int kRow = 20;
    // The panorama row of a sky span at row 20: k = 20 + 76, (k * 286720 / 100) >> 12.
    constexpr int kPanoramaRow = (96 * 286720 / 100) >> 12;
    auto texel = [&](int column, int heading) {
        const int p = (column + heading * 8) & 0xFFFF;
        const int texture = (p >> 8) & 7, c = p & 255;
        return 100 + texture * 16 + (c / 16 + kPanoramaRow / 64) % 16;
    };
    r.Look(384, 128, kEast);
    r.Render();
    // Columns 0..638 are inside the view (the right edge projects to 638).
    std::vector<uint8_t> east(639);
    for (int column = 0; column < 639; ++column) {
        east[size_t(column)] = r.At(column, kRow);
        EXPECT_EQ(east[size_t(column)], texel(column, kEast)) << column;
    }
    // Turning by 8 heading units moves the sky by 64 columns.
    r.Look(384, 128, kEast + 8);
    r.Render();
    for (int column = 0; column + 64 < 639; ++column)
        EXPECT_EQ(r.At(column, kRow), east[size_t(column + 64)]) << column;
}

// A panorama whose every column and row differs: a sky span shows the texel of its exact
// panorama column and row, at full and half resolution, and a texture set again replaces
// what the sky shows.
TEST(QuorRendererTest, SkySpansShowTheirPanoramaTexels) {
    auto fine = [](int k, int column, int row) {
        return static_cast<uint8_t>(1 + (k * 37 + column * 3 + row * 5) % 251);
    };
    for (bool half : {false, true}) {
        RenderedLevel r(TwoSectorLumps());
        for (int k = 0; k < QuorRenderer::kSkyTextures; ++k)
            r.textures.Add("FINE" + std::to_string(k), QuorRenderer::kSkyRows,
                           QuorRenderer::kSkyColumns, 0,
                           [&fine, k](int c, int row) { return fine(k, c, row); });
        if (half) {
            r.frame.fullResolution = 0;
            r.frame.SetViewport(0, 0, 319, 240);
            r.renderer->SetLimits(12, 320, 12, 240);
        }
        const int row = half ? 12 : 20, scale = half ? 2 : 1;
        const int panoramaRow = ((row * scale + 76) * 286720 / 100) >> 12;
        for (bool swapped : {false, true}) {
            for (int k = 0; k < QuorRenderer::kSkyTextures; ++k)
                r.renderer->SetSkyTexture(
                    k, r.textures.Data("FINE" + std::to_string(swapped ? 7 - k : k)));
            for (int heading : {kEast, kEast + 1, kEast + 3}) {
                r.Look(384, 128, heading);
                r.Render();
                for (int column = half ? 12 : 0; column < (half ? 318 : 639); ++column) {
                    const int p = (column * scale + heading * 8) & 0xFFFF;
                    const int texture = (p >> 8) & 7;
                    ASSERT_EQ(r.At(column, row),
                              fine(swapped ? 7 - texture : texture, p & 255, panoramaRow))
                        << "half " << half << " swapped " << swapped << " heading " << heading
                        << " column " << column;
                }
            }
        }
    }
}

TEST(QuorRendererTest, SkyPanoramaWithTheWrongHeaderIsLeftOut) {
    RenderedLevel r(TwoSectorLumps());
    r.textures.AddSolid("SMALL", 9);
    for (int k = 0; k < QuorRenderer::kSkyTextures; ++k)
        r.renderer->SetSkyTexture(k, r.textures.Data("SMALL"));
    r.Look(384, 128, kEast);
    r.Render();
    EXPECT_EQ(r.At(100, 20), RenderedLevel::kBackground);
    EXPECT_EQ(r.At(100, 470), kFloor);
}

TEST(QuorRendererTest, SpriteTexelsOfColourZeroStayTransparent) {
    RenderedLevel without(TwoSectorLumps(false));
    without.Look(kCameraX, kCameraY, kEast);
    without.Render();
    RenderedLevel with(TwoSectorLumps(true));
    with.Look(kCameraX, kCameraY, kEast);
    with.Render();
    std::set<int> spriteColumns;
    for (int row = 0; row < 480; ++row)
        for (int column = 0; column < 640; ++column) {
            if (with.At(column, row) == without.At(column, row))
                continue;
            ASSERT_EQ(with.At(column, row), kSprite) << column << "," << row;
            spriteColumns.insert(column);
        }
    // 32 world units at depth 128 are about 80 columns; the opaque half shows.
    const int depth = TwoSector::kThingX - kCameraX;
    const int half = 32 * 319 / depth / 2;
    EXPECT_NEAR(static_cast<int>(spriteColumns.size()), half, 3);
    EXPECT_GE(*spriteColumns.begin(), 319);
}

TEST(QuorRendererTest, TheMaskedMiddleIsDrawnOnceAFrameWithoutChangingTheLevel) {
    RenderedLevel r(TwoSectorLumps());
    const WadLumps& lumps = r.level.Lumps();
    std::vector<int16_t> flags;
    for (int32_t i = 0; i < lumps.LinedefCount(); ++i)
        flags.push_back(lumps.Line(i).flags);
    r.Look(kCameraX, kCameraY, kEast);
    r.Render();
    // The grate's texture columns cover the first 64 units of the line: rows alternate
    // between the grate and what lies behind it.
    const int column = 150;
    int grate = 0, through = 0;
    for (int row = Row(-28, kSharedDepth) + 1; row < Row(44, kSharedDepth); ++row)
        (r.At(column, row) == kGrate ? grate : through)++;
    EXPECT_GT(grate, 10);
    EXPECT_GT(through, 10);
    const int masked = r.renderer->MaskedCount();
    const uint64_t first = r.Hash();
    r.Render();
    EXPECT_EQ(r.Hash(), first);
    EXPECT_EQ(r.renderer->MaskedCount(), masked);
    for (int32_t i = 0; i < lumps.LinedefCount(); ++i)
        EXPECT_EQ(lumps.Line(i).flags, flags[size_t(i)]) << i;
    // Without the grate only the sprite's columns are queued: the grate's columns were
    // queued once, not once per seg.
    RenderedLevel bare(TwoSectorLumps(true, "-"));
    bare.Look(kCameraX, kCameraY, kEast);
    bare.Render();
    const int spriteColumns = bare.renderer->MaskedCount();
    const int grateColumns = masked - spriteColumns;
    // The grate's 64 units of a 256-unit line at depth 192, seen from x 107 on.
    EXPECT_NEAR(grateColumns, 107, 4);
}

TEST(QuorRendererTest, PickReportsTheWallTheFloorAndTheThing) {
    RenderedLevel r(TwoSectorLumps());
    r.Look(kCameraX, kCameraY, kEast);
    struct Case {
        int x, y;
        int32_t kind, id;
    };
    const int lowerRow = (Row(44, kSharedDepth) + Row(68, kSharedDepth)) / 2;
    for (Case c : {Case{kColumn, lowerRow, QuorPickResult::kWall, TwoSector::kSharedTag},
                   Case{kColumn, 450, QuorPickResult::kFloor, TwoSector::kSectorTag0},
                   Case{345, 330, QuorPickResult::kThing, TwoSector::kThingId},
                   // The thing's transparent half lets the pick through to the wall.
                   Case{300, lowerRow, QuorPickResult::kWall, TwoSector::kSharedTag},
                   // Ceilings are not picked.
                   Case{kColumn, 40, QuorPickResult::kNone, -1}}) {
        r.renderer->ArmPick(c.x, c.y);
        const uint64_t before = r.Hash();
        r.Render();
        r.renderer->UseNormalDrawers();
        EXPECT_EQ(r.renderer->Pick().kind, c.kind) << c.x << "," << c.y;
        EXPECT_EQ(r.renderer->Pick().id, c.id) << c.x << "," << c.y;
        EXPECT_EQ(r.renderer->Pick().armed, c.kind == QuorPickResult::kNone ? 1 : 0);
        (void)before;
    }
    // A pick frame draws what a normal frame draws.
    r.renderer->ArmPick(kColumn, 450);
    r.Render();
    const uint64_t picked = r.Hash();
    r.renderer->UseNormalDrawers();
    r.Render();
    EXPECT_EQ(r.Hash(), picked);
}

TEST(QuorRendererTest, FramesPerCameraKeepTheirHash) {
    RenderedLevel r(TwoSectorLumps());
    struct Case {
        int32_t x, y, heading, look;
        uint64_t hash;
    };
    for (Case c : {Case{kCameraX, kCameraY, kEast, 0, 0x69b214d924d6627dull},
                   Case{200, 40, 40, 0, 0x2a13e17db3008a36ull},
                   Case{384, 200, 160, 0, 0x814761050361f882ull},
                   Case{128, 200, 96, 60, 0xb5b4c067f01087ffull},
                   Case{30, 30, 224, -40, 0x9e7e1a9cbecb7a8eull}}) {
        r.Look(c.x, c.y, c.heading, c.look);
        r.Render();
        EXPECT_EQ(r.Hash(), c.hash) << c.x << "," << c.y << " heading " << c.heading;
    }
}

// A renderer that drew one level and then draws another (published after it) draws the
// frames of a renderer that only ever drew the second: what it keeps of a level is made
// again for the new one.
TEST(QuorRendererTest, ANewLevelDrawsAsItDoesForANewRenderer) {
    struct Case {
        int32_t x, y, heading;
    };
    for (Case c : {Case{128, 600, 0}, Case{700, 600, 64}, Case{1200, 300, 160}}) {
        RenderedLevel first(GridLumps(6, 5)), second(DoorwayGridLumps(6, 5));
        first.level.Publish();
        first.Look(c.x, c.y, c.heading);
        first.Render();
        second.level.Publish();
        second.Look(c.x, c.y, c.heading);
        second.Render();
        first.renderer->SetCamera(second.renderer->Camera());
        first.Render();
        EXPECT_EQ(first.Hash(), second.Hash()) << c.x << "," << c.y << " heading " << c.heading;
    }
}

TEST(QuorRendererTest, AFrameAllocatesNothing) {
    RenderedLevel r(GridLumps(6, 5));
    r.Look(128, 128, 40);
    r.Render();
    AllocationCounter counter;
    for (int i = 0; i < 5; ++i) {
        r.Look(128 + 40 * i, 128 + 30 * i, 40 + 8 * i);
        r.Render();
    }
    EXPECT_EQ(counter.Allocations(), 0u);
}

} // namespace
