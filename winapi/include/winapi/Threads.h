// Threads: the calling thread's pseudo handle and its scheduling priority.
#pragma once

#include "winapi/WinTypes.h"

// Thread priorities, relative to the process's.
#define THREAD_PRIORITY_LOWEST (-2)
#define THREAD_PRIORITY_BELOW_NORMAL (-1)
#define THREAD_PRIORITY_NORMAL 0
#define THREAD_PRIORITY_ABOVE_NORMAL 1
#define THREAD_PRIORITY_HIGHEST 2

// The calling thread, as a pseudo handle that needs no closing.
HANDLE GetCurrentThread();
// Sets the priority of the calling thread (the only one it takes: ERROR_INVALID_HANDLE
// for any other handle). A thread below normal gives way to the process's other threads.
// A priority outside the ones above is ERROR_INVALID_PARAMETER; rising above the process
// may be refused (ERROR_ACCESS_DENIED).
BOOL SetThreadPriority(HANDLE thread, int priority);
