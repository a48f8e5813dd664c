/*
 * Rewrites a program's Windows-style file names into Linux paths inside a small set of known
 * folders. Translate does the work for both public forms: it sorts a name by its shape into a base
 * folder and a remainder, lets the save-folder rules override that choice, checks that the
 * remainder does not climb out, and joins the two. The install folder comes from the registry and
 * the per-user folders from the environment, looked up afresh on each request rather than cached.
 * The folder functions return paths ending in '/', and the joining and matching helpers depend on
 * that. The only state kept between calls is the one named file, and a refusal is a 0 with the
 * reason in the last error.
 */
#include "PathTranslate.h"

#include "winapi/Environment.h"
#include "winapi/Files.h"
#include "winapi/HostPath.h"
#include "winapi/LastError.h"
#include "winapi/Registry.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

namespace {

const char kInstallKey[] = "SOFTWARE\\Morvek\\Vexholt in Belmor";
const char kInstallMarker[] = "%INSTALLDIR%";
const char kReadOnlyPrefix[] = ".\\rdata";
const char kScratchPrefix[] = ".\\rwdata";
const char kGameFolder[] = "Vexholt in Belmor";
const char* const kSaveMarkers[] = {"save", "BELMOR.SCF", "BELMOR.BAK"};
// Longest translated path (the folders are the user's and may be long).
constexpr size_t kMaxTranslated = PATH_MAX - 1;

// The file named on the command line, read by its own path.
std::string& NamedFile() {
    static std::string named;
    return named;
}

std::string Slashed(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Gives folders the trailing '/' that InFolder and Below rely on when they cut the last character
// off.
std::string WithSlash(std::string path) {
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

// Expands an environment folder ("%TEMP%\Morvek\"), making both levels below it.
bool PerUserFolder(const char* variable, std::string& out, bool make) {
    std::string text = std::string(variable) + "\\Morvek\\";
    char buffer[PATH_MAX];
    DWORD n = ExpandEnvironmentStringsA(text.c_str(), buffer, sizeof buffer);
    // ExpandEnvironmentStringsA leaves an undefined variable in the text as it was, so a remaining
    // '%' means there is no such folder. The length tests come first because the buffer holds
    // usable text only when the result fitted.
    if (n == 0 || n > sizeof buffer || std::string_view(buffer).find('%') != std::string::npos) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return false;
    }
    std::string morvek = Slashed(buffer);
    if (make) {
        // The environment's base folder may not exist yet on a fresh account.
        for (size_t cut = morvek.find('/', 1); cut != std::string::npos;
             cut = morvek.find('/', cut + 1))
            CreateDirectoryA(morvek.substr(0, cut).c_str(), nullptr);
    }
    out = morvek + kGameFolder + "/";
    if (make)
        CreateDirectoryA(out.c_str(), nullptr);
    return true;
}

// The folder followed by a name, or by nothing when the name is the folder's own.
std::string InFolder(const std::string& folder, std::string_view name, std::string_view self) {
    // A name equal to self stands for the folder, so ".\rwdata" gives the scratch folder without
    // its final slash instead of an entry called rwdata inside it.
    if (PathEqualNoCase(name, self))
        return folder.substr(0, folder.size() - 1);
    return folder + std::string(name);
}

// True when no ".." of the relative name climbs above where it starts.
bool StaysInside(std::string_view rest) {
    // Counts how deep each part leads: "a\..\b" goes 1, 0, 1 and stays inside, while "a\..\..\b"
    // reaches -1 and fails at once, even though a later part would go down again. Empty parts and
    // "." leave the depth alone.
    int depth = 0;
    size_t pos = 0;
    while (pos <= rest.size()) {
        size_t end = pos;
        while (end < rest.size() && !HostIsSeparator(rest[end]))
            ++end;
        std::string_view part = rest.substr(pos, end - pos);
        if (part == "..") {
            if (--depth < 0)
                return false;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        pos = end + 1;
    }
    return true;
}

// When the path lies in the folder (ignoring case), the rest after it.
bool Below(std::string_view path, const std::string& folder, std::string& rest) {
    // The folder's closing slash is part of the comparison, so a sibling whose name merely begins
    // with the folder's name does not match. The second test accepts the folder written without
    // that slash and gives an empty rest.
    if (PathStartsWithNoCase(path, folder)) {
        rest = path.substr(folder.size());
        return true;
    }
    if (PathEqualNoCase(path, std::string_view(folder).substr(0, folder.size() - 1))) {
        rest.clear();
        return true;
    }
    return false;
}

// Looks without creating the folder, so reading a file leaves no empty save folder behind. "." and
// ".." are excluded because they name directories that exist anyway and would always be found. A
// wildcard name counts when at least one entry matches.
bool InSaveFolder(std::string_view name) {
    std::string save;
    if (name.empty() || name == "." || name == ".." || !SaveFolder(save, false))
        return false;
    std::string path = save + std::string(name);
    if (!HostHasWildcards(name))
        return HostPathExists(path);
    WIN32_FIND_DATAA data;
    HANDLE h = FindFirstFileA(path.c_str(), &data);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    FindClose(h);
    return true;
}

// Matches anywhere in the text and in any case, folder parts included: "SAVED\X.DAT" counts just
// as "mysave.000" does.
bool HasSaveMarker(std::string_view name) {
    for (const char* marker : kSaveMarkers)
        if (PathContainsNoCase(name, marker))
            return true;
    return false;
}

// Sets the reason and returns the failure value together, so that Translate can refuse in a single
// return statement.
int Refuse(DWORD error) {
    SetLastError(error);
    return 0;
}

enum class Use { File, Library };

int Translate(std::string& path, DWORD access, Use use) {
    // A name starting with '/' may be an earlier result passed in again, which can be longer than
    // the limit for the program's own names.
    if (path.size() > (path.starts_with('/') ? kMaxTranslated : kMaxPathName))
        return Refuse(ERROR_FILENAME_EXCED_RANGE);
    const bool linuxPath = path.starts_with('/');
    // Linux paths skip this step because a backslash or colon is an ordinary character in them.
    // The caller's string is edited in place, so a name refused further down may already have been
    // changed.
    if (!linuxPath) {
        std::replace(path.begin(), path.end(), '/', '\\');
        NormalizePath(path);
    }
    const bool write = (access & GENERIC_WRITE) != 0;

    // Where the name lies: a folder and the rest below it, or (for the drives and network
    // names that never exist) the name itself.
    enum class Base { Install, Program, Scratch, Save, Name } base = Base::Install;
    std::string rest;
    bool fromEnd = true; // the rules for save names and writes still apply
    std::string install, scratch, save;

    if (PathStartsWith(path, kInstallMarker)) {
        if (!InstallFolder(install))
            return Refuse(ERROR_PATH_NOT_FOUND);
        rest = path.substr(sizeof kInstallMarker - 1);
    } else if (PathStartsWithNoCase(path, kReadOnlyPrefix)) {
        if (!InstallFolder(install))
            return Refuse(ERROR_PATH_NOT_FOUND);
        // Dropping ".\" leaves "rdata..." to be joined to the install folder. Clearing fromEnd
        // keeps these names there, whatever the access and even if the save folder holds a file of
        // the same name.
        rest = path.substr(2);
        fromEnd = false;
    } else if (PathStartsWithNoCase(path, kScratchPrefix)) {
        // PerUserFolder has already set the last error when it finds no folder, so a plain 0 is
        // enough here.
        if (!ScratchFolder(scratch, true))
            return 0;
        std::string_view name = PathFileName(path);
        if (name == "..")
            return Refuse(ERROR_ACCESS_DENIED);
        std::string result = InFolder(scratch, name, "rwdata");
        // The install record is needed only until the starter file is present. The copy's result
        // is not checked, so a missing starter does not fail the translation.
        if (!HostPathExists(scratch + "000.000")) {
            if (!InstallFolder(install))
                return Refuse(ERROR_PATH_NOT_FOUND);
            CopyFileA((install + "RWDATA/000.000").c_str(), (scratch + "000.000").c_str(), FALSE);
        }
        if (use == Use::Library)
            return Refuse(ERROR_ACCESS_DENIED);
        path = result;
        return 1;
    } else if (linuxPath && !NamedFile().empty() && path == NamedFile()) {
        return 1;
    } else if (linuxPath) {
        // An absolute path counts only inside the program's folders (translated names
        // passed in again); there it keeps its folder.
        std::string program = HostProgramFolder();
        // An empty folder would be a prefix of every path, so the install match below is tried
        // only when the lookup succeeded.
        bool known = InstallFolder(install);
        if (ScratchFolder(scratch, false) && Below(path, scratch, rest)) {
            // The per-user folders are tested before the install and program folders and switch
            // the save rules off, so a translated name keeps its sub-folders. Install and program
            // paths keep the rules on: written to, they still move to the save folder.
            base = Base::Scratch;
            fromEnd = false;
        } else if (SaveFolder(save, false) && Below(path, save, rest)) {
            base = Base::Save;
            fromEnd = false;
        } else if (known && Below(path, install, rest)) {
            base = Base::Install;
        } else if (Below(path, program, rest)) {
            base = Base::Program;
        } else {
            return Refuse(ERROR_ACCESS_DENIED);
        }
    } else if (path.size() >= 2 && path[1] == ':') {
        char drive = HostLowerAscii(path[0]);
        if (drive == 'a' || drive == 'b') {
            base = Base::Name;
            rest = path;
        } else {
            // Other drive letters are dropped, so "D:\DATA\X" becomes "\DATA\X" and ends up as
            // DATA/X below the install folder.
            rest = path.substr(2);
        }
    } else if (path.starts_with("\\\\")) {
        base = Base::Name;
        rest = path;
    } else {
        rest = path;
    }

    if (fromEnd) {
        std::string_view name = PathFileName(rest);
        // Drive and network names pass through here too, so writing "A:\X" lands in the save
        // folder as X. Library loads skip the lookup, so a file in the save folder cannot take the
        // place of a library name.
        if (HasSaveMarker(rest) || write || (use == Use::File && InSaveFolder(name))) {
            std::string redirected(name);
            if (name == ".." || !RedirectToSaveFolder(redirected))
                return Refuse(name == ".." ? ERROR_ACCESS_DENIED : GetLastError());
            path = redirected;
            if (use == Use::Library)
                return Refuse(ERROR_ACCESS_DENIED);
            return 1;
        }
    }
    // Comes after the redirection, which keeps only the last part of a name: "..\..\X" opened for
    // writing becomes X in the save folder, while the same name for reading is refused here unless
    // the save folder already holds X.
    if (base != Base::Name && !StaysInside(rest))
        return Refuse(ERROR_ACCESS_DENIED);
    // Plain names and drive paths arrive without the install folder having been looked up, so it
    // is fetched now.
    if (base == Base::Install && install.empty() && !InstallFolder(install))
        return Refuse(ERROR_PATH_NOT_FOUND);
    if (use == Use::Library && (base == Base::Scratch || base == Base::Save))
        return Refuse(ERROR_ACCESS_DENIED);

    std::string result;
    switch (base) {
    case Base::Install:
        result = install;
        break;
    case Base::Program:
        result = HostProgramFolder();
        break;
    case Base::Scratch:
        result = scratch;
        break;
    case Base::Save:
        result = save;
        break;
    case Base::Name:
        break;
    }
    // Leading separators are skipped because the folder already ends in one. When nothing remains
    // the folder's own slash is removed, except from a bare "/".
    size_t skip = 0;
    while (base != Base::Name && skip < rest.size() && HostIsSeparator(rest[skip]))
        ++skip;
    if (base == Base::Name)
        result = rest;
    else if (skip == rest.size() && result.size() > 1)
        result.pop_back(); // the folder itself
    else
        result += Slashed(rest.substr(skip));
    if (result.size() > kMaxTranslated)
        return Refuse(ERROR_FILENAME_EXCED_RANGE);

    // A "VERSION" file may come as "VERSION.txt".
    if (base != Base::Name && PathEqualNoCase(PathFileName(result), "VERSION") &&
        !HostPathExists(result) && HostPathExists(result + ".txt"))
        result += ".txt";
    path = std::move(result);
    return 1;
}

} // namespace

void AllowNamedFile(const std::string& hostPath) {
    NamedFile() = hostPath;
}

int TranslatePath(std::string& path, DWORD access) {
    return Translate(path, access, Use::File);
}

int TranslateLibraryPath(std::string& path) {
    // GENERIC_READ keeps the write rule from applying, so for a library only a save marker in the
    // name leads to the save folder, and Translate then refuses it.
    return Translate(path, GENERIC_READ, Use::Library);
}

int RedirectToSaveFolder(std::string& path) {
    std::string save;
    if (!SaveFolder(save, true))
        return 0;
    std::string result = InFolder(save, PathFileName(path), "SAVE");
    // Seeds the folder once; from then on the install record is not needed here. The path is
    // assigned only at the end, so a failure leaves the caller's text unchanged.
    if (!HostPathExists(save + "SAVEGAME.000")) {
        std::string install;
        if (!InstallFolder(install)) {
            SetLastError(ERROR_PATH_NOT_FOUND);
            return 0;
        }
        CopyFileA((install + "SAVE/SAVEGAME.000").c_str(), (save + "SAVEGAME.000").c_str(), FALSE);
    }
    path = std::move(result);
    return 1;
}

// Asks for the value's size first and then reads into a buffer of that size. It does not set the
// last error itself, so its callers supply ERROR_PATH_NOT_FOUND.
bool InstallFolder(std::string& out) {
    DWORD size = 0;
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kInstallKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return false;
    LONG r = RegQueryValueExA(key, "InstallDir", nullptr, nullptr, nullptr, &size);
    RegCloseKey(key);
    // A size of zero would make an empty buffer, and the reads of its first and last bytes below
    // need at least one.
    if (r != ERROR_SUCCESS || size == 0)
        return false;
    std::vector<char> buffer(size);
    if (ReadRegistryValue(HKEY_LOCAL_MACHINE, kInstallKey, "InstallDir", buffer.data(), &size) !=
            ERROR_SUCCESS ||
        buffer[0] == '\0')
        return false;
    // Registry strings can be stored without a terminator; writing one into the last byte keeps
    // the conversion to a string inside the buffer.
    buffer.back() = '\0';
    out = WithSlash(Slashed(buffer.data()));
    return true;
}

bool ScratchFolder(std::string& out, bool make) {
    return PerUserFolder("%TEMP%", out, make);
}

bool SaveFolder(std::string& out, bool make) {
    return PerUserFolder("%APPDATA%", out, make);
}

LONG ReadRegistryValue(HKEY root, const char* subKey, const char* valueName, char* buffer,
                       DWORD* size) {
    HKEY key;
    LONG r = RegOpenKeyExA(root, subKey, 0, KEY_QUERY_VALUE, &key);
    if (r != ERROR_SUCCESS)
        return r;
    r = RegQueryValueExA(key, valueName, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), size);
    RegCloseKey(key);
    return r;
}

// Only backslashes are collapsed, so Translate turns '/' into '\' before calling. For example,
// "C:data\\\x" becomes "C:\data\x". The leading run is copied untouched because Translate
// recognises network names by their two opening backslashes.
void NormalizePath(std::string& path) {
    std::string out;
    out.reserve(path.size() + 1);
    size_t i = 0;
    while (i < path.size() && path[i] == '\\')
        out += path[i++];
    while (i < path.size()) {
        char c = path[i++];
        if (c == ':') {
            out += ":\\";
            while (i < path.size() && path[i] == '\\')
                ++i;
        } else if (c == '\\') {
            if (out.empty() || out.back() != '\\')
                out += c;
        } else {
            out += c;
        }
    }
    path = std::move(out);
}

// The result is a view into the argument, valid only while that text lives unchanged. A path
// ending in a separator gives an empty name.
std::string_view PathFileName(std::string_view path) {
    size_t cut = path.find_last_of("\\/");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

bool PathStartsWithNoCase(std::string_view path, std::string_view prefix) {
    return path.size() >= prefix.size() && HostEqualNoCase(path.substr(0, prefix.size()), prefix);
}

bool PathStartsWith(std::string_view path, std::string_view prefix) {
    return path.starts_with(prefix);
}

bool PathEqualNoCase(std::string_view a, std::string_view b) {
    return HostEqualNoCase(a, b);
}

bool PathContainsNoCase(std::string_view path, std::string_view text) {
    if (text.empty())
        return true;
    // Adding to i instead of subtracting the lengths avoids unsigned wrap-around when the text is
    // longer than the path; the loop then does not run.
    for (size_t i = 0; i + text.size() <= path.size(); ++i)
        if (HostEqualNoCase(path.substr(i, text.size()), text))
            return true;
    return false;
}

void PathStripTrailingBackslashes(std::string& path) {
    while (!path.empty() && path.back() == '\\')
        path.pop_back();
}

std::string FormatHex8(uint32_t value) {
    // Eight digits and the terminator; 0x1F gives "0000001F".
    char text[9];
    std::snprintf(text, sizeof text, "%08X", value);
    return text;
}
