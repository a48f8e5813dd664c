// The two files of a world table, little-endian throughout.
//
// Data file NAME.wdb: a 16-byte header (the 4 bytes "VXDB", u16 version 1, u16 0, u32 the
// table's stamp, u32 0), then rows in the order they were made. A row is a 12-byte header
// (i32 key, u16 record type id, u16 kind, u32 payload length) and the payload: a
// fixed-image record's Size() bytes or an own-stream record's stream. Kinds: 1 the key's
// record (a later row of the same key replaces an earlier one), 2 the key removed (no
// payload), 3 a hole (bytes of a write that failed, skipped). Every change is one row
// appended; replaced and removed rows stay until the table is compacted.
//
// Index file NAME.wix: a 24-byte header (the 4 bytes "VXIX", u16 version 1, u16 0, u32 the
// stamp of its data file, u32 the count of entries, u32 the length of the data file the
// entries cover, u32 0), then the entries sorted by key, 16 bytes each: i32 key, u32 row
// offset in the data file, u32 payload length, u16 type id, u16 1. The rows after the
// covered length are read in order on top of the index when the table opens (the whole
// data file is read then); compacting the table writes both files again, the index
// covering every row.
#pragma once

#include <cstdint>

namespace TableFormat {

constexpr uint8_t kDataMagic[4] = {'V', 'X', 'D', 'B'};
constexpr uint8_t kIndexMagic[4] = {'V', 'X', 'I', 'X'};
constexpr uint16_t kVersion = 1;
constexpr uint32_t kDataHeaderSize = 16;
constexpr uint32_t kIndexHeaderSize = 24;
constexpr uint32_t kRowHeaderSize = 12;
constexpr uint32_t kEntrySize = 16;

enum RowKind : uint16_t { kRowRecord = 1, kRowRemoved = 2, kRowHole = 3 };

// Header fields.
constexpr uint32_t kHeaderVersionAt = 4;
constexpr uint32_t kHeaderStampAt = 8;
constexpr uint32_t kIndexCountAt = 12;
constexpr uint32_t kIndexCoveredAt = 16;

} // namespace TableFormat
