// Whole reads and writes on a descriptor, going on after interruptions and short counts.
#pragma once

#include <cstddef>
#include <sys/types.h>

// Reads until count bytes or the end of the file; -1 (errno set) on an error.
ssize_t HostReadAll(int fd, void* buffer, size_t count);
// The same at a file offset, without using or moving the file position.
ssize_t HostReadAllAt(int fd, void* buffer, size_t count, off_t offset);
// Writes all count bytes; -1 (errno set) on an error, fewer when the file takes no more.
ssize_t HostWriteAll(int fd, const void* data, size_t count);
