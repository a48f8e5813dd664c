// Files served from memory: they resolve in any case, open for reading with the bytes
// served, feed the profile calls, and leave writes, the disk and other names alone.
#include "Sandbox.h"

#include "winapi/HostIo.h"
#include "winapi/HostMemoryFiles.h"
#include "winapi/HostPath.h"
#include "winapi/Profile.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

// Served names outlast a single test, so the destructor withdraws them, even when an ASSERT leaves
// the test early. Its body runs before the box member is destroyed.
struct HostMemoryFiles : ::testing::Test {
    Sandbox box;
    ~HostMemoryFiles() override { HostWithdrawMemoryFiles(); }
};

// Takes the length from HostFileSize and reads from the current position, so the descriptor must
// be open and still at its start.
std::string ReadAll(int fd) {
    std::string s(static_cast<size_t>(HostFileSize(fd)), '\0');
    EXPECT_EQ(static_cast<int64_t>(s.size()), HostReadAll(fd, s.data(), s.size()));
    return s;
}

} // namespace

TEST_F(HostMemoryFiles, AServedNameResolvesAndReadsItsBytes) {
    // The folder and ".." cancel out, which leaves Game.Ini in the install folder. The lookup
    // below differs in case and names a drive, yet the path it gets keeps the spelling served
    // here.
    HostServeMemoryFile("DATA\\..\\Game.Ini", "[Windows]\r\ntitle = Belmor\r\n");
    std::string path;
    ASSERT_TRUE(HostResolvePath("c:\\GAME.INI", path));
    EXPECT_EQ(box.InstallDir().string() + "/Game.Ini", path);
    EXPECT_TRUE(HostPathExists("game.ini"));
    EXPECT_FALSE(HostPathExists("game.in"));

    const int fd = HostOpen(path.c_str(), kHostOpenRead, 0);
    ASSERT_GE(fd, 0);
    EXPECT_EQ("[Windows]\r\ntitle = Belmor\r\n", ReadAll(fd));
    char two[2];
    // Offset 1 passes over the bracket, so the two bytes are "Wi".
    EXPECT_EQ(2, HostReadAllAt(fd, two, 2, 1));
    EXPECT_EQ("Wi", std::string(two, 2));
    EXPECT_EQ(0, HostClose(fd));

    char title[16];
    // The answer counts the characters without the terminator, and the blanks around the equals
    // sign are not part of the value.
    EXPECT_EQ(6u,
              GetPrivateProfileStringA("Windows", "title", "", title, sizeof title, "GAME.INI"));
    EXPECT_STREQ("Belmor", title);

    // Served again, the name reads the new bytes.
    HostServeMemoryFile("game.ini", "");
    // The path resolved earlier still opens the name, though it was served again in another case.
    // Empty contents make a file of size 0, not a missing one.
    const int again = HostOpen(path.c_str(), kHostOpenRead, 0);
    EXPECT_EQ("", ReadAll(again));
    HostClose(again);
}

TEST_F(HostMemoryFiles, WritesGoToTheDiskAndWithdrawnNamesAreGone) {
    HostServeMemoryFile("game.ini", "served");
    std::string path;
    ASSERT_TRUE(HostResolvePath("game.ini", path, HostPathUse::Create));
    // Opening to write and create passes the served bytes by and makes a real file, which is why
    // the disk then holds "disk" and not "served".
    const int fd = HostOpen(path.c_str(), kHostOpenReadWrite | kHostOpenCreate, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(4, HostWriteAll(fd, "disk", 4));
    HostClose(fd);
    EXPECT_EQ("disk", Sandbox::ReadFile(path));

    HostWithdrawMemoryFiles();
    // With the name withdrawn, the same path reads the file that the write made.
    const int disk = HostOpen(path.c_str(), kHostOpenRead, 0);
    EXPECT_EQ("disk", ReadAll(disk));
    HostClose(disk);
    EXPECT_FALSE(HostPathExists("other.ini"));
    HostServeMemoryFile("missing\\folder.ini", "x"); // a folder that does not exist
    EXPECT_FALSE(HostPathExists("missing\\folder.ini"));
}
