// Thread priorities: relative to the process, for the calling thread only.
#include "winapi/LastError.h"
#include "winapi/Threads.h"

#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

int NiceOf(pid_t id) {
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(id));
    EXPECT_EQ(0, errno);
    return nice;
}

// The largest nice value the host knows.
constexpr int kNiceMost = 19;

} // namespace

TEST(HostThreads, BelowNormalLowersTheCallingThreadOnlyAndOnlyOneStep) {
    const int processNice = NiceOf(getpid());
    const int mainThreadNice = NiceOf(gettid());
    int lowered = 0, loweredAgain = 0;
    BOOL first = FALSE, second = FALSE;
    HANDLE inThread = nullptr;
    // A thread of its own, since a lowered priority cannot be raised again unprivileged.
    std::thread worker([&] {
        inThread = GetCurrentThread();
        first = SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
        lowered = NiceOf(gettid());
        second = SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
        loweredAgain = NiceOf(gettid());
    });
    worker.join();
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(std::min(processNice + 1, kNiceMost), lowered);
    EXPECT_EQ(lowered, loweredAgain); // relative to the process, not to the thread's last
    EXPECT_EQ(mainThreadNice, NiceOf(gettid()));
    EXPECT_EQ(GetCurrentThread(), inThread); // one pseudo handle for every thread
}

TEST(HostThreads, OtherHandlesAndPrioritiesAreRefused) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(SetThreadPriority(nullptr, THREAD_PRIORITY_BELOW_NORMAL));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
    for (int priority : {THREAD_PRIORITY_LOWEST - 1, THREAD_PRIORITY_HIGHEST + 1}) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(SetThreadPriority(GetCurrentThread(), priority)) << priority;
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError()) << priority;
    }
}
