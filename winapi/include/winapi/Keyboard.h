// Keyboard state calls. The state table follows the key messages the message queue
// hands out (HostKeyboardNoteMessage is called for each key message removed from the
// queue), as the system's own table follows the messages a thread has read.
#pragma once

#include "winapi/WinTypes.h"

SHORT GetKeyState(int virtualKey);
BOOL GetKeyboardState(BYTE* state256);
int ToAscii(UINT virtualKey, UINT scanCode, const BYTE* keyState, WORD* chars, UINT flags);
BOOL CharToOemA(LPCSTR source, LPSTR destination);

// Host side: record a key message (WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP).
void HostKeyboardNoteMessage(UINT message, WPARAM wParam, LPARAM lParam);
// Host side: set a key's state directly (toggle keys such as NumLock, and tests).
void HostKeyboardSetKey(int virtualKey, bool down, bool toggled);
void HostKeyboardReset();
