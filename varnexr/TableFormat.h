// The two files of a world table, little-endian throughout.
//
// Data file NAME.wdb: a 16-byte header (the 4 bytes "VXDB", u16 version 1, u16 0, u32 the
// table's stamp, u32 0), then rows one after the other. A row is a 12-byte header (i32 key,
// u16 record type id, u16 0, u32 payload length) and the payload: a fixed-image record's
// Size() bytes, or an own-stream record's stream. Rows that were removed or replaced stay
// as holes until the table is compacted.
//
// Index file NAME.wix: a 16-byte header (the 4 bytes "VXIX", u16 version 1, u16 0, u32 the
// stamp of its data file, u32 the count of sorted entries), the sorted entries, then the
// changes made since they were sorted, in the order made. An entry is 16 bytes: i32 key,
// u32 row offset in the data file, u32 payload length, u16 type id, u16 kind (1 the row of
// the key, 2 the key removed). Sorted entries are all of kind 1 with rising keys. When the
// changes outgrow the sorted part, the index is written again sorted.
#pragma once

#include <cstdint>

namespace TableFormat {

constexpr uint8_t kDataMagic[4] = {'V', 'X', 'D', 'B'};
constexpr uint8_t kIndexMagic[4] = {'V', 'X', 'I', 'X'};
constexpr uint16_t kVersion = 1;
constexpr uint32_t kHeaderSize = 16;
constexpr uint32_t kRowHeaderSize = 12;
constexpr uint32_t kEntrySize = 16;

enum EntryKind : uint16_t { kEntryRow = 1, kEntryRemoved = 2 };

// Header fields.
constexpr uint32_t kHeaderVersionAt = 4;
constexpr uint32_t kHeaderStampAt = 8;
constexpr uint32_t kHeaderSortedAt = 12;

// Changes an index may hold beyond its sorted entries before it is sorted again.
constexpr uint32_t kChangeSlack = 256;

} // namespace TableFormat
