#include "ResFile.h"

#include "FileLayer.h"

#include <algorithm>
#include <climits>
#include <sys/stat.h>

int ResFileOpen(const std::string& name) {
    return name.empty() ? -1 : FileOpen(name.c_str(), O_RDONLY);
}

int64_t ResFileReadAt(int fd, void* buffer, uint64_t count, int64_t offset) {
    if (fd < 0 || offset < 0 || count > INT32_MAX)
        return -1;
    if (count == 0)
        return 0;
    return FileReadAt(fd, buffer, static_cast<uint32_t>(count), offset);
}

int64_t ResFileLength(int fd) {
    // fstat leaves the file position alone, which other readers of a shared
    // descriptor may be using.
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return -1;
    return static_cast<int64_t>(st.st_size);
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
