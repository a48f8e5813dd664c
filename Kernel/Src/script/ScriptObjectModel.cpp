/*
 * Adapts script objects, kernel lists and word arrays to the signed 16-bit interface of the
 * drawing code. Property calls go to ScriptObject with selector translation switched on, while
 * list and node reads go through BlockOf, which checks the block before a word is loaded. A bad
 * object, list or node handle is a fatal error, but ReadWords reports an unsuitable array by
 * returning false.
 */
#include "ScriptObjectModel.h"

#include "Array.h"
#include "ByteOrder.h"
#include "HandleList.h"
#include "KernelErrorMgr.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "ScriptObject.h"

#include <vector>

namespace {

// The bytes of a block that must hold at least size bytes (fatal error 47 otherwise).
const uint8_t* BlockOf(uint16_t handle, uint32_t size, int type) {
    // A negative type accepts a block of any type, as the node readers need; the size check then
    // guards the load that follows.
    const MemHandle h(handle);
    if (!h.IsValid() || h.Size() < size || (type >= 0 && h.Type() != type))
        KernelErrorMgr::FatalNum(kFatalNotAnObject, handle);
    return static_cast<const uint8_t*>(h.Pointer());
}

constexpr uint32_t kNodeValueOffset = 8;

} // namespace

bool ScriptObjectModel::IsObject(uint16_t handle) {
    return ScriptObject::IsObject(handle);
}

// The bits pass unchanged through the casts here and in SetProperty: a stored 0xFFFF reads as -1.
int16_t ScriptObjectModel::GetProperty(uint16_t object, int selector) {
    return static_cast<int16_t>(GetObjectProperty(object, selector, true));
}

void ScriptObjectModel::SetProperty(uint16_t object, int selector, int16_t value) {
    ScriptObject::Of(object).SetProperty(selector, static_cast<uint16_t>(value), true);
}

// Leaves the other info bits alone: 0x0009 becomes 0x0001.
void ScriptObjectModel::ClearChanged(uint16_t object) {
    ScriptObject o = ScriptObject::Of(object);
    o.SetWord(ObjectLayout::kInfo, o.Info() & static_cast<uint16_t>(~kInfoChanged));
}

uint16_t ScriptObjectModel::FirstNode(uint16_t kernelList) {
    return LoadU16(BlockOf(kernelList, HandleList::kListBlockBytes, MemType::List) +
                   HandleList::kListFieldsOffset);
}

// The link is the first word of the node, yet the block must hold 10 bytes, enough for the value
// word at offset 8 too.
uint16_t ScriptObjectModel::NextNode(uint16_t node) {
    return LoadU16(BlockOf(node, kNodeValueOffset + 2, -1));
}

uint16_t ScriptObjectModel::NodeValue(uint16_t node) {
    return LoadU16(BlockOf(node, kNodeValueOffset + 2, -1) + kNodeValueOffset);
}

bool ScriptObjectModel::ReadWords(uint16_t array, std::span<int16_t> words) {
    const MemHandle h(array);
    if (!h.IsValid() || h.Type() != MemType::Array)
        return false;
    const Array a(array);
    // The array may be longer than the span, in which case only its leading elements are read; a
    // shorter one is refused before any word is written.
    if (a.elementSize() != 2 || a.size() < static_cast<int32_t>(words.size()))
        return false;
    for (size_t i = 0; i < words.size(); ++i) {
        const uint8_t* p = a.calcAddress(static_cast<int32_t>(i));
        if (p == nullptr)
            return false;
        words[i] = static_cast<int16_t>(LoadU16(p));
    }
    return true;
}

uint16_t ScriptObjectModel::NewWordArray(std::span<const int16_t> words) {
    Array a(static_cast<int32_t>(words.size()), 0);
    // The words are first laid out as bytes with StoreU16, the counterpart of the LoadU16 in
    // ReadWords. The copy below counts elements, not bytes.
    std::vector<uint8_t> bytes(2 * words.size());
    for (size_t i = 0; i < words.size(); ++i)
        StoreU16(bytes.data() + 2 * i, static_cast<uint16_t>(words[i]));
    a.copy(0, bytes.data(), 0, static_cast<int32_t>(words.size()));
    return a.Handle();
}

ScriptObjectModel& TheScriptObjectModel() {
    static ScriptObjectModel model;
    return model;
}
