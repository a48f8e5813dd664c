/*
 * Wraps POSIX file descriptors: open modes become host flags, short transfers are repeated until
 * the wanted bytes have moved, and a failure comes back as -1. HostOpen hands a plain read of a
 * served path to the memory files; otherwise it opens the path on disk and keeps the descriptor if
 * it is a regular file. The descriptor then goes through the read, write, seek and size calls
 * until HostClose ends it.
 */
#include "winapi/HostIo.h"

#include "winapi/HostMemoryFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Repeats the transfer until count bytes moved, the file ends (0) or an error.
template <class Byte, class Transfer>
int64_t TransferAll(int fd, Byte* bytes, size_t count, Transfer transfer) {
    // A result below count means that the transfer stopped early, as at the end of the file. An
    // error after some bytes have moved still returns -1, so the partial count is lost although
    // the file position may have advanced.
    size_t total = 0;
    while (total < count) {
        ssize_t n = transfer(fd, bytes + total, count - total);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        total += static_cast<size_t>(n);
    }
    return static_cast<int64_t>(total);
}

// The host's open flags for an open mode.
int OpenFlags(int mode) {
    int flags = O_CLOEXEC;
    switch (mode & kHostOpenAccess) {
    case kHostOpenWrite:
        flags |= O_WRONLY;
        break;
    case kHostOpenReadWrite:
        flags |= O_RDWR;
        break;
    default:
        flags |= O_RDONLY;
        break;
    }
    if (mode & kHostOpenAppend)
        flags |= O_APPEND;
    if (mode & kHostOpenCreate)
        flags |= O_CREAT;
    if (mode & kHostOpenTruncate)
        flags |= O_TRUNC;
    return flags;
}

} // namespace

int HostOpen(const char* path, int mode, int permission) {
    // With the access bits all set the mode names no single kind of access, so it is refused
    // before anything is opened.
    if (path == nullptr || (mode & kHostOpenAccess) == kHostOpenAccess) {
        errno = EINVAL;
        return -1;
    }
    // The whole mode is compared, so a read combined with another flag, such as create or
    // truncate, goes to the disk even if the path is served from memory.
    if (mode == kHostOpenRead && HostFindMemoryFile(path))
        return HostOpenMemoryFile(path);
    // Opened without waiting, so that a pipe or a device in place of a file cannot hold
    // the program; only regular files are kept.
    int fd = ::open(path, OpenFlags(mode) | O_NONBLOCK, static_cast<mode_t>(permission));
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        ::close(fd);
        // Set after the close, which may change errno itself.
        errno = folder ? EISDIR : ENXIO;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

HostFileKind HostPathKind(const char* path) {
    struct stat st;
    // stat follows links, so a link whose target is gone counts as missing.
    if (path == nullptr || ::stat(path, &st) != 0)
        return HostFileKind::kMissing;
    if (S_ISDIR(st.st_mode))
        return HostFileKind::kFolder;
    if (!S_ISREG(st.st_mode))
        return HostFileKind::kOther;
    return ::access(path, R_OK) == 0 ? HostFileKind::kRegular : HostFileKind::kUnreadable;
}

bool HostFolderWritable(const char* path) {
    struct stat st;
    return path != nullptr && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode) &&
           ::access(path, W_OK | X_OK) == 0;
}

int64_t HostSeek(int fd, int64_t offset, int origin) {
    return ::lseek(fd, static_cast<off_t>(offset), origin);
}

int64_t HostFileSize(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return -1;
    return static_cast<int64_t>(st.st_size);
}

int HostSync(int fd) {
    return ::fsync(fd) == 0 ? 0 : -1;
}

int HostClose(int fd) {
    return ::close(fd) == 0 ? 0 : -1;
}

int64_t HostReadAll(int fd, void* buffer, size_t count) {
    return TransferAll(fd, static_cast<char*>(buffer), count, ::read);
}

int64_t HostReadAllAt(int fd, void* buffer, size_t count, int64_t offset) {
    char* start = static_cast<char*>(buffer);
    return TransferAll(fd, start, count, [start, offset](int f, char* at, size_t n) {
        // The offset follows the bytes already read: if 40 of 100 bytes wanted at offset 1000
        // arrive first, the next call reads from 1040. The descriptor's own position does not
        // move.
        return ::pread(f, at, n, static_cast<off_t>(offset + (at - start)));
    });
}

int64_t HostWriteAll(int fd, const void* data, size_t count) {
    return TransferAll(fd, static_cast<const char*>(data), count, ::write);
}
