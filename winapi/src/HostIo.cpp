#include "winapi/HostIo.h"

#include <cerrno>
#include <unistd.h>

namespace {

// Repeats the transfer until count bytes moved, the file ends (0) or an error.
template <class Byte, class Transfer>
ssize_t TransferAll(int fd, Byte* bytes, size_t count, Transfer transfer) {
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
    return static_cast<ssize_t>(total);
}

} // namespace

ssize_t HostReadAll(int fd, void* buffer, size_t count) {
    return TransferAll(fd, static_cast<char*>(buffer), count, ::read);
}

ssize_t HostReadAllAt(int fd, void* buffer, size_t count, off_t offset) {
    char* start = static_cast<char*>(buffer);
    return TransferAll(fd, start, count, [start, offset](int f, char* at, size_t n) {
        return ::pread(f, at, n, offset + (at - start));
    });
}

ssize_t HostWriteAll(int fd, const void* data, size_t count) {
    return TransferAll(fd, static_cast<const char*>(data), count, ::write);
}
