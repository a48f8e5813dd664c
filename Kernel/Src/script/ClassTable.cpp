/*
 * Maps class numbers to loaded class objects and to the scripts that define them. The table is one
 * movable block named by sHandle, with sCount as its trusted length only after Entry has checked
 * it against the block; lookups and updates of single entries go through Entry. A separate list of
 * the same classes serves the search by name, and Free clears both together.
 */
#include "ClassTable.h"

#include "ByteOrder.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "ScriptObject.h"
#include "SelectorTable.h"
#include "Singletons.h"

#include <vector>

uint16_t ClassTable::sHandle = 0;
uint32_t ClassTable::sCount = 0;

HandleList& ClassTable::List() {
    static HandleList list;
    return list;
}

void ClassTable::Init() {
    InitFrom(VocabBytes(kVocabClassTable));
}

void ClassTable::InitFrom(std::span<const uint8_t> vocab) {
    // The vocabulary may move when the table is allocated: its records are read first.
    std::vector<uint16_t> scripts;
    // A trailing piece shorter than 4 bytes is ignored: 10 bytes give two records.
    for (size_t at = 0; at + 4 <= vocab.size(); at += 4)
        scripts.push_back(LoadU16(vocab.data() + at + 2));
    Free();
    sCount = static_cast<uint32_t>(scripts.size());
    sHandle =
        gMemoryMgr->Alloc(MemType::Class_Table | kMemMovable, kHeaderBytes + kEntryBytes * sCount);
    auto* data = static_cast<uint8_t*>(MemHandle(sHandle).Pointer());
    StoreU32(data, sCount);
    for (uint32_t i = 0; i < sCount; ++i) {
        uint8_t* entry = data + kHeaderBytes + kEntryBytes * i;
        // Handle 0 marks the class as not loaded until SetClassObject stores one.
        StoreU16(entry, 0);
        StoreU16(entry + 2, 0);
        StoreU32(entry + 4, scripts[i]);
    }
}

void ClassTable::Free() {
    // The type is tested too, so a handle number that now names another kind of block is not
    // freed.
    if (MemHandle(sHandle).IsValid() && MemHandle(sHandle).Type() == MemType::Class_Table)
        gMemoryMgr->Free(sHandle);
    sHandle = 0;
    sCount = 0;
    List().Forget();
}

bool ClassTable::Adopt(uint16_t handle, uint32_t count) {
    const MemHandle h(handle);
    // Dividing the space avoids an overflow that multiplying a large restored count could cause. A
    // 28-byte block holds (28 - 4) / 8 = 3 entries. Handle 0 with count 0 is also accepted and
    // means no table.
    const bool fits = h.IsValid() && h.Type() == MemType::Class_Table && h.Size() >= kHeaderBytes &&
                      (h.Size() - kHeaderBytes) / kEntryBytes >= count;
    if (!fits && (handle != 0 || count != 0))
        return false;
    sHandle = handle;
    sCount = count;
    return true;
}

// Checks the number against both the count and the real block size: entry 2 needs 4 + 8 * 3 = 28
// bytes. The pointer is good only until the block moves.
uint8_t* ClassTable::Entry(uint32_t number) {
    const MemHandle h(sHandle);
    if (number >= sCount || !h.IsValid() || h.Size() < kHeaderBytes + kEntryBytes * (number + 1))
        return nullptr;
    return static_cast<uint8_t*>(h.Pointer()) + kHeaderBytes + kEntryBytes * number;
}

uint16_t ClassTable::ClassObject(uint32_t number) {
    const uint8_t* entry = Entry(number);
    return entry != nullptr ? LoadU16(entry) : 0;
}

void ClassTable::SetClassObject(uint32_t number, uint16_t object) {
    if (uint8_t* entry = Entry(number))
        StoreU16(entry, object);
}

uint32_t ClassTable::ScriptOf(uint32_t number) {
    const uint8_t* entry = Entry(number);
    return entry != nullptr ? LoadU32(entry + 4) : 0;
}

// Only the object handle is cleared; the script number stays, so the entry still tells which
// script defines the class.
void ClassTable::ForgetScript(uint32_t script) {
    for (uint32_t i = 0; i < sCount; ++i)
        if (ScriptOf(i) == script)
            SetClassObject(i, 0);
}

uint16_t FindClass(std::string_view name) {
    uint16_t node = ClassTable::List().Last();
    // The step limit ends the search even if damaged links form a loop. Walking backwards, the
    // class nearest the end of the list wins when names repeat.
    for (uint32_t steps = SuperChainLimit(); node != 0 && steps != 0; --steps) {
        const uint16_t key = HandleList::KeyOf(node);
        const std::string_view its =
            ScriptObject::IsObject(key) ? GetClassName(ScriptObject::Of(key)) : std::string_view();
        if (its == name)
            return key;
        node = HandleList::PrevOf(node);
    }
    return 0;
}

// Applies the same pass to the list first and then to this object, so the order is the same
// whichever pass is run.
void ClassTableSaver::Visit(Pass pass, SaveStream* stream, int saving) {
    (ClassTable::List().*pass)(stream, saving);
    (this->*pass)(stream, saving);
}

ClassTableSaver& TheClassTableSaver() {
    static ClassTableSaver saver;
    return saver;
}
