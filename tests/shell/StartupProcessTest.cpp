// The program run as a child process on the headless backend.
#include "Sandbox.h"

#include "winapi/Sync.h"
#include "winapi/SystemInfo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct ChildResult {
    int code = -1;
    std::string err;
};

// Runs the program with the sandbox's environment (headless) and collects its stderr.
ChildResult RunProgram(const std::vector<std::string>& arguments) {
    std::string program = std::string(BELMOR_BINARY_DIR) + "/belmorr";
    std::vector<char*> argv;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    setenv("BELMOR_BACKEND", "headless", 1);
    pid_t pid;
    ChildResult result;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return result;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        result.err.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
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
