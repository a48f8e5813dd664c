// A band walk leaves the sprites that surely reach none of its open columns before it
// projects them: with many wide sprites, several to a room, at every depth, that move, come
// and go from frame to frame, every thread count draws the frames of one thread.
#include "RendererFixture.h"

#include <array>
#include <string>
#include <vector>

namespace {

// The same things in both levels, on top of the level's own: up to three more in a room,
// at points that differ from room to room (none in some).
std::vector<int32_t> AddThings(RenderedLevel& r, int columns, int rows) {
    std::vector<int32_t> slots;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            for (int k = 0; k < (i * 5 + j * 3) % 4; ++k) {
                const int32_t x = i * 256 + 16 + (i * 37 + k * 71) % 224;
                const int32_t y = j * 256 + 16 + (j * 53 + k * 97) % 224;
                const int32_t slot = r.level.NewThingSlot(5, x, y);
                r.level.LinkThing(slot, r.level.FindSubsector(x, y));
                slots.push_back(slot);
            }
    r.level.Publish();
    return slots;
}

TEST(QuorBandSpritesTest, SpritesLeftByTheBandsDrawTheFramesOfOneThread) {
    constexpr int kColumns = 8, kRows = 6;
    for (bool doorways : {false, true}) {
        auto lumps = [doorways] {
            return doorways ? DoorwayGridLumps(kColumns, kRows, 8) : GridLumps(kColumns, kRows, 8);
        };
        // Sprites of 160 x 320 world units (texture scale 1), reaching over many rooms.
        RenderedLevel serial(lumps(), 4 * 1024 * 1024, 1), threaded(lumps(), 4 * 1024 * 1024, 1);
        std::vector<int32_t> slots;
        for (RenderedLevel* r : {&serial, &threaded}) {
            r->textures.Add("PA01A0", kSpriteLength, kSpriteColumns, 1, [](int c, int row) {
                return c % 5 == 0 ? uint8_t{0} : static_cast<uint8_t>(1 + (c * 13 + row * 7) % 250);
            });
            UsePatternedTextures(*r);
            UseMixingShades(*r);
            slots = AddThings(*r, kColumns, kRows);
        }
        serial.renderer->SetThreads(1);
        uint32_t seed = doorways ? 23u : 29u;
        auto next = [&seed](uint32_t n) {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<int32_t>((seed >> 8) % n);
        };
        for (int frame = 0; frame < 48; ++frame) {
            // Things step inside their rooms, and one in seven is taken away for the frame.
            for (RenderedLevel* r : {&serial, &threaded})
                for (size_t k = 0; k < slots.size(); ++k) {
                    LevelThing& thing = r->level.Thing(slots[k]);
                    thing.x += (frame + static_cast<int>(k)) % 3 == 0 ? 3 : -1;
                    thing.inUse = (frame + static_cast<int>(k)) % 7 != 0 ? 1 : 0;
                }
            threaded.renderer->SetThreads(2 + frame % (QuorRenderer::kMaxThreads - 1));
            const int32_t x = 20 + next(kColumns * 256 - 40), y = 20 + next(kRows * 256 - 40);
            const int32_t heading = next(256);
            for (RenderedLevel* r : {&serial, &threaded}) {
                r->Look(x, y, heading);
                r->Render();
            }
            ASSERT_EQ(threaded.Hash(), serial.Hash())
                << "doorways " << doorways << " threads " << threaded.renderer->Threads() << " at "
                << x << "," << y << " heading " << heading;
        }
    }
}

// Two things of one room on the line of sight, listed near first or far first: the nearer
// sprite is drawn over the farther one, at every thread count.
TEST(QuorBandSpritesTest, TheNearerThingOfASubsectorIsDrawnOverTheFartherOne) {
    constexpr uint8_t kNear = 81, kFar = 82;
    struct Case {
        bool nearFirst;
        int threads;
    };
    for (const Case c : {Case{true, 1}, Case{false, 1}, Case{true, 4}, Case{false, 4}}) {
        RenderedLevel r(TwoSectorLumps(false));
        r.textures.AddSolid("PA01A0", kNear, 64, 0);
        r.textures.AddSolid("PA02A0", kFar, 64, 0);
        // Rows 5 and 6 of the sprite table: "PA01A0" and "PA02A0".
        for (const int32_t x :
             c.nearFirst ? std::array<int32_t, 2>{150, 200} : std::array<int32_t, 2>{200, 150}) {
            const int32_t slot = r.level.NewThingSlot(x == 150 ? 5 : 6, x, 128);
            r.level.LinkThing(slot, r.level.FindSubsector(x, 128));
        }
        r.level.Publish();
        ASSERT_EQ(r.level.FindSubsector(150, 128), r.level.FindSubsector(200, 128));
        r.renderer->SetThreads(c.threads);
        r.Look(64, 128, 64); // east
        r.Render();
        // Both sprites cover the middle of the view 30 units above the floor.
        EXPECT_EQ(r.At(320, 330), kNear)
            << "near first " << c.nearFirst << " threads " << c.threads;
    }
}

} // namespace
