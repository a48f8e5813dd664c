// WAD levels for tests and the demo installation: the lump records of one level, the file
// that holds them (header, the lumps' data in reading order, then the directory with the
// "E1M1" marker and the ten lumps after it), and a map builder that derives the segs,
// subsectors, nodes and blockmap of a level whose sectors are convex rooms.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct WadThing {
    int16_t x = 0, y = 0, angle = 0, type = 0, options = 0;
};
struct WadLinedef {
    int16_t start = 0, end = 0, flags = 0, special = 0, tag = 0, right = 0, left = -1;
};
struct WadSidedef {
    int16_t xOffset = 0, yOffset = 0;
    std::string upper = "-", lower = "-", middle = "-";
    int16_t sector = 0;
};
struct WadVertex {
    int16_t x = 0, y = 0;
};
struct WadSeg {
    int16_t start = 0, end = 0, angle = 0, linedef = 0, direction = 0, offset = 0;
};
struct WadSubsector {
    int16_t count = 0, first = 0;
};
// A child with the top bit set is a subsector (index in the low 12 bits).
constexpr uint16_t kWadSubsectorChild = 0x8000;
struct WadNode {
    int16_t x = 0, y = 0, dx = 0, dy = 0;
    std::array<int16_t, 4> rightBox{}, leftBox{}; // top, bottom, left, right
    uint16_t right = 0, left = 0;
};
struct WadSector {
    int16_t floor = 0, ceiling = 128;
    std::string floorTexture = "-", ceilingTexture = "-";
    int16_t light = 255, special = 0, tag = 0;
};

struct WadLevelLumps {
    std::vector<WadThing> things;
    std::vector<WadLinedef> linedefs;
    std::vector<WadSidedef> sidedefs;
    std::vector<WadVertex> vertexes;
    std::vector<WadSeg> segs;
    std::vector<WadSubsector> subsectors;
    std::vector<WadNode> nodes;
    std::vector<WadSector> sectors;
    std::vector<int16_t> blockmap; // the whole lump: header of four words, offsets, lists
};

// The lumps after the "E1M1" marker, in directory order.
enum class WadLump : int {
    kThings,
    kLinedefs,
    kSidedefs,
    kVertexes,
    kSegs,
    kSubsectors,
    kNodes,
    kSectors,
    kReject,
    kBlockmap,
};
constexpr int kWadLumpCount = 10;
constexpr int kWadHeaderSize = 12;
constexpr int kWadDirectoryEntrySize = 16;

// One lump's bytes, record by record.
std::string WadLumpBytes(const WadLevelLumps& level, WadLump lump);

// The file of a level. The lump data follows the header in directory order and the
// directory comes last. Directory entry k (0 the marker) is at DirectoryOffset + 16 k.
struct WadFileLayout {
    uint32_t directoryOffset = 0;
    std::array<uint32_t, kWadLumpCount> position{};
    std::array<uint32_t, kWadLumpCount> size{};
};
std::string WadFile(const WadLevelLumps& level, WadFileLayout* layout = nullptr);
// Rewrites directory entry k's position and size (k 0 is the marker): damaged levels.
void PatchWadEntry(std::string& file, int entry, int32_t position, int32_t size);

// A level built from convex rooms. Every sector's segs must bound one convex region with
// the region on their right (linedefs run clockwise round the right sector), and the
// rooms must be separable by the lines of their own segs; Build fails otherwise.
class WadMapBuilder {
public:
    int AddVertex(int16_t x, int16_t y);
    int AddSector(const WadSector& sector);
    // A linedef with a right sidedef in rightSector and, when leftSector is not -1, a left
    // sidedef in it; the textures go to both sidedefs.
    int AddLine(int start, int end, int rightSector, int leftSector = -1,
                const std::string& middle = "-", int16_t flags = 0, int16_t special = 0,
                int16_t tag = 0, const std::string& upper = "-", const std::string& lower = "-");
    // A closed room: consecutive vertices (clockwise) joined by one-sided walls.
    void AddRoomWalls(const std::vector<int>& vertices, int sector, const std::string& wall);
    void AddThing(const WadThing& thing) { mLevel.things.push_back(thing); }
    WadLinedef& Line(int index) { return mLevel.linedefs[static_cast<size_t>(index)]; }

    // Segs (one subsector per sector, in sector order), nodes and the blockmap; false with
    // a message when a sector is not convex or the rooms can't be separated.
    bool Build(WadLevelLumps* out, std::string* error) const;

private:
    WadLevelLumps mLevel;
};
