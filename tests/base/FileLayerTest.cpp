/*
 * Runs the file layer against sandbox folders: reading, writing, searching, path handling, drives
 * and free space. FakeAudio stands in for the audio manager and disturbs the file position
 * whenever it is serviced, which shows whether reads split into chunks still deliver the right
 * bytes. Audio service, handle addresses, disc letter, free space and save size reach the layer
 * through global hooks, so a test that sets one has to clear it again before it ends.
 */
#include "FileLayer.h"
#include "DiskErrorMgr.h"
#include "Sandbox.h"
#include "Singletons.h"

#include "winapi/HostIo.h"
#include "winapi/HostPath.h"
#include "winapi/Modules.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The i / 251 term shifts the 26-letter cycle by one every 251 bytes, so the text repeats only
// after 251 * 26 = 6526 bytes. A chunk is no multiple of that, so a chunk read from the wrong
// place does not compare equal.
std::string Pattern(size_t size) {
    std::string s(size, '\0');
    for (size_t i = 0; i < size; ++i)
        s[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    return s;
}

// The size of one chunk of a large read while the waveOut manager plays, written out so
// that a wrong constant in the file layer fails these tests.
constexpr uint32_t kChunkBytes = 153600;

// An audio manager that plays one sample and notes where the file stood each time it was
// serviced. Servicing moves the file position, as an audio read of the same file would.
class FakeAudio : public FileAudioService {
public:
    bool WaveOutInUse() override { return waveOut; }
    bool DeviceServicing() override { return false; }
    int ActiveSampleCount() override { return 1; }
    void ServiceDevice() override {
        // A seek of 0 from the current place reports the position without changing it. The next
        // seek then rewinds the file, so a reader that does not restore its place would get the
        // start of the file again.
        positions.push_back(HostSeek(fd, 0, SEEK_CUR));
        HostSeek(fd, 0, SEEK_SET);
        // The nested read is two chunks long, so if it were split as well it would service the
        // device again and enter this method a second time.
        if (nestedFd >= 0) {
            std::vector<char> other(2 * kChunkBytes);
            nestedRead = FileRead(nestedFd, other.data(), static_cast<uint32_t>(other.size()));
        }
    }
    bool waveOut = true;
    int fd = -1, nestedFd = -1;
    int32_t nestedRead = 0;
    std::vector<int64_t> positions;
};

// Clears the hook on leaving the test, also when an ASSERT returns early. It must be declared
// after the FakeAudio it points to, so that it is destroyed first.
class AudioScope {
public:
    explicit AudioScope(FileAudioService* s) { FileSetAudioService(s); }
    ~AudioScope() { FileSetAudioService(nullptr); }
};

// Only handle 7 has a block; other handles get null. The counter shows how often the layer asks
// for the address.
uint8_t* movingBlock = nullptr;
int addressQueries = 0;
uint8_t* BlockOfHandle(uint16_t handle) {
    ++addressQueries;
    return handle == 7 ? movingBlock : nullptr;
}

// The letter 0 stands for no disc drive.
char discLetter = 0;
char CurrentDisc() {
    return discLetter;
}

} // namespace

TEST(FileLayer, LargeReadsWhileWaveOutPlaysGoInChunksWithTheAudioServicedFirst) {
    Sandbox box;
    // Two full chunks and 1000 bytes more make three rounds, the last one short.
    const std::string data = Pattern(2 * kChunkBytes + 1000);
    box.WriteInstallFile("BIG.VOL", data);
    box.WriteInstallFile("OTHER.VOL", data);
    FakeAudio audio;
    AudioScope scope(&audio);

    audio.fd = FileOpen("big.vol", kHostOpenRead);
    ASSERT_GE(audio.fd, 0);
    std::vector<char> buffer(data.size());
    EXPECT_EQ(static_cast<int32_t>(data.size()),
              FileRead(audio.fd, buffer.data(), static_cast<uint32_t>(buffer.size())));
    EXPECT_EQ(data, std::string(buffer.begin(), buffer.end()));
    // The device is serviced before a chunk is read, so the noted positions are the chunk starts
    // 0, 153600 and 307200, despite the rewinding.
    EXPECT_EQ((std::vector<int64_t>{0, kChunkBytes, 2 * kChunkBytes}), audio.positions);

    // Under DirectSound the same read is one read; so is a read the audio service makes.
    audio.positions.clear();
    audio.waveOut = false;
    HostSeek(audio.fd, 0, SEEK_SET);
    EXPECT_EQ(static_cast<int32_t>(data.size()),
              FileRead(audio.fd, buffer.data(), static_cast<uint32_t>(buffer.size())));
    EXPECT_TRUE(audio.positions.empty());

    audio.waveOut = true;
    audio.nestedFd = FileOpen("OTHER.VOL", kHostOpenRead);
    HostSeek(audio.fd, 0, SEEK_SET);
    // Even a read shorter than a chunk services the audio once. The count stays at 1 although the
    // service itself reads 307200 bytes, so the inner read did not service again.
    EXPECT_EQ(1000, FileRead(audio.fd, buffer.data(), 1000));
    EXPECT_EQ(1u, audio.positions.size());
    EXPECT_EQ(static_cast<int32_t>(2 * kChunkBytes), audio.nestedRead);
    FileClose(audio.nestedFd);

    // Into a memory handle: the block's address is asked again for every chunk.
    audio.nestedFd = -1;
    audio.positions.clear();
    // The 10 spare bytes make room for the offset passed to FileReadToHandle.
    std::vector<uint8_t> block(data.size() + 10);
    movingBlock = block.data();
    addressQueries = 0;
    FileSetHandleAddressSource(BlockOfHandle);
    HostSeek(audio.fd, 0, SEEK_SET);
    EXPECT_EQ(static_cast<int32_t>(data.size()),
              FileReadToHandle(audio.fd, 7, 10, static_cast<uint32_t>(data.size())));
    EXPECT_EQ(0, std::memcmp(block.data() + 10, data.data(), data.size()));
    EXPECT_EQ(3, addressQueries);
    // Handle 8 has no address, so the read fails with -1 instead of writing anywhere.
    EXPECT_EQ(-1, FileReadToHandle(audio.fd, 8, 0, 10));
    FileSetHandleAddressSource(nullptr);
    FileClose(audio.fd);
}

TEST(FileLayer, PositionalReadsLeaveTheFilePositionAndGoInChunksToo) {
    Sandbox box;
    const std::string data = Pattern(2 * kChunkBytes + 1000);
    box.WriteInstallFile("BIG.VOL", data);
    FakeAudio audio;
    AudioScope scope(&audio);
    audio.fd = FileOpen("big.vol", kHostOpenRead);
    ASSERT_GE(audio.fd, 0);
    // 123 is a mark: finding it again after the reads below proves that they did not move the
    // position.
    HostSeek(audio.fd, 123, SEEK_SET);
    audio.waveOut = false;
    char small[5] = {};
    EXPECT_EQ(5, FileReadAt(audio.fd, small, 5, 1000));
    EXPECT_EQ(data.substr(1000, 5), std::string(small, 5));
    // Three bytes before the end give a short read of 3, a place past the end gives 0, and a
    // negative place is an error.
    EXPECT_EQ(3, FileReadAt(audio.fd, small, 5, static_cast<int64_t>(data.size()) - 3));
    EXPECT_EQ(0, FileReadAt(audio.fd, small, 5, static_cast<int64_t>(data.size()) + 9));
    EXPECT_EQ(-1, FileReadAt(audio.fd, small, 5, -1));
    EXPECT_EQ(123, HostSeek(audio.fd, 0, SEEK_CUR));

    // While waveOut plays: chunks with the audio serviced first, whatever the service
    // does to the file position.
    audio.waveOut = true;
    // Reading from offset 7 leaves 308193 bytes, still three chunks. The chunk places must be
    // counted from the offset given, because the service rewinds the file each time.
    std::vector<char> buffer(data.size() - 7);
    EXPECT_EQ(static_cast<int32_t>(buffer.size()),
              FileReadAt(audio.fd, buffer.data(), static_cast<uint32_t>(buffer.size()), 7));
    EXPECT_EQ(data.substr(7), std::string(buffer.begin(), buffer.end()));
    EXPECT_EQ(3u, audio.positions.size());

    std::vector<uint8_t> block(data.size());
    movingBlock = block.data();
    addressQueries = 0;
    FileSetHandleAddressSource(BlockOfHandle);
    // The 4 is the offset in the block and the 3 the place in the file. 4 + 308193 stays within
    // the 308200 bytes of the block.
    EXPECT_EQ(static_cast<int32_t>(data.size() - 7),
              FileReadToHandleAt(audio.fd, 7, 4, static_cast<uint32_t>(data.size() - 7), 3));
    EXPECT_EQ(0, std::memcmp(block.data() + 4, data.data() + 3, data.size() - 7));
    EXPECT_EQ(3, addressQueries);
    EXPECT_EQ(-1, FileReadToHandleAt(audio.fd, 7, 0, 10, -5));
    FileSetHandleAddressSource(nullptr);
    FileClose(audio.fd);
}

TEST(FileLayer, DiscNamesTakeTheCurrentDiscDrive) {
    Sandbox box;
    box.WriteInstallFile("Resource/1000.vmd", "movie");
    FileSetDiscDriveSource(CurrentDisc);
    discLetter = 'E';
    // Only the cd: prefix is replaced; the rest of the name keeps its spelling.
    EXPECT_EQ("E:\\resource\\1000.VMD", FileApplyDiscDrive("cd:\\resource\\1000.VMD"));
    int fd = FileOpen("cd:\\resource\\1000.VMD", kHostOpenRead);
    EXPECT_GE(fd, 0);
    FileClose(fd);
    std::string drive, dir, name, ext;
    // Splitting a path puts in the disc drive too, and accepts the prefix in mixed case.
    FileSplitPath("Cd:\\resource\\1000.VMD", &drive, &dir, &name, &ext);
    EXPECT_EQ("E:", drive);
    EXPECT_EQ("\\resource\\", dir);
    EXPECT_EQ("1000", name);
    EXPECT_EQ(".VMD", ext);

    // Without a letter the prefix is dropped and the path starts at the root. The file still
    // opens, and having no source at all gives the same name.
    discLetter = 0;
    EXPECT_EQ("\\resource\\1000.VMD", FileApplyDiscDrive("cd:\\resource\\1000.VMD"));
    fd = FileOpen("cd:\\resource\\1000.VMD", kHostOpenRead);
    EXPECT_GE(fd, 0);
    FileClose(fd);
    FileSetDiscDriveSource(nullptr);
    EXPECT_EQ("\\resource\\1000.VMD", FileApplyDiscDrive("CD:\\resource\\1000.VMD"));
    // The prefix has to be exactly cd and a colon, so this name is left alone.
    EXPECT_EQ("cdx:", FileApplyDiscDrive("cdx:"));
}

TEST(FileLayer, ReadLineKeepsWithinTheBuffer) {
    Sandbox box;
    box.WriteInstallFile("LINES.TXT", "ab\r\nabcdef\nlast");
    int fd = FileOpen("LINES.TXT", kHostOpenRead);
    ASSERT_GE(fd, 0);
    char buffer[16];
    EXPECT_STREQ("ab", FileReadLine(buffer, sizeof buffer, fd));
    // Four bytes hold three characters and the terminator. The rest of the line is not lost: the
    // next call returns def.
    EXPECT_STREQ("abc", FileReadLine(buffer, 4, fd));
    EXPECT_STREQ("def", FileReadLine(buffer, sizeof buffer, fd));
    std::memcpy(buffer, "zz", 3);
    // With size 0 nothing is written, so zz survives. With size 1 only the terminator fits. Both
    // answer null and take nothing from the file, since last is still there to read afterwards.
    EXPECT_EQ(nullptr, FileReadLine(buffer, 0, fd));
    EXPECT_STREQ("zz", buffer);
    EXPECT_EQ(nullptr, FileReadLine(buffer, 1, fd));
    EXPECT_STREQ("", buffer);
    // A last line without a newline still counts as a line; only the call after it reports the
    // end.
    EXPECT_STREQ("last", FileReadLine(buffer, sizeof buffer, fd));
    EXPECT_EQ(nullptr, FileReadLine(buffer, sizeof buffer, fd));
    FileClose(fd);
}

TEST(FileLayer, DescriptorsCreateWriteSeekAndCloseIncludingDescriptorZero) {
    Sandbox box;
    int fd = FileCreate("NOTES.DAT", 0600);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(10, FileWrite(fd, "0123456789", 10));
    EXPECT_EQ(10, FileLength(fd));
    EXPECT_EQ(4, FileSeek(fd, 4, SEEK_SET));
    // Measuring gives the full length even with the position at 4.
    EXPECT_EQ(10, FileLength(fd));
    EXPECT_EQ(8, FileSeek(fd, -2, SEEK_END));
    char b[4] = {};
    // From position 8 of 10 only two bytes are left, so asking for four gives 2.
    EXPECT_EQ(2, FileRead(fd, b, 4));
    EXPECT_EQ(0, FileClose(fd));
    EXPECT_EQ(-1, FileClose(-1));
    EXPECT_EQ("0123456789", Sandbox::ReadFile(box.SaveDir() / "NOTES.DAT"));

    // With standard input closed the next open gets descriptor 0, which works like any.
    int saved = dup(0);
    // The copy in saved keeps the real standard input open while number 0 is free, so that dup2
    // can put it back afterwards.
    close(0);
    fd = FileOpen("notes.dat", kHostOpenRead);
    EXPECT_EQ(0, fd);
    EXPECT_EQ(4, FileRead(fd, b, 4));
    EXPECT_EQ(0, FileClose(fd));
    dup2(saved, 0);
    close(saved);

    EXPECT_EQ(0, FileRename("NOTES.DAT", "KEPT.DAT"));
    EXPECT_TRUE(fs::exists(box.SaveDir() / "KEPT.DAT"));
    // The source name is gone after the first rename, so this one fails. Rename answers 0 for
    // success, whereas FileDelete answers 1.
    EXPECT_NE(0, FileRename("NOTES.DAT", "OTHER.DAT"));
    EXPECT_EQ(1, FileDelete("kept.dat"));
    EXPECT_EQ(0, FileDelete("kept.dat"));
    EXPECT_EQ(-1, FileOpen("missing.dat", kHostOpenRead));
    // A folder cannot be opened as a file.
    EXPECT_EQ(-1, FileOpen("C:\\", kHostOpenRead));
}

TEST(FileLayer, SearchesRunToTheirEndAndStartAgainCleanly) {
    Sandbox box;
    for (const char* n : {"RDATA/b.wdb", "RDATA/A.WDB", "RDATA/c.wix"})
        box.WriteInstallFile(n, "x");
    FileEntry entry;
    std::vector<std::string> names;
    // The pattern matches without regard to case, and A.WDB comes first although it was created
    // second.
    for (int found = FileFindFirst(".\\rdata\\*.WDB", 0, &entry); found;
         found = FileFindNext(&entry))
        names.push_back(entry.name);
    EXPECT_EQ((std::vector<std::string>{"A.WDB", "b.wdb"}), names);
    // Asking again after the end keeps answering 0, and a new search can start at once.
    EXPECT_EQ(0, FileFindNext(&entry));
    ASSERT_EQ(1, FileFindFirst(".\\rdata\\*.wix", 0, &entry));
    EXPECT_STREQ("c.wix", entry.name);
    // A search that finds nothing must not leave the earlier one active, so the next call also
    // answers 0.
    EXPECT_EQ(0, FileFindFirst(".\\rdata\\*.none", 0, &entry));
    EXPECT_EQ(0, FileFindNext(&entry));
}

TEST(FileLayer, PathChecksAndExistence) {
    Sandbox box;
    box.WriteInstallFile("RDATA/A.WDB", "x");
    DiskErrorMgr state;
    gDiskErrorMgr = &state;
    // A mode and an error are set beforehand so that the checks have something to disturb:
    // afterwards the mode must be as it was and the error gone.
    state.SetMode(DiskErrorMgr::kFileCall);
    state.SetError();
    struct Case {
        // Drives A and B count as invalid, with or without a folder. An empty path, a bare drive
        // and a trailing separator of either kind are accepted.
        const char* path;
        int valid;
    } cases[] = {{"", 1},          {".", 1},       {"C:", 1},     {"c:\\", 1},    {"A:", 0},
                 {"b:\\games", 0}, {"rdata\\", 1}, {"RDATA/", 1}, {"nothere", 0}, {"C:\\RDATA", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.valid, FileCheckPath(c.path) != 0) << c.path;
    EXPECT_EQ(1, FileExists(".\\rdata\\a.wdb"));
    EXPECT_EQ(0, FileExists("a:\\a.wdb"));
    EXPECT_EQ(0, FileExists("rdata\\b.wdb"));
    EXPECT_EQ(DiskErrorMgr::kFileCall, state.GetMode()); // put back after each check
    EXPECT_FALSE(state.HasError());
    // The manager is a local object, so the global pointer must not outlive it.
    gDiskErrorMgr = nullptr;
}

TEST(FileLayer, SearchOpenTriesTheNameThenTheProgramFolderButNeverThePath) {
    Sandbox box;
    box.WriteInstallFile("MORVEK.ERR", "messages");
    std::string found;
    int fd = FileSearchOpen("morvek.err", kHostOpenRead, &found);
    EXPECT_GE(fd, 0);
    EXPECT_EQ("morvek.err", found);
    FileClose(fd);

    char self[512];
    // The test program's own file serves as one that lies in the program folder but not in the
    // install folder, so it is found on the second try.
    ASSERT_GT(GetModuleFileNameA(nullptr, self, sizeof self), 0u);
    std::string program = std::string(self).substr(std::string(self).rfind('/') + 1);
    fd = FileSearchOpen(program.c_str(), kHostOpenRead, &found);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(HostProgramFolder() + program, found);
    FileClose(fd);

    fs::path elsewhere = box.Root() / "bin";
    Sandbox::WriteFile(elsewhere / "ONPATH.TXT", "x");
    // The old value is copied into a string because setenv may invalidate the pointer that getenv
    // returned.
    std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", elsewhere.c_str(), 1);
    EXPECT_EQ(-1, FileSearchOpen("ONPATH.TXT", kHostOpenRead, &found));
    setenv("PATH", oldPath.c_str(), 1);
}

TEST(FileLayer, DrivesAndFreeSpaceAnswerForTheSaveFolder) {
    Sandbox box;
    // Drives count from 0 for A, so 2 is C. Switching to A is refused, and asking whether drives
    // exist leaves the current one alone.
    EXPECT_EQ(2, FileGetDrive());
    EXPECT_EQ("C:\\", FileCurrentDir());
    EXPECT_NE(0, FileSetDrive(0));
    EXPECT_EQ(0, FileDriveExists('a'));
    EXPECT_EQ(0, FileDriveExists('B'));
    EXPECT_EQ(1, FileDriveExists('e'));
    EXPECT_EQ(2, FileGetDrive());
    // Room for letter, colon and terminator; the pointer returned is to the colon.
    char out[3];
    EXPECT_EQ(out + 1, FileGetPathDrive("e:\\movies", out));
    EXPECT_STREQ("e:", out);
    // A path without a drive takes the current one.
    FileGetPathDrive("movies", out);
    EXPECT_STREQ("C:", out);
    EXPECT_EQ(out + 1, FileGetCurrentDrive(out));
    EXPECT_EQ(1, FileIsRemovablePath("B:\\x"));
    EXPECT_EQ(0, FileIsRemovablePath("c:\\x"));

    uint64_t free = FileDiskFree('c');
    EXPECT_GT(free, 0u);
    // Every letter measures the save folder's file system (other tests write meanwhile).
    uint64_t onA = FileDiskFree('a');
    // Taking the smaller from the larger avoids unsigned wraparound. The 256 MB of slack allows
    // for other writing between the two measurements.
    EXPECT_LT(onA > free ? onA - free : free - onA, 256u << 20);
    int kb = FileSpaceQuery(1, "A:\\");
    // The answer is capped at 0x7FFF KB, just under 32 MB. Asking for 64 MB first leaves a margin
    // in case space shrinks between the calls.
    if (free > (64u << 20)) {
        EXPECT_EQ(0x7FFF, kb);
    }
    // 2049 bytes are one more than 2 KB, so the needed size rounds up to 3. Query 0 gives that
    // size, 1 the free space and 2 whether the save fits.
    FileSetSaveSizeEstimator([]() -> uint32_t { return 2049; });
    EXPECT_EQ(3, FileSpaceQuery(0, nullptr));
    EXPECT_EQ(1, FileSpaceQuery(2, "c:\\"));
    EXPECT_EQ(0, FileSpaceQuery(3, "c:\\"));
    FileSetSaveSizeEstimator(nullptr);
    EXPECT_EQ(0, FileSpaceQuery(0, nullptr));
}

TEST(FileLayer, FreeSpaceBelowTheCapIsCountedInKilobytes) {
    struct Case {
        uint64_t freeBytes;
        int kilobytes;
    } cases[] = {
        {0x1FFFFFF, 32767}, // the most that is still counted
        {0x2000000, 32767}, // above it: the cap
        {0x1FFFC00, 32767}, // 32767 KB exactly
        {0x1FFFBFF, 32766}, // one byte less
        {1024 * 1000 + 1023, 1000}, {1023, 0},
    };
    // Static, so that the lambda can read it without a capture.
    static uint64_t freeBytes = 0;
    FileSetFreeSpaceSource([] { return freeBytes; });
    for (const Case& c : cases) {
        // Free space rounds down, the opposite of the needed size: 1023 bytes count as 0 KB, and
        // 1000 KB plus 1023 bytes as 1000.
        freeBytes = c.freeBytes;
        EXPECT_EQ(c.freeBytes, FileDiskFree('c'));
        EXPECT_EQ(c.kilobytes, FileSpaceQuery(1, "c:\\")) << c.freeBytes;
    }
    // A save fits only into more free space than it needs.
    FileSetSaveSizeEstimator([]() -> uint32_t { return 5000; });
    freeBytes = 5000;
    EXPECT_EQ(0, FileSpaceQuery(2, "c:\\"));
    freeBytes = 5001;
    EXPECT_EQ(1, FileSpaceQuery(2, "c:\\"));
    FileSetSaveSizeEstimator(nullptr);
    FileSetFreeSpaceSource(nullptr);
}

TEST(FileLayer, AFailedFreeSpaceQueryAnswersNothingFree) {
    Sandbox box;
    // Without XDG_DATA_HOME and HOME there is no save folder whose file system to measure.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const std::string data = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    // The answers are collected while the variables are missing and compared only after the
    // environment is back.
    const uint64_t free = FileDiskFree('c');
    const int kb = FileSpaceQuery(1, "c:\\");
    FileSetSaveSizeEstimator([]() -> uint32_t { return 0; });
    const int fits = FileSpaceQuery(2, "c:\\");
    FileSetSaveSizeEstimator(nullptr);
    // An empty copy means the variable was unset or empty, and it then stays unset.
    if (!home.empty())
        setenv("HOME", home.c_str(), 1);
    if (!data.empty())
        setenv("XDG_DATA_HOME", data.c_str(), 1);
    EXPECT_EQ(0u, free);
    EXPECT_EQ(0, kb);
    EXPECT_EQ(0, fits); // not even an empty save fits into no space
}

TEST(FileLayer, PathNames) {
    struct Case {
        std::string in, added, stripped;
    } cases[] = {{"", "", ""},
                 {"dir", "dir\\", "dir"},
                 {"dir\\", "dir\\", "dir"},
                 {"dir/", "dir/", "dir"},
                 {"C:", "C:", "C:"}};
    for (const Case& c : cases) {
        std::string a = c.in, s = c.in;
        EXPECT_EQ(c.added, FileAddSeparator(a)) << c.in;
        EXPECT_EQ(c.stripped, FileStripSeparator(s)) << c.in;
    }
    // Only a bare name gets the current folder in front; one with a drive or folder comes back as
    // given.
    EXPECT_EQ("C:\\RESOURCE.WIN", FileMakeFullPath("RESOURCE.WIN"));
    EXPECT_EQ("D:\\x.win", FileMakeFullPath("D:\\x.win"));
    EXPECT_EQ("sub\\x.win", FileMakeFullPath("sub\\x.win"));
    EXPECT_EQ("", FileMakeFullPath(std::string(257, 'n')));
    EXPECT_EQ(std::string(256, 'n').insert(0, "C:\\"), FileMakeFullPath(std::string(256, 'n')));
}
