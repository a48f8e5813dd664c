/*
 * Expands %NAME% references against a short built-in list of names, each mapped to a host folder
 * from the environment or a default.
 */
#include "winapi/Environment.h"

#include "winapi/HostPath.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// An environment folder: absolute values only, without a trailing separator.
bool Folder(const char* name, std::string& out) {
    const char* v = std::getenv(name);
    if (v == nullptr || v[0] != '/')
        return false;
    out = v;
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return true;
}

bool Lookup(std::string_view name, std::string& out) {
    if (HostEqualNoCase(name, "TEMP") || HostEqualNoCase(name, "TMP")) {
        if (!Folder("XDG_RUNTIME_DIR", out) && !Folder("TMPDIR", out))
            out = "/tmp";
        return true;
    }
    if (HostEqualNoCase(name, "APPDATA")) {
        if (Folder("XDG_DATA_HOME", out))
            return true;
        if (!Folder("HOME", out))
            return false;
        out += "/.local/share";
        return true;
    }
    return false;
}

} // namespace

// Returns the length needed with the terminator, copied or not; a buffer that is too small is left
// untouched. With XDG_RUNTIME_DIR unset and TMPDIR=/var/tmp/, "%TEMP%\a" becomes "/var/tmp\a" and
// the result is 11.
DWORD ExpandEnvironmentStringsA(LPCSTR source, LPSTR destination, DWORD size) {
    if (source == nullptr)
        return 0;
    std::string_view s = source;
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        size_t close = s[i] == '%' ? s.find('%', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += s[i++];
            continue;
        }
        std::string value;
        if (Lookup(s.substr(i + 1, close - i - 1), value))
            out += value;
        else
            out += s.substr(i, close - i + 1); // unknown names stay as written
        // The closing % is passed even for an unknown name, so it cannot open another reference:
        // "%X%TEMP%" stays as written.
        i = close + 1;
    }
    DWORD needed = static_cast<DWORD>(out.size() + 1);
    if (destination != nullptr && size >= needed)
        std::memcpy(destination, out.c_str(), needed);
    return needed;
}
