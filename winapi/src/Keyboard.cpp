// Provisional keyboard state table; the keyboard input work completes ToAscii and the
// OEM conversion.
#include "winapi/Keyboard.h"

#include <cstring>
#include <mutex>

namespace {
std::mutex gLock;
BYTE gKeys[256];
} // namespace

SHORT GetKeyState(int virtualKey) {
    std::lock_guard<std::mutex> guard(gLock);
    BYTE k = gKeys[virtualKey & 0xFF];
    return static_cast<SHORT>(((k & 0x80) ? 0x8000 : 0) | (k & 1));
}

BOOL GetKeyboardState(BYTE* state256) {
    if (state256 == nullptr)
        return FALSE;
    std::lock_guard<std::mutex> guard(gLock);
    std::memcpy(state256, gKeys, sizeof gKeys);
    return TRUE;
}

int ToAscii(UINT, UINT, const BYTE*, WORD*, UINT) { return 0; }

BOOL CharToOemA(LPCSTR source, LPSTR destination) {
    if (source == nullptr || destination == nullptr)
        return FALSE;
    if (source != destination)
        std::strcpy(destination, source);
    return TRUE;
}

void HostKeyboardNoteMessage(UINT message, WPARAM wParam, LPARAM) {
    bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    bool up = message == WM_KEYUP || message == WM_SYSKEYUP;
    if (!down && !up)
        return;
    std::lock_guard<std::mutex> guard(gLock);
    BYTE& k = gKeys[wParam & 0xFF];
    if (down) {
        if (!(k & 0x80))
            k ^= 1; // toggle on each press
        k |= 0x80;
    } else {
        k &= static_cast<BYTE>(~0x80);
    }
}

void HostKeyboardSetKey(int virtualKey, bool down, bool toggled) {
    std::lock_guard<std::mutex> guard(gLock);
    gKeys[virtualKey & 0xFF] = static_cast<BYTE>((down ? 0x80 : 0) | (toggled ? 1 : 0));
}

void HostKeyboardReset() {
    std::lock_guard<std::mutex> guard(gLock);
    std::memset(gKeys, 0, sizeof gKeys);
}
