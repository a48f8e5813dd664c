/*
 * Sends debug text to an atomically held sink if one is set, otherwise to stderr, flushed at once;
 * null is ignored.
 */
#include "winapi/DebugString.h"

#include <atomic>
#include <cstdio>

namespace {
std::atomic<HostDebugStringSink> sink{nullptr};
}

void OutputDebugStringA(LPCSTR text) {
    if (text == nullptr)
        return;
    if (HostDebugStringSink s = sink.load()) {
        s(text);
        return;
    }
    std::fputs(text, stderr);
    std::fflush(stderr);
}

void HostSetDebugStringSink(HostDebugStringSink s) {
    sink.store(s);
}
