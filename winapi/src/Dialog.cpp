/*
 * Runs modal dialogs by driving the caller's procedure directly with messages; the button pressed
 * comes from the backend, from a script or from the template's last button. DialogBoxParamA looks
 * up a registered template, opens a window, sends WM_INITDIALOG and then WM_COMMAND until
 * EndDialog has marked the dialog ended or the choices run out. One lock guards the shared state
 * and is released around calls to the procedure, which may itself call EndDialog or read the check
 * box.
 */
#include "HostInternal.h"

#include "winapi/Cursor.h"
#include "winapi/Dialog.h"
#include "winapi/MessageQueue.h"
#include "winapi/SystemInfo.h"

#include <cstdio>
#include <deque>

using namespace host;

namespace {

struct OpenDialog {
    DLGPROC procedure = nullptr;
    int checkBoxId = 0;
    bool checked = false;
    bool ended = false;
    intptr_t result = 0;
};

struct Dialogs {
    std::mutex lock;
    std::map<int, HostDialogTemplate> templates;
    std::deque<HostDialogChoice> script;
    std::vector<int> shown;
    std::map<HWND, OpenDialog> open;
};

Dialogs& D() {
    static Dialogs& dialogs = *new Dialogs(); // lives until the process ends
    return dialogs;
}

const char kDialogClass[] = "HostDialog";

// Copies the procedure under the lock and calls it after release, because the lock is not
// recursive and the procedure can come back through EndDialog or SendDlgItemMessageA. A window not
// in the open table gets the default handling.
LRESULT DialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DLGPROC procedure = nullptr;
    {
        std::lock_guard<std::mutex> guard(D().lock);
        auto it = D().open.find(window);
        if (it != D().open.end())
            procedure = it->second.procedure;
    }
    if (procedure != nullptr && procedure(window, message, wParam, lParam))
        return TRUE;
    return DefWindowProcA(window, message, wParam, lParam);
}

void EnsureClass() {
    WNDCLASSA info{};
    if (GetClassInfoA(nullptr, kDialogClass, &info))
        return;
    info.lpfnWndProc = DialogWindowProc;
    info.lpszClassName = kDialogClass;
    RegisterClassA(&info);
}

} // namespace

void HostRegisterDialogTemplate(int id, const HostDialogTemplate& dialogTemplate) {
    std::lock_guard<std::mutex> guard(D().lock);
    D().templates[id] = dialogTemplate;
}

void HostScriptDialogChoices(std::vector<HostDialogChoice> choices) {
    std::lock_guard<std::mutex> guard(D().lock);
    D().script.assign(choices.begin(), choices.end());
}

std::vector<int> HostShownDialogs() {
    std::lock_guard<std::mutex> guard(D().lock);
    return D().shown;
}

void HostClearShownDialogs() {
    std::lock_guard<std::mutex> guard(D().lock);
    D().shown.clear();
}

intptr_t DialogBoxParamA(HINSTANCE, LPCSTR templateName, HWND owner, DLGPROC procedure,
                         LPARAM initParam) {
    int id = static_cast<int>(reinterpret_cast<uintptr_t>(templateName));
    HostDialogTemplate dialogTemplate;
    {
        std::lock_guard<std::mutex> guard(D().lock);
        auto it = D().templates.find(id);
        // A template without buttons is refused too, since the loop below takes the last button as
        // its default choice.
        if (!IS_INTRESOURCE(templateName) || it == D().templates.end() || procedure == nullptr ||
            it->second.buttons.empty()) {
            SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
            return -1;
        }
        dialogTemplate = it->second;
        D().shown.push_back(id);
    }
    EnsureClass();
    HWND dialog = CreateWindowExA(0, kDialogClass, dialogTemplate.caption.c_str(), WS_POPUP, 0, 0,
                                  0, 0, owner, nullptr, nullptr, nullptr);
    if (dialog == nullptr)
        return -1;
    {
        // The dialog enters the table after its window exists, so messages sent during creation go
        // to DefWindowProcA instead of reaching the procedure ahead of WM_INITDIALOG.
        std::lock_guard<std::mutex> guard(D().lock);
        D().open[dialog] = OpenDialog{procedure, dialogTemplate.checkBoxId, false, false, 0};
    }
    std::fprintf(stderr, "[%s] %s\n", dialogTemplate.caption.c_str(), dialogTemplate.text.c_str());
    procedure(dialog, WM_INITDIALOG, 0, initParam);
    intptr_t result = -1;
    for (int round = 0; round < 64; ++round) {
        HostDialogChoice choice{dialogTemplate.buttons.back().id, false};
        // When the backend makes no choice, the next scripted one is used, or the last button if
        // the script is empty.
        if (!TheBackend().ChooseDialog(dialogTemplate, choice)) {
            std::lock_guard<std::mutex> guard(D().lock);
            if (!D().script.empty()) {
                choice = D().script.front();
                D().script.pop_front();
            }
        }
        {
            // The check box is set before the procedure runs, so that it reads the state belonging
            // to this button press.
            std::lock_guard<std::mutex> guard(D().lock);
            D().open[dialog].checked = choice.checked;
        }
        procedure(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(choice.button), BN_CLICKED), 0);
        std::lock_guard<std::mutex> guard(D().lock);
        const OpenDialog& state = D().open[dialog];
        if (state.ended) {
            result = state.result;
            break;
        }
        // Another round is tried while choices remain: with two scripted and the first not ending
        // the dialog, the second is sent. After 64 rounds without an end the result is -1.
        if (D().script.empty()) {
            result = choice.button; // a procedure that does not end its dialog
            break;
        }
    }
    {
        std::lock_guard<std::mutex> guard(D().lock);
        D().open.erase(dialog);
    }
    DestroyWindow(dialog);
    return result;
}

BOOL EndDialog(HWND dialog, intptr_t result) {
    // Just marks the dialog; DialogBoxParamA sees the mark once the procedure returns and closes
    // the window there.
    std::lock_guard<std::mutex> guard(D().lock);
    auto it = D().open.find(dialog);
    if (it == D().open.end())
        return FALSE;
    it->second.ended = true;
    it->second.result = result;
    return TRUE;
}

LRESULT SendDlgItemMessageA(HWND dialog, int item, UINT message, WPARAM wParam, LPARAM) {
    std::lock_guard<std::mutex> guard(D().lock);
    auto it = D().open.find(dialog);
    // Messages are answered for the template's check box alone, and an id of 0 stands for having
    // none.
    if (it == D().open.end() || item != it->second.checkBoxId || item == 0)
        return 0;
    if (message == BM_GETCHECK)
        return it->second.checked ? BST_CHECKED : BST_UNCHECKED;
    if (message == BM_SETCHECK)
        it->second.checked = wParam == BST_CHECKED;
    return 0;
}

UINT IsDlgButtonChecked(HWND dialog, int button) {
    return static_cast<UINT>(SendDlgItemMessageA(dialog, button, BM_GETCHECK, 0, 0));
}
