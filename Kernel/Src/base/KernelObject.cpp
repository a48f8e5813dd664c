#include "KernelObject.h"

// A dump only writes: running a read pass here would overwrite the object's fields with
// whatever the stream holds.
void KernelObject::Dump(SaveStream* stream, int /*flag*/) {
    SaveRestore(stream, 1);
}

void KernelObject::BeginSaveRestore(SaveStream*, int) {}

void KernelObject::SaveRestore(SaveStream*, int) {}

void KernelObject::EndSaveRestore(SaveStream*, int) {}

void KernelObject::Visit(Pass pass, SaveStream* stream, int saving) {
    (this->*pass)(stream, saving);
}
