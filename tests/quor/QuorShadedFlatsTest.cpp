// The renderer keeps its flat textures passed through the shade tables from frame to
// frame: after a texture's texels or a shade table change, its frames (on several threads)
// draw what a new renderer draws, and differ from the frames before the change.
#include "RendererFixture.h"

#include <functional>
#include <vector>

namespace {

struct Look {
    int32_t x, y, heading;
};

TEST(QuorShadedFlatsTest, FramesAfterATextureOrAShadeTableChangesDrawTheChange) {
    if (!QuorFlatPixels::ShadedFaster())
        GTEST_LOG_(INFO) << "this processor draws flats through the shade tables only";
    RenderedLevel r(TwoSectorLumps(false));
    r.renderer->SetThreads(3);
    const std::vector<Look> looks = {{64, 128, 64}, {128, 64, 0}, {200, 200, 160}, {300, 60, 96}};
    // The floor and ceiling textures' texels, written here as another part of the game
    // could write them through the pointers it holds.
    auto texels = [&](const char* name) {
        return const_cast<uint8_t*>(r.textures.Data(name)) + QuorTexture::kHeaderSize;
    };
    uint8_t* floor = texels("FLOOR");
    uint8_t* ceiling = texels("CEIL");
    const std::vector<uint8_t> identity = [] {
        std::vector<uint8_t> bytes(QuorShadeTables::kBytes);
        for (size_t k = 0; k < bytes.size(); ++k)
            bytes[k] = static_cast<uint8_t>(k % QuorShadeTables::kTableSize);
        return bytes;
    }();
    std::vector<uint8_t> tables = identity;
    // The frames of every look, by the renderer kept and by a new one.
    auto frames = [&](QuorRenderer& renderer) {
        std::vector<uint64_t> hashes;
        for (const Look& look : looks) {
            r.Look(look.x, look.y, look.heading);
            renderer.SetCamera(r.renderer->Camera());
            std::fill(r.pixels.begin(), r.pixels.end(), RenderedLevel::kBackground);
            renderer.Render();
            hashes.push_back(r.Hash());
        }
        return hashes;
    };
    auto fresh = [&] {
        QuorRenderer renderer(&r.frame, &r.shades);
        renderer.SetThreads(1);
        for (int k = 0; k < QuorRenderer::kSkyTextures; ++k)
            renderer.SetSkyTexture(k, r.textures.Data("PANO" + std::to_string(k)));
        return frames(renderer);
    };
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"a pattern written into the floor",
         [&] {
             for (int i = 0; i < 64 * 64; ++i)
                 floor[i] = static_cast<uint8_t>(1 + (i * 7 + i / 64 * 13) % 250);
         }},
        {"one column of the floor's texels",
         [&] {
             for (int i = 0; i < 64; ++i)
                 floor[20 * 64 + i] = static_cast<uint8_t>(floor[20 * 64 + i] ^ 0x40);
         }},
        {"the ceiling's texels", [&] { std::fill(ceiling, ceiling + 64 * 64, uint8_t{90}); }},
        {"tables that draw every colour as its shade", [&] { tables = ShadeRevealingTables(); }},
        {"the table of the floor's shade at the bottom of the view",
         [&] {
             // The floor at the bottom of the first look's view draws its shade's number.
             r.Look(looks[0].x, looks[0].y, looks[0].heading);
             r.Render();
             const uint8_t shade = r.At(QuorFrame::kStride / 2, QuorRenderer::kRows - 10);
             std::fill_n(tables.begin() + shade * QuorShadeTables::kTableSize,
                         QuorShadeTables::kTableSize, uint8_t{200});
         }},
        {"the plain tables again", [&] { tables = identity; }},
        {"one colour of the floor in every table",
         [&] {
             for (int k = 0; k < QuorShadeTables::kTables; ++k)
                 tables[size_t(k) * QuorShadeTables::kTableSize + floor[0]] ^= 0x20;
         }},
    };
    std::vector<uint64_t> before = frames(*r.renderer);
    ASSERT_EQ(before, fresh());
    for (const Change& change : changes) {
        change.make();
        r.shades.Take(tables.data());
        const std::vector<uint64_t> after = frames(*r.renderer);
        EXPECT_NE(after, before) << change.what << ": the frames should change";
        EXPECT_EQ(after, fresh()) << change.what;
        // The frames that follow keep drawing the change.
        EXPECT_EQ(frames(*r.renderer), after) << change.what;
        before = after;
    }
}

} // namespace
