/*
 * Wraps the number of a memory block, mHandle, and passes the work on to the global MemoryMgr.
 * Flags, Size, Pointer and Fill answer for handle 0 themselves, while locking, resizing and flag
 * changes hand the number on as it is. LoadFile allocates a block of the file's length and fills
 * it through ReadFrom and Read.
 */
#include "MemHandle.h"

#include "KernelErrorMgr.h"
#include "MemoryMgr.h"
#include "Singletons.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reports a fatal error when there is no manager, so callers use the result without a test.
// IsValid checks the pointer itself and can therefore be asked earlier.
MemoryMgr& Mgr() {
    if (gMemoryMgr == nullptr)
        KernelErrorMgr::FatalAt("Memmgr", __LINE__, "No memory manager");
    return *gMemoryMgr;
}

// Reads arrive in chunks; the block's address is taken again for every chunk, since
// whatever runs between chunks may move memory blocks.
constexpr uint32_t kChunk = 153600;

} // namespace

bool MemHandle::IsValid() const {
    return gMemoryMgr != nullptr && gMemoryMgr->IsValid(mHandle);
}

uint32_t MemHandle::Flags() const {
    return mHandle == 0 ? 0 : Mgr().Descriptor(mHandle).flags;
}

// A vacant or free block counts as 0 bytes, so Fill leaves it alone and Read accepts only an empty
// request.
uint32_t MemHandle::Size() const {
    if (mHandle == 0)
        return 0;
    const MemDescriptor& d = Mgr().Descriptor(mHandle);
    return (d.flags & (kMemVacant | kMemFree)) != 0 ? 0 : d.Requested();
}

void* MemHandle::Pointer() const {
    return mHandle == 0 ? nullptr : Mgr().Pointer(mHandle);
}

void* MemHandle::Lock() {
    return Mgr().Lock(mHandle);
}

void* MemHandle::Unlock() {
    return Mgr().Unlock(mHandle);
}

void* MemHandle::Realloc(uint32_t size) {
    return Mgr().Realloc(mHandle, size);
}

void MemHandle::Fill(uint8_t byte) {
    if (mHandle == 0)
        return;
    uint32_t size = Size();
    if (size != 0)
        std::memset(Mgr().Pointer(mHandle), byte, size);
}

void MemHandle::SetInterruptUse(bool on) {
    if (on)
        Mgr().ChangeFlags(mHandle, kMemInterruptUse, 0);
    else
        Mgr().ChangeFlags(mHandle, 0, kMemInterruptUse);
}

void MemHandle::MakeResident() {
    Mgr().ChangeFlags(mHandle, kMemResident, kMemPurgeable);
}

void MemHandle::MakePurgeable() {
    Mgr().ChangeFlags(mHandle, kMemPurgeable, kMemResident);
}

int32_t MemHandle::ReadFrom(int file) {
    return Read(file, 0, Size());
}

// Returns the bytes read, fewer than count at the end of the file or after a late error; -1 means
// that the first read already failed.
int32_t MemHandle::Read(int file, uint32_t offset, uint32_t count) {
    uint32_t size = Size();
    // The sum offset + count could wrap at 32 bits, so count is held against the room left: size
    // 100, offset 40 and count 61 fail because 61 > 60.
    if (offset > size || count > size - offset)
        KernelErrorMgr::FatalAt("Memmgr", __LINE__,
                                "Read of %u bytes at %u into handle %u of %u bytes", count, offset,
                                mHandle, size);
    uint32_t total = 0;
    while (total < count) {
        uint32_t want = count - total < kChunk ? count - total : kChunk;
        auto* to = static_cast<uint8_t*>(Mgr().Pointer(mHandle)) + offset + total;
        ssize_t got = ::read(file, to, want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return total == 0 ? -1 : static_cast<int32_t>(total);
        if (got == 0)
            break;
        total += static_cast<uint32_t>(got);
    }
    return static_cast<int32_t>(total);
}

int32_t MemHandle::LoadFile(int type, const char* name, uint32_t attributes, uint16_t fixedNumber) {
    int file = name != nullptr ? ::open(name, O_RDONLY | O_CLOEXEC) : -1;
    if (file < 0)
        return 0;
    struct stat info {};
    // The length is returned as int32_t, which sets the upper limit.
    if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > INT32_MAX) {
        ::close(file);
        return 0;
    }
    uint32_t length = static_cast<uint32_t>(info.st_size);
    mHandle = Mgr().Alloc(static_cast<uint32_t>(type & 0xFF) | attributes | kMemPersistent, length,
                          0, nullptr, 0, fixedNumber);
    int32_t got = ReadFrom(file);
    ::close(file);
    // A partly filled block is not kept: it is freed and the handle goes back to 0.
    if (got < 0 || static_cast<uint32_t>(got) != Size()) {
        Mgr().Free(mHandle);
        mHandle = 0;
        return 0;
    }
    return got;
}
