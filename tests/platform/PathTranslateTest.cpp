/*
 * Checks how game path names, with backslashes, drive letters and mixed case, become host paths in
 * the install, scratch or save folder. TranslatePath rewrites its string in place and returns 1,
 * or 0 for a refused name; the access flags are part of its input. Translating a name can also
 * create and seed a folder, so several tests look at the disk afterwards. Each test gets its own
 * Sandbox, filled in SetUp.
 */
#include "PathTranslate.h"
#include "Sandbox.h"

#include "winapi/Files.h"
#include "winapi/HostPath.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// An install tree whose names differ in case from the names the game uses.
class PathTranslation : public ::testing::Test {
protected:
    void SetUp() override {
        box.WriteInstallFile("rdata/x.wdb", "install table");
        box.WriteInstallFile("RWDATA/000.000", "scratch seed");
        box.WriteInstallFile("Save/savegame.000", "save seed");
        box.WriteInstallFile("RESOURCE.MAP", "map");
    }
    std::string Install(const std::string& rest) { return box.InstallDir().string() + "/" + rest; }
    // Unlike Install, this and Save add no separator: callers pass "/T.DAT" for a file or "" for
    // the folder itself.
    std::string Scratch(const std::string& rest) { return box.ScratchDir().string() + rest; }
    std::string Save(const std::string& rest) { return box.SaveDir().string() + rest; }

    Sandbox box;
};

} // namespace

// NormalizePath works in place: runs of backslashes shrink to one, a colon gets one after it if it
// has none, and a leading pair survives as the start of a network name. A trailing backslash
// stays.
TEST(PathNames, NormalizeKeepsNetworkNamesAndOneBackslashAfterColons) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"C:games\\\\belmor\\\\\\save", "C:\\games\\belmor\\save"},
        {"C:\\\\\\x", "C:\\x"},
        {"\\\\server\\\\share\\x", "\\\\server\\share\\x"},
        {"a\\\\b\\", "a\\b\\"},
        {"D:", "D:\\"},
    };
    for (Case& c : cases) {
        std::string p = c.in;
        NormalizePath(p);
        EXPECT_EQ(c.out, p) << c.in;
    }
    EXPECT_EQ("OUT.DAT", PathFileName("A\\B\\OUT.DAT"));
    EXPECT_EQ("name", PathFileName("name"));
    EXPECT_TRUE(PathContainsNoCase("c:\\GAMES\\SaVeD", "save"));
    EXPECT_EQ("0000BEEF", FormatHex8(0xBEEF));
}

// Scratch and save names keep just their last part, so .\rwdata\a\b\T.DAT lands directly in the
// scratch folder. Install names keep their subfolder and the caller's spelling, even where the
// file on disk differs in case.
TEST_F(PathTranslation, NamesGoToTheirFolders) {
    struct Case {
        const char* name;
        DWORD access;
        std::string expected;
    } cases[] = {
        {".\\rdata\\X.WDB", GENERIC_READ, Install("rdata/X.WDB")},
        {".\\RDATA\\X.WDB", GENERIC_WRITE, Install("RDATA/X.WDB")},
        {"%INSTALLDIR%RESOURCE.MAP", GENERIC_READ, Install("RESOURCE.MAP")},
        {"RESOURCE.MAP", GENERIC_READ, Install("RESOURCE.MAP")},
        {"C:\\RESOURCE.MAP", GENERIC_READ, Install("RESOURCE.MAP")},
        {"\\RESOURCE.MAP", GENERIC_READ, Install("RESOURCE.MAP")},
        {"./rdata/X.WDB", GENERIC_READ, Install("rdata/X.WDB")},
        {".\\rwdata\\a\\b\\T.DAT", GENERIC_READ, Scratch("/T.DAT")},
        {".\\RWDATA", GENERIC_READ, Scratch("")},
        {".\\rwdata\\T.DAT", GENERIC_WRITE, Scratch("/T.DAT")},
        {"c:\\games\\SaVe\\slot.dat", GENERIC_READ, Save("/slot.dat")},
        {"SAVE", GENERIC_READ, Save("")},
        {"belmor.scf", GENERIC_READ, Save("/belmor.scf")},
        {"A\\B\\OUT.DAT", GENERIC_WRITE, Save("/OUT.DAT")},
        {"E:\\x\\y\\z.dat", GENERIC_WRITE, Save("/z.dat")},
        {"A:\\x.dat", GENERIC_READ, "A:\\x.dat"},
    };
    for (const Case& c : cases) {
        std::string p = c.name;
        ASSERT_EQ(1, TranslatePath(p, c.access)) << c.name;
        EXPECT_EQ(c.expected, p) << c.name;
        // A translated name stays where it is when it is translated again.
        std::string again = p;
        // Only host paths opened for reading are translated twice; the leading slash test leaves
        // out A:\x.dat, which passes through unchanged.
        if (c.expected.starts_with('/') && (c.access & GENERIC_WRITE) == 0) {
            ASSERT_EQ(1, TranslatePath(again, c.access)) << p;
            EXPECT_EQ(p, again);
        }
    }
}

// What counts is where the name ends up, not whether it contains "..": a/../../x.dat climbs one
// level above its start and is refused.
TEST_F(PathTranslation, NamesThatLeaveTheirFoldersAreRefused) {
    const char* refused[] = {
        ".\\rdata\\..\\..\\etc\\passwd",
        "..\\x.dat",
        "a/../../x.dat",
        "C:\\..\\x",
        ".\\rwdata\\..",
        "/etc/passwd",
        "%INSTALLDIR%..\\x",
    };
    for (const char* name : refused) {
        std::string p = name;
        EXPECT_EQ(0, TranslatePath(p, GENERIC_READ)) << name << " -> " << p;
    }
    // This one steps out of rdata but stays within the install folder, so it is accepted and must
    // name the existing map file.
    std::string inside = "rdata\\..\\RESOURCE.MAP";
    ASSERT_EQ(1, TranslatePath(inside, GENERIC_READ));
    EXPECT_TRUE(HostPathExists(inside));
    std::string tooLong(300, 'a');
    EXPECT_EQ(0, TranslatePath(tooLong, GENERIC_READ));
}

// The first save name creates the folder and copies the seed, which is savegame.000 in the install
// tree and SAVEGAME.000 in the save folder.
TEST_F(PathTranslation, FirstSaveNameMakesAndSeedsTheSaveFolderOnce) {
    ASSERT_FALSE(fs::exists(box.SaveDir().parent_path()));
    std::string p = "A\\B\\OUT.DAT";
    ASSERT_EQ(1, TranslatePath(p, GENERIC_WRITE));
    EXPECT_EQ("save seed", Sandbox::ReadFile(box.SaveDir() / "SAVEGAME.000"));
    // With a different seed in the install tree, a second copy would show up as "changed seed" in
    // the save folder.
    box.WriteInstallFile("Save/savegame.000", "changed seed");
    p = "slot.sav";
    ASSERT_EQ(1, TranslatePath(p, GENERIC_READ));
    EXPECT_EQ("save seed", Sandbox::ReadFile(box.SaveDir() / "SAVEGAME.000"));
}

// Asking for the name is enough to seed the folder; the named file itself is never opened here.
TEST_F(PathTranslation, FirstScratchNameSeedsTheScratchFolder) {
    std::string p = ".\\rwdata\\TRW_ITEMS.WDB";
    ASSERT_EQ(1, TranslatePath(p, GENERIC_WRITE));
    EXPECT_EQ("scratch seed", Sandbox::ReadFile(box.ScratchDir() / "000.000"));
}

// The three steps cover neither file, only VERSION.txt, and both. The plain name is the answer in
// the first case and wins in the last, so the .txt file is used only when it stands alone.
TEST_F(PathTranslation, VersionFileMayCarryATextExtension) {
    std::string p = "VERSION";
    ASSERT_EQ(1, TranslatePath(p, GENERIC_READ));
    EXPECT_EQ(Install("VERSION"), p);
    box.WriteInstallFile("VERSION.txt", "1.0");
    p = "VERSION";
    ASSERT_EQ(1, TranslatePath(p, GENERIC_READ));
    EXPECT_EQ(Install("VERSION.txt"), p);
    box.WriteInstallFile("VERSION", "1.1");
    p = "VERSION";
    ASSERT_EQ(1, TranslatePath(p, GENERIC_READ));
    EXPECT_EQ(Install("VERSION"), p);
}
