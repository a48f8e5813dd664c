// The WAD writer and its node builder against the engine's lump reader.
#include "WadWriter.h"
#include "DemoLevels.h"
#include "FRPRecordRegistry.h"
#include "QuorWorldRecords.h"
#include "TableMgr.h"
#include "WadLumps.h"
#include "WorldMgr.h"
#include "WorldTableFixture.h"
#include "WorldTableWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds small levels, serialises them with WadFile and parses the bytes with WadLumps, so that
// writer and reader are checked against each other. ReadLevel makes that trip in its constructor
// and keeps the bytes beside the lumps, so they stay alive as long as the reader that was given
// their address. A test has to check ok before it uses lumps, and why holds the reason for a
// failure. Other tests look at the builder's output or its refusals directly, and the last one
// sends a level record through a world table.
struct ReadLevel {
    std::string bytes;
    WadLumps lumps;
    std::string why;
    bool ok = false;
    explicit ReadLevel(const WadLevelLumps& level) : bytes(WadFile(level)) {
        ok = lumps.Read(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size(), &why);
    }
};

TEST(WadWriterTest, LumpsComeBackRecordByRecord) {
    const WadLevelLumps level = TwoRoomLevel();
    ReadLevel read(level);
    ASSERT_TRUE(read.ok) << read.why;
    const WadLumps& l = read.lumps;
    ASSERT_EQ(l.ThingCount(), static_cast<int32_t>(level.things.size()));
    // Two four-walled rooms share one wall: 4 + 4 - 1 = 7 lines and 4 + 4 - 2 = 6 vertices. The
    // shared line has a side in both rooms, so there are 6 + 2 = 8 sides, with one seg for each.
    ASSERT_EQ(l.LinedefCount(), 7);
    ASSERT_EQ(l.SidedefCount(), 8);
    ASSERT_EQ(l.VertexCount(), 6);
    ASSERT_EQ(l.SectorCount(), 2);
    ASSERT_EQ(l.SubsectorCount(), 2);
    ASSERT_EQ(l.NodeCount(), 1);
    ASSERT_EQ(l.SegCount(), 8);
    for (int32_t i = 0; i < l.LinedefCount(); ++i) {
        const WadLinedef& w = level.linedefs[static_cast<size_t>(i)];
        const WadLine r = l.Line(i);
        EXPECT_EQ(
            std::vector<int16_t>({r.start, r.end, r.flags, r.special, r.tag, r.right, r.left}),
            std::vector<int16_t>({w.start, w.end, w.flags, w.special, w.tag, w.right, w.left}));
    }
    for (int32_t i = 0; i < l.SegCount(); ++i) {
        const WadSeg& w = level.segs[static_cast<size_t>(i)];
        const WadSegment r = l.Seg(i);
        EXPECT_EQ(std::vector<int16_t>({r.start, r.end, r.angle, r.linedef, r.direction}),
                  std::vector<int16_t>({w.start, w.end, w.angle, w.linedef, w.direction}));
    }
    // A sidedef record starts with two 16-bit offsets and two 8-byte texture names, so the middle
    // texture's name is at 2 + 2 + 8 + 8 = 20. Six characters are compared, which leaves out the
    // padding.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(l.Sidedef(0) + 20), 6), "WALL01");
    EXPECT_EQ(l.SidedefSector(7), 1);
    EXPECT_EQ(l.SectorFloor(1), TwoRoom::kFloor1);
    EXPECT_EQ(l.SectorSpecial(1), TwoRoom::kSpecial1);
    // A thing is a row of 16-bit fields, x, y, angle, type and flags, so byte 6 is the type.
    EXPECT_EQ(WadI16(l.Thing(4) + 6), 132);
    EXPECT_EQ(l.BlockmapHeader()[0], 0);
    EXPECT_EQ(l.BlockmapHeader()[2], 5); // 512 / 128 + 1 columns
    EXPECT_EQ(l.BlockmapHeader()[3], 3);
}

// Every point inside a room finds that room's subsector and sector, through the nodes
// the builder made (children before parents, the root last).
TEST(WadWriterTest, NodesFindTheRoomOfEveryPoint) {
    const WadLevelLumps levels[] = {TwoRoomLevel(), DemoLevelLumps()};
    for (const WadLevelLumps& level : levels) {
        ReadLevel read(level);
        ASSERT_TRUE(read.ok) << read.why;
        for (size_t s = 0; s < level.subsectors.size(); ++s) {
            // The centre of the subsector's seg vertices lies inside its convex room.
            int64_t x = 0, y = 0, n = 0;
            // The segs of a closed room start at each corner once, so averaging the start vertices
            // gives a point inside. Corners 0, 0, 64 and 64 on one axis give 128 / 4 = 32.
            for (int k = 0; k < level.subsectors[s].count; ++k) {
                const WadSeg& seg = level.segs[static_cast<size_t>(level.subsectors[s].first + k)];
                x += level.vertexes[static_cast<size_t>(seg.start)].x;
                y += level.vertexes[static_cast<size_t>(seg.start)].y;
                ++n;
            }
            const int32_t cx = static_cast<int32_t>(x / n), cy = static_cast<int32_t>(y / n);
            EXPECT_EQ(read.lumps.FindSubsector(cx, cy), static_cast<int32_t>(s)) << cx << "," << cy;
            // This holds because both levels have one subsector per sector, in the same order.
            EXPECT_EQ(read.lumps.SectorAt(cx, cy), static_cast<int32_t>(s));
        }
    }
}

TEST(WadWriterTest, BlockmapCellsListTheLinesThatCrossThem) {
    const WadLevelLumps level = TwoRoomLevel();
    const std::vector<int16_t>& words = level.blockmap;
    const int columns = words[2];
    // Cell (2, 0) holds x 256..383 near y 0: the shared line (2) and the south walls 3, 6.
    const int cell = 2;
    std::vector<int16_t> lines;
    // Four header words come first, then one list position per cell, counted in words. Each list
    // opens with a 0 that is no line number, hence the + 1, and ends at -1.
    for (size_t w = static_cast<size_t>(words[4 + cell]) + 1; words[w] != -1; ++w)
        lines.push_back(words[w]);
    EXPECT_EQ(lines, (std::vector<int16_t>{2, 3, 6}));
    EXPECT_EQ(columns, 5);
}

TEST(WadWriterTest, BuilderRefusesRoomsItCannotUse) {
    WadMapBuilder concave;
    const int s = concave.AddSector({});
    const int a = concave.AddVertex(0, 0), b = concave.AddVertex(0, 200),
              c = concave.AddVertex(100, 50), d = concave.AddVertex(200, 200),
              e = concave.AddVertex(200, 0);
    // The corner c at (100, 50) dips into the room: the walls turn left there and right at the
    // corners beside it, so no single subsector can hold the room.
    concave.AddRoomWalls({a, b, c, d, e}, s, "W");
    WadLevelLumps out;
    std::string error;
    EXPECT_FALSE(concave.Build(&out, &error));
    EXPECT_EQ(error, "sector 0 is not convex");

    WadMapBuilder open;
    const int t = open.AddSector({});
    // The -1 means no sector on the left. The two AddVertex calls may run in either order, which
    // does not matter here because one wall is too few whichever way it points.
    open.AddLine(open.AddVertex(0, 0), open.AddVertex(0, 10), t, -1, "W");
    EXPECT_FALSE(open.Build(&out, &error));
    EXPECT_EQ(error, "sector 0 has fewer than three walls");
}

TEST(WadWriterTest, OneRoomNeedsNoNode) {
    WadMapBuilder map;
    const int s = map.AddSector({});
    // Calls inside braces run from left to right, so the corners are numbered 0 to 3 in the order
    // the walls need.
    map.AddRoomWalls(
        {map.AddVertex(0, 0), map.AddVertex(0, 64), map.AddVertex(64, 64), map.AddVertex(64, 0)}, s,
        "W");
    WadLevelLumps level;
    std::string error;
    ASSERT_TRUE(map.Build(&level, &error)) << error;
    EXPECT_TRUE(level.nodes.empty());
    ReadLevel read(level);
    ASSERT_TRUE(read.ok) << read.why;
    // Without nodes there is nothing to descend, so even a point far outside the room lands in
    // subsector 0.
    EXPECT_EQ(read.lumps.FindSubsector(10000, -10000), 0);
    EXPECT_EQ(read.lumps.SectorAt(32, 32), 0);
}

} // namespace

namespace {

class DemoLevelRecordTest : public WorldTableFixture {};

// The demo installation's level record, as its table stores it, reads back as the
// engine's level record.
TEST_F(DemoLevelRecordTest, TheRecordReadsBackWithItsEventLineAndSky) {
    // The record types are registered before the lookup, so that Find can make a QuorLevelRecord
    // from the stored type number.
    FRPRegisterWorldRecords();
    std::string error;
    ASSERT_TRUE(WriteWorldTable(
        ReadOnlyFolder(), "WORLD",
        {{DemoLevel::kNumber, DemoLevel::kLevelRecordType, DemoLevelRecord()}}, &error))
        << error;
    std::unique_ptr<WorldMgr> table(GetWorldMgr(ReadOnly("WORLD.WDB").c_str(), 1, 100));
    ASSERT_NE(table, nullptr);
    std::unique_ptr<AbsGLWorldRecord> record(table->Find(DemoLevel::kNumber));
    ASSERT_NE(record, nullptr);
    // The cast below is unchecked, so a record of another type has to stop the test here.
    ASSERT_EQ(record->TypeId(), QuorLevelRecord::kTypeId);
    auto* level = static_cast<QuorLevelRecord*>(record.get());
    EXPECT_EQ(level->mKey, DemoLevel::kNumber);
    ASSERT_NE(level->FindEventLine(DemoLevel::kEventTag), nullptr);
    EXPECT_EQ(level->FindEventLine(DemoLevel::kEventTag)->mObjectId, DemoLevel::kEventObject);
    ASSERT_NE(level->TextureNameAt(0), nullptr);
    EXPECT_EQ(level->TextureNameAt(0)->Name(), DemoLevel::kSky);
    EXPECT_EQ(level->Size(), static_cast<int>(DemoLevelRecord().size()));
}

} // namespace
