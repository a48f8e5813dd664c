/*
 * Turns a script resource into separate memory blocks for dispatch table, locals, objects, code
 * and texts, links them by writing handles into them, and takes them apart again. A script record
 * in the script list holds the handles, and lookups by script or class number load what is not
 * there yet, which can recurse through superclasses. Code is handled apart from the other pieces:
 * after a restore it is copied from the resource again and patched from fix-ups kept at load time.
 * Disposal reports a code block to the hook before freeing it.
 */
#include "Script.h"

#include "ByteOrder.h"
#include "ClassTable.h"
#include "KernelErrorMgr.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "ResTypeId.h"
#include "ResourceMgr.h"
#include "SaveStream.h"
#include "ScriptObject.h"
#include "ScriptRecord.h"
#include "ScriptResource.h"
#include "Singletons.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Called with the code handle just before that block is freed, while offsets into it can still be
// redirected. Null means nobody is told.
CodeDisposeHook sCodeDisposeHook = nullptr;
uint16_t sRoomChunk = 0;

// Marks a fix-up target that already holds a block handle in its low 16 bits, so that it is no
// longer compared with piece offsets. Handle 0x0123 is stored as 0x80000123.
constexpr uint32_t kResolved = 0x80000000;

// The pointer is fetched anew at each use because movable blocks may shift when memory is
// allocated or freed.
uint8_t* Data(uint16_t handle) {
    return static_cast<uint8_t*>(MemHandle(handle).Pointer());
}

// Code is the one resident kind, since the machine keeps a raw pointer into the running code; the
// other kinds may move.
uint32_t PieceFlags(ScriptPieceKind kind) {
    switch (kind) {
    case ScriptPieceKind::kDispatch:
        return MemType::Dispatch_Table | kMemMovable;
    case ScriptPieceKind::kLocals:
        return MemType::Variables | kMemMovable;
    case ScriptPieceKind::kObject:
        return MemType::Object | kMemMovable;
    case ScriptPieceKind::kCode:
        return MemType::Code | kMemResident;
    case ScriptPieceKind::kText:
        break;
    }
    return MemType::Text | kMemMovable;
}

// The layout of a script's resource block, checked.
uint16_t CheckedLayout(uint16_t number, uint16_t resource, ScriptLayout* layout) {
    // Ends with a fatal error on a missing or damaged resource, so callers can use the layout
    // without further tests. The handle is passed through to allow nesting in a call.
    const MemHandle h(resource);
    if (!h.IsValid())
        KernelErrorMgr::FatalAt("Script", __LINE__, "Script %u can't be loaded", number);
    std::string problem;
    if (!ReadScriptLayout({Data(resource), h.Size()}, layout, &problem))
        KernelErrorMgr::FatalAt("Script", __LINE__, "Script %u is damaged: %s", number,
                                problem.c_str());
    return resource;
}

// The script resource, locked, and its checked layout.
uint16_t GetCheckedResource(uint16_t number, ScriptLayout* layout) {
    if (gResourceMgr == nullptr)
        KernelErrorMgr::FatalAt("Script", __LINE__, "Script %u can't be loaded", number);
    return CheckedLayout(number, gResourceMgr->Get(kResScript, number, 1), layout);
}

// A fix-up while the pieces are cut: its target and the block and offset it patches.
struct Relocation {
    // Starts as an offset in the script resource and becomes a handle marked with kResolved once
    // the piece at that offset exists.
    uint32_t target;
    uint16_t block = 0;
    uint32_t location = 0;
};

} // namespace

namespace {
uint16_t LoadPieces(uint16_t number, uint16_t resource, const ScriptLayout& layout);
} // namespace

HandleList& TheScriptList() {
    static HandleList list;
    return list;
}

void SetCodeDisposeHook(CodeDisposeHook hook) {
    sCodeDisposeHook = hook;
}

uint16_t LoadScript(uint16_t number) {
    ScriptLayout layout;
    // LoadPieces takes the layout by reference, so it sees the filled layout whatever order the
    // arguments are evaluated in.
    return LoadPieces(number, GetCheckedResource(number, &layout), layout);
}

// Takes over the resource block: LoadPieces cuts it up and frees what remains of it.
uint16_t LoadScriptResource(uint16_t number, uint16_t resource) {
    ScriptLayout layout;
    return LoadPieces(number, CheckedLayout(number, resource, &layout), layout);
}

namespace {

// Works in three passes: cut the pieces and register classes, then resolve superclasses, then
// write the fix-ups. The order matters, since a superclass or a fix-up target may be a piece that
// comes later in the same script.
uint16_t LoadPieces(uint16_t number, uint16_t resource, const ScriptLayout& layout) {
    uint16_t rest = resource;

    const uint16_t record = gMemoryMgr->Alloc(MemType::Script | kMemMovable, RecordLayout::kBytes);
    MemHandle(record).Clear();
    // Listed before any superclass is resolved, so a GetClass call made during the load finds this
    // script and does not load it a second time.
    TheScriptList().AddToFront(record, number);
    ScriptRecord r(record);

    const uint16_t fixups =
        gMemoryMgr->Split(rest, layout.fixupOffset, MemType::Code_Fixup_Table | kMemMovable);
    const uint32_t entryCount = uint32_t{layout.objectCount} + layout.textCount;
    // Objects fill the entries from 0 and texts follow from objectCount: with 3 objects and 2
    // texts, texts use entries 3 and 4. The size is at least 1 byte so that a script with neither
    // still gets a block.
    const uint16_t entries = gMemoryMgr->Alloc(
        MemType::Script_Entry, std::max<uint32_t>(kScriptEntryBytes * entryCount, 1));
    MemHandle(entries).Clear();
    r.SetU32(RecordLayout::kEntryCount, entryCount);
    r.SetU16(RecordLayout::kEntries, entries);
    r.SetU16(RecordLayout::kFixups, fixups);

    std::vector<Relocation> relocations;
    for (const ScriptFixup& f : layout.fixups)
        relocations.push_back({f.target, 0, 0});
    std::vector<uint16_t> objects;
    uint32_t objectEntry = 0, textEntry = layout.objectCount;
    uint16_t code = 0;
    uint32_t previous = ScriptLayout::kHeaderBytes;
    for (size_t p = 0; p < layout.pieces.size(); ++p) {
        const ScriptPiece& piece = layout.pieces[p];
        // Each split cuts the remaining block at the end of the previous piece, so the new block
        // holds this piece and everything behind it until the next split trims it. The first split
        // leaves only the header in the resource.
        const uint16_t h = gMemoryMgr->Split(rest, previous, PieceFlags(piece.kind));
        rest = h;
        switch (piece.kind) {
        case ScriptPieceKind::kDispatch:
            r.SetU16(RecordLayout::kDispatch, h);
            break;
        case ScriptPieceKind::kLocals:
            r.SetU16(RecordLayout::kLocals, h);
            break;
        case ScriptPieceKind::kObject: {
            StoreU16(Data(h) + ObjectLayout::kSelf, h);
            uint8_t* entry = Data(entries) + kScriptEntryBytes * objectEntry++;
            entry[0] = MemType::Object;
            StoreU16(entry + 2, h);
            // Read as a class number; kNoClass marks an object that defines no class. Registering
            // the handle here lets GetClass find it in the next pass.
            const uint16_t classNumber = LoadU16(Data(h) + ObjectLayout::kClass);
            if (classNumber != ObjectLayout::kNoClass) {
                if (classNumber >= ClassTable::Count())
                    KernelErrorMgr::FatalNumAt("Script", 146, kFatalNoSuchClass, classNumber);
                ClassTable::SetClassObject(classNumber, h);
            }
            // Counts the script's live objects; disposal compares this with the objects in the
            // entry list to detect clones.
            r.AddLive(1);
            objects.push_back(h);
            break;
        }
        case ScriptPieceKind::kCode:
            code = h;
            r.SetU16(RecordLayout::kCode, h);
            break;
        case ScriptPieceKind::kText: {
            uint8_t* entry = Data(entries) + kScriptEntryBytes * textEntry++;
            entry[0] = MemType::Text;
            StoreU16(entry + 2, h);
            break;
        }
        }
        // Fix-ups that refer to the start of this piece name its block (an empty code
        // piece shares its start with the first text, which is the one meant); the ones
        // inside it patch it.
        for (size_t i = 0; i < relocations.size(); ++i) {
            Relocation& rel = relocations[i];
            if ((rel.target & kResolved) == 0 && layout.fixups[i].target == piece.offset &&
                piece.size != 0)
                rel.target = kResolved | h;
            // Makes the location relative to the piece: location 0x5A in a piece at 0x50 becomes
            // 10. Index i is shared by relocations, fixups and fixupPiece.
            if (layout.fixupPiece[i] == p) {
                rel.block = h;
                rel.location = layout.fixups[i].location - piece.offset;
            }
        }
        previous = ScriptPieceStep(piece.size);
    }
    r.SetU32(RecordLayout::kCodeOffset, layout.codeOffset);

    for (uint16_t object : objects) {
        const uint16_t super = LoadU16(Data(object) + ObjectLayout::kSuper);
        // Looked up before the object's address is taken, because GetClass may load another script
        // and move blocks. The field changes from a class number to a handle, with 0 for none.
        const uint16_t above = super == ObjectLayout::kNoClass ? 0 : GetClass(super);
        StoreU16(Data(object) + ObjectLayout::kSuper, above);
        StoreU16(Data(object) + ObjectLayout::kScript, record);
    }

    // Patch every piece; the code's fix-ups are kept for a reload of the code.
    uint32_t kept = 0;
    for (const Relocation& rel : relocations) {
        StoreU16(Data(rel.block) + rel.location, rel.target & 0xFFFF);
        if (rel.block == code && code != 0) {
            // The fix-up table's block is reused for the kept entries, each a 32-bit location
            // followed by the 16-bit handle. The original table was already parsed into the
            // layout.
            uint8_t* at = Data(fixups) + kCodeFixupBytes * kept++;
            StoreU32(at, rel.location);
            StoreU16(at + 4, rel.target & 0xFFFF);
        }
    }
    r.SetU32(RecordLayout::kFixupCount, kept);
    gMemoryMgr->Realloc(fixups, std::max<uint32_t>(kCodeFixupBytes * kept, 1));

    gMemoryMgr->Unlock(entries);
    gMemoryMgr->Free(resource);
    return record;
}

} // namespace

uint16_t FindScript(uint16_t number) {
    return TheScriptList().FindKey(number);
}

uint16_t GetScript(uint16_t number) {
    const uint16_t found = FindScript(number);
    return found != 0 ? found : LoadScript(number);
}

// The table is a count word followed by 16-bit entries, so entry 3 lies at byte 8 and needs a
// block of 10 bytes. An index at or above the count is fatal; one within the count but past the
// end of the block gives 0.
uint16_t GetDispatchAddress(uint16_t number, uint32_t index, uint16_t* script) {
    const uint16_t record = GetScript(number);
    if (script != nullptr)
        *script = record;
    const MemHandle dispatch(ScriptRecord(record).Dispatch());
    const bool valid =
        dispatch.IsValid() && dispatch.Type() == MemType::Dispatch_Table && dispatch.Size() >= 2;
    const uint32_t count = valid ? LoadU16(Data(dispatch.Number())) : 0;
    if (index >= count)
        KernelErrorMgr::FatalNumAt("Script", 81, kFatalNoSuchDispatchEntry, index);
    if (2 + 2 * (index + 1) > dispatch.Size())
        return 0;
    return LoadU16(Data(dispatch.Number()) + 2 + 2 * index);
}

uint16_t GetClass(uint16_t number) {
    if (number >= ClassTable::Count())
        KernelErrorMgr::FatalNumAt("Script", 287, kFatalNoSuchClass, number);
    uint16_t object = ClassTable::ClassObject(number);
    if (object == 0) {
        const uint32_t script = ClassTable::ScriptOf(number);
        // A script that is loaded and did not define the class never will.
        if (script <= 0xFFFF && FindScript(static_cast<uint16_t>(script)) == 0) {
            LoadScript(static_cast<uint16_t>(script));
            // Read again because loading the script registers its classes in the table.
            object = ClassTable::ClassObject(number);
        }
        if (object == 0)
            KernelErrorMgr::FatalNum(kFatalClassNotDefined, number);
    }
    return object;
}

namespace {

// Frees a handle of the record when it still is a block of the memory type.
void FreeIf(uint16_t handle, int type) {
    const MemHandle h(handle);
    if (h.IsValid() && h.Type() == type)
        gMemoryMgr->Free(handle);
}

} // namespace

// Frees what the record refers to and then the record itself; an invalid handle is ignored. With
// check set, live objects beyond the script's own are a fatal error, raised before anything is
// freed.
void DisposeScriptRecord(uint16_t script, bool check) {
    ScriptRecord r(script);
    if (!r.IsValid())
        return;
    const uint16_t entries = r.Entries();
    const MemHandle list(entries);
    const bool listValid = list.IsValid() && list.Type() == MemType::Script_Entry;
    const uint32_t entryCount =
        listValid ? std::min<uint32_t>(r.EntryCount(), list.Size() / kScriptEntryBytes) : 0;
    // Copied out first, because disposing of objects can move the entry list while it is being
    // walked.
    std::vector<std::pair<uint8_t, uint16_t>> pieces;
    for (uint32_t i = 0; i < entryCount; ++i) {
        const uint8_t* e = Data(entries) + kScriptEntryBytes * i;
        pieces.emplace_back(e[0], LoadU16(e + 2));
    }
    if (check) {
        // Counts listed objects that still exist and belong to this record. A live count of 5
        // against 4 found here means a clone is still around.
        uint32_t own = 0;
        for (const auto& [type, handle] : pieces)
            own += type == MemType::Object && ScriptObject::IsObject(handle) &&
                   ScriptObject::Of(handle).Script() == script;
        if (r.LiveCount() != own)
            KernelErrorMgr::FatalNum(kFatalScriptHasClones, r.Number());
    }

    ClassTable::ForgetScript(r.Number());
    for (const auto& [type, handle] : pieces) {
        if (type == MemType::Text)
            FreeIf(handle, MemType::Text);
        else if (type == MemType::Object && ScriptObject::IsObject(handle))
            DisposeObject(handle);
    }
    FreeIf(entries, MemType::Script_Entry);
    FreeIf(r.Locals(), MemType::Variables);
    FreeIf(r.Dispatch(), MemType::Dispatch_Table);
    FreeIf(r.Fixups(), MemType::Code_Fixup_Table);
    const uint16_t code = r.Code();
    if (MemHandle(code).IsValid() && MemHandle(code).Type() == MemType::Code) {
        if (sCodeDisposeHook != nullptr)
            sCodeDisposeHook(code);
        gMemoryMgr->Free(code);
    }
    // Unlinked while the record still exists, so the list keeps no handle to a freed block.
    TheScriptList().Delete(script);
    gMemoryMgr->Free(script);
}

// Gives the record a new code block and leaves the other pieces alone. The kept fix-ups hold
// handles from load time, so the pieces must still have the same handle numbers.
void ReloadScriptCode(uint16_t script) {
    ScriptRecord r(script);
    if (!r.IsValid())
        return;
    ScriptLayout layout;
    const uint16_t number = r.Number();
    const uint16_t resource = GetCheckedResource(number, &layout);
    // Runs up to the fix-up table, so the copy includes whatever lies behind the code in the
    // resource.
    const uint32_t size = layout.fixupOffset - layout.codeOffset;
    const uint16_t code =
        gMemoryMgr->Alloc(MemType::Code | kMemResident, std::max<uint32_t>(size, 1));
    std::memcpy(Data(code), Data(resource) + layout.codeOffset, size);
    r.SetU16(RecordLayout::kCode, code);
    const MemHandle fixups(r.Fixups());
    if (fixups.IsValid() && fixups.Type() == MemType::Code_Fixup_Table) {
        const uint32_t count = std::min<uint32_t>(r.FixupCount(), fixups.Size() / kCodeFixupBytes);
        for (uint32_t i = 0; i < count; ++i) {
            const uint8_t* f = Data(fixups.Number()) + kCodeFixupBytes * i;
            const uint32_t location = LoadU32(f);
            // The first test keeps the subtraction from wrapping. With 100 bytes, a two-byte patch
            // at 98 is written and one at 99 is skipped.
            if (location <= size && size - location >= 2)
                StoreU16(Data(code) + location, LoadU16(f + 4));
        }
    }
    gResourceMgr->Release(kResScript, number);
}

void LoadRoomChunk(uint16_t room) {
    // Recorded even when the room has no chunk resource.
    sRoomChunk = room;
    if (gResourceMgr->Exists(kResChunk, room))
        gResourceMgr->Get(kResChunk, room, 0);
}

uint16_t CurrentRoomChunk() {
    return sRoomChunk;
}

void DisposeAllScripts() {
    HandleList& list = TheScriptList();
    while (!list.IsEmpty()) {
        const uint16_t first = list.First();
        // An invalid record would make DisposeScriptRecord return without unlinking it and the
        // loop would not end, so the list is dropped instead.
        if (!ScriptRecord(first).IsValid()) {
            list.Forget();
            break;
        }
        DisposeScriptRecord(first, false);
    }
    ClassTable::Free();
}

void ScriptSaver::BeginSaveRestore(SaveStream*, int) {}

void ScriptSaver::SaveRestore(SaveStream* stream, int saving) {
    uint16_t handle = ClassTable::Handle();
    uint32_t count = ClassTable::Count();
    stream->SaveRestoreShort(&handle, saving);
    stream->SaveRestoreInt(&count, saving);
    // Only a real restore adopts the table; saving and counting passes leave it as it is. A
    // refused handle and count are reported as invalid data.
    if (!saving && !stream->Counting() && !ClassTable::Adopt(handle, count))
        stream->Invalid("class count", count);
}

void ScriptSaver::EndSaveRestore(SaveStream*, int saving) {
    if (saving)
        return;
    // Runs only on a restore, when the records are back in the list but their code blocks still
    // have to be rebuilt.
    HandleList::Iteration walk(TheScriptList());
    while (const uint16_t record = walk.Next())
        ReloadScriptCode(record);
}

// The list goes first in each pass, so it has finished its own restore work before EndSaveRestore
// walks it.
void ScriptSaver::Visit(Pass pass, SaveStream* stream, int saving) {
    (TheScriptList().*pass)(stream, saving);
    (this->*pass)(stream, saving);
}

ScriptSaver& TheScriptSaver() {
    static ScriptSaver saver;
    return saver;
}
