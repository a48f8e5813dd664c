/*
 * Answers registry calls for a single key with a single value, the install folder, and stores
 * nothing. RegOpenKeyExA hands out the address of a static object as the handle, and the query and
 * close calls accept that address alone. Nothing is allocated, so opens and closes need not
 * balance.
 */
#include "winapi/Registry.h"

#include "winapi/HostPath.h"

#include <cstring>
#include <string>

namespace {
// Holds no data; only its address matters, which is unique and not null.
struct InstallKey {
} installKey;

HKEY InstallKeyHandle() {
    return reinterpret_cast<HKEY>(&installKey);
}
} // namespace

LONG RegOpenKeyExA(HKEY root, LPCSTR subKey, DWORD, REGSAM, HKEY* result) {
    if (result == nullptr)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (root != HKEY_LOCAL_MACHINE || subKey == nullptr ||
        !HostEqualNoCase(subKey, "SOFTWARE\\Morvek\\Vexholt in Belmor"))
        return ERROR_FILE_NOT_FOUND;
    *result = InstallKeyHandle();
    return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY key, LPCSTR valueName, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
    if (key != InstallKeyHandle())
        return ERROR_INVALID_HANDLE;
    if (valueName == nullptr || !HostEqualNoCase(valueName, "InstallDir"))
        return ERROR_FILE_NOT_FOUND;
    std::string value = HostInstallFolder();
    // Counts the terminating zero: a folder of 10 characters needs 11 bytes.
    DWORD needed = static_cast<DWORD>(value.size() + 1);
    if (type != nullptr)
        *type = REG_SZ;
    // Without a buffer this only asks for the size.
    if (data == nullptr) {
        if (size != nullptr)
            *size = needed;
        return ERROR_SUCCESS;
    }
    if (size == nullptr)
        return ERROR_INVALID_PARAMETER;
    if (*size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    std::memcpy(data, value.c_str(), needed);
    *size = needed;
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key) {
    return key == InstallKeyHandle() ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LONG RegFlushKey(HKEY key) {
    return key != nullptr ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
