/*
 * Turns the handles and objects that scripts pass into things kernel functions can use: bounded
 * text views, planes and screen items, and the words or bytes of blocks. The block readers give an
 * empty view or null for handle 0 or an invalid block. The views and pointers they return lie
 * inside the blocks themselves, so they hold only while the block stays in place.
 */
#include "KernelArgs.h"

#include "Array.h"
#include "ByteOrder.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "MulGraphMgr.h"
#include "Plane.h"
#include "ScreenItem.h"
#include "ScriptObject.h"
#include "ScriptObjectAccess.h"
#include "Singletons.h"
#include "TrackedAlloc.h"

#include <cstring>

KernelInterface* Service() {
    return GetKernelInterface();
}

std::string_view BlockText(uint16_t handle) {
    const MemHandle h(handle);
    if (handle == 0 || !h.IsValid())
        return {};
    const char* text = static_cast<const char*>(h.Pointer());
    const uint32_t size = h.Size();
    const void* end = std::memchr(text, 0, size);
    return {text, end != nullptr ? static_cast<size_t>(static_cast<const char*>(end) - text)
                                 : static_cast<size_t>(size)};
}

std::string_view ScriptText(uint16_t handle) {
    return BlockText(GetDataHandle(handle));
}

Plane* PlaneOfObject(uint16_t planeObject) {
    ScriptObject::CheckObject(planeObject);
    Plane* plane = nullptr;
    if (gGraphMgr == nullptr || !gGraphMgr->FindPlane(planeObject, &plane))
        return nullptr;
    return plane;
}

ScreenItem* ItemOfObject(uint16_t object, Plane** plane) {
    // A plane property that names no object ends in a null plane here, so it never reaches the
    // fatal check in PlaneOfObject.
    const uint16_t planeObject = GetObjectProperty(object, kSelPlane, true);
    *plane = ScriptObject::IsObject(planeObject) ? PlaneOfObject(planeObject) : nullptr;
    ScreenItem* item = nullptr;
    // PlaneOfObject gives null without a graph manager, so testing the plane first also guards the
    // use of gGraphMgr.
    if (*plane == nullptr || !gGraphMgr->FindScreenItem(planeObject, object, &item))
        return nullptr;
    return item;
}

void WriteBlockWords(uint16_t handle, uint32_t first, const int32_t* values, uint32_t count) {
    MemHandle h(handle);
    if (handle == 0 || !h.IsValid())
        return;
    const uint32_t needed = 2 * (first + count);
    if (h.Type() == MemType::Array) {
        Array a(handle);
        const uint32_t element = static_cast<uint32_t>(a.elementSize());
        // resize is given elements, not bytes, so the header is taken off and the rest rounded up:
        // 10 data bytes of 4-byte elements make (10 + 3) / 4 = 3.
        const uint32_t data = needed > Array::kHeaderBytes ? needed - Array::kHeaderBytes : 0;
        a.resize(static_cast<int32_t>((data + element - 1) / element));
    }
    if (h.Size() < needed)
        gMemoryMgr->Realloc(handle, needed);
    if (h.Size() < needed)
        return;
    // Taken only after the growth, since a resized block may lie elsewhere.
    auto* bytes = static_cast<uint8_t*>(h.Pointer());
    for (uint32_t i = 0; i < count; ++i)
        StoreU16(bytes + 2 * (first + i), static_cast<uint32_t>(values[i]) & 0xFFFF);
}

const uint8_t* ArrayData(uint16_t handle, uint32_t* bytes) {
    const MemHandle h(handle);
    *bytes = 0;
    if (handle == 0 || !h.IsValid())
        return nullptr;
    const auto* data = static_cast<const uint8_t*>(h.Pointer());
    uint32_t size = h.Size();
    if (h.Type() == MemType::Array) {
        // Without this test the unsigned subtraction below would wrap to a huge size.
        if (size < Array::kHeaderBytes)
            return nullptr;
        data += Array::kHeaderBytes;
        size -= Array::kHeaderBytes;
    }
    *bytes = size;
    return data;
}
