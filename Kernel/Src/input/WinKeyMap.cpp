#include "WinKeyMap.h"

#include "EventMgr.h"
#include "Singletons.h"

#include "winapi/Cursor.h"
#include "winapi/KeyCodes.h"
#include "winapi/Keyboard.h"

namespace {

struct DirectionRow {
    uint32_t plain;   // the key's code without Shift
    uint32_t shifted; // the keypad digit's character with Shift
    uint32_t direction;
};
constexpr DirectionRow kDirections[] = {
    {0x4800, '8', 1}, // up
    {0x4900, '9', 2}, // page up
    {0x4D00, '6', 3}, // right
    {0x5100, '3', 4}, // page down
    {0x5000, '2', 5}, // down
    {0x4F00, '1', 6}, // end
    {0x4B00, '4', 7}, // left
    {0x4700, '7', 8}, // home
    {0x4C00, '5', 0}, // centre
};

bool KeyDown(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// Keys that carry their scan code in the message: clear, the cursor block, insert,
// delete and F1 to F10.
bool IsScanKey(UINT vk) {
    return vk == VK_CLEAR || (vk >= VK_PRIOR && vk <= VK_DOWN) || vk == VK_INSERT ||
           vk == VK_DELETE || (vk >= VK_F1 && vk <= VK_F10);
}

// The keypad's cursor keys come without the extended bit, its other keys have codes of
// their own.
bool IsKeypadKey(UINT vk, LPARAM keyData) {
    bool extended = (static_cast<uint32_t>(keyData) & (1u << 24)) != 0;
    if ((vk >= VK_PRIOR && vk <= VK_DOWN) || vk == VK_INSERT || vk == VK_DELETE)
        return !extended;
    return (vk >= VK_NUMPAD0 && vk <= VK_ADD) || (vk >= VK_SUBTRACT && vk <= VK_DIVIDE);
}

} // namespace

WinKeyMap::WinKeyMap(bool softwareCursor) : mSoftwareCursor(softwareCursor) {}

int WinKeyMap::QueryModifiers() {
    int modifiers = 0;
    if (KeyDown(VK_SHIFT))
        modifiers |= kModShift;
    if (KeyDown(VK_CONTROL))
        modifiers |= kModControl;
    if (KeyDown(VK_MENU))
        modifiers |= kModAlt;
    return modifiers;
}

int WinKeyMap::GetModifiers() {
    return QueryModifiers();
}

UINT WinKeyMap::ScanCode(UINT virtualKey) {
    return virtualKey < kScanTableSize ? HostScanCodeOfVirtualKey(virtualKey) : 0;
}

void WinKeyMap::MapKeyToDir(KernelEvent* event) {
    bool shift = (event->modifiers & kModShift) != 0;
    for (const DirectionRow& row : kDirections) {
        if (event->message == (shift ? row.shifted : row.plain)) {
            event->type = kEventDirection;
            event->message = row.direction;
        }
    }
}

int WinKeyMap::HandleKey(UINT message, WPARAM virtualKey, LPARAM keyData, HWND window) {
    UINT vk = static_cast<UINT>(virtualKey);
    UINT scan = (static_cast<uint32_t>(keyData) >> 16) & 0xFF;
    KernelEvent event;
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
        event.type = message == WM_KEYDOWN ? kEventKeyDown : kEventKeyUp;
        if (IsScanKey(vk)) {
            event.message = ScanCode(vk) << 8;
        } else if (vk == VK_PAUSE) {
            event.message = 0x7000;
        } else {
            BYTE state[256];
            WORD chars[2] = {0, 0};
            GetKeyboardState(state);
            if (ToAscii(vk, scan, state, chars, 0) <= 0)
                return 0;
            char text[2] = {static_cast<char>(chars[0] & 0xFF), '\0'};
            CharToOemA(text, text);
            event.message = static_cast<unsigned char>(text[0]);
        }
        break;
    case WM_SYSKEYDOWN:
        if (mSoftwareCursor)
            ReleaseCapture();
        if (vk != VK_F10)
            return 0;
        event.type = kEventKeyDown;
        event.message = 68 << 8;
        break;
    case WM_SYSKEYUP:
        if (mSoftwareCursor)
            SetCapture(window);
        event.type = kEventKeyUp;
        event.message = scan << 8;
        break;
    case WM_SYSCHAR:
        event.type = kEventKeyDown;
        event.message = scan << 8;
        break;
    default:
        return 0;
    }
    // A system character's wParam is a character, not a key: it never marks the keypad.
    if (message != WM_SYSCHAR && IsKeypadKey(vk, keyData))
        event.modifiers = kModKeypad;
    if (gEventMgr != nullptr)
        gEventMgr->PostWithPosition(event);
    return 1;
}
