/*
 * Runs Windows file calls on translated copies of the caller's names. The file wrappers go through
 * Translated, which fills a local string that TranslatePath may rewrite, and the string outlives
 * the Windows call that reads it. Library loading uses TranslateLibraryPath instead, with its own
 * null check.
 */
#include "CompatFiles.h"

#include "PathTranslate.h"

#include "winapi/LastError.h"
#include "winapi/Modules.h"

#include <string>

namespace {

// Null is answered here because constructing a std::string from a null pointer is undefined
// behaviour. On false, out may already hold the untranslated name, so callers must use it only
// after true.
bool Translated(LPCSTR name, DWORD access, std::string& out) {
    if (name == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    out = name;
    return TranslatePath(out, access) != 0;
}

} // namespace

HANDLE CompatCreateFileA(LPCSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                         DWORD creation, DWORD flags, HANDLE templateFile) {
    std::string path;
    if (!Translated(name, access, path))
        return INVALID_HANDLE_VALUE;
    return CreateFileA(path.c_str(), access, share, security, creation, flags, templateFile);
}

HANDLE CompatFindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data) {
    std::string path;
    if (!Translated(pattern, GENERIC_READ, path))
        return INVALID_HANDLE_VALUE;
    return FindFirstFileA(path.c_str(), data);
}

DWORD CompatGetFileAttributesA(LPCSTR name) {
    std::string path;
    if (!Translated(name, GENERIC_READ, path))
        return INVALID_FILE_ATTRIBUTES;
    return GetFileAttributesA(path.c_str());
}

BOOL CompatCopyFileA(LPCSTR source, LPCSTR target, BOOL failIfExists) {
    std::string from, to;
    // The || stops at a source that does not translate, so the target is not looked up for write
    // access when the copy cannot take place.
    if (!Translated(source, GENERIC_READ, from) || !Translated(target, GENERIC_WRITE, to))
        return FALSE;
    return CopyFileA(from.c_str(), to.c_str(), failIfExists);
}

BOOL CompatMoveFileA(LPCSTR source, LPCSTR target) {
    std::string from, to;
    if (!Translated(source, GENERIC_READ, from) || !Translated(target, GENERIC_WRITE, to))
        return FALSE;
    return MoveFileA(from.c_str(), to.c_str());
}

BOOL CompatMoveFileExA(LPCSTR source, LPCSTR target, DWORD flags) {
    std::string from, to;
    if (!Translated(source, GENERIC_READ, from) || !Translated(target, GENERIC_WRITE, to))
        return FALSE;
    return MoveFileExA(from.c_str(), to.c_str(), flags);
}

BOOL CompatDeleteFileA(LPCSTR name) {
    std::string path;
    if (!Translated(name, GENERIC_WRITE, path))
        return FALSE;
    return DeleteFileA(path.c_str());
}

HMODULE CompatLoadLibraryA(LPCSTR name) {
    if (name == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Copied into a string of its own because the translation works on the string in place; the
    // caller's name stays as it was.
    std::string path = name;
    if (!TranslateLibraryPath(path))
        return nullptr;
    return LoadLibraryA(path.c_str());
}
