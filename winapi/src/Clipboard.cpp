/*
 * Keeps the clipboard text in a process-wide string under a lock and passes new text on to the
 * backend; reading uses that string alone.
 */
#include "winapi/Clipboard.h"

#include "HostInternal.h"

#include <mutex>

namespace {

std::mutex gLock;
std::string gText;

} // namespace

bool HostSetClipboardText(const char* text) {
    const std::string value = text != nullptr ? text : "";
    {
        std::lock_guard<std::mutex> guard(gLock);
        gText = value;
    }
    host::Backend& backend = host::TheBackend();
    return backend.SetClipboardText(value) || !backend.IsSdl();
}

std::string HostClipboardText() {
    std::lock_guard<std::mutex> guard(gLock);
    return gText;
}
