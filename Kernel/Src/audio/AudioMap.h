// The audio maps (resource type 16) that index the two audio volumes, and the patch file
// names of message-keyed samples.
//
// Map 65535 indexes RESOURCE.SFX by sample number: 6-byte entries {number: 2, signed,
// -1 ends; offset increment: 4, low 16 bits first}. The map of a message module indexes
// RESOURCE.AUD by key: a 4-byte base offset, then entries {noun, verb, cond, seq byte
// (bits 0-5 seq, bit 7 a lip-sync block precedes the audio, bit 6 a second block follows
// it, 255 ends the map); offset increment: 3 bytes; the lip-sync block size: 2 (bit 7);
// the second block size: 2 (bit 6)}. An entry's offset is the base plus the increments up
// to and including its own. Both walks stop at the end of the map's bytes.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr uint16_t kSfxMapNumber = 65535;

// The offset of a sample in RESOURCE.SFX, or -1.
int64_t FindSfxMapOffset(const uint8_t* map, size_t size, int32_t number);

struct AudioMapKey {
    int32_t module = 0;
    int32_t noun = 0;
    int32_t verb = 0;
    int32_t cond = 0;
    int32_t seq = 0;
    bool operator==(const AudioMapKey&) const = default;
};

// One entry of a module's map.
struct Audio36Entry {
    int64_t offset = 0;     // where the entry's data (lip-sync block first) begin
    bool hasSync = false;   // bit 7
    bool hasSecond = false; // bit 6
    uint32_t syncSize = 0;
    uint32_t secondSize = 0;
    // Where the audio begins: after the lip-sync block, and after the second block when
    // both are present.
    int64_t AudioOffset() const {
        return offset + (hasSync ? syncSize : 0) + (hasSync && hasSecond ? secondSize : 0);
    }
};

// The entry of the key (module ignored) in a module's map; false when it is not listed.
bool FindModuleMapEntry(const uint8_t* map, size_t size, const AudioMapKey& key,
                        Audio36Entry& entry);

// The 12-character patch file name of a message-keyed resource into name (13 bytes): 'S'
// for type 14 (lip-sync), else 'A' (the next letter when module is 46656 or more, the
// module then taken modulo 46656), then base-36 digits: module 3, noun 2, verb 2, '.',
// cond 2, seq 1.
void MakeAudio36FileName(int32_t type, char* name, const AudioMapKey& key);
