// Profile (".ini") files: "[section]" lines followed by "key=value" lines. Sections and
// keys are compared without regard to case, blanks around keys and values are ignored,
// a value in matching quotes loses them, and lines starting with ';' are comments.
#pragma once

#include "winapi/WinTypes.h"

// Copies the value (or the default, trailing blanks removed) into the buffer, cut to
// size - 1 characters and always terminated; answers the characters copied. A null
// section lists the section names, a null key the keys of the section, each name ended
// by a zero and the list by a second one (a cut list answers size - 2).
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                               DWORD size, LPCSTR fileName);
// The value read as a decimal number (an optional '-' and the digits it starts with; 0
// when it starts with none); the default when the key is missing.
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);
// Sets the key (adding the section and the key when missing, making the file when
// needed); a null value deletes the key, a null key the whole section.
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

// While one lives, the reading calls parse a file once and answer from that as long as the
// file stays the same (same file, size and modification time; a write through
// WritePrivateProfileStringA starts over): a reader of many keys reads the file once.
class ProfileReadBatch {
public:
    ProfileReadBatch();
    ~ProfileReadBatch();
    ProfileReadBatch(const ProfileReadBatch&) = delete;
    ProfileReadBatch& operator=(const ProfileReadBatch&) = delete;
};
