// A level read from its resource: the passes in slices, the things, the texture list,
// the queries and the publication to the renderer.
#include "CurrentLevel.h"
#include "MemoryMgr.h"
#include "QuorLevelFixture.h"
#include "Singletons.h"
#include "ThingSprites.h"

#include <cmath>
#include <cstring>

namespace {

// Loads single levels without the cache and checks what the loading passes leave behind. LoadLumps
// reads the resource, then the side, sector and thing passes run in slices until each returns
// true; FillLevel takes a level through them in one call. After that come the queries, light,
// locking of textures, and Publish, which hands the renderer pointers into the level that must
// follow the thing array when it moves. The use counts of the textures show whether names and
// things give back what they took.
constexpr uint16_t kLevel = 3;

class WadLevelTest : public ::testing::Test {
protected:
    // Prepares the resource and the level number but reads nothing yet: the test must call
    // LoadLumps or FillLevel itself. The resource is added before the installation starts.
    void Load(const WadLevelLumps& lumps, uint16_t number = kLevel) {
        install.Add(number, WadFile(lumps));
        install.Start();
        level.SetTextures(&install.textures, &install.names);
        level.SetErrorMgr(&install.reporter);
        level.SetLevel(number);
    }

    // Declared before the level, so it is destroyed after it and the level's texture and reporter
    // pointers stay valid to the end.
    LevelInstall install;
    WadLevel level;
};

// A room of n walls round a circle, with n things in it.
WadLevelLumps RoundRoom(int walls, int things) {
    WadMapBuilder map;
    const int s = map.AddSector({});
    std::vector<int> vertices;
    for (int i = 0; i < walls; ++i) {
        // The angle falls with i, so the walls run clockwise and their right side, the one given
        // the sector, faces into the room.
        const double a = -2.0 * 3.14159265358979 * i / walls; // clockwise
        vertices.push_back(map.AddVertex(static_cast<int16_t>(std::lround(1000 * std::cos(a))),
                                         static_cast<int16_t>(std::lround(1000 * std::sin(a)))));
    }
    // The remainder joins the last wall to the first vertex. The textures repeat as W0, W1, W2, so
    // the number of names stays at three.
    for (int i = 0; i < walls; ++i)
        map.AddLine(vertices[static_cast<size_t>(i)],
                    vertices[static_cast<size_t>((i + 1) % walls)], s, -1,
                    "W" + std::to_string(i % 3));
    // The things stand 10 units apart from the centre outwards, so fewer than 100 of them fit
    // inside the radius of 1000. Type 5 has the sprite "PA01A0".
    for (int i = 0; i < things; ++i)
        map.AddThing({static_cast<int16_t>(i * 10), 0, 0, 5, static_cast<int16_t>(i)});
    WadLevelLumps out;
    std::string error;
    // If the build fails the test fails with the builder's message, yet the function still returns
    // the lumps.
    EXPECT_TRUE(map.Build(&out, &error)) << error;
    return out;
}

// A circle has 256 units and 90 degrees is zero: 45 degrees gives (45 - 90) * 256 / 360 = -32. The
// start angle is the same direction kept within 0 to 255, so -32 becomes 224; 0 degrees is the odd
// one, with 193 where -64 would wrap to 192.
TEST(ThingAngleTest, DegreesTurnIntoStartAndLiveAngles) {
    struct Case {
        int32_t degrees, live, start;
    };
    // East and west come out mirrored against the usual reading of the format.
    for (Case c : {Case{0, -64, 193}, Case{90, 0, 0}, Case{180, 64, 64}, Case{270, 128, 128},
                   Case{45, -32, 224}}) {
        EXPECT_EQ(ThingLiveAngle(c.degrees), c.live) << c.degrees;
        EXPECT_EQ(ThingStartAngle(c.degrees), c.start) << c.degrees;
    }
}

TEST(ThingSpriteTest, RowsGiveTheirNames) {
    struct Case {
        int32_t type;
        const char* name;
    };
    // Rows without a sprite and numbers outside the table, such as -1 and 488, give an empty name
    // instead of an error.
    for (Case c : {Case{0, ""},           Case{1, ""},           Case{4, ""},
                   Case{5, "PA01A0"},     Case{10, "PA06A0"},    Case{11, ""},
                   Case{12, "PB01A0"},    Case{15, "PB03A0"},    Case{22, "PC01A0"},
                   Case{40, "PT02A0"},    Case{52, "PZ02A0"},    Case{73, "RA21A0"},
                   Case{122, "TU02A0"},   Case{132, "ALWA0S0"},  Case{135, "ALXB1S0"},
                   Case{136, "TR03A0"},   Case{144, "10811A0"},  Case{164, "10853A0"},
                   Case{182, "GW019CA0"}, Case{190, "OVR08A0"},  Case{206, "BLANKA0"},
                   Case{207, "DD001A0"},  Case{418, "DD212A0"},  Case{419, "10812A0"},
                   Case{425, "DD213A0"},  Case{434, "BSIGN4A0"}, Case{442, "WHL01A0"},
                   Case{443, "CITY01A0"}, Case{483, "CITY41A0"}, Case{487, "DD222A0"},
                   Case{488, ""},         Case{-1, ""}}) {
        EXPECT_EQ(ThingSpriteName(c.type), c.name) << c.type;
    }
    // Hiding relies on this pair: the row for hidden things must lead to the blank sprite.
    EXPECT_EQ(ThingSpriteName(kHiddenThingRow), kHiddenThingSprite);
}

TEST_F(WadLevelTest, ThingsSpawnWithStartAnglesSpritesAndSkips) {
    Load(TwoRoomLevel());
    FillLevel(level);
    EXPECT_EQ(level.StartX(), 128);
    EXPECT_EQ(level.StartY(), 64);
    EXPECT_EQ(level.StartZ(), TwoRoom::kFloor0);
    EXPECT_EQ(level.StartAngle(), 0);
    // Seven records: the start stays counted, the two skipped ones do not.
    EXPECT_EQ(level.ThingCount(), 5);
    struct Expect {
        int32_t x, y, z, angle;
        int16_t id;
        const char* sprite;
        int32_t subsector;
    };
    // The z values are negated floor heights, and the angles are live angles: 64 is 180 degrees,
    // -64 is 0.
    const Expect expected[] = {{64, 64, 0, -64, 3, "PA01A0", 0},
                               {300, 100, -TwoRoom::kFloor1, 64, 7, "ALWA0S0", 1},
                               {400, 200, -TwoRoom::kFloor1, 128, 9, "", 1},
                               {450, 50, -TwoRoom::kFloor1, -64, 10, "", 1}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        const LevelThing& t = level.Thing(static_cast<int32_t>(i));
        const Expect& e = expected[i];
        EXPECT_EQ(t.inUse, 1);
        EXPECT_EQ(std::vector<int32_t>({t.x, t.y, t.z, t.angle, t.objectId, t.subsector}),
                  std::vector<int32_t>({e.x, e.y, e.z, e.angle, e.id, e.subsector}))
            << i;
        EXPECT_STREQ(t.sprite, e.sprite);
    }
    // The count is 5 but four slots are filled, since the player's start is counted without taking
    // one.
    EXPECT_EQ(level.Thing(4).inUse, 0);
    // Subsector lists in spawning order.
    EXPECT_EQ(level.SubsectorThings(0), 0);
    EXPECT_EQ(level.Thing(0).next, -1);
    EXPECT_EQ(level.SubsectorThings(1), 1);
    EXPECT_EQ(level.Thing(1).next, 2);
    EXPECT_EQ(level.Thing(2).next, 3);
    EXPECT_EQ(level.Thing(3).next, -1);
    EXPECT_EQ(install.textures.UseCount("PA01A0"), 1);
    EXPECT_EQ(install.textures.UseCount("ALWA0S0"), 1);
    // Capacity: seven records and ten spare slots.
    EXPECT_EQ(level.ThingSlots(), 17);
}

TEST_F(WadLevelTest, PassesRunInSlices) {
    // 45 walls and 25 things are too many for one slice, so the side pass and the thing pass take
    // three calls each, while the single sector is done in one.
    Load(RoundRoom(45, 25));
    ASSERT_EQ(level.LoadLumps(), WadLevel::LoadResult::kLoaded);
    // False means that work is left, and the next call goes on from there; the call that finishes
    // returns true.
    EXPECT_FALSE(level.ResolveSideTextures());
    EXPECT_FALSE(level.ResolveSideTextures());
    EXPECT_TRUE(level.ResolveSideTextures());
    EXPECT_TRUE(level.ResolveSectorTextures());
    EXPECT_FALSE(level.SpawnThings());
    EXPECT_FALSE(level.SpawnThings());
    // Counted just before the last slice, so that the difference shows what the end of spawning
    // frees.
    const int before = gMemoryMgr->CountOfType(MemType::Etc_Res);
    EXPECT_TRUE(level.SpawnThings());
    // The THINGS block goes when spawning ends; the level resource stays.
    EXPECT_EQ(gMemoryMgr->CountOfType(MemType::Etc_Res), before - 1);
    EXPECT_EQ(level.ThingCount(), 25);
    EXPECT_EQ(install.textures.UseCount("PA01A0"), 25);
}

TEST_F(WadLevelTest, TextureNamesBecomeListIndices) {
    Load(TwoRoomLevel());
    FillLevel(level);
    const WadLumps& l = level.Lumps();
    // Index 0 means none; the names get 1.. in the order they are met.
    EXPECT_EQ(level.TextureCount(), 5);
    EXPECT_STREQ(level.Texture(1).name, "WALL01");
    EXPECT_STREQ(level.Texture(2).name, "FLOOR1");
    EXPECT_STREQ(level.Texture(3).name, "CEIL1");
    EXPECT_STREQ(level.Texture(4).name, "SKY4");
    // Sidedef 0: upper "-", lower "-", middle "WALL01"; the rest of each name stays.
    EXPECT_EQ(l.Sidedef(0)[WadRecord::kSideUpper], 0);
    // The index replaces the first byte of the name in place, so a name can't be read back from
    // the lump after this pass.
    EXPECT_EQ(l.Sidedef(0)[WadRecord::kSideMiddle], 1);
    EXPECT_EQ(std::memcmp(l.Sidedef(0) + WadRecord::kSideMiddle + 1, "ALL01", 5), 0);
    // The shared line's sides: lower "WALL01", middle "-".
    const WadLine shared = l.Line(2);
    EXPECT_EQ(l.Sidedef(shared.left)[WadRecord::kSideLower], 1);
    EXPECT_EQ(l.Sidedef(shared.left)[WadRecord::kSideMiddle], 0);
    EXPECT_EQ(l.Sector(1)[WadRecord::kSectorCeilingName], 4);
    // The level takes one use per name in its list, however many walls share it: "WALL01" is on
    // several sides and still counts 1.
    for (const char* name : {"WALL01", "FLOOR1", "CEIL1", "SKY4"})
        EXPECT_EQ(install.textures.UseCount(name), 1) << name;
}

TEST_F(WadLevelTest, QueriesAnswerForEveryRoom) {
    Load(TwoRoomLevel());
    FillLevel(level);
    struct Case {
        int32_t x, y, subsector, floor, special;
    };
    // x 255 and 257 lie on either side of the shared wall, so a mistake in choosing the side of
    // the node shows up here.
    for (Case c : {Case{10, 10, 0, TwoRoom::kFloor0, 0}, Case{255, 128, 0, TwoRoom::kFloor0, 0},
                   Case{257, 128, 1, TwoRoom::kFloor1, TwoRoom::kSpecial1},
                   Case{500, 250, 1, TwoRoom::kFloor1, TwoRoom::kSpecial1}}) {
        EXPECT_EQ(level.FindSubsector(c.x, c.y), c.subsector) << c.x;
        EXPECT_EQ(level.GetFloorHeight(c.x, c.y), c.floor) << c.x;
        EXPECT_EQ(level.GetSectorSpecial(c.x, c.y), c.special) << c.x;
    }
    // The result is the linedef's index, or -1 if no line has the tag; callers must test it before
    // using it as an index.
    EXPECT_EQ(level.FindLinedefByTag(TwoRoom::kSharedLineTag), 2);
    EXPECT_EQ(level.FindLinedefByTag(77), -1);
    // An empty level answers without lumps.
    WadLevel empty;
    EXPECT_EQ(empty.FindSubsector(1, 1), 0);
    EXPECT_EQ(empty.GetFloorHeight(1, 1), 0);
    EXPECT_EQ(empty.GetSectorSpecial(1, 1), 0);
}

TEST_F(WadLevelTest, LightGoesToSectorsWithoutTheirOwn) {
    Load(TwoRoomLevel());
    FillLevel(level);
    // The second room brings its own light and must keep it.
    level.SetLight(90);
    EXPECT_EQ(WadI16(level.Lumps().Sector(0) + WadRecord::kSectorLight), 90);
    EXPECT_EQ(WadI16(level.Lumps().Sector(1) + WadRecord::kSectorLight), TwoRoom::kLight1);
}

TEST_F(WadLevelTest, LockingCopiesTextureHeaders) {
    Load(TwoRoomLevel());
    FillLevel(level);
    // Locking fills in the data pointers of the texture list and of the things' sprites; both are
    // null again after unlocking, so they may be used only in between.
    level.LockTextures();
    EXPECT_TRUE(level.TexturesLocked());
    const LevelTexture& wall = level.Texture(1);
    EXPECT_NE(wall.data, nullptr);
    EXPECT_EQ(wall.columnLength, LevelTextures::kColumnLength);
    EXPECT_EQ(wall.columnCount, LevelTextures::kColumnCount);
    EXPECT_EQ(wall.scale, LevelTextures::kScale);
    EXPECT_EQ(wall.masked, 1);
    // The sky flag is set for "SKY4", index 4, and not for the wall.
    EXPECT_EQ(wall.sky, 0);
    EXPECT_EQ(level.Texture(2).masked, 0);
    EXPECT_EQ(level.Texture(4).sky, 1);
    EXPECT_NE(level.Thing(0).texture, nullptr);
    EXPECT_EQ(level.Thing(2).texture, nullptr); // no sprite
    level.UnlockTextures();
    EXPECT_EQ(level.Texture(1).data, nullptr);
    EXPECT_EQ(level.Thing(0).texture, nullptr);
    EXPECT_FALSE(level.TexturesLocked());
    EXPECT_TRUE(install.reporter.reports.empty());
}

TEST_F(WadLevelTest, TextureThatCannotBeLockedIsReportedWithTheLevel) {
    WadLevelLumps lumps = TwoRoomLevel();
    // An unknown name passes the loading steps; the fault shows when the texture's data is asked
    // for.
    lumps.sectors[0].ceilingTexture = "NOSUCH";
    Load(lumps);
    FillLevel(level);
    level.LockTextures();
    // The last report is examined and their number is left open.
    ASSERT_FALSE(install.reporter.reports.empty());
    EXPECT_EQ(install.reporter.reports.back().code, QuorErrorCode::kInternal);
    EXPECT_EQ(install.reporter.reports.back().detail,
              "level 3 (resource 7003): texture \"NOSUCH\"");
    EXPECT_EQ(install.reporter.reports.back().mode, QuorErrorMode::kFatal);
}

TEST_F(WadLevelTest, PublishedLevelFollowsTheThingArray) {
    Load(TwoRoomLevel());
    FillLevel(level);
    // The renderer gets pointers into this level, not copies, so they are good only while the
    // level and its arrays stay where they are.
    level.Publish();
    CurrentLevel& current = TheCurrentLevel();
    EXPECT_EQ(current.owner, &level);
    EXPECT_EQ(current.lumps->SectorCount(), 2);
    EXPECT_EQ(current.textureCount, 5);
    EXPECT_EQ(current.blockmapWords, static_cast<int32_t>(level.Blockmap().size()));
    // Fill every free slot, then one more: the array grows and is published again.
    while (level.ThingSlots() == 17)
        level.NewThingSlot(5, 10, 10);
    // The array grows by ten slots, from 17 to 27.
    EXPECT_EQ(level.ThingSlots(), 27);
    // Growing may move the array, so the published pointer has to be renewed, or the renderer
    // would read freed memory.
    EXPECT_EQ(current.things, &level.Thing(0));
    EXPECT_EQ(current.thingSlots, 27);
    // Unloading the published level leaves nothing behind for the renderer.
    level.Unload(true);
    EXPECT_EQ(current.owner, nullptr);
    EXPECT_EQ(current.things, nullptr);
    // This includes the uses of "PA01A0" taken by the things added in the loop above.
    for (const char* name : {"WALL01", "FLOOR1", "PA01A0", "ALWA0S0"})
        EXPECT_EQ(install.textures.UseCount(name), 0) << name;
}

TEST_F(WadLevelTest, DrawnMarksLiveBesideTheLinedefs) {
    Load(TwoRoomLevel());
    FillLevel(level);
    level.Publish();
    CurrentLevel& current = TheCurrentLevel();
    ASSERT_NE(current.linedefDrawn, nullptr);
    const WadLumps& l = level.Lumps();
    // The marks must lie outside the bytes of LINEDEFS, so that setting one can't change a line.
    EXPECT_TRUE(current.linedefDrawn < l.Linedefs() ||
                current.linedefDrawn >= l.Linedefs() + l.LinedefCount() * WadRecord::kLinedef);
    // Marks every line as drawn, as the renderer may do over time.
    for (int32_t i = 0; i < l.LinedefCount(); ++i)
        current.linedefDrawn[i] = 1;
    // A step line keeps flags exactly 4 however often it is drawn.
    EXPECT_EQ(l.Line(2).flags, 4);
    level.Unload(false);
}

TEST_F(WadLevelTest, SlotsAreReusedAndUnlinked) {
    Load(TwoRoomLevel());
    FillLevel(level);
    // Thing 1 heads the list of subsector 1, so the list must now begin with 2, and the slot and
    // its sprite use are given back.
    level.UnlinkThing(1);
    EXPECT_EQ(level.SubsectorThings(1), 2);
    EXPECT_EQ(level.Thing(1).inUse, 0);
    EXPECT_EQ(install.textures.UseCount("ALWA0S0"), 0);
    // The freed slot 1 is taken before the unused ones further on.
    const int32_t slot = level.NewThingSlot(12, 260, 10);
    EXPECT_EQ(slot, 1);
    // A new slot is in no list until it is linked, so both calls are needed. The list is now 2, 3,
    // 1.
    level.LinkThing(slot, level.FindSubsector(260, 10));
    EXPECT_EQ(level.Thing(3).next, 1); // appended at the tail
    EXPECT_STREQ(level.Thing(1).sprite, "PB01A0");
    EXPECT_EQ(level.Thing(1).z, -TwoRoom::kFloor1);
}

TEST_F(WadLevelTest, MissingResourceIsNotYetLoadable) {
    Load(TwoRoomLevel());
    level.SetLevel(9);
    // A missing resource may still arrive, so this is no error and the caller can try again.
    // kNoLevel has nothing to wait for and is refused with a report.
    EXPECT_EQ(level.LoadLumps(), WadLevel::LoadResult::kNotYet);
    EXPECT_TRUE(install.reporter.reports.empty());
    level.SetLevel(WadLevel::kNoLevel);
    EXPECT_EQ(level.LoadLumps(), WadLevel::LoadResult::kRefused);
    EXPECT_EQ(install.reporter.reports.size(), 1u);
}

} // namespace

namespace {

TEST_F(WadLevelTest, TheDemoLevelLoadsWithItsDoorsEventLineAndThings) {
    // Loaded under its own number instead of the default one.
    Load(DemoLevelLumps(), DemoLevel::kNumber);
    FillLevel(level);
    EXPECT_TRUE(install.reporter.reports.empty());
    EXPECT_EQ(level.Lumps().SectorCount(), 5);
    const int32_t event = level.FindLinedefByTag(DemoLevel::kEventTag);
    // Stops the test on -1, which would be a bad index in the next check.
    ASSERT_GE(event, 0);
    EXPECT_EQ(level.Lumps().Line(event).special, DemoLevel::kEventSpecial);
    // The doors: the middle of the first one, and its lower ceiling.
    EXPECT_EQ(level.FindSubsector(540, 256), 3);
    EXPECT_EQ(level.ThingCount(), 5);
    EXPECT_STREQ(level.Thing(3).sprite, "LTHS01A0");
    EXPECT_EQ(level.StartX(), 256);
}

} // namespace
