// Kernel-object handles of the host layer. Every HANDLE given out (files, searches, and
// whatever else a host call opens) stands for one HostHandle object; a handle that was
// never given out, or was closed, is refused instead of being followed.
#pragma once

#include "winapi/WinTypes.h"

#include <memory>

class HostHandle {
public:
    virtual ~HostHandle() = default;
};

// Registers the object and answers its new handle.
HANDLE HostHandleAdd(std::shared_ptr<HostHandle> object);
// The object of a live handle, or null (also when it is of another kind).
std::shared_ptr<HostHandle> HostHandleFind(HANDLE handle);
template <class T> std::shared_ptr<T> HostHandleGet(HANDLE handle) {
    return std::dynamic_pointer_cast<T>(HostHandleFind(handle));
}
// Forgets the handle; the object goes when its last user lets it go. False for a handle
// that is not live.
bool HostHandleRemove(HANDLE handle);

// Closes any handle (ERROR_INVALID_HANDLE for one that is not live).
BOOL CloseHandle(HANDLE handle);
