// The thing sprite table: one row per thing type, a name prefix and a frame letter. A
// thing's sprite name is the prefix, the frame letter and "0" ("PA01A0"); rows whose prefix
// begins with '-' or '+' have no sprite, and so has a type past the table.
#pragma once

#include <cstdint>
#include <string>

constexpr int32_t kThingSpriteRows = 488;
// The row whose sprite stands for a hidden thing ("BLANKA0").
constexpr int32_t kHiddenThingRow = 206;
constexpr const char* kHiddenThingSprite = "BLANKA0";

struct ThingSpriteRow {
    const char* prefix;
    char frame;
};

// The row of a type; null for a type outside the table.
const ThingSpriteRow* ThingSprite(int32_t type);
// The sprite name of a type ("" for none).
std::string ThingSpriteName(int32_t type);
