// Damaged levels: every count, offset and cross-reference is checked when the lumps are
// read, and a level that fails is refused with an error naming it and the fault.
#include "FatalHook.h"
#include "QuorLevelFixture.h"

#include <functional>

namespace {

// Takes a sound two-room level, breaks it in one place per case and checks that LoadLumps refuses
// it. A case damages either the lumps before they are written, which changes counts, or the bytes
// of the finished file, which breaks an offset, a size or an index while the rest stays intact.
// The error must begin with the level's name and contain the case's reason, and the level must be
// left empty. Two more tests cover the largest counts that still load and a refusal with no
// reporter set.
constexpr uint16_t kLevel = 3;
// Matched at the very start of the report; the resource number is 7000 plus the level.
constexpr const char* kLevelName = "level 3 (resource 7003): ";

// Directory entry of a lump (0 is the "E1M1" marker).
int Entry(WadLump lump) {
    // The lumps count from 0, so SEGS, number 4, is entry 5.
    return static_cast<int>(lump) + 1;
}

// Overwrites two bytes, low byte first, as WAD files store them: -2 becomes FE FF. Both bytes must
// already exist in the file.
void PutI16(std::string& file, size_t at, int16_t v) {
    file[at] = static_cast<char>(v & 0xFF);
    file[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// One way to break a level. Either function may be null, so the caller tests them before the call.
struct Damage {
    const char* name;
    std::function<void(WadLevelLumps&)> lumps;                     // before writing
    std::function<void(std::string&, const WadFileLayout&)> bytes; // after writing
    // Part of the expected message, searched for anywhere in the report.
    const char* reason;
};

// Byte position of a field in a record. The sector of sidedef 5 is at 5 * 30 + 28 = 178 bytes
// after the start of SIDEDEFS.
size_t At(const WadFileLayout& at, WadLump lump, int record, int recordSize, int field) {
    return at.position[static_cast<size_t>(lump)] +
           static_cast<size_t>(record * recordSize + field);
}

const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages = {
        {"no marker", nullptr,
         [](std::string& f, const WadFileLayout& at) { f[at.directoryOffset + 8] = 'X'; },
         "no \"E1M1\" entry"},
        {"directory past the end", nullptr,
         [](std::string& f, const WadFileLayout&) { PutI16(f, 10, 0x7FFF); }, "directory offset"},
        {"lumps missing after the marker", nullptr,
         [](std::string& f, const WadFileLayout&) { f.resize(f.size() - 16); },
         "fewer than ten lumps after \"E1M1\""},
        {"lump past the end", nullptr,
         [](std::string& f, const WadFileLayout& at) {
             // The start stays right and only the size is wrong, so the check has to look at the
             // end of the lump.
             PatchWadEntry(f, Entry(WadLump::kSegs), static_cast<int32_t>(at.position[4]),
                           0x100000);
         },
         "SEGS lies past the end of the level"},
        {"negative lump size", nullptr,
         [](std::string& f, const WadFileLayout& at) {
             // With -28 the computed end lies before the start and still inside the file, so
             // comparing the end with the file size alone would let it pass.
             PatchWadEntry(f, Entry(WadLump::kNodes), static_cast<int32_t>(at.position[6]), -28);
         },
         "NODES lies past the end of the level"},
        {"things run into linedefs", nullptr,
         [](std::string& f, const WadFileLayout& at) {
             // One thing record of 10 bytes too many makes THINGS reach into LINEDEFS.
             PatchWadEntry(f, Entry(WadLump::kThings), static_cast<int32_t>(at.position[0]),
                           static_cast<int32_t>(at.size[0] + 10));
         },
         "THINGS does not end before LINEDEFS"},
        {"lump before linedefs", nullptr,
         [](std::string& f, const WadFileLayout& at) {
             // This range lies inside the file, so only the check of the lump order can refuse it.
             PatchWadEntry(f, Entry(WadLump::kSidedefs), static_cast<int32_t>(at.position[0]), 30);
         },
         "SIDEDEFS lies before LINEDEFS"},
        {"linedef vertex", nullptr,
         [](std::string& f, const WadFileLayout& at) {
             PutI16(f, At(at, WadLump::kLinedefs, 1, 14, 2), 6);
         },
         "linedef 1 names a vertex past VERTEXES"},
        {"linedef right side", nullptr,
         [](std::string& f, const WadFileLayout& at) {
             // -1 means "no side" on the left of a one-sided line, but on the right it is an
             // error: a line needs its front side.
             PutI16(f, At(at, WadLump::kLinedefs, 0, 14, 10), -1);
         },
         "linedef 0 names a sidedef past SIDEDEFS"},
        {"linedef left side", nullptr,
         [](std::string& f, const WadFileLayout& at) {
             PutI16(f, At(at, WadLump::kLinedefs, 2, 14, 12), 8);
         },
         "linedef 2 names a sidedef past SIDEDEFS"},
        {"sidedef sector", nullptr,
         [](std::string& f, const WadFileLayout& at) {
             // The level has sectors 0 and 1, so 2 is the first index past the end.
             PutI16(f, At(at, WadLump::kSidedefs, 5, 30, 28), 2);
         },
         "sidedef 5 names a sector past SECTORS"},
        {"seg vertex", nullptr,
         [](std::string& f, const WadFileLayout& at) {
             // A negative index lies below an upper bound, so the check must catch it too.
             PutI16(f, At(at, WadLump::kSegs, 3, 12, 0), -2);
         },
         "seg 3 names a vertex past VERTEXES"},
        {"seg linedef", nullptr,
         [](std::string& f, const WadFileLayout& at) {
             PutI16(f, At(at, WadLump::kSegs, 4, 12, 6), 7);
         },
         "seg 4 names a linedef past LINEDEFS"},
        {"seg direction", nullptr,
         [](std::string& f, const WadFileLayout& at) {
             // The direction tells which side of the linedef a seg runs along, so only 0 and 1
             // have a meaning.
             PutI16(f, At(at, WadLump::kSegs, 0, 12, 8), 2);
         },
         "seg 0 has direction 2"},
        {"subsector segs", nullptr,
         [](std::string& f, const WadFileLayout& at) {
             // Field 0 is the number of segs; raising it makes the run that starts at the
             // subsector's first seg pass the end of SEGS.
             PutI16(f, At(at, WadLump::kSubsectors, 1, 4, 0), 5);
         },
         "subsector 1 has segs past SEGS"},
        {"subsector without segs", nullptr,
         [](std::string& f, const WadFileLayout& at) {
             // A subsector finds its sector through its segs, so one without segs is refused with
             // the same message as one with too many.
             PutI16(f, At(at, WadLump::kSubsectors, 0, 4, 0), 0);
         },
         "subsector 0 has segs past SEGS"},
        {"node subsector", nullptr,
         [](std::string& f, const WadFileLayout& at) {
             // The high bit marks a child as a subsector and the rest is its number: 0x8002 names
             // subsector 2, and the level has 0 and 1.
             PutI16(f, At(at, WadLump::kNodes, 0, 28, 24), static_cast<int16_t>(0x8002));
         },
         "node 0 names a subsector past SSECTORS"},
        {"node loop", nullptr,
         [](std::string& f, const WadFileLayout& at) {
             // Without the high bit the child is a node, here node 0 itself. Children must come
             // before their parent, so a walk down the tree always reaches lower numbers and ends.
             PutI16(f, At(at, WadLump::kNodes, 0, 28, 26), 0);
         },
         "node 0 names node 0, not one before it"},
        {"blockmap header", nullptr,
         [](std::string& f, const WadFileLayout& at) {
             // The header is four 16-bit words, 8 bytes, so 6 cuts it short.
             PatchWadEntry(f, Entry(WadLump::kBlockmap), static_cast<int32_t>(at.position[9]), 6);
         },
         "BLOCKMAP is shorter than its header"},
        {"blockmap size", nullptr,
         [](std::string& f, const WadFileLayout& at) { PutI16(f, at.position[9] + 6, 100); },
         "BLOCKMAP's offset table runs past the lump"},
        {"blockmap offset", nullptr,
         [](std::string& f, const WadFileLayout& at) {
             // The offsets follow the 8-byte header, two bytes per cell, so cell 3 is at byte 14.
             // They count words, so 30000 means byte 60000.
             PutI16(f, at.position[9] + 8 + 2 * 3, 30000);
         },
         "BLOCKMAP cell 3 points past the lump"},
        {"blockmap end mark", nullptr,
         [](std::string& f, const WadFileLayout& at) {
             // The last word of the lump is the -1 that ends the last cell's list. As 0 it reads
             // as linedef 0, and the list runs off the lump.
             PutI16(f, at.position[9] + at.size[9] - 2, 0);
         },
         "BLOCKMAP cell 14 has no end mark"},
        {"blockmap linedef", nullptr,
         [](std::string& f, const WadFileLayout& at) {
             // Cell 0's offset, in words, put together from unsigned bytes so that a byte of 0x80
             // or more doesn't turn negative.
             const size_t list = static_cast<uint8_t>(f[at.position[9] + 8]) +
                                 (static_cast<uint8_t>(f[at.position[9] + 9]) << 8);
             // A list opens with a 0 word, so its first linedef is one word further on; times 2
             // gives bytes.
             PutI16(f, at.position[9] + 2 * (list + 1), 7);
         },
         "BLOCKMAP cell 0 names a linedef past LINEDEFS"},
        {"too many subsectors",
         [](WadLevelLumps& l) { l.subsectors.resize(4097, l.subsectors[0]); }, nullptr,
         "4097 subsectors, more than 4096"},
        {"too many sectors", [](WadLevelLumps& l) { l.sectors.resize(2501, l.sectors[0]); },
         nullptr, "2501 sectors, more than 2500"},
        {"too many names",
         [](WadLevelLumps& l) {
             // The two rooms use four names, so 124 new ones make 128, one more than allowed.
             for (int i = 0; i < 124; ++i) {
                 WadSector s = l.sectors[0];
                 s.floorTexture = "T" + std::to_string(i);
                 l.sectors.push_back(s);
             }
         },
         nullptr, "128 texture names, more than 127"},
    };
    return damages;
}

TEST(WadLevelRefusalTest, DamagedLevelsAreRefusedByName) {
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.name);
        // Level, file and installation are built anew for each case, so neither damage nor reports
        // carry over.
        WadLevelLumps lumps = TwoRoomLevel();
        if (damage.lumps)
            damage.lumps(lumps);
        WadFileLayout layout;
        std::string file = WadFile(lumps, &layout);
        if (damage.bytes)
            damage.bytes(file, layout);
        LevelInstall install;
        install.Add(kLevel, file);
        install.Start();
        WadLevel level;
        level.SetErrorMgr(&install.reporter);
        level.SetTextures(&install.textures, &install.names);
        level.SetLevel(kLevel);
        EXPECT_EQ(level.LoadLumps(), WadLevel::LoadResult::kRefused);
        // Reading stops at the first fault, so one report is expected; the assertion also guards
        // the accesses to element 0 below.
        ASSERT_EQ(install.reporter.reports.size(), 1u);
        EXPECT_EQ(install.reporter.reports[0].code, QuorErrorCode::kInternal);
        // rfind from position 0 returns 0 only if the text starts with the name.
        EXPECT_EQ(install.reporter.reports[0].detail.rfind(kLevelName, 0), 0u)
            << install.reporter.reports[0].detail;
        EXPECT_NE(install.reporter.reports[0].detail.find(damage.reason), std::string::npos)
            << install.reporter.reports[0].detail;
        EXPECT_FALSE(level.Loaded());
        // The refused lumps must not stay behind half read.
        EXPECT_EQ(level.Lumps().SubsectorCount(), 0);
    }
}

// The edges of the limits are still loadable.
TEST(WadLevelRefusalTest, LevelsAtTheLimitsLoad) {
    WadLevelLumps lumps = TwoRoomLevel();
    lumps.subsectors.resize(4096, lumps.subsectors[0]);
    lumps.sectors.resize(2500, lumps.sectors[0]);
    // Sectors 0 and 1 keep their names, so 4 + 123 makes exactly 127.
    for (int i = 0; i < 123; ++i)
        lumps.sectors[static_cast<size_t>(2 + i)].floorTexture = "T" + std::to_string(i);
    LevelInstall install(4 * 1024 * 1024);
    install.Add(kLevel, WadFile(lumps));
    install.Start();
    WadLevel level;
    level.SetErrorMgr(&install.reporter);
    level.SetTextures(&install.textures, &install.names);
    level.SetLevel(kLevel);
    FillLevel(level);
    EXPECT_TRUE(install.reporter.reports.empty());
    // Index 0 stands for no texture and is counted, so 127 names give 128 entries, the last at
    // 127.
    EXPECT_EQ(level.TextureCount(), 128);
    EXPECT_EQ(level.Texture(127).name[0], 'T');
}

// Without an error reporter a damaged level ends the program.
TEST(WadLevelRefusalTest, WithoutAReporterTheProgramEnds) {
    WadLevelLumps lumps = TwoRoomLevel();
    // Changed before writing, so the file is well formed apart from this one vertex number.
    lumps.linedefs[0].start = 40;
    LevelInstall install;
    install.Add(kLevel, WadFile(lumps));
    install.Start();
    WadLevel level;
    // No reporter and no textures are set; the lumps are refused before textures are needed.
    level.SetLevel(kLevel);
    EXPECT_FATAL(level.LoadLumps(), 255, "linedef 0 names a vertex past VERTEXES");
}

} // namespace
