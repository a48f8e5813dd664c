/*
 * Answers memory and OS version queries from Linux sources and fixed values. GlobalMemoryStatusEx
 * first looks at a process-wide override set by HostSetMemoryStatus, and only without one reads
 * sysinfo() and /proc/meminfo. The override is shared between threads, so both functions take its
 * lock. The version calls report a constant 5.1, build 2600.
 */
#include "winapi/SystemInfo.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <sys/sysinfo.h>

namespace {

struct MemoryOverride {
    std::mutex lock;
    bool active = false;
    bool fail = false;
    MEMORYSTATUSEX status{};
};

MemoryOverride& Override() {
    static MemoryOverride& o = *new MemoryOverride(); // lives until the process ends
    return o;
}

// "MemAvailable" of /proc/meminfo in bytes, or 0.
DWORDLONG AvailableFromMeminfo() {
    FILE* f = std::fopen("/proc/meminfo", "r");
    if (f == nullptr)
        return 0;
    char line[256];
    DWORDLONG kb = 0;
    while (std::fgets(line, sizeof line, f)) {
        unsigned long long v;
        if (std::sscanf(line, "MemAvailable: %llu kB", &v) == 1) {
            kb = v;
            break;
        }
    }
    std::fclose(f);
    return kb * 1024;
}

} // namespace

BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* status) {
    if (status == nullptr || status->dwLength != sizeof(MEMORYSTATUSEX)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    {
        MemoryOverride& o = Override();
        std::lock_guard<std::mutex> guard(o.lock);
        if (o.active) {
            if (o.fail)
                return FALSE;
            *status = o.status;
            // The stored status may carry another length; the caller gets back the size that
            // passed the check above.
            status->dwLength = sizeof(MEMORYSTATUSEX);
            return TRUE;
        }
    }
    struct sysinfo info {};
    if (sysinfo(&info) != 0)
        return FALSE;
    DWORDLONG unit = info.mem_unit ? info.mem_unit : 1;
    status->ullTotalPhys = info.totalram * unit;
    DWORDLONG available = AvailableFromMeminfo();
    // MemAvailable also counts reclaimable cache; when it can't be read, free plus buffer memory
    // stands in.
    status->ullAvailPhys = available ? available : (info.freeram + info.bufferram) * unit;
    status->ullTotalPageFile = (info.totalram + info.totalswap) * unit;
    status->ullAvailPageFile = status->ullAvailPhys + info.freeswap * unit;
    status->ullTotalVirtual = 1ull << 47;
    status->ullAvailVirtual = status->ullTotalVirtual;
    status->ullAvailExtendedVirtual = 0;
    // With 8 GiB in total and 6 GiB available this is 100 - 75 = 25 percent in use. A zero total
    // gives 0 instead of a division by zero.
    status->dwMemoryLoad =
        status->ullTotalPhys
            ? static_cast<DWORD>(100 - status->ullAvailPhys * 100 / status->ullTotalPhys)
            : 0;
    return TRUE;
}

void HostSetMemoryStatus(const MEMORYSTATUSEX* status, bool fail) {
    MemoryOverride& o = Override();
    std::lock_guard<std::mutex> guard(o.lock);
    // A null status with fail false switches the override off; with fail true the query fails,
    // whatever status was given.
    o.active = status != nullptr || fail;
    o.fail = fail;
    if (status)
        o.status = *status;
}

BOOL GetVersionExA(OSVERSIONINFOA* info) {
    if (info == nullptr || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    info->dwMajorVersion = 5;
    info->dwMinorVersion = 1;
    info->dwBuildNumber = 2600;
    info->dwPlatformId = VER_PLATFORM_WIN32_NT;
    std::memset(info->szCSDVersion, 0, sizeof info->szCSDVersion);
    return TRUE;
}

DWORD GetVersion() {
    // Major in the low byte, minor in the next, build in the high word: 0x0A280105.
    return 5u | (1u << 8) | (2600u << 16);
}
