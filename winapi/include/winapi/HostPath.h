// DOS file names on Linux.
//
// The kernel and the game name files the DOS way: backslashes, drive letters and any
// letter case. Here such a name becomes the Linux path it stands for, every component
// being looked up without regard to case:
//   "/..."               a Linux absolute path (what the path translation produces)
//   "X:\..." (C to Z)    below the install folder: drive letters stand for it
//   "\..." and relative  below the install folder, the program's current folder
//   "A:", "B:"           floppy drives, which never exist
//   "\\server\..."       network names, which never exist
// Both '\' and '/' separate components; "." is skipped and ".." goes up one level but
// never above the folder the name starts in (as "C:\.." is "C:\").
#pragma once

#include <string>
#include <string_view>

// The folder of the running program file, absolute, ending with '/'.
std::string HostProgramFolder();
// The install folder: $BELMOR_INSTALL_DIR when set, else the program's folder; absolute,
// ending with '/'.
std::string HostInstallFolder();

enum class HostPathUse {
    Existing, // every component must exist
    Create,   // the last component may be missing (it keeps the given case then)
};

// Resolves a name; false (and the last error set) when a component is missing or the
// name can never exist.
bool HostResolvePath(std::string_view name, std::string& out,
                     HostPathUse use = HostPathUse::Existing);

// True when the name (resolved as above) exists.
bool HostPathExists(std::string_view name);

// DOS wildcards, compared without regard to case: '*' matches any run of characters,
// '?' one character (or none before a dot or at the end), and a '.' also matches the
// end of a name that has no dot at all, so "*.*" matches every name and "*." the names
// without an extension.
bool HostWildcardMatch(std::string_view pattern, std::string_view name);
bool HostHasWildcards(std::string_view name);

// ASCII case folding: only A-Z and a-z fold.
char HostLowerAscii(char c);
char HostUpperAscii(char c);
bool HostEqualNoCase(std::string_view a, std::string_view b);
inline bool HostIsSeparator(char c) {
    return c == '\\' || c == '/';
}
