// Root of the kernel's long-lived managers. Its virtual operations are the walk the save
// engine runs over every kernel singleton: before, fields, after, each a pass of its own.
#pragma once

#include "TrackedAlloc.h"

class SaveGame;

class KernelObject : public Tracked {
public:
    // A pass names one of BeginSaveRestore, SaveRestore or EndSaveRestore.
    using Pass = void (KernelObject::*)(SaveGame* stream, int saving);

    virtual ~KernelObject() = default;
    // Writes the object's fields through the stream without saving anything.
    virtual void Dump(SaveGame* stream, int flag);
    virtual void BeginSaveRestore(SaveGame* stream, int saving);
    virtual void SaveRestore(SaveGame* stream, int saving);
    virtual void EndSaveRestore(SaveGame* stream, int saving);
    // Applies the pass to this object; managers that own kernel objects forward it.
    virtual void Visit(Pass pass, SaveGame* stream, int saving);
};
