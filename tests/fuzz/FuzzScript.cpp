// The script loader on arbitrary bytes: the selector table (993), the class table (996)
// and the selector names (997) from the front of the input, the script resource from the
// rest. A resource is either refused as damaged (a fatal report) or loads into pieces
// whose objects answer property reads, RespondsTo, names, clones and disposal inside
// their blocks; the memory manager stays sound either way.
#include "ClassTable.h"
#include "FuzzSupport.h"
#include "MemHandle.h"
#include "Script.h"
#include "ScriptObject.h"
#include "ScriptRecord.h"
#include "ScriptWriter.h"
#include "SelectorTable.h"
#include "VocabWriter.h"

#include <cstring>
#include <string>

namespace {

constexpr uint16_t kScript = 7;

// A part of the input led by its u16 length.
std::span<const uint8_t> Part(FuzzBytes& in) {
    const size_t length = std::min<size_t>(in.Take(2), in.size);
    const std::span<const uint8_t> part(in.data, length);
    in.data += length;
    in.size -= length;
    return part;
}

void Exercise(uint16_t record) {
    const ScriptRecord r(record);
    const MemHandle entries(r.Entries());
    const uint32_t count = std::min<uint32_t>(r.EntryCount(), entries.Size() / kScriptEntryBytes);
    for (uint32_t i = 0; i < count; ++i) {
        const uint16_t h =
            static_cast<uint16_t>(static_cast<const uint8_t*>(entries.Pointer())[4 * i + 2] |
                                  static_cast<const uint8_t*>(entries.Pointer())[4 * i + 3] << 8);
        if (!ScriptObject::IsObject(h))
            continue;
        ScriptObject o = ScriptObject::Of(h);
        for (int selector : {0, 3, 70, 194, 1000, 6143})
            o.RespondsTo(selector);
        o.GetProperty(kSelName, true);
        o.SetProperty(kSelName, o.GetProperty(kSelName, true), true);
        if (GetClassName(o).size() > MemHandle(o.GetProperty(kSelName, true)).Size())
            __builtin_trap();
        DisposeObject(CloneObject(h));
    }
    if (r.Dispatch() != 0)
        GetDispatchAddress(kScript, 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryMgr* const previous = gMemoryMgr;
    ArenaMemoryMgr memory(1 << 20);
    memory.Init(1 << 20);
    gMemoryMgr = &memory;
    FuzzBytes in{data, size};
    try {
        SelectorTable::LoadFrom(Part(in));
        const std::span<const uint8_t> classes = Part(in);
        const std::span<const uint8_t> names = Part(in);
        std::string text;
        for (int i = -1; i <= std::min(VocabHighestIndex(names), 200) + 1; ++i)
            if (VocabStringIn(names, i, &text) != static_cast<int>(text.size()))
                __builtin_trap();
        FindSelectorIn(names, "name");
        ClassTable::InitFrom(classes);
        // The resource as a block of its own, an exact copy.
        if (in.size == 0)
            throw FatalExit(255, "no script");
        const uint16_t resource = memory.Alloc(MemType::Script_Res, static_cast<uint32_t>(in.size));
        std::memcpy(MemHandle(resource).Pointer(), in.data, in.size);
        const uint16_t record = LoadScriptResource(kScript, resource);
        Exercise(record);
        DisposeScriptRecord(record, false);
    } catch (const FatalExit&) {
    }
    try {
        DisposeAllScripts();
    } catch (const FatalExit&) {
    }
    TheScriptList().Forget();
    ClassTable::Free();
    if (!memory.Verify())
        __builtin_trap();
    gMemoryMgr = previous;
    return 0;
}
