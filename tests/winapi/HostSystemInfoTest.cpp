// The memory status of the machine.
#include "winapi/LastError.h"
#include "winapi/SystemInfo.h"

#include <gtest/gtest.h>
#include <unistd.h>

TEST(HostSystemInfo, TotalMemoryIsTheMachinesPhysicalMemory) {
    MEMORYSTATUSEX status{};
    // The caller must state the size of the structure before the call; one byte less is refused
    // below.
    status.dwLength = sizeof status;
    ASSERT_TRUE(GlobalMemoryStatusEx(&status));
    const long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    EXPECT_GT(status.ullTotalPhys, 0u);
    // Both factors are widened first, so the product cannot overflow a narrower type.
    EXPECT_EQ(static_cast<DWORDLONG>(pages) * static_cast<DWORDLONG>(pageSize),
              status.ullTotalPhys);
    EXPECT_LE(status.ullAvailPhys, status.ullTotalPhys);

    MEMORYSTATUSEX wrongSize{};
    wrongSize.dwLength = sizeof wrongSize - 1;
    // Cleared so that the error checked below must come from this call.
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(GlobalMemoryStatusEx(&wrongSize));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
}
