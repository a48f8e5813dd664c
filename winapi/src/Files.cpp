/*
 * Carries out Windows-style file, search and disk calls with POSIX calls. File names become host
 * paths through HostResolvePath, and open files and searches live behind handles as FileObject and
 * SearchObject. CreateFileA makes the handle that the read, write, seek, size and flush calls look
 * up through GetFile. FindFirstFileA collects its matches at once, FindNextFileA walks through
 * them and FindClose ends the search. Many failures reach the caller as a last error made from
 * errno, so errno has to survive any clean-up before FailErrno reads it.
 */
#include "winapi/Files.h"

#include "winapi/Handles.h"
#include "winapi/HostIo.h"
#include "winapi/HostPath.h"
#include "winapi/LastError.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace {

// Closes the descriptor when the last shared pointer goes, so a call still holding the pointer
// from GetFile keeps its descriptor open.
class FileObject : public HostHandle {
public:
    explicit FileObject(int fd) : mFd(fd) {}
    ~FileObject() override { close(mFd); }
    int Fd() const { return mFd; }

private:
    int mFd;
};

// A snapshot of the matches, so files added or removed later do not alter a running search. mNext
// indexes the entry to hand out next.
class SearchObject : public HostHandle {
public:
    std::vector<WIN32_FIND_DATAA> mEntries;
    size_t mNext = 0;
};

BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

BOOL FailErrno() {
    return Fail(HostErrorFromErrno(errno));
}

std::shared_ptr<FileObject> GetFile(HANDLE h) {
    auto file = HostHandleGet<FileObject>(h);
    if (!file)
        SetLastError(ERROR_INVALID_HANDLE);
    return file;
}

FILETIME ToFileTime(const timespec& t) {
    // 100-nanosecond steps since 1601-01-01.
    const uint64_t kEpochDifference = 116444736000000000ull;
    // Times before 1970 or within its first second stay at 1970. One second and 500 ns give
    // 116444736000000000 + 10000000 + 5 = 116444736010000005.
    uint64_t v = kEpochDifference;
    if (t.tv_sec > 0)
        v +=
            static_cast<uint64_t>(t.tv_sec) * 10000000ull + static_cast<uint64_t>(t.tv_nsec) / 100u;
    return FILETIME{static_cast<DWORD>(v), static_cast<DWORD>(v >> 32)};
}

DWORD Attributes(const std::string& path, const struct stat& st) {
    DWORD a = 0;
    if (S_ISDIR(st.st_mode))
        a |= FILE_ATTRIBUTE_DIRECTORY;
    // access asks whether this process may write, so the flag depends on the user and the mount as
    // well as the mode bits.
    if (access(path.c_str(), W_OK) != 0)
        a |= FILE_ATTRIBUTE_READONLY;
    return a == 0 ? FILE_ATTRIBUTE_NORMAL : a;
}

// The folder must end in '/', as the name is appended directly. Returns false for an entry stat
// cannot reach, such as a link whose target is gone, and for a name too long for cFileName.
bool Fill(const std::string& folder, const std::string& name, WIN32_FIND_DATAA& data) {
    std::string path = folder + name;
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || name.size() >= MAX_PATH)
        return false;
    std::memset(&data, 0, sizeof data);
    data.dwFileAttributes = Attributes(path, st);
    data.ftCreationTime = ToFileTime(st.st_ctim);
    data.ftLastAccessTime = ToFileTime(st.st_atim);
    data.ftLastWriteTime = ToFileTime(st.st_mtim);
    uint64_t size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
    data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(size);
    std::memcpy(data.cFileName, name.c_str(), name.size() + 1);
    return true;
}

// Device and inode numbers identify the file, so different spellings and hard links compare equal.
// An unreachable path makes the answer false.
bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Copies the bytes of one regular file to another path (made or truncated).
bool CopyBytes(const std::string& from, const std::string& to) {
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat st;
    // Opening a directory for reading succeeds, so the type is checked on the open descriptor.
    // errno is then set by hand, as a successful fstat leaves no reason in it.
    if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(in);
        errno = EACCES;
        return false;
    }
    // O_TRUNC empties the target at once. If it were the source file, its data would be gone
    // before the first read.
    int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) {
        int e = errno;
        close(in);
        errno = e;
        return false;
    }
    char buffer[65536];
    bool ok = true;
    for (;;) {
        ssize_t n = HostReadAll(in, buffer, sizeof buffer);
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (HostWriteAll(out, buffer, static_cast<size_t>(n)) != n) {
            ok = false;
            break;
        }
    }
    // The closes may overwrite errno, which the callers turn into the last error.
    int e = errno;
    close(in);
    if (close(out) != 0)
        ok = false;
    errno = e;
    return ok;
}

} // namespace

HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD, LPSECURITY_ATTRIBUTES, DWORD creation, DWORD,
                   HANDLE) {
    if (name == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    int flags = O_CLOEXEC;
    bool read = (access & GENERIC_READ) != 0, write = (access & GENERIC_WRITE) != 0;
    flags |= write ? (read ? O_RDWR : O_WRONLY) : O_RDONLY;
    switch (creation) {
    case CREATE_NEW:
        flags |= O_CREAT | O_EXCL;
        break;
    case CREATE_ALWAYS:
        flags |= O_CREAT | O_TRUNC;
        break;
    case OPEN_EXISTING:
        break;
    case OPEN_ALWAYS:
        flags |= O_CREAT;
        break;
    case TRUNCATE_EXISTING:
        // O_TRUNC together with O_RDONLY is unspecified in POSIX, so this mode requires write
        // access.
        if (!write) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return INVALID_HANDLE_VALUE;
        }
        flags |= O_TRUNC;
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    std::string path;
    if (!HostResolvePath(name, path,
                         (flags & O_CREAT) ? HostPathUse::Create : HostPathUse::Existing))
        return INVALID_HANDLE_VALUE;
    // Asked before open, which may create the file and so make the answer true every time.
    bool existed = HostPathExists(path);
    int fd = open(path.c_str(), flags, 0666);
    if (fd < 0) {
        FailErrno();
        return INVALID_HANDLE_VALUE;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        close(fd);
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    HANDLE h = HostHandleAdd(std::make_shared<FileObject>(fd));
    bool reportsExisting = creation == CREATE_ALWAYS || creation == OPEN_ALWAYS;
    // The last error is set on success too: CREATE_ALWAYS or OPEN_ALWAYS on a present file returns
    // a valid handle with ERROR_ALREADY_EXISTS.
    SetLastError(reportsExisting && existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return h;
}

BOOL ReadFile(HANDLE h, LPVOID buffer, DWORD count, DWORD* done, OVERLAPPED*) {
    if (done != nullptr)
        *done = 0;
    auto file = GetFile(h);
    if (!file)
        return FALSE;
    // A result of 0 is not a failure: at the end of the file the call returns TRUE with *done 0,
    // and callers detect the end by that.
    ssize_t n = HostReadAll(file->Fd(), buffer, count);
    if (n < 0)
        return FailErrno();
    if (done != nullptr)
        *done = static_cast<DWORD>(n);
    return TRUE;
}

BOOL WriteFile(HANDLE h, LPCVOID data, DWORD count, DWORD* done, OVERLAPPED*) {
    if (done != nullptr)
        *done = 0;
    auto file = GetFile(h);
    if (!file)
        return FALSE;
    ssize_t n = HostWriteAll(file->Fd(), data, count);
    if (n < 0)
        return FailErrno();
    if (done != nullptr)
        *done = static_cast<DWORD>(n);
    // A short write fails, yet *done still tells how many bytes went out.
    return n == static_cast<ssize_t>(count) ? TRUE : Fail(ERROR_WRITE_FAULT);
}

DWORD SetFilePointer(HANDLE h, LONG distance, LONG* distanceHigh, DWORD method) {
    auto file = GetFile(h);
    if (!file)
        return INVALID_SET_FILE_POINTER;
    int whence = method == FILE_BEGIN     ? SEEK_SET
                 : method == FILE_CURRENT ? SEEK_CUR
                 : method == FILE_END     ? SEEK_END
                                          : -1;
    if (whence < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    // With a high part the two halves form one 64-bit offset and the low half counts as unsigned:
    // high 0 and distance -1 mean 4294967295. Without it distance is sign-extended, so -1 moves
    // one byte back.
    int64_t offset = distanceHigh != nullptr
                         ? static_cast<int64_t>(
                               (static_cast<uint64_t>(static_cast<uint32_t>(*distanceHigh)) << 32) |
                               static_cast<uint32_t>(distance))
                         : static_cast<int64_t>(distance);
    off_t pos = lseek(file->Fd(), static_cast<off_t>(offset), whence);
    if (pos < 0) {
        FailErrno();
        return INVALID_SET_FILE_POINTER;
    }
    uint64_t p = static_cast<uint64_t>(pos);
    // Without a high part the position must fit the result. 0xFFFFFFFF is excluded as well,
    // because it equals INVALID_SET_FILE_POINTER.
    if (distanceHigh != nullptr)
        *distanceHigh = static_cast<LONG>(static_cast<uint32_t>(p >> 32));
    else if (p > 0xFFFFFFFEull) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    // With a high part, a low half of 0xFFFFFFFF is a valid result; the cleared last error lets
    // the caller tell it from failure.
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(p);
}

DWORD GetFileSize(HANDLE h, DWORD* sizeHigh) {
    auto file = GetFile(h);
    struct stat st;
    if (!file || fstat(file->Fd(), &st) != 0) {
        if (file)
            FailErrno();
        return 0xFFFFFFFFu;
    }
    uint64_t size = static_cast<uint64_t>(st.st_size);
    if (sizeHigh != nullptr)
        *sizeHigh = static_cast<DWORD>(size >> 32);
    return static_cast<DWORD>(size);
}

BOOL FlushFileBuffers(HANDLE h) {
    auto file = GetFile(h);
    if (!file)
        return FALSE;
    return fsync(file->Fd()) == 0 ? TRUE : FailErrno();
}

// Lends the descriptor: the FileObject still owns it, so the caller must not close it or use it
// after the handle is gone.
int HostFileDescriptor(HANDLE h) {
    auto file = HostHandleGet<FileObject>(h);
    return file ? file->Fd() : -1;
}

BOOL DeleteFileA(LPCSTR name) {
    std::string path;
    if (name == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    if (!HostResolvePath(name, path))
        return FALSE;
    struct stat st;
    // lstat does not follow links, so a link to a directory passes and unlink removes the link
    // itself.
    if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return Fail(ERROR_ACCESS_DENIED);
    return unlink(path.c_str()) == 0 ? TRUE : FailErrno();
}

BOOL CopyFileA(LPCSTR source, LPCSTR target, BOOL failIfExists) {
    std::string from, to;
    if (source == nullptr || target == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    if (!HostResolvePath(source, from) || !HostResolvePath(target, to, HostPathUse::Create))
        return FALSE;
    bool exists = HostPathExists(to);
    if (exists && failIfExists)
        return Fail(ERROR_FILE_EXISTS);
    // CopyBytes truncates its target on opening, so copying a file onto itself would wipe it.
    if (exists && SameFile(from, to))
        return Fail(ERROR_SHARING_VIOLATION);
    return CopyBytes(from, to) ? TRUE : FailErrno();
}

BOOL MoveFileA(LPCSTR source, LPCSTR target) {
    return MoveFileExA(source, target, 0);
}

BOOL MoveFileExA(LPCSTR source, LPCSTR target, DWORD flags) {
    std::string from, to;
    if (source == nullptr || target == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    if (!HostResolvePath(source, from) || !HostResolvePath(target, to, HostPathUse::Create))
        return FALSE;
    const bool replace = (flags & MOVEFILE_REPLACE_EXISTING) != 0;
    if (!replace && HostPathExists(to) && !SameFile(from, to))
        return Fail(ERROR_ALREADY_EXISTS);
    // rename replaces an existing target in one step.
    if (rename(from.c_str(), to.c_str()) == 0)
        return TRUE;
    if (errno != EXDEV)
        return FailErrno();
    // Another file system: a file is copied and the source removed.
    if (!CopyBytes(from, to)) {
        int e = errno;
        // Without replace the partial copy is removed; with it, whatever the copy left at the
        // target stays. errno is saved because unlink may change it.
        if (!replace)
            unlink(to.c_str());
        errno = e;
        return FailErrno();
    }
    // The source goes only after a complete copy. If it cannot be removed, both files remain and
    // the call fails.
    return unlink(from.c_str()) == 0 ? TRUE : FailErrno();
}

DWORD GetFileAttributesA(LPCSTR name) {
    std::string path;
    struct stat st;
    if (name == nullptr || !HostResolvePath(name, path))
        return INVALID_FILE_ATTRIBUTES;
    if (stat(path.c_str(), &st) != 0) {
        FailErrno();
        return INVALID_FILE_ATTRIBUTES;
    }
    return Attributes(path, st);
}

BOOL CreateDirectoryA(LPCSTR name, LPSECURITY_ATTRIBUTES) {
    std::string path;
    if (name == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    if (!HostResolvePath(name, path, HostPathUse::Create))
        return FALSE;
    if (HostPathExists(path))
        return Fail(ERROR_ALREADY_EXISTS);
    return mkdir(path.c_str(), 0777) == 0 ? TRUE : FailErrno();
}

HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data) {
    if (pattern == nullptr || data == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    // "C:\data\*.txt" is cut at index 7 into the folder "C:\data\" and the pattern "*.txt".
    // Wildcards are matched only in the last part.
    std::string_view text = pattern;
    size_t cut = text.find_last_of("\\/");
    std::string_view folderName =
        cut == std::string_view::npos ? std::string_view() : text.substr(0, cut + 1);
    std::string_view namePattern = cut == std::string_view::npos ? text : text.substr(cut + 1);
    // A drive without a separator ("C:*.*") searches the drive's root.
    if (folderName.empty() && namePattern.size() >= 2 && namePattern[1] == ':') {
        folderName = namePattern.substr(0, 2);
        namePattern.remove_prefix(2);
    }
    std::string folder;
    if (namePattern.empty() ||
        !HostResolvePath(folderName.empty() ? std::string_view(".") : folderName, folder)) {
        SetLastError(namePattern.empty() ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    if (folder.back() != '/')
        folder += '/';
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* e = readdir(dir)) {
            std::string_view entry = e->d_name;
            if (entry != "." && entry != ".." && HostWildcardMatch(namePattern, entry))
                names.emplace_back(entry);
        }
        closedir(dir);
    }
    // readdir promises no order. Sorting by byte value makes the results repeatable, with "B.txt"
    // ahead of "a.txt".
    std::sort(names.begin(), names.end());
    auto search = std::make_shared<SearchObject>();
    for (const std::string& n : names) {
        WIN32_FIND_DATAA entry;
        if (Fill(folder, n, entry))
            search->mEntries.push_back(entry);
    }
    if (search->mEntries.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    *data = search->mEntries[0];
    search->mNext = 1;
    SetLastError(ERROR_SUCCESS);
    return HostHandleAdd(search);
}

BOOL FindNextFileA(HANDLE h, LPWIN32_FIND_DATAA data) {
    auto search = HostHandleGet<SearchObject>(h);
    if (!search || data == nullptr)
        return Fail(ERROR_INVALID_HANDLE);
    if (search->mNext >= search->mEntries.size())
        return Fail(ERROR_NO_MORE_FILES);
    *data = search->mEntries[search->mNext++];
    return TRUE;
}

BOOL FindClose(HANDLE h) {
    // The typed lookup keeps a file handle from being closed as a search.
    if (!HostHandleGet<SearchObject>(h))
        return Fail(ERROR_INVALID_HANDLE);
    HostHandleRemove(h);
    return TRUE;
}

// Judges by the text alone: any letter from C to Z counts as fixed, while "A:\" gives
// DRIVE_NO_ROOT_DIR.
UINT GetDriveTypeA(LPCSTR root) {
    if (root == nullptr || root[0] == '\0' || HostIsSeparator(root[0]))
        return DRIVE_FIXED; // the current drive
    char drive = HostLowerAscii(root[0]);
    if (root[1] != ':' || drive < 'c' || drive > 'z')
        return DRIVE_NO_ROOT_DIR;
    return DRIVE_FIXED;
}

BOOL GetDiskFreeSpaceA(LPCSTR root, DWORD* sectorsPerCluster, DWORD* bytesPerSector,
                       DWORD* freeClusters, DWORD* totalClusters) {
    std::string path;
    if (!HostResolvePath(root == nullptr ? "\\" : root, path))
        return FALSE;
    struct statvfs vfs;
    if (statvfs(path.c_str(), &vfs) != 0)
        return FailErrno();
    const uint64_t kSector = 512;
    // The block counts are in f_frsize units. A unit of 4096 gives 8 sectors per cluster and
    // unchanged counts; a unit of 256 gives 1 sector, a cluster of 512 and half the count.
    uint64_t unit = vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize;
    uint64_t sectors = std::max<uint64_t>(1, unit / kSector);
    uint64_t cluster = sectors * kSector;
    // Limits a count to 32 bits instead of letting it wrap: with 4096-byte clusters a disk of 16
    // TiB or more reports 4294967295.
    auto clamp = [](uint64_t v) { return static_cast<DWORD>(std::min<uint64_t>(v, 0xFFFFFFFFu)); };
    if (sectorsPerCluster != nullptr)
        *sectorsPerCluster = clamp(sectors);
    if (bytesPerSector != nullptr)
        *bytesPerSector = static_cast<DWORD>(kSector);
    if (freeClusters != nullptr)
        *freeClusters = clamp(static_cast<uint64_t>(vfs.f_bavail) * unit / cluster);
    if (totalClusters != nullptr)
        *totalClusters = clamp(static_cast<uint64_t>(vfs.f_blocks) * unit / cluster);
    return TRUE;
}

UINT SetErrorMode(UINT mode) {
    // One value for the whole process; the exchange swaps it in one step, so no concurrent change
    // is lost.
    static std::atomic<UINT> errorMode{0};
    return errorMode.exchange(mode);
}
