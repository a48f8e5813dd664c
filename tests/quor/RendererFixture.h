// Levels for the renderer's tests and benchmark: solid-colour textures served by name, a
// two-sector level and a generated grid of rooms, loaded and published as the current
// level, with a frame buffer and shade tables to draw with.
#pragma once

#include "CurrentLevel.h"
#include "QuorFrame.h"
#include "QuorLevelFixture.h"
#include "QuorRenderer.h"
#include "QuorShadeTables.h"
#include "QuorTextureCache.h"
#include "RecordingQuorReporter.h"

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Textures by name: the 8-byte header (column length, column count, scale, 0), then the
// pixels column by column.
class NamedTextures : public QuorTextureCache {
public:
    NamedTextures() : QuorTextureCache(nullptr, nullptr) {}
    using Pixel = std::function<uint8_t(int column, int row)>;

    void Add(const std::string& name, int16_t length, uint16_t count, int16_t scale,
             const Pixel& pixel) {
        std::vector<uint8_t> bytes(8 + size_t(length) * count, 0);
        bytes[0] = static_cast<uint8_t>(length & 0xFF);
        bytes[1] = static_cast<uint8_t>(length >> 8);
        bytes[2] = static_cast<uint8_t>(count & 0xFF);
        bytes[3] = static_cast<uint8_t>(count >> 8);
        bytes[4] = static_cast<uint8_t>(scale & 0xFF);
        bytes[5] = static_cast<uint8_t>((scale >> 8) & 0xFF);
        for (int c = 0; c < count; ++c)
            for (int r = 0; r < length; ++r)
                bytes[8 + size_t(c) * length + r] = pixel(c, r);
        mTextures[name] = std::move(bytes);
    }
    void AddSolid(const std::string& name, uint8_t colour, int16_t size = 64, int16_t scale = 0) {
        Add(name, size, static_cast<uint16_t>(size), scale, [colour](int, int) { return colour; });
    }
    const uint8_t* Data(const std::string& name) const {
        auto it = mTextures.find(name);
        return it == mTextures.end() ? nullptr : it->second.data();
    }

    void Register(const char*) override {}
    void Release(const char*) override {}
    const uint8_t* Lock(const char* name) override { return Data(name); }
    bool LockTexture(const char* name, QuorTexture& texture) override {
        auto it = mTextures.find(name);
        std::string why;
        return it != mTextures.end() &&
               QuorTexture::Read(it->second.data(), it->second.size(), texture, why);
    }

private:
    std::map<std::string, std::vector<uint8_t>> mTextures;
};

// Colours of the test textures.
namespace TestColour {
constexpr uint8_t kWall = 10, kFloor = 20, kCeiling = 30, kLower = 40, kUpper = 50;
constexpr uint8_t kGrate = 60, kSprite = 70;
} // namespace TestColour

// Two rooms: sector 0 (x 0..256, y 0..256, floor 0, ceiling 128, light 160, tag 21) and
// sector 1 (x 256..512, floor 24, ceiling 96 of sky, light 255, tag 22), both keeping
// their own light (special 1), sharing the
// two-sided line x = 256 (tag 31) with a lower wall, an upper wall and a masked grate.
// The other walls are one-sided with tag 30 + k. A thing of type 5 (sprite "PA01A0", id 77)
// stands at (192, 128).
namespace TwoSector {
constexpr int16_t kLight0 = 160, kLight1 = 255;
constexpr int16_t kFloor1 = 24, kCeiling0 = 128, kCeiling1 = 96;
constexpr int16_t kSectorTag0 = 21, kSectorTag1 = 22;
constexpr int16_t kSharedTag = 31;
constexpr int16_t kThingId = 77;
constexpr int16_t kThingX = 192, kThingY = 128;
} // namespace TwoSector

inline WadLevelLumps TwoSectorLumps(bool withThing = true, const std::string& grate = "GRATE") {
    WadMapBuilder map;
    WadSector a;
    a.floor = 0;
    a.ceiling = TwoSector::kCeiling0;
    a.floorTexture = "FLOOR";
    a.ceilingTexture = "CEIL";
    a.light = TwoSector::kLight0;
    a.tag = TwoSector::kSectorTag0;
    a.special = 1; // keeps its own light
    WadSector b = a;
    b.floor = TwoSector::kFloor1;
    b.ceiling = TwoSector::kCeiling1;
    b.ceilingTexture = "SKY4";
    b.light = TwoSector::kLight1;
    b.tag = TwoSector::kSectorTag1;
    const int s0 = map.AddSector(a), s1 = map.AddSector(b);
    const int v0 = map.AddVertex(0, 0), v1 = map.AddVertex(0, 256), v2 = map.AddVertex(256, 256);
    const int v3 = map.AddVertex(256, 0), v4 = map.AddVertex(512, 256), v5 = map.AddVertex(512, 0);
    int16_t tag = 30;
    map.AddLine(v0, v1, s0, -1, "WALL", 0, 0, tag++);
    map.AddLine(v1, v2, s0, -1, "WALL", 0, 0, tag++);
    map.AddLine(v2, v3, s0, s1, grate, 0, 0, TwoSector::kSharedTag, "UPPER", "LOWER");
    map.AddLine(v3, v0, s0, -1, "WALL", 0, 0, tag++);
    map.AddLine(v2, v4, s1, -1, "WALL", 0, 0, tag++);
    map.AddLine(v4, v5, s1, -1, "WALL", 0, 0, tag++);
    map.AddLine(v5, v3, s1, -1, "WALL", 0, 0, tag++);
    map.AddThing({64, 64, 90, 1, 0});
    if (withThing)
        map.AddThing({TwoSector::kThingX, TwoSector::kThingY, 0, 5, TwoSector::kThingId});
    WadLevelLumps out;
    std::string error;
    if (!map.Build(&out, &error))
        ADD_FAILURE() << error;
    return out;
}

// The rooms of a generated grid: floors, ceilings and lights that vary from room to room;
// the sector indices row by row.
inline std::vector<int> AddGridRooms(WadMapBuilder& map, int columns, int rows) {
    std::vector<int> sector(size_t(columns) * rows);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            WadSector s;
            s.floor = static_cast<int16_t>(((i * 7 + j * 13) % 5) * 8);
            s.ceiling = static_cast<int16_t>(160 + ((i * 3 + j * 5) % 4) * 16);
            s.floorTexture = "FLOOR";
            s.ceilingTexture = (i + j) % 7 == 0 ? "SKY4" : "CEIL";
            s.light = static_cast<int16_t>(120 + ((i * 11 + j * 17) % 8) * 16);
            s.tag = static_cast<int16_t>(j * columns + i);
            sector[size_t(j) * columns + i] = map.AddSector(s);
        }
    return sector;
}

// A thing in every third room of a grid, at (at, at) inside it, and the player start;
// then the built level.
inline WadLevelLumps FinishGrid(WadMapBuilder& map, int columns, int rows, int16_t size,
                                int16_t at) {
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            if ((i + j) % 3 == 0)
                map.AddThing({static_cast<int16_t>(i * size + at),
                              static_cast<int16_t>(j * size + at), 0, 5,
                              static_cast<int16_t>(j * columns + i)});
    map.AddThing({128, 128, 90, 1, 0});
    WadLevelLumps out;
    std::string error;
    if (!map.Build(&out, &error))
        ADD_FAILURE() << error;
    return out;
}

// A grid of square rooms 256 units wide, joined by two-sided lines, with floors, ceilings
// and lights that vary from room to room and a thing in every third room (at thingAt,
// thingAt inside it).
inline WadLevelLumps GridLumps(int columns, int rows, int16_t thingAt = 128) {
    constexpr int16_t kSize = 256;
    WadMapBuilder map;
    const std::vector<int> sector = AddGridRooms(map, columns, rows);
    auto vertex = [&](int i, int j) { return j * (columns + 1) + i; };
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= columns; ++i)
            map.AddVertex(static_cast<int16_t>(i * kSize), static_cast<int16_t>(j * kSize));
    auto room = [&](int i, int j) { return sector[size_t(j) * columns + i]; };
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i <= columns; ++i) {
            // Vertical lines going +y: the room to the east on the right.
            const int east = i < columns ? room(i, j) : -1, west = i > 0 ? room(i - 1, j) : -1;
            if (east >= 0)
                map.AddLine(vertex(i, j), vertex(i, j + 1), east, west, "-", 0, 0, 0, "UPPER",
                            "LOWER");
            else
                map.AddLine(vertex(i, j + 1), vertex(i, j), west, -1, "WALL");
        }
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i < columns; ++i) {
            // Horizontal lines going -x: the room to the north on the right.
            const int north = j < rows ? room(i, j) : -1, south = j > 0 ? room(i, j - 1) : -1;
            if (north >= 0)
                map.AddLine(vertex(i + 1, j), vertex(i, j), north, south, "-", 0, 0, 0, "UPPER",
                            "LOWER");
            else
                map.AddLine(vertex(i, j), vertex(i + 1, j), south, -1, "WALL");
        }
    return FinishGrid(map, columns, rows, kSize, thingAt);
}

// Square rooms 256 units wide, apart from each other in a grid with 128 units of void
// between them, like the rooms of GridLumps otherwise. From the void a camera sees each
// room's far walls through its near ones, and no wall joins two rooms.
inline WadLevelLumps IslandLumps(int columns, int rows) {
    constexpr int16_t kSize = 256, kPitch = 384;
    WadMapBuilder map;
    const std::vector<int> sector = AddGridRooms(map, columns, rows);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            const int16_t x = static_cast<int16_t>(i * kPitch),
                          y = static_cast<int16_t>(j * kPitch);
            const int16_t x1 = static_cast<int16_t>(x + kSize),
                          y1 = static_cast<int16_t>(y + kSize);
            map.AddRoomWalls({map.AddVertex(x, y), map.AddVertex(x, y1), map.AddVertex(x1, y1),
                              map.AddVertex(x1, y)},
                             sector[size_t(j) * columns + i], "WALL");
        }
    return FinishGrid(map, columns, rows, kPitch, 128);
}

// A grid of square rooms 256 units wide like GridLumps, but each wall between two rooms
// is solid except for a doorway 64 units wide in its middle: the shape of an ordinary
// level, where a room sees its neighbours through their doorways.
inline WadLevelLumps DoorwayGridLumps(int columns, int rows, int16_t thingAt = 64) {
    constexpr int16_t kSize = 256, kDoorFrom = 96, kDoorTo = 160;
    WadMapBuilder map;
    const std::vector<int> sector = AddGridRooms(map, columns, rows);
    auto room = [&](int i, int j) { return sector[size_t(j) * columns + i]; };
    // Each room edge: its corner, the two doorway posts, the next corner.
    auto at = [&](int x, int y) {
        return map.AddVertex(static_cast<int16_t>(x), static_cast<int16_t>(y));
    };
    // A shared wall from a to b (room `right` on its right, `left` on its left, either -1
    // at the border): solid parts for each room, the doorway two-sided.
    auto wall = [&](const std::array<int, 4>& v, int right, int left) {
        for (int k = 0; k < 3; ++k) {
            if (k == 1 && right >= 0 && left >= 0) {
                map.AddLine(v[1], v[2], right, left, "-", 0, 0, 0, "UPPER", "LOWER");
                continue;
            }
            if (right >= 0)
                map.AddLine(v[size_t(k)], v[size_t(k) + 1], right, -1, "WALL");
            if (left >= 0)
                map.AddLine(v[size_t(k) + 1], v[size_t(k)], left, -1, "WALL");
        }
    };
    std::vector<int> corner(size_t(columns + 1) * (rows + 1));
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= columns; ++i)
            corner[size_t(j) * (columns + 1) + i] = at(i * kSize, j * kSize);
    auto cornerAt = [&](int i, int j) { return corner[size_t(j) * (columns + 1) + i]; };
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i <= columns; ++i) {
            // Vertical walls going +y: the room to the east on the right.
            const int x = i * kSize, y = j * kSize;
            const std::array<int, 4> v{cornerAt(i, j), at(x, y + kDoorFrom), at(x, y + kDoorTo),
                                       cornerAt(i, j + 1)};
            wall(v, i < columns ? room(i, j) : -1, i > 0 ? room(i - 1, j) : -1);
        }
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i < columns; ++i) {
            // Horizontal walls going -x: the room to the north on the right.
            const int x = (i + 1) * kSize, y = j * kSize;
            const std::array<int, 4> v{cornerAt(i + 1, j), at(x - kDoorFrom, y), at(x - kDoorTo, y),
                                       cornerAt(i, j)};
            wall(v, j < rows ? room(i, j) : -1, j > 0 ? room(i, j - 1) : -1);
        }
    return FinishGrid(map, columns, rows, kSize, thingAt);
}

// The sprite of type 5: 32 columns of 64 rows, colour 0 in the left half.
constexpr int16_t kSpriteLength = 64;
constexpr uint16_t kSpriteColumns = 32;

// A corridor of count rooms, each width units long, along x, whose floors and ceilings
// step up and down from room to room: seen along it, every room's edges stack flat extents
// in the same columns, past what a column holds.
inline WadLevelLumps CorridorLumps(int count, int16_t width) {
    WadMapBuilder map;
    std::vector<int> rooms;
    for (int k = 0; k < count; ++k) {
        WadSector s;
        s.floor = static_cast<int16_t>(k == 0 ? 0 : -600 + (k % 3) * 8);
        s.ceiling = static_cast<int16_t>(600 - (k % 4) * 8);
        s.floorTexture = "FLOOR";
        s.ceilingTexture = "CEIL";
        s.light = static_cast<int16_t>(120 + (k % 5) * 24);
        rooms.push_back(map.AddSector(s));
    }
    std::vector<int> south, north;
    for (int k = 0; k <= count; ++k) {
        south.push_back(map.AddVertex(static_cast<int16_t>(k * width), 0));
        north.push_back(map.AddVertex(static_cast<int16_t>(k * width), 256));
    }
    const auto at = [](int k) { return static_cast<size_t>(k); };
    map.AddLine(south[0], north[0], rooms[0], -1, "WALL");
    map.AddLine(north[at(count)], south[at(count)], rooms[at(count - 1)], -1, "WALL");
    for (int k = 0; k < count; ++k) {
        if (k > 0) // the room to the east on the right
            map.AddLine(south[at(k)], north[at(k)], rooms[at(k)], rooms[at(k - 1)], "-", 0, 0, 0,
                        "UPPER", "LOWER");
        map.AddLine(south[at(k + 1)], south[at(k)], rooms[at(k)], -1, "WALL");
        map.AddLine(north[at(k)], north[at(k + 1)], rooms[at(k)], -1, "WALL");
    }
    WadLevelLumps out;
    std::string error;
    if (!map.Build(&out, &error))
        ADD_FAILURE() << error;
    return out;
}

// Solid textures of the test colours, the grate (colour 0 on every other row, so drawn
// masked), the sprite and a sky panorama whose texel tells its texture, column and row.
// Scale 0 and scale 5 both mean one pixel per world unit.
inline void AddTestTextures(NamedTextures& textures, int16_t scale = 0) {
    textures.AddSolid("WALL", TestColour::kWall, 64, scale);
    textures.AddSolid("FLOOR", TestColour::kFloor, 64, scale);
    textures.AddSolid("CEIL", TestColour::kCeiling, 64, scale);
    textures.AddSolid("LOWER", TestColour::kLower, 64, scale);
    textures.AddSolid("UPPER", TestColour::kUpper, 64, scale);
    textures.Add("GRATE", 64, 64, scale,
                 [](int, int r) { return r % 2 == 0 ? uint8_t{0} : TestColour::kGrate; });
    textures.Add("PA01A0", kSpriteLength, kSpriteColumns, scale, [](int c, int) {
        return c < kSpriteColumns / 2 ? uint8_t{0} : TestColour::kSprite;
    });
    textures.AddSolid("SKY4", 1);
    for (int k = 0; k < QuorRenderer::kSkyTextures; ++k)
        textures.Add("PANO" + std::to_string(k), QuorRenderer::kSkyRows, QuorRenderer::kSkyColumns,
                     0, [k](int c, int r) {
                         return static_cast<uint8_t>(100 + k * 16 + (c / 16 + r / 64) % 16);
                     });
}

// The shade tables where table k draws every colour as k: the frame shows the shade.
inline std::vector<uint8_t> ShadeRevealingTables() {
    std::vector<uint8_t> bytes(QuorShadeTables::kBytes);
    for (int k = 0; k < QuorShadeTables::kTables; ++k)
        std::memset(bytes.data() + size_t(k) * QuorShadeTables::kTableSize, k,
                    QuorShadeTables::kTableSize);
    return bytes;
}

// A level loaded into an installation and published, with a renderer over a full frame.
class RenderedLevel {
public:
    explicit RenderedLevel(const WadLevelLumps& lumps, uint32_t arena = 4 * 1024 * 1024,
                           int16_t scale = 0)
        : install(arena) {
        AddTestTextures(textures, scale);
        install.Add(kLevel, WadFile(lumps));
        install.Start();
        level.SetTextures(&textures);
        level.SetErrorMgr(&errors);
        level.SetLevel(kLevel);
        FillLevel(level);
        level.Publish();
        level.LockTextures();
        frame.buffer = pixels.data();
        renderer = std::make_unique<QuorRenderer>(&frame, &shades);
        for (int k = 0; k < QuorRenderer::kSkyTextures; ++k)
            renderer->SetSkyTexture(k, textures.Data("PANO" + std::to_string(k)));
    }

    void Look(int32_t x, int32_t y, int32_t heading, int32_t look = 0) {
        QuorRenderCamera camera;
        camera.x = x;
        camera.y = y;
        camera.eyeZ = -(level.GetFloorHeight(x, y) + kEyeHeight);
        camera.look = look;
        camera.heading = heading;
        renderer->SetCamera(camera);
    }
    void Render() {
        std::fill(pixels.begin(), pixels.end(), kBackground);
        renderer->Render();
    }
    uint8_t At(int column, int row) const {
        return pixels[size_t(row) * QuorFrame::kStride + size_t(column)];
    }
    uint64_t Hash() const {
        uint64_t h = 1469598103934665603ull;
        for (uint8_t b : pixels)
            h = (h ^ b) * 1099511628211ull;
        return h;
    }

    static constexpr uint16_t kLevel = 9;
    static constexpr int32_t kEyeHeight = 68;
    static constexpr uint8_t kBackground = 255;

    LevelInstall install;
    NamedTextures textures;
    RecordingQuorReporter errors;
    WadLevel level;
    QuorFrame frame;
    QuorShadeTables shades;
    std::vector<uint8_t> pixels =
        std::vector<uint8_t>(size_t(QuorFrame::kStride) * QuorFrame::kHeight, kBackground);
    std::unique_ptr<QuorRenderer> renderer;
};

// Texels that differ from column to column and row to row (never colour 0), in sizes that
// take both the power-of-two and the general paths of the wall and flat drawers; the flats
// at the scale given.
inline void UsePatternedTextures(RenderedLevel& r, int16_t flatScale = 0) {
    auto pattern = [](int base) {
        return [base](int c, int row) {
            return static_cast<uint8_t>(1 + (base + c * 7 + row * 3 + (c * row) % 5) % 250);
        };
    };
    r.textures.Add("WALL", 64, 64, 0, pattern(0));
    r.textures.Add("FLOOR", 64, 64, flatScale, pattern(40));
    r.textures.Add("CEIL", 48, 48, flatScale, pattern(80));
    r.textures.Add("LOWER", 64, 32, 10, pattern(120));
    r.textures.Add("UPPER", 40, 24, 0, pattern(160));
    r.level.LockTextures();
    for (int k = 0; k < QuorRenderer::kSkyTextures; ++k)
        r.renderer->SetSkyTexture(k, r.textures.Data("PANO" + std::to_string(k)));
}

// Table k maps colour c to (c * 3 + k * 8) mod 256: every shade shows.
inline void UseMixingShades(RenderedLevel& r) {
    std::vector<uint8_t> bytes(QuorShadeTables::kBytes);
    for (int k = 0; k < QuorShadeTables::kTables; ++k)
        for (int c = 0; c < QuorShadeTables::kTableSize; ++c)
            bytes[size_t(k) * QuorShadeTables::kTableSize + size_t(c)] =
                static_cast<uint8_t>(c * 3 + k * 8);
    r.shades.Take(bytes.data());
}
