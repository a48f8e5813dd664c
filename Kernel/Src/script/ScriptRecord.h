// The record of a loaded script: one zero-filled Script block per script, itself a node
// of the script list. Fields, little-endian: next and previous node (u16 each), the
// script number (u16, the node key), the live-object count (u32: objects of the script
// and clones of its classes that exist), the locals handle, the dispatch table handle,
// the entry count (u32), the entry list handle, the code handle, the code fix-up handle,
// the code fix-up count (u32) and the offset of the code in the script resource (u32).
//
// Records come back from saved games: a handle that is no Script block of the record's
// size reads as zeros and takes no writes.
#pragma once

#include <cstdint>

namespace RecordLayout {
constexpr uint32_t kNumber = 4;
constexpr uint32_t kLiveCount = 8;
constexpr uint32_t kLocals = 12;
constexpr uint32_t kDispatch = 14;
constexpr uint32_t kEntryCount = 16;
constexpr uint32_t kEntries = 20;
constexpr uint32_t kCode = 22;
constexpr uint32_t kFixups = 24;
constexpr uint32_t kFixupCount = 28;
constexpr uint32_t kCodeOffset = 32;
constexpr uint32_t kBytes = 36;
} // namespace RecordLayout

// One entry of a script's entry list: u8 memory type (Object or Text), a byte not
// written, u16 handle.
constexpr uint32_t kScriptEntryBytes = 4;
// One kept code fix-up: u32 offset in the code, u16 value.
constexpr uint32_t kCodeFixupBytes = 6;

class ScriptRecord {
public:
    explicit ScriptRecord(uint16_t handle) : mHandle(handle) {}

    uint16_t Handle() const { return mHandle; }
    bool IsValid() const;

    uint16_t Number() const { return U16(RecordLayout::kNumber); }
    uint32_t LiveCount() const { return U32(RecordLayout::kLiveCount); }
    void SetLiveCount(uint32_t count) { SetU32(RecordLayout::kLiveCount, count); }
    // Counts one object on or off (a count never falls below 0).
    void AddLive(int delta);
    uint16_t Locals() const { return U16(RecordLayout::kLocals); }
    uint16_t Dispatch() const { return U16(RecordLayout::kDispatch); }
    uint32_t EntryCount() const { return U32(RecordLayout::kEntryCount); }
    uint16_t Entries() const { return U16(RecordLayout::kEntries); }
    uint16_t Code() const { return U16(RecordLayout::kCode); }
    uint16_t Fixups() const { return U16(RecordLayout::kFixups); }
    uint32_t FixupCount() const { return U32(RecordLayout::kFixupCount); }
    uint32_t CodeOffset() const { return U32(RecordLayout::kCodeOffset); }

    uint16_t U16(uint32_t offset) const;
    uint32_t U32(uint32_t offset) const;
    void SetU16(uint32_t offset, uint16_t value);
    void SetU32(uint32_t offset, uint32_t value);

private:
    uint8_t* Data() const;

    uint16_t mHandle;
};
