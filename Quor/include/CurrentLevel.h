// The current level as the renderer and the walker read it: the level that was published
// last (WadLevel::Publish) gives its lumps, live things, subsector thing lists, texture
// list, blockmap and the renderer's per-frame linedef marks. An empty level (or none)
// publishes empty arrays.
#pragma once

#include <cstdint>

class WadLevel;
class WadLumps;
struct LevelThing;
struct LevelTexture;

struct CurrentLevel {
    const WadLevel* owner = nullptr;
    const WadLumps* lumps = nullptr;
    LevelThing* things = nullptr;
    int32_t thingSlots = 0;
    const int32_t* subsectorThings = nullptr;
    LevelTexture* textures = nullptr;
    int32_t textureCount = 0;
    const int16_t* blockmap = nullptr; // the blockmap lump's words
    int32_t blockmapWords = 0;
    int16_t blockmapHeader[4] = {};
    // The renderer's "drawn" mark of each linedef's masked middle, one byte per linedef:
    // kept here for the frame, never in the level's LINEDEFS flags.
    uint8_t* linedefDrawn = nullptr;
    // Different for every publication (0: none): what a renderer worked out from the
    // level's records is made again when it changes.
    uint64_t serial = 0;
};

CurrentLevel& TheCurrentLevel();
