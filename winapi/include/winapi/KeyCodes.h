// Key codes for the backends: what a physical key is as the window procedure sees it.
//
// A key is named by its USB HID keyboard usage (page 7), which is also SDL's scancode
// number. It becomes a virtual-key code, a PC set-1 scan code and the extended-key bit,
// as a PC keyboard reports them: the arrow block and the keys above it are extended, the
// keypad is not; keypad digits are VK_NUMPAD0..9 with NumLock on and the cursor keys
// (with VK_CLEAR for 5 and VK_INSERT, VK_DELETE for 0 and .) with it off.
#pragma once

#include "winapi/WinTypes.h"

struct HostKey {
    UINT virtualKey;
    UINT scanCode;
    bool extended;
};

// False when the usage names no key of a PC keyboard.
bool HostKeyFromUsage(int usage, bool numLock, HostKey* key);

// The set-1 scan code of a virtual key (0 when it has none). Shift, Control and Alt
// answer their left keys.
UINT HostScanCodeOfVirtualKey(UINT virtualKey);

// The message of a key press or release: the system forms while Alt is held, for F10 and
// for Alt itself.
UINT HostKeyMessage(const HostKey& key, bool keyUp, bool altDown);

// The key data (lParam) of a key message: repeat count, scan code (bits 16-23), extended
// bit (24), Alt held (29), key down before (30), key being released (31).
LPARAM HostKeyData(const HostKey& key, bool keyUp, bool wasDown, bool altDown,
                   WORD repeatCount = 1);
