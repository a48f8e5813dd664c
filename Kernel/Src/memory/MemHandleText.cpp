// The text operations of a handle: one zero-terminated string in a movable block of
// type Text.
#include "MemHandle.h"

#include "KernelErrorMgr.h"
#include "MemoryMgr.h"
#include "Singletons.h"

#include <cstring>
#include <string>

namespace {

constexpr const char* kModule = "Text";
constexpr uint32_t kAppendFormatLimit = 239;

// The block a source string lies in (0: none), so that it can be found again after an
// allocation moves it.
uint16_t HolderOf(const char* text, size_t& offset) {
    const MemoryMgr& m = TextMemory();
    const auto* a = reinterpret_cast<const uint8_t*>(text);
    if (m.AreaStart() == nullptr || a < m.AreaStart() || a >= m.AreaStart() + m.AreaSize())
        return 0;
    const uint16_t holder = m.FindHandle(text);
    offset =
        holder != 0 ? static_cast<size_t>(text - static_cast<const char*>(m.Pointer(holder))) : 0;
    return holder;
}

} // namespace

MemoryMgr& TextMemory() {
    if (gMemoryMgr == nullptr)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "No memory manager");
    return *gMemoryMgr;
}

uint32_t TextBlockSize(uint64_t bytes) {
    if (bytes > UINT32_MAX)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "A text of %u bytes is too long", bytes);
    return static_cast<uint32_t>(bytes);
}

const char* TextOf(MemHandle text) {
    if (text.IsNull())
        return "";
    if (!text.IsValid())
        KernelErrorMgr::FatalAt(kModule, __LINE__, "Text handle %u is not a valid memory block",
                                text.Number());
    const auto* p = static_cast<const char*>(text.Pointer());
    if (std::memchr(p, 0, text.Size()) == nullptr)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "Text handle %u holds no terminated text",
                                text.Number());
    return p;
}

uint32_t TextLength(MemHandle text) {
    return static_cast<uint32_t>(std::strlen(TextOf(text)));
}

MemHandle MemHandle::SetText(const char* text) {
    if (text == nullptr)
        text = "";
    const uint32_t length = TextBlockSize(std::strlen(text));
    // A source inside a movable block is found again by its offset after the allocation.
    size_t offset = 0;
    const uint16_t holder = HolderOf(text, offset);
    if (mHandle == 0) {
        mHandle = TextMemory().Alloc(kTextBlockFlags, TextBlockSize(uint64_t{length} + 1));
        if (holder != 0)
            text = static_cast<const char*>(TextMemory().Pointer(holder)) + offset;
        std::memcpy(Pointer(), text, length + 1);
        return *this;
    }
    auto* own = static_cast<char*>(Pointer());
    if (holder == mHandle) {
        // A part of this very text: moved to the front before the block is cut.
        std::memmove(own, text, length + 1);
        Realloc(length + 1);
        return *this;
    }
    auto* p = static_cast<char*>(Realloc(length + 1));
    if (holder != 0)
        text = static_cast<const char*>(TextMemory().Pointer(holder)) + offset;
    std::memcpy(p, text, length + 1);
    return *this;
}

void MemHandle::Reserve(uint32_t n) {
    if (mHandle == 0) {
        mHandle = TextMemory().Alloc(kTextBlockFlags, TextBlockSize(uint64_t{n} + 1));
        *static_cast<char*>(Pointer()) = '\0';
        return;
    }
    Realloc(TextBlockSize(uint64_t{TextLength(*this)} + n + 1));
}

void MemHandle::AppendText(const char* text) {
    if (text == nullptr)
        return;
    const uint32_t own = TextLength(*this);
    const uint32_t length = TextBlockSize(std::strlen(text));
    Reserve(length);
    std::memcpy(static_cast<char*>(Pointer()) + own, text, length + 1);
}

void MemHandle::AppendHandleText(MemHandle other) {
    const uint32_t own = TextLength(*this);
    const uint32_t length = TextLength(other);
    Reserve(length);
    // Read after the resize: the other block may have moved (or be this one).
    char* p = static_cast<char*>(Pointer());
    std::memmove(p + own, TextOf(other), length);
    p[own + length] = '\0';
}

void MemHandle::AppendFormatted(std::string text) {
    if (text.size() > kAppendFormatLimit)
        text.resize(kAppendFormatLimit);
    AppendText(text.c_str());
}

void MemHandle::ShrinkToText() {
    if (mHandle != 0)
        Realloc(TextLength(*this) + 1);
}
