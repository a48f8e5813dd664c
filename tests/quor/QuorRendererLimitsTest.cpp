// The renderer on data that strains its arithmetic and its storage: walls and sprites of
// no height, offsets outside the texture, large maps, texture scale 0, full queues, the
// sky at extreme look offsets, and the masked middle of the side the camera sees.
#include "RendererFixture.h"

namespace {

using TestColour::kGrate;
using TestColour::kLower;
using TestColour::kUpper;
using TestColour::kWall;

WadLevelLumps Room(int16_t x0, int16_t y0, int16_t x1, int16_t y1,
                   const std::vector<WadThing>& things = {}) {
    WadMapBuilder map;
    WadSector s;
    s.floorTexture = "FLOOR";
    s.ceilingTexture = "CEIL";
    s.special = 1;
    const int room = map.AddSector(s);
    const int a = map.AddVertex(x0, y0), b = map.AddVertex(x0, y1), c = map.AddVertex(x1, y1),
              d = map.AddVertex(x1, y0);
    map.AddRoomWalls({a, b, c, d}, room, "WALL");
    for (const WadThing& t : things)
        map.AddThing(t);
    WadLevelLumps out;
    std::string error;
    EXPECT_TRUE(map.Build(&out, &error)) << error;
    return out;
}

TEST(QuorRendererLimitsTest, WallsAndSpritesOfNoHeightDrawNothing) {
    WadLevelLumps lumps = TwoSectorLumps();
    lumps.sectors[1].ceiling = lumps.sectors[1].floor; // a closed door: walls of no height
    // Far things whose one-row sprite projects to a single row.
    for (int i = 0; i < 8; ++i)
        lumps.things.push_back({static_cast<int16_t>(400 + 10 * i), 128, 0, 6, 0});
    RenderedLevel r(lumps);
    r.textures.Add("PA02A0", 1, 1, 5, [](int, int) { return uint8_t{9}; });
    r.level.LockTextures();
    for (int heading : {0, 32, 64, 96, 192}) {
        r.Look(60, 128, heading);
        r.Render();
    }
    r.Look(60, 128, 64);
    r.Render();
    EXPECT_EQ(r.At(250, 470), TestColour::kFloor);
}

TEST(QuorRendererLimitsTest, OffsetsOutsideTheTextureStayInsideIt) {
    WadLevelLumps lumps = TwoSectorLumps(false);
    for (WadSeg& seg : lumps.segs)
        seg.offset = -1000;
    for (int16_t offset : {int16_t(-30000), int16_t(-1), int16_t(77), int16_t(30000)}) {
        for (WadSidedef& side : lumps.sidedefs)
            side.yOffset = offset;
        for (int16_t flags : {int16_t(0), int16_t(8 | 16)}) {
            lumps.linedefs[2].flags = flags; // both column drawers
            RenderedLevel r(lumps);
            r.Look(64, 128, 64);
            r.Render();
            // Solid textures read inside themselves show their own colour everywhere.
            for (int row = 150; row < 185; ++row)
                ASSERT_EQ(r.At(250, row), kUpper) << offset << " row " << row;
            for (int row = 320; row < 345; ++row)
                ASSERT_EQ(r.At(250, row), kLower) << offset << " row " << row;
        }
    }
}

TEST(QuorRendererLimitsTest, LargeMapsAreDrawnRight) {
    RenderedLevel r(Room(-9000, -3000, 9000, 3000));
    auto walls = [&] {
        int n = 0;
        for (int row = 0; row < 480; ++row)
            for (int column = 0; column < 639; ++column)
                n += r.At(column, row) == kWall;
        return n;
    };
    // From near one corner, along the room and across it.
    for (int heading : {40, 56, 64}) {
        r.Look(-8900, -2900, heading);
        r.Render();
        EXPECT_GT(walls(), 5000) << heading;
        EXPECT_EQ(r.At(319, 400), TestColour::kFloor) << heading;
        EXPECT_EQ(r.At(319, 60), TestColour::kCeiling) << heading;
    }
    r.Look(8900, 2900, 184);
    r.Render();
    EXPECT_GT(walls(), 5000);
}

TEST(QuorRendererLimitsTest, ScaleZeroIsOnePixelPerWorldUnit) {
    RenderedLevel zero(TwoSectorLumps(), 4 * 1024 * 1024, 0);
    RenderedLevel five(TwoSectorLumps(), 4 * 1024 * 1024, 5);
    for (int heading : {0, 40, 64, 100}) {
        zero.Look(64, 128, heading);
        zero.Render();
        five.Look(64, 128, heading);
        five.Render();
        EXPECT_EQ(zero.Hash(), five.Hash()) << heading;
    }
}

TEST(QuorRendererLimitsTest, AFullMaskedQueueDropsTheRest) {
    std::vector<WadThing> things;
    for (int i = 0; i < 250; ++i)
        things.push_back({static_cast<int16_t>(60 + (i % 50)), static_cast<int16_t>(100 + i / 50),
                          0, 5, static_cast<int16_t>(i)});
    RenderedLevel r(Room(0, 0, 512, 512, things));
    r.Look(40, 110, 64);
    r.Render();
    EXPECT_EQ(r.renderer->MaskedCount(), QuorRenderer::kMaskedEntries);
}

TEST(QuorRendererLimitsTest, ManyFlatExtentsInAColumnAreDropped) {
    // A long corridor of short rooms seen along it stacks the edges of every room in the
    // same columns: they fill up and keep no more than they hold.
    RenderedLevel r(CorridorLumps(150, 32));
    for (int heading : {33, 38, 46}) {
        r.Look(8, 128, heading);
        r.Render();
        int most = 0;
        for (int column = 0; column < QuorFrame::kWidth; ++column)
            most = std::max(most, r.renderer->FlatExtentsIn(column));
        EXPECT_EQ(most, QuorRenderer::kFlatExtents) << heading;
    }
}

// Frames whose flat extents or masked queue reach their limits: the threads' bands could
// keep what one walk drops, so these frames must still be the frames of one thread.
TEST(QuorRendererLimitsTest, FullStorageDrawsTheFrameOfOneThread) {
    std::vector<WadThing> things;
    for (int i = 0; i < 250; ++i)
        things.push_back({static_cast<int16_t>(60 + (i % 50)), static_cast<int16_t>(100 + i / 50),
                          0, 5, static_cast<int16_t>(i)});
    struct Case {
        WadLevelLumps lumps;
        int32_t x, y, heading;
    };
    const std::vector<Case> cases = {{Room(0, 0, 512, 512, things), 40, 110, 64},
                                     {CorridorLumps(150, 32), 8, 128, 33},
                                     {CorridorLumps(150, 32), 8, 128, 46}};
    for (const Case& c : cases) {
        RenderedLevel serial(c.lumps), threaded(c.lumps);
        serial.renderer->SetThreads(1);
        threaded.renderer->SetThreads(QuorRenderer::kMaxThreads);
        for (RenderedLevel* r : {&serial, &threaded}) {
            r->Look(c.x, c.y, c.heading);
            r->Render();
        }
        EXPECT_EQ(threaded.Hash(), serial.Hash()) << c.heading;
        EXPECT_EQ(threaded.renderer->MaskedCount(), serial.renderer->MaskedCount());
    }
}

TEST(QuorRendererLimitsTest, TheSkyRowStaysInsideThePanorama) {
    RenderedLevel r(TwoSectorLumps());
    for (int32_t look : {-4000, -480, 480, 4000}) {
        r.Look(384, 128, 64, look);
        r.Render();
        for (int row = 0; row < 480; row += 3) {
            const uint8_t p = r.At(100, row);
            if (p >= 100) {
                ASSERT_LT(p, 100 + 8 * 16) << look << " row " << row;
            }
        }
    }
}

TEST(QuorRendererLimitsTest, TheMaskedMiddleComesFromTheSideTheCameraSees) {
    WadLevelLumps lumps = TwoSectorLumps(false);
    const WadLinedef& shared = lumps.linedefs[2];
    lumps.sidedefs[size_t(shared.left)].middle = "-";
    RenderedLevel r(lumps);
    auto grate = [&] {
        int n = 0;
        for (int row = 0; row < 480; ++row)
            for (int column = 0; column < 640; ++column)
                n += r.At(column, row) == kGrate;
        return n;
    };
    r.Look(64, 128, 64); // the right side, with the grate
    r.Render();
    EXPECT_GT(grate(), 1000);
    r.Look(450, 128, 192); // the left side, without it
    r.Render();
    EXPECT_EQ(grate(), 0);
    EXPECT_EQ(r.renderer->MaskedCount(), 0);
}

} // namespace
