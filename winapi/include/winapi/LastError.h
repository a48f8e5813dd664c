// The calling thread's last error code (ERROR_* in WinTypes.h), set by the host calls
// that fail.
#pragma once

#include "winapi/WinTypes.h"

DWORD GetLastError();
void SetLastError(DWORD error);

// The Windows error that stands for a C library errno value.
DWORD HostErrorFromErrno(int error);
