// The kernel save engine's field stream: every manager moves its fields through
// SaveRestore and its typed forms, one code path for writing (saving = 1) and reading
// (saving = 0). Each byte streamed is added to the checksum as a signed 8-bit value.
//
// The stream runs over an in-memory byte buffer here; the slot files, the catalogue
// and the walk over the singletons are built on top of it.
#pragma once

#include "TrackedAlloc.h"

#include <cstdint>
#include <string>

class SaveGame : public Tracked {
public:
    SaveGame() = default;

    void SaveRestore(void* data, uint32_t length, int saving);
    void SaveRestoreShort(void* data, int saving) { SaveRestore(data, 2, saving); }
    void SaveRestoreInt(void* data, int saving) { SaveRestore(data, 4, saving); }
    void SaveRestoreLong(void* data, int saving) { SaveRestore(data, 4, saving); }
    // A zero-terminated text of at most capacity bytes including the terminator; when
    // reading, a text that does not end within the capacity is cut and marks the stream
    // as failed.
    void SaveRestoreString(char* text, uint32_t capacity, int saving);

    // Starts a stream over memory: for writing (empty) or reading the given bytes.
    void StartMemory(std::string bytes = std::string());
    const std::string& MemoryBytes() const { return mBytes; }
    // Counting mode: fields only add to the count.
    void SetCounting(bool on) { mCounting = on; }
    uint32_t Count() const { return mCount; }
    int32_t Checksum() const { return mChecksum; }
    // True once a read ran past the end of the data.
    bool Failed() const { return mFailed; }

private:
    std::string mBytes;
    size_t mReadPos = 0;
    int32_t mChecksum = 0;
    bool mCounting = false;
    uint32_t mCount = 0;
    bool mFailed = false;
};
