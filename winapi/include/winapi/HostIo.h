// File calls on descriptors: open, position, size, commit and close, and whole reads and
// writes that go on after interruptions and short counts. A call that fails answers -1
// with errno set, as the C library's calls do.
#pragma once

#include <cstddef>
#include <cstdint>

// Open modes of HostOpen: one access mode, plus any of the options.
enum HostOpenMode : int {
    kHostOpenRead = 0x0000,
    kHostOpenWrite = 0x0001,
    kHostOpenReadWrite = 0x0002,
    kHostOpenAccess = 0x0003, // the bits of the access mode
    kHostOpenAppend = 0x0008, // every write goes to the end
    kHostOpenCreate = 0x0100, // a missing file is made
    kHostOpenTruncate = 0x0200,
};

// Opens a host path as it is (no name translation), binary and not inherited by child
// programs. permission holds the mode bits of a file made (0600: the owner's only, 0666:
// everyone's; both less the umask). Only regular files open: a folder fails with EISDIR,
// a pipe, socket or device with ENXIO, without waiting for the other end.
int HostOpen(const char* path, int mode, int permission);
// What a host path names (symbolic links followed).
enum class HostFileKind { kMissing, kRegular, kUnreadable, kFolder, kOther };
HostFileKind HostPathKind(const char* path);
// True when the path is a folder this process may make files in.
bool HostFolderWritable(const char* path);
// Moves the file position (origin SEEK_SET, SEEK_CUR or SEEK_END of <cstdio>); answers
// the new position.
int64_t HostSeek(int fd, int64_t offset, int origin);
// The size of the file, leaving the file position alone (other readers of a shared
// descriptor may rely on it).
int64_t HostFileSize(int fd);
// Commits the file's data to the disk; 0 when done.
int HostSync(int fd);
// 0 when closed.
int HostClose(int fd);

// Reads until count bytes or the end of the file.
int64_t HostReadAll(int fd, void* buffer, size_t count);
// The same at a file offset, without using or moving the file position.
int64_t HostReadAllAt(int fd, void* buffer, size_t count, int64_t offset);
// Writes all count bytes; fewer when the file takes no more.
int64_t HostWriteAll(int fd, const void* data, size_t count);
