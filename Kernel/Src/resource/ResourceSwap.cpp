// Swap files: a chunk member that does not fit in memory is parked in a numbered file of
// the first patch folder, "%s%d.%s", as {flag word: 4 bytes; memory type: 1 byte; size:
// 4 bytes; data}. The files live until their chunk's marker block is freed, and at the
// latest until the next resource manager starts.
#include "ResourceMgr.h"

#include "ByteOrder.h"
#include "Config.h"
#include "FileLayer.h"
#include "PathTranslate.h"
#include "Singletons.h"
#include "ZilFormat.h"

#include "winapi/Files.h"
#include "winapi/Strings.h"

#include <cctype>
#include <vector>

namespace {

constexpr uint32_t kSwapHeaderSize = 9;
constexpr size_t kSwapEntrySize = 11;
// The attributes a swap file may give the block it is read into.
constexpr uint32_t kSwapKeptFlags =
    kMemMovable | kMemPurgeable | kMemPersistent | kMemResident | kMemUnsaved | 0x8000;

void PutSwapEntry(uint8_t* b, const SwapEntry& e) {
    StoreU32(b, static_cast<uint32_t>(e.swapNumber));
    StoreU32(b + 4, static_cast<uint32_t>(e.chunk));
    b[8] = e.type;
    StoreU16(b + 9, e.number);
}

// A swap file's name as this program makes them: digits, a dot and the extension.
bool IsSwapName(const std::string& name, const char* extension) {
    const size_t dot = name.rfind('.');
    if (dot == 0 || dot == std::string::npos || lstrcmpiA(name.c_str() + dot + 1, extension) != 0)
        return false;
    for (size_t k = 0; k < dot; ++k)
        if (!std::isdigit(static_cast<unsigned char>(name[k])))
            return false;
    return true;
}

struct SwapHeader {
    uint32_t flags = 0;
    uint8_t type = 0;
    uint32_t size = 0;
};

// Opens swap file n and reads its header; -1 when it is missing or shorter than it says.
int OpenAndReadHeader(ResourceMgr& mgr, int n, const char* extension, SwapHeader& header) {
    const int fd = mgr.OpenSwapFile(n, extension);
    if (fd < 0)
        return -1;
    uint8_t b[kSwapHeaderSize];
    const int32_t length = FileLength(fd);
    if (FileRead(fd, b, kSwapHeaderSize) != static_cast<int32_t>(kSwapHeaderSize) || length < 0) {
        FileClose(fd);
        return -1;
    }
    header.flags = LoadU32(b);
    header.type = b[4];
    header.size = LoadU32(b + 5);
    if (header.size > static_cast<uint32_t>(length) - kSwapHeaderSize) {
        FileClose(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::string ResourceMgr::SwapFolder() {
    std::string folder = GetConfigString("patchDir", 0);
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/' && folder.back() != ':')
        folder += '\\';
    return folder;
}

std::string ResourceMgr::SwapPath(int n, const char* extension) const {
    const std::string folder = SwapFolder();
    return folder.empty() ? std::string() : folder + ZilFormatArgs("%d.%s", n, extension);
}

int ResourceMgr::OpenSwapFile(int n, const char* extension) {
    const std::string path = SwapPath(n, extension);
    return path.empty() ? -1 : FileOpen(path.c_str(), kHostOpenRead);
}

void ResourceMgr::DeleteSwapFiles(int n, const char* extension) {
    const std::string folder = SwapFolder();
    if (folder.empty())
        return;
    if (n != 0) {
        FileDelete(SwapPath(n, extension).c_str());
        return;
    }
    // Written files land where the file layer puts written names: list that folder, and
    // take only names this program gives its swap files.
    std::string pattern = folder + "*." + extension;
    if (!TranslatePath(pattern, GENERIC_WRITE))
        return;
    std::vector<std::string> names;
    FileEntry entry;
    for (int found = FileFindFirst(pattern.c_str(), 0, &entry); found; found = FileFindNext(&entry))
        names.emplace_back(entry.name);
    for (const std::string& name : names)
        if (IsSwapName(name, extension))
            FileDelete((folder + name).c_str());
}

int ResourceMgr::WriteSwap(uint16_t handle, const char* extension, uint32_t size) {
    MemoryMgr& memory = *gMemoryMgr;
    if (SwapFolder().empty() || !memory.IsValid(handle))
        return 0;
    const MemDescriptor& d = memory.Descriptor(handle);
    if (size == 0 || size > d.Requested())
        size = d.Requested();
    int n = 1;
    while (FileExists(SwapPath(n, extension).c_str())) {
        if (++n == 0x7FFFFFFF)
            return 0;
    }
    const std::string path = SwapPath(n, extension);
    const int fd = FileCreate(path.c_str(), 0600);
    if (fd < 0)
        return 0;
    const uint8_t header[kSwapHeaderSize] = {
        static_cast<uint8_t>(d.flags),       static_cast<uint8_t>(d.flags >> 8),
        static_cast<uint8_t>(d.flags >> 16), static_cast<uint8_t>(d.flags >> 24),
        static_cast<uint8_t>(d.flags),       static_cast<uint8_t>(size),
        static_cast<uint8_t>(size >> 8),     static_cast<uint8_t>(size >> 16),
        static_cast<uint8_t>(size >> 24)};
    const bool ok =
        FileWrite(fd, header, kSwapHeaderSize) == static_cast<int32_t>(kSwapHeaderSize) &&
        FileWrite(fd, memory.Pointer(handle), size) == static_cast<int32_t>(size);
    if (FileClose(fd) != 0 || !ok) {
        FileDelete(path.c_str());
        return 0;
    }
    return n;
}

uint16_t ResourceMgr::ReadSwap(int n, const char* extension) {
    uint16_t handle = 0;
    return ReadSwapInto(n, extension, &handle) != 0 ? handle : 0;
}

uint32_t ResourceMgr::ReadSwapInto(int n, const char* extension, uint16_t* handle) {
    SwapHeader header;
    const int fd = OpenAndReadHeader(*this, n, extension, header);
    if (fd < 0)
        return 0;
    // An empty file holds nothing to read back (and 0 is this call's failure).
    if (header.size == 0) {
        FileClose(fd);
        return 0;
    }
    MemoryMgr& memory = *gMemoryMgr;
    const bool made = *handle == 0;
    if (made)
        *handle = memory.Alloc((header.flags & kSwapKeptFlags) | header.type, header.size);
    else if (memory.Descriptor(*handle).Requested() < header.size)
        memory.Realloc(*handle, header.size);
    const int32_t got = FileReadToHandle(fd, *handle, 0, header.size);
    FileClose(fd);
    if (got < 0 || static_cast<uint32_t>(got) != header.size) {
        if (made) {
            memory.Free(*handle);
            *handle = 0;
        }
        return 0;
    }
    return header.size;
}

// ---------------------------------------------------------------------------------------
// The swap table

std::vector<SwapEntry> ResourceMgr::SwapTable() const {
    std::vector<SwapEntry> entries;
    const uint8_t* b = mSwapTable.Data();
    for (size_t at = 0;
         b != nullptr && at + kSwapEntrySize <= mSwapTable.Size() && b[at + 8] != kResTypeEnd;
         at += kSwapEntrySize)
        entries.push_back(SwapEntry{static_cast<int32_t>(LoadU32(b + at)),
                                    static_cast<int32_t>(LoadU32(b + at + 4)), b[at + 8],
                                    LoadU16(b + at + 9)});
    return entries;
}

void ResourceMgr::StoreSwapTable(const std::vector<SwapEntry>& entries) {
    std::vector<uint8_t> bytes((entries.size() + 1) * kSwapEntrySize, 0);
    uint8_t* b = bytes.data();
    for (const SwapEntry& e : entries) {
        PutSwapEntry(b, e);
        b += kSwapEntrySize;
    }
    b[8] = kResTypeEnd; // the end entry
    mSwapTable.Set(MemType::Patch_Table, bytes.data(), bytes.size(), kSwapTableHandle);
}

bool ResourceMgr::FindSwapEntry(int type, uint16_t number, SwapEntry* found) const {
    for (const SwapEntry& e : SwapTable()) {
        if (e.type == (type & kResTypeMask) && e.number == number) {
            if (found != nullptr)
                *found = e;
            return true;
        }
    }
    return false;
}

void ResourceMgr::DeleteChunkSwaps(uint16_t chunk) {
    // Runs inside the memory manager's free or purge: the table is rewritten in place,
    // without an allocation.
    const std::vector<SwapEntry> entries = SwapTable();
    auto* b = static_cast<uint8_t*>(gMemoryMgr->Pointer(mSwapTable.Handle()));
    size_t at = 0;
    for (const SwapEntry& e : entries) {
        if (e.chunk == chunk) {
            DeleteSwapFiles(e.swapNumber, "swp");
            continue;
        }
        PutSwapEntry(b + at, e);
        at += kSwapEntrySize;
    }
    b[at + 8] = kResTypeEnd;
}
