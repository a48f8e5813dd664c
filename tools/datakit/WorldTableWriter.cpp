/*
 * Builds world tables in memory and writes them out as a data file and its index. BuildWorldTable
 * sorts the rows and fills both byte streams in one pass, so the offsets in the index come from
 * the data stream's length as it grows. The payloads are made beforehand, either as a RecordImage
 * whose fields are set at fixed offsets or as a ContainerStream of varying length. WriteDemoTables
 * describes the demo rows with these helpers and hands them to WriteWorldTable, table by table.
 */
#include "WorldTableWriter.h"

#include "DemoLevels.h"
#include "ResourceFiles.h"

#include <algorithm>

namespace {

constexpr uint16_t kVersion = 1;
constexpr uint16_t kEntryRow = 1;
constexpr int kKeyAt = 4;

// Record type ids and sizes of the rows the demo data holds.
enum : uint16_t {
    kTypeKeyword = 260,
    kTypeContainer = 400,
    kTypeLockedContainer = 410,
    kTypeItem = 10300,
    kTypeSpell = 220,
    kTypeChapter = 20000,
    kTypeFlags = 30000,
};
constexpr int kItemSize = 52, kChapterSize = 28, kFlagSize = 9008, kKeywordSize = 12,
              kSpellSize = 44;
constexpr int kFlagCount = 2000, kCounterCount = 200;

// Writes the 12 bytes both files begin with. The caller adds the rest: one more word brings the
// data header to 16 bytes, three more bring the index header to 24.
void Header(ByteWriter& out, const char* magic, uint32_t stamp) {
    out.Bytes(magic, 4);
    out.U16(kVersion);
    out.U16(0);
    out.U32(stamp);
}

} // namespace

WorldTableImage BuildWorldTable(std::vector<WorldTableRow> rows, uint32_t stamp) {
    // The table library refuses an index whose keys don't rise strictly, so the rows are sorted
    // first. They arrive by value, which leaves the caller's order alone.
    std::sort(rows.begin(), rows.end(),
              [](const WorldTableRow& a, const WorldTableRow& b) { return a.key < b.key; });
    ByteWriter data, index;
    Header(data, "VXDB", stamp);
    data.U32(0);
    Header(index, "VXIX", stamp);
    index.U32(static_cast<uint32_t>(rows.size()));
    const size_t coveredAt = index.Size();
    index.U32(0); // the data file's length, filled in below
    index.U32(0);
    for (const WorldTableRow& row : rows) {
        // Taken before the row is written, so it points at the row's header, not its payload. With
        // three 52-byte payloads the rows start at 16, 80 and 144 and the data ends at 208.
        const uint32_t offset = static_cast<uint32_t>(data.Size());
        data.I32(row.key);
        data.U16(row.type);
        data.U16(kEntryRow);
        data.U32(static_cast<uint32_t>(row.payload.size()));
        data.Bytes(row.payload);
        index.I32(row.key);
        index.U32(offset);
        index.U32(static_cast<uint32_t>(row.payload.size()));
        index.U16(row.type);
        index.U16(kEntryRow);
    }
    // The length is known once the last row is in. Covering the whole file means that opening the
    // table finds no rows left to read after the index.
    index.PatchU32(coveredAt, static_cast<uint32_t>(data.Size()));
    return WorldTableImage{data.Take(), index.Take()};
}

bool WriteWorldTable(const std::filesystem::path& folder, const std::string& baseName,
                     const std::vector<WorldTableRow>& rows, std::string* error) {
    const WorldTableImage image = BuildWorldTable(rows);
    return WriteDataFile(folder / (baseName + ".wdb"), image.data, error) &&
           WriteDataFile(folder / (baseName + ".wix"), image.index, error);
}

// The bytes start as zeros, so a field that is not set is stored as 0. Offsets are not checked
// against the size; a caller must keep each field inside it.
RecordImage::RecordImage(int size, uint16_t key) : mBytes(static_cast<size_t>(size), '\0') {
    U16(kKeyAt, key);
}

RecordImage& RecordImage::U8(int at, uint32_t v) {
    mBytes[static_cast<size_t>(at)] = static_cast<char>(v & 0xFF);
    return *this;
}

// Low byte first, and U32 builds on this in the same way: 0x6000000 at offset 20 becomes the bytes
// 0, 0, 0, 6 at 20 to 23.
RecordImage& RecordImage::U16(int at, uint32_t v) {
    return U8(at, v).U8(at + 1, v >> 8);
}

RecordImage& RecordImage::U32(int at, uint32_t v) {
    return U16(at, v & 0xFFFF).U16(at + 2, v >> 16);
}

std::string ItemRecordImage(const DemoItem& item) {
    return RecordImage(kItemSize, item.id)
        .U16(6, item.kind)
        .U16(8, item.view)
        .U16(10, item.loop)
        .U16(12, item.cel)
        .U8(16, item.width)
        .U8(17, item.height)
        .U8(18, item.maximum)
        .U32(20, item.attributes)
        .Bytes();
}

std::string ChapterRecordImage(uint16_t chapter, int32_t level, int32_t x, int32_t y,
                               int32_t heading) {
    return RecordImage(kChapterSize, chapter)
        .U32(8, static_cast<uint32_t>(level))
        .U32(12, static_cast<uint32_t>(x))
        .U32(16, static_cast<uint32_t>(y))
        .U32(20, static_cast<uint32_t>(heading))
        .Bytes();
}

// The values follow an 8-byte start: flags from 8, counters from 8 + 4 * 2000 = 8008, and from
// 8808 the 200 bytes that stay 0 up to 9008. Values beyond either limit are dropped.
std::string FlagRecordImage(const std::vector<int32_t>& flags,
                            const std::vector<int32_t>& counters) {
    RecordImage image(kFlagSize, 1);
    for (size_t i = 0; i < flags.size() && i < kFlagCount; ++i)
        image.U32(8 + 4 * static_cast<int>(i), static_cast<uint32_t>(flags[i]));
    // Counters begin after room for 2000 flags however few flags were passed.
    for (size_t i = 0; i < counters.size() && i < kCounterCount; ++i)
        image.U32(8 + 4 * (kFlagCount + static_cast<int>(i)), static_cast<uint32_t>(counters[i]));
    return image.Bytes();
}

std::string KeywordRecordImage(uint16_t keyword, uint16_t state, uint16_t captionNoun,
                               uint16_t topicNoun) {
    return RecordImage(kKeywordSize, keyword)
        .U16(6, state)
        .U16(8, captionNoun)
        .U16(10, topicNoun)
        .Bytes();
}

// The stream has no padding: 6 bytes of head, 6 for each entry, then the tail. The locked demo
// container, with two entries and a 4-byte tail, takes 6 + 12 + 4 = 22 bytes.
std::string ContainerStream(uint16_t key, uint16_t kind,
                            const std::vector<std::pair<uint16_t, uint32_t>>& entries,
                            const std::string& tail) {
    ByteWriter out;
    out.U16(key);
    out.U16(kind);
    out.U16(static_cast<uint32_t>(entries.size()));
    for (const auto& [item, attributes] : entries) {
        out.U16(item);
        out.U32(attributes);
    }
    out.Bytes(tail);
    return out.Take();
}

bool WriteDemoTables(const std::filesystem::path& installDir, std::string* error) {
    const std::filesystem::path readOnly = installDir / "RDATA";
    const std::filesystem::path writable = installDir / "RWDATA";
    // Chapter 1 starts in level 1 facing north.
    const std::vector<WorldTableRow> chapters = {
        {1, kTypeChapter, ChapterRecordImage(1, 1, 5631, 5631, 0)},
        {2, kTypeChapter, ChapterRecordImage(2, 2, 1000, 2000, 64)},
    };
    const std::vector<WorldTableRow> items = {
        {1, kTypeItem, ItemRecordImage({1, 4, 20100, 0, 0, 1, 3, 100, 0})},
        {2, kTypeItem, ItemRecordImage({2, 1, 20100, 1, 0, 2, 3, 80, 0})},
        {3, kTypeItem, ItemRecordImage({3, 18, 20100, 2, 0, 1, 1, 5, 0x6000000})},
    };
    const std::vector<WorldTableRow> spells = {
        {1, kTypeSpell,
         RecordImage(kSpellSize, 1).U16(6, 1).U16(14, 1).U16(16, 5).U16(18, 1).Bytes()},
    };
    const std::vector<WorldTableRow> flags = {
        {1, kTypeFlags, FlagRecordImage({}, {})},
    };
    const std::vector<WorldTableRow> keywords = {
        {1, kTypeKeyword, KeywordRecordImage(1, 1, 10, 11)},
        {2, kTypeKeyword, KeywordRecordImage(2, 0, 12, 13)},
    };
    // The explicit length keeps the zero bytes, where a plain literal would end after the first
    // byte.
    const std::string lockTail = std::string("\x20\x00\x00\x00", 4); // ease 32, plain
    const std::vector<WorldTableRow> containers = {
        {1, kTypeContainer, ContainerStream(1, 1, {{3, 5}})},
        {2, kTypeLockedContainer, ContainerStream(2, 5, {{1, 100}, {2, 80}}, lockTail)},
    };
    // The chain stops at the first table that fails, so error keeps that message; tables written
    // before it stay on disk.
    return WriteWorldTable(readOnly, "TRO_CHAP", chapters, error) &&
           WriteWorldTable(readOnly, "TRO_ITEM", items, error) &&
           WriteWorldTable(readOnly, "TRO_SPEL", spells, error) &&
           WriteWorldTable(readOnly, "WORLD",
                           {{DemoLevel::kNumber, DemoLevel::kLevelRecordType, DemoLevelRecord()}},
                           error) &&
           WriteWorldTable(writable, "TRW_FLAG", flags, error) &&
           WriteWorldTable(writable, "TRW_KEYW", keywords, error) &&
           WriteWorldTable(writable, "TRW_CONT", containers, error);
}
