// Levels for tests and the demo installation, built with the WAD map builder.
#pragma once

#include "WadWriter.h"

#include <cstdint>
#include <string>

// Two square rooms side by side, sharing the two-sided line x = 256:
//   sector 0: x 0..256, y 0..256, floor 0, ceiling 128, light 160, special 0
//   sector 1: x 256..512, y 0..256, floor 24, ceiling 160 ("SKY4"), light 200, special 1
// Walls "WALL01", flats "FLOOR1" and "CEIL1". Things: the start (type 1) at (128, 64)
// angle 90; type 5 at (64, 64) angle 0, id 3; types 2 and 11 (skipped); type 132 at
// (300, 100) angle 180, id 7; type 600 (past the sprite table) at (400, 200) angle 270,
// id 9; type 0 (no sprite) at (450, 50), id 10.
namespace TwoRoom {
constexpr int32_t kFloor0 = 0, kFloor1 = 24;
constexpr int16_t kSpecial1 = 1;
constexpr int16_t kLight0 = 160, kLight1 = 200;
constexpr int16_t kSharedLineTag = 4;
} // namespace TwoRoom
WadLevelLumps TwoRoomLevel();

// The demo installation's level 1: three rooms in a row joined by two door sectors with
// lower ceilings. Crossing into the east room passes an event line (special 99, tag 5);
// things stand in every room.
namespace DemoLevel {
constexpr uint16_t kNumber = 1;
constexpr int16_t kEventSpecial = 99;
constexpr int16_t kEventTag = 5;
constexpr uint16_t kEventObject = 500; // the object id the event line gives the game
constexpr uint16_t kLevelRecordType = 10;
constexpr const char* kSky = "SKY4";
} // namespace DemoLevel
WadLevelLumps DemoLevelLumps();
// The demo level's record of table "WORLD" in its stored form: no static things,
// neighbour or teleport lines, the event line of tag 5, and the sky as its extra texture.
std::string DemoLevelRecord();
