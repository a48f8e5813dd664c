/*
 * Shows the stored text in a message box on destruction; a panic text takes precedence over a quit
 * text.
 */
#include "WinErrorMgr.h"

#include "winapi/MessageBox.h"

WinErrorMgr::~WinErrorMgr() {
    if (!mPanicText.empty())
        MessageBoxA(nullptr, mPanicText.c_str(), "Panic", MB_OK | MB_TASKMODAL);
    else if (mQuitText[0] != '\0')
        MessageBoxA(nullptr, mQuitText, "Quit", MB_OK | MB_TASKMODAL);
}

void WinErrorMgr::DebugText(const std::string& text) {
    DebugPrintText(text);
}
