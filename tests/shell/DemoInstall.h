// The built program and the demo installation, for the tests that run the program as a
// child process.
#pragma once

#include "ChildProcess.h"
#include "Sandbox.h"

#include <gtest/gtest.h>
#include <string>

inline const std::string& ProgramPath() {
    static const std::string path = std::string(BELMOR_BINARY_DIR) + "/belmorr";
    return path;
}

// Writes the demo installation into the sandbox's install folder with the writer the run
// command uses.
inline void WriteDemoInstall(const Sandbox& box) {
    const ChildResult made =
        RunChildProcess(std::string(BELMOR_BINARY_DIR) + "/mkdata", {box.InstallDir().string()});
    ASSERT_EQ(made.code, 0) << made.err;
}
