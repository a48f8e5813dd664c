/*
 * Checks that file calls made with Windows-style names reach the right host files. Sandbox
 * supplies the install, save and scratch folders; a test puts files there directly, passes
 * backslashed names in differing case to the Compat functions, and looks at the folders again.
 * Written files land in the save folder under the last part of their name, and reading finds them
 * there as well as finding files of the install folder.
 */
#include "CompatFiles.h"
#include "HostProbes.h"
#include "PathTranslate.h"
#include "Sandbox.h"

#include "winapi/Handles.h"
#include "winapi/Modules.h"

#include <cmath>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const char* name) {
    HANDLE h =
        CompatCreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return "(cannot open)";
    // Holds the short texts used here; anything beyond 256 bytes would be cut off. As n starts at
    // 0, a failed read gives an empty string, distinct from the text for a failed open.
    char buffer[256];
    DWORD n = 0;
    ReadFile(h, buffer, sizeof buffer, &n, nullptr);
    CloseHandle(h);
    return std::string(buffer, n);
}

bool WriteAll(const char* name, const std::string& bytes) {
    HANDLE h = CompatCreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    DWORD n = 0;
    BOOL ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
    CloseHandle(h);
    // A write can succeed with fewer bytes than asked for, so the count is compared as well.
    return ok && n == bytes.size();
}

} // namespace

TEST(CompatFiles, ReadOnlyDataIsReadWhateverTheCaseOnDisk) {
    Sandbox box;
    box.WriteInstallFile("RDATA/x.wdb", "table");
    EXPECT_EQ("table", ReadAll(".\\rdata\\X.WDB"));
    EXPECT_EQ("table", ReadAll(".\\RData\\x.WDB"));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, CompatGetFileAttributesA(".\\rdata\\X.wdb"));
}

TEST(CompatFiles, AWrittenFileIsFoundAgainByEveryReadingCall) {
    Sandbox box;
    box.WriteInstallFile("SAVE/SAVEGAME.000", "seed");
    // The folders A and B don't exist and aren't made: the name is reduced to OUT.DAT, which is
    // why the bare name finds the file later.
    ASSERT_TRUE(WriteAll("A\\B\\OUT.DAT", "written"));
    EXPECT_EQ("written", Sandbox::ReadFile(box.SaveDir() / "OUT.DAT"));
    EXPECT_FALSE(fs::exists(box.InstallDir() / "A"));
    EXPECT_EQ("seed", Sandbox::ReadFile(box.SaveDir() / "SAVEGAME.000"));

    EXPECT_EQ("written", ReadAll("A\\B\\OUT.DAT"));
    EXPECT_EQ("written", ReadAll("out.dat"));
    EXPECT_EQ(FILE_ATTRIBUTE_NORMAL, CompatGetFileAttributesA("OUT.DAT"));

    WIN32_FIND_DATAA found;
    HANDLE search = CompatFindFirstFileA("*.DAT", &found);
    ASSERT_NE(INVALID_HANDLE_VALUE, search);
    EXPECT_STREQ("OUT.DAT", found.cFileName);
    EXPECT_FALSE(FindNextFileA(search, &found));
    FindClose(search);

    ASSERT_TRUE(CompatMoveFileA("OUT.DAT", "MOVED.DAT"));
    EXPECT_EQ("written", Sandbox::ReadFile(box.SaveDir() / "MOVED.DAT"));
    EXPECT_FALSE(fs::exists(box.SaveDir() / "OUT.DAT"));

    ASSERT_TRUE(CompatCopyFileA("moved.dat", "COPY.DAT", TRUE));
    // TRUE means fail if the target exists, so the same call works once and then fails.
    EXPECT_FALSE(CompatCopyFileA("moved.dat", "COPY.DAT", TRUE));
    EXPECT_TRUE(CompatDeleteFileA("COPY.DAT"));
    EXPECT_FALSE(fs::exists(box.SaveDir() / "COPY.DAT"));
}

TEST(CompatFiles, InstallFilesAreReadWhileNoneOfTheNameWasWritten) {
    Sandbox box;
    box.WriteInstallFile("TEXT/NOTES.TXT", "install copy");
    EXPECT_EQ("install copy", ReadAll("text\\notes.txt"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, CompatGetFileAttributesA("text\\missing.txt"));
}

TEST(CompatFiles, RefusedNamesFailAsTheCallFails) {
    Sandbox box;
    WIN32_FIND_DATAA found;
    // The first .. leaves rdata and the second climbs above the root of the game's names. The
    // calls below report the refusal by their usual failure values, which differ from call to
    // call.
    const char* name = ".\\rdata\\..\\..\\secret";
    EXPECT_EQ(INVALID_HANDLE_VALUE,
              CompatCreateFileA(name, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_EQ(INVALID_HANDLE_VALUE, CompatFindFirstFileA(name, &found));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, CompatGetFileAttributesA(name));
    EXPECT_FALSE(CompatCopyFileA(name, "X.DAT", FALSE));
    EXPECT_FALSE(CompatMoveFileA(name, "X.DAT"));
    EXPECT_FALSE(CompatLoadLibraryA(name));
    // The double negation asks for INVALID_HANDLE_VALUE: a null name fails like a refused one.
    EXPECT_FALSE(CompatCreateFileA(nullptr, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr) !=
                 INVALID_HANDLE_VALUE);
}

TEST(CompatFiles, LibrariesLoadFromTheInstallFolderOnly) {
    Sandbox box;
    // Any shared library serves; the C math library is loaded in every test program.
    const std::string file =
        LibraryFileOf(reinterpret_cast<const void*>(static_cast<double (*)(double)>(&std::cos)));
    ASSERT_FALSE(file.empty());
    std::string library = Sandbox::ReadFile(file);
    // The same library bytes go into three folders, so a load that fails below fails for its place
    // and not for its contents.
    box.WriteInstallFile("ROOMS/ROOM100.DLL", library);
    Sandbox::WriteFile(box.SaveDir() / "ROOM200.DLL", library);
    Sandbox::WriteFile(box.ScratchDir() / "ROOM300.DLL", library);

    HMODULE room = CompatLoadLibraryA("rooms\\room100.dll");
    ASSERT_NE(nullptr, room);
    EXPECT_NE(nullptr, GetProcAddress(room, "cos"));
    EXPECT_EQ(nullptr, GetProcAddress(room, "NoSuchEntry"));
    EXPECT_TRUE(FreeLibrary(room));

    EXPECT_EQ(nullptr, CompatLoadLibraryA("ROOM200.DLL"));
    EXPECT_EQ(nullptr, CompatLoadLibraryA("save\\ROOM200.DLL"));
    EXPECT_EQ(nullptr, CompatLoadLibraryA(".\\rwdata\\ROOM300.DLL"));
    EXPECT_EQ(nullptr, CompatLoadLibraryA((box.SaveDir() / "ROOM200.DLL").c_str()));
}
