/*
 * Looks up sample offsets in raw map bytes and builds the patch file names of message keys. Map
 * entries store distances rather than positions, so both lookups walk from the first entry and add
 * up increments until they match. Nothing is kept between calls, and the caller owns the map
 * bytes.
 */
#include "AudioMap.h"

#include "ByteOrder.h"
#include "ResTypeId.h"

namespace {
constexpr size_t kSfxEntrySize = 6;
constexpr size_t kModuleBaseSize = 4;
constexpr size_t kModuleEntrySize = 7;
constexpr size_t kBlockSizeField = 2;
constexpr uint8_t kMapEnd = 255;
constexpr uint8_t kSeqMask = 0x3F;
constexpr uint8_t kSyncBit = 0x80;
constexpr uint8_t kSecondBit = 0x40;
constexpr int32_t kModuleRange = 46656; // 36 cubed

char Base36(int32_t digit) {
    return static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10);
}
// Fills the digits from the right and moves out past them: 1000 in three digits gives 0RS. Higher
// digits that do not fit are dropped.
void PutBase36(char*& out, int32_t value, int digits) {
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = Base36(value % 36);
        value /= 36;
    }
    out += digits;
}
} // namespace

int64_t FindSfxMapOffset(const uint8_t* map, size_t size, int32_t number) {
    uint32_t offset = 0;
    for (size_t at = 0; at + kSfxEntrySize <= size; at += kSfxEntrySize) {
        const int16_t n = static_cast<int16_t>(LoadU16(map + at));
        if (n == -1)
            return -1;
        // Added before the number is compared, as the increment belongs to this entry: increments
        // 100 and 50 put the second sample at 150.
        offset += LoadU16(map + at + 2) | static_cast<uint32_t>(LoadU16(map + at + 4)) << 16;
        if (n == number)
            return offset;
    }
    return -1;
}

bool FindModuleMapEntry(const uint8_t* map, size_t size, const AudioMapKey& key,
                        Audio36Entry& entry) {
    if (size < kModuleBaseSize)
        return false;
    int64_t offset = LoadU32(map);
    size_t at = kModuleBaseSize;
    for (;;) {
        // The end mark must be tested before the flag bits, since 255 would otherwise read as an
        // entry with both blocks present.
        if (at + kModuleEntrySize > size || map[at + 3] == kMapEnd)
            return false;
        const uint8_t* e = map + at;
        const uint8_t seqByte = e[3];
        Audio36Entry found;
        found.hasSync = (seqByte & kSyncBit) != 0;
        found.hasSecond = (seqByte & kSecondBit) != 0;
        size_t length = kModuleEntrySize;
        if (found.hasSync)
            length += kBlockSizeField;
        if (found.hasSecond)
            length += kBlockSizeField;
        // Entries take 7, 9 or 11 bytes, so the full length is checked before the optional size
        // fields are read.
        if (at + length > size)
            return false;
        // Added for entries that do not match too, because later offsets build on it.
        offset += e[4] | e[5] << 8 | e[6] << 16;
        size_t field = kModuleEntrySize;
        if (found.hasSync) {
            found.syncSize = LoadU16(e + field);
            field += kBlockSizeField;
        }
        if (found.hasSecond)
            found.secondSize = LoadU16(e + field);
        if (e[0] == key.noun && e[1] == key.verb && e[2] == key.cond &&
            (seqByte & kSeqMask) == key.seq) {
            found.offset = offset;
            entry = found;
            return true;
        }
        at += length;
    }
    return false;
}

void MakeAudio36FileName(int32_t type, char* name, const AudioMapKey& key) {
    char first = type == kResSync ? 'S' : 'A';
    int32_t module = key.module & 0xFFFF;
    // One step is enough, as 65535 is below twice the range. Module 50000 leaves 3344, so an audio
    // name starts with B2KW.
    if (module >= kModuleRange) {
        ++first;
        module %= kModuleRange;
    }
    char* out = name;
    *out++ = first;
    PutBase36(out, module, 3);
    PutBase36(out, key.noun & 0xFF, 2);
    PutBase36(out, key.verb & 0xFF, 2);
    *out++ = '.';
    PutBase36(out, key.cond & 0xFF, 2);
    // A single digit holds 0 to 35, so seq 36 produces the same digit as seq 0.
    PutBase36(out, key.seq & 0xFF, 1);
    *out = '\0';
}
