// The descriptor calls: open modes, position, size, commit and close, and their errors.
#include "Sandbox.h"

#include "winapi/HostIo.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

// The calls share one descriptor and its position, so each expected number rests on the calls
// before it; a call added in the middle shifts those that follow.
TEST(HostIo, PositionSizeAndCommitOnADescriptor) {
    Sandbox box;
    const std::string path = (box.Root() / "io.bin").string();
    int fd = HostOpen(path.c_str(), kHostOpenReadWrite | kHostOpenCreate | kHostOpenTruncate, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_NE(0, fcntl(fd, F_GETFD) & FD_CLOEXEC); // child programs do not inherit it
    EXPECT_EQ(fs::perms::none,
              fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all));
    EXPECT_EQ(10, HostWriteAll(fd, "0123456789", 10));
    EXPECT_EQ(0, HostSync(fd));
    // Ten bytes were written, so four back from the end is 6, and two on from there is 8.
    EXPECT_EQ(6, HostSeek(fd, -4, SEEK_END));
    EXPECT_EQ(8, HostSeek(fd, 2, SEEK_CUR));
    EXPECT_EQ(3, HostSeek(fd, 3, SEEK_SET));
    EXPECT_EQ(10, HostFileSize(fd));
    EXPECT_EQ(3, HostSeek(fd, 0, SEEK_CUR)); // the size leaves the position alone
    char buffer[8] = {};
    EXPECT_EQ(4, HostReadAll(fd, buffer, 4));
    EXPECT_EQ("3456", std::string(buffer, 4));
    // The count comes before the offset: three bytes from offset 1 are "123". The position stays
    // at 7, where reading four bytes from 3 left it.
    EXPECT_EQ(3, HostReadAllAt(fd, buffer, 3, 1));
    EXPECT_EQ("123", std::string(buffer, 3));
    EXPECT_EQ(7, HostSeek(fd, 0, SEEK_CUR));
    // Bytes 7 to 9 remain, so a request for eight answers the short count 3 and not an error.
    EXPECT_EQ(3, HostReadAll(fd, buffer, sizeof buffer)); // the file ends first
    EXPECT_EQ(0, HostClose(fd));

    // Appending writes go to the end wherever the position stands.
    fd = HostOpen(path.c_str(), kHostOpenWrite | kHostOpenAppend, 0);
    ASSERT_GE(fd, 0);
    // Without the append mode this seek would let "ab" overwrite "01" and leave ten bytes instead
    // of twelve.
    EXPECT_EQ(0, HostSeek(fd, 0, SEEK_SET));
    EXPECT_EQ(2, HostWriteAll(fd, "ab", 2));
    EXPECT_EQ(12, HostFileSize(fd));
    EXPECT_EQ(0, HostClose(fd));
    EXPECT_EQ("0123456789ab", Sandbox::ReadFile(path));

    // Reading only: writes fail; truncating empties the file.
    fd = HostOpen(path.c_str(), kHostOpenRead, 0);
    ASSERT_GE(fd, 0);
    errno = 0;
    EXPECT_EQ(-1, HostWriteAll(fd, "x", 1));
    EXPECT_EQ(EBADF, errno);
    EXPECT_EQ(0, HostClose(fd));
    fd = HostOpen(path.c_str(), kHostOpenWrite | kHostOpenTruncate, 0);
    ASSERT_GE(fd, 0);
    // The twelve bytes are gone as soon as the file is open, before any write.
    EXPECT_EQ(0, HostFileSize(fd));
    EXPECT_EQ(0, HostClose(fd));
}

TEST(HostIo, FailuresAnswerMinusOneWithErrno) {
    Sandbox box;
    const std::string file = box.WriteInstallFile("FILE.BIN", "data").string();
    const std::string missing = (box.Root() / "missing.bin").string();
    const std::string folder = box.Root().string();
    const std::string pipe = (box.Root() / "pipe").string();
    // Nothing ever opens the other end, so each of the two pipe cases finds no partner.
    ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
    const int fd = HostOpen(file.c_str(), kHostOpenRead, 0);
    ASSERT_GE(fd, 0);
    // This number stands for a closed descriptor. It stays unused only while no later call opens
    // another one: a case that succeeded in opening a file could be given the same number, and the
    // EBADF cases would then reach a live file.
    const int closed = HostOpen(file.c_str(), kHostOpenRead, 0);
    ASSERT_EQ(0, HostClose(closed));

    struct Case {
        const char* what;
        std::function<int64_t()> call;
        int error;
    } cases[] = {
        {"open missing", [&] { return HostOpen(missing.c_str(), kHostOpenRead, 0); }, ENOENT},
        {"open folder", [&] { return HostOpen(folder.c_str(), kHostOpenRead, 0); }, EISDIR},
        // A pipe with no writer would wait forever: it is refused at once.
        {"open pipe", [&] { return HostOpen(pipe.c_str(), kHostOpenRead, 0); }, ENXIO},
        {"open pipe to write", [&] { return HostOpen(pipe.c_str(), kHostOpenWrite, 0); }, ENXIO},
        {"open no name", [] { return HostOpen(nullptr, kHostOpenRead, 0); }, EINVAL},
        {"seek before start", [&] { return HostSeek(fd, -1, SEEK_SET); }, EINVAL},
        {"seek bad origin", [&] { return HostSeek(fd, 0, 7); }, EINVAL},
        {"seek closed", [&] { return HostSeek(closed, 0, SEEK_SET); }, EBADF},
        {"size closed", [&] { return HostFileSize(closed); }, EBADF},
        {"sync closed", [&] { return HostSync(closed); }, EBADF},
        {"close closed", [&] { return HostClose(closed); }, EBADF},
    };
    for (const Case& c : cases) {
        // Several cases in a row expect the same error, so errno is cleared each time; a value
        // left by the case before would otherwise pass.
        errno = 0;
        EXPECT_EQ(-1, c.call()) << c.what;
        EXPECT_EQ(c.error, errno) << c.what;
    }
    EXPECT_EQ(0, HostSeek(fd, 0, SEEK_CUR)); // the failed seek left the position
    EXPECT_EQ(0, HostClose(fd));
}
