/*
 * Checks a script resource and splits it into pieces and fix-ups without changing or copying its
 * bytes. The header offsets are checked first, since the later size arithmetic depends on their
 * order. A cursor then walks the pieces in resource order, and the fix-ups are matched against the
 * resulting sorted list. The first problem found ends the read, which can leave the layout partly
 * filled.
 */
#include "ScriptResource.h"

#include "ByteOrder.h"
#include "ScriptObject.h"

#include <algorithm>
#include <cstring>

namespace {

// Returns false in every case, so a caller can record the problem and leave in one statement.
bool Refuse(std::string* problem, std::string text) {
    *problem = std::move(text);
    return false;
}

} // namespace

bool ReadScriptLayout(std::span<const uint8_t> resource, ScriptLayout* layout,
                      std::string* problem) {
    const uint8_t* d = resource.data();
    const uint64_t size = resource.size();
    ScriptLayout& l = *layout;
    l = ScriptLayout();
    // The 2 extra bytes are the dispatch count at offset 20, which is read along with the header.
    if (size < ScriptLayout::kHeaderBytes + 2)
        return Refuse(problem, "shorter than its header");
    l.codeOffset = LoadU32(d);
    l.codeEnd = LoadU32(d + 4);
    l.fixupOffset = LoadU32(d + 8);
    l.localCount = LoadU16(d + 12);
    l.objectCount = LoadU16(d + 14);
    l.textCount = LoadU16(d + 16);
    const uint32_t fixupCount = LoadU16(d + 18);
    l.dispatchCount = LoadU16(d + 20);
    // This must come before the fix-up size check, where size - fixupOffset would otherwise wrap.
    if (l.fixupOffset > size)
        return Refuse(problem, "the fix-up table begins past the end");
    if (l.codeOffset > l.codeEnd || l.codeEnd > l.fixupOffset)
        return Refuse(problem, "the code offsets are out of order");
    if (uint64_t{fixupCount} * ScriptLayout::kFixupBytes > size - l.fixupOffset)
        return Refuse(problem, "the fix-ups do not fit the fix-up table");

    // The pieces, each inside the part before the fix-up table.
    const uint64_t end = l.fixupOffset;
    uint64_t at = ScriptLayout::kHeaderBytes;
    auto add = [&](ScriptPieceKind kind, uint64_t pieceSize, const char* what) {
        // The cursor can pass the end by up to 3 bytes through rounding: a piece of 5 bytes at 20
        // with the end at 25 fits, but moves it to 28. Testing at > end first keeps end - at from
        // wrapping.
        if (at > end || pieceSize > end - at)
            return Refuse(problem, std::string(what) + " does not fit the script");
        l.pieces.push_back({kind, static_cast<uint32_t>(at), static_cast<uint32_t>(pieceSize)});
        at += ScriptPieceStep(static_cast<uint32_t>(pieceSize));
        return true;
    };
    // The count word belongs to the piece: 3 entries make 8 bytes, so the next piece begins at 28.
    if (!add(ScriptPieceKind::kDispatch, 2 * uint64_t{l.dispatchCount} + 2, "the dispatch table"))
        return false;
    if (l.localCount != 0 &&
        !add(ScriptPieceKind::kLocals, 2 * uint64_t{l.localCount}, "the locals"))
        return false;
    for (uint32_t i = 0; i < l.objectCount; ++i) {
        // The size word lies in bytes 2 and 3 of the object, so 4 bytes must be there before it
        // can be read.
        if (at + 4 > end)
            return Refuse(problem, "an object does not fit the script");
        const uint32_t objectSize = LoadU16(d + at + ObjectLayout::kSize);
        if (objectSize < ObjectLayout::kMinSize)
            return Refuse(problem, "an object is smaller than the smallest object");
        if (!add(ScriptPieceKind::kObject, objectSize, "an object"))
            return false;
    }
    // Together with codeOffset <= codeEnd, this equality keeps codeEnd - at below from going
    // negative.
    if (at != l.codeOffset)
        return Refuse(problem, "the code does not begin at the header's code offset");
    if (!add(ScriptPieceKind::kCode, l.codeEnd - at, "the code"))
        return false;
    for (uint32_t i = 0; i < l.textCount; ++i) {
        if (at >= end)
            return Refuse(problem, "a text does not fit the script");
        const void* zero = std::memchr(d + at, 0, static_cast<size_t>(end - at));
        if (zero == nullptr)
            return Refuse(problem, "a text has no terminator");
        // The terminator is counted in the piece, so an empty text is 1 byte long and moves the
        // cursor by 4.
        const uint64_t length = static_cast<const uint8_t*>(zero) - (d + at);
        if (!add(ScriptPieceKind::kText, length + 1, "a text"))
            return false;
    }

    // Each fix-up patches a whole word of one piece.
    for (uint32_t i = 0; i < fixupCount; ++i) {
        const uint8_t* e = d + l.fixupOffset + ScriptLayout::kFixupBytes * i;
        const ScriptFixup fixup{LoadU32(e), LoadU32(e + 4)};
        // Finds the first piece that begins after the location; the one before it is the
        // candidate. With pieces at 20 (8 bytes) and 28, location 26 falls to the first and its
        // word just fits, while 27 would need byte 28 and is refused.
        const auto piece = std::upper_bound(
            l.pieces.begin(), l.pieces.end(), fixup.location,
            [](uint32_t location, const ScriptPiece& p) { return location < p.offset; });
        if (piece == l.pieces.begin())
            return Refuse(problem, "a fix-up lies in no piece");
        const ScriptPiece& p = *(piece - 1);
        // Added in 64 bits, since a location of 0xFFFFFFFE would wrap to 0 in 32 and pass. The
        // test also refuses words in the padding between pieces.
        if (uint64_t{fixup.location} + 2 > uint64_t{p.offset} + p.size)
            return Refuse(problem, "a fix-up lies in no piece");
        l.fixups.push_back(fixup);
        // Pushed together with the fix-up, so both vectors share one index.
        l.fixupPiece.push_back(static_cast<uint32_t>(piece - 1 - l.pieces.begin()));
    }
    return true;
}
