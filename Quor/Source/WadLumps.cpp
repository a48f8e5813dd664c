/*
 * Finds the ten lumps of a Doom-style level in memory and answers in which subsector or sector a
 * point lies. Read locates the lumps through the directory, keeps pointers into the caller's data
 * and then runs the checks on the indexes between records. The lookups rely on those checks when
 * they follow an index from one record to the next. When THINGS is later split off into a block of
 * its own, Rebase sets the pointers anew.
 */
#include "WadLumps.h"

#include <cstring>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kHeaderSize = 12;
constexpr int kEntrySize = 16;
constexpr int kLumps = 10;
// The order is that of the lumps after the marker entry; the tables of names, record sizes and
// pointers are indexed by it and must keep it.
enum Lump {
    kThings,
    kLinedefs,
    kSidedefs,
    kVertexes,
    kSegs,
    kSubsectors,
    kNodes,
    kSectors,
    kReject,
    kBlockmap
};
const char* const kLumpNames[kLumps] = {"THINGS",   "LINEDEFS", "SIDEDEFS", "VERTEXES", "SEGS",
                                        "SSECTORS", "NODES",    "SECTORS",  "REJECT",   "BLOCKMAP"};
constexpr int kRecordSizes[kLumps] = {WadRecord::kThing,
                                      WadRecord::kLinedef,
                                      WadRecord::kSidedef,
                                      WadRecord::kVertex,
                                      WadRecord::kSeg,
                                      WadRecord::kSubsector,
                                      WadRecord::kNode,
                                      WadRecord::kSector,
                                      1,
                                      2};

// Reads little-endian, byte by byte, so p needs no alignment. The bytes are made unsigned before
// the shift, as a high byte of 0x80 shifted by 24 would not fit a signed int.
int32_t I32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 |
                                static_cast<uint32_t>(p[3]) << 24);
}

bool Fail(std::string* why, const std::string& text) {
    if (why != nullptr)
        *why = text;
    return false;
}

std::string Index(const char* what, int32_t i) {
    return std::string(what) + " " + std::to_string(i);
}

// A texture name of a record: up to eight characters, NUL-terminated.
std::string_view Name(const uint8_t* p) {
    size_t n = 0;
    while (n < WadRecord::kNameLength && p[n] != 0)
        ++n;
    return {reinterpret_cast<const char*>(p), n};
}

} // namespace

// Keeps pointers into data rather than a copy, so data must stay in place until Rebase gives new
// blocks. After a false return the fields may be partly set and must not be used.
bool WadLumps::Read(uint8_t* data, size_t size, std::string* why) {
    *this = WadLumps();
    if (size < kHeaderSize)
        return Fail(why, "shorter than its header");
    const int32_t directory = I32(data + 8);
    if (directory < 0 || static_cast<size_t>(directory) > size)
        return Fail(why, "directory offset " + std::to_string(directory) + " past the end");
    // The marker entry, then the ten lumps by position.
    const size_t entries = (size - static_cast<size_t>(directory)) / kEntrySize;
    size_t marker = entries;
    for (size_t e = 0; e < entries; ++e) {
        const uint8_t* name = data + directory + e * kEntrySize + 8;
        // Compares the full eight bytes, so a name such as "E1M10" does not match.
        if (std::memcmp(name, "E1M1", 4) == 0 && std::memcmp(name + 4, "\0\0\0\0", 4) == 0) {
            marker = e;
            break;
        }
    }
    if (marker == entries)
        return Fail(why, "no \"E1M1\" entry");
    if (entries - marker - 1 < kLumps)
        return Fail(why, "fewer than ten lumps after \"E1M1\"");
    int32_t counts[kLumps];
    uint32_t sizes[kLumps];
    for (int k = 0; k < kLumps; ++k) {
        const uint8_t* entry =
            data + directory + (marker + 1 + static_cast<size_t>(k)) * kEntrySize;
        const int32_t position = I32(entry), bytes = I32(entry + 4);
        if (position < 0 || bytes < 0 || static_cast<size_t>(position) > size ||
            static_cast<size_t>(bytes) > size - static_cast<size_t>(position))
            return Fail(why, std::string(kLumpNames[k]) + " lies past the end of the level");
        mPositions[k] = static_cast<uint32_t>(position);
        sizes[k] = static_cast<uint32_t>(bytes);
        // A partial record at the end is not counted: 9 bytes of BLOCKMAP give 4 words.
        counts[k] = bytes / kRecordSizes[k];
    }
    // THINGS is split off at LINEDEFS: it must lie wholly below it, the rest at or above.
    mLinedefsPosition = mPositions[kLinedefs];
    if (sizes[kThings] > 0 && mPositions[kThings] + sizes[kThings] > mLinedefsPosition)
        return Fail(why, "THINGS does not end before LINEDEFS");
    for (int k = kLinedefs + 1; k < kLumps; ++k) {
        if (sizes[k] > 0 && mPositions[k] < mLinedefsPosition)
            return Fail(why, std::string(kLumpNames[k]) + " lies before LINEDEFS");
    }
    uint8_t** pointers[kLumps] = {&mThings,     &mLinedefs, &mSidedefs, &mVertexes, &mSegs,
                                  &mSubsectors, &mNodes,    &mSectors,  nullptr,    &mBlockmap};
    for (int k = 0; k < kLumps; ++k) {
        if (pointers[k] != nullptr)
            *pointers[k] = data + mPositions[k];
    }
    mThingCount = counts[kThings];
    mLinedefCount = counts[kLinedefs];
    mSidedefCount = counts[kSidedefs];
    mVertexCount = counts[kVertexes];
    mSegCount = counts[kSegs];
    mSubsectorCount = counts[kSubsectors];
    mNodeCount = counts[kNodes];
    mSectorCount = counts[kSectors];
    mBlockmapWords = counts[kBlockmap];
    if (sizes[kBlockmap] < WadRecord::kBlockmapHeader)
        return Fail(why, "BLOCKMAP is shorter than its header");
    for (int i = 0; i < 4; ++i)
        mBlockmapHeader[i] = WadI16(mBlockmap + 2 * i);
    // Comes last, because the checks read through the pointers and counts set above.
    return Check(why);
}

bool WadLumps::Check(std::string* why) const {
    // At least one is needed: FindSubsector answers 0 when there are no nodes, and SectorAt reads
    // that subsector.
    if (mSubsectorCount == 0)
        return Fail(why, "no subsectors");
    if (mSubsectorCount > WadLimit::kSubsectors)
        return Fail(why, std::to_string(mSubsectorCount) + " subsectors, more than " +
                             std::to_string(WadLimit::kSubsectors));
    if (mSectorCount > WadLimit::kSectors)
        return Fail(why, std::to_string(mSectorCount) + " sectors, more than " +
                             std::to_string(WadLimit::kSectors));
    for (int32_t i = 0; i < mLinedefCount; ++i) {
        WadLine l = Line(i);
        if (l.start < 0 || l.start >= mVertexCount || l.end < 0 || l.end >= mVertexCount)
            return Fail(why, Index("linedef", i) + " names a vertex past VERTEXES");
        // The right side must exist, while -1 on the left means that the linedef has none.
        if (l.right < 0 || l.right >= mSidedefCount || l.left < -1 || l.left >= mSidedefCount)
            return Fail(why, Index("linedef", i) + " names a sidedef past SIDEDEFS");
    }
    for (int32_t i = 0; i < mSidedefCount; ++i) {
        const int16_t sector = SidedefSector(i);
        if (sector < 0 || sector >= mSectorCount)
            return Fail(why, Index("sidedef", i) + " names a sector past SECTORS");
    }
    for (int32_t i = 0; i < mSegCount; ++i) {
        WadSegment s = Seg(i);
        if (s.start < 0 || s.start >= mVertexCount || s.end < 0 || s.end >= mVertexCount)
            return Fail(why, Index("seg", i) + " names a vertex past VERTEXES");
        if (s.linedef < 0 || s.linedef >= mLinedefCount)
            return Fail(why, Index("seg", i) + " names a linedef past LINEDEFS");
        if (s.direction != 0 && s.direction != 1)
            return Fail(why, Index("seg", i) + " has direction " + std::to_string(s.direction));
    }
    for (int32_t i = 0; i < mSubsectorCount; ++i) {
        const int32_t count = WadI16(mSubsectors + i * WadRecord::kSubsector);
        const int32_t first = WadI16(mSubsectors + i * WadRecord::kSubsector + 2);
        // The count must be at least 1 because SectorAt takes the first seg. With first 5 and
        // count 3 the segs are 5, 6 and 7, so SEGS must hold at least 8.
        if (count < 1 || first < 0 || first + count > mSegCount)
            return Fail(why, Index("subsector", i) + " has segs past SEGS");
    }
    for (int32_t i = 0; i < mNodeCount; ++i) {
        for (int side = 0; side < 2; ++side) {
            // The two children stand at bytes 24 and 26. Node 0 has no node before it, so both of
            // its children must be subsectors.
            const uint16_t child = WadU16(mNodes + i * WadRecord::kNode + 24 + 2 * side);
            if ((child & kNodeSubsectorBit) != 0) {
                if ((child & kNodeSubsectorMask) >= mSubsectorCount)
                    return Fail(why, Index("node", i) + " names a subsector past SSECTORS");
            } else if (child >= i) {
                // Children come before their parent, so the walk from the last node ends.
                return Fail(why, Index("node", i) + " names node " + std::to_string(child) +
                                     ", not one before it");
            }
        }
    }
    return CheckBlockmap(why) && CheckNames(why);
}

bool WadLumps::CheckBlockmap(std::string* why) const {
    const int32_t columns = mBlockmapHeader[2], rows = mBlockmapHeader[3];
    if (columns < 0 || rows < 0)
        return Fail(why, "BLOCKMAP has a negative size");
    const int64_t cells = static_cast<int64_t>(columns) * rows;
    // The four header words come before the table: 3 columns by 2 rows need 10 words.
    if (4 + cells > mBlockmapWords)
        return Fail(why, "BLOCKMAP's offset table runs past the lump");
    // Cells may share a list: each list is walked once.
    std::vector<bool> checked(static_cast<size_t>(mBlockmapWords));
    for (int64_t c = 0; c < cells; ++c) {
        const int32_t offset = WadI16(mBlockmap + (4 + c) * 2);
        if (offset < 0 || offset >= mBlockmapWords)
            return Fail(why, "BLOCKMAP cell " + std::to_string(c) + " points past the lump");
        if (checked[static_cast<size_t>(offset)])
            continue;
        checked[static_cast<size_t>(offset)] = true;
        // The first word of a list is passed over without a test; the linedefs start after it.
        int32_t w = offset + 1;
        for (;; ++w) {
            if (w >= mBlockmapWords)
                return Fail(why, "BLOCKMAP cell " + std::to_string(c) + " has no end mark");
            const int16_t line = WadI16(mBlockmap + w * 2);
            if (line == -1)
                break;
            if (line < 0 || line >= mLinedefCount)
                return Fail(why, "BLOCKMAP cell " + std::to_string(c) +
                                     " names a linedef past LINEDEFS");
        }
    }
    return true;
}

// Counts distinct names the way WadLevel::ResolveName will, leaving out those that start with '-',
// so that its list cannot overflow. It must run before that method writes indexes over the names.
bool WadLumps::CheckNames(std::string* why) const {
    std::unordered_set<std::string_view> names;
    auto add = [&](const uint8_t* name) {
        if (name[0] != '-')
            names.insert(Name(name));
    };
    for (int32_t i = 0; i < mSidedefCount; ++i) {
        for (int at : {WadRecord::kSideUpper, WadRecord::kSideLower, WadRecord::kSideMiddle})
            add(Sidedef(i) + at);
    }
    for (int32_t i = 0; i < mSectorCount; ++i) {
        for (int at : {WadRecord::kSectorFloorName, WadRecord::kSectorCeilingName})
            add(Sector(i) + at);
    }
    if (names.size() > static_cast<size_t>(WadLimit::kTextureNames))
        return Fail(why, std::to_string(names.size()) + " texture names, more than " +
                             std::to_string(WadLimit::kTextureNames));
    return true;
}

// The head block holds the data from offset 0 and rest begins at LINEDEFS, so offsets in rest are
// reduced by mLinedefsPosition: with LINEDEFS at 500, SEGS at 1200 is found at rest + 700.
void WadLumps::Rebase(uint8_t* head, uint8_t* rest) {
    mThings = head + mPositions[kThings];
    // This array and lumps below pair up by position; a change to one needs the same change to the
    // other.
    uint8_t** pointers[] = {&mLinedefs,   &mSidedefs, &mVertexes, &mSegs,
                            &mSubsectors, &mNodes,    &mSectors,  &mBlockmap};
    const int lumps[] = {kLinedefs,   kSidedefs, kVertexes, kSegs,
                         kSubsectors, kNodes,    kSectors,  kBlockmap};
    for (size_t i = 0; i < std::size(lumps); ++i)
        *pointers[i] = rest + (mPositions[lumps[i]] - mLinedefsPosition);
}

WadLine WadLumps::Line(int32_t i) const {
    const uint8_t* p = mLinedefs + i * WadRecord::kLinedef;
    return {WadI16(p),     WadI16(p + 2),  WadI16(p + 4), WadI16(p + 6),
            WadI16(p + 8), WadI16(p + 10), WadI16(p + 12)};
}

WadSegment WadLumps::Seg(int32_t i) const {
    const uint8_t* p = mSegs + i * WadRecord::kSeg;
    return {WadI16(p), WadI16(p + 2), WadI16(p + 4), WadI16(p + 6), WadI16(p + 8), WadI16(p + 10)};
}

// Walks the node tree from the last node, its root, down to a subsector. The walk ends because
// Check lets a node name only nodes before it. Without nodes the answer is subsector 0.
int32_t WadLumps::FindSubsector(int32_t x, int32_t y) const {
    if (mNodeCount == 0)
        return 0;
    int32_t node = mNodeCount - 1;
    for (;;) {
        const uint8_t* n = mNodes + node * WadRecord::kNode;
        // The sign tells on which side of the node's line the point lies. For a line from (0, 0)
        // along (0, 64), the point (10, 0) gives 64 * (0 - 10) = -640 and takes the child at 24; a
        // point on the line gives 0 and takes the one at 26.
        const int64_t side =
            (static_cast<int64_t>(y) - WadI16(n + 2)) * WadI16(n + 4) +
            static_cast<int64_t>(WadI16(n + 6)) * (WadI16(n) - static_cast<int64_t>(x));
        const uint16_t child = WadU16(n + (side < 0 ? 24 : 26));
        if ((child & kNodeSubsectorBit) != 0)
            return child & kNodeSubsectorMask;
        node = child;
    }
}

// Takes the linedef of the subsector's first seg and asks on which side of it the point lies; the
// sidedef on that side names the sector. The level must have a subsector, which the callers in
// WadLevel test first.
int32_t WadLumps::SectorAt(int32_t x, int32_t y) const {
    const int32_t subsector = FindSubsector(x, y);
    const WadSegment seg = Seg(WadI16(mSubsectors + subsector * WadRecord::kSubsector + 2));
    const WadLine line = Line(seg.linedef);
    // The linedef along its own direction: a seg against it starts at the linedef's end.
    const int32_t a = seg.direction == 1 ? seg.end : seg.start;
    const int32_t b = seg.direction == 1 ? seg.start : seg.end;
    // With a at (0, 0) and b at (0, 64), the point (10, 32) gives 0 * 32 - 64 * 10 = -640, so the
    // right sidedef is taken.
    const int64_t cross =
        static_cast<int64_t>(VertexX(b) - VertexX(a)) * (static_cast<int64_t>(y) - VertexY(a)) -
        static_cast<int64_t>(VertexY(b) - VertexY(a)) * (static_cast<int64_t>(x) - VertexX(a));
    const int32_t sidedef = cross < 0 ? line.right : line.left;
    // The left side is -1 on a linedef that has none, so a point there, or exactly on the line,
    // gets no sector.
    if (sidedef < 0 || sidedef >= mSidedefCount)
        return -1;
    return SidedefSector(sidedef);
}
