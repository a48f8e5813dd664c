// Levels in a resource installation for the 3D engine's tests: level resources written
// with the WAD writer, the textures they name with their name table, and a texture cache
// over them.
#pragma once

#include "DemoLevels.h"
#include "EngineDataWriter.h"
#include "QuorTextureCache.h"
#include "QuorTextureNames.h"
#include "RecordingQuorReporter.h"
#include "ResTypeId.h"
#include "ResourceInstall.h"
#include "WadLevel.h"
#include "WadWriter.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

// The textures the test levels name, as type-5 resources with a name table; "WALL01" is
// masked.
namespace LevelTextures {
constexpr int16_t kColumnLength = 64;
constexpr uint16_t kColumnCount = 32;
constexpr int16_t kScale = 3;
inline std::vector<TextureNameRow> Rows() {
    return SortedTextureNames({{"WALL01", 5100},
                               {"FLOOR1", 5101},
                               {"CEIL1", 5102},
                               {"SKY4", 5103},
                               {"DOOR1", 5104},
                               {"W0", 5105},
                               {"W1", 5106},
                               {"W2", 5107},
                               {"PA01A0", 5200},
                               {"ALWA0S0", 5201},
                               {"PB01A0", 5202},
                               {"PC01A0", 5203},
                               {"COL001A0", 5204},
                               {"LTHS01A0", 5205},
                               {"BLANKA0", 5206},
                               {"TR03A0", 5860}});
}
} // namespace LevelTextures

// Level resources (type 5, 7000 + level) in volume set 0 of an installation.
class LevelInstall {
public:
    explicit LevelInstall(uint32_t arenaBytes = 1024 * 1024) : install(arenaBytes) {}
    void Add(uint16_t level, const std::string& bytes) { levels[level] = bytes; }
    void Start() {
        for (const TextureNameRow& row : LevelTextures::Rows()) {
            std::vector<uint8_t> pixels(LevelTextures::kColumnLength * LevelTextures::kColumnCount,
                                        7);
            pixels[0] = row.first == "WALL01" ? 0 : 7;
            install.WritePatch(kResEtc, row.second,
                               TextureResource(LevelTextures::kColumnLength,
                                               LevelTextures::kColumnCount, LevelTextures::kScale,
                                               pixels));
        }
        std::string error;
        const std::string table = TextureNameTable(LevelTextures::Rows());
        EXPECT_TRUE(names.Parse(reinterpret_cast<const uint8_t*>(table.data()), table.size(),
                                "TEXNAMES.TBL", error))
            << error;
        ResVolumeWriter set0;
        for (const auto& [level, bytes] : levels)
            set0.Add(kResEtc, static_cast<uint16_t>(WadLevel::kLevelResourceBase + level), bytes,
                     EntryPacking::kStored);
        install.WriteVolumeSet(0, set0);
        install.Start();
    }

    ResourceInstall install;
    std::map<uint16_t, std::string> levels;
    QuorTextureNames names;
    RecordingQuorReporter reporter;
    QuorTextureCache textures{&names, &reporter};
};

// A level filled by its passes (one call each until done), as the cache would.
inline void FillLevel(WadLevel& level, int32_t extraSlots = 0) {
    ASSERT_EQ(level.LoadLumps(), WadLevel::LoadResult::kLoaded);
    level.SetLight(level.Light());
    while (!level.ResolveSideTextures()) {
    }
    while (!level.ResolveSectorTextures()) {
    }
    while (!level.SpawnThings(extraSlots)) {
    }
}
