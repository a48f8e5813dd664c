/*
 * Reports through a message box when the manager is destroyed, at most one, and passes debug text
 * straight on to DebugPrintText.
 */
#include "WinErrorMgr.h"

#include "ShellBoxes.h"

#include <string>

WinErrorMgr::~WinErrorMgr() {
    if (!mPanicText.empty()) {
        std::string text = mPanicText;
        ShowMessageBox(text.data(), "Panic");
    } else if (mQuitText[0] != '\0') {
        std::string text = mQuitText;
        ShowMessageBox(text.data(), "Quit");
    }
}

void WinErrorMgr::DebugText(const std::string& text) {
    DebugPrintText(text);
}
