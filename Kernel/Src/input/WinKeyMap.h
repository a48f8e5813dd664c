// The keyboard object: turns key messages of the game window into kernel events and maps
// keys to walking directions. Created and owned by the Windows event manager.
#pragma once

#include "KernelEvent.h"
#include "TrackedAlloc.h"

#include "winapi/WinTypes.h"

class WinKeyMap : public Tracked {
public:
    // Set-1 scan codes by virtual key: 146 entries, keys from 146 up have none.
    static constexpr int kScanTableSize = 146;

    // softwareCursor: the software cursor is in use (the colorcursor setting).
    explicit WinKeyMap(bool softwareCursor);
    virtual ~WinKeyMap() = default;

    // A key event whose message is a row's key becomes a direction event (type 16) with
    // the row's direction; with Shift held the row's digit is compared instead.
    virtual void MapKeyToDir(KernelEvent* event);
    virtual int HasKeyboard() { return 1; }
    virtual int GetModifiers();

    // Key down, key up, system key down, system key up and system character; answers 1
    // when an event was posted, 0 when the default processing should see the message.
    // The window is the one the message came to: the mouse capture goes back to it.
    int HandleKey(UINT message, WPARAM virtualKey, LPARAM keyData, HWND window);

    // The platform's Shift (3), Control (4) and Alt (8) keys.
    static int QueryModifiers();
    static UINT ScanCode(UINT virtualKey);

private:
    bool mSoftwareCursor;
};
