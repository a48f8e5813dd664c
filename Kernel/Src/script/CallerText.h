// What the service object's operations do with callers' texts and buffers: pointers that
// may lie in movable kernel memory are followed across allocations, temporary text blocks
// live for one call, and text goes back into a caller's buffer only when it fits.
#pragma once

#include "MemHandle.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// A caller's pointer. When it lies inside a block of the memory manager it is kept as
// (block, offset) and Get recomputes it from the block's current address, since an
// allocation may compact memory and move the block.
class CallerPointer {
public:
    explicit CallerPointer(void* pointer);
    void* Get() const;
    char* Text() const { return static_cast<char*>(Get()); }

private:
    void* mPointer;
    uint16_t mHolder = 0;
    size_t mOffset = 0;
};

// A temporary text block, freed when the scope ends (before the operation returns).
class TempText {
public:
    // An empty block, or one holding a copy of the text.
    explicit TempText(const char* text = "");
    ~TempText();
    TempText(const TempText&) = delete;
    TempText& operator=(const TempText&) = delete;
    MemHandle Handle() const { return mHandle; }
    uint16_t Number() const { return mHandle.Number(); }

private:
    MemHandle mHandle;
};

// Copies the text and its terminating zero when both fit in size bytes; otherwise the
// buffer is left as it was. True when copied.
bool CopyTextIfFits(char* buffer, int32_t size, std::string_view text);
// Writes at most size bytes, the terminating zero included (nothing for size below 1).
void CopyTextBounded(char* buffer, int32_t size, std::string_view text);
