// The registry, as far as the program reads it: the one value "InstallDir" of the key
// "SOFTWARE\Morvek\Vexholt in Belmor" under HKEY_LOCAL_MACHINE, which stands for the
// install folder (HostInstallFolder: $BELMOR_INSTALL_DIR, else the program's folder).
// Every other key is missing.
#pragma once

#include "winapi/WinTypes.h"

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000000u)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000002u)))
#define HKEY_USERS (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000003u)))
#define HKEY_CURRENT_CONFIG (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000005u)))
#define HKEY_DYN_DATA (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000006u)))

#define KEY_QUERY_VALUE 0x0001
#define KEY_READ 0x20019

#define REG_NONE 0
#define REG_SZ 1

using REGSAM = DWORD;

LONG RegOpenKeyExA(HKEY root, LPCSTR subKey, DWORD options, REGSAM access, HKEY* result);
// Answers ERROR_MORE_DATA (and the size needed) when the buffer is too small.
LONG RegQueryValueExA(HKEY key, LPCSTR valueName, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* size);
LONG RegCloseKey(HKEY key);
// Writes a key's changes out; nothing is kept apart from the files here, so it only
// checks the key.
LONG RegFlushKey(HKEY key);
