/*
 * Works on a block that is known only by its handle: element size, count and address are read
 * afresh from the block on each call, so a block moved by the memory manager does no harm. The
 * storing and copying methods grow the array through resize first and ask calcAddress for
 * addresses only afterwards, because growing may move the block. IsArrayBlock decides whether the
 * first four bytes are a header or data, and the size, address and growth code follow its answer.
 * A null address ends an operation quietly, while negative sizes and unhandled element sizes are
 * fatal.
 */
#include "Array.h"

#include "ByteOrder.h"
#include "KernelErrorMgr.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "Singletons.h"

#include <cstring>

namespace {

// The block is movable, so a raw pointer into it must be fetched again after an allocation.
constexpr uint32_t kArrayFlags = MemType::Array | kMemMovable | kMemFill;

} // namespace

int Array::ElementSizeOfType(int type) {
    // Indexed by type number: types 0 and 1 take two bytes, 2 and 3 one byte, 4 four bytes. The 0
    // returned for other numbers is what the constructor tests to reject a type.
    static constexpr int kSizes[kTypeCount] = {2, 2, 1, 1, 4};
    return type >= 0 && type < kTypeCount ? kSizes[type] : 0;
}

Array::Array(int32_t count, int type) {
    const int e = ElementSizeOfType(type);
    if (e == 0)
        KernelErrorMgr::Fatal("Invalid array type: %d", type);
    if (count < 0)
        KernelErrorMgr::Fatal("Array::resize ( %d ): passed size is negative.", count);
    // The count is stored in 16 bits, hence the limit. It also keeps the size sum below small: at
    // most 4 * 65535 + 4 = 262144 bytes.
    if (count > kMaxCount)
        KernelErrorMgr::Fatal("Array::resize ( %d ): passed size is too large.", count);
    mHandle = gMemoryMgr->Alloc(kArrayFlags, static_cast<uint32_t>(e * count) + kHeaderBytes);
    uint8_t* data = static_cast<uint8_t*>(MemHandle(mHandle).Pointer());
    // Clears by the block's own size, not the requested one, so room beyond the last element
    // starts as zero too. The header is written after this, or it would be wiped.
    std::memset(data, 0, MemHandle(mHandle).Size());
    StoreU16(data, static_cast<uint32_t>(e));
    StoreU16(data + 2, static_cast<uint32_t>(count));
}

// The size test keeps header reads inside the block: one of Array type with fewer than four bytes
// is handled as plain bytes.
bool Array::IsArrayBlock() const {
    const MemHandle h(mHandle);
    return h.IsValid() && h.Type() == MemType::Array && h.Size() >= kHeaderBytes;
}

uint8_t* Array::DataStart() const {
    const MemHandle h(mHandle);
    if (!h.IsValid())
        return nullptr;
    return static_cast<uint8_t*>(h.Pointer()) + (IsArrayBlock() ? kHeaderBytes : 0);
}

// Counts the spare room as well as the elements in use, so calcAddress can accept an index at or
// past size().
uint32_t Array::DataBytes() const {
    const MemHandle h(mHandle);
    if (!h.IsValid())
        return 0;
    return IsArrayBlock() ? h.Size() - kHeaderBytes : h.Size();
}

int32_t Array::size() const {
    if (IsArrayBlock())
        return LoadU16(static_cast<uint8_t*>(MemHandle(mHandle).Pointer()) + 2);
    // For a text block this is the size of the whole block, not the length of the string in it.
    return MemHandle(mHandle).IsValid() ? static_cast<int32_t>(MemHandle(mHandle).Size()) : 0;
}

int Array::elementSize() const {
    if (IsArrayBlock())
        return LoadU16(static_cast<uint8_t*>(MemHandle(mHandle).Pointer()));
    return 1;
}

uint8_t* Array::calcAddress(int32_t index) const {
    if (mHandle == 0)
        return nullptr;
    if (index < 0)
        KernelErrorMgr::Fatal("Array::calcAddress ( %d ): passed index is negative.", index);
    // 64-bit arithmetic keeps index + 1 from overflowing. The end of the element is tested, not
    // its start: with 2-byte elements and 7 data bytes, index 2 ends at 6 and is accepted, index 3
    // ends at 8 and gives null.
    const uint64_t e = static_cast<uint64_t>(elementSize());
    if (e * (static_cast<uint64_t>(index) + 1) > DataBytes())
        return nullptr;
    return DataStart() + e * static_cast<uint64_t>(index);
}

void Array::resize(int32_t n) {
    if (n < 0)
        KernelErrorMgr::Fatal("Array::resize ( %d ): passed size is negative.", n);
    const MemHandle h(mHandle);
    if (!h.IsValid())
        return;
    // A byte block has no header to update and grows to exactly n bytes, without spare room and
    // without the kMaxCount limit.
    if (!IsArrayBlock()) {
        const uint32_t old = h.Size();
        if (old < static_cast<uint32_t>(n)) {
            uint8_t* data =
                static_cast<uint8_t*>(gMemoryMgr->Realloc(mHandle, static_cast<uint32_t>(n)));
            std::memset(data + old, 0, static_cast<uint32_t>(n) - old);
        }
        return;
    }
    if (n > kMaxCount)
        KernelErrorMgr::Fatal("Array::resize ( %d ): passed size is too large.", n);
    const uint32_t e = static_cast<uint32_t>(elementSize());
    if (e != 1 && e != 2 && e != 4)
        return; // a damaged header: nothing to grow by
    const uint32_t needed = e * static_cast<uint32_t>(n) + kHeaderBytes;
    const uint32_t old = h.Size();
    // Example: 10 elements of 2 bytes need 24 bytes; a smaller block grows to 24 + 25 * 2 = 74, so
    // the next 25 elements need no reallocation.
    if (needed > old) {
        const uint32_t grown = needed + kSpareElements * e;
        uint8_t* data = static_cast<uint8_t*>(gMemoryMgr->Realloc(mHandle, grown));
        std::memset(data + old, 0, grown - old);
    }
    // The pointer is taken again through the handle because Realloc may have moved the block.
    uint8_t* data = static_cast<uint8_t*>(h.Pointer());
    const uint32_t count = LoadU16(data + 2);
    // A count already at or above n is left alone. From 3 to 5 elements of 2 bytes, from is 10 and
    // needed is 14, so just the 4 new bytes are cleared.
    if (count < static_cast<uint32_t>(n)) {
        // Elements that appear read as zero, whatever the spare room held.
        const uint32_t from = kHeaderBytes + e * count;
        std::memset(data + from, 0, needed - from);
        StoreU16(data + 2, static_cast<uint32_t>(n));
    }
}

// Reading can change the array: index 9 of a 3-element array raises its count to 10 and returns 0.
// With handle 0 nothing grows and the null address gives 0.
uint32_t Array::at(int32_t index) {
    resize(index + 1);
    const int e = elementSize();
    const uint8_t* p = calcAddress(index);
    if (e != 1 && e != 2 && e != 4)
        KernelErrorMgr::Fatal("Array::at ( %d ): unhandled elementSize of %d for array handle %d",
                              index, e, mHandle);
    if (p == nullptr)
        return 0;
    return e == 1 ? p[0] : e == 2 ? LoadU16(p) : LoadU32(p);
}

void Array::at(int32_t index, int32_t count, const uint16_t* values) {
    if (count < 1)
        return;
    // The values are read after this growth, so they must lie in memory that an allocation does
    // not move.
    resize(index + count);
    const int e = elementSize();
    if (e != 1 && e != 2 && e != 4)
        KernelErrorMgr::Fatal("Array::at ( %d, %d, %p ): unhandled elementSize of %d", index, count,
                              static_cast<const void*>(values), e);
    for (int32_t i = 0; i < count; ++i) {
        uint8_t* p = calcAddress(index + i);
        if (p == nullptr)
            return;
        // A one-byte element keeps the low byte of the word; a four-byte element gets the word
        // with its upper half zero.
        if (e == 1)
            p[0] = static_cast<uint8_t>(values[i]);
        else if (e == 2)
            StoreU16(p, values[i]);
        else
            StoreU32(p, values[i]);
    }
}

void Array::fill(int32_t index, int32_t count, uint32_t value) {
    // The end is the count, not the spare room: from index 2 of 5 elements this gives 3. An index
    // at or past the end gives less than 1 and nothing is written.
    if (count == -1)
        count = size() - index;
    if (count < 1)
        return;
    resize(index + count);
    const int e = elementSize();
    if (e != 1 && e != 2 && e != 4)
        KernelErrorMgr::Fatal("Array::fill ( %d, %d, %d ): unhandled elementSize of %d", index,
                              count, value, e);
    for (int32_t i = 0; i < count; ++i) {
        uint8_t* p = calcAddress(index + i);
        if (p == nullptr)
            return;
        if (e == 1)
            p[0] = static_cast<uint8_t>(value);
        else if (e == 2)
            StoreU16(p, value);
        else
            StoreU32(p, value);
    }
}

void Array::copy(int32_t index, uint16_t source, int32_t sourceIndex, int32_t count) {
    // A second view of the source block. The source may be this very block, in which case both
    // resize calls below act on the same memory.
    Array from(source);
    if (count == -1)
        count = from.size() - sourceIndex;
    if (count < 1)
        return;
    resize(index + count);
    from.resize(sourceIndex + count);
    if (from.elementSize() != elementSize())
        KernelErrorMgr::Fatal("Array::copy ( %d, %x, %d, %d ): source and destination are not of "
                              "same type: source type == %d destination type == %d.",
                              index, source, sourceIndex, count, from.elementSize(), elementSize());
    // Checking the last element of both ranges covers the earlier ones. The addresses are computed
    // after both arrays have grown, since growing either may move blocks.
    uint8_t* to = calcAddress(index + count - 1);
    const uint8_t* in = from.calcAddress(sourceIndex + count - 1);
    if (to == nullptr || in == nullptr)
        return;
    const size_t bytes = static_cast<size_t>(elementSize()) * static_cast<size_t>(count);
    // The ranges can overlap when an array is copied onto itself, so memmove is needed rather than
    // memcpy.
    std::memmove(calcAddress(index), from.calcAddress(sourceIndex), bytes);
}

void Array::copy(int32_t index, const void* source, int32_t sourceIndex, int32_t count) {
    // Raw memory carries no element count, so "all the rest" cannot be worked out here.
    if (count == -1)
        KernelErrorMgr::Fatal(
            "Array::copy ( %d, %p, %d, %d ): ambiguous copy calls are not allowed with a pointer.",
            index, source, sourceIndex, count);
    if (count < 1)
        return;
    resize(index + count);
    if (calcAddress(index + count - 1) == nullptr)
        return;
    // This array's element size also scales sourceIndex: with 2-byte elements, sourceIndex 3
    // starts 6 bytes into the source.
    const size_t e = static_cast<size_t>(elementSize());
    std::memmove(calcAddress(index),
                 static_cast<const uint8_t*>(source) + e * static_cast<size_t>(sourceIndex),
                 e * static_cast<size_t>(count));
}

void Array::copyBytes(int32_t offset, uint16_t source, int32_t sourceOffset, int32_t count) {
    const Array from(source);
    const int e = elementSize();
    if (offset < 0 || sourceOffset < 0 || count < 1 || e < 1 || !MemHandle(source).IsValid())
        return;
    // Unlike copy, the source is not grown. The limit is its whole data area, spare room included.
    if (static_cast<uint64_t>(sourceOffset) + static_cast<uint64_t>(count) > from.DataBytes())
        return;
    const int64_t end = int64_t{offset} + count;
    // Rounds the byte end up to whole elements: offset 6 and count 3 end at 9, which for 4-byte
    // elements takes (9 + 3) / 4 = 3 elements.
    if (end > int64_t{e} * size())
        resize(static_cast<int32_t>((end + e - 1) / e));
    // Tested after growing, because resize does nothing for an invalid handle and DataBytes is
    // then 0.
    if (static_cast<uint64_t>(end) > DataBytes())
        return;
    std::memmove(DataStart() + offset, from.DataStart() + sourceOffset, static_cast<size_t>(count));
}
