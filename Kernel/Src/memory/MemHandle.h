// A memory-manager handle as a value: its operations act on the handle's block through
// the one manager (gMemoryMgr). The null handle has size 0.
#pragma once

#include "ZilFormat.h"

#include <cstdint>

class MemoryMgr;

class MemHandle {
public:
    constexpr MemHandle() = default;
    constexpr explicit MemHandle(uint16_t handle) : mHandle(handle) {}

    constexpr uint16_t Number() const { return mHandle; }
    constexpr bool IsNull() const { return mHandle == 0; }
    constexpr explicit operator bool() const { return mHandle != 0; }
    constexpr bool operator==(const MemHandle&) const = default;

    bool IsValid() const;
    uint32_t Flags() const;
    int Type() const { return static_cast<int>(Flags() & 0xFF); }
    // The requested size; 0 for the null handle.
    uint32_t Size() const;
    // The data address without locking (null for the null handle).
    void* Pointer() const;

    void* Lock();
    void* Unlock();
    void* Realloc(uint32_t size);
    // Sets the requested bytes to the byte / to 0.
    void Fill(uint8_t byte);
    void Clear() { Fill(0); }
    void SetInterruptUse(bool on);
    // The resource manager's lock and unlock of a resource block.
    void MakeResident();
    void MakePurgeable();

    // Reads Size() bytes from an open file into the block; gives the bytes read (-1 when
    // the read fails).
    int32_t ReadFrom(int file);
    // Reads count bytes from an open file into the block at offset (within its size).
    int32_t Read(int file, uint32_t offset, uint32_t count);
    // Reads a whole file into a new block of type + attributes + persistent (fill 0, the
    // fixed number, 0 = any). A file that can't be opened or is read short leaves no block
    // and gives 0; else the bytes read.
    int32_t LoadFile(int type, const char* name, uint32_t attributes, uint16_t fixedNumber = 0);

    // Text blocks (MemHandleText.cpp): one zero-terminated string in a movable block of
    // type Text; the null handle reads as the empty string. Operations on a null handle make a
    // new block and the handle takes its number.
    // Stores the string, the block sized to its length + 1; gives the handle.
    MemHandle SetText(const char* text);
    // Room for n more characters: (current length) + n + 1 bytes.
    void Reserve(uint32_t n);
    // Appends a string that does not lie inside a movable block.
    void AppendText(const char* text);
    // Appends another text, read from its handle after the block has grown.
    void AppendHandleText(MemHandle other);
    // Appends at most 239 formatted characters.
    template <class... A> void AppendFormat(const char* format, const A&... args) {
        AppendFormatted(ZilFormatArgs(format, args...));
    }
    // Sizes a non-null block to its string length + 1.
    void ShrinkToText();

private:
    void AppendFormatted(std::string text);

    uint16_t mHandle = 0;
};

// The flags of a text block.
constexpr uint32_t kTextBlockFlags = 0x233; // Text, movable

// The text of a handle: "" for the null handle. A handle that is no valid block, or whose
// block holds no terminating zero, ends the program with a report naming it. The address
// is valid until the next allocation.
// The memory manager of the text operations (fatal when there is none), and a text's block
// size (fatal past 32 bits).
MemoryMgr& TextMemory();
uint32_t TextBlockSize(uint64_t bytes);
const char* TextOf(MemHandle text);
// The string's length inside its block.
uint32_t TextLength(MemHandle text);
