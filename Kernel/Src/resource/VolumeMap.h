// A resource map in memory: a type directory of 3-byte entries {type, section offset}
// ended by type 0xFF, and per type a section of 6-byte records {number, volume offset}
// sorted by number. Used for the main map of a volume set and for the patch map.
//
// The map lives in a persistent, movable memory block of the map type under a fixed
// handle number, for as long as the program runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class MemoryMgr;

// A persistent, movable block of the resource side under a fixed handle number.
class ResBlock {
public:
    // Allocates the block and copies the bytes in (any block held is freed first).
    void Set(uint8_t memType, const void* bytes, size_t size, uint16_t fixedHandle);
    void Free();
    uint16_t Handle() const { return mHandle; }
    size_t Size() const { return mSize; }
    // The bytes (valid until the next allocation may move the block); null when none.
    const uint8_t* Data() const;

private:
    uint16_t mHandle = 0;
    MemoryMgr* mMgr = nullptr; // the manager that holds the block
    size_t mSize = 0;
};

class VolumeMap {
public:
    // The largest map a 16-bit directory can address.
    static constexpr size_t kMaxSize = 0x10000;
    // The fixed handle numbers of the two maps.
    static constexpr uint16_t kMainMapHandle = 27;
    static constexpr uint16_t kPatchMapHandle = 28;

    explicit VolumeMap(uint16_t fixedHandle) : mFixedHandle(fixedHandle) {}
    VolumeMap(const VolumeMap&) = delete;
    VolumeMap& operator=(const VolumeMap&) = delete;

    // Reads the whole file. False when it does not open or cannot be read; a file that
    // is not a well-formed map is a fatal error that names it.
    bool Load(const std::string& path);
    // Takes the bytes of a map read from path (fatal when damaged, as Load).
    void Parse(const std::vector<uint8_t>& bytes, const std::string& path);
    void Free();
    bool Loaded() const { return mBlock.Handle() != 0; }
    uint16_t Handle() const { return mBlock.Handle(); }
    const std::string& Path() const { return mPath; }
    // The map's bytes (valid until the next allocation may move the block).
    const uint8_t* Data() const { return mBlock.Data(); }
    size_t Size() const { return mBlock.Size(); }

    // The volume offset of the resource, -1 when the map does not list it. Types are
    // compared on their low seven bits; the wave type (12) is listed as audio (13).
    int64_t Find(int type, uint16_t number) const;

private:
    uint16_t mFixedHandle;
    ResBlock mBlock;
    std::string mPath;
};

// The memory manager the resource side keeps its blocks in (fatal when there is none).
MemoryMgr& ResMemory();
