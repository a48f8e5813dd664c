// The light of each row of the flats: in one wide room, with shade tables that draw every
// colour as its shade, every floor and ceiling pixel of a column shows the sector's shade
// index plus the row light of its row, clamped to the tables, near the horizon (where the
// row light changes from row to row) as far from it; for sectors of several lights,
// horizons moved by the look, on one thread and on several.
#include "RendererFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int16_t kSize = 4096, kMiddle = kSize / 2;

WadLevelLumps WideRoom(int16_t light) {
    WadMapBuilder map;
    WadSector sector;
    sector.floor = 0;
    sector.ceiling = 128;
    sector.floorTexture = "FLOOR";
    sector.ceilingTexture = "CEIL";
    sector.light = light;
    sector.special = 1; // keeps its own light
    const int s = map.AddSector(sector);
    map.AddRoomWalls({map.AddVertex(0, 0), map.AddVertex(0, kSize), map.AddVertex(kSize, kSize),
                      map.AddVertex(kSize, 0)},
                     s, "WALL");
    map.AddThing({kMiddle, kMiddle, 90, 1, 0});
    WadLevelLumps out;
    std::string error;
    if (!map.Build(&out, &error))
        ADD_FAILURE() << error;
    return out;
}

TEST(QuorFlatRowLightTest, EveryFlatRowAddsItsRowLight) {
    const std::vector<uint8_t> tables = ShadeRevealingTables();
    // The far walls stand within a few rows of the horizon; the rows around it are left out.
    constexpr int kNearHorizon = 14;
    for (const int16_t light : {160, 40, 230}) {
        RenderedLevel r(WideRoom(light));
        r.shades.Take(tables.data());
        const int index = QuorRenderer::ShadeIndex(light);
        for (const int threads : {1, 4})
            for (const int32_t look : {0, 60, -45}) {
                r.renderer->SetThreads(threads);
                r.Look(kMiddle, kMiddle, 32, look);
                r.Render();
                const int horizon = r.renderer->Horizon();
                int varied = 0;
                for (const int column : {100, 320, 555})
                    for (int row = 0; row < QuorRenderer::kRows; ++row) {
                        if (std::abs(row - horizon) <= kNearHorizon)
                            continue;
                        const int shade = std::clamp(index + r.renderer->RowLight(row), 0, 31);
                        varied += shade != index ? 1 : 0;
                        ASSERT_EQ(r.At(column, row), shade)
                            << "light " << light << " threads " << threads << " look " << look
                            << " column " << column << " row " << row;
                    }
                EXPECT_GT(varied, 0);
            }
    }
}

} // namespace
