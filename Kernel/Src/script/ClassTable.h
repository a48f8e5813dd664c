// The class table: finds a class object by its number. One Class_Table block, u32 count
// then count entries of 8 bytes {u16 class object handle (0: not loaded), u16 not used,
// u32 number of the script that defines the class}, built from vocabulary 996 (records
// {u16 not used, u16 script number}). Beside it the class-table list, a HandleList
// whose nodes carry class object handles as keys; it is searched by name and saved with
// the kernel state (ClassTableSaver), the table's handle and count by the ScriptSaver.
//
// The block comes back from saved games: entries outside it read as not loaded.
#pragma once

#include "HandleList.h"
#include "KernelObject.h"

#include <cstdint>
#include <span>
#include <string_view>

class ClassTable {
public:
    static constexpr uint32_t kEntryBytes = 8;
    static constexpr uint32_t kHeaderBytes = 4;

    static uint16_t Handle() { return sHandle; }
    static uint32_t Count() { return sCount; }
    // A table of vocabulary 996 (or of the bytes of one); a table made before is freed.
    static void Init();
    static void InitFrom(std::span<const uint8_t> vocab);
    // Frees the table and empties the class-table list.
    static void Free();
    // Takes a restored table: its count must be what the block holds.
    static bool Adopt(uint16_t handle, uint32_t count);

    static uint16_t ClassObject(uint32_t number);
    static void SetClassObject(uint32_t number, uint16_t object);
    static uint32_t ScriptOf(uint32_t number);
    // Marks every class of the script as not loaded.
    static void ForgetScript(uint32_t script);

    static HandleList& List();

private:
    static uint8_t* Entry(uint32_t number);

    static uint16_t sHandle;
    static uint32_t sCount;
};

inline void InitClassTable() {
    ClassTable::Init();
}

// The class whose name is the name, searched from the last node of the class-table list
// towards the first; 0 when none.
uint16_t FindClass(std::string_view name);

// Saves the class-table list with the kernel state.
class ClassTableSaver : public KernelObject {
public:
    void Visit(Pass pass, SaveStream* stream, int saving) override;
};
ClassTableSaver& TheClassTableSaver();
