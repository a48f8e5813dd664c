/*
 * Keeps callers' texts usable while kernel memory moves, and writes text back within a buffer's
 * size. CallerPointer records the holding block and offset once, then rebuilds the address on each
 * Get; TempText owns a block for the length of a scope.
 */
#include "CallerText.h"

#include "MemoryMgr.h"
#include "Singletons.h"

#include <algorithm>
#include <cstring>

CallerPointer::CallerPointer(void* pointer) : mPointer(pointer) {
    const MemoryMgr* memory = gMemoryMgr;
    const auto* address = static_cast<const uint8_t*>(pointer);
    // Addresses outside the managed area are kept as they are, and mHolder stays 0.
    if (memory == nullptr || pointer == nullptr || memory->AreaStart() == nullptr ||
        address < memory->AreaStart() || address >= memory->AreaStart() + memory->AreaSize())
        return;
    mHolder = memory->FindHandle(pointer);
    if (mHolder != 0)
        mOffset =
            static_cast<size_t>(address - static_cast<const uint8_t*>(memory->Pointer(mHolder)));
}

void* CallerPointer::Get() const {
    if (mHolder == 0 || gMemoryMgr == nullptr || !gMemoryMgr->IsValid(mHolder))
        return mPointer;
    return static_cast<uint8_t*>(gMemoryMgr->Pointer(mHolder)) + mOffset;
}

TempText::TempText(const char* text) {
    mHandle.SetText(text != nullptr ? text : "");
}

TempText::~TempText() {
    // The block or the manager may already be gone when the scope ends.
    if (gMemoryMgr != nullptr && gMemoryMgr->IsValid(mHandle.Number()))
        gMemoryMgr->Free(mHandle.Number());
}

bool CopyTextIfFits(char* buffer, int32_t size, std::string_view text) {
    // The extra byte is the terminating zero: "abc" needs a size of 4.
    if (buffer == nullptr || size < 1 || text.size() + 1 > static_cast<size_t>(size))
        return false;
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return true;
}

void CopyTextBounded(char* buffer, int32_t size, std::string_view text) {
    if (buffer == nullptr || size < 1)
        return;
    // One byte is kept for the zero, so "hello" in 4 bytes becomes "hel".
    const size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}
