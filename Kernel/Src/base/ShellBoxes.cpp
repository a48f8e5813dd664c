/*
 * Converts the caller's own buffer before showing it, so the text must be writable and a second
 * showing converts it again; null text skips the conversion.
 */
#include "ShellBoxes.h"

#include "winapi/Keyboard.h"
#include "winapi/MessageBox.h"

#include <cstring>

int ShowMessageBox(char* text, const char* caption) {
    if (text != nullptr)
        OemToCharBuffA(text, text, static_cast<DWORD>(std::strlen(text)));
    return MessageBoxA(nullptr, text, caption, MB_OK | MB_TASKMODAL);
}

int ShowYesNoBox(char* text, const char* caption) {
    if (text != nullptr)
        OemToCharBuffA(text, text, static_cast<DWORD>(std::strlen(text)));
    return MessageBoxA(nullptr, text, caption, MB_YESNO | MB_TASKMODAL) == IDNO ? 1 : 0;
}
