// Whole frames of the generated levels, with textures whose every texel differs and shade
// tables that change every colour, so that a texture coordinate, a row or a shade gone
// wrong anywhere in a frame changes its hash: walks through the open grid and the grid of
// doorways at the normal limits, full screen, with the horizon moved, and at half
// resolution.
#include "AllocationCounter.h"
#include "RendererFixture.h"

#include <array>
#include <string>

namespace {

// A generated grid of rooms (joined by doorways or left open) with the patterned textures
// and the mixing shades.
struct TestGrid : RenderedLevel {
    TestGrid(bool doorways, int columns, int rows)
        : RenderedLevel(doorways ? DoorwayGridLumps(columns, rows) : GridLumps(columns, rows)) {
        UsePatternedTextures(*this);
        UseMixingShades(*this);
    }
};

enum class Limits { kNormal, kFullScreen, kLooking, kHalf };

// The hashes of a walk of `steps` cameras along a row of rooms, turning as it goes,
// folded into one value.
uint64_t WalkHash(RenderedLevel& r, int columns, int32_t y, Limits limits, int steps = 24) {
    int32_t look = 0;
    switch (limits) {
    case Limits::kNormal:
        r.renderer->SetLimits(25, 615, 25, 320);
        break;
    case Limits::kFullScreen:
        r.renderer->SetLimits(0, 640, 0, 480);
        break;
    case Limits::kLooking:
        r.renderer->SetLimits(25, 615, 25, 468);
        look = -70;
        break;
    case Limits::kHalf:
        r.frame.fullResolution = 0;
        r.frame.SetViewport(0, 0, 319, 240);
        r.renderer->SetLimits(12, 320, 12, 240);
        break;
    }
    uint64_t all = 0;
    for (int i = 0; i < steps; ++i) {
        const int32_t x = 128 + (columns * 256 - 256) * i / steps;
        r.Look(x, y + (i % 3) * 37, (i * 24 + 5) & 255, i % 2 == 0 ? look : -look);
        r.Render();
        all = all * 1099511628211ull ^ r.Hash();
    }
    return all;
}

// A walk through one of the generated levels at a set of limits, and its hash.
struct WalkCase {
    bool doorways;
    Limits limits;
    uint64_t hash;
};

TEST(QuorRendererFramesTest, GeneratedLevelFramesKeepTheirHash) {
    for (WalkCase c : {WalkCase{false, Limits::kNormal, 0x5bdf7187819e6245ull},
                       WalkCase{false, Limits::kFullScreen, 0x96a9ce3c07dc50aull},
                       WalkCase{false, Limits::kLooking, 0xa809701972052caeull},
                       WalkCase{false, Limits::kHalf, 0x95133b640c59263aull},
                       WalkCase{true, Limits::kNormal, 0x33737811d77f426aull},
                       WalkCase{true, Limits::kFullScreen, 0xceb8e79a3118b25eull},
                       WalkCase{true, Limits::kLooking, 0x4571f381fdbb5d13ull},
                       WalkCase{true, Limits::kHalf, 0xc57b99140431fbffull}}) {
        TestGrid r(c.doorways, 8, 6);
        r.renderer->SetThreads(1);
        const uint64_t hash = WalkHash(r, 8, c.doorways ? 2 * 256 + 128 : 600, c.limits);
        EXPECT_EQ(hash, c.hash) << "doorways " << c.doorways << " limits "
                                << static_cast<int>(c.limits) << std::hex << " got 0x" << hash;
    }
}

// A seeded stream of cameras (positions, headings, look offsets) in a 10 x 10 grid, every
// fourth frame at the full-screen limits, the others at the normal ones.
struct CameraStream {
    uint32_t seed;
    int32_t Next(uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int32_t>((seed >> 8) % n);
    }
    // Draws the next camera's frame in both levels; says where the camera stood.
    std::string RenderBoth(RenderedLevel& a, RenderedLevel& b, int frame) {
        const bool full = frame % 4 == 3;
        for (RenderedLevel* r : {&a, &b})
            r->renderer->SetLimits(full ? 0 : 25, full ? 640 : 615, full ? 0 : 25,
                                   full ? 480 : 320);
        const int32_t x = 20 + Next(10 * 256 - 40), y = 20 + Next(10 * 256 - 40);
        const int32_t heading = Next(256), look = Next(161) - 80;
        for (RenderedLevel* r : {&a, &b}) {
            r->Look(x, y, heading, look);
            r->Render();
        }
        return " at " + std::to_string(x) + "," + std::to_string(y) + " heading " +
               std::to_string(heading) + " look " + std::to_string(look);
    }
};

// Sprites of 160 x 320 world units (texture scale 1) on things 8 units from a corner of
// rooms 256 wide: they reach far out of their rooms, past the walls of rooms whose own
// walls are all hidden, so the walk must still queue the things of rooms it passes over;
// so must every band walk, each of which passes over other rooms, at every thread count.
TEST(QuorRendererFramesTest, SpritesReachingOutOfTheirRoomsKeepTheirHash) {
    for (WalkCase c : {WalkCase{false, Limits::kNormal, 0x8fc4cf4b2a6564e9ull},
                       WalkCase{false, Limits::kFullScreen, 0xd0e563f634f28f3ull},
                       WalkCase{true, Limits::kNormal, 0xa0ea206b80225a04ull},
                       WalkCase{true, Limits::kFullScreen, 0xcf7ddc6cd0379ba2ull},
                       WalkCase{true, Limits::kLooking, 0x9282aa75a56db01bull}})
        for (int threads : {1, 2, 3, 4, QuorRenderer::kMaxThreads}) {
            RenderedLevel r(c.doorways ? DoorwayGridLumps(8, 6, 8) : GridLumps(8, 6, 8),
                            4 * 1024 * 1024, 1);
            UsePatternedTextures(r);
            UseMixingShades(r);
            r.renderer->SetThreads(threads);
            const uint64_t hash = WalkHash(r, 8, c.doorways ? 2 * 256 + 128 : 600, c.limits, 48);
            EXPECT_EQ(hash, c.hash)
                << "doorways " << c.doorways << " limits " << static_cast<int>(c.limits)
                << " threads " << threads << std::hex << " got 0x" << hash;
        }
}

// A thread whose band is done takes over columns of a walk still under way, with the
// masked columns that walk queued in them: with sprites reaching over many rooms in front
// of each other, every thread count draws the frames of one thread, over a seeded stream
// of cameras in both generated levels.
TEST(QuorRendererFramesTest, LentColumnsKeepTheSpritesQueuedInThem) {
    for (bool doorways : {false, true}) {
        auto lumps = [doorways] {
            return doorways ? DoorwayGridLumps(8, 6, 8) : GridLumps(8, 6, 8);
        };
        RenderedLevel serial(lumps(), 4 * 1024 * 1024, 1), threaded(lumps(), 4 * 1024 * 1024, 1);
        for (RenderedLevel* r : {&serial, &threaded}) {
            // Sprite texels that differ from column to column and row to row, so that a
            // far sprite drawn over a near one shows.
            r->textures.Add("PA01A0", kSpriteLength, kSpriteColumns, 1, [](int c, int row) {
                return c % 4 == 0 ? uint8_t{0} : static_cast<uint8_t>(1 + (c * 13 + row * 7) % 250);
            });
            UsePatternedTextures(*r);
            UseMixingShades(*r);
        }
        serial.renderer->SetThreads(1);
        CameraStream cameras{doorways ? 17u : 19u};
        for (int frame = 0; frame < 64; ++frame) {
            const int threads = frame % 2 == 0 ? QuorRenderer::kMaxThreads : 4;
            threaded.renderer->SetThreads(threads);
            const std::string where = cameras.RenderBoth(serial, threaded, frame);
            ASSERT_EQ(threaded.Hash(), serial.Hash())
                << "doorways " << doorways << " threads " << threads << where;
        }
    }
}

// The threads draw disjoint bands of the same frame: every thread count gives the frame of
// one thread, over a seeded stream of cameras (positions, headings, look offsets) in both
// generated levels and at every set of limits.
TEST(QuorRendererFramesTest, EveryThreadCountDrawsTheFramesOfOneThread) {
    for (bool doorways : {false, true}) {
        TestGrid serial(doorways, 10, 10), threaded(doorways, 10, 10);
        serial.renderer->SetThreads(1);
        CameraStream cameras{doorways ? 7u : 3u};
        for (int frame = 0; frame < 48; ++frame) {
            const int threads = 2 + frame % (QuorRenderer::kMaxThreads - 1);
            threaded.renderer->SetThreads(threads);
            const std::string where = cameras.RenderBoth(serial, threaded, frame);
            ASSERT_EQ(threaded.Hash(), serial.Hash())
                << "doorways " << doorways << " threads " << threads << where;
        }
    }
}

// Cameras in the void between rooms that no wall joins: only the room of the frame's first
// wall is drawn, and that room may show in one band alone; every band walk must find the
// same first wall, deciding it over the whole width before it passes over any subtree.
TEST(QuorRendererFramesTest, BandWalksFromTheVoidDrawTheFramesOfOneThread) {
    RenderedLevel serial(IslandLumps(4, 3)), threaded(IslandLumps(4, 3));
    for (RenderedLevel* r : {&serial, &threaded}) {
        UsePatternedTextures(*r);
        UseMixingShades(*r);
    }
    serial.renderer->SetThreads(1);
    struct Camera {
        int32_t x, y, heading;
    };
    for (const Camera c : {Camera{2006, 401, 193}, Camera{1073, -656, 249}, Camera{847, 1443, 192},
                           Camera{1215, 1498, 141}})
        for (int threads = 2; threads <= QuorRenderer::kMaxThreads; ++threads) {
            threaded.renderer->SetThreads(threads);
            for (RenderedLevel* r : {&serial, &threaded}) {
                r->Look(c.x, c.y, c.heading);
                r->Render();
            }
            EXPECT_EQ(threaded.Hash(), serial.Hash())
                << "threads " << threads << " at " << c.x << "," << c.y << " heading " << c.heading;
        }
}

// Walls drawn a group of columns at a time give the frames of the column-by-column path,
// with texture columns of several lengths the groups take (and one they leave to the plain
// path), over a seeded stream of cameras in both generated levels.
TEST(QuorRendererFramesTest, WideWallColumnsDrawTheFramesOfThePlainPath) {
    if (!QuorWallColumns::WideSupported())
        GTEST_SKIP() << "this processor has no wide column drawer";
    for (bool doorways : {false, true}) {
        TestGrid plain(doorways, 10, 10), wide(doorways, 10, 10);
        for (RenderedLevel* r : {&plain, &wide}) {
            if (!doorways) {
                auto pattern = [](int c, int row) {
                    return static_cast<uint8_t>(1 + (c * 11 + row * 5 + (c ^ row) % 7) % 250);
                };
                r->textures.Add("WALL", 32, 16, 0, pattern);
                r->textures.Add("UPPER", 16, 6, 0, pattern); // bottom-aligned, row offset 6
                r->textures.Add("LOWER", 128, 4, 0, pattern);
                r->level.LockTextures();
            }
        }
        plain.renderer->UseWideColumns(false);
        wide.renderer->UseWideColumns(true);
        ASSERT_TRUE(wide.renderer->WideColumns());
        plain.renderer->SetThreads(1);
        CameraStream cameras{doorways ? 5u : 9u};
        for (int frame = 0; frame < 40; ++frame) {
            wide.renderer->SetThreads(1 + frame % 3);
            const std::string where = cameras.RenderBoth(plain, wide, frame);
            ASSERT_EQ(wide.Hash(), plain.Hash()) << "doorways " << doorways << where;
        }
    }
}

// The pick drawers draw the frame of the normal ones, wherever the armed point lies (on a
// wall, a floor, a ceiling, a thing), over a seeded stream of cameras and points in both
// generated levels; the stream's points find walls and floors.
TEST(QuorRendererFramesTest, PickFramesDrawTheFramesOfTheNormalDrawers) {
    for (bool doorways : {false, true}) {
        TestGrid normal(doorways, 10, 10), picking(doorways, 10, 10);
        normal.renderer->SetThreads(1);
        CameraStream cameras{doorways ? 11u : 13u};
        std::array<int, 4> found{};
        for (int frame = 0; frame < 32; ++frame) {
            // Every other point in the lower rows, where the floors lie.
            const int32_t x = 25 + cameras.Next(590);
            const int32_t y = frame % 2 == 0 ? 25 + cameras.Next(300) : 250 + cameras.Next(70);
            picking.renderer->ArmPick(x, y);
            const std::string where = cameras.RenderBoth(normal, picking, frame);
            picking.renderer->UseNormalDrawers();
            ASSERT_EQ(picking.Hash(), normal.Hash())
                << "doorways " << doorways << " pick " << x << "," << y << where;
            ++found[static_cast<size_t>(picking.renderer->Pick().kind)];
        }
        EXPECT_GT(found[QuorPickResult::kWall], 0) << "doorways " << doorways;
        EXPECT_GT(found[QuorPickResult::kFloor], 0) << "doorways " << doorways;
    }
}

// A thread count and limits kept from frame to frame (the threads then share out the
// flats by what the walks recorded for each band of rows): every frame of a walk through
// both generated levels is the frame of one thread.
TEST(QuorRendererFramesTest, FramesInARowOnTheSameThreadsDrawTheFramesOfOneThread) {
    for (bool doorways : {false, true})
        for (int threads : {2, 3, QuorRenderer::kMaxThreads})
            for (Limits limits : {Limits::kNormal, Limits::kFullScreen, Limits::kHalf}) {
                TestGrid serial(doorways, 8, 6), threaded(doorways, 8, 6);
                serial.renderer->SetThreads(1);
                threaded.renderer->SetThreads(threads);
                const int32_t y = doorways ? 2 * 256 + 128 : 600;
                EXPECT_EQ(WalkHash(threaded, 8, y, limits, 8), WalkHash(serial, 8, y, limits, 8))
                    << "doorways " << doorways << " threads " << threads << " limits "
                    << static_cast<int>(limits);
            }
    // Many rooms along one line of sight stack extents in the same rows.
    RenderedLevel serial(GridLumps(20, 4)), threaded(GridLumps(20, 4));
    serial.renderer->SetThreads(1);
    threaded.renderer->SetThreads(QuorRenderer::kMaxThreads);
    for (int heading = 40; heading <= 88; heading += 4) {
        for (RenderedLevel* r : {&serial, &threaded}) {
            r->Look(40, 500, heading);
            r->Render();
        }
        EXPECT_EQ(threaded.Hash(), serial.Hash()) << heading;
    }
}

// Flats of the largest texture scale seen from far above and below their planes: near the
// horizon a span's mapping reaches past 2^52, beyond the products that fit in 64 bits.
TEST(QuorRendererFramesTest, FlatsSeenFromFarAwayKeepTheirHash) {
    RenderedLevel r(GridLumps(4, 4));
    UsePatternedTextures(r, 32767);
    UseMixingShades(r);
    r.renderer->SetThreads(1);
    r.renderer->SetLimits(25, 615, 25, 320);
    uint64_t all = 0;
    for (int i = 0; i < 8; ++i) {
        QuorRenderCamera camera;
        camera.x = 300 + 70 * i;
        camera.y = 400 + 20 * i;
        camera.eyeZ = i % 2 == 0 ? -3000000 : 3000000;
        camera.heading = (i * 37 + 3) & 255;
        r.renderer->SetCamera(camera);
        r.Render();
        all = all * 1099511628211ull ^ r.Hash();
    }
    EXPECT_EQ(all, 0xb1e9fdb2a3172633ull) << std::hex << " got 0x" << all;
}

// The workers start with the first frame; after it, frames on any thread count allocate
// nothing.
TEST(QuorRendererFramesTest, ThreadedFramesAllocateNothing) {
    for (int threads : {2, QuorRenderer::kMaxThreads}) {
        RenderedLevel r(GridLumps(6, 5));
        r.renderer->SetThreads(threads);
        r.Look(128, 128, 40);
        r.Render();
        const AllocationCounter counter;
        for (int i = 0; i < 5; ++i) {
            r.Look(128 + 40 * i, 128 + 30 * i, 40 + 8 * i);
            r.Render();
        }
        EXPECT_EQ(counter.Allocations(), 0u) << threads;
    }
}

} // namespace
