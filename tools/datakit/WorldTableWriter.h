// World tables for tests and the demo installation: the two files of a table (NAME.wdb
// rows, NAME.wix sorted key index covering them all) from rows described in code, and the
// payloads of the record types the demo data holds.
#pragma once

#include "ByteWriter.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct WorldTableRow {
    int32_t key = 0;
    uint16_t type = 0;
    std::string payload; // the record's stored form
};

struct WorldTableImage {
    std::string data;  // NAME.wdb
    std::string index; // NAME.wix
};

// Both files of a table holding the rows (the index sorted by key; keys must differ).
WorldTableImage BuildWorldTable(std::vector<WorldTableRow> rows, uint32_t stamp = 0x5EED0001);
// Writes folder/BASE.wdb and folder/BASE.wix; false with a message on failure.
bool WriteWorldTable(const std::filesystem::path& folder, const std::string& baseName,
                     const std::vector<WorldTableRow>& rows, std::string* error);

// A fixed-image record's payload: size bytes, the key at byte 4, fields set at their
// offsets (the record classes' layouts).
class RecordImage {
public:
    RecordImage(int size, uint16_t key);
    RecordImage& U8(int at, uint32_t v);
    RecordImage& U16(int at, uint32_t v);
    RecordImage& U32(int at, uint32_t v);
    const std::string& Bytes() const { return mBytes; }

private:
    std::string mBytes;
};

// Record payloads of the demo data.
struct DemoItem {
    uint16_t id, kind, view, loop, cel;
    uint8_t width, height, maximum;
    uint32_t attributes;
};
std::string ItemRecordImage(const DemoItem& item);
std::string ChapterRecordImage(uint16_t chapter, int32_t level, int32_t x, int32_t y,
                               int32_t heading);
// Flags, counters and times: 2000 + 200 + 50 values, the rest 0.
std::string FlagRecordImage(const std::vector<int32_t>& flags,
                            const std::vector<int32_t>& counters);
std::string KeywordRecordImage(uint16_t keyword, uint16_t state, uint16_t captionNoun,
                               uint16_t topicNoun);
// A container stream: key, kind, entries (item id, attributes), then the type's tail.
std::string ContainerStream(uint16_t key, uint16_t kind,
                            const std::vector<std::pair<uint16_t, uint32_t>>& entries,
                            const std::string& tail = std::string());

// The demo installation's tables: the read-only ones (folder "RDATA") and the writable
// start tables (folder "RWDATA").
bool WriteDemoTables(const std::filesystem::path& installDir, std::string* error);
