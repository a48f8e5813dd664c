/*
 * Builds two small fixed maps through WadMapBuilder, and the binary record that goes with the
 * larger one. Sectors and vertices are added before the lines, because a line refers to them by
 * the numbers the builder returned. Each line runs so that its first sector lies on its right,
 * which takes the outer walls clockwise round a room. The demo level and its record are tied
 * together by DemoLevel::kEventTag, which both contain.
 */
#include "DemoLevels.h"

#include "ByteWriter.h"

#include <stdexcept>
#include <string>

namespace {

// The maps are fixed in code, so a failed build is a programming error and throws instead of
// returning an incomplete level.
WadLevelLumps Build(const WadMapBuilder& map) {
    WadLevelLumps level;
    std::string error;
    if (!map.Build(&level, &error))
        throw std::logic_error("demo level: " + error);
    return level;
}

WadSector Sector(int16_t floor, int16_t ceiling, const char* ceilingTexture, int16_t light,
                 int16_t special = 0) {
    WadSector s;
    s.floor = floor;
    s.ceiling = ceiling;
    s.floorTexture = "FLOOR1";
    s.ceilingTexture = ceilingTexture;
    s.light = light;
    s.special = special;
    return s;
}

} // namespace

// Two rooms of 256 x 256 side by side, meeting at x = 256. Room b has only three walls of its own;
// the shared line closes it.
WadLevelLumps TwoRoomLevel() {
    WadMapBuilder map;
    const int a = map.AddSector(Sector(TwoRoom::kFloor0, 128, "CEIL1", TwoRoom::kLight0));
    const int b =
        map.AddSector(Sector(TwoRoom::kFloor1, 160, "SKY4", TwoRoom::kLight1, TwoRoom::kSpecial1));
    const int v0 = map.AddVertex(0, 0), v1 = map.AddVertex(0, 256), v2 = map.AddVertex(256, 256);
    const int v3 = map.AddVertex(256, 0), v4 = map.AddVertex(512, 256), v5 = map.AddVertex(512, 0);
    map.AddLine(v0, v1, a, -1, "WALL01");
    map.AddLine(v1, v2, a, -1, "WALL01");
    // The one two-sided line: it runs south from v2 to v3, with room a to the west on its right
    // and room b on its left.
    map.AddLine(v2, v3, a, b, "-", 4, 0, TwoRoom::kSharedLineTag, "-", "WALL01");
    map.AddLine(v3, v0, a, -1, "WALL01");
    map.AddLine(v2, v4, b, -1, "WALL01");
    map.AddLine(v4, v5, b, -1, "WALL01");
    map.AddLine(v5, v3, b, -1, "WALL01");
    map.AddThing({128, 64, 90, 1, 0});
    map.AddThing({64, 64, 0, 5, 3});
    map.AddThing({100, 100, 0, 2, 0});
    map.AddThing({120, 120, 0, 11, 0});
    map.AddThing({300, 100, 180, 132, 7});
    map.AddThing({400, 200, 270, 600, 9});
    map.AddThing({450, 50, 0, 0, 10});
    return Build(map);
}

WadLevelLumps DemoLevelLumps() {
    WadMapBuilder map;
    // Rooms 512 wide, doors 64 deep and 128 wide, centred on y = 256.
    constexpr int16_t kRoom = 512, kDoor = 64, kDoorLow = 192, kDoorHigh = 320;
    int rooms[3], doors[2];
    for (int r = 0; r < 3; ++r)
        rooms[r] = map.AddSector(Sector(0, 128, "CEIL1", 192));
    for (int d = 0; d < 2; ++d)
        doors[d] = map.AddSector(Sector(0, 96, "CEIL1", 160));
    // Corners of room r: west x0, east x1.
    auto west = [&](int r) { return static_cast<int16_t>(r * (kRoom + kDoor)); };
    int doorWest[2][2], doorEast[2][2]; // [door][low, high] vertices on each side
    int roomCorners[3][4];              // sw, nw, ne, se
    for (int r = 0; r < 3; ++r) {
        // Each room starts 576 units after the one before, so the rooms span x = 0 to 512, 576 to
        // 1088 and 1152 to 1664.
        const int16_t x0 = west(r), x1 = static_cast<int16_t>(x0 + kRoom);
        roomCorners[r][0] = map.AddVertex(x0, 0);
        roomCorners[r][1] = map.AddVertex(x0, kRoom);
        roomCorners[r][2] = map.AddVertex(x1, kRoom);
        roomCorners[r][3] = map.AddVertex(x1, 0);
        // Door d joins rooms d and d + 1: its west vertices are added in the pass for room d and
        // its east vertices in the next pass. Both sets are complete only after this loop, which
        // is why the lines wait for a second one.
        if (r < 2) {
            doorWest[r][0] = map.AddVertex(x1, kDoorLow);
            doorWest[r][1] = map.AddVertex(x1, kDoorHigh);
        }
        if (r > 0) {
            doorEast[r - 1][0] = map.AddVertex(x0, kDoorLow);
            doorEast[r - 1][1] = map.AddVertex(x0, kDoorHigh);
        }
    }
    for (int r = 0; r < 3; ++r) {
        const int* c = roomCorners[r];
        // West side: a wall, or the wall round the door from the room before.
        if (r == 0) {
            map.AddLine(c[0], c[1], rooms[r], -1, "WALL01");
        } else {
            // The wall is split round the doorway, from y = 0 to 192 and from 320 to 512. The gap
            // is closed by the door's own opening line, added further down.
            map.AddLine(c[0], doorEast[r - 1][0], rooms[r], -1, "WALL01");
            map.AddLine(doorEast[r - 1][1], c[1], rooms[r], -1, "WALL01");
        }
        map.AddLine(c[1], c[2], rooms[r], -1, "WALL01");
        if (r == 2) {
            map.AddLine(c[2], c[3], rooms[r], -1, "WALL01");
        } else {
            map.AddLine(c[2], doorWest[r][1], rooms[r], -1, "WALL01");
            map.AddLine(doorWest[r][0], c[3], rooms[r], -1, "WALL01");
        }
        map.AddLine(c[3], c[0], rooms[r], -1, "WALL01");
    }
    // The two openings run in opposite directions, the west one south and the east one north, so
    // that in both the room stays on the right and the door sector on the left.
    for (int d = 0; d < 2; ++d) {
        // The door's openings: room on the right, door on the left; then its side walls.
        map.AddLine(doorWest[d][1], doorWest[d][0], rooms[d], doors[d], "-", 0, 0, 0, "DOOR1");
        // Only the east opening of the second door, at x = 1152, carries the special and the tag.
        const int16_t special = d == 1 ? DemoLevel::kEventSpecial : int16_t{0};
        const int16_t tag = d == 1 ? DemoLevel::kEventTag : int16_t{0};
        map.AddLine(doorEast[d][0], doorEast[d][1], rooms[d + 1], doors[d], "-", 0, special, tag,
                    "DOOR1");
        // The side walls run east along the top and west along the bottom, which keeps the door
        // sector on their right.
        map.AddLine(doorWest[d][1], doorEast[d][1], doors[d], -1, "WALL01");
        map.AddLine(doorEast[d][0], doorWest[d][0], doors[d], -1, "WALL01");
    }
    map.AddThing({256, 128, 90, 1, 0});
    map.AddThing({128, 400, 0, 5, 1});
    map.AddThing({800, 256, 180, 22, 2});
    map.AddThing({1400, 128, 270, 170, 3});
    map.AddThing({1500, 400, 45, 441, 4});
    return Build(map);
}

// The record is the level number followed by five lists, each a 16-bit count and then its
// elements. Three lists are empty, so they consist of a zero count alone; the other two hold one
// element each, and the whole record comes to 44 bytes.
std::string DemoLevelRecord() {
    // Element images: a zero base part of four bytes, then the fields.
    constexpr int kBasePart = 4, kNameSize = 14;
    ByteWriter w;
    w.U16(DemoLevel::kNumber);
    for (int list = 0; list < 3; ++list)
        w.U16(0); // static things, neighbour lines, teleport lines
    w.U16(1);
    w.Fill(kBasePart);
    w.U16(1);
    // This has to be the tag DemoLevelLumps puts on the door line, so both take it from the same
    // constant.
    w.I16(DemoLevel::kEventTag);
    w.U16(DemoLevel::kEventObject);
    // The fields so far take 4 + 2 + 2 + 2 = 10 bytes.
    w.Fill(2); // padding to 12 bytes
    w.U16(1);
    w.Fill(kBasePart);
    w.U16(1);
    // The text is cut or zero-padded to 14 bytes, so this element is always 20 bytes long.
    w.FixedText(DemoLevel::kSky, kNameSize);
    return w.Take();
}
