// Writers of the files resources are read from: volume entries (stored, or LZS-packed
// when that is strictly shorter), volumes with their maps ("RESMAP.%03d" and
// "RESZIL.%03d", the patch pair "RESMAP.PAT" and "RESZIL.PAT"), prefix copies, chunks,
// loose and name-addressed patch files, and the effects volume's entries.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

enum class EntryPacking {
    kBest,   // packed when the LZS stream is strictly shorter, else stored
    kStored, // always stored
    kPacked, // always packed
};

// The 13-byte entry header: type, number, packed size, unpacked size, a free byte and
// the 8-bit sum of the stored data bytes (0 for packed entries).
std::string ResEntryHeader(int type, uint16_t number, uint32_t packed, uint32_t unpacked,
                           uint8_t checksum);
// Header and data of one entry.
std::string ResEntry(int type, uint16_t number, std::string_view data,
                     EntryPacking packing = EntryPacking::kBest);
uint8_t ResChecksum(std::string_view data);

// A map's bytes for the given records (any order): the type directory, then each
// type's section sorted by number.
struct MapRecord {
    int type;
    uint16_t number;
    uint32_t offset;
};
std::string ResMapBytes(std::vector<MapRecord> records);

// A volume being written, with its map.
class ResVolumeWriter {
public:
    // Appends an entry; returns its offset in the volume. A chunk (type 18) is always
    // stored, whatever the packing asked.
    uint32_t Add(int type, uint16_t number, std::string_view data,
                 EntryPacking packing = EntryPacking::kBest);
    // Appends bytes that no map record points at (padding, damaged tests).
    void AddRaw(std::string_view bytes) { mVolume.append(bytes); }
    const std::string& Volume() const { return mVolume; }
    std::string Map() const { return ResMapBytes(mRecords); }
    const std::vector<MapRecord>& Records() const { return mRecords; }

private:
    std::string mVolume;
    std::vector<MapRecord> mRecords;
};

// A chunk resource's data: the members' entries one after the other.
struct ChunkMember {
    int type;
    uint16_t number;
    std::string data;
    EntryPacking packing = EntryPacking::kBest;
};
std::string ResChunkData(const std::vector<ChunkMember>& members);

// Writes a file, making its folder; false with a message on failure.
bool WriteDataFile(const std::filesystem::path& path, std::string_view bytes, std::string* error);
// "RESMAP.%03d" and "RESZIL.%03d" of volume set n into folder.
bool WriteVolumeSet(const std::filesystem::path& folder, int set, const ResVolumeWriter& volume,
                    std::string* error);
// "RESZIL.%03d" holding the first prefixBytes bytes of the set's volume.
bool WritePrefixCopy(const std::filesystem::path& folder, int set, const ResVolumeWriter& volume,
                     size_t prefixBytes, std::string* error);
// "RESMAP.PAT" and "RESZIL.PAT" into folder.
bool WritePatchVolume(const std::filesystem::path& folder, const ResVolumeWriter& volume,
                      std::string* error);

// A patch file's bytes for a type (type byte and the header its rule reads, extra header
// bytes zero, then the data); types without a patch header are the data alone.
std::string PatchFileBytes(int type, std::string_view data, int extraHeader = 0);
// "%u%s" of the type in folder.
bool WriteLoosePatch(const std::filesystem::path& folder, int type, uint16_t number,
                     std::string_view data, std::string* error);
// A name-addressed patch file (a 12-character name such as "A0000001.AUD"): the type
// byte and its header, then the data.
bool WriteNamedPatch(const std::filesystem::path& folder, const std::string& name, int type,
                     std::string_view data, std::string* error);

// The effects volume: samples with the kernel audio header ("Qel") or RIFF WAVE files.
class EffectsVolumeWriter {
public:
    // A sample with the kernel audio header (header size 11 + extra, so the samples
    // start at offset 13 + extra); returns its offset.
    uint32_t AddAudio(uint16_t number, uint16_t rate, uint8_t flags, std::string_view samples,
                      int extraHeader = 0);
    // A RIFF WAVE file of 8-bit mono PCM; returns its offset.
    uint32_t AddWave(uint16_t number, uint32_t rate, std::string_view samples);
    // Any entry's bytes (a sample of AudioFiles.h); returns its offset.
    uint32_t AddEntry(uint16_t number, std::string_view bytes);
    const std::string& Volume() const { return mVolume; }
    // The index of the samples: 6-byte entries {number, offset increment} ended by 0xFFFF.
    std::string Index() const;
    // The bytes of an entry as the effects-volume rule frames it.
    std::string EntryBytes(uint16_t number) const;

private:
    struct Sample {
        uint16_t number;
        uint32_t offset, size;
    };
    std::string mVolume;
    std::vector<Sample> mSamples;
};
