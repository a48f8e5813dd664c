/*
 * Asks the system directly: F_GETFD fails on a closed descriptor, and dladdr returns 0 when no
 * loaded object contains the address.
 */
#include "HostProbes.h"

#include <dlfcn.h>
#include <fcntl.h>

bool DescriptorIsOpen(int fd) {
    return fcntl(fd, F_GETFD) != -1;
}

std::string LibraryFileOf(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr)
        return {};
    return info.dli_fname;
}
