// Scripts: loading a script resource into memory blocks (one per piece: dispatch table,
// locals, each object, code, each text), the class lookup that loads scripts on demand,
// disposal, and the reload of code after a restore. Loaded scripts are ScriptRecords in
// the script list, newest first.
#pragma once

#include "HandleList.h"
#include "KernelObject.h"

#include <cstdint>

// The global script list.
HandleList& TheScriptList();

// Loads script n; the handle of its record. A damaged resource ends the program with a
// report naming the script and what is wrong.
uint16_t LoadScript(uint16_t number);
// The same from a script resource's block in hand, which the load takes over and frees.
uint16_t LoadScriptResource(uint16_t number, uint16_t resource);
// The record of a loaded script, or 0.
uint16_t FindScript(uint16_t number);
// The record, loading the script when needed.
uint16_t GetScript(uint16_t number);
// Entry index of the script's dispatch table (fatal error 43 when it is not below the
// count); the record's handle into *script when asked.
uint16_t GetDispatchAddress(uint16_t number, uint32_t index, uint16_t* script = nullptr);
// The class object of a class number, loading its script when needed: fatal error 128
// for a number not below the class count, 46 when its script does not define it.
uint16_t GetClass(uint16_t number);
// Frees the script's pieces and record; with check, fatal error 52 (before anything is
// freed) while clones of its classes still exist.
void DisposeScriptRecord(uint16_t script, bool check);
// Reads the code of a restored record's script again and applies its kept fix-ups.
void ReloadScriptCode(uint16_t script);
// Remembers the room and loads its chunk resource when there is one.
void LoadRoomChunk(uint16_t room);
uint16_t CurrentRoomChunk();
// Disposes every script (no check) and frees the class table: the end of the machine.
void DisposeAllScripts();

// Told before a script's code block is freed, so return frames that still lie in it can
// be moved off it (the interpreter installs it).
using CodeDisposeHook = void (*)(uint16_t code);
void SetCodeDisposeHook(CodeDisposeHook hook);

// Saves the class table's handle and count and the script list with the kernel state,
// and reloads every script's code after a restore.
class ScriptSaver : public KernelObject {
public:
    void BeginSaveRestore(SaveStream* stream, int saving) override;
    void SaveRestore(SaveStream* stream, int saving) override;
    void EndSaveRestore(SaveStream* stream, int saving) override;
    void Visit(Pass pass, SaveStream* stream, int saving) override;
};
ScriptSaver& TheScriptSaver();
