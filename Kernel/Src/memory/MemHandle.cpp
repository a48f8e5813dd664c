/*
 * Passes handle operations on to the global memory manager by handle number and keeps no pointer
 * of its own. Mgr ends the program when there is no manager; Flags, Size, Pointer and Fill answer
 * for the null handle without reaching it. LoadFile ties the rest together: it allocates a block,
 * fills it through ReadFrom and Read, and frees it again on a short read.
 */
#include "MemHandle.h"

#include "KernelErrorMgr.h"
#include "MemoryMgr.h"
#include "Singletons.h"

#include "FileLayer.h"

#include <cstring>

namespace {

MemoryMgr& Mgr() {
    if (gMemoryMgr == nullptr)
        KernelErrorMgr::FatalAt("Memmgr", __LINE__, "No memory manager");
    return *gMemoryMgr;
}

} // namespace

bool MemHandle::IsValid() const {
    // Tests for the manager itself instead of calling Mgr, so asking is not fatal without one.
    return gMemoryMgr != nullptr && gMemoryMgr->IsValid(mHandle);
}

uint32_t MemHandle::Flags() const {
    return mHandle == 0 ? 0 : Mgr().Descriptor(mHandle).flags;
}

uint32_t MemHandle::Size() const {
    if (mHandle == 0)
        return 0;
    const MemDescriptor& d = Mgr().Descriptor(mHandle);
    // A free or vacant descriptor holds no caller's data, so it counts as size 0.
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

int32_t MemHandle::Read(int file, uint32_t offset, uint32_t count) {
    uint32_t size = Size();
    // Compared by subtraction because offset + count can wrap: 8 + 4,294,967,295 is 7 in 32 bits.
    if (offset > size || count > size - offset)
        KernelErrorMgr::FatalAt("Memmgr", __LINE__,
                                "Read of %u bytes at %u into handle %u of %u bytes", count, offset,
                                mHandle, size);
    return FileReadToHandle(file, mHandle, offset, count);
}

int32_t MemHandle::LoadFile(int type, const char* name, uint32_t attributes, uint16_t fixedNumber) {
    int file = name != nullptr ? FileOpen(name, kHostOpenRead) : -1;
    if (file < 0)
        return 0;
    int32_t length = FileLength(file);
    if (length < 0) {
        FileClose(file);
        return 0;
    }
    // The mask keeps the type out of the attribute bits.
    mHandle = Mgr().Alloc(static_cast<uint32_t>(type & 0xFF) | attributes | kMemPersistent,
                          static_cast<uint32_t>(length), 0, nullptr, 0, fixedNumber);
    int32_t got = ReadFrom(file);
    FileClose(file);
    if (got < 0 || static_cast<uint32_t>(got) != Size()) {
        Mgr().Free(mHandle);
        mHandle = 0;
        return 0;
    }
    return got;
}
