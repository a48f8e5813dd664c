// The search order over a generated installation: a stored-and-packed volume set 0
// with a prefix copy, two patch folders with loose and name-addressed files, a patch
// map and volume, type folders, a language folder and an effects volume.
#include "ResTestFiles.h"

#include <map>

namespace {

std::map<uint16_t, int64_t>& EffectIndex() {
    static std::map<uint16_t, int64_t> index;
    return index;
}

int64_t FindEffect(uint16_t number) {
    auto it = EffectIndex().find(number);
    return it == EffectIndex().end() ? -1 : it->second;
}

} // namespace

class ResSearch : public ResFilesTest {
protected:
    void SetUp() override {
        ResFilesTest::SetUp();
        ResVolumeWriter vol;
        vol.Add(0, 10, data["view10"] = Text(3000, "the gate of Belmor ")); // packed
        vol.Add(0, 11, data["view11"] = Random(500, 1));                    // stored
        const uint32_t at12 = vol.Add(0, 12, data["view12"] = Random(400, 2));
        vol.Add(1, 20, data["pic20"] = Text(2000, "\x01\x01\x01\x02"));
        vol.Add(11, 30, data["pal30"] = Random(1024, 3));
        vol.Add(15, 40, data["msg40"] = Text(700, "Welcome to Vexholt. "));
        vol.Add(16, 50, data["map50"] = Random(60, 4));
        vol.Add(12, 60, data["wave60"] = Random(300, 5));
        vol.Add(20, 5, data["sync5"] = Random(40, 6));
        // The prefix copy holds view 12's header but not all of its data.
        prefixSize = at12 + kResEntryHeaderSize + 10;
        std::string error;
        ASSERT_TRUE(WriteVolumeSet(Path("RES"), 0, vol, &error)) << error;
        ASSERT_TRUE(WritePrefixCopy(Path("PRE"), 0, vol, prefixSize, &error)) << error;

        // Patch folder 0 holds the patch volume; a loose file there wins over it, one in
        // the later folder 1 loses.
        ResVolumeWriter patchVol;
        patchVol.Add(0, 102, data["pvol102"] = Text(900, "patched "));
        patchVol.Add(0, 103, Random(50, 7));
        ASSERT_TRUE(WritePatchVolume(Path("PATCH1"), patchVol, &error)) << error;
        ASSERT_TRUE(WriteLoosePatch(Path("PATCH1"), 0, 100, data["p100"] = Random(80, 8), &error));
        ASSERT_TRUE(WriteLoosePatch(Path("PATCH2"), 0, 100, Random(80, 9), &error));
        ASSERT_TRUE(WriteLoosePatch(Path("PATCH1"), 0, 103, data["p103"] = Random(70, 10), &error));
        ASSERT_TRUE(WriteLoosePatch(Path("PATCH2"), 0, 102, Random(60, 11), &error));
        ASSERT_TRUE(WriteLoosePatch(Path("PATCH1"), 0, 0, data["p0"] = Random(30, 12), &error));
        ASSERT_TRUE(WriteLoosePatch(Path("PATCH1"), 12, 7, data["wave7"] = Random(90, 13), &error));
        ASSERT_TRUE(WriteNamedPatch(Path("PATCH1"), "A0000001.AUD", 19,
                                    data["aud36"] = Random(120, 14), &error));
        ASSERT_TRUE(WriteNamedPatch(Path("PATCH2"), "s0000002.syn", 20,
                                    data["syn36"] = Random(33, 15), &error));
        // Names that are no patch of resource 0 or of any 16-bit number, and a
        // 12-character name with another first letter.
        Write(Path("PATCH1") / "abc.v56", PatchFileBytes(0, "x"));
        Write(Path("PATCH1") / "65637.v56", PatchFileBytes(0, "x"));
        Write(Path("PATCH1") / "X0000001.AUD", "x");

        ASSERT_TRUE(
            WriteLoosePatch(Path("VIEWS"), 0, 104, data["cfg104"] = Random(44, 16), &error));
        Write(Path("ETC") / "5.etc", data["etc5"] = "\x77" + Random(20, 17));
        Write(Path("AUD36") / "B0000003.AUD", data["aud36cfg"] = Random(25, 18));
        ASSERT_TRUE(WriteLoosePatch(Path("LANG"), 16, 50, data["lang50"] = Random(64, 19), &error));

        EffectsVolumeWriter sfx;
        EffectIndex()[80] = sfx.AddAudio(80, 11025, 0, Random(200, 20), 3);
        EffectIndex()[81] = sfx.AddWave(81, 22050, Random(150, 21));
        data["sfx80"] = sfx.EntryBytes(80);
        data["sfx81"] = sfx.EntryBytes(81);
        Write(Path("SFX") / "RESOURCE.SFX", sfx.Volume());

        SetKey("resMap", {Dir("RES"), Dir("PRE")});
        SetKey("patchDir", {Dir("PATCH1"), Dir("PATCH2")});
        SetKey("view", {Dir("NOWHERE"), Dir("VIEWS")});
        SetKey("etc", {Dir("ETC")});
        SetKey("audio36", {Dir("AUD36")});
        ResVolumes& v = ResVolumes::Get();
        v.ScanPatchDirs();
        ASSERT_TRUE(v.OpenVolume(0));
        v.SetLanguageFolder(Dir("LANG"));
        v.SetEffectsVolume(ResFileOpen(Dir("SFX") + "\\RESOURCE.SFX"), FindEffect);
    }

    std::map<std::string, std::string> data;
    size_t prefixSize = 0;
};

TEST_F(ResSearch, EveryResourceComesBackFromItsSource) {
    struct Case {
        int type;
        uint16_t number;
        const char* name;
        ResSource source;
        const char* expected;
    } cases[] = {
        {16, 50, "", ResSource::kLanguage, "lang50"},
        {0, 100, "", ResSource::kPatch, "p100"}, // the first patch folder wins
        {0, 103, "", ResSource::kPatch, "p103"}, // beside the patch volume: loose wins
        {0, 0, "", ResSource::kPatch, "p0"},     // "0.v56" is resource 0
        {13, 7, "", ResSource::kWavePatch, "wave7"},
        {19, 0, "A0000001.AUD", ResSource::kPatch36, "aud36"},
        {20, 0, "S0000002.SYN", ResSource::kPatch36, "syn36"},
        {0, 102, "", ResSource::kAlternate, "pvol102"}, // a later folder's file loses
        {0, 104, "", ResSource::kConfig, "cfg104"},
        {5, 5, "", ResSource::kConfig, "etc5"}, // no type check for these types
        {19, 0, "B0000003.AUD", ResSource::kConfig, "aud36cfg"},
        {0, 10, "", ResSource::kResVolPre, "view10"},
        {0, 12, "", ResSource::kResVolPre, "view12"},
        {0, 11, "", ResSource::kResVolPre, "view11"},
        {1, 20, "", ResSource::kResVol, "pic20"},
        {11, 30, "", ResSource::kResVol, "pal30"},
        {15, 40, "", ResSource::kResVol, "msg40"},
        {12, 60, "", ResSource::kResVol, "wave60"},
        {20, 5, "S9999999.SYN", ResSource::kResVol, "sync5"}, // an unknown name falls through
        {13, 80, "", ResSource::kSfxVol, "sfx80"},
        {12, 81, "", ResSource::kSfxVol, "sfx81"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "-" << c.number << " " << c.name);
        const Found f = Load(c.type, c.number, c.name);
        ASSERT_GE(f.fd, 0);
        EXPECT_EQ(f.source, c.source);
        EXPECT_TRUE(f.bytes == data[c.expected]) << f.bytes.size() << " bytes";
        const bool volume = c.source >= ResSource::kAlternate && c.source != ResSource::kConfig;
        // The path of a file that was opened comes back; a volume leaves the name alone.
        if (volume) {
            EXPECT_EQ(f.path, c.name);
        } else {
            const int again = ResFileOpen(f.path);
            EXPECT_GE(again, 0) << f.path;
            ResFileClose(again);
        }
    }
}

TEST_F(ResSearch, LoaderLocateFindsTheSameEntriesWithoutReadingHeaders) {
    for (auto [type, number] : {std::pair{0, 100}, {0, 102}, {0, 12}, {0, 11}, {13, 80}}) {
        const Found sync = Load(type, number);
        const LocatedEntry& located = sync.entry;
        LocatedEntry e;
        std::string name;
        ResType* rt = ResTypeOf(type);
        ASSERT_GE(rt->ThreadLocate(static_cast<uint16_t>(number), &name, e), 0);
        EXPECT_EQ(e.source, sync.source);
        EXPECT_EQ(e.unpackedSize, 0u);
        ASSERT_EQ(rt->ReadHeader(e), ResHeaderStatus::kOk);
        if (ResVolumes::Get().IsShared(located.fd)) {
            EXPECT_EQ(e.fd, located.fd);
        }
        EXPECT_EQ(e.dataOffset, located.dataOffset);
        EXPECT_EQ(e.packedSize, located.packedSize);
        EXPECT_EQ(e.unpackedSize, located.unpackedSize);
        rt->Close(e.fd);
    }
}

TEST_F(ResSearch, PatchTablesFollowTheNamingRules) {
    const ResVolumes& v = ResVolumes::Get();
    struct Case {
        int type;
        uint16_t number;
        int folder;
    } numbers[] = {
        {0, 100, 0}, {0, 102, 1},  {0, 0, 0}, {13, 7, 0}, // the wave patch counts as audio
        {12, 7, -1}, {0, 101, -1},                        // 65637 is no other number
    };
    for (const Case& c : numbers)
        EXPECT_EQ(v.FindPatchDir(c.type, c.number), c.folder) << c.type << "-" << c.number;
    EXPECT_EQ(v.FindPatchName("a0000001.aud"), 0);
    EXPECT_EQ(v.FindPatchName("S0000002.SYN"), 1);
    EXPECT_EQ(v.FindPatchName("X0000001.AUD"), -1);
    EXPECT_EQ(ResTypeOf(19)->FindPatchName("A0000001.AU"), -1);
    // A wave request finds no loose entry and nothing later either.
    LocatedEntry wave;
    EXPECT_EQ(ResTypeOf(12)->Locate(7, nullptr, wave), -1);
    EXPECT_EQ(ResTypeOf(0)->HasPatch(102), 1);
    EXPECT_EQ(ResTypeOf(0)->HasPatch(100), 1);
    EXPECT_EQ(ResTypeOf(0)->HasPatch(11), 0);

    // Maps and tables are persistent blocks under their fixed numbers.
    struct Block {
        uint16_t handle, expected;
        uint8_t type;
    } blocks[] = {
        {v.MainMap().Handle(), 27, MemType::Map_Res},
        {v.PatchMap().Handle(), 28, MemType::Map_Res},
        {v.PatchNumberTable(), 29, MemType::Patch_Table},
        {v.PatchNameTable(), 43, MemType::Patch_Table},
    };
    for (const Block& b : blocks) {
        EXPECT_EQ(b.handle, b.expected);
        const uint32_t flags = arena->Descriptor(b.handle).flags;
        EXPECT_EQ(flags & 0xFF, b.type);
        EXPECT_NE(flags & kMemPersistent, 0u);
    }
}

TEST_F(ResSearch, PrefixCopyHoldsWhatFitsByThePackedSize) {
    ResVolumes& v = ResVolumes::Get();
    EXPECT_EQ(v.PrefixSize(), static_cast<int64_t>(prefixSize));
    // View 10 is packed: its packed data lies inside the prefix copy although its
    // unpacked size does not fit there.
    ASSERT_LT(prefixSize, data["view10"].size());
    EXPECT_EQ(Load(0, 10).entry.fd, v.PrefixVolume());
    // View 12 starts inside the prefix copy and ends beyond it: data from the volume.
    const LocatedEntry view12 = Load(0, 12).entry;
    EXPECT_EQ(view12.fd, v.MainVolume());
    EXPECT_EQ(view12.source, ResSource::kResVolPre);

    // Without a prefix folder every entry comes from the main volume.
    SetKey("resMap", {Dir("RES")});
    ASSERT_TRUE(v.OpenVolume(0));
    EXPECT_EQ(v.PrefixSize(), 0);
    const Found f = Load(0, 10);
    EXPECT_EQ(f.source, ResSource::kResVol);
    EXPECT_TRUE(f.bytes == data["view10"]);
}

TEST_F(ResSearch, AFailedSetLeavesNoVolumeOpen) {
    ResVolumes& v = ResVolumes::Get();
    ResType* view = ResTypeOf(0);
    LocatedEntry entry;
    const int main = v.MainVolume(), prefix = v.PrefixVolume(), patch = v.PatchVolume();
    const std::string failure = v.OpenFailure();
    for (int outOfRange : {100, 999, -1}) {
        EXPECT_FALSE(v.OpenVolume(outOfRange)); // nothing changes
        EXPECT_EQ(main, v.MainVolume());
        EXPECT_EQ(prefix, v.PrefixVolume());
        EXPECT_EQ(patch, v.PatchVolume());
        EXPECT_EQ(failure, v.OpenFailure());
        EXPECT_GE(view->Locate(11, nullptr, entry), 0);
    }
    EXPECT_FALSE(v.OpenVolume(5)); // no such set, and it says which file is missing
    EXPECT_NE(v.OpenFailure().find("Can't open the resource map "), std::string::npos);
    EXPECT_NE(v.OpenFailure().find("/RESMAP.005: it does not exist"), std::string::npos)
        << v.OpenFailure();
    EXPECT_EQ(view->Locate(11, nullptr, entry), -1);
    EXPECT_EQ(view->Locate(10, nullptr, entry), -1);
    EXPECT_EQ(v.MainVolume(), -1);
    EXPECT_EQ(v.PrefixVolume(), -1);
    // Patch files are still found, and the set opens again.
    EXPECT_EQ(Load(0, 100).source, ResSource::kPatch);
    ASSERT_TRUE(v.OpenVolume(0));
    EXPECT_TRUE(Load(0, 11).bytes == data["view11"]);
}

TEST_F(ResSearch, ExistsClosesWhatItOpensAndSharedVolumesStayOpen) {
    ResType* view = ResTypeOf(0);
    EXPECT_EQ(view->Exists(100), 1);
    EXPECT_EQ(view->Exists(11), 1);
    EXPECT_EQ(view->Exists(999), 0);
    ResVolumes& v = ResVolumes::Get();
    for (int fd : {v.MainVolume(), v.PrefixVolume(), v.PatchVolume(), v.EffectsVolume(), -1})
        EXPECT_EQ(view->Close(fd), -1);
    LocatedEntry entry;
    const int fd = view->Locate(100, nullptr, entry);
    EXPECT_EQ(view->Close(fd), 0);
    // A name-addressed audio patch is its data after the type byte.
    std::string name = "A0000001.AUD";
    const int audio = ResTypeOf(19)->Locate(0, &name, entry);
    ASSERT_GE(audio, 0);
    EXPECT_EQ(entry.dataOffset, 1);
    EXPECT_EQ(entry.unpackedSize, entry.fileLength - 1);
    EXPECT_EQ(v.LastFileName(), "0");
    EXPECT_EQ(ResTypeOf(19)->Close(audio), 0);
}

TEST_F(ResSearch, LocatedRecordsBelongToTheirCallers) {
    // Two records located back to back: the second leaves the first as it was, and each
    // reads on from its own position.
    ResType* view = ResTypeOf(0);
    LocatedEntry patch, volume;
    ASSERT_GE(view->Locate(100, nullptr, patch), 0);
    const LocatedEntry first = patch;
    ASSERT_GE(view->Locate(11, nullptr, volume), 0);
    EXPECT_EQ(patch.fd, first.fd);
    EXPECT_EQ(patch.source, ResSource::kPatch);
    EXPECT_EQ(patch.dataOffset, first.dataOffset);
    EXPECT_EQ(patch.unpackedSize, first.unpackedSize);
    EXPECT_EQ(volume.source, ResSource::kResVolPre);
    std::string head(40, '\0'), whole(volume.unpackedSize, '\0'), tail(40, '\0');
    ASSERT_EQ(view->Read(patch, head.data(), head.size()), 40);
    ASSERT_EQ(view->Read(volume, whole.data(), whole.size()), volume.unpackedSize);
    ASSERT_EQ(view->Read(patch, tail.data(), tail.size()), 40);
    EXPECT_TRUE(head + tail == data["p100"]);
    EXPECT_TRUE(whole == data["view11"]);
    EXPECT_EQ(view->Close(patch.fd), 0);
}
