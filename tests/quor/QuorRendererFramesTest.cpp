// Whole frames of the generated levels, with textures whose every texel differs and shade
// tables that change every colour, so that a texture coordinate, a row or a shade gone
// wrong anywhere in a frame changes its hash: walks through the open grid and the grid of
// doorways at the normal limits, full screen, with the horizon moved, and at half
// resolution.
#include "AllocationCounter.h"
#include "RendererFixture.h"

namespace {

// Texels that differ from column to column and row to row (never colour 0), in sizes that
// take both the power-of-two and the general paths of the wall and flat drawers.
void UsePatternedTextures(RenderedLevel& r) {
    auto pattern = [](int base) {
        return [base](int c, int row) {
            return static_cast<uint8_t>(1 + (base + c * 7 + row * 3 + (c * row) % 5) % 250);
        };
    };
    r.textures.Add("WALL", 64, 64, 0, pattern(0));
    r.textures.Add("FLOOR", 64, 64, 0, pattern(40));
    r.textures.Add("CEIL", 48, 48, 0, pattern(80));
    r.textures.Add("LOWER", 64, 32, 10, pattern(120));
    r.textures.Add("UPPER", 40, 24, 0, pattern(160));
    r.level.LockTextures();
    for (int k = 0; k < QuorRenderer::kSkyTextures; ++k)
        r.renderer->SetSkyTexture(k, r.textures.Data("PANO" + std::to_string(k)));
}

// Table k maps colour c to (c * 3 + k * 8) mod 256: every shade shows.
void UseMixingShades(RenderedLevel& r) {
    std::vector<uint8_t> bytes(QuorShadeTables::kBytes);
    for (int k = 0; k < QuorShadeTables::kTables; ++k)
        for (int c = 0; c < QuorShadeTables::kTableSize; ++c)
            bytes[size_t(k) * QuorShadeTables::kTableSize + c] =
                static_cast<uint8_t>(c * 3 + k * 8);
    r.shades.Take(bytes.data());
}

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

TEST(QuorRendererFramesTest, GeneratedLevelFramesKeepTheirHash) {
    struct Case {
        bool doorways;
        Limits limits;
        uint64_t hash;
    };
    for (Case c : {Case{false, Limits::kNormal, 0x5bdf7187819e6245ull},
                   Case{false, Limits::kFullScreen, 0x96a9ce3c07dc50aull},
                   Case{false, Limits::kLooking, 0xa809701972052caeull},
                   Case{false, Limits::kHalf, 0x95133b640c59263aull},
                   Case{true, Limits::kNormal, 0x33737811d77f426aull},
                   Case{true, Limits::kFullScreen, 0xceb8e79a3118b25eull},
                   Case{true, Limits::kLooking, 0x4571f381fdbb5d13ull},
                   Case{true, Limits::kHalf, 0xc57b99140431fbffull}}) {
        RenderedLevel r(c.doorways ? DoorwayGridLumps(8, 6) : GridLumps(8, 6));
        UsePatternedTextures(r);
        UseMixingShades(r);
        r.renderer->SetThreads(1);
        const uint64_t hash = WalkHash(r, 8, c.doorways ? 2 * 256 + 128 : 600, c.limits);
        EXPECT_EQ(hash, c.hash) << "doorways " << c.doorways << " limits "
                                << static_cast<int>(c.limits) << std::hex << " got 0x" << hash;
    }
}

// The threads draw disjoint bands of the same frame: every thread count gives the frame of
// one thread, over a seeded stream of cameras (positions, headings, look offsets) in both
// generated levels and at every set of limits.
TEST(QuorRendererFramesTest, EveryThreadCountDrawsTheFramesOfOneThread) {
    for (bool doorways : {false, true}) {
        RenderedLevel serial(doorways ? DoorwayGridLumps(10, 10) : GridLumps(10, 10));
        RenderedLevel threaded(doorways ? DoorwayGridLumps(10, 10) : GridLumps(10, 10));
        for (RenderedLevel* r : {&serial, &threaded}) {
            UsePatternedTextures(*r);
            UseMixingShades(*r);
        }
        serial.renderer->SetThreads(1);
        uint32_t seed = doorways ? 7u : 3u;
        auto next = [&seed](uint32_t n) {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<int32_t>((seed >> 8) % n);
        };
        for (int frame = 0; frame < 48; ++frame) {
            const int threads = 2 + frame % (QuorRenderer::kMaxThreads - 1);
            threaded.renderer->SetThreads(threads);
            const bool full = frame % 4 == 3;
            for (RenderedLevel* r : {&serial, &threaded})
                r->renderer->SetLimits(full ? 0 : 25, full ? 640 : 615, full ? 0 : 25,
                                       full ? 480 : 320);
            const int32_t x = 20 + next(10 * 256 - 40), y = 20 + next(10 * 256 - 40);
            const int32_t heading = next(256), look = next(161) - 80;
            serial.Look(x, y, heading, look);
            threaded.Look(x, y, heading, look);
            serial.Render();
            threaded.Render();
            ASSERT_EQ(threaded.Hash(), serial.Hash())
                << "doorways " << doorways << " threads " << threads << " at " << x << "," << y
                << " heading " << heading << " look " << look;
        }
    }
}

// A thread count and limits kept from frame to frame (the threads then share out the
// flats by what the walks recorded for each band of rows): every frame of a walk through
// both generated levels is the frame of one thread.
TEST(QuorRendererFramesTest, FramesInARowOnTheSameThreadsDrawTheFramesOfOneThread) {
    for (bool doorways : {false, true})
        for (int threads : {2, 3, QuorRenderer::kMaxThreads})
            for (Limits limits : {Limits::kNormal, Limits::kFullScreen, Limits::kHalf}) {
                RenderedLevel serial(doorways ? DoorwayGridLumps(8, 6) : GridLumps(8, 6));
                RenderedLevel threaded(doorways ? DoorwayGridLumps(8, 6) : GridLumps(8, 6));
                for (RenderedLevel* r : {&serial, &threaded}) {
                    UsePatternedTextures(*r);
                    UseMixingShades(*r);
                }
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
