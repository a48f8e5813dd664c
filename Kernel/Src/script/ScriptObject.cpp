/*
 * Reads and writes the properties of script objects held in memory-manager blocks, and clones and
 * frees such objects. Property access rests on ValueOffset, which turns a selector into a byte
 * offset or 0, and its callers treat 0 as an absent property. Functions that take a handle build a
 * fresh view from it through Of, because a view goes stale once an allocation moves the block.
 * Cloning and disposal keep the live count in the object's script record in step.
 */
#include "ScriptObject.h"

#include "ByteOrder.h"
#include "KernelErrorMgr.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "ScriptObjectAccess.h"
#include "ScriptRecord.h"
#include "SelectorTable.h"
#include "Singletons.h"

#include <algorithm>
#include <cstring>

using namespace ObjectLayout;

ScriptObject::ScriptObject(uint8_t* data, uint32_t blockBytes)
    : mData(data), mBlock(data != nullptr ? blockBytes : 0) {
    // Size() is read through Word, which checks against mBlock alone, so it works before mBytes is
    // set. A size word of 400 in a block of 336 bytes gives mBytes 336; null data gives mBlock 0
    // and so 0 here.
    mBytes = std::min<uint32_t>(Size(), mBlock);
}

bool ScriptObject::IsObject(uint16_t handle) {
    const MemHandle h(handle);
    return h.IsValid() && h.Type() == MemType::Object;
}

void ScriptObject::CheckObject(uint16_t handle) {
    if (!IsObject(handle))
        KernelErrorMgr::FatalNum(kFatalNotAnObject, handle);
}

ScriptObject ScriptObject::Of(uint16_t handle) {
    CheckObject(handle);
    const MemHandle h(handle);
    return ScriptObject(static_cast<uint8_t*>(h.Pointer()), h.Size());
}

// Checked against the block, not the size word, so the header stays readable even when the size
// word is too small.
uint16_t ScriptObject::Word(uint32_t offset) const {
    return offset + 2 <= mBlock ? LoadU16(mData + offset) : 0;
}

void ScriptObject::SetWord(uint32_t offset, uint16_t value) {
    if (offset + 2 <= mBlock)
        StoreU16(mData + offset, value);
}

// Selector 70 looks at index byte 16 + 2 = 18; if that holds 1, the block begins at 208 + 64 = 272
// and the value lies at 272 + 2 * 6 = 284. The whole 64-byte block must fit in mBytes, so callers
// may also read its mask. A real value never lies below 208, which leaves 0 free to mean absent.
uint32_t ScriptObject::ValueOffset(int selector) const {
    if (selector < 0 || selector >= kSelectorLimit)
        return 0;
    const uint32_t position = kIndex + static_cast<uint32_t>(selector >> 5);
    if (position >= mBytes)
        return 0;
    const uint32_t base = kBlocks + kBlockBytes * mData[position];
    if (base + kBlockBytes > mBytes)
        return 0;
    return base + 2 * static_cast<uint32_t>(selector & 31);
}

uint16_t ScriptObject::GetProperty(int selector, bool translate) const {
    if (translate)
        selector = SelectorTable::Translate(selector);
    const uint32_t at = ValueOffset(selector);
    return at != 0 ? LoadU16(mData + at) : 0;
}

void ScriptObject::SetProperty(int selector, uint16_t value, bool translate) {
    if (translate)
        selector = SelectorTable::Translate(selector);
    const uint32_t at = ValueOffset(selector);
    if (at == 0)
        return;
    // Steps back from the value to the start of its block, where the mask lies: 284 - 12 = 272 for
    // selector 70. The changed bit is set on any store to a tracked block, even when the value
    // stays the same.
    const uint32_t base = at - 2 * static_cast<uint32_t>(selector & 31);
    if ((LoadU32(mData + base) & 1) != 0)
        SetWord(kInfo, Info() | kInfoChanged);
    StoreU16(mData + at, value);
}

uint8_t* ScriptObject::PropertyAddress(int selector) const {
    const uint32_t at = ValueOffset(selector);
    return at != 0 ? mData + at : nullptr;
}

// The index byte is not looked at here: a selector whose byte is 0 is tested against the mask of
// block 0. DefinesHere rules that case out first.
bool ScriptObject::HoldsProperty(int selector) const {
    const uint32_t at = ValueOffset(selector);
    if (at == 0)
        return false;
    const uint32_t base = at - 2 * static_cast<uint32_t>(selector & 31);
    return (LoadU32(mData + base) >> (selector & 31) & 1) != 0;
}

bool ScriptObject::DefinesHere(int selector) const {
    const uint32_t position = kIndex + static_cast<uint32_t>(selector >> 5);
    // Without the test for a 0 index byte, an undefined selector would be judged by the contents
    // of block 0.
    if (selector < 0 || selector >= kSelectorLimit || position >= mBytes || mData[position] == 0)
        return false;
    const uint32_t at = ValueOffset(selector);
    return at != 0 && (HoldsProperty(selector) || LoadU16(mData + at) != kNoMethod);
}

int ScriptObject::RespondsTo(int selector) const {
    if (DefinesHere(selector))
        return 1;
    uint16_t next = IsObject(Super()) ? Super() : 0;
    // The step count ends a walk round a circular super chain, which would otherwise never reach
    // 0.
    for (uint32_t steps = SuperChainLimit(); next != 0 && steps != 0; --steps) {
        const ScriptObject above = Of(next);
        if (above.DefinesHere(selector))
            return 1;
        next = SuperOf(next);
    }
    return 0;
}

uint16_t SuperOf(uint16_t object) {
    if (!ScriptObject::IsObject(object))
        return 0;
    const uint16_t super = ScriptObject::Of(object).Super();
    return ScriptObject::IsObject(super) ? super : 0;
}

// A chain without repeats cannot be longer than the number of handles, so a walk that uses up this
// limit has met a circle.
uint32_t SuperChainLimit() {
    return gMemoryMgr != nullptr ? gMemoryMgr->DescriptorCount() : 0;
}

uint16_t GetObjectProperty(uint16_t handle, int selector, bool translate) {
    return ScriptObject::Of(handle).GetProperty(selector, translate);
}

uint16_t CloneObject(uint16_t source) {
    ScriptObject::CheckObject(source);
    const uint32_t size = std::max<uint32_t>(ScriptObject::Of(source).Size(), kMinSize);
    // The allocation may move the source, so its size is taken before and its view is built again
    // afterwards.
    const uint16_t clone = gMemoryMgr->Alloc(MemType::Object | kMemMovable, size);
    MemHandle h(clone);
    auto* data = static_cast<uint8_t*>(h.Pointer());
    // The header first, so a fault in the source leaves no object that looks alive.
    std::memset(data, 0, 2 * kHeaderWords);
    ScriptObject::CheckObject(source);
    const ScriptObject from = ScriptObject::Of(source);
    // Copies no more than the source really holds; when its size word exceeds its block, or is
    // below the minimum of 272, the rest of the clone is zeroed.
    std::memcpy(data, from.Data(), std::min<uint32_t>(from.Bytes(), size));
    if (from.Bytes() < size)
        std::memset(data + from.Bytes(), 0, size - from.Bytes());
    ScriptObject object(data, h.Size());
    // The copy brought along the source's self and size words, which must now name the clone.
    object.SetWord(kSelf, clone);
    object.SetWord(kSize, static_cast<uint16_t>(size));
    uint16_t info = object.Info();
    // A clone of a class gets that class as its super and loses the class bit. A clone of an
    // instance keeps the copied super word, and so shares the source's class.
    if ((info & kInfoClass) != 0) {
        object.SetWord(kSuper, source);
        info &= static_cast<uint16_t>(~kInfoClass);
    }
    object.SetWord(kInfo, info | kInfoClone);
    ScriptRecord(object.Script()).AddLive(1);
    return clone;
}

// The script word has to be read before the block is freed. A non-zero handle that is no object
// skips the count but is still passed to Free.
void DisposeObject(uint16_t handle) {
    if (handle == 0)
        return;
    if (ScriptObject::IsObject(handle)) {
        ScriptObject object = ScriptObject::Of(handle);
        object.SetWord(kSelf, 0);
        ScriptRecord(object.Script()).AddLive(-1);
    }
    gMemoryMgr->Free(handle);
}

// The result points into the text block itself, so it must be used before that block can move or
// be freed.
std::string_view GetClassName(const ScriptObject& object) {
    const MemHandle name(object.GetProperty(kSelName, true));
    if (!name.IsValid())
        return {};
    const char* text = static_cast<const char*>(name.Pointer());
    const uint32_t size = name.Size();
    const void* end = std::memchr(text, 0, size);
    return {text,
            end != nullptr ? static_cast<size_t>(static_cast<const char*>(end) - text) : size};
}

uint16_t GetDataHandle(uint16_t handle) {
    return ScriptObject::IsObject(handle) ? GetObjectProperty(handle, kSelData, true) : handle;
}
