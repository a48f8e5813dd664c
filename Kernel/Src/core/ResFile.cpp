// File access of the resource side over the host's files. DOS names are turned into
// host paths here: backslashes become slashes, a drive prefix ("C:", "CD:") names the
// install folder, and every component is found without regard to letter case.
#include "ResFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Folds only the ASCII letters, whatever the locale; other bytes must match exactly.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (Lower(a[k]) != Lower(b[k]))
            return false;
    return true;
}

// Wildcard match without regard to case: '*' any run, '?' one character.
bool WildMatch(std::string_view pattern, std::string_view name) {
    // star is the place of the last '*' and mark the end of the run it covers. On a mismatch that
    // run grows by one character and matching resumes behind the star. For "*.pat" and "a.b.pat"
    // the run first stops at "a", fails at 'b' against 'p', and grows to "a.b", after which the
    // rest fits.
    size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may only be stars, each standing for an
    // empty run.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// An unset or empty variable means the current folder.
std::string InstallFolder() {
    const char* dir = std::getenv("BELMOR_INSTALL_DIR");
    return dir != nullptr && *dir != 0 ? std::string(dir) : std::string(".");
}

// The entry of dir whose name equals part without regard to case ("" when none).
std::string FindEntry(const std::string& dir, const std::string& part) {
    // The exact spelling is tried first. That saves reading the folder and decides between entries
    // that differ only in case.
    struct stat st;
    if (::stat((dir + "/" + part).c_str(), &st) == 0)
        return part;
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr)
        return std::string();
    std::string found;
    while (dirent* e = ::readdir(d)) {
        if (SameNoCase(e->d_name, part)) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

// The host path of a DOS name; components that exist in another letter case are
// replaced by their names on disk.
std::string HostPath(std::string_view name) {
    // With "." as install folder, "C:\DATA\A.TXT" becomes "./data/a.txt" if the disk holds the
    // names in lower case.
    std::string s(name);
    std::replace(s.begin(), s.end(), '\\', '/');
    std::string path; // resolved so far; empty = the current folder
    if (s.size() >= 3 && SameNoCase(s.substr(0, 3), "cd:")) {
        path = InstallFolder();
        s.erase(0, 3);
    } else if (s.size() >= 2 && s[1] == ':') {
        path = InstallFolder();
        s.erase(0, 2);
    } else if (!s.empty() && s[0] == '/') {
        path = "/";
    }
    size_t at = 0;
    while (at < s.size()) {
        size_t next = s.find('/', at);
        if (next == std::string::npos)
            next = s.size();
        const std::string part = s.substr(at, next - at);
        at = next + 1;
        // Empty parts come from doubled slashes and from the slash behind a drive prefix, so
        // "C:\X" and "C:X" lead to the same place.
        if (part.empty() || part == ".")
            continue;
        std::string found = part == ".." ? part : FindEntry(path.empty() ? "." : path, part);
        // A component that is not found keeps its given spelling, so a path comes back for missing
        // files too.
        if (found.empty())
            found = part;
        path = path.empty() ? found : path == "/" ? "/" + found : path + "/" + found;
    }
    return path.empty() ? std::string(".") : path;
}

// The lock and the map are function statics, built on first use, so they work even while other
// globals are being constructed. Settings must only be touched with this lock held, as the
// ResConfig functions do.
std::mutex& SettingsLock() {
    static std::mutex lock;
    return lock;
}

std::map<std::string, std::vector<std::string>>& Settings() {
    static std::map<std::string, std::vector<std::string>> values;
    return values;
}

// Keys are stored and looked up in lower case, which makes them independent of case.
std::string KeyOf(const char* key) {
    std::string k(key);
    for (char& c : k)
        c = Lower(c);
    return k;
}

} // namespace

// Only regular files are opened; a folder could otherwise be opened for reading as well. The
// caller owns the descriptor and gives it back through ResFileClose.
int ResFileOpen(const std::string& name) {
    if (name.empty())
        return -1;
    const std::string path = HostPath(name);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

// pread takes its own offset and leaves the file position alone, so readers sharing a descriptor
// do not disturb one another. A result below count means the end of the file; an error gives -1
// even if some bytes have already arrived.
int64_t ResFileReadAt(int fd, void* buffer, uint64_t count, int64_t offset) {
    if (fd < 0 || offset < 0)
        return -1;
    uint64_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd, static_cast<char*>(buffer) + done, count - done,
                                  static_cast<off_t>(offset + static_cast<int64_t>(done)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += static_cast<uint64_t>(n);
    }
    return static_cast<int64_t>(done);
}

int64_t ResFileLength(int fd) {
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return -1;
    return static_cast<int64_t>(st.st_size);
}

int ResFileClose(int fd) {
    return fd < 0 ? -1 : ::close(fd);
}

// Wildcards work only in the last component; the folder before it goes through HostPath. The names
// returned carry no folder.
std::vector<std::string> ResFileList(const std::string& pattern) {
    std::string s = pattern;
    std::replace(s.begin(), s.end(), '\\', '/');
    const size_t cut = s.rfind('/');
    // Swapping the slashes keeps the length, so cut is valid in pattern as well.
    const std::string folder = cut == std::string::npos ? std::string() : pattern.substr(0, cut);
    const std::string wild = cut == std::string::npos ? s : s.substr(cut + 1);
    const std::string dir = folder.empty() ? std::string(".") : HostPath(folder);
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr)
        return names;
    while (dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n == "." || n == ".." || !WildMatch(wild, n))
            continue;
        struct stat st;
        if (::stat((dir + "/" + n).c_str(), &st) == 0 && S_ISREG(st.st_mode))
            names.push_back(n);
    }
    ::closedir(d);
    // readdir promises no order. Sorting gives callers such as ScanPatchDirs, where the first hit
    // counts, the same result on each run.
    std::sort(names.begin(), names.end());
    return names;
}

// The separators stay with the parts, so joining the four restores the path: "C:\DATA\A.TXT" gives
// "C:", "\DATA\", "A" and ".TXT".
void ResSplitPath(std::string_view path, std::string& drive, std::string& dir, std::string& name,
                  std::string& ext) {
    drive.clear();
    if (path.size() >= 3 && SameNoCase(path.substr(0, 3), "cd:")) {
        drive = std::string(path.substr(0, 3));
        path.remove_prefix(3);
    } else if (path.size() >= 2 && path[1] == ':') {
        drive = std::string(path.substr(0, 2));
        path.remove_prefix(2);
    }
    const size_t slash = path.find_last_of("\\/");
    const size_t nameAt = slash == std::string_view::npos ? 0 : slash + 1;
    dir = std::string(path.substr(0, nameAt));
    std::string_view rest = path.substr(nameAt);
    const size_t dot = rest.rfind('.');
    // Without a dot the count is npos, which takes the whole name.
    name = std::string(rest.substr(0, dot));
    ext = dot == std::string_view::npos ? std::string() : std::string(rest.substr(dot));
}

// A missing key and an index out of range both give an empty string; ResConfigCount tells them
// from a value that is empty. The result is a copy, so it stays valid after the lock is released.
std::string ResConfigString(const char* key, int index) {
    std::lock_guard<std::mutex> hold(SettingsLock());
    auto it = Settings().find(KeyOf(key));
    if (it == Settings().end() || index < 0 || static_cast<size_t>(index) >= it->second.size())
        return std::string();
    return it->second[index];
}

int ResConfigCount(const char* key) {
    std::lock_guard<std::mutex> hold(SettingsLock());
    auto it = Settings().find(KeyOf(key));
    return it == Settings().end() ? 0 : static_cast<int>(it->second.size());
}

// Replaces the whole list of the key, or adds the key.
void ResConfigSet(const char* key, std::vector<std::string> values) {
    std::lock_guard<std::mutex> hold(SettingsLock());
    Settings()[KeyOf(key)] = std::move(values);
}

void ResConfigClear() {
    std::lock_guard<std::mutex> hold(SettingsLock());
    Settings().clear();
}
