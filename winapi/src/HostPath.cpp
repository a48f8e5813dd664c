/*
 * Turns the Windows-style names a program uses into paths on a case-sensitive host, and matches
 * wildcard patterns. HostResolvePath picks a base folder, splits the rest into parts, tries the
 * memory files and then walks the disk one part at a time, adopting the spelling found there.
 * Failures set the last error and leave the output string alone.
 */
#include "winapi/HostPath.h"

#include "winapi/HostMemoryFiles.h"
#include "winapi/LastError.h"

#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

char HostLowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char HostUpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool HostEqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (HostLowerAscii(a[i]) != HostLowerAscii(b[i]))
            return false;
    return true;
}

namespace {

std::string WithSlash(std::string path) {
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

std::string AbsoluteFolder(const std::string& path) {
    if (!path.empty() && path[0] == '/')
        return WithSlash(path);
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) == nullptr)
        return WithSlash(path);
    // A relative path is placed under the current folder. The closing slash lets callers append a
    // name directly.
    return WithSlash(WithSlash(cwd) + path);
}

// Looks for an entry of the folder named like name; an exact match wins, else the first
// match ignoring case in byte order (so the choice does not depend on the folder order).
bool FindEntry(const std::string& folder, const std::string& name, std::string& found) {
    struct stat st;
    // lstat accepts the entry itself, so a link with a missing target still counts as found.
    if (lstat((folder + name).c_str(), &st) == 0) {
        found = name;
        return true;
    }
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return false;
    bool any = false;
    while (dirent* e = readdir(dir)) {
        std::string_view entry = e->d_name;
        if (entry == "." || entry == "..")
            continue;
        // For the name "data" with entries "Data" and "DATA", "DATA" is kept, as its second byte
        // is lower.
        if (HostEqualNoCase(entry, name) && (!any || entry < found)) {
            found = entry;
            any = true;
        }
    }
    closedir(dir);
    return any;
}

} // namespace

std::string HostProgramFolder() {
    char buffer[PATH_MAX];
    // readlink writes no terminator; the length n bounds the string instead.
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return AbsoluteFolder(".");
    std::string path(buffer, static_cast<size_t>(n));
    // Cuts after the last slash, so the folder keeps it as HostResolvePath expects of a base.
    return path.substr(0, path.rfind('/') + 1);
}

std::string HostInstallFolder() {
    const char* env = std::getenv("BELMOR_INSTALL_DIR");
    if (env != nullptr && *env != '\0')
        return AbsoluteFolder(env);
    return HostProgramFolder();
}

bool HostResolvePath(std::string_view name, std::string& out, HostPathUse use) {
    std::string base;
    size_t pos = 0;
    if (!name.empty() && name[0] == '/') {
        base = "/";
    } else if (name.size() >= 2 && name[1] == ':' &&
               ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
        char drive = HostLowerAscii(name[0]);
        if (drive == 'a' || drive == 'b') {
            SetLastError(ERROR_PATH_NOT_FOUND);
            return false;
        }
        // Every drive letter but a and b means the install folder, so "C:\DATA\X.DAT" and
        // "D:DATA\X.DAT" both become DATA/X.DAT below it.
        base = HostInstallFolder();
        pos = 2;
    } else if (name.size() >= 2 && name[0] == '\\' && HostIsSeparator(name[1])) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    } else {
        base = HostInstallFolder();
    }

    std::vector<std::string> parts;
    while (pos < name.size()) {
        size_t end = pos;
        while (end < name.size() && !HostIsSeparator(name[end]))
            ++end;
        std::string_view part = name.substr(pos, end - pos);
        // ".." is worked out on the text alone, before the disk is looked at, and at the top it is
        // dropped: "A\..\..\B" leaves just "B".
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        pos = end + 1;
    }

    std::string path = base;
    if (!parts.empty()) {
        // Served files are tried first and so take precedence over a file on disk. On a match, out
        // receives the path as it was stored, not as spelled in the name.
        std::string served = base;
        for (size_t i = 0; i < parts.size(); ++i)
            served += (i > 0 ? "/" : "") + parts[i];
        if (HostFindMemoryFile(served, nullptr, &out))
            return true;
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string found;
        bool last = i + 1 == parts.size();
        if (!FindEntry(path, parts[i], found)) {
            // With Create, the last part may be missing and keeps the caller's spelling. The
            // folders before it must exist in either use, and a missing one gives
            // ERROR_PATH_NOT_FOUND.
            if (!(last && use == HostPathUse::Create)) {
                SetLastError(last ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
                return false;
            }
            found = parts[i];
        }
        path += found;
        if (!last)
            path += '/';
    }
    // A name with no parts, such as "C:\", yields the base without its closing slash; the root "/"
    // stays as it is.
    if (path.size() > 1 && path.back() == '/')
        path.pop_back();
    out = std::move(path);
    return true;
}

bool HostPathExists(std::string_view name) {
    std::string path;
    return HostResolvePath(name, path);
}

bool HostHasWildcards(std::string_view name) {
    return name.find_first_of("*?") != std::string_view::npos;
}

bool HostWildcardMatch(std::string_view pattern, std::string_view name) {
    // match[i][j]: pattern from i matches name from j; filled from the ends backwards.
    const size_t P = pattern.size(), N = name.size(), W = N + 1;
    const bool hasDot = name.find('.') != std::string_view::npos;
    std::vector<char> match((P + 1) * W, 0);
    match[P * W + N] = 1;
    // Each cell needs the row of the next pattern character, and '*' also needs the cell to its
    // right, so both loops run downwards. The extra column stands for the end of the name.
    for (size_t i = P; i-- > 0;) {
        char p = pattern[i];
        for (size_t j = N + 1; j-- > 0;) {
            bool atEnd = j == N;
            bool m = false;
            if (p == '*') {
                // '*' either matches nothing and gives way to the rest of the pattern, or takes
                // one character and stays.
                m = match[(i + 1) * W + j] || (!atEnd && match[i * W + j + 1]);
            } else if (p == '?') {
                m = (!atEnd && match[(i + 1) * W + j + 1]) ||
                    ((atEnd || name[j] == '.') && match[(i + 1) * W + j]);
            } else if (p == '.') {
                // A dot in the pattern may match the end of a name that has no dot, which lets
                // "*.*" match "README".
                m = (!atEnd && name[j] == '.' && match[(i + 1) * W + j + 1]) ||
                    (atEnd && !hasDot && match[(i + 1) * W + j]);
            } else {
                m = !atEnd && HostLowerAscii(p) == HostLowerAscii(name[j]) &&
                    match[(i + 1) * W + j + 1];
            }
            match[i * W + j] = m;
        }
    }
    return match[0] != 0;
}
