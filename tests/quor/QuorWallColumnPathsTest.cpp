// The wall columns of textures whose column length and column count are powers of two (the
// loop that draws them one by one, with the length known to it or not) draw the frames of
// the general column drawer, also where a column's texture rows do not start at row 0 (the
// bottom-aligned upper walls of the open grid), over a seeded stream of cameras.
#include "RendererFixture.h"

#include <cstdint>

namespace {

TEST(QuorWallColumnPathsTest, PowerOfTwoColumnsDrawTheFramesOfTheGeneralDrawer) {
    if (!QuorWallColumns::WideSupported())
        GTEST_SKIP() << "this processor has no wide column drawer";
    struct Size {
        int16_t length;
        uint16_t count;
    };
    // 64: the length the loop knows; the others it reads from the texture.
    for (Size size : {Size{64, 64}, Size{16, 16}, Size{32, 8}, Size{8, 32}}) {
        RenderedLevel general(GridLumps(10, 10)), powerOfTwo(GridLumps(10, 10));
        for (RenderedLevel* r : {&general, &powerOfTwo}) {
            auto pattern = [](int base) {
                return [base](int c, int row) {
                    return static_cast<uint8_t>(1 +
                                                (base + c * 11 + row * 5 + (c ^ row) % 7) % 250);
                };
            };
            r->textures.Add("WALL", size.length, size.count, 0, pattern(0));
            r->textures.Add("UPPER", size.length, size.count, 0, pattern(60));
            r->textures.Add("LOWER", size.length, size.count, 0, pattern(120));
            r->level.LockTextures();
            UseMixingShades(*r);
            r->renderer->SetThreads(1);
            r->renderer->SetLimits(25, 615, 25, 320);
        }
        general.renderer->UseWideColumns(false);
        powerOfTwo.renderer->UseWideColumns(true);
        uint32_t seed = 77;
        auto next = [&seed](uint32_t n) {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<int32_t>((seed >> 8) % n);
        };
        for (int frame = 0; frame < 24; ++frame) {
            const int32_t x = 20 + next(10 * 256 - 40), y = 20 + next(10 * 256 - 40);
            const int32_t heading = next(256), look = next(161) - 80;
            for (RenderedLevel* r : {&general, &powerOfTwo}) {
                r->Look(x, y, heading, look);
                r->Render();
            }
            ASSERT_EQ(powerOfTwo.Hash(), general.Hash())
                << "texture " << size.length << " x " << size.count << " at " << x << "," << y
                << " heading " << heading << " look " << look;
        }
    }
}

} // namespace
