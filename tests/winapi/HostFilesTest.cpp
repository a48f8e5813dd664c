/*
 * Checks the Win32 style calls for files, searches, drives, environment, registry and module name
 * against real files on the host. Most tests make a Sandbox first, whose install folder then
 * serves as drive C and as the current folder, and reach its files through DOS names in another
 * case. Results are compared both through the calls themselves and by reading the host files
 * directly. Where a call fails, the last error is read straight after it, before another call can
 * change it.
 */
#include "Sandbox.h"

#include "winapi/Environment.h"
#include "winapi/Files.h"
#include "winapi/Handles.h"
#include "winapi/HostPath.h"
#include "winapi/LastError.h"
#include "winapi/Modules.h"
#include "winapi/Registry.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(HostNames, WildcardsMatchTheDosWay) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.*", "FOO", true},
        {"*.*", "a.b.c", true},
        {"*.v56", "1000.V56", true},
        {"*.v56", "1000.V560", false},
        {"????????.???", "SAVEGAME.001", true},
        {"????????.???", "A.B", true},
        {"????????.???", "NOEXT", true},
        {"????????.???", "TOOLONGNAME.TXT", false},
        {"*.", "FOO", true},
        {"*.", "FOO.TXT", false},
        {"sg.???", "SG.001", true},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"RESOURCE.MAP", "resource.map", true},
        {"*", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.match, HostWildcardMatch(c.pattern, c.name)) << c.pattern << " " << c.name;
}

// Resolving gives the spelling on disk, and going up from the root stays at the root. Create lets
// the last component be missing and keeps it as given, but its folder must exist. Drive A and
// server names do not resolve.
TEST(HostNames, ComponentsResolveWithoutRegardToCase) {
    Sandbox box;
    box.WriteInstallFile("RData/Tables/x.WDB", "t");
    std::string install = box.InstallDir().string();
    struct Case {
        const char* name;
        HostPathUse use;
        std::string expected; // empty: does not resolve
    } cases[] = {
        {"rdata\\TABLES\\X.wdb", HostPathUse::Existing, install + "/RData/Tables/x.WDB"},
        {"C:\\rdata/tables\\x.wdb", HostPathUse::Existing, install + "/RData/Tables/x.WDB"},
        {"\\RDATA\\.\\tables\\..\\TABLES\\X.WDB", HostPathUse::Existing,
         install + "/RData/Tables/x.WDB"},
        {"C:\\..\\..\\RDATA", HostPathUse::Existing, install + "/RData"},
        {"rdata\\tables\\NEW.WDB", HostPathUse::Create, install + "/RData/Tables/NEW.WDB"},
        {"rdata\\tables\\NEW.WDB", HostPathUse::Existing, ""},
        {"rdata\\none\\NEW.WDB", HostPathUse::Create, ""},
        {"A:\\x", HostPathUse::Existing, ""},
        {"\\\\server\\share\\x", HostPathUse::Existing, ""},
    };
    for (const Case& c : cases) {
        std::string out;
        bool ok = HostResolvePath(c.name, out, c.use);
        EXPECT_EQ(!c.expected.empty(), ok) << c.name;
        if (ok) {
            EXPECT_EQ(c.expected, out) << c.name;
        }
    }
}

TEST(HostFiles, CreateDispositionsAndFilePointer) {
    Sandbox box;
    const char* name = "DATA.BIN";
    HANDLE h = CreateFileA(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    DWORD n = 0;
    ASSERT_TRUE(WriteFile(h, "0123456789", 10, &n, nullptr));
    EXPECT_EQ(10u, n);
    EXPECT_EQ(10u, GetFileSize(h, nullptr));
    EXPECT_EQ(4u, SetFilePointer(h, 4, nullptr, FILE_BEGIN));
    char buffer[16] = {};
    // Asks for 16 bytes at position 4 of 10. The read succeeds with the 6 that are left, and n
    // tells how many came.
    ASSERT_TRUE(ReadFile(h, buffer, sizeof buffer, &n, nullptr));
    EXPECT_EQ("456789", std::string(buffer, n));
    // Two back from the end of 10 bytes is position 8.
    EXPECT_EQ(8u, SetFilePointer(h, -2, nullptr, FILE_END));
    EXPECT_TRUE(CloseHandle(h));
    EXPECT_FALSE(CloseHandle(h));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
    EXPECT_FALSE(ReadFile(h, buffer, 1, &n, nullptr));

    // The other case names the same file, so CREATE_NEW finds it there already.
    EXPECT_EQ(INVALID_HANDLE_VALUE,
              CreateFileA("data.bin", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_EXISTS), GetLastError());
    // OPEN_ALWAYS succeeds on an existing file and still sets ERROR_ALREADY_EXISTS, so that error
    // does not mean failure here.
    h = CreateFileA("data.bin", GENERIC_READ, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    EXPECT_EQ(static_cast<DWORD>(ERROR_ALREADY_EXISTS), GetLastError());
    CloseHandle(h);
    EXPECT_EQ(INVALID_HANDLE_VALUE,
              CreateFileA("missing.bin", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError());
    // The root is a folder and cannot be opened as a file.
    EXPECT_EQ(INVALID_HANDLE_VALUE,
              CreateFileA("\\", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
}

TEST(HostFiles, CopyMoveDeleteAndFolders) {
    Sandbox box;
    box.WriteInstallFile("A.TXT", "a");
    box.WriteInstallFile("B.TXT", "b");
    // A move does not replace an existing target, while the copy below does unless its last
    // argument is TRUE.
    EXPECT_FALSE(MoveFileA("a.txt", "b.txt"));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ALREADY_EXISTS), GetLastError());
    EXPECT_FALSE(CopyFileA("a.txt", "A.TXT", FALSE)); // never onto itself
    EXPECT_EQ("a", Sandbox::ReadFile(box.InstallDir() / "A.TXT"));
    EXPECT_TRUE(CopyFileA("a.txt", "b.txt", FALSE));
    EXPECT_EQ("a", Sandbox::ReadFile(box.InstallDir() / "B.TXT"));
    EXPECT_FALSE(CopyFileA("a.txt", "b.txt", TRUE));
    EXPECT_TRUE(CreateDirectoryA("Sub", nullptr));
    EXPECT_FALSE(CreateDirectoryA("SUB", nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_ALREADY_EXISTS), GetLastError());
    EXPECT_EQ(static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY), GetFileAttributesA("sub"));
    // The folder is found as Sub whatever the case given, and the new file takes the name c.txt as
    // written in the call.
    EXPECT_TRUE(MoveFileA("b.txt", "sub\\c.txt"));
    EXPECT_EQ("a", Sandbox::ReadFile(box.InstallDir() / "Sub" / "c.txt"));
    // DeleteFileA is for files only and leaves a folder standing.
    EXPECT_FALSE(DeleteFileA("sub"));
    EXPECT_TRUE(DeleteFileA("SUB\\C.TXT"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("sub\\c.txt"));
}

TEST(HostFiles, SearchesListMatchesInOrderAndEnd) {
    Sandbox box;
    // The files are made out of order, and one lies in a subfolder, which the search must not
    // enter.
    for (const char* n : {"b.v56", "A.V56", "c.txt", "Sub/d.v56"})
        box.WriteInstallFile(n, "x");
    WIN32_FIND_DATAA data;
    HANDLE h = FindFirstFileA("C:\\*.V56", &data);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    // FindFirstFileA already delivers the first match, so it is put in the list before the loop
    // asks for more.
    std::vector<std::string> names{data.cFileName};
    while (FindNextFileA(h, &data))
        names.push_back(data.cFileName);
    EXPECT_EQ(static_cast<DWORD>(ERROR_NO_MORE_FILES), GetLastError());
    EXPECT_TRUE(FindClose(h));
    EXPECT_EQ((std::vector<std::string>{"A.V56", "b.v56"}), names);
    // The failed last call left data as it was, so it still describes b.v56 with its one byte.
    EXPECT_EQ(1u, data.nFileSizeLow);

    // A name without wildcards finds the folder itself, reported in its spelling on disk.
    h = FindFirstFileA("SUB", &data);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    EXPECT_STREQ("Sub", data.cFileName);
    EXPECT_EQ(static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY), data.dwFileAttributes);
    FindClose(h);
    EXPECT_EQ(INVALID_HANDLE_VALUE, FindFirstFileA("*.none", &data));
    EXPECT_EQ(INVALID_HANDLE_VALUE, FindFirstFileA("nofolder\\*.*", &data));
}

TEST(HostFiles, DrivesAndSpace) {
    Sandbox box;
    EXPECT_EQ(static_cast<UINT>(DRIVE_NO_ROOT_DIR), GetDriveTypeA("a:\\"));
    EXPECT_EQ(static_cast<UINT>(DRIVE_NO_ROOT_DIR), GetDriveTypeA("B:\\"));
    EXPECT_EQ(static_cast<UINT>(DRIVE_FIXED), GetDriveTypeA("c:\\"));
    DWORD spc = 0, bps = 0, freeClusters = 0, total = 0;
    // The sandbox root is a host path, which is accepted here just like a DOS drive.
    ASSERT_TRUE(GetDiskFreeSpaceA(box.Root().c_str(), &spc, &bps, &freeClusters, &total));
    EXPECT_GT(spc * bps, 0u);
    EXPECT_GE(total, freeClusters);
    EXPECT_FALSE(GetDiskFreeSpaceA("A:\\", &spc, &bps, &freeClusters, &total));
}

TEST(HostEnvironment, FoldersRegistryAndModuleName) {
    Sandbox box;
    char out[512];
    // Variable names are matched without regard to case. An unknown name and a lone percent sign
    // stay in the text as they are. The returned length counts the closing zero, hence size + 1.
    DWORD n = ExpandEnvironmentStringsA("%TEMP%\\Morvek\\|%appdata%|%NOSUCH%|%", out, sizeof out);
    std::string expected = (box.Root() / "runtime").string() + "\\Morvek\\|" +
                           (box.Root() / "data").string() + "|%NOSUCH%|%";
    EXPECT_EQ(expected, out);
    EXPECT_EQ(expected.size() + 1, n);
    // A buffer that is too small is left untouched, and the return value still tells the full
    // length needed.
    char tiny[4] = "abc";
    EXPECT_EQ(expected.size() + 1,
              ExpandEnvironmentStringsA("%TEMP%\\Morvek\\|%appdata%|%NOSUCH%|%", tiny, 4));
    EXPECT_STREQ("abc", tiny);

    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS,
              RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\MORVEK\\Vexholt in Belmor", 0,
                            KEY_QUERY_VALUE, &key));
    char value[512];
    DWORD size = 3;
    EXPECT_EQ(ERROR_MORE_DATA,
              RegQueryValueExA(key, "InstallDir", nullptr, nullptr, (BYTE*)value, &size));
    // The size goes in as the room available and is changed by the call, so it must be set again
    // before the next query.
    size = sizeof value;
    DWORD type = 0;
    ASSERT_EQ(ERROR_SUCCESS,
              RegQueryValueExA(key, "InstallDir", nullptr, &type, (BYTE*)value, &size));
    EXPECT_EQ(box.InstallDir().string() + "/", value);
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), type);
    EXPECT_EQ(ERROR_FILE_NOT_FOUND,
              RegQueryValueExA(key, "Other", nullptr, nullptr, (BYTE*)value, &size));
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(key));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND,
              RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_QUERY_VALUE, &key));

    char module[512];
    n = GetModuleFileNameA(nullptr, module, sizeof module);
    ASSERT_GT(n, 0u);
    // Cuts the path after its last slash, which leaves the program's folder with the slash kept.
    EXPECT_EQ(HostProgramFolder(),
              std::string(module).substr(0, std::string(module).rfind('/') + 1));
    // Five bytes hold four characters and the closing zero. The return value is then the buffer
    // size, and the last error tells that the name was cut.
    char cut[5];
    EXPECT_EQ(5u, GetModuleFileNameA(nullptr, cut, sizeof cut));
    EXPECT_EQ(4u, std::string(cut).size());
    EXPECT_EQ(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER), GetLastError());
}
