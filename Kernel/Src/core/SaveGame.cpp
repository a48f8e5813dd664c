/*
 * Moves save data between callers and one in-memory byte string; the saving argument chooses the
 * direction. Strings go through SaveRestore a byte at a time, so byte count, checksum and failure
 * flag are kept in one place.
 */
#include "SaveGame.h"

#include <cstring>

void SaveGame::StartMemory(std::string bytes) {
    mBytes = std::move(bytes);
    mReadPos = 0;
    mChecksum = 0;
    mCount = 0;
    mFailed = false;
}

void SaveGame::SaveRestore(void* data, uint32_t length, int saving) {
    mCount += length;
    // When counting, only the length is added; data, checksum and read position stay untouched.
    if (mCounting)
        return;
    auto* bytes = static_cast<uint8_t*>(data);
    if (saving) {
        mBytes.append(reinterpret_cast<const char*>(bytes), length);
    } else {
        size_t available = mBytes.size() - mReadPos;
        size_t n = length < available ? length : available;
        std::memcpy(bytes, mBytes.data() + mReadPos, n);
        // A short read is filled up with zeros: 4 bytes wanted with 1 left gives 1 real byte, 3
        // zeros and mFailed.
        std::memset(bytes + n, 0, length - n);
        mReadPos += n;
        if (n < length)
            mFailed = true;
    }
    for (uint32_t i = 0; i < length; ++i)
        mChecksum += static_cast<int8_t>(bytes[i]);
}

void SaveGame::SaveRestoreString(char* text, uint32_t capacity, int saving) {
    if (capacity == 0)
        return;
    if (saving) {
        uint32_t n = 0;
        // Keeps a place for the terminator: capacity 4 writes at most 3 characters.
        while (n + 1 < capacity && text[n] != '\0')
            ++n;
        for (uint32_t i = 0; i < n; ++i)
            SaveRestore(&text[i], 1, 1);
        char zero = 0;
        SaveRestore(&zero, 1, 1);
        return;
    }
    uint32_t n = 0;
    for (;;) {
        char c = 0;
        SaveRestore(&c, 1, 0);
        if (mFailed || c == '\0')
            break;
        if (n + 1 >= capacity) {
            mFailed = true; // longer than the field: cut
            break;
        }
        text[n++] = c;
    }
    text[n] = '\0';
}
