// The program run as a child process on the headless backend.
#include "ChildProcess.h"
#include "DemoInstall.h"
#include "KernelExit.h"
#include "Sandbox.h"
#include "Singletons.h"
#include "WinErrorMgr.h"

#include "winapi/Sync.h"
#include "winapi/SystemInfo.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Runs the program with the sandbox's environment (headless) and collects its stderr.
ChildResult RunProgram(const std::vector<std::string>& arguments) {
    setenv("BELMOR_BACKEND", "headless", 1);
    return RunChildProcess(std::string(BELMOR_BINARY_DIR) + "/belmorr", arguments);
}

} // namespace

TEST(StartupProcess, WithoutAConfigurationFileTheProgramEndsWithCodeOne) {
    Sandbox sandbox;
    ChildResult r = RunProgram({});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Can't open configuration file"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("RESOURCE.WIN.\nPlease run Setup."), std::string::npos) << r.err;
}

TEST(StartupProcess, ASecondCopyShowsTheBoxAndLeaves) {
    Sandbox sandbox;
    WriteDemoInstall(sandbox);
    HANDLE first = CreateMutexA(nullptr, TRUE, "MorvekMutex"); // the first copy's guard
    ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    ChildResult second = RunProgram({});
    EXPECT_EQ(second.code, 0);
    EXPECT_NE(second.err.find("[Morvek] Attempting to run multiple Morvek games!"),
              std::string::npos)
        << second.err;
    EXPECT_EQ(second.err.find("Loading"), std::string::npos);
    CloseHandle(first);
    ChildResult alone = RunProgram({});
    EXPECT_EQ(alone.code, 0) << alone.err;
    EXPECT_EQ(alone.err.find("Attempting"), std::string::npos) << alone.err;
}

namespace {
constexpr char kTearDownChild[] = "BELMOR_TEARDOWN_CHILD";

void FatalFromTearDown() {
    KernelErrorMgr::Fatal("%s", "A fatal report from the tear-down");
}
} // namespace

// The child of the test below (disabled in a normal run): a tear-down registered before the
// error reporter, as the application's is, reports a fatal error while the process exits.
TEST(TearDownChild, DISABLED_AFatalReportWhileExiting) {
    if (std::getenv(kTearDownChild) == nullptr)
        GTEST_SKIP();
    SetKernelExitHook(nullptr);
    std::atexit(FatalFromTearDown);
    gErrorMgr = new ("Test", __LINE__) WinErrorMgr();
    std::exit(0);
}

TEST(StartupProcess, AFatalReportDuringTheTearDownShowsThePanicTextAndEndsWith255) {
    setenv(kTearDownChild, "1", 1);
    ChildResult r = RunChildProcess(
        "/proc/self/exe", {"--gtest_filter=TearDownChild.*", "--gtest_also_run_disabled_tests"});
    unsetenv(kTearDownChild);
    EXPECT_EQ(r.code, 255) << r.err;
    EXPECT_NE(r.err.find("A fatal report from the tear-down"), std::string::npos) << r.err;
}
