/*
 * Reads and edits INI-style text files through the private profile calls. Load turns a file into
 * parsed lines that also keep their original text, so Save can write untouched lines back with
 * their spacing and comments. The reading calls search those lines, while
 * WritePrivateProfileStringA loads the file, changes the lines and saves them all. While a
 * ProfileReadBatch is alive, the readers share one cached parse; saving drops it.
 */
#include "winapi/Profile.h"

#include "winapi/HostIo.h"
#include "winapi/HostMemoryFiles.h"
#include "winapi/HostPath.h"
#include "winapi/LastError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char* kBlanks = " \t";

// The result is a view into the caller's text, which must outlive it. Text of blanks alone gives
// an empty view.
std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(kBlanks);
    if (b == std::string_view::npos)
        return {};
    size_t e = s.find_last_not_of(kBlanks);
    return s.substr(b, e - b + 1);
}

// One line of the file as it stands, with what it declares.
struct Line {
    // Save writes this text and nothing else, so a changed name or value reaches the disk only
    // through a new Parse.
    std::string text;
    enum Kind { Other, Section, Entry } kind = Other;
    std::string name;  // section name or key
    std::string value; // entry value (quotes removed)
};

// Classifies a line by its first non-blank character. Comments, blank lines and text without an
// equals sign stay Other, so they are kept on saving but not found by lookups.
Line Parse(std::string text) {
    Line line;
    std::string_view t = Trim(text);
    if (!t.empty() && t[0] == '[') {
        size_t close = t.find(']');
        line.kind = Line::Section;
        // Without a closing bracket the name runs to the end of the line. For "[Main]" close is 5,
        // so 4 characters are taken from index 1.
        line.name = Trim(t.substr(1, close == std::string_view::npos ? t.npos : close - 1));
    } else if (!t.empty() && t[0] != ';') {
        // The first equals sign splits the line, so "a=b=c" gives key "a" and value "b=c".
        size_t eq = t.find('=');
        if (eq != std::string_view::npos) {
            line.kind = Line::Entry;
            line.name = Trim(t.substr(0, eq));
            std::string_view v = Trim(t.substr(eq + 1));
            // Takes off one pair of matching quotes. The size check keeps a lone quote from
            // counting as both ends.
            if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
                v = v.substr(1, v.size() - 2);
            line.value = v;
        }
    }
    // Moved last, because t and the views cut from it point into text until here.
    line.text = std::move(text);
    return line;
}

struct Profile {
    std::vector<Line> lines;
    std::string path;
    // Set once the source could be opened. Save then carries over the old file's permissions.
    bool exists = false;
};

// A failure yields a profile without lines and with exists false. Writers skip files served from
// memory, so they edit what is on disk.
Profile Load(LPCSTR fileName, bool forWriting) {
    Profile p;
    if (fileName == nullptr ||
        !HostResolvePath(fileName, p.path,
                         forWriting ? HostPathUse::Create : HostPathUse::Existing))
        return p;
    std::string served;
    const bool inMemory = !forWriting && HostFindMemoryFile(p.path, &served);
    std::istringstream memory(served);
    std::ifstream file;
    if (!inMemory) {
        // Only a regular file is read: a pipe in its place would hold the program.
        struct stat st;
        if (stat(p.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            return p;
        file.open(p.path, std::ios::binary);
    }
    std::istream& in = inMemory ? static_cast<std::istream&>(memory) : file;
    if (!in)
        return p;
    p.exists = true;
    std::string text;
    while (std::getline(in, text)) {
        // The file is read in binary mode, so CRLF endings leave a carriage return here. Save puts
        // CRLF after every line, also where the file had a bare line feed.
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        p.lines.push_back(Parse(std::move(text)));
    }
    return p;
}

// The file last read by the reading calls while a read batch is open, kept while it is
// the same file with the same size and modification time.
struct CachedProfile {
    // The name as the caller passed it, not the resolved path.
    std::string name;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    std::shared_ptr<const Profile> profile;
};
// Guards both gCache and gBatchDepth.
std::mutex gCacheLock;
CachedProfile gCache;
int gBatchDepth = 0;

// A file that cannot be resolved or examined with stat is loaded afresh each time, as there is
// nothing to check a cached copy against. The shared pointer keeps a parse alive for its reader
// even after the cache has moved on.
std::shared_ptr<const Profile> LoadForReading(LPCSTR fileName) {
    std::string path;
    struct stat st;
    if (fileName == nullptr || !HostResolvePath(fileName, path) || stat(path.c_str(), &st) != 0)
        return std::make_shared<const Profile>(Load(fileName, false));
    std::lock_guard<std::mutex> guard(gCacheLock);
    if (gBatchDepth == 0)
        return std::make_shared<const Profile>(Load(fileName, false));
    // Device and inode reveal a file replaced by rename, as Save does it; size and time reveal one
    // changed in place.
    if (gCache.profile && gCache.name == fileName && gCache.device == st.st_dev &&
        gCache.inode == st.st_ino && gCache.size == st.st_size &&
        gCache.modified.tv_sec == st.st_mtim.tv_sec &&
        gCache.modified.tv_nsec == st.st_mtim.tv_nsec)
        return gCache.profile;
    gCache = CachedProfile{fileName,   st.st_dev,
                           st.st_ino,  st.st_size,
                           st.st_mtim, std::make_shared<const Profile>(Load(fileName, false))};
    return gCache.profile;
}

void ForgetCachedProfile() {
    std::lock_guard<std::mutex> guard(gCacheLock);
    gCache = CachedProfile{};
}

// Calls fn(index, line) for each entry line of every section with the name.
template <class F> void ForEntries(const Profile& p, std::string_view section, F fn) {
    // Set anew at each header, so repeated sections of one name act as one. Entries before the
    // first header belong to no section.
    bool inside = false;
    for (size_t i = 0; i < p.lines.size(); ++i) {
        const Line& l = p.lines[i];
        if (l.kind == Line::Section)
            inside = HostEqualNoCase(l.name, section);
        else if (inside && l.kind == Line::Entry)
            fn(i, l);
    }
}

// The first matching entry wins; later duplicates are ignored.
std::optional<std::string> Find(const Profile& p, std::string_view section, std::string_view key) {
    std::optional<std::string> found;
    ForEntries(p, section, [&](size_t, const Line& l) {
        if (!found && HostEqualNoCase(l.name, key))
            found = l.value;
    });
    return found;
}

// Cuts the text to size - 1 characters, adds the zero and returns the length without it: "abcdef"
// with size 4 gives "abc" and 3.
DWORD CopyOut(std::string_view text, LPSTR buffer, DWORD size) {
    if (buffer == nullptr || size == 0)
        return 0;
    size_t n = std::min<size_t>(text.size(), size - 1);
    if (n > 0)
        std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}

// A list of names, each ended by a zero, the list by another; cut lists end with two
// zeros within the buffer and answer size - 2.
DWORD CopyList(const std::vector<std::string>& names, LPSTR buffer, DWORD size) {
    if (buffer == nullptr || size == 0)
        return 0;
    std::string all;
    for (const std::string& n : names) {
        all += n;
        all += '\0';
    }
    // The names "ab" and "c" take 5 bytes with their zeros, so size 6 is enough and the answer is
    // 5. The count includes each name's zero but not the final one.
    if (all.size() + 1 <= size) {
        if (!all.empty())
            std::memcpy(buffer, all.data(), all.size());
        buffer[all.size()] = '\0';
        return static_cast<DWORD>(all.empty() ? 0 : all.size());
    }
    if (size == 1) {
        buffer[0] = '\0';
        return 0;
    }
    // With the same names and size 4, "ab" is copied, two zeros follow and the answer is 2.
    if (size > 2)
        std::memcpy(buffer, all.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

bool Save(const Profile& p) {
    ForgetCachedProfile();
    // The temporary file shares the target's folder because rename cannot cross file systems.
    // Without a slash, npos + 1 wraps to 0 and the folder is empty, meaning the current directory.
    std::string folder = p.path.substr(0, p.path.rfind('/') + 1);
    std::string temp = folder + ".profile-XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) {
        SetLastError(HostErrorFromErrno(errno));
        return false;
    }
    struct stat st;
    // mkstemp gives access to the owner alone, so the old file's permission bits are copied, or
    // 0644 is set for a new file.
    fchmod(fd, p.exists && stat(p.path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
    std::string data;
    for (const Line& l : p.lines) {
        data += l.text;
        data += "\r\n";
    }
    bool ok = HostWriteAll(fd, data.data(), data.size()) == static_cast<ssize_t>(data.size());
    if (close(fd) != 0)
        ok = false;
    // The new text replaces the file in one step, so a failed write never leaves half a
    // file behind.
    if (!ok || rename(temp.c_str(), p.path.c_str()) != 0) {
        SetLastError(HostErrorFromErrno(errno));
        unlink(temp.c_str());
        return false;
    }
    return true;
}

} // namespace

// Batches may nest or overlap across threads; the cache lasts until the last one ends.
ProfileReadBatch::ProfileReadBatch() {
    std::lock_guard<std::mutex> guard(gCacheLock);
    ++gBatchDepth;
}

ProfileReadBatch::~ProfileReadBatch() {
    std::lock_guard<std::mutex> guard(gCacheLock);
    if (--gBatchDepth == 0)
        gCache = CachedProfile{};
}

// A null section lists the section names, and a null key lists the keys of the section. A file
// that cannot be loaded acts like an empty one, so the default comes back.
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                               DWORD size, LPCSTR fileName) {
    const std::shared_ptr<const Profile> loaded = LoadForReading(fileName);
    const Profile& p = *loaded;
    if (section == nullptr) {
        std::vector<std::string> names;
        for (const Line& l : p.lines)
            if (l.kind == Line::Section)
                names.push_back(l.name);
        return CopyList(names, buffer, size);
    }
    if (key == nullptr) {
        std::vector<std::string> names;
        ForEntries(p, section, [&](size_t, const Line& l) { names.push_back(l.name); });
        return CopyList(names, buffer, size);
    }
    if (std::optional<std::string> value = Find(p, section, key))
        return CopyOut(*value, buffer, size);
    std::string_view def = defaultValue ? defaultValue : "";
    // Trailing spaces are dropped from the default, but tabs are kept. A default of spaces alone
    // becomes empty.
    size_t end = def.find_last_not_of(' ');
    return CopyOut(end == std::string_view::npos ? std::string_view() : def.substr(0, end + 1),
                   buffer, size);
}

// Reads digits after an optional minus and stops at the first other character: "12abc" gives 12.
// An entry without leading digits gives 0; the default is for missing entries.
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
    if (section == nullptr || key == nullptr)
        return static_cast<UINT>(defaultValue);
    const std::shared_ptr<const Profile> loaded = LoadForReading(fileName);
    const Profile& p = *loaded;
    std::optional<std::string> value = Find(p, section, key);
    if (!value)
        return static_cast<UINT>(defaultValue);
    const std::string& v = *value;
    size_t i = 0;
    bool negative = !v.empty() && v[0] == '-';
    if (negative)
        ++i;
    uint32_t n = 0; // wraps like the 32-bit value it is
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i)
        n = n * 10u + static_cast<uint32_t>(v[i] - '0');
    // The unsigned negation gives the two's complement pattern: "-5" returns 0xFFFFFFFB.
    return negative ? 0u - n : n;
}

// A null key removes the whole section and a null value removes one key; removing a key that is
// absent succeeds without a save.
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    if (section == nullptr || fileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Profile p = Load(fileName, true);
    if (p.path.empty())
        return FALSE;
    if (key == nullptr) {
        // Remove the section lines and everything up to the next section.
        std::vector<Line> kept;
        bool inside = false;
        for (Line& l : p.lines) {
            if (l.kind == Line::Section)
                inside = HostEqualNoCase(l.name, section);
            if (!inside)
                kept.push_back(std::move(l));
        }
        p.lines = std::move(kept);
        // Without a file there are no lines either, so the call succeeds and does not create an
        // empty file.
        return (p.exists || !p.lines.empty()) ? (Save(p) ? TRUE : FALSE) : TRUE;
    }
    // Find the key's line and the last line of the section that holds something.
    std::optional<size_t> keyLine, sectionEnd;
    bool inside = false;
    for (size_t i = 0; i < p.lines.size(); ++i) {
        const Line& l = p.lines[i];
        if (l.kind == Line::Section) {
            inside = HostEqualNoCase(l.name, section);
            if (inside)
                sectionEnd = i;
        } else if (inside) {
            if (l.kind == Line::Entry && !keyLine && HostEqualNoCase(l.name, key))
                keyLine = i;
            // Blank lines do not move sectionEnd, so a new key goes before the gap that parts two
            // sections. With the header at index 3, a key at 4 and a blank at 5, the new line is
            // inserted at 5. If the section occurs twice, the last one gets it.
            if (!Trim(l.text).empty())
                sectionEnd = i;
        }
    }
    if (value == nullptr) {
        if (!keyLine)
            return TRUE;
        // Removes the first match, the same entry that Find returns.
        p.lines.erase(p.lines.begin() + static_cast<std::ptrdiff_t>(*keyLine));
        return Save(p) ? TRUE : FALSE;
    }
    if (keyLine) {
        // The key keeps the spelling it has in the file.
        p.lines[*keyLine] = Parse(p.lines[*keyLine].name + "=" + value);
        return Save(p) ? TRUE : FALSE;
    }
    Line entry = Parse(std::string(key) + "=" + value);
    if (sectionEnd) {
        p.lines.insert(p.lines.begin() + static_cast<std::ptrdiff_t>(*sectionEnd + 1),
                       std::move(entry));
    } else {
        // Sets a new section off with a blank line, unless the file is empty or already ends with
        // one.
        if (!p.lines.empty() && !Trim(p.lines.back().text).empty())
            p.lines.push_back(Parse(""));
        p.lines.push_back(Parse("[" + std::string(section) + "]"));
        p.lines.push_back(std::move(entry));
    }
    return Save(p) ? TRUE : FALSE;
}
