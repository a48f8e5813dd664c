// Damaged maps, volumes and patch files end with a fatal error that names the file.
#include "ByteWriter.h"
#include "FatalHook.h"
#include "ResTestFiles.h"

class ResDamage : public ResFilesTest {
protected:
    void SetUp() override {
        ResFilesTest::SetUp();
        SetKey("resMap", {Dir("RES")});
        SetKey("patchDir", {Dir("PATCH")});
    }
    void WriteSet(const std::string& map, const std::string& volume) {
        Write(Path("RES") / "RESMAP.000", map);
        Write(Path("RES") / "RESZIL.000", volume);
    }
};

TEST_F(ResDamage, DamagedMapsAreRefused) {
    auto map = [](std::initializer_list<uint32_t> dir, size_t tail) {
        ByteWriter w;
        for (uint32_t v : dir) {
            w.U8(v >> 16);
            w.U16(v & 0xFFFF);
        }
        w.Fill(tail);
        return w.Take();
    };
    struct Case {
        std::string bytes;
        const char* what;
    } cases[] = {
        {map({0x000006, 0xFF0050}, 6), "out of range"},  // section end past the end
        {map({0x000002, 0xFF000C}, 6), "out of range"},  // section inside the directory
        {map({0x000006, 0xFF000B}, 5), "whole records"}, // a partial record
        {map({0x000006}, 6), "no end"},                  // no terminator
        {std::string(), "no end"},                       // empty file
        {map({0x000006, 0xFF000C}, 0x10000), "64 KB"},   // too long
    };
    for (const Case& c : cases) {
        WriteSet(c.bytes, std::string(100, '\0'));
        EXPECT_FATAL(ResVolumes::Get().OpenVolume(0), 255, "RESMAP.000");
        EXPECT_FATAL(ResVolumes::Get().OpenVolume(0), 255, c.what);
    }
    // The same checks hold for the patch map.
    Write(Path("PATCH") / "RESMAP.PAT", cases[0].bytes);
    Write(Path("PATCH") / "RESZIL.PAT", "");
    ResVolumeWriter good;
    good.Add(0, 1, "x");
    WriteSet(good.Map(), good.Volume());
    EXPECT_FATAL(ResVolumes::Get().OpenVolume(0), 255, "RESMAP.PAT");
}

TEST_F(ResDamage, DamagedVolumeEntriesAreRefused) {
    ResVolumeWriter vol;
    vol.Add(0, 1, Random(100, 1), EntryPacking::kStored);
    const std::string packed = ResEntry(0, 2, Text(500, "abc"));
    struct Case {
        std::vector<MapRecord> records;
        std::string volume;
        uint16_t number;
        const char* what;
    } cases[] = {
        // An entry offset past the end of the volume.
        {{{0, 1, 5000}}, vol.Volume(), 1, "past the end"},
        // A truncated entry: fewer data bytes than its packed size.
        {{{0, 1, 0}}, vol.Volume().substr(0, 60), 1, "runs past the end"},
        // A header cut short.
        {{{0, 1, 0}}, vol.Volume().substr(0, 8), 1, "past the end"},
        // An unpacked size its packed bytes cannot expand to.
        {{{0, 2, 0}}, ResEntryHeader(0, 2, 4, 100000, 0) + "abcd", 2, "impossible size"},
        // Sizes beyond what a block can hold.
        {{{0, 2, 0}}, ResEntryHeader(0, 2, 0xFFFFFFFF, 0xFFFFFFFF, 0), 2, "impossible size"},
    };
    for (const Case& c : cases) {
        WriteSet(ResMapBytes(c.records), c.volume);
        ASSERT_TRUE(ResVolumes::Get().OpenVolume(0));
        LocatedEntry entry;
        EXPECT_FATAL(ResTypeOf(0)->Locate(c.number, nullptr, entry), 255, "RESZIL.000");
        EXPECT_FATAL(ResTypeOf(0)->Locate(c.number, nullptr, entry), 255, c.what);
    }
    // A volume entry of the wrong type.
    WriteSet(ResMapBytes({{0, 3, 0}}), ResEntry(1, 3, "picture"));
    ASSERT_TRUE(ResVolumes::Get().OpenVolume(0));
    LocatedEntry entry;
    EXPECT_FATAL(ResTypeOf(0)->Locate(3, nullptr, entry), 255,
                 NumberedReport(kFatalResourceFileOfOtherType));
    // A well-formed set still reads after all that.
    WriteSet(vol.Map(), vol.Volume() + packed);
    ASSERT_TRUE(ResVolumes::Get().OpenVolume(0));
    EXPECT_TRUE(Load(0, 1).bytes == Random(100, 1));
}

TEST_F(ResDamage, PatchHeadersThatPointOutsideTheFileAreRefused) {
    struct Case {
        std::string file;
        std::string bytes;
        int type;
        uint16_t number;
    } cases[] = {
        {"1.v56", PatchFileBytes(0, "").substr(0, 20), 0, 1}, // 26 + n past the end
        {"2.v56", std::string("\x00\x00\x00\xE0", 4), 0, 2},  // 26 - 32: negative
        {"3.pal", std::string("\x0B\x00\x00\x7F", 4) + "abc", 11, 3},
        {"4.fon", std::string("\x07\xF0", 2) + "data", 7, 4}, // 2 - 16: negative
        {"5.fon", std::string("\x07\x40", 2) + "data", 7, 5}, // 2 + 64: past the end
        {"6.fon", std::string("\x07", 1), 7, 6},              // no header length byte
        {"7.fon", std::string(), 7, 7},                       // no type byte
        {"8.p56", std::string("\x01\x00", 2), 1, 8},          // shorter than its header
    };
    for (const Case& c : cases)
        Write(Path("PATCH") / c.file, c.bytes);
    ResVolumes::Get().ScanPatchDirs();
    for (const Case& c : cases) {
        LocatedEntry entry;
        EXPECT_FATAL(ResTypeOf(c.type)->Locate(c.number, nullptr, entry), 255, c.file);
        EXPECT_EQ(entry.fd, -1);
    }
    // A header that ends exactly at the end of the file is an empty resource.
    Write(Path("PATCH") / "9.fon", std::string("\x07\x02", 2) + "hd");
    ResVolumes::Get().ScanPatchDirs();
    const Found f = Load(7, 9);
    EXPECT_EQ(f.source, ResSource::kPatch);
    EXPECT_EQ(f.bytes, "");
}
