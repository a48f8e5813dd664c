/*
 * Reads a resource map from a file, checks its structure, keeps it in a memory-manager block and
 * searches it there. Load reads the bytes and hands them to Parse, which copies them into mBlock
 * only once its checks have passed. Find then works on the raw bytes with no bounds checks of its
 * own, relying on what Parse established. A ResBlock remembers the manager it allocated from and
 * frees its handle only there.
 */
#include "VolumeMap.h"

#include "FileLayer.h"
#include "KernelErrorMgr.h"
#include "MemoryMgr.h"
#include "ResFile.h"
#include "ResTypeId.h"
#include "Singletons.h"

#include <cstring>

namespace {

uint32_t U16(const uint8_t* b, size_t at) {
    return b[at] | b[at + 1] << 8;
}

uint32_t U32(const uint8_t* b, size_t at) {
    return U16(b, at) | static_cast<uint32_t>(U16(b, at + 2)) << 16;
}

[[noreturn]] void Damaged(const std::string& path, const char* what) {
    KernelErrorMgr::FatalAt("Resource", __LINE__, "Damaged resource map %s: %s",
                            FileHostPath(path.c_str()), what);
}

} // namespace

MemoryMgr& ResMemory() {
    if (gMemoryMgr == nullptr)
        KernelErrorMgr::FatalAt("Resource", __LINE__, "Resource files need the memory manager");
    return *gMemoryMgr;
}

bool VolumeMap::Load(const std::string& path) {
    // The old map goes first, so a Load that answers false leaves nothing loaded.
    Free();
    const int fd = ResFileOpen(path);
    if (fd < 0)
        return false;
    const int64_t length = ResFileLength(fd);
    if (length < 0) {
        ResFileClose(fd);
        return false;
    }
    if (static_cast<uint64_t>(length) > kMaxSize) {
        ResFileClose(fd);
        Damaged(path, "longer than 64 KB");
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    const int64_t got = ResFileReadAt(fd, bytes.data(), bytes.size(), 0);
    ResFileClose(fd);
    if (got != length)
        return false;
    // An empty file that reads as 0 bytes gets here too and is fatal in Parse, having no
    // terminator.
    Parse(bytes, path);
    return true;
}

void VolumeMap::Parse(const std::vector<uint8_t>& bytes, const std::string& path) {
    Free();
    if (bytes.size() > kMaxSize)
        Damaged(path, "longer than 64 KB");
    // The directory: entries up to the 0xFF terminator, all inside the file.
    size_t entries = 0;
    for (;; ++entries) {
        const size_t at = entries * 3;
        if (at + 3 > bytes.size())
            Damaged(path, "the type directory has no end");
        if (bytes[at] == kResTypeEnd)
            break;
    }
    // Each section runs from its offset to the next entry's, after the directory and
    // inside the file, in whole records.
    const size_t dirEnd = (entries + 1) * 3;
    for (size_t k = 0; k < entries; ++k) {
        // The last entry takes its end from the offset in the terminator, which is why the loop
        // above demands all 3 bytes of it.
        const size_t start = U16(bytes.data(), k * 3 + 1), end = U16(bytes.data(), k * 3 + 4);
        if (start < dirEnd || end < start || end > bytes.size())
            Damaged(path, "a section offset is out of range");
        if ((end - start) % 6 != 0)
            Damaged(path, "a section is not made of whole records");
    }
    mBlock.Set(MemType::Map_Res, bytes.data(), bytes.size(), mFixedHandle);
    mPath = path;
}

void VolumeMap::Free() {
    mBlock.Free();
    mPath.clear();
}

void ResBlock::Set(uint8_t memType, const void* bytes, size_t size, uint16_t fixedHandle) {
    // bytes must not point into the block held, which is freed here before the copy.
    Free();
    mMgr = &ResMemory();
    mHandle = mMgr->Alloc(memType | kMemMovable | kMemPersistent, static_cast<uint32_t>(size), 0,
                          nullptr, 0, fixedHandle);
    std::memcpy(mMgr->Pointer(mHandle), bytes, size);
    mSize = size;
}

void ResBlock::Free() {
    // A block of a manager that is no longer the kernel's went with that manager.
    if (mHandle != 0 && mMgr == gMemoryMgr && mMgr->IsValid(mHandle))
        mMgr->Free(mHandle);
    mHandle = 0;
    mMgr = nullptr;
    mSize = 0;
}

const uint8_t* ResBlock::Data() const {
    return mHandle != 0 ? static_cast<const uint8_t*>(mMgr->Pointer(mHandle)) : nullptr;
}

int64_t VolumeMap::Find(int type, uint16_t number) const {
    if (!Loaded())
        return -1;
    const uint8_t* const b = Data();
    int want = type & kResTypeMask;
    if (want == kResWave)
        want = kResAudio;
    size_t at = 0;
    // The terminator is tested on the whole byte first: masked to seven bits, 0xFF would match a
    // search for type 0x7F.
    while (b[at] != kResTypeEnd && (b[at] & kResTypeMask) != want)
        at += 3;
    if (b[at] == kResTypeEnd)
        return -1;
    int32_t lo = static_cast<int32_t>(U16(b, at + 1));
    // An empty section puts hi below lo, and the search ends at once.
    int32_t hi = static_cast<int32_t>(U16(b, at + 4)) - 6;
    while (hi >= lo) {
        // Rounds half the distance down to whole 6-byte records, so mid stays on a record start:
        // lo 9 and hi 27 give 9, rounded to 6, and mid 15.
        const int32_t mid = lo + 6 * (((hi - lo) / 2) / 6);
        const uint32_t n = U16(b, static_cast<size_t>(mid));
        if (n == number)
            return U32(b, static_cast<size_t>(mid) + 2);
        if (number > n)
            lo = mid + 6;
        else
            hi = mid - 6;
    }
    return -1;
}
