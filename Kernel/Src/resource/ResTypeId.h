// Resource type ids: the number of each resource type, as the type table, the resource
// lists, the maps and volume entry headers (low seven bits of the type byte) and the
// memory types of resource blocks use it. The types 3, 8, 10 and 17 are placeholders
// without files.
#pragma once

#include <cstdint>

enum ResTypeId : uint8_t {
    kResView = 0,
    kResPic,
    kResScript,
    kResAnimation, // placeholder
    kResSound,
    kResEtc,
    kResVocab,
    kResFont,
    kResCursor, // placeholder
    kResPatch,
    kResBitmap, // placeholder
    kResPal,
    kResWave,
    kResAudio,
    kResSync,
    kResMsg,
    kResMap,
    kResUnused, // placeholder
    kResChunk,
    kResAudio36,
    kResSync36,
    kResMsgTranslation,
    kResRobot,
    kResVMD,
    kResDuck,
    kResClut,
    kResTGA,
    kResZZZ,
    // The type (and memory type) the placeholder types report.
    kNoResourceType = 112,
    // The type byte that ends a map's type directory and the patch and swap tables.
    kResTypeEnd = 0xFF,
};

constexpr int kResTypeCount = kResZZZ + 1;
// The type byte of maps, entry headers and patch files keeps the type in its low seven
// bits.
constexpr uint8_t kResTypeMask = 0x7F;
