// File, drive, platform and save-game operations. Every file and drive operation runs
// with the file-operation mode "inside a kernel file call".
//
// Names come from scripts and the game's data: a name with a ".." part or a "/" is
// refused, and the names read from (FileOpen for reading, the sources of FileRename and
// FileCopy) must lie in the install, scratch or save folder once translated. A refused
// call answers as a failure of its kind (-1 for a descriptor or a rename, else 0) and
// changes nothing.
#include "CallerText.h"
#include "CompatFiles.h"
#include "Config.h"
#include "DiskErrorMgr.h"
#include "FileLayer.h"
#include "KernelErrorMgr.h"
#include "KernelInterface.h"
#include "PathTranslate.h"
#include "ResourceMgr.h"
#include "SaveGame.h"
#include "Singletons.h"
#include "StartupState.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr int32_t kPlatformType = 2;
// Bytes moved by each read and write in FileCopy, whose buffer of this size lies on the stack.
constexpr int32_t kCopyChunk = 512;
// Octal: read and write for owner, group and others.
constexpr int kReadWritePermission = 0666;
constexpr int32_t kMaxSlot = 999;
// FileCopy appends this to the target's name, so its four characters count towards the limit on
// name length.
constexpr const char* kCopySuffix = ".cp~";

// These are the modes FileOpen tests for; any other value means read and write with the position
// at the end.
enum : int32_t { kOpenRead = 1, kOpenCreate = 2 };

// A name from outside: at most a file name long, no ".." part and no "/".
bool AcceptedName(const char* name) {
    if (name == nullptr)
        return false;
    const std::string_view text(name);
    // The length test uses >= because a buffer of kFileNameSize must also hold the terminating
    // zero.
    if (text.empty() || text.size() >= kFileNameSize || text.find('/') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound is inclusive so that the part after a final separator is looked at too. For the
    // last part, end is the text's size, which moves start past it and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find_first_of("\\:", start);
        if (end == std::string_view::npos)
            end = text.size();
        // Parts are compared whole. "C:..\x" splits into "C", ".." and "x" and is refused, while
        // "a..b" is a single part and passes.
        if (text.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// Expects the folder to end in a separator. With "C:\save\", the path "C:\save\a" is inside and
// "C:\saves\a" is not; the second comparison accepts the folder itself written without its last
// character. An empty folder is refused first, because every path starts with an empty text.
bool Inside(const std::string& path, const std::string& folder) {
    return !folder.empty() && (path.starts_with(folder) ||
                               path == std::string_view(folder).substr(0, folder.size() - 1));
}

// A name read from: it translates into the install, scratch or save folder.
bool ReadableName(const char* name) {
    if (!AcceptedName(name))
        return false;
    // The test must run on the translated path, since a name from a script need not show which
    // folder it ends up in. The disc drive is applied first, then the translation rewrites the
    // path in place.
    std::string path = FileApplyDiscDrive(name);
    if (!TranslatePath(path, GENERIC_READ))
        return false;
    std::string install, scratch, save;
    // A folder that cannot be determined simply does not match, and the next one is tried.
    return (InstallFolder(install) && Inside(path, install)) ||
           (ScratchFolder(scratch, false) && Inside(path, scratch)) ||
           (SaveFolder(save, false) && Inside(path, save));
}

// Slots run from 0 to 999. The limit also keeps the later casts to uint16_t exact: without it,
// 65537 would arrive as slot 1.
bool ValidSlot(int32_t slot) {
    return slot >= 0 && slot <= kMaxSlot;
}

// A save game's base name: at most six characters of a plain file name.
bool ValidBaseName(const char* name) {
    if (name == nullptr)
        return false;
    const std::string_view text(name);
    // An empty name passes. Separators and the two dot names are refused, so the base name cannot
    // lead into another folder.
    return text.size() <= SaveGame::kBaseNameMax && text != "." && text != ".." &&
           text.find_first_of("\\/:") == std::string_view::npos;
}

} // namespace

int32_t KernelInterface::PlatformGetType() {
    return kPlatformType;
}

int32_t KernelInterface::PlatformGetCDSpeed() {
    return GetConfigInt("CDspeed", 0, 0);
}

int32_t KernelInterface::PlatformGetColorDepth() {
    // displayColors is a number of colours, not of bits: 65536 gives 3, and a value not listed,
    // such as 32768, gives 0.
    switch (displayColors) {
    case 16:
        return 1;
    case 256:
        return 2;
    case 65536:
        return 3;
    case 16777216:
        return 4;
    default:
        return 0;
    }
}

const char* KernelInterface::PlatformGetCDDrive() {
    const char* drive = GetConfigString("CDdrive", 0);
    // An entry that is present but empty counts as missing, and resCDisc is used in its place.
    if (drive != nullptr && drive[0] != '\0')
        return drive;
    return GetConfigString("resCDisc", 0);
}

int32_t KernelInterface::CDCheckDisc(int32_t disc) {
    if (gResourceMgr == nullptr)
        return 0;
    // Disc 0 only asks. For another number the change is requested first, and the answer then
    // tells which disc the current drive has, which need not be the one asked for.
    if (disc != 0)
        gResourceMgr->ChangeDisc(disc);
    return gResourceMgr->DiscOfDrive(gResourceMgr->CurrentDrive());
}

int32_t KernelInterface::SaveGameGetDisc() {
    return gSaveGame != nullptr ? gSaveGame->Disc() : 0;
}

int32_t KernelInterface::FileOpen(const char* name, int32_t mode) {
    // The object must be a named local: it lives until the method returns and so spans every file
    // call below. An unnamed temporary would end at its own semicolon.
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    // Reading has the stricter name test, which includes the folder check; the other modes test
    // only the form of the name.
    if (mode == kOpenRead)
        return ReadableName(name) ? ::FileOpen(name, kHostOpenRead) : -1;
    if (!AcceptedName(name))
        return -1;
    if (mode == kOpenCreate)
        return ::FileCreate(name, kReadWritePermission);
    // Any other mode: read and write, made when missing, else positioned at the end.
    const int fd = ::FileOpen(name, kHostOpenReadWrite);
    if (fd < 0)
        return ::FileCreate(name, kReadWritePermission);
    ::FileSeek(fd, 0, SEEK_END);
    return fd;
}

int32_t KernelInterface::FileClose(int32_t fd) {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    return ::FileClose(fd);
}

int32_t KernelInterface::FileWrite(int32_t fd, const void* data, int32_t count) {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    // A negative count must be stopped before the cast, which would turn -1 into 4294967295 bytes.
    if (data == nullptr || count < 0)
        return 0;
    return ::FileWrite(fd, data, static_cast<uint32_t>(count));
}

int32_t KernelInterface::FileDelete(const char* name) {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    return AcceptedName(name) ? ::FileDelete(name) : 0;
}

char* KernelInterface::FileReadLine(char* buffer, int32_t size, int32_t fd) {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    if (buffer == nullptr || size < 1)
        return nullptr;
    return ::FileReadLine(buffer, size, fd);
}

int32_t KernelInterface::FileSeek(int32_t fd, int32_t offset, int32_t origin) {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    static constexpr int kOrigins[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    // The origin indexes the table: 0 is the start, 1 the current position and 2 the end. The
    // check keeps the index within its three entries.
    if (origin < 0 || origin > 2)
        return -1;
    return ::FileSeek(fd, offset, kOrigins[origin]);
}

int32_t KernelInterface::FileFindFirst(const char* pattern, int32_t attributes, char* buffer,
                                       int32_t size) {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    if (!AcceptedName(pattern) || buffer == nullptr)
        return 0;
    FileEntry entry{};
    if (!::FileFindFirst(pattern, attributes, &entry))
        return 0;
    // A result of 0 means either that nothing matched or that the name found did not fit the
    // caller's buffer.
    return CopyTextIfFits(buffer, size, entry.name) ? 1 : 0;
}

int32_t KernelInterface::FileFindNext(char* buffer, int32_t size) {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    if (buffer == nullptr)
        return 0;
    FileEntry entry{};
    // Takes neither pattern nor handle, so it relies on a search that an earlier FileFindFirst
    // began.
    if (!::FileFindNext(&entry))
        return 0;
    return CopyTextIfFits(buffer, size, entry.name) ? 1 : 0;
}

int32_t KernelInterface::FileExists(const char* name) {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    return AcceptedName(name) ? ::FileExists(name) : 0;
}

int32_t KernelInterface::FileRename(const char* oldName, const char* newName) {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    if (!ReadableName(oldName) || !AcceptedName(newName))
        return -1;
    return ::FileRename(oldName, newName);
}

// The copy goes into a temporary file beside the target, which replaces the target only
// when everything was copied: a failed copy leaves an existing target as it was.
int32_t KernelInterface::FileCopy(const char* source, const char* target) {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    if (!ReadableName(source) || !AcceptedName(target))
        return 0;
    const std::string temporary = std::string(target) + kCopySuffix;
    // Checked before anything is opened, so a target that is too long once the suffix is added
    // leaves no file behind.
    if (temporary.size() >= kFileNameSize)
        return 0;
    const int in = ::FileOpen(source, kHostOpenRead);
    if (in < 0)
        return 0;
    const int out = ::FileCreate(temporary.c_str(), kReadWritePermission);
    if (out < 0) {
        ::FileClose(in);
        return 0;
    }
    int32_t result = 1;
    char chunk[kCopyChunk];
    for (;;) {
        // A result of 0 is the end of the file and a negative one an error. A file of 1300 bytes
        // is read as 512, 512, 276 and then 0.
        const int32_t got = ::FileRead(in, chunk, kCopyChunk);
        if (got <= 0) {
            if (got < 0)
                result = 0;
            break;
        }
        // A short write, as on a full disk, counts as a failure just like an error.
        if (::FileWrite(out, chunk, static_cast<uint32_t>(got)) != got) {
            result = 0;
            break;
        }
    }
    ::FileClose(in);
    // The close can itself report lost data, so its result counts. Both files are closed before
    // the move, because Windows does not normally rename a file that is still open.
    if (::FileClose(out) < 0)
        result = 0;
    // The target is first touched here, and only if every step before succeeded. A failed move
    // clears the result, so the cleanup below covers it too.
    if (result == 1 && !CompatMoveFileExA(temporary.c_str(), target, MOVEFILE_REPLACE_EXISTING))
        result = 0;
    if (result == 0)
        ::FileDelete(temporary.c_str());
    return result;
}

int32_t KernelInterface::FileRead(int32_t fd, void* buffer, int32_t count) {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    if (buffer == nullptr || count < 0)
        return 0;
    return ::FileRead(fd, buffer, static_cast<uint32_t>(count));
}

int32_t KernelInterface::FileGetSaveSizeKB() {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    // FileSpaceQuery serves this method and the next two; its first argument selects the question,
    // and this one needs no path.
    return FileSpaceQuery(0, "");
}

int32_t KernelInterface::FileGetFreeSpaceKB(const char* path) {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    return FileSpaceQuery(1, path != nullptr ? path : "");
}

int32_t KernelInterface::FileCheckSaveSpace(const char* path) {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    return FileSpaceQuery(2, path != nullptr ? path : "");
}

char* KernelInterface::FileGetCwd(char* buffer) {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    if (buffer == nullptr)
        return nullptr;
    // There is no size parameter, so the caller's buffer must hold kFileNameSize bytes. A
    // directory that does not fit gives an empty text.
    if (!CopyTextIfFits(buffer, static_cast<int32_t>(kFileNameSize), FileCurrentDir()))
        buffer[0] = '\0';
    return buffer;
}

int32_t KernelInterface::FileCheckPath(const char* path) {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    return path != nullptr && ::FileCheckPath(path) != 0 ? 1 : 0;
}

char* KernelInterface::DeviceGetDrive(const char* path, char* out) {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    if (out == nullptr)
        return nullptr;
    return FileGetPathDrive(path != nullptr ? path : "", out);
}

char* KernelInterface::DeviceGetCurrentDrive(char* out) {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    return out != nullptr ? FileGetCurrentDrive(out) : nullptr;
}

int32_t KernelInterface::DeviceIsSameDrive(const char* drive1, const char* drive2) {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    if (drive1 == nullptr || drive2 == nullptr)
        return 0;
    // Compares the texts byte by byte, so "C:" and "c:" count as different.
    return std::strcmp(drive1, drive2) == 0 ? 1 : 0;
}

int32_t KernelInterface::DeviceIsRemovable(const char* path) {
    DiskErrorMode call(DiskErrorMgr::kFileCall);
    return path != nullptr && FileIsRemovablePath(path) != 0 ? 1 : 0;
}

// The save engine takes plain strings: copies of the caller's texts, made before anything
// allocates, so texts that lie in kernel memory stay valid whatever moves.
int32_t KernelInterface::SaveGameWrite(const char* name, int32_t slot, const char* description,
                                       const char* versionText) {
    // The null checks must come before the copies, because a std::string may not be built from a
    // null pointer.
    if (gSaveGame == nullptr || !ValidBaseName(name) || description == nullptr ||
        versionText == nullptr || !ValidSlot(slot))
        return 0;
    const std::string base(name), text(description), version(versionText);
    return gSaveGame->Save(base.c_str(), static_cast<uint16_t>(slot), text.c_str(),
                           version.c_str());
}

int32_t KernelInterface::SaveGameRestore(const char* name, int32_t slot, const char* versionText) {
    if (gSaveGame == nullptr || !ValidBaseName(name) || versionText == nullptr || !ValidSlot(slot))
        return 0;
    const std::string base(name), version(versionText);
    return gSaveGame->Restore(base.c_str(), static_cast<uint16_t>(slot), version.c_str());
}

const char* KernelInterface::SaveGameGetDir() {
    // Gives an empty text, not null, when there is no save engine.
    return gSaveGame != nullptr ? gSaveGame->Directory() : "";
}

void KernelInterface::SaveGameSetDir(const char* path) {
    if (gSaveGame == nullptr || path == nullptr)
        return;
    // The check comes before SetDirectory, and a directory that fails it is reported as a fatal
    // error. A null path is ignored without a report.
    if (::FileCheckPath(path) == 0)
        KernelErrorMgr::Fatal("The directory specified: %s, is not valid", path);
    gSaveGame->SetDirectory(path);
}

int32_t KernelInterface::SaveGameCheck(const char* name, int32_t slot, const char* versionText) {
    if (gSaveGame == nullptr || !ValidBaseName(name) || versionText == nullptr || !ValidSlot(slot))
        return 0;
    return gSaveGame->Check(name, static_cast<uint16_t>(slot), versionText);
}

int32_t KernelInterface::SaveGameGetList(const char* name, char* descriptions, uint16_t* slots,
                                         int32_t* count) {
    if (gSaveGame == nullptr || !ValidBaseName(name) || descriptions == nullptr ||
        slots == nullptr || count == nullptr)
        return 0;
    *count = gSaveGame->ReadCatalog(name, descriptions, slots);
    // Means only that the arguments were accepted. The number of saves is in count, so an empty
    // catalog also returns 1.
    return 1;
}

int32_t KernelInterface::SaveGameCatalogName(const char* name, char* out) {
    if (gSaveGame == nullptr || !ValidBaseName(name) || out == nullptr)
        return 0;
    // The engine takes the output buffer first and the name second, the reverse of this method's
    // order.
    return gSaveGame->CatalogName(out, name);
}

int32_t KernelInterface::SaveGameSlotFileName(const char* name, int32_t slot, char* out) {
    if (gSaveGame == nullptr || !ValidBaseName(name) || out == nullptr || !ValidSlot(slot))
        return 0;
    return gSaveGame->SlotFileName(out, name, static_cast<uint16_t>(slot));
}
