#include "winapi/Handles.h"

#include "winapi/LastError.h"

#include <mutex>
#include <unordered_map>

namespace {

struct HandleTable {
    std::mutex lock;
    std::unordered_map<HANDLE, std::shared_ptr<HostHandle>> objects;
    uintptr_t next = 0x100;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

} // namespace

HANDLE HostHandleAdd(std::shared_ptr<HostHandle> object) {
    HandleTable& t = Table();
    std::lock_guard<std::mutex> guard(t.lock);
    // Handle values are plain numbers (multiples of 4, as Windows gives them), never
    // addresses, and are not reused within a run.
    HANDLE h = reinterpret_cast<HANDLE>(t.next);
    t.next += 4;
    t.objects.emplace(h, std::move(object));
    return h;
}

std::shared_ptr<HostHandle> HostHandleFind(HANDLE handle) {
    HandleTable& t = Table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.objects.find(handle);
    return it == t.objects.end() ? nullptr : it->second;
}

bool HostHandleRemove(HANDLE handle) {
    std::shared_ptr<HostHandle> object;
    {
        HandleTable& t = Table();
        std::lock_guard<std::mutex> guard(t.lock);
        auto it = t.objects.find(handle);
        if (it == t.objects.end())
            return false;
        object = std::move(it->second);
        t.objects.erase(it);
    }
    return true; // the object is released here, outside the lock
}

BOOL CloseHandle(HANDLE handle) {
    if (!HostHandleRemove(handle)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
