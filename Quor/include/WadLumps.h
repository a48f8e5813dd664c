// The lumps of one level inside its resource bytes: where each lump's records start and
// how many there are, checked once when the lumps are read so that every count, offset
// and cross-reference that the engine follows stays inside the level. The records are
// read in place, field by field (little-endian); the texture passes and the light level
// write into the SIDEDEFS and SECTORS records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Record sizes and field offsets of the lumps.
namespace WadRecord {
constexpr int kThing = 10;
constexpr int kLinedef = 14;
constexpr int kSidedef = 30;
constexpr int kVertex = 4;
constexpr int kSeg = 12;
constexpr int kSubsector = 4;
constexpr int kNode = 28;
constexpr int kSector = 26;
constexpr int kBlockmapHeader = 8;
constexpr int kNameLength = 8;
// Sidedef texture names, sector flat names.
constexpr int kSideUpper = 4, kSideLower = 12, kSideMiddle = 20, kSideSector = 28;
constexpr int kSectorFloorName = 4, kSectorCeilingName = 12, kSectorLight = 20;
} // namespace WadRecord

// Limits a level must keep: the renderer's per-sector marks, the 12 bits of a subsector
// child and the texture index kept in one signed byte (index 0 means "none").
namespace WadLimit {
constexpr int32_t kSubsectors = 4096;
constexpr int32_t kSectors = 2500;
constexpr int32_t kTextureNames = 127;
} // namespace WadLimit

constexpr uint16_t kNodeSubsectorBit = 0x8000;
constexpr uint16_t kNodeSubsectorMask = 0x0FFF;

inline int16_t WadI16(const uint8_t* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}
inline uint16_t WadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline void WadPutI16(uint8_t* p, int32_t v) {
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

// One linedef, seg, sidedef or sector decoded from its record.
struct WadLine {
    int16_t start, end, flags, special, tag, right, left;
};
struct WadSegment {
    int16_t start, end, angle, linedef, direction, offset;
};

class WadLumps {
public:
    // Finds the "E1M1" entry and the ten lumps after it in the level's bytes and checks
    // them; false with the reason when the level can't be used.
    bool Read(uint8_t* data, size_t size, std::string* why);

    // The file position of LINEDEFS: the THINGS part lies below it, every other lump's
    // data at or above it.
    uint32_t LinedefsPosition() const { return mLinedefsPosition; }
    // Moves every lump pointer but THINGS to a copy of the bytes from LINEDEFS on that
    // starts at rest, and THINGS into the head copy at head.
    void Rebase(uint8_t* head, uint8_t* rest);
    void DropThings() {
        mThings = nullptr;
        mThingCount = 0;
    }

    // Records (index below the count).
    const uint8_t* Thing(int32_t i) const { return mThings + i * WadRecord::kThing; }
    WadLine Line(int32_t i) const;
    uint8_t* Sidedef(int32_t i) const { return mSidedefs + i * WadRecord::kSidedef; }
    int16_t VertexX(int32_t i) const { return WadI16(mVertexes + i * WadRecord::kVertex); }
    int16_t VertexY(int32_t i) const { return WadI16(mVertexes + i * WadRecord::kVertex + 2); }
    WadSegment Seg(int32_t i) const;
    uint8_t* Sector(int32_t i) const { return mSectors + i * WadRecord::kSector; }
    int16_t SidedefSector(int32_t i) const { return WadI16(Sidedef(i) + WadRecord::kSideSector); }
    int16_t SectorFloor(int32_t i) const { return WadI16(Sector(i)); }
    int16_t SectorSpecial(int32_t i) const { return WadI16(Sector(i) + 22); }

    int32_t ThingCount() const { return mThingCount; }
    int32_t LinedefCount() const { return mLinedefCount; }
    int32_t SidedefCount() const { return mSidedefCount; }
    int32_t VertexCount() const { return mVertexCount; }
    int32_t SegCount() const { return mSegCount; }
    int32_t SubsectorCount() const { return mSubsectorCount; }
    int32_t NodeCount() const { return mNodeCount; }
    int32_t SectorCount() const { return mSectorCount; }
    const uint8_t* Subsectors() const { return mSubsectors; }
    const uint8_t* Nodes() const { return mNodes; }
    const uint8_t* Linedefs() const { return mLinedefs; }
    const uint8_t* Vertexes() const { return mVertexes; }
    const uint8_t* Segs() const { return mSegs; }
    uint8_t* Sidedefs() const { return mSidedefs; }
    uint8_t* Sectors() const { return mSectors; }

    // The blockmap lump: its header (origin x, origin y, columns, rows) and its words.
    const int16_t* BlockmapHeader() const { return mBlockmapHeader; }
    const uint8_t* Blockmap() const { return mBlockmap; }
    int32_t BlockmapWords() const { return mBlockmapWords; }

    // The subsector under a point: the BSP walk from the last node (0 with no nodes).
    int32_t FindSubsector(int32_t x, int32_t y) const;
    // The sector on the side of the subsector's first seg's linedef that holds the point,
    // -1 when that side has no sidedef.
    int32_t SectorAt(int32_t x, int32_t y) const;

private:
    bool Check(std::string* why) const;
    bool CheckBlockmap(std::string* why) const;
    bool CheckNames(std::string* why) const;

    uint32_t mLinedefsPosition = 0;
    uint32_t mPositions[10] = {}; // file positions of the lumps after "E1M1"
    uint8_t* mThings = nullptr;
    uint8_t* mLinedefs = nullptr;
    uint8_t* mSidedefs = nullptr;
    uint8_t* mVertexes = nullptr;
    uint8_t* mSegs = nullptr;
    uint8_t* mSubsectors = nullptr;
    uint8_t* mNodes = nullptr;
    uint8_t* mSectors = nullptr;
    uint8_t* mBlockmap = nullptr;
    int32_t mThingCount = 0, mLinedefCount = 0, mSidedefCount = 0, mVertexCount = 0;
    int32_t mSegCount = 0, mSubsectorCount = 0, mNodeCount = 0, mSectorCount = 0;
    int16_t mBlockmapHeader[4] = {};
    int32_t mBlockmapWords = 0;
};
