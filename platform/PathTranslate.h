// Per-user path translation.
//
// The game names its files relative to its own folder (".\rdata", ".\rwdata", plain
// names, drive paths). To run from a read-only installation every call that names a file
// rewrites the name first:
//   "%INSTALLDIR%..."    the install folder followed by the rest
//   ".\rdata..."         the install folder followed by "rdata..."
//   ".\rwdata\...\N"     N in the per-user scratch folder (sub-folders dropped)
//   names holding "save", "BELMOR.SCF" or "BELMOR.BAK", and every name opened for
//   writing:             the file-name part in the per-user save folder
//   other names:         the save folder's file of that name when it exists there (so a
//                        file written there is found again), else the name itself below
//                        the install folder
// The per-user folders are made on first use and seeded with one starter file each
// from the installation. Translated names are absolute Linux paths inside the install,
// scratch, save or program folder; a name with ".." that would leave its folder, or an
// absolute Linux path outside them, does not translate.
#pragma once

#include "winapi/WinTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

// Names longer than this do not translate (the longest name the program passes).
constexpr size_t kMaxPathName = MAX_PATH;

// The translation: 1 with the path rewritten, 0 when it cannot be translated (a folder
// or the install record is unavailable, or the name is refused). GENERIC_WRITE in access
// sends the name to the save folder.
int TranslatePath(std::string& path, DWORD access);
// A host file the user named on the command line (the configuration file): its absolute
// path then translates to itself, wherever it lies. One such file; empty allows none.
void AllowNamedFile(const std::string& hostPath);

// The form used for loading libraries: never the save or scratch folder, and no lookup
// of the name in the save folder.
int TranslateLibraryPath(std::string& path);
// Rewrites the path to its file-name part in the save folder, making and seeding the
// folder; 1, or 0 when the folder or the install record is unavailable.
int RedirectToSaveFolder(std::string& path);

// The folders, as Linux paths ending with '/'. The per-user folders are made (both
// levels) when make is set; false when the environment or the install record gives none.
bool InstallFolder(std::string& out);
bool ScratchFolder(std::string& out, bool make);
bool SaveFolder(std::string& out, bool make);

// Reads a registry value into the buffer: 0 on success, else the registry error. size
// holds the buffer's size and receives the value's.
LONG ReadRegistryValue(HKEY root, const char* subKey, const char* valueName, char* buffer,
                       DWORD* size);

// Name routines (ASCII case folding).
// Leading backslashes stay (network names); after them a run of backslashes becomes one,
// and a colon is followed by exactly one backslash.
void NormalizePath(std::string& path);
// The text after the last separator ('\' or '/'), or the whole name.
std::string_view PathFileName(std::string_view path);
bool PathStartsWithNoCase(std::string_view path, std::string_view prefix);
bool PathStartsWith(std::string_view path, std::string_view prefix);
bool PathEqualNoCase(std::string_view a, std::string_view b);
bool PathContainsNoCase(std::string_view path, std::string_view text);
void PathStripTrailingBackslashes(std::string& path);
// Eight upper-case hexadecimal digits.
std::string FormatHex8(uint32_t value);
