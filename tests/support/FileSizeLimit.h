// A limit on the size of files this process writes, for the life of the object: a write
// past it fails (with EFBIG) instead of ending the process. The previous limit comes back
// afterwards.
#pragma once

#include <cstdint>

class FileSizeLimit {
public:
    explicit FileSizeLimit(uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*mPreviousHandler)(int);
    uint64_t mPreviousLimit;
};
