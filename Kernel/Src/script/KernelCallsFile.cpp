// FileIO: the files of scripts, through the service object's file operations.
//
// Names and descriptors come from scripts. A name is taken only when it translates into
// the install, scratch or save folder (a name that is written to, created, deleted or
// renamed: into the scratch or save folder), and a descriptor only when FileIO opened it
// itself and has not closed it. Reads and writes stay inside the caller's block.
#include "Array.h"
#include "DiskErrorMgr.h"
#include "FileLayer.h"
#include "KernelArgs.h"
#include "KernelCallsHost.h"
#include "KernelInterface.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "PathTranslate.h"
#include "ResourceMgr.h"
#include "ScriptObject.h"
#include "Singletons.h"

#include "winapi/Files.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kPathBuffer = 261;
constexpr const char* kHandleExtension = "hnd";
// Opening with another mode counts as writing, so kOpen then asks for a name in the scratch or
// save folder.
constexpr int32_t kOpenRead = 1;

// Sub-function numbers as scripts pass them in argument 1, from kOpen = 0 to kDeleteHandle = 22. A
// new name in the middle would renumber those after it.
enum FileFunction {
    kOpen,
    kClose,
    kRead,
    kWrite,
    kDelete,
    kReadLine,
    kWriteText,
    kSeek,
    kFindFirst,
    kFindNext,
    kExists,
    kRename,
    kCopy,
    kReadByte,
    kWriteByte,
    kReadLong,
    kWriteWord,
    kSpace,
    kCwd,
    kCheckPath,
    kReadHandle,
    kWriteHandle,
    kDeleteHandle,
};

// The descriptors FileIO opened and has not closed.
std::set<int32_t>& OpenFiles() {
    // Built on first use. kOpen adds to it, kClose and CloseScriptFiles take away, and the other
    // descriptor cases look here through Owned.
    static std::set<int32_t> files;
    return files;
}

// A failed open cannot get in, because kOpen inserts results of 0 or more; a script that goes on
// with -1 is therefore refused here.
bool Owned(int32_t fd) {
    return OpenFiles().count(fd) != 0;
}

bool Within(const std::string& path, bool (*folder)(std::string&, bool)) {
    std::string root;
    return folder(root, false) && !root.empty() &&
           (path.starts_with(root) || path == root.substr(0, root.size() - 1));
}

// Gives InstallFolder the signature that Within takes; the flag is ignored.
bool InstallRoot(std::string& out, bool) {
    return InstallFolder(out);
}

// kWritable allows reading and writing, kInstall reading, kNone neither.
enum class Place { kNone, kInstall, kWritable };

// Where the name, translated for the access, lies: in the scratch or save folder, in the
// install folder, or elsewhere (a name with a ".." part or a "/" is nowhere).
Place PlaceOf(const std::string& name, bool writes) {
    // The "/" must be refused here because the loop below splits at "\" and ":" alone: in "A/../B"
    // it would see one long part and miss the "..".
    if (name.empty() || name.size() >= kFileNameSize || name.find('/') != std::string::npos)
        return Place::kNone;
    // Tests the name part by part: "A\..\B" gives "A" and then "..", which is refused, while
    // "A..B" is a single part and passes. With start equal to the size the last, empty part is
    // compared, which is still a valid position; the next start lies past the size and ends the
    // loop.
    for (size_t start = 0; start <= name.size();) {
        size_t end = name.find_first_of("\\:", start);
        end = end == std::string::npos ? name.size() : end;
        if (name.compare(start, end - start, "..") == 0)
            return Place::kNone;
        start = end + 1;
    }
    // The folders are compared with the translated path, not with the script's spelling. The path
    // stays local: the callers hand the untranslated name to the service.
    std::string path = FileApplyDiscDrive(name);
    if (!TranslatePath(path, writes ? GENERIC_WRITE : GENERIC_READ))
        return Place::kNone;
    // Tested before the install folder, so that a scratch or save folder lying inside the install
    // folder still counts as writable.
    if (Within(path, &ScratchFolder) || Within(path, &SaveFolder))
        return Place::kWritable;
    return Within(path, &InstallRoot) ? Place::kInstall : Place::kNone;
}

// A name a script may read (any of the three folders) or write (scratch or save).
bool Allowed(const std::string& name, bool writes) {
    const Place place = PlaceOf(name, writes);
    return place == Place::kWritable || (!writes && place == Place::kInstall);
}

// Returns a copy, so the name stays good when the script's block moves later.
std::string Name(const uint16_t* args, int k) {
    return std::string(ScriptText(KernelArg(args, k)));
}

// The data bytes of the caller's block (an Array's elements, or the block), grown to at
// least count bytes when asked; null for no valid block.
uint8_t* BlockBytes(uint16_t handle, uint32_t count, bool grow, uint32_t* bytes) {
    const uint16_t data = GetDataHandle(handle);
    MemHandle h(data);
    *bytes = 0;
    if (data == 0 || !h.IsValid() || gMemoryMgr == nullptr)
        return nullptr;
    // An Array's block begins with its own header, which scripts must not overwrite; a plain block
    // is data from its first byte.
    const bool isArray = h.Type() == MemType::Array;
    const uint32_t header = isArray ? Array::kHeaderBytes : 0;
    if (grow) {
        if (isArray) {
            // Rounds up to whole elements: 5 bytes in elements of 2 give (5 + 1) / 2 = 3. The cap
            // limits the number of elements; the byte size is still checked below.
            const auto element = static_cast<uint32_t>(Array(data).elementSize());
            Array(data).resize(static_cast<int32_t>(
                std::min<uint32_t>((count + element - 1) / element, Array::kMaxCount)));
        }
        if (h.Size() < header + count)
            gMemoryMgr->Realloc(data, header + count);
    }
    // Without this test a block smaller than the header would make the unsigned subtraction wrap
    // to a huge size.
    if (h.Size() < header)
        return nullptr;
    *bytes = h.Size() - header;
    // The pointer holds as long as the block does not move, so it must be fetched again after a
    // service call, as kReadLine does.
    return static_cast<uint8_t*>(h.Pointer()) + header;
}

// The count must not exceed what data holds: kWrite clamps it to the block, and kWriteText passes
// the length of its own copy.
int32_t Write(KernelInterface& k, int32_t fd, const void* data, uint32_t count) {
    // A copy: the service may move blocks while it writes.
    const std::vector<uint8_t> copy(static_cast<const uint8_t*>(data),
                                    static_cast<const uint8_t*>(data) + count);
    return k.FileWrite(fd, copy.data(), static_cast<int32_t>(copy.size()));
}

} // namespace

// Empties the set even without a service, so descriptors from before are refused afterwards.
// ResetHostKernelState calls it.
void CloseScriptFiles() {
    KernelInterface* k = Service();
    for (int32_t fd : OpenFiles())
        if (k != nullptr)
            k->FileClose(fd);
    OpenFiles().clear();
}

// Dispatches on argument 1. A case checks its name, descriptor or block before it calls the
// service, and the answer goes into the accumulator, which stays as it was when there is no
// service.
void KFileIO(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    const int function = SignedArg(args, 1);
    // Read once for the cases that take a descriptor in argument 2. In kReadHandle and
    // kDeleteHandle the same value is the number of a swap file, elsewhere the argument is a name
    // or a handle, and kReadLine has its descriptor in argument 4.
    const int32_t fd = SignedArg(args, 2);
    switch (function) {
    case kOpen: {
        const std::string name = Name(args, 2);
        const int32_t mode = SignedArg(args, 3);
        if (!Allowed(name, mode != kOpenRead))
            return SetAcc(-1);
        const int32_t opened = k->FileOpen(name.c_str(), mode);
        if (opened >= 0)
            OpenFiles().insert(opened);
        return SetAcc(opened);
    }
    case kClose:
        if (!Owned(fd))
            return SetAcc(0);
        // Forgotten before the close and whatever the close answers, so the descriptor cannot be
        // used again after a failure.
        OpenFiles().erase(fd);
        // The service answers 0 for success, the script gets 1.
        return SetAcc(k->FileClose(fd) == 0 ? 1 : 0);
    case kRead: {
        const int32_t count = SignedArg(args, 4);
        if (!Owned(fd) || count < 0)
            return SetAcc(0);
        // Read into a buffer first, because the caller's block is grown to the bytes that arrived,
        // not to the count asked for.
        std::vector<uint8_t> data(static_cast<size_t>(count));
        int32_t got = 0;
        {
            // The inner scope ends the disk error mode right after the read, before the caller's
            // block is touched.
            DiskErrorMode mode(DiskErrorMgr::kFileCall);
            got = k->FileRead(fd, data.data(), count);
        }
        // At the end of the file and after an error the script gets 0 and its block is left alone.
        if (got <= 0)
            return SetAcc(got < 0 ? 0 : got);
        uint32_t room = 0;
        uint8_t* out = BlockBytes(KernelArg(args, 3), static_cast<uint32_t>(got), true, &room);
        if (out == nullptr)
            return SetAcc(0);
        std::memcpy(out, data.data(), std::min<uint32_t>(room, static_cast<uint32_t>(got)));
        // Answers the bytes really copied: 300 read into a block with room for 256 give 256.
        return SetAcc(static_cast<int32_t>(std::min<uint32_t>(room, static_cast<uint32_t>(got))));
    }
    case kWrite: {
        const int32_t count = SignedArg(args, 4);
        uint32_t bytes = 0;
        const uint8_t* data = BlockBytes(KernelArg(args, 3), 0, false, &bytes);
        if (!Owned(fd) || count < 0 || data == nullptr)
            return SetAcc(0);
        // A count beyond the block is cut: 500 asked of a block with 120 data bytes writes 120.
        return SetAcc(Write(*k, fd, data, std::min<uint32_t>(bytes, static_cast<uint32_t>(count))));
    }
    case kDelete: {
        const std::string name = Name(args, 2);
        return SetAcc(Allowed(name, true) ? k->FileDelete(name.c_str()) : 0);
    }
    case kReadLine: {
        const int32_t size = SignedArg(args, 3);
        const int32_t file = SignedArg(args, 4);
        // The early returns below rely on this 0 as their answer.
        SetAcc(0);
        uint32_t bytes = 0;
        uint8_t* out = BlockBytes(KernelArg(args, 2), 0, false, &bytes);
        if (!Owned(file) || out == nullptr || size < 1 || bytes < 1)
            return;
        // The smaller of the script's size and the block's room: size 80 with 64 data bytes gives
        // 64.
        const auto limit =
            static_cast<int32_t>(std::min<uint32_t>(bytes, static_cast<uint32_t>(size)));
        std::vector<char> line(static_cast<size_t>(limit), '\0');
        if (k->FileReadLine(line.data(), limit, file) == nullptr)
            return;
        // Fetched again because the block may have moved or changed its size during the read;
        // bytes is renewed with it and bounds the copy.
        out = BlockBytes(KernelArg(args, 2), 0, false, &bytes);
        if (out == nullptr)
            return;
        std::memcpy(out, line.data(), std::min<size_t>(line.size(), bytes));
        // The last byte copied becomes the terminator: with 64 bytes that is index 63. A shorter
        // line already ends earlier, as the buffer started out as zeros.
        out[std::min<size_t>(line.size(), bytes) - 1] = '\0';
        return SetAcc(KernelArg(args, 2));
    }
    case kWriteText: {
        const std::string text(ScriptText(KernelArg(args, 3)));
        if (!Owned(fd))
            return SetAcc(0);
        return SetAcc(Write(*k, fd, text.data(), static_cast<uint32_t>(text.size())));
    }
    case kSeek:
        return SetAcc(Owned(fd) ? k->FileSeek(fd, SignedArg(args, 3), SignedArg(args, 4)) : -1);
    case kFindFirst: {
        const std::string pattern = Name(args, 2);
        uint32_t bytes = 0;
        // This call of BlockBytes is for the size alone. The pointer is dropped, since the search
        // might move the block.
        if (!Allowed(pattern, false) || BlockBytes(KernelArg(args, 3), 0, false, &bytes) == nullptr)
            return SetAcc(0);
        std::vector<char> found(bytes, '\0');
        const int32_t result = k->FileFindFirst(pattern.c_str(), SignedArg(args, 4), found.data(),
                                                static_cast<int32_t>(bytes));
        // Stored on a hit; without one the block keeps its old text.
        if (result != 0)
            StoreText(KernelArg(args, 3), found.data(), 0, false);
        return SetAcc(result);
    }
    case kFindNext: {
        uint32_t bytes = 0;
        // No pattern is passed here, so there is no folder to test; that was done in kFindFirst.
        if (BlockBytes(KernelArg(args, 2), 0, false, &bytes) == nullptr)
            return SetAcc(0);
        std::vector<char> found(bytes, '\0');
        const int32_t result = k->FileFindNext(found.data(), static_cast<int32_t>(bytes));
        if (result != 0)
            StoreText(KernelArg(args, 2), found.data(), 0, false);
        return SetAcc(result);
    }
    case kExists: {
        const std::string name = Name(args, 2);
        return SetAcc(Allowed(name, false) ? k->FileExists(name.c_str()) : 0);
    }
    case kRename: {
        // The old name is placed as for reading, to find where the file lies now, the new one as
        // for writing.
        const std::string from = Name(args, 2), to = Name(args, 3);
        // The file leaves its place: it must be one that scripts may write.
        if (PlaceOf(from, false) != Place::kWritable || !Allowed(to, true))
            return SetAcc(-1);
        return SetAcc(k->FileRename(from.c_str(), to.c_str()));
    }
    case kCopy: {
        const std::string from = Name(args, 2), to = Name(args, 3);
        if (!Allowed(from, false) || !Allowed(to, true))
            return SetAcc(0);
        return SetAcc(k->FileCopy(from.c_str(), to.c_str()));
    }
    case kReadByte: {
        uint8_t byte = 0;
        if (!Owned(fd))
            return SetAcc(0);
        // Replaces the low byte alone: 0x1234 and a byte 0xAB give 0x12AB. When no byte could be
        // read the accumulator stays unchanged.
        if (k->FileRead(fd, &byte, 1) == 1)
            KernelAccumulator() = static_cast<int32_t>(
                (static_cast<uint32_t>(KernelAccumulator()) & 0xFFFFFF00u) | byte);
        return;
    }
    case kWriteByte: {
        const uint8_t byte = static_cast<uint8_t>(KernelArg(args, 3));
        return SetAcc(Owned(fd) ? k->FileWrite(fd, &byte, 1) : 0);
    }
    case kReadLong: {
        uint8_t bytes[4] = {};
        if (!Owned(fd))
            return SetAcc(0);
        // Low byte first: 78 56 34 12 reads as 0x12345678. The top byte is shifted as unsigned,
        // because 0x80 or more would not fit a signed int. Fewer than four bytes leave the
        // accumulator unchanged.
        if (k->FileRead(fd, bytes, 4) == 4)
            SetAcc(static_cast<int32_t>(bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                                        (static_cast<uint32_t>(bytes[3]) << 24)));
        return;
    }
    case kWriteWord: {
        const uint16_t value = KernelArg(args, 3);
        // Low byte first, the order kReadLong reads: 0x1234 is written as 34 12.
        const uint8_t bytes[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
        return SetAcc(Owned(fd) ? k->FileWrite(fd, bytes, 2) : 0);
    }
    case kSpace: {
        const int32_t query = SignedArg(args, 2);
        const std::string path = Name(args, 3);
        if (query == 0)
            return SetAcc(k->FileGetSaveSizeKB());
        return SetAcc(query == 1 ? k->FileGetFreeSpaceKB(path.c_str())
                                 : k->FileCheckSaveSpace(path.c_str()));
    }
    case kCwd: {
        char text[kPathBuffer] = {};
        k->FileGetCwd(text);
        text[kPathBuffer - 1] = '\0';
        const uint16_t buffer = KernelArg(args, 2);
        // The block is grown to the full path size and then, if it is a plain block, cut to the
        // text. The answer is the buffer's handle, or 0.
        return SetAcc(StoreText(buffer, text, kPathBuffer, true) ? buffer : 0);
    }
    case kCheckPath: {
        const std::string path = Name(args, 2);
        return SetAcc(k->FileCheckPath(path.c_str()));
    }
    case kReadHandle: {
        if (gResourceMgr == nullptr || fd <= 0)
            return SetAcc(0);
        DiskErrorMode mode(DiskErrorMgr::kFileCall);
        return SetAcc(gResourceMgr->ReadSwap(fd, kHandleExtension));
    }
    case kWriteHandle: {
        const uint16_t handle = KernelArg(args, 2);
        if (gResourceMgr == nullptr || handle == 0 || !MemHandle(handle).IsValid())
            return SetAcc(0);
        return SetAcc(gResourceMgr->WriteSwap(handle, kHandleExtension, 0));
    }
    case kDeleteHandle:
        // Number 0 would name every such file.
        if (gResourceMgr != nullptr && fd > 0)
            gResourceMgr->DeleteSwapFiles(fd, kHandleExtension);
        return;
    default:
        return;
    }
}
