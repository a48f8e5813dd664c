// The layout of a script resource (resource type 2), read and checked before anything of
// it is used. Header of 20 bytes: u32 code offset, u32 end of the code, u32 fix-up table
// offset (the end of the texts), u16 counts of locals, objects, texts and fix-ups; then
// the pieces, each starting at a multiple of 4: the dispatch table (u16 count and count
// entries), the locals (absent when there are none), the objects (each its size word
// long), the code (to the end-of-code offset) and the texts (each zero-terminated). The
// fix-up table holds 10-byte entries {u32 location, u32 target, u16 block}.
//
// Every piece must lie inside the resource before the fix-up table, every object be at
// least the smallest object, every text end inside it, the code begin at the header's
// code offset, every fix-up patch a whole word inside one piece, and the fix-ups fit the
// table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

enum class ScriptPieceKind { kDispatch, kLocals, kObject, kCode, kText };

struct ScriptPiece {
    ScriptPieceKind kind;
    uint32_t offset; // in the resource
    uint32_t size;
};

struct ScriptFixup {
    uint32_t location;
    uint32_t target;
};

struct ScriptLayout {
    static constexpr uint32_t kHeaderBytes = 20;
    static constexpr uint32_t kFixupBytes = 10;

    uint32_t codeOffset = 0;
    uint32_t codeEnd = 0;
    uint32_t fixupOffset = 0;
    uint16_t localCount = 0;
    uint16_t objectCount = 0;
    uint16_t textCount = 0;
    uint16_t dispatchCount = 0;
    std::vector<ScriptPiece> pieces; // in resource order
    std::vector<ScriptFixup> fixups;
    // The piece each fix-up patches.
    std::vector<uint32_t> fixupPiece;
};

// Reads the layout; false with *problem naming what is wrong.
bool ReadScriptLayout(std::span<const uint8_t> resource, ScriptLayout* layout,
                      std::string* problem);

// The size rounded up to the 4-byte step of the pieces.
constexpr uint32_t ScriptPieceStep(uint32_t size) {
    return (size + 3) & ~uint32_t{3};
}
