// Calls into the service object by table position only, as a separately built library
// does: these functions see nothing of the class but its name.
#pragma once

#include <cstdint>

class KernelInterface;

// Calls the operation at the position with no arguments but the object (for operations
// that read none of theirs, or take none).
void CallSlotByPosition(KernelInterface* object, int position);
// Position 159 (Random) with its two arguments.
int32_t CallRandomByPosition(KernelInterface* object, int32_t low, int32_t high);
// Position 106 (IsHiRes).
int32_t CallIsHiResByPosition(KernelInterface* object);
