// System queries: memory status and the platform version.
#pragma once

#include "winapi/LastError.h"
#include "winapi/WinTypes.h"

struct MEMORYSTATUSEX {
    DWORD dwLength;
    DWORD dwMemoryLoad;
    DWORDLONG ullTotalPhys;
    DWORDLONG ullAvailPhys;
    DWORDLONG ullTotalPageFile;
    DWORDLONG ullAvailPageFile;
    DWORDLONG ullTotalVirtual;
    DWORDLONG ullAvailVirtual;
    DWORDLONG ullAvailExtendedVirtual;
};

// The 32-bit memory status of the older call: eight 32-bit fields.
struct MEMORYSTATUS {
    DWORD dwLength;
    DWORD dwMemoryLoad;
    DWORD dwTotalPhys;
    DWORD dwAvailPhys;
    DWORD dwTotalPageFile;
    DWORD dwAvailPageFile;
    DWORD dwTotalVirtual;
    DWORD dwAvailVirtual;
};

// dwLength must be sizeof(MEMORYSTATUSEX) (64).
BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* status);

#define VER_PLATFORM_WIN32s 0
#define VER_PLATFORM_WIN32_WINDOWS 1
#define VER_PLATFORM_WIN32_NT 2

struct OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize; // 148
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
};

BOOL GetVersionExA(OSVERSIONINFOA* info);
DWORD GetVersion();

// Test hook: the status GlobalMemoryStatusEx answers (nullptr: the machine's own);
// `fail` makes the call fail.
void HostSetMemoryStatus(const MEMORYSTATUSEX* status, bool fail = false);
