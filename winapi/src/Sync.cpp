#include "winapi/Sync.h"

#include "winapi/Handles.h"
#include "winapi/LastError.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

static_assert(sizeof(std::recursive_mutex) <= sizeof(CRITICAL_SECTION::storage));
static_assert(alignof(std::recursive_mutex) <= 16);

namespace {

std::recursive_mutex* Mutex(CRITICAL_SECTION* section) {
    return std::launder(reinterpret_cast<std::recursive_mutex*>(section->storage));
}

// A mutex handle; a named one holds the lock on its file until it is closed.
struct NamedMutex : HostHandle {
    ~NamedMutex() override {
        if (fd >= 0)
            close(fd); // the lock goes with the last descriptor
    }
    int fd = -1;
};

// The scratch folder ($XDG_RUNTIME_DIR, else $TMPDIR, else /tmp, + "/Morvek/Vexholt in
// Belmor"), made when missing.
std::string ScratchFolder() {
    const char* base = std::getenv("XDG_RUNTIME_DIR");
    if (base == nullptr || *base == '\0')
        base = std::getenv("TMPDIR");
    if (base == nullptr || *base == '\0')
        base = "/tmp";
    std::string path = base;
    for (const char* part : {"/Morvek", "/Vexholt in Belmor"}) {
        path += part;
        if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
            return std::string();
    }
    return path + "/";
}

// A lock file name from a mutex name: letters, digits, '-', '_' and '.' are kept, every
// other character becomes '_', so no name reaches outside the folder.
std::string LockFileName(const char* name) {
    std::string file;
    for (const char* p = name; *p && file.size() < 100; ++p) {
        char c = *p;
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_';
        file += keep ? c : '_';
    }
    return file + ".lock";
}

} // namespace

void InitializeCriticalSection(CRITICAL_SECTION* section) {
    new (section->storage) std::recursive_mutex();
}

void DeleteCriticalSection(CRITICAL_SECTION* section) {
    Mutex(section)->~recursive_mutex();
}

void EnterCriticalSection(CRITICAL_SECTION* section) {
    Mutex(section)->lock();
}

BOOL TryEnterCriticalSection(CRITICAL_SECTION* section) {
    return Mutex(section)->try_lock() ? TRUE : FALSE;
}

void LeaveCriticalSection(CRITICAL_SECTION* section) {
    Mutex(section)->unlock();
}

HANDLE CreateMutexA(const void*, BOOL, LPCSTR name) {
    auto m = std::make_shared<NamedMutex>();
    bool exists = false;
    if (name != nullptr && *name != '\0') {
        std::string folder = ScratchFolder();
        if (folder.empty()) {
            SetLastError(ERROR_PATH_NOT_FOUND);
            return nullptr;
        }
        std::string path = folder + LockFileName(name);
        m->fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m->fd < 0) {
            SetLastError(ERROR_ACCESS_DENIED);
            return nullptr;
        }
        // A lock held through another open of the file (this or another process) means
        // the name exists already.
        if (flock(m->fd, LOCK_EX | LOCK_NB) != 0) {
            exists = errno == EWOULDBLOCK;
            close(m->fd);
            m->fd = -1;
        }
    }
    HANDLE handle = HostHandleAdd(m);
    SetLastError(exists ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return handle;
}

BOOL ReleaseMutex(HANDLE mutex) {
    return HostHandleGet<NamedMutex>(mutex) ? TRUE : FALSE;
}
