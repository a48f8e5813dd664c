#include "winapi/Threads.h"

#include "winapi/LastError.h"

#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>

namespace {
// The pseudo handle of the calling thread.
const HANDLE kCurrentThread = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-2));
} // namespace

HANDLE GetCurrentThread() {
    return kCurrentThread;
}

BOOL SetThreadPriority(HANDLE thread, int priority) {
    if (thread != kCurrentThread) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (priority < THREAD_PRIORITY_LOWEST || priority > THREAD_PRIORITY_HIGHEST) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // A thread's nice value steps away from the process's (its main thread's, whose id is
    // the process id): higher priority, lower nice.
    errno = 0;
    const int processNice = getpriority(PRIO_PROCESS, static_cast<id_t>(getpid()));
    if (errno != 0 ||
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), processNice - priority) != 0) {
        SetLastError(HostErrorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}
