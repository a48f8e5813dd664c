/*
 * Checks the table of resource types and the file handling built on it. The first two tests ask
 * ResTypeOf for entries and compare their properties and the paths they build, with no file on
 * disk. The fixture test writes small files into folders named by settings keys, then finds them
 * through Load and Locate. Locate fills a LocatedEntry, which CheckType and FileLength need before
 * they can work and which Close ends.
 */
#include "FatalHook.h"
#include "ResTestFiles.h"

TEST(ResType, TableHoldsEveryType) {
    struct Case {
        int type;
        const char* ext;
        const char* className;
        bool header;
        // mapType is the type that maps and patch headers carry. It equals the type number except
        // for the placeholders and for type 21, whose files are marked 15.
        int mapType, capacity;
        uint32_t handle;
    } cases[] = {
        {0, ".v56", "ResView", true, 0, 10, 2},
        {2, ".csc", "ResScript", true, 2, 10, 4},
        {3, "", "ResType", true, kNoResourceType, 1, 0},
        {8, "", "ResType", true, kNoResourceType, 1, 0},
        {12, ".wav", "ResWave", false, 12, 1, 11},
        {13, ".aud", "ResAudio", false, 13, 1, 12},
        {18, ".chk", "ResChunk", true, 18, 1, 17},
        {19, "", "ResAudio36", false, 19, 1, 18},
        {21, ".trn", "ResMsgTranslation", true, 15, 1, 20},
        {23, ".vmd", "ResVMD", false, 23, 1, 22},
        {27, ".zzz", "ResZZZ", false, 27, 1, 26},
    };
    for (const Case& c : cases) {
        const ResType* rt = ResTypeOf(c.type);
        ASSERT_NE(rt, nullptr);
        EXPECT_STREQ(rt->Ext(), c.ext) << c.type;
        // A type counts as real when it has an extension, so 19 is not real although it has its
        // own class and, as the Type check shows, keeps its own number.
        EXPECT_EQ(rt->IsReal(), *c.ext != 0) << c.type;
        EXPECT_STREQ(rt->ClassName(), c.className) << c.type;
        EXPECT_EQ(rt->HasPatchHeader(), c.header) << c.type;
        EXPECT_EQ(rt->Type(), c.mapType == kNoResourceType ? kNoResourceType : c.type);
        EXPECT_EQ(rt->MapType(), c.mapType) << c.type;
        EXPECT_EQ(rt->Attributes(), 0x8600u);
        EXPECT_EQ(TypeTable[c.type].capacity, c.capacity) << c.type;
        EXPECT_EQ(TypeTable[c.type].growth, c.capacity) << c.type;
        EXPECT_EQ(TypeTable[c.type].fixedHandle, c.handle) << c.type;
    }
    EXPECT_EQ(ResTypeOf(0x80 | 11), ResTypeOf(11)); // bit 7 is ignored
    EXPECT_EQ(ResTypeOf(28), nullptr);
    EXPECT_EQ(GetVersionStamp(), 0);
}

TEST(ResType, MakePathJoinsFolderNameAndExtension) {
    const ResType* view = ResTypeOf(0);
    const ResType* pal = ResTypeOf(11);
    // A backslash goes between folder and name unless the folder is empty or already ends in a
    // backslash or colon: "patch" gives "patch\100.v56", but "C:" gives "C:100.v56".
    struct Case {
        std::string got, expected;
    } cases[] = {
        {view->MakeNumberPath("patch", 100), "patch\\100.v56"},
        {view->MakeNumberPath("patch\\", 100), "patch\\100.v56"},
        {view->MakeNumberPath("C:", 100), "C:100.v56"},
        {view->MakeNumberPath("", 7), "7.v56"},
        {view->MakeNumberPath("d:\\res\\views", 65535), "d:\\res\\views\\65535.v56"},
        {view->MakeNumberPath("cd:\\res", 1), "\\res\\1.v56"}, // no disc drive listed
        // A folder with a wildcard pattern gives directory and extension.
        {view->MakeNumberPath("art\\*.pal", 3), "art\\3.pal"},
        {pal->MakeWildPath("patch"), "patch\\*.pal"},
        {ResTypeOf(19)->MakePath("speech", "A0000001.AUD"), "speech\\A0000001.AUD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

class ResTypeCheck : public ResFilesTest {};

TEST_F(ResTypeCheck, TypeBytesAreCheckedOnlyWithAPatchHeader) {
    SetKey("translation", {Dir("TRN")});
    SetKey("audio", {Dir("AUD")});
    // The explicit length 2 keeps the zero byte, at which a plain literal would end.
    Write(Path("TRN") / "5.trn", std::string("\x0F\x00", 2) + "text");
    Write(Path("TRN") / "6.trn", std::string("\x15\x00", 2) + "text");
    Write(Path("TRN") / "7.trn", std::string("\x8F\x00", 2) + "text"); // bit 7 ignored
    Write(Path("AUD") / "8.aud", "\x33 any first byte");
    ResType* trn = ResTypeOf(21);
    EXPECT_TRUE(Load(21, 5).bytes == "text");
    EXPECT_TRUE(Load(21, 7).bytes == "text");
    LocatedEntry entry;
    // 6.trn starts with 0x15, which is 21, the type's own number. It is still refused, because the
    // byte must be the map type 15 that 5.trn carries.
    EXPECT_FATAL(trn->Locate(6, nullptr, entry), 255,
                 NumberedReport(kFatalResourceFileOfOtherType));
    EXPECT_TRUE(Load(13, 8).bytes == "\x33 any first byte");

    // CheckType and FileLength need a located file.
    const LocatedEntry none;
    EXPECT_FATAL(trn->CheckType(none, 15), 255, NumberedReport(kFatalNoResourceFileOpen));
    EXPECT_FATAL(trn->FileLength(none), 255, NumberedReport(kFatalNoResourceFileOpen));
    ASSERT_GE(trn->Locate(5, nullptr, entry), 0);
    trn->CheckType(entry, 15);
    EXPECT_FATAL(trn->CheckType(entry, 21), 255, NumberedReport(kFatalResourceFileOfOtherType));
    ResTypeOf(13)->CheckType(entry, 99); // no patch header: nothing checked
    // The length covers the whole file: 2 header bytes plus the 4 of "text", although Load
    // returned the text alone.
    EXPECT_EQ(trn->FileLength(entry), 6);
    trn->Close(entry.fd);
}
