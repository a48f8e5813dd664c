// Critical sections (recursive, as the system's are) and named mutexes. A named mutex
// that stands for a single-instance guard is a lock file in the scratch folder, so it
// is seen by every process of the user: a second process that creates the same name
// gets a handle and ERROR_ALREADY_EXISTS from GetLastError.
#pragma once

#include "winapi/Handles.h"
#include "winapi/WinTypes.h"

struct CRITICAL_SECTION {
    alignas(16) unsigned char storage[64];
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;

void InitializeCriticalSection(CRITICAL_SECTION* section);
void DeleteCriticalSection(CRITICAL_SECTION* section);
void EnterCriticalSection(CRITICAL_SECTION* section);
BOOL TryEnterCriticalSection(CRITICAL_SECTION* section);
void LeaveCriticalSection(CRITICAL_SECTION* section);

HANDLE CreateMutexA(const void* securityAttributes, BOOL initialOwner, LPCSTR name);
BOOL ReleaseMutex(HANDLE mutex);
// Closed with CloseHandle (Handles.h).
