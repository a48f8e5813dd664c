// A resource map in memory: a type directory of 3-byte entries {type, section offset}
// ended by type 0xFF, and per type a section of 6-byte records {number, volume offset}
// sorted by number. Used for the main map of a volume set and for the patch map.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class VolumeMap {
public:
    // The largest map a 16-bit directory can address.
    static constexpr size_t kMaxSize = 0x10000;

    // Reads the whole file. False when it does not open or cannot be read; a file that
    // is not a well-formed map is a fatal error that names it.
    bool Load(const std::string& path);
    // Takes the bytes of a map read from path (fatal when damaged, as Load).
    void Parse(std::vector<uint8_t> bytes, const std::string& path);
    void Free();
    bool Loaded() const { return mLoaded; }
    const std::string& Path() const { return mPath; }
    const std::vector<uint8_t>& Bytes() const { return mBytes; }

    // The volume offset of the resource, -1 when the map does not list it. Types are
    // compared on their low seven bits; the wave type (12) is listed as audio (13).
    int64_t Find(int type, uint16_t number) const;

private:
    std::vector<uint8_t> mBytes;
    std::string mPath;
    bool mLoaded = false;
};
