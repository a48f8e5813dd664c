/*
 * Puts argument checks in front of the file layer: an empty name, a negative descriptor or offset
 * and an oversized count give -1 without a call to it. Reads carry their own offset, so several
 * readers can share one descriptor.
 */
#include "ResFile.h"

#include "FileLayer.h"

#include "winapi/HostIo.h"

#include <algorithm>
#include <climits>

int ResFileOpen(const std::string& name) {
    return name.empty() ? -1 : FileOpen(name.c_str(), kHostOpenRead);
}

int64_t ResFileReadAt(int fd, void* buffer, uint64_t count, int64_t offset) {
    // FileReadAt takes a 32-bit count, so a larger one is refused here instead of being cut by the
    // cast.
    if (fd < 0 || offset < 0 || count > INT32_MAX)
        return -1;
    if (count == 0)
        return 0;
    return FileReadAt(fd, buffer, static_cast<uint32_t>(count), offset);
}

int64_t ResFileLength(int fd) {
    // The size query leaves the file position alone, which other readers of a shared
    // descriptor may be using.
    return fd < 0 ? -1 : HostFileSize(fd);
}

int ResFileClose(int fd) {
    return FileClose(fd);
}

std::vector<std::string> ResFileList(const std::string& pattern) {
    std::vector<std::string> names;
    FileEntry entry;
    for (int found = FileFindFirst(pattern.c_str(), 0, &entry); found; found = FileFindNext(&entry))
        names.emplace_back(entry.name);
    std::sort(names.begin(), names.end());
    return names;
}
