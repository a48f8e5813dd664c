// Main of every test program: fatal ends (presentation failures included) become
// exceptions, the backend is headless, the clock is virtual, the calling thread is the kernel's
// main thread and the tracked allocator has its pools.
#include "ChildProcess.h"
#include "FatalHook.h"
#include "FramePresentation.h"
#include "TrackedAlloc.h"

#include "winapi/HostClock.h"

#include <cstdlib>
#include <gtest/gtest.h>

void ThrowingExitHook(int code, const std::string& text) {
    throw FatalExit(code, text);
}

int main(int argc, char** argv) {
    // Headless, except in the child process a test starts to try the SDL backend.
    if (std::getenv(kSdlChildSwitch) == nullptr)
        setenv("BELMOR_BACKEND", "headless", 1);
    SetKernelExitHook(ThrowingExitHook);
    SetPresentationFatalEnd(KernelExitNow);
    HostClockSetVirtual(true);
    MarkKernelMainThread();
    TrackedAllocUsePrivatePools();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
