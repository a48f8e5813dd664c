// The one way the kernel ends the process on purpose.
//
// KernelExit ends the program with the given code: through the C run-time exit, so the
// application's tear-down (registered with atexit) runs. Under test a process-wide hook
// replaces the exit: it receives the code and the text of the report and normally throws
// a FatalExit, which the test can catch and assert.
#pragma once

#include <stdexcept>
#include <string>

struct FatalExit : std::runtime_error {
    FatalExit(int exitCode, const std::string& reportText)
        : std::runtime_error(reportText), code(exitCode), text(reportText) {}
    int code;
    std::string text;
};

using KernelExitHook = void (*)(int code, const std::string& text);

// Installs the hook (nullptr removes it) and returns the previous one.
KernelExitHook SetKernelExitHook(KernelExitHook hook);
KernelExitHook GetKernelExitHook();

// Ends the program (or calls the hook). The text is what the report said; it is not
// printed here.
[[noreturn]] void KernelExit(int code, const std::string& text = std::string());

// Ends the process at once without running the tear-down again, after writing the text
// to stderr. For fatal ends during tear-down or on a thread other than the main one.
[[noreturn]] void KernelExitNow(int code, const std::string& text);

// Marks the calling thread as the kernel's main thread (done once at start-up; the
// first thread to ask is the main thread otherwise).
void MarkKernelMainThread();
bool IsKernelMainThread();
