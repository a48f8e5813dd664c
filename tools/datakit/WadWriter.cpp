/*
 * Builds a small Doom-style level from vertices, lines and sectors and writes it as a PWAD.
 * WadMapBuilder gathers the map parts; its Build turns each convex sector into one subsector, has
 * BuildState::Split arrange the subsectors in a node tree, and adds the blockmap. WadFile then
 * serialises the finished lumps one after another with WadLumpBytes and closes with the directory.
 * PatchWadEntry overwrites a directory entry in the finished bytes. Indices returned by AddVertex
 * and AddSector are what AddLine and AddRoomWalls take, so those calls come first.
 */
#include "WadWriter.h"

#include "ByteWriter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kBlockSize = 128;
// Indexed by the numeric value of WadLump, so the order here has to match the enumerators; WadFile
// walks both with the same counter.
const char* const kLumpNames[kWadLumpCount] = {"THINGS", "LINEDEFS", "SIDEDEFS", "VERTEXES",
                                               "SEGS",   "SSECTORS", "NODES",    "SECTORS",
                                               "REJECT", "BLOCKMAP"};

// 64 bits wide because Side multiplies differences of 16-bit coordinates: 65535 * 65535 does not
// fit in 32 bits.
struct Point {
    int64_t x, y;
};

// Negative: p lies right of the line from a along d.
int64_t Side(Point a, Point d, Point p) {
    // Cross product of d and p - a. With a at (0, 0) and d = (1, 0), the point (0, -1) gives -1,
    // so it is on the right; a point on the line gives 0.
    return (p.x - a.x) * d.y * -1 + (p.y - a.y) * d.x;
}

// Working state of one Build call. It refers to the level being filled rather than copying it, so
// segs appended there are visible here at once, and the level has to outlive it.
struct BuildState {
    const WadLevelLumps& level;
    std::vector<std::vector<int>> subsectorSegs; // seg indices of each subsector
    std::vector<WadNode> nodes;
    std::string* error;

    Point Vertex(int v) const {
        const WadVertex& w = level.vertexes[static_cast<size_t>(v)];
        return {w.x, w.y};
    }
    void Points(int subsector, std::vector<Point>& out) const {
        for (int s : subsectorSegs[static_cast<size_t>(subsector)]) {
            out.push_back(Vertex(level.segs[static_cast<size_t>(s)].start));
            out.push_back(Vertex(level.segs[static_cast<size_t>(s)].end));
        }
    }
    // Returns top, bottom, left, right, the order in which a node's box is written. The set must
    // not be empty, as the first point seeds all four limits; Split calls it only with groups that
    // have members.
    std::array<int16_t, 4> Box(const std::vector<int>& set) const {
        std::vector<Point> points;
        for (int s : set)
            Points(s, points);
        int64_t top = points[0].y, bottom = top, left = points[0].x, right = left;
        for (Point p : points) {
            top = std::max(top, p.y);
            bottom = std::min(bottom, p.y);
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
        return {static_cast<int16_t>(top), static_cast<int16_t>(bottom), static_cast<int16_t>(left),
                static_cast<int16_t>(right)};
    }

    // The child code of the tree over the subsectors, or -1 when they can't be separated.
    int32_t Split(const std::vector<int>& set) {
        // A lone subsector is a leaf, so a level with one sector gets no nodes at all. The code
        // stays in 32 bits while the recursion runs, which keeps -1 apart from the 16-bit child
        // codes.
        if (set.size() == 1)
            return kWadSubsectorChild | set[0];
        // Takes the first wall whose line leaves whole subsectors on both sides; balance is not
        // considered. For square rooms at x 0..128 and 128..256, the shared wall of the first,
        // running from (128, 128) to (128, 0), puts the first room right and the second left. Its
        // outer walls leave the left group empty and are passed over.
        for (int owner : set) {
            for (int s : subsectorSegs[static_cast<size_t>(owner)]) {
                const WadSeg& seg = level.segs[static_cast<size_t>(s)];
                Point a = Vertex(seg.start), b = Vertex(seg.end);
                Point d{b.x - a.x, b.y - a.y};
                std::vector<int> right, left;
                bool cut = false;
                for (int other : set) {
                    std::vector<Point> points;
                    Points(other, points);
                    bool anyRight = false, anyLeft = false;
                    for (Point p : points) {
                        // Points exactly on the line set neither flag, so a room that merely
                        // touches the line is not taken as cut by it.
                        int64_t side = Side(a, d, p);
                        anyRight |= side < 0;
                        anyLeft |= side > 0;
                    }
                    if (anyRight && anyLeft) {
                        cut = true;
                        break;
                    }
                    (anyRight ? right : left).push_back(other);
                }
                // Both groups being non-empty also makes each smaller than the set, which is what
                // ends the recursion.
                if (cut || right.empty() || left.empty())
                    continue;
                // Children are built before their node. A failure in either half ends the whole
                // search, with the error text already set by the deeper call; no other wall is
                // tried here.
                int32_t rightChild = Split(right);
                int32_t leftChild = rightChild < 0 ? -1 : Split(left);
                if (leftChild < 0)
                    return -1;
                WadNode node;
                node.x = static_cast<int16_t>(a.x);
                node.y = static_cast<int16_t>(a.y);
                node.dx = static_cast<int16_t>(d.x);
                node.dy = static_cast<int16_t>(d.y);
                node.rightBox = Box(right);
                node.leftBox = Box(left);
                node.right = static_cast<uint16_t>(rightChild);
                node.left = static_cast<uint16_t>(leftChild);
                // Pushed after both subtrees, so the children's indices are known and the root
                // ends up as the last node, where Doom starts its walk.
                nodes.push_back(node);
                return static_cast<int32_t>(nodes.size() - 1);
            }
        }
        *error = "the rooms can't be separated by the lines of their walls";
        return -1;
    }
};

// Lays a grid of square cells over the bounding box of the vertices and lists the linedefs near
// each cell. The result is the header, one offset per cell, then the lists.
std::vector<int16_t> BuildBlockmap(const WadLevelLumps& level) {
    int16_t minX = 0, minY = 0, maxX = 0, maxY = 0;
    if (!level.vertexes.empty()) {
        minX = maxX = level.vertexes[0].x;
        minY = maxY = level.vertexes[0].y;
    }
    for (const WadVertex& v : level.vertexes) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    // The extra cell holds lines lying on the far edge: x from -64 to 192 gives 256 / 128 + 1 = 3
    // columns, and x = 192 falls in column 2.
    const int columns = (maxX - minX) / kBlockSize + 1;
    const int rows = (maxY - minY) / kBlockSize + 1;
    std::vector<std::vector<int16_t>> cells(static_cast<size_t>(columns * rows));
    for (size_t i = 0; i < level.linedefs.size(); ++i) {
        const WadVertex& a = level.vertexes[static_cast<size_t>(level.linedefs[i].start)];
        const WadVertex& b = level.vertexes[static_cast<size_t>(level.linedefs[i].end)];
        // A line is entered in each cell its bounding rectangle touches, including cells a
        // diagonal does not cross. From the grid origin to (200, 200) it takes columns 0..1 and
        // rows 0..1, four cells.
        int c0 = (std::min(a.x, b.x) - minX) / kBlockSize,
            c1 = (std::max(a.x, b.x) - minX) / kBlockSize;
        int r0 = (std::min(a.y, b.y) - minY) / kBlockSize,
            r1 = (std::max(a.y, b.y) - minY) / kBlockSize;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                cells[static_cast<size_t>(r * columns + c)].push_back(static_cast<int16_t>(i));
    }
    std::vector<int16_t> words = {minX, minY, static_cast<int16_t>(columns),
                                  static_cast<int16_t>(rows)};
    words.resize(4 + cells.size());
    for (size_t c = 0; c < cells.size(); ++c) {
        // The offset is counted in words from the start of the lump and must be read before the
        // list is appended. With two cells the first list starts at word 6; if it is empty it
        // still takes its leading 0 and closing -1, so the second starts at 8.
        words[4 + c] = static_cast<int16_t>(words.size());
        words.push_back(0);
        words.insert(words.end(), cells[c].begin(), cells[c].end());
        words.push_back(-1);
    }
    return words;
}

} // namespace

// Writes the records field by field, so the layout depends on the order of the calls here and not
// on the structs' memory layout.
std::string WadLumpBytes(const WadLevelLumps& level, WadLump lump) {
    ByteWriter w;
    switch (lump) {
    case WadLump::kThings:
        for (const WadThing& t : level.things) {
            for (int16_t v : {t.x, t.y, t.angle, t.type, t.options})
                w.I16(v);
        }
        break;
    case WadLump::kLinedefs:
        for (const WadLinedef& l : level.linedefs) {
            for (int16_t v : {l.start, l.end, l.flags, l.special, l.tag, l.right, l.left})
                w.I16(v);
        }
        break;
    case WadLump::kSidedefs:
        for (const WadSidedef& s : level.sidedefs) {
            w.I16(s.xOffset);
            w.I16(s.yOffset);
            w.FixedText(s.upper, 8);
            w.FixedText(s.lower, 8);
            w.FixedText(s.middle, 8);
            w.I16(s.sector);
        }
        break;
    case WadLump::kVertexes:
        for (const WadVertex& v : level.vertexes) {
            w.I16(v.x);
            w.I16(v.y);
        }
        break;
    case WadLump::kSegs:
        for (const WadSeg& s : level.segs) {
            for (int16_t v : {s.start, s.end, s.angle, s.linedef, s.direction, s.offset})
                w.I16(v);
        }
        break;
    case WadLump::kSubsectors:
        for (const WadSubsector& s : level.subsectors) {
            w.I16(s.count);
            w.I16(s.first);
        }
        break;
    case WadLump::kNodes:
        for (const WadNode& n : level.nodes) {
            for (int16_t v : {n.x, n.y, n.dx, n.dy})
                w.I16(v);
            // The right side precedes the left in both the boxes and the child codes, matching the
            // pairing made in Split.
            for (int16_t v : n.rightBox)
                w.I16(v);
            for (int16_t v : n.leftBox)
                w.I16(v);
            w.U16(n.right);
            w.U16(n.left);
        }
        break;
    case WadLump::kSectors:
        for (const WadSector& s : level.sectors) {
            w.I16(s.floor);
            w.I16(s.ceiling);
            w.FixedText(s.floorTexture, 8);
            w.FixedText(s.ceilingTexture, 8);
            w.I16(s.light);
            w.I16(s.special);
            w.I16(s.tag);
        }
        break;
    // Left without bytes; WadFile still gives it a directory entry, with size 0.
    case WadLump::kReject:
        break;
    case WadLump::kBlockmap:
        for (int16_t v : level.blockmap)
            w.I16(v);
        break;
    }
    return w.Take();
}

// The caller's layout, when given, receives the position and size of each lump and the directory
// offset; otherwise a local one serves, since the directory below is written from it.
std::string WadFile(const WadLevelLumps& level, WadFileLayout* layout) {
    WadFileLayout local;
    WadFileLayout& at = layout != nullptr ? *layout : local;
    ByteWriter w;
    w.Bytes("PWAD");
    // One more than the lumps, for the map marker that leads the directory.
    w.U32(kWadLumpCount + 1);
    w.U32(0); // directory offset, set below
    for (int k = 0; k < kWadLumpCount; ++k) {
        std::string bytes = WadLumpBytes(level, static_cast<WadLump>(k));
        at.position[static_cast<size_t>(k)] = static_cast<uint32_t>(w.Size());
        at.size[static_cast<size_t>(k)] = static_cast<uint32_t>(bytes.size());
        w.Bytes(bytes);
    }
    at.directoryOffset = static_cast<uint32_t>(w.Size());
    // The offset field sits at byte 8, after the 4-byte tag and the 4-byte count, and is known
    // only once the lumps are written.
    w.PatchU32(8, at.directoryOffset);
    // The marker entry has no data. Doom finds a map's lumps by their place after this marker, so
    // they must follow it in the fixed order.
    w.U32(kWadHeaderSize);
    w.U32(0);
    w.FixedText("E1M1", 8);
    for (int k = 0; k < kWadLumpCount; ++k) {
        w.U32(at.position[static_cast<size_t>(k)]);
        w.U32(at.size[static_cast<size_t>(k)]);
        w.FixedText(kLumpNames[k], 8);
    }
    return w.Take();
}

// Entry 0 is the map marker, so lump k is entry k + 1. The file must already hold its header and
// the whole entry; only the directory changes, not the lump data.
void PatchWadEntry(std::string& file, int entry, int32_t position, int32_t size) {
    // The bytes go through uint8_t so that those from 0x80 up are not sign-extended into the
    // offset.
    const size_t directory = static_cast<uint8_t>(file[8]) | static_cast<uint8_t>(file[9]) << 8 |
                             static_cast<uint8_t>(file[10]) << 16 |
                             static_cast<size_t>(static_cast<uint8_t>(file[11])) << 24;
    const size_t at = directory + static_cast<size_t>(entry) * kWadDirectoryEntrySize;
    // Little-endian, lowest byte first; negative values keep their two's complement form, so -1
    // becomes four 0xFF bytes.
    for (int i = 0; i < 4; ++i) {
        file[at + static_cast<size_t>(i)] =
            static_cast<char>((static_cast<uint32_t>(position) >> (8 * i)) & 0xFF);
        file[at + 4 + static_cast<size_t>(i)] =
            static_cast<char>((static_cast<uint32_t>(size) >> (8 * i)) & 0xFF);
    }
}

int WadMapBuilder::AddVertex(int16_t x, int16_t y) {
    mLevel.vertexes.push_back({x, y});
    return static_cast<int>(mLevel.vertexes.size() - 1);
}

int WadMapBuilder::AddSector(const WadSector& sector) {
    mLevel.sectors.push_back(sector);
    return static_cast<int>(mLevel.sectors.size() - 1);
}

// Makes a new sidedef for each side that has a sector, both with the same three textures. A
// negative leftSector gives a one-sided line, with -1 in place of a left sidedef.
int WadMapBuilder::AddLine(int start, int end, int rightSector, int leftSector,
                           const std::string& middle, int16_t flags, int16_t special, int16_t tag,
                           const std::string& upper, const std::string& lower) {
    auto side = [&](int sector) {
        WadSidedef s;
        s.upper = upper;
        s.lower = lower;
        s.middle = middle;
        s.sector = static_cast<int16_t>(sector);
        mLevel.sidedefs.push_back(s);
        return static_cast<int16_t>(mLevel.sidedefs.size() - 1);
    };
    WadLinedef line;
    line.start = static_cast<int16_t>(start);
    line.end = static_cast<int16_t>(end);
    line.flags = flags;
    line.special = special;
    line.tag = tag;
    line.right = side(rightSector);
    line.left = leftSector < 0 ? int16_t{-1} : side(leftSector);
    mLevel.linedefs.push_back(line);
    return static_cast<int>(mLevel.linedefs.size() - 1);
}

// The sector is put on the right of each wall, so the vertices must go clockwise with y pointing
// up; Build rejects the other direction as not convex. The modulo closes the loop: with four
// vertices the last wall runs from 3 to 0.
void WadMapBuilder::AddRoomWalls(const std::vector<int>& vertices, int sector,
                                 const std::string& wall) {
    for (size_t i = 0; i < vertices.size(); ++i)
        AddLine(vertices[i], vertices[(i + 1) % vertices.size()], sector, -1, wall);
}

// Works on a copy, so the builder is unchanged and can be extended and built again. On failure
// *out is left alone and *error is set, so error must not be null.
bool WadMapBuilder::Build(WadLevelLumps* out, std::string* error) const {
    WadLevelLumps level = mLevel;
    level.segs.clear();
    level.subsectors.clear();
    level.nodes.clear();
    BuildState state{level, {}, {}, error};
    for (size_t sector = 0; sector < level.sectors.size(); ++sector) {
        std::vector<int> segs;
        for (size_t i = 0; i < level.linedefs.size(); ++i) {
            const WadLinedef& line = level.linedefs[i];
            // A line yields one seg for each side facing this sector. The left side swaps the
            // ends, so the sector is on the right of all its segs, as the convexity test below
            // relies on.
            for (int direction = 0; direction < 2; ++direction) {
                int16_t sidedef = direction == 0 ? line.right : line.left;
                if (sidedef < 0 || level.sidedefs[static_cast<size_t>(sidedef)].sector !=
                                       static_cast<int16_t>(sector))
                    continue;
                WadSeg seg;
                seg.start = direction == 0 ? line.start : line.end;
                seg.end = direction == 0 ? line.end : line.start;
                seg.linedef = static_cast<int16_t>(i);
                seg.direction = static_cast<int16_t>(direction);
                Point a = state.Vertex(seg.start), b = state.Vertex(seg.end);
                // Scales the angle so that a half turn is 32768: north gives 16384, south -16384.
                // West gives 32768, which does not fit int16_t, so the value goes through int32_t
                // first and wraps to -32768.
                seg.angle = static_cast<int16_t>(static_cast<int32_t>(
                    std::atan2(static_cast<double>(b.y - a.y), static_cast<double>(b.x - a.x)) *
                    32768.0 / std::numbers::pi));
                segs.push_back(static_cast<int>(level.segs.size()));
                level.segs.push_back(seg);
            }
        }
        // Also catches a sector no line refers to, so segs.front() below has an element.
        if (segs.size() < 3) {
            *error = "sector " + std::to_string(sector) + " has fewer than three walls";
            return false;
        }
        // Tests the ends of all the sector's walls against each wall's line. A point on the left
        // means the sector can't be one subsector; 0 is allowed, so a straight wall may be made of
        // several lines.
        for (int s : segs) {
            const WadSeg& seg = level.segs[static_cast<size_t>(s)];
            Point a = state.Vertex(seg.start), b = state.Vertex(seg.end);
            for (int t : segs) {
                for (int v : {level.segs[static_cast<size_t>(t)].start,
                              level.segs[static_cast<size_t>(t)].end}) {
                    if (Side(a, {b.x - a.x, b.y - a.y}, state.Vertex(v)) > 0) {
                        *error = "sector " + std::to_string(sector) + " is not convex";
                        return false;
                    }
                }
            }
        }
        // A first index and a count are enough because the sector's segs were appended without a
        // gap. They are read before the list is moved away in the next statement.
        level.subsectors.push_back(
            {static_cast<int16_t>(segs.size()), static_cast<int16_t>(segs.front())});
        state.subsectorSegs.push_back(std::move(segs));
    }
    // Without this check an empty level would reach Split and be reported as rooms that can't be
    // separated.
    if (level.sectors.empty()) {
        *error = "the level has no sector";
        return false;
    }
    std::vector<int> all(level.subsectors.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<int>(i);
    if (state.Split(all) < 0)
        return false;
    level.nodes = std::move(state.nodes);
    level.blockmap = BuildBlockmap(level);
    *out = std::move(level);
    return true;
}
