/*
 * Gives the base object empty save and restore steps, which Visit calls through a member pointer
 * and Dump through SaveRestore.
 */
#include "KernelObject.h"

void KernelObject::Dump(SaveGame* stream, int /*flag*/) { SaveRestore(stream, 0); }

void KernelObject::BeginSaveRestore(SaveGame*, int) {}

void KernelObject::SaveRestore(SaveGame*, int) {}

void KernelObject::EndSaveRestore(SaveGame*, int) {}

void KernelObject::Visit(Pass pass, SaveGame* stream, int saving) { (this->*pass)(stream, saving); }
