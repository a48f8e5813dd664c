/*
 * Keeps a table of named byte strings that stand in for files on disk. A name is resolved to a
 * full path when it is served, and later lookups compare that path ignoring ASCII case. Opening
 * one writes a copy of its bytes to an anonymous memory descriptor, so the ordinary read and seek
 * calls work on it.
 */
#include "winapi/HostMemoryFiles.h"

#include "winapi/HostIo.h"
#include "winapi/HostPath.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

struct MemoryFile {
    std::string path;
    std::string bytes;
};

std::mutex gLock;
std::vector<MemoryFile> gFiles;
std::atomic<bool> gAny{false}; // spares the lock while nothing is served

// The caller holds gLock and drops the pointer before releasing it, since adding or clearing
// entries can move or destroy them.
MemoryFile* Find(std::string_view path) {
    for (MemoryFile& f : gFiles)
        if (HostEqualNoCase(f.path, path))
            return &f;
    return nullptr;
}

} // namespace

void HostServeMemoryFile(std::string_view name, std::string_view bytes) {
    std::string path;
    // Resolved before the lock is taken: HostResolvePath looks in this table itself, and locking
    // gLock twice on one thread would deadlock.
    if (!HostResolvePath(name, path, HostPathUse::Create))
        return;
    std::lock_guard<std::mutex> hold(gLock);
    if (MemoryFile* f = Find(path))
        f->bytes = bytes;
    else
        gFiles.push_back({path, std::string(bytes)});
    gAny = true;
}

void HostWithdrawMemoryFiles() {
    std::lock_guard<std::mutex> hold(gLock);
    gFiles.clear();
    gAny = false;
}

bool HostFindMemoryFile(std::string_view path, std::string* bytes, std::string* served) {
    if (!gAny)
        return false;
    std::lock_guard<std::mutex> hold(gLock);
    const MemoryFile* f = Find(path);
    if (f != nullptr && bytes != nullptr)
        *bytes = f->bytes;
    if (f != nullptr && served != nullptr)
        *served = f->path;
    return f != nullptr;
}

int HostOpenMemoryFile(std::string_view path) {
    std::string bytes;
    if (!HostFindMemoryFile(path, &bytes))
        return -1;
    const int fd = ::memfd_create("belmor-memory-file", MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    // Writing leaves the position at the end, so it is put back to the start for the first read.
    if (HostWriteAll(fd, bytes.data(), bytes.size()) != static_cast<int64_t>(bytes.size()) ||
        HostSeek(fd, 0, SEEK_SET) != 0) {
        // Saved because the close may overwrite the error the caller needs.
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}
