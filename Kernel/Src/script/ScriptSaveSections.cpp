/*
 * Registers three script-layer objects as handlers of kernel save sections and points the save
 * engine's restart hook at a wrapper around StartPMachine. Removal passes the same singletons
 * again, so each section is given back by the pointer that took it.
 */
#include "ScriptSaveSections.h"

#include "ClassTable.h"
#include "KernelObject.h"
#include "PMachine.h"
#include "SaveGame.h"
#include "SaveSection.h"
#include "Script.h"

namespace {

class GlobalVarsGuard : public KernelObject {
public:
    void BeginSaveRestore(SaveStream*, int) override { PMachine::UnlockGlobalVars(); }
    void EndSaveRestore(SaveStream*, int) override { PMachine::RelockGlobalVars(); }
};

GlobalVarsGuard& TheGlobalVarsGuard() {
    static GlobalVarsGuard guard;
    return guard;
}

void RestartMachine() {
    StartPMachine();
}

} // namespace

void InstallScriptSaveSections() {
    RegisterSaveSection(SaveSection::GlobalVars, &TheGlobalVarsGuard());
    RegisterSaveSection(SaveSection::ClassTable, &TheClassTableSaver());
    RegisterSaveSection(SaveSection::Script, &TheScriptSaver());
    gSaveGameHooks.startPMachine = RestartMachine;
}

void RemoveScriptSaveSections() {
    UnregisterSaveSection(SaveSection::GlobalVars, &TheGlobalVarsGuard());
    UnregisterSaveSection(SaveSection::ClassTable, &TheClassTableSaver());
    UnregisterSaveSection(SaveSection::Script, &TheScriptSaver());
    // The hook is cleared only while it still holds this restart function, so one set by other
    // code since then stays in place.
    if (gSaveGameHooks.startPMachine == RestartMachine)
        gSaveGameHooks.startPMachine = nullptr;
}
