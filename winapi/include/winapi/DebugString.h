// Debugger output: OutputDebugStringA writes the text to stderr as it stands (no line
// feed added). Tests may take the strings instead.
#pragma once

#include "winapi/WinTypes.h"

void OutputDebugStringA(LPCSTR text);

// Receives every debugger string instead of stderr (nullptr: back to stderr).
using HostDebugStringSink = void (*)(const char* text);
void HostSetDebugStringSink(HostDebugStringSink sink);
