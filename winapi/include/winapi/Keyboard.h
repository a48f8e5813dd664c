// Keyboard state, key translation and the OEM character set.
//
// The state table follows the key messages the message queue hands out
// (HostKeyboardNoteMessage is called for each key message removed from the queue), as the
// system's own table follows the messages a thread has read. Keys translate as on a US
// keyboard. The OEM character set is code page 437, the ANSI one code page 1252; a
// character without a counterpart becomes its nearest plain form ('A' for 'Ã') or '?'.
#pragma once

#include "winapi/WinTypes.h"

// Bit 15: the key is down; bit 0: the key is toggled (NumLock, CapsLock ...).
SHORT GetKeyState(int virtualKey);
// 256 bytes: bit 7 down, bit 0 toggled.
BOOL GetKeyboardState(BYTE* state256);
// The character of the key in the given keyboard state: 1 and the character in chars[0],
// or 0 when the key gives none. The scan code is not needed to tell keys apart.
int ToAscii(UINT virtualKey, UINT scanCode, const BYTE* keyState, WORD* chars, UINT flags);
// ANSI to OEM up to the terminating zero, and OEM to ANSI over a length; source and
// destination may be the same buffer.
BOOL CharToOemA(LPCSTR source, LPSTR destination);
BOOL OemToCharBuffA(LPCSTR source, LPSTR destination, DWORD length);

// Host side: record a key message (WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP).
// Shift, Control and Alt also set their left or right key (the scan code and the
// extended bit tell which); the common key is down while either side is.
void HostKeyboardNoteMessage(UINT message, WPARAM wParam, LPARAM lParam);
// Host side: set a key's state directly (toggle keys such as NumLock, and tests).
void HostKeyboardSetKey(int virtualKey, bool down, bool toggled);
void HostKeyboardReset();
