// The program run as a child process on the headless backend.
#include "ChildProcess.h"
#include "Sandbox.h"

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
    sandbox.WriteInstallFile("RESOURCE.WIN", "[Windows]\ntitle=Vexholt in Belmor\n");
    sandbox.WriteInstallFile("MORVEK.ERR", Sandbox::ReadFile(BELMOR_SOURCE_DIR "/data/MORVEK.ERR"));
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
