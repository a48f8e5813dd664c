// Root of the kernel's long-lived managers. Its virtual operations are the walk the save
// engine runs over the objects standing in the sections of a kernel save (SaveSection.h):
// before, fields, after, each a pass of its own.
// A manager moves its fields in SaveRestore through the stream's field primitive, in one
// fixed order, so that one code path writes (saving = 1) and reads (saving = 0).
#pragma once

#include "TrackedAlloc.h"

class SaveStream;

class KernelObject : public Tracked {
public:
    // A pass names one of BeginSaveRestore, SaveRestore or EndSaveRestore.
    using Pass = void (KernelObject::*)(SaveStream* stream, int saving);

    virtual ~KernelObject() = default;
    // Writes the object's fields through the stream (a write pass: nothing of the object
    // changes). The save engine itself runs no Dump pass.
    virtual void Dump(SaveStream* stream, int flag);
    // Runs on every singleton before any fields move.
    virtual void BeginSaveRestore(SaveStream* stream, int saving);
    virtual void SaveRestore(SaveStream* stream, int saving);
    // Runs on every singleton after all fields moved; rebuilds what depends on them.
    virtual void EndSaveRestore(SaveStream* stream, int saving);
    // Applies the pass to this object. A manager that owns kernel objects overrides it to
    // apply the pass to them and to itself, in an order of its own.
    virtual void Visit(Pass pass, SaveStream* stream, int saving);
};
