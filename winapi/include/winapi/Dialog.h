// Modal dialogs from the program's dialog templates. A template is a text, a caption, a
// set of push buttons and an optional check box; the program registers its templates
// before showing them. The dialog procedure gets WM_INITDIALOG and then WM_COMMAND for
// the button chosen; it ends the dialog with EndDialog. Headless, the choices come from
// a scripted list (with the check box state); the SDL backend shows a message box.
#pragma once

#include "winapi/WinTypes.h"

#include <string>
#include <vector>

using DLGPROC = intptr_t (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

intptr_t DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC procedure,
                         LPARAM initParam);
BOOL EndDialog(HWND dialog, intptr_t result);
LRESULT SendDlgItemMessageA(HWND dialog, int item, UINT message, WPARAM wParam, LPARAM lParam);
UINT IsDlgButtonChecked(HWND dialog, int button);

struct HostDialogButton {
    int id; // IDOK, IDCANCEL, ...
    std::string label;
};
struct HostDialogTemplate {
    std::string caption;
    std::string text;
    std::vector<HostDialogButton> buttons;
    int checkBoxId = 0; // 0: no check box
    std::string checkBoxLabel;
};
// Registers a template under a resource number (MAKEINTRESOURCE ids).
void HostRegisterDialogTemplate(int id, const HostDialogTemplate& dialogTemplate);

// Test hooks: the next dialogs' choices, in order (button id and check box state). With
// none scripted a dialog chooses its last button with the box clear.
struct HostDialogChoice {
    int button;
    bool checked;
};
void HostScriptDialogChoices(std::vector<HostDialogChoice> choices);
// The template numbers of the dialogs shown so far.
std::vector<int> HostShownDialogs();
void HostClearShownDialogs();
