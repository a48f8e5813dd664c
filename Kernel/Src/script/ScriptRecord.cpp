/*
 * Reads and writes the fields of a loaded script's record by byte offset. Accesses go through
 * Data, which checks the handle and fetches the pointer anew, so no pointer is kept across a move
 * of the block.
 */
#include "ScriptRecord.h"

#include "ByteOrder.h"
#include "MemHandle.h"
#include "MemoryMgr.h"

bool ScriptRecord::IsValid() const {
    const MemHandle h(mHandle);
    return h.IsValid() && h.Type() == MemType::Script && h.Size() >= RecordLayout::kBytes;
}

uint8_t* ScriptRecord::Data() const {
    return IsValid() ? static_cast<uint8_t*>(MemHandle(mHandle).Pointer()) : nullptr;
}

uint16_t ScriptRecord::U16(uint32_t offset) const {
    const uint8_t* d = Data();
    return d != nullptr ? LoadU16(d + offset) : 0;
}

uint32_t ScriptRecord::U32(uint32_t offset) const {
    const uint8_t* d = Data();
    return d != nullptr ? LoadU32(d + offset) : 0;
}

void ScriptRecord::SetU16(uint32_t offset, uint16_t value) {
    if (uint8_t* d = Data())
        StoreU16(d + offset, value);
}

void ScriptRecord::SetU32(uint32_t offset, uint32_t value) {
    if (uint8_t* d = Data())
        StoreU32(d + offset, value);
}

void ScriptRecord::AddLive(int delta) {
    const uint32_t count = LiveCount();
    // Stops at 0 when more is taken off than was counted. Otherwise the unsigned sum wraps to the
    // right result: 3 plus 0xFFFFFFFF is 2.
    if (delta < 0 && count < static_cast<uint32_t>(-delta))
        SetLiveCount(0);
    else
        SetLiveCount(count + static_cast<uint32_t>(delta));
}
