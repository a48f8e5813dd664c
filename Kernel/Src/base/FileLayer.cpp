/*
 * Gives the kernel its file calls on DOS-style names, carried out on host files. A name first has
 * its "CD:" prefix replaced, is then translated and resolved to a host path, and only then opened;
 * after that the calls work on the descriptor. Reads meet in ReadChunked, which breaks a long read
 * into pieces so that playing audio is serviced in between. The current drive, the single
 * directory search and the hooks that other parts install are shared by all callers; a hook may be
 * unset, and each use checks for that.
 */
#include "FileLayer.h"

#include "CompatFiles.h"
#include "DiskErrorMgr.h"
#include "PathTranslate.h"
#include "Singletons.h"

#include "winapi/HostIo.h"
#include "winapi/HostPath.h"
#include "winapi/LastError.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

std::atomic<FileAudioService*> audioService{nullptr};
std::atomic<FileDiscDriveFn> discDriveSource{nullptr};
std::atomic<FileHandleAddressFn> handleAddressSource{nullptr};
std::atomic<FileSaveEstimateFn> saveEstimator{nullptr};
std::atomic<FileFreeSpaceFn> freeSpaceSource{nullptr};
// Set while one read is being done in chunks; a read that starts meanwhile, on another thread or
// from within the audio service, is done in one piece.
std::atomic<bool> chunkedReadRunning{false};

// The current drive (0 = A); the install folder stands behind every drive but A and B.
std::atomic<int> currentDrive{2};

// The one directory search.
HANDLE searchHandle = INVALID_HANDLE_VALUE;

// Starts a file call with a clear error flag, so an error seen afterwards belongs to this call.
// Does nothing while there is no manager.
void StartFileCall() {
    if (gDiskErrorMgr != nullptr)
        gDiskErrorMgr->ClearError();
}

bool IsDriveLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool HasDrive(std::string_view path) {
    return path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':';
}

// Opens a name after the "CD:" rule and the translation.
int OpenTranslated(const char* name, int flags, int permission) {
    if (name == nullptr)
        return -1;
    // Any flag that could change the file counts as writing, even with read access, so the
    // translation is asked for the stronger right.
    bool writes = (flags & kHostOpenAccess) != kHostOpenRead ||
                  (flags & (kHostOpenCreate | kHostOpenTruncate | kHostOpenAppend));
    std::string path = FileApplyDiscDrive(name);
    if (!TranslatePath(path, writes ? GENERIC_WRITE : GENERIC_READ))
        return -1;
    // A file to be created need not exist yet, so the resolver is told which case it has;
    // otherwise the whole path must be there.
    std::string resolved;
    if (!HostResolvePath(path, resolved,
                         (flags & kHostOpenCreate) ? HostPathUse::Create : HostPathUse::Existing))
        return -1;
    return HostOpen(resolved.c_str(), flags, permission);
}

// One read of count bytes (fewer only at the end of the file) at the file position, or
// at a file offset when at is not negative; -1 on error.
int32_t ReadOnce(int fd, uint8_t* out, uint32_t count, int64_t at) {
    if (out == nullptr)
        return -1;
    return static_cast<int32_t>(at < 0 ? HostReadAll(fd, out, count)
                                       : HostReadAllAt(fd, out, count, at));
}

// Reads count bytes to destination(offset into the read), in chunks while audio needs
// feeding; from the file position, or positionally from offset at when it is not
// negative.
template <class Destination>
int32_t ReadChunked(int fd, uint32_t count, Destination destination, int64_t at = -1) {
    // Chunks are used only if audio output is in use, its device is not already being serviced and
    // at least one sample is active. The result is the number of bytes read, which may be short,
    // or -1 if nothing could be read.
    StartFileCall();
    // The count returned is a signed 32-bit number, so no more than it can hold is asked for.
    count = std::min<uint32_t>(count, INT32_MAX);
    FileAudioService* audio = audioService.load();
    bool chunked = audio != nullptr && audio->WaveOutInUse() && !audio->DeviceServicing() &&
                   audio->ActiveSampleCount() >= 1;
    const bool positional = at >= 0;
    // Start is the file offset of the first byte, needed to find the way back after each
    // servicing. It stays -1 when not chunking, and a descriptor that cannot seek also gives a
    // negative value and falls back to one plain read.
    int64_t start = !chunked ? -1 : positional ? at : HostSeek(fd, 0, SEEK_CUR);
    bool expected = false;
    // The exchange has to come last: it claims the flag only once the other conditions hold, and
    // only the loop below releases it.
    if (!chunked || start < 0 || !chunkedReadRunning.compare_exchange_strong(expected, true))
        return ReadOnce(fd, destination(0), count, at);
    int32_t total = 0;
    uint32_t remaining = count;
    for (;;) {
        audio->ServiceDevice();
        // Servicing the device may have run file calls of its own, so the flag is cleared again
        // for this read.
        StartFileCall();
        // The audio service may read the same file in between: go back to our place.
        if (!positional)
            HostSeek(fd, start + total, SEEK_SET);
        uint32_t ask = std::min(remaining, kFileChunkSize);
        // The destination is worked out afresh from the bytes done so far. With a count of two and
        // a half chunks, the offsets are 0, one chunk and two chunks, and the last request is for
        // half a chunk.
        int32_t got = ReadOnce(fd, destination(static_cast<uint32_t>(total)), ask,
                               positional ? start + total : -1);
        // An error counts as failure only if nothing has been read; after a good chunk, the bytes
        // already delivered are reported instead.
        if (got < 0 && total == 0)
            total = -1;
        if (got > 0)
            total += got;
        // A short chunk means the end of the file or an error, so asking again would gain nothing.
        if (got != static_cast<int32_t>(ask))
            break;
        remaining -= ask;
        if (remaining == 0)
            break;
    }
    // The loop is left only by break, so each chunked read passes here and frees the flag for the
    // next.
    chunkedReadRunning.store(false);
    return total;
}

// Reads into a memory handle's block; its address is asked again for every chunk.
int32_t ReadToHandle(int fd, uint16_t handle, uint32_t blockOffset, uint32_t count, int64_t at) {
    FileHandleAddressFn source = handleAddressSource.load();
    if (source == nullptr)
        return -1;
    return ReadChunked(
        fd, count,
        [=](uint32_t done) {
            // A null block makes ReadOnce return -1 rather than write through a bad address.
            uint8_t* block = source(handle);
            return block ? block + blockOffset + done : nullptr;
        },
        at);
}

// Turns a 64-bit position into the 32-bit result of the file calls; a negative value or one above
// INT32_MAX, such as 2147483648, becomes -1.
int32_t ToInt32(int64_t v) {
    return v < 0 || v > INT32_MAX ? -1 : static_cast<int32_t>(v);
}

// The nearest existing folder of the save folder (which need not exist yet).
std::string SaveFileSystem() {
    std::string save;
    if (!SaveFolder(save, false))
        return {};
    // Drops the last component each round: "/a/b/saves/" loses its slash, then is cut after the
    // previous one to "/a/b/". The loop ends at "/" or, for a name without slashes, at an empty
    // string.
    while (save.size() > 1 && !HostPathExists(save)) {
        save.pop_back();
        save = save.substr(0, save.rfind('/') + 1);
    }
    return save;
}

} // namespace

void FileSetAudioService(FileAudioService* service) {
    audioService.store(service);
}
void FileSetDiscDriveSource(FileDiscDriveFn source) {
    discDriveSource.store(source);
}
void FileSetHandleAddressSource(FileHandleAddressFn source) {
    handleAddressSource.store(source);
}
void FileSetSaveSizeEstimator(FileSaveEstimateFn estimator) {
    saveEstimator.store(estimator);
}

// Changes the path in place and returns the same string. An empty path stays empty, and one ending
// in a colon is left as it is.
std::string& FileAddSeparator(std::string& path) {
    if (!path.empty() && path.back() != '/' && path.back() != ':' && path.back() != '\\')
        path += '\\';
    return path;
}

std::string& FileStripSeparator(std::string& path) {
    if (!path.empty() && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    return path;
}

std::string FileMakeFullPath(std::string_view name) {
    std::string out;
    // A name that already holds a colon or a separator is taken as it stands; only a bare name
    // gets the current drive's root in front, as in "C:\SAVE.DAT" for "SAVE.DAT".
    if (name.find_first_of(":\\/") != std::string_view::npos) {
        out = name;
    } else {
        out = FileCurrentDir();
        FileAddSeparator(out);
        out += name;
    }
    // Room for the terminating zero is counted in the limit, so a path of exactly kFileNameSize
    // characters is too long. An empty result tells the caller so.
    if (out.size() >= kFileNameSize)
        out.clear();
    return out;
}

// With drive letter D, "cd:\X.DAT" becomes "D:\X.DAT"; with no source, or a source that answers 0,
// only the prefix goes and "\X.DAT" is left. Other names come back unchanged.
std::string FileApplyDiscDrive(std::string_view name) {
    if (name.size() < 3 || HostLowerAscii(name[0]) != 'c' || HostLowerAscii(name[1]) != 'd' ||
        name[2] != ':')
        return std::string(name);
    FileDiscDriveFn source = discDriveSource.load();
    char letter = source ? source() : 0;
    std::string rest(name.substr(3));
    if (letter == 0)
        return rest;
    return std::string(1, letter) + ":" + rest;
}

// Any output may be null. "C:\DIR\A.B.TXT" gives "C:", "\DIR\", "A.B" and ".TXT": the directory
// keeps its last separator, the extension its dot, and only the last dot of the file name counts.
void FileSplitPath(std::string_view path, std::string* drive, std::string* directory,
                   std::string* name, std::string* extension) {
    std::string p = FileApplyDiscDrive(path);
    std::string_view rest = p;
    std::string d;
    if (HasDrive(rest)) {
        d = rest.substr(0, 2);
        rest.remove_prefix(2);
    }
    size_t cut = rest.find_last_of("\\/");
    std::string_view dir =
        cut == std::string_view::npos ? std::string_view() : rest.substr(0, cut + 1);
    std::string_view file = cut == std::string_view::npos ? rest : rest.substr(cut + 1);
    size_t dot = file.rfind('.');
    if (drive)
        *drive = d;
    if (directory)
        *directory = dir;
    if (name)
        *name = file.substr(0, dot);
    // Without a dot the position is npos: the name above then takes the whole file part, and the
    // extension is empty.
    if (extension)
        *extension = dot == std::string_view::npos ? std::string_view() : file.substr(dot);
}

int FileCreate(const char* name, int permission) {
    StartFileCall();
    return OpenTranslated(name, kHostOpenReadWrite | kHostOpenCreate | kHostOpenTruncate,
                          permission);
}

std::string FileHostPath(const char* name) {
    if (name == nullptr)
        return std::string();
    std::string path = FileApplyDiscDrive(name);
    if (!TranslatePath(path, GENERIC_READ))
        return name;
    std::string resolved;
    // Tries the path as an existing file first and then as one to be created, so a missing file
    // still gets a host path to show.
    if (HostResolvePath(path, resolved, HostPathUse::Existing) ||
        HostResolvePath(path, resolved, HostPathUse::Create))
        return resolved;
    return path;
}

// Returns the reason as a phrase to follow a file name, or an empty string when the path is a
// regular, readable file.
std::string FileOpenProblem(const char* name) {
    std::string path = FileHostPath(name);
    switch (HostPathKind(path.c_str())) {
    case HostFileKind::kRegular:
        return std::string();
    case HostFileKind::kUnreadable:
        return "it cannot be read";
    case HostFileKind::kFolder:
        return "it is a folder";
    case HostFileKind::kOther:
        return "it is not a regular file";
    case HostFileKind::kMissing:
        break;
    }
    return "it does not exist";
}

int FileOpen(const char* name, int flags) {
    StartFileCall();
    return OpenTranslated(name, flags, 0666);
}

int32_t FileRead(int fd, void* buffer, uint32_t count) {
    auto* out = static_cast<uint8_t*>(buffer);
    return ReadChunked(fd, count, [out](uint32_t at) { return out ? out + at : nullptr; });
}

int32_t FileReadToHandle(int fd, uint16_t handle, uint32_t offset, uint32_t count) {
    return ReadToHandle(fd, handle, offset, count, -1);
}

int32_t FileReadAt(int fd, void* buffer, uint32_t count, int64_t offset) {
    // Must be refused here: ReadChunked takes a negative offset to mean the current file position.
    if (offset < 0)
        return -1;
    auto* out = static_cast<uint8_t*>(buffer);
    return ReadChunked(
        fd, count, [out](uint32_t at) { return out ? out + at : nullptr; }, offset);
}

int32_t FileReadToHandleAt(int fd, uint16_t handle, uint32_t blockOffset, uint32_t count,
                           int64_t offset) {
    return offset < 0 ? -1 : ReadToHandle(fd, handle, blockOffset, count, offset);
}

int32_t FileWrite(int fd, const void* data, uint32_t count) {
    StartFileCall();
    count = std::min<uint32_t>(count, INT32_MAX);
    return static_cast<int32_t>(HostWriteAll(fd, data, count));
}

int FileClose(int fd) {
    StartFileCall();
    if (fd < 0)
        return -1;
    // The sync needs the descriptor, so it has to come before the close.
    HostSync(fd);
    return HostClose(fd);
}

// Reads byte by byte so that the file position ends just after the line. Neither carriage returns
// nor the line feed are stored, but both count toward the size - 1 bytes taken in. An empty line
// gives "", while null means that nothing at all was read.
char* FileReadLine(char* buffer, int size, int fd) {
    if (buffer == nullptr || size <= 0)
        return nullptr;
    int stored = 0, consumed = 0;
    while (consumed < size - 1) {
        char c;
        if (FileRead(fd, &c, 1) != 1)
            break;
        ++consumed;
        if (c == '\n')
            break;
        if (c != '\r')
            buffer[stored++] = c;
    }
    buffer[stored] = '\0';
    return consumed == 0 ? nullptr : buffer;
}

int32_t FileLength(int fd) {
    StartFileCall();
    int64_t here = HostSeek(fd, 0, SEEK_CUR);
    if (here < 0)
        return -1;
    int64_t end = HostSeek(fd, 0, SEEK_END);
    // Puts the position back, so asking for the length does not disturb a read in progress.
    HostSeek(fd, here, SEEK_SET);
    return ToInt32(end);
}

int32_t FileSeek(int fd, int32_t offset, int origin) {
    StartFileCall();
    if (origin != SEEK_SET && origin != SEEK_CUR && origin != SEEK_END)
        return -1;
    return ToInt32(HostSeek(fd, offset, origin));
}

int FileSearchOpen(const char* name, int flags, std::string* found) {
    if (name == nullptr)
        return -1;
    int fd = FileOpen(name, flags);
    if (fd >= 0) {
        if (found)
            *found = name;
        return fd;
    }
    // Only a relative name is tried again in the program's folder; an empty name, one with a drive
    // or one that starts with a separator fails at once.
    std::string_view n = name;
    if (n.empty() || HasDrive(n) || HostIsSeparator(n[0]))
        return -1;
    std::string inProgram = HostProgramFolder() + name;
    fd = FileOpen(inProgram.c_str(), flags);
    if (fd >= 0 && found)
        *found = inProgram;
    return fd;
}

int FileRename(const char* oldName, const char* newName) {
    StartFileCall();
    // Returns 0 for success and -1 for failure, whereas FileDelete below returns 1 for success and
    // 0 for failure.
    return CompatMoveFileA(oldName, newName) ? 0 : -1;
}

int FileDelete(const char* name) {
    StartFileCall();
    return CompatDeleteFileA(name) ? 1 : 0;
}

int FileExists(const char* name) {
    StartFileCall();
    // The mode is put back on every return path by the destructor.
    DiskErrorMode mode(DiskErrorMgr::kExistenceCheck);
    if (name == nullptr)
        return 0;
    // A floppy path is answered from the drive first, so the path is not looked up when the drive
    // is absent.
    if (FileIsRemovablePath(name) && !FileDriveExists(name[0]))
        return 0;
    std::string path = name;
    return TranslatePath(path, GENERIC_READ) && HostPathExists(path) ? 1 : 0;
}

int FileFindFirst(const char* pattern, int, FileEntry* entry) {
    StartFileCall();
    // There is one search at a time: starting another closes the one before, even if the new
    // arguments then turn out to be null.
    if (searchHandle != INVALID_HANDLE_VALUE) {
        FindClose(searchHandle);
        searchHandle = INVALID_HANDLE_VALUE;
    }
    if (pattern == nullptr || entry == nullptr)
        return 0;
    WIN32_FIND_DATAA data;
    searchHandle = CompatFindFirstFileA(pattern, &data);
    if (searchHandle == INVALID_HANDLE_VALUE)
        return 0;
    std::memcpy(entry->name, data.cFileName, sizeof entry->name);
    return 1;
}

int FileFindNext(FileEntry* entry) {
    StartFileCall();
    if (searchHandle == INVALID_HANDLE_VALUE || entry == nullptr)
        return 0;
    WIN32_FIND_DATAA data;
    if (!FindNextFileA(searchHandle, &data)) {
        // Closes the search at its end, so further calls return 0 until FileFindFirst starts a new
        // one.
        FindClose(searchHandle);
        searchHandle = INVALID_HANDLE_VALUE;
        return 0;
    }
    std::memcpy(entry->name, data.cFileName, sizeof entry->name);
    return 1;
}

int FileCheckPath(const char* path) {
    StartFileCall();
    DiskErrorMode mode(DiskErrorMgr::kExistenceCheck);
    if (path == nullptr)
        return 0;
    std::string p = path;
    if (p.size() >= kFileNameSize)
        return 0;
    // Turns "C:\" into "C:", which the two-character drive test below relies on; a lone separator
    // becomes empty and counts as present.
    FileStripSeparator(p);
    if (p.empty() || p == ".")
        return 1;
    if (p.size() == 2 && HasDrive(p)) {
        if (!FileDriveExists(p[0]))
            return 0;
        FileDiskFree(p[0]);
        return 1;
    }
    if (HasDrive(p) && !FileDriveExists(p[0]))
        return 0;
    // A search of its own, so a search the caller has running is left alone.
    WIN32_FIND_DATAA data;
    HANDLE h = CompatFindFirstFileA(p.c_str(), &data);
    if (h == INVALID_HANDLE_VALUE)
        return 0;
    FindClose(h);
    return 1;
}

std::string FileCurrentDir() {
    // Drive 2 gives "C:\"; the current directory is always the root of the current drive.
    return std::string(1, static_cast<char>('A' + currentDrive.load())) + ":\\";
}

int FileGetDrive() {
    return currentDrive.load();
}

int FileSetDrive(int drive) {
    if (drive < 0 || drive >= 26)
        return -1;
    char root[] = {static_cast<char>('A' + drive), ':', '\\', '\0'};
    // The drive is changed only after its root is known to exist, so a failed call leaves the
    // current one in place.
    if (GetDriveTypeA(root) == DRIVE_NO_ROOT_DIR)
        return -1;
    currentDrive.store(drive);
    return 0;
}

// The buffer needs three bytes. The result points at the colon, not at the start of the buffer; a
// path without a drive yields the current drive.
char* FileGetPathDrive(const char* path, char* out) {
    if (path != nullptr && HasDrive(path)) {
        out[0] = path[0];
        out[1] = ':';
        out[2] = '\0';
        return out + 1;
    }
    return FileGetCurrentDrive(out);
}

char* FileGetCurrentDrive(char* out) {
    out[0] = static_cast<char>('A' + currentDrive.load());
    out[1] = ':';
    out[2] = '\0';
    return out + 1;
}

int FileIsFloppyRemovable(int drive) {
    if (drive != 0 && drive != 1)
        return 0;
    char root[] = {static_cast<char>('a' + drive), ':', '\\', '\0'};
    return GetDriveTypeA(root) == DRIVE_REMOVABLE ? 1 : 0;
}

int FileDriveExists(char letter) {
    if (!IsDriveLetter(letter))
        return 0;
    int drive = HostLowerAscii(letter) - 'a';
    if (drive < 2)
        return FileIsFloppyRemovable(drive);
    // Tests the drive by switching to it and back, so the current drive is the same afterwards
    // whatever the answer.
    int previous = FileGetDrive();
    bool exists = FileSetDrive(drive) == 0 && FileGetDrive() == drive;
    FileSetDrive(previous);
    return exists ? 1 : 0;
}

int FileIsRemovablePath(const char* path) {
    if (path == nullptr || !HasDrive(path))
        return 0;
    char d = HostLowerAscii(path[0]);
    return d == 'a' || d == 'b' ? 1 : 0;
}

void FileSetFreeSpaceSource(FileFreeSpaceFn source) {
    freeSpaceSource.store(source);
}

// The letter is ignored: the answer comes from the installed source or else from the file system
// that holds the save folder. Returns 0 when that cannot be found out.
uint64_t FileDiskFree(char) {
    StartFileCall();
    if (FileFreeSpaceFn source = freeSpaceSource.load())
        return source();
    std::string folder = SaveFileSystem();
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
    if (folder.empty() || !GetDiskFreeSpaceA(folder.c_str(), &sectorsPerCluster, &bytesPerSector,
                                             &freeClusters, &totalClusters))
        return 0;
    // Widening the first factor makes the whole product 64-bit: 2,000,000 clusters of 8 sectors of
    // 512 bytes are 8,192,000,000 bytes, too many for 32 bits.
    return static_cast<uint64_t>(freeClusters) * sectorsPerCluster * bytesPerSector;
}

// Mode 0 gives the estimated save size in KB, mode 1 the free space in KB, and mode 2 whether the
// save fits. With no estimator the size counts as 0.
int FileSpaceQuery(int mode, const char* path) {
    char drive[3];
    FileGetPathDrive(path, drive);
    auto estimate = [] {
        FileSaveEstimateFn fn = saveEstimator.load();
        return fn ? static_cast<uint64_t>(fn()) : 0;
    };
    switch (mode) {
    case 0:
        // Rounds up, so 1 byte takes 1 KB and 1025 bytes take 2.
        return static_cast<int>((estimate() + 1023) / 1024);
    case 1: {
        uint64_t free = FileDiskFree(HostLowerAscii(drive[0]));
        // Capped at 0x7FFF: 0x1FFFFFF bytes is the largest amount that still divides to 32767 KB.
        return free > 0x1FFFFFF ? 0x7FFF : static_cast<int>(free / 1024);
    }
    case 2:
        // Strictly less, so a save that would fill the disk exactly does not fit.
        return estimate() < FileDiskFree(HostLowerAscii(drive[0])) ? 1 : 0;
    default:
        return 0;
    }
}

void FileFlushAll() {
    // A null stream makes the C library flush all its open output streams.
    std::fflush(nullptr);
}
