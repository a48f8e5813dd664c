// A program run as a child process, for the tests that need a real process end.
#pragma once

#include <string>
#include <vector>

struct ChildResult {
    int code = -1;   // the exit code; -1 when the program did not start or did not exit
    std::string err; // all it wrote to its error output
};

// Runs the program with the arguments and this process's environment until it ends; its
// standard output goes nowhere. A program still running after the time limit (seconds)
// is killed and counts as not exited, so a program that hangs fails the test instead of
// holding it.
ChildResult RunChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                            int timeLimitSeconds = 120);

// The path of the running program (to run it again as a child).
std::string ThisProgram();

// Set in the environment of a test program run as a child to try the SDL backend: its
// main then leaves the backend to the environment instead of making it headless.
inline constexpr const char* kSdlChildSwitch = "BELMOR_TEST_SDL_CHILD";
