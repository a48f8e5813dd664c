// The file wrappers: each takes the arguments of the Windows call it replaces, translates
// the name(s) (PathTranslate.h) and makes the call with the translated name(s). When a
// name does not translate the wrapper fails as the call fails (INVALID_HANDLE_VALUE,
// INVALID_FILE_ATTRIBUTES or 0) without making it.
#pragma once

#include "winapi/Files.h"

// Translated with the call's own access.
HANDLE CompatCreateFileA(LPCSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                         DWORD creation, DWORD flags, HANDLE templateFile);
// Read access.
HANDLE CompatFindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data);
DWORD CompatGetFileAttributesA(LPCSTR name);
// Source with read access, target with write access.
BOOL CompatCopyFileA(LPCSTR source, LPCSTR target, BOOL failIfExists);
BOOL CompatMoveFileA(LPCSTR source, LPCSTR target);
BOOL CompatMoveFileExA(LPCSTR source, LPCSTR target, DWORD flags);
// Write access.
BOOL CompatDeleteFileA(LPCSTR name);
// Never from the save or scratch folder, always by absolute path.
HMODULE CompatLoadLibraryA(LPCSTR name);
