// What the kernel functions share: arguments as signed values, the accumulator, texts of
// handles read inside their blocks, and the planes and screen items of script objects.
#pragma once

#include "KernelCall.h"

#include <cstdint>
#include <string>
#include <string_view>

class KernelInterface;
class Plane;
class ScreenItem;

// Argument k sign-extended (fallback when the script passed fewer).
inline int32_t SignedArg(const uint16_t* args, int k, int16_t fallback = 0) {
    return static_cast<int16_t>(KernelArg(args, k, static_cast<uint16_t>(fallback)));
}
inline void SetAcc(int32_t value) {
    KernelAccumulator() = value;
}

// The service object; a kernel function that finds none does nothing.
KernelInterface* Service();

// The text of a handle: its block's bytes up to the terminator or the block's end; empty
// for 0 or a handle that is no valid block.
std::string_view BlockText(uint16_t handle);
// The same through GetDataHandle (a string object or a text block).
std::string_view ScriptText(uint16_t handle);

// The plane a script object stands for (the object is checked: fatal error 47); null when
// no screen holds it.
Plane* PlaneOfObject(uint16_t planeObject);
// The plane of a screen-item object (its plane property) and the object's screen item
// there; null when there is none.
ScreenItem* ItemOfObject(uint16_t object, Plane** plane);

// Writes the values' low words into words first .. first + count - 1 of a block (of an
// Array block, its header counted), growing the block first when it is shorter: an
// Array as Array::resize does, any other block to the bytes needed. A handle that is no
// valid block takes nothing.
void WriteBlockWords(uint16_t handle, uint32_t first, const int32_t* values, uint32_t count);
// The data bytes of an Array block (after its header) or of any other block, and their
// size; null for a handle that is no valid block.
const uint8_t* ArrayData(uint16_t handle, uint32_t* bytes);
