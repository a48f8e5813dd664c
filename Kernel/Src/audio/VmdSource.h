// Where a VMD movie's bytes come from: the memory block of resource (23, n) when the
// resource manager holds it, else the movie's resource file (a loose file, or its entry in
// a resource volume, read as a file of its own from the entry's first byte). A block purged
// while the movie plays is left for the file, at the same position.
#pragma once

#include "MemHandle.h"

#include <cstddef>
#include <cstdint>

class VmdSource {
public:
    enum Origin { kBegin, kCurrent, kEnd };

    VmdSource() = default;
    ~VmdSource();
    VmdSource(const VmdSource&) = delete;
    VmdSource& operator=(const VmdSource&) = delete;

    // False when movie n is neither in memory nor in a file.
    bool Open(uint16_t number);
    // A movie image the caller holds for as long as the source reads it.
    void OpenImage(const uint8_t* bytes, size_t size);
    void Close();
    bool IsOpen() const { return mInMemory || mImage != nullptr || mFd >= 0; }
    bool InMemory() const { return mInMemory; }

    int64_t Length() const { return mLength; }
    int64_t Tell() const { return mPos; }
    // Positions within the movie, held to 0 .. Length().
    void Seek(int64_t offset, Origin origin);
    // Reads up to n bytes at the position; the bytes read (short at the end).
    uint32_t Read(void* buffer, uint32_t n);

private:
    // The movie's file in place of its purged block; false when it has none.
    bool OpenFile();

    uint16_t mNumber = 0;
    bool mInMemory = false;
    MemHandle mBlock;
    const uint8_t* mImage = nullptr;
    int mFd = -1;
    int64_t mBase = 0;
    int64_t mLength = 0;
    int64_t mPos = 0;
};
