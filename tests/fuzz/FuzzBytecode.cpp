// The script machine on arbitrary bytecode: the input is the code of script 0, whose game
// object starts at offset 0 and whose class 0 (a second object, with a property and a
// method at offset 0) the code reaches through the class opcode. The machine runs under
// an opcode budget, so every input ends: at a return, or with a fault report (a fatal
// report is an accepted end); the memory manager stays sound either way.
#include "ClassTable.h"
#include "FuzzSupport.h"
#include "MemHandle.h"
#include "PMachine.h"
#include "Script.h"
#include "ScriptWriter.h"
#include "SelectorTable.h"
#include "VocabWriter.h"

#include <cstring>
#include <string>

namespace {

constexpr uint64_t kOpcodeBudget = 200000;
constexpr uint16_t kSelValue = kKitScriptSelectors;
constexpr uint16_t kSelMethod = kKitScriptSelectors + 2;

std::string Script0(const uint8_t* code, size_t size) {
    ScriptWriter w;
    w.Locals(std::vector<uint16_t>(16, 0));
    const int game = w.AddObject(ScriptObjectImage::Instance(0)
                                     .Tracked()
                                     .Method(KitSelector(kSelInit), 0)
                                     .Method(kSelMethod, 0)
                                     .Property(KitSelector(kSelLanguage), 0)
                                     .Property(kSelValue, 1));
    w.AddObject(ScriptObjectImage::Class(0).Property(kSelValue, 2).Method(kSelMethod, 0));
    w.AddText("text");
    w.Export(game).ExportValue(0);
    w.Code(std::string(reinterpret_cast<const char*>(code), size));
    return w.Bytes();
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
    try {
        const std::string selectors = SelectorTableVocab(KitSelectors());
        SelectorTable::LoadFrom(
            std::span(reinterpret_cast<const uint8_t*>(selectors.data()), selectors.size()));
        const std::string classes = ClassTableVocab({0});
        ClassTable::InitFrom(
            std::span(reinterpret_cast<const uint8_t*>(classes.data()), classes.size()));
        const std::string script = Script0(data, size);
        const uint16_t resource =
            memory.Alloc(MemType::Script_Res, static_cast<uint32_t>(script.size()));
        std::memcpy(MemHandle(resource).Pointer(), script.data(), script.size());
        LoadScriptResource(0, resource);
        PMachine::SetOpcodeBudget(kOpcodeBudget);
        PMachine::StartWithTables();
    } catch (const FatalExit&) {
    }
    PMachine::SetOpcodeBudget(0);
    try {
        PMachine::Stop();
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
