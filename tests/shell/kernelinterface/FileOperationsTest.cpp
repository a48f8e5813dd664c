// File, drive, platform and save-game operations of the service object.
#include "FileLayer.h"
#include "FileSizeLimit.h"
#include "KernelInterface.h"
#include "Sandbox.h"
#include "SaveGame.h"
#include "Singletons.h"
#include "TestArena.h"

#include "winapi/HostPath.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

// The letters repeat every 26 bytes, and 512 is not a multiple of 26, so a block of that size that
// is lost, doubled or swapped changes the text and fails the comparison.
std::string Bytes(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>('a' + i % 26);
    return s;
}

// The sandbox supplies an install folder and a save folder. Tests hand plain names to the service
// object, which reads from both and writes into the save folder, and then check the files on disk
// directly. The box is declared first, so it outlives the kernel object.
class FileOperations : public ::testing::Test {
protected:
    Sandbox box;
    KernelInterface kernel;

    std::string Read(int32_t fd, int32_t count) {
        std::string s(static_cast<size_t>(count), '\0');
        // A failed read answers a negative number; the lower bound of 0 turns that into an empty
        // string instead of a huge size.
        s.resize(static_cast<size_t>(std::max(0, kernel.FileRead(fd, s.data(), count))));
        return s;
    }
};

} // namespace

TEST_F(FileOperations, OpenModeThreeCreatesAMissingFileAndAppendsToAnExistingOne) {
    int32_t fd = kernel.FileOpen("NOTES.TXT", 3);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(kernel.FileWrite(fd, "abc", 3), 3);
    kernel.FileClose(fd);
    fd = kernel.FileOpen("NOTES.TXT", 3);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(kernel.FileWrite(fd, "de", 2), 2);
    kernel.FileClose(fd);
    EXPECT_EQ(Sandbox::ReadFile(box.SaveDir() / "NOTES.TXT"), "abcde");
    fd = kernel.FileOpen("NOTES.TXT", 1);
    ASSERT_GE(fd, 0);
    // Origin 0 counts from the start. From position 1 the file has four bytes left, so a read of
    // 10 returns just "bcde".
    EXPECT_EQ(kernel.FileSeek(fd, 1, 0), 1);
    EXPECT_EQ(Read(fd, 10), "bcde");
    EXPECT_EQ(kernel.FileSeek(fd, 0, 7), -1); // no such origin
    kernel.FileClose(fd);
    // Opening in this mode and closing again is enough to empty the file; nothing has to be
    // written.
    fd = kernel.FileOpen("NOTES.TXT", 2); // create or truncate
    kernel.FileClose(fd);
    EXPECT_EQ(Sandbox::ReadFile(box.SaveDir() / "NOTES.TXT"), "");
}

// A ".." part or a "/" in a name is refused, and reads reach only the program's folders.
TEST_F(FileOperations, NamesThatWouldLeaveTheFoldersAreRefused) {
    box.WriteInstallFile("DATA.TXT", "data");
    const std::string program = HostProgramFolder() + "/outside.txt";
    // The names cover a parent step alone, in front and in the middle, a forward slash, absolute
    // paths and the empty name. The string behind program.c_str() outlives the loop.
    for (const char* bad : {"..", "..\\DATA.TXT", "RWDATA\\..\\..\\DATA.TXT", "a/b.txt",
                            "/etc/passwd", program.c_str(), ""}) {
        EXPECT_EQ(kernel.FileOpen(bad, 1), -1) << bad;
        EXPECT_EQ(kernel.FileOpen(bad, 2), -1) << bad;
        EXPECT_EQ(kernel.FileExists(bad), 0) << bad;
        EXPECT_EQ(kernel.FileDelete(bad), 0) << bad;
        EXPECT_EQ(kernel.FileCopy(bad, "COPY.TXT"), 0) << bad;
        EXPECT_EQ(kernel.FileRename(bad, "MOVED.TXT"), -1) << bad;
        // The source exists here, so the refusal can only come from the target name.
        EXPECT_EQ(kernel.FileCopy("DATA.TXT", bad), 0) << bad;
    }
    // A network name is written into the save folder like any other, but never read.
    EXPECT_EQ(kernel.FileOpen("\\\\SERVER\\F.TXT", 1), -1);
    EXPECT_EQ(kernel.FileCopy("\\\\SERVER\\F.TXT", "COPY.TXT"), 0);
    // This also covers the copies tried in the loop, which used the same target.
    EXPECT_FALSE(std::filesystem::exists(box.SaveDir() / "COPY.TXT"));
    // DATA.TXT is still found, so the refused deletes and renames did not touch it.
    EXPECT_EQ(kernel.FileExists("DATA.TXT"), 1);
}

// The program's own folder translates, but nothing is read from it.
TEST_F(FileOperations, TheProgramFolderIsNotReadFrom) {
    const std::string path = HostProgramFolder() + "/KIREAD.TXT";
    // The file really exists, so the refusals below are not answers for a missing file.
    Sandbox::WriteFile(path, "program");
    EXPECT_EQ(kernel.FileOpen(path.c_str(), 1), -1);
    EXPECT_EQ(kernel.FileCopy(path.c_str(), "COPY.TXT"), 0);
    // Rename reports failure with a nonzero value, while copy reports it with 0.
    EXPECT_NE(kernel.FileRename(path.c_str(), "MOVED.TXT"), 0);
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
}

TEST_F(FileOperations, CopyMovesEveryChunkIntoTheTarget) {
    // The sizes lie around multiples of 512: nothing, one byte short, exactly one block, two
    // blocks and a byte, and nine blocks with 392 bytes over. Each round overwrites the target of
    // the one before.
    for (size_t size : {0u, 511u, 512u, 1025u, 5000u}) {
        box.WriteInstallFile("SOURCE.DAT", Bytes(size));
        EXPECT_EQ(kernel.FileCopy("SOURCE.DAT", "TARGET.DAT"), 1) << size;
        EXPECT_EQ(Sandbox::ReadFile(box.SaveDir() / "TARGET.DAT"), Bytes(size)) << size;
    }
    EXPECT_FALSE(std::filesystem::exists(box.SaveDir() / "TARGET.DAT.cp~"));
}

TEST_F(FileOperations, AFailedCopyLeavesNoTargetOrTheOldOneUnchanged) {
    EXPECT_EQ(kernel.FileCopy("MISSING.DAT", "TARGET.DAT"), 0);
    EXPECT_FALSE(std::filesystem::exists(box.SaveDir() / "TARGET.DAT"));
    Sandbox::WriteFile(box.SaveDir() / "TARGET.DAT", "old");
    box.WriteInstallFile("SOURCE.DAT", Bytes(5000));
    {
        // The limit holds only inside this block. The copy needs 5000 bytes and fails after the
        // source was opened; the checks below run with the limit lifted.
        FileSizeLimit limit(1000);
        EXPECT_EQ(kernel.FileCopy("SOURCE.DAT", "TARGET.DAT"), 0);
    }
    // The old content is intact, so a copy that fails midway never gets as far as replacing the
    // target.
    EXPECT_EQ(Sandbox::ReadFile(box.SaveDir() / "TARGET.DAT"), "old");
    EXPECT_FALSE(std::filesystem::exists(box.SaveDir() / "TARGET.DAT.cp~"));
}

TEST_F(FileOperations, RenameReadsFromTheFoldersAndAnswersZeroOnSuccess) {
    Sandbox::WriteFile(box.SaveDir() / "A.TXT", "a");
    EXPECT_EQ(kernel.FileRename("A.TXT", "B.TXT"), 0);
    EXPECT_EQ(Sandbox::ReadFile(box.SaveDir() / "B.TXT"), "a");
    // A.TXT has moved away, so a second rename finds no source.
    EXPECT_NE(kernel.FileRename("A.TXT", "C.TXT"), 0);
}

TEST_F(FileOperations, FoundNamesGoBackOnlyWhenTheyFitWithTheirZero) {
    Sandbox::WriteFile(box.SaveDir() / "FOUND.SAV", "x");
    char name[32];
    std::strcpy(name, "keep");
    EXPECT_EQ(kernel.FileFindFirst("*.SAV", 0, name, 9), 0); // "FOUND.SAV" is 9 long
    EXPECT_STREQ(name, "keep");
    // Nine letters and the zero need exactly ten bytes. The search that did not fit left the
    // buffer alone and is started afresh here.
    EXPECT_EQ(kernel.FileFindFirst("*.SAV", 0, name, 10), 1);
    EXPECT_STREQ(name, "FOUND.SAV");
    EXPECT_EQ(kernel.FileFindNext(name, sizeof name), 0);
}

TEST_F(FileOperations, DrivesAndThePlatform) {
    // Drive letters are compared as written: a difference in case makes them different drives,
    // although the removable check below accepts a lower-case letter.
    EXPECT_EQ(kernel.DeviceIsSameDrive("C:", "c:"), 0);
    EXPECT_EQ(kernel.DeviceIsSameDrive("C:", "C:"), 1);
    EXPECT_EQ(kernel.DeviceIsRemovable("a:\\x"), 1);
    EXPECT_EQ(kernel.DeviceIsRemovable("C:\\x"), 0);
    char drive[4] = {};
    // The result points at the last character written, the colon, and not at the start of the
    // buffer.
    EXPECT_EQ(kernel.DeviceGetDrive("D:\\GAME", drive), drive + 1);
    EXPECT_STREQ(drive, "D:");
    EXPECT_EQ(kernel.PlatformGetType(), 2);
    char cwd[kFileNameSize];
    EXPECT_EQ(kernel.FileGetCwd(cwd), cwd);
    EXPECT_STREQ(cwd, FileCurrentDir().c_str());
}

TEST_F(FileOperations, SaveNamesAreFormattedBoundedAndBadBaseNamesRefused) {
    TestArena arena;
    SaveGame save;
    SaveGame* previous = gSaveGame;
    // The global points at a local object, so it must be put back before the test returns.
    gSaveGame = &save;
    char out[SaveGame::kNameSize];
    std::strcpy(out, "keep");
    EXPECT_EQ(kernel.SaveGameCatalogName("TOOLONGNAME", out), 0);
    EXPECT_EQ(kernel.SaveGameSlotFileName("..", 1, out), 0);
    // The slot number has three digits, as in "007" for 7, so 1000 does not fit the form.
    EXPECT_EQ(kernel.SaveGameSlotFileName("GAME", 1000, out), 0);
    EXPECT_STREQ(out, "keep");
    const int32_t length = kernel.SaveGameSlotFileName("GAME", 7, out);
    EXPECT_EQ(length, static_cast<int32_t>(std::strlen(out)));
    // The directory comes in front of the name, so only the end of the result is fixed.
    EXPECT_TRUE(std::string(out).ends_with("GAMESG.007")) << out;
    // A directory as long as a name can be leaves no room: the name is empty.
    save.SetDirectory(std::string(SaveGame::kNameSize - 1, 'D').c_str());
    EXPECT_EQ(kernel.SaveGameCatalogName("GAME", out), 0);
    EXPECT_STREQ(out, "");
    gSaveGame = previous;
}
