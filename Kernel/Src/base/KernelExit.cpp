/*
 * Ends the process through std::exit, which runs the atexit handlers, or through std::_Exit, which
 * skips them; both call an installed hook first, and the hook may leave by throwing.
 */
#include "KernelExit.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {
std::atomic<KernelExitHook> gExitHook{nullptr};
// Starts as the thread that runs static initialisation; it is not atomic, so mark before other
// threads ask.
std::thread::id gMainThread = std::this_thread::get_id();
} // namespace

KernelExitHook SetKernelExitHook(KernelExitHook hook) {
    return gExitHook.exchange(hook);
}

KernelExitHook GetKernelExitHook() {
    return gExitHook.load();
}

void KernelExit(int code, const std::string& text) {
    if (KernelExitHook hook = gExitHook.load()) {
        hook(code, text);
        // A hook that returns still ends the program: nothing after a fatal end may run.
    }
    std::fflush(nullptr);
    std::exit(code);
}

void KernelExitNow(int code, const std::string& text) {
    if (KernelExitHook hook = gExitHook.load())
        hook(code, text);
    if (!text.empty()) {
        std::fputs(text.c_str(), stderr);
        std::fputc('\n', stderr);
    }
    // std::_Exit need not flush open streams, so it is done here.
    std::fflush(nullptr);
    std::_Exit(code);
}

void MarkKernelMainThread() {
    gMainThread = std::this_thread::get_id();
}

bool IsKernelMainThread() {
    return std::this_thread::get_id() == gMainThread;
}
