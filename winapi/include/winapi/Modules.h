// Modules: shared libraries loaded with dlopen, always by their resolved absolute path
// (never through a library search path).
#pragma once

#include "winapi/WinTypes.h"

HMODULE LoadLibraryA(LPCSTR name);
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
BOOL FreeLibrary(HMODULE module);
// The path of the program file (module null) or of a loaded module, cut to size - 1
// characters (then ERROR_INSUFFICIENT_BUFFER and the answer is size); answers the length.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);
