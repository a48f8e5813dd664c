// Environment folder names. "%TEMP%" stands for the scratch base ($XDG_RUNTIME_DIR, else
// $TMPDIR, else /tmp) and "%APPDATA%" for the save base ($XDG_DATA_HOME, else
// $HOME/.local/share); the names are matched without regard to case and any other
// %NAME% is left as it stands, as an unset variable is.
#pragma once

#include "winapi/WinTypes.h"

// Answers the length of the expanded text with its terminator; the text is written only
// when it fits in size characters. 0 when source is null.
DWORD ExpandEnvironmentStringsA(LPCSTR source, LPSTR destination, DWORD size);
