// Fatal ends under test: every KernelExit throws a FatalExit (installed by the test main).
#pragma once

#include "FatalError.h"
#include "KernelExit.h"

#include <gtest/gtest.h>
#include <string>

// Runs the statement and expects it to end the program with the code, the report text
// containing the given piece.
#define EXPECT_FATAL(statement, exitCode, textPiece)                                               \
    do {                                                                                           \
        bool zilCaught = false;                                                                    \
        try {                                                                                      \
            statement;                                                                             \
        } catch (const FatalExit& zilExit) {                                                       \
            zilCaught = true;                                                                      \
            EXPECT_EQ(zilExit.code, (exitCode));                                                   \
            EXPECT_NE(zilExit.text.find(textPiece), std::string::npos)                             \
                << "report text: " << zilExit.text;                                                \
        }                                                                                          \
        EXPECT_TRUE(zilCaught) << "expected a fatal end: " #statement;                             \
    } while (0)

// The opening of a numbered report's text, "Error <number>:".
inline std::string NumberedReport(FatalError number) {
    return "Error " + std::to_string(static_cast<int>(number)) + ":";
}

// The hook the test main installs; tests that replace it put it back.
void ThrowingExitHook(int code, const std::string& text);
