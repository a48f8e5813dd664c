#include "KernelObject.h"

// A dump only writes: running a read pass here would overwrite the object's fields with
// whatever the stream holds.
void KernelObject::Dump(SaveGame* stream, int /*flag*/) {
    SaveRestore(stream, 1);
}

void KernelObject::BeginSaveRestore(SaveGame*, int) {}

void KernelObject::SaveRestore(SaveGame*, int) {}

void KernelObject::EndSaveRestore(SaveGame*, int) {}

void KernelObject::Visit(Pass pass, SaveGame* stream, int saving) {
    (this->*pass)(stream, saving);
}
