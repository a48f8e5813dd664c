/*
 * Answers message boxes from a script, a backend function or a fixed default, in that order of
 * preference, and records each box with its answer. MessageBoxA chooses the source under the lock,
 * lets go of it while callbacks run, and takes it again to record the result. The Host functions
 * set up and read the same shared state.
 */
#include "winapi/MessageBox.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace {

struct BoxState {
    std::mutex lock;
    HostMessageBoxFn backend = nullptr;
    std::deque<int> script;
    HostScriptEmptyFn onEmpty = nullptr;
    std::vector<HostShownBox> shown;
};

BoxState& State() {
    static BoxState state;
    return state;
}

} // namespace

int HostDefaultMessageBoxAnswer(UINT type) {
    // The mask drops the icon and default-button bits, so MB_YESNO with MB_ICONQUESTION still
    // gives IDNO.
    switch (type & MB_TYPEMASK) {
    case MB_OK:
        return IDOK;
    case MB_YESNO:
        return IDNO;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    default: // Retry/Cancel, OK/Cancel, Yes/No/Cancel
        return IDCANCEL;
    }
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    BoxState& s = State();
    HostShownBox box{caption ? caption : "", text ? text : "", type, 0};
    HostMessageBoxFn backend;
    bool scripted = false;
    HostScriptEmptyFn onEmpty = nullptr;
    {
        // The mutex is not recursive, so it is released before the callbacks, which may then use
        // the Host functions here.
        std::lock_guard<std::mutex> guard(s.lock);
        backend = s.backend;
        if (!s.script.empty()) {
            box.answer = s.script.front();
            s.script.pop_front();
            scripted = true;
        } else {
            onEmpty = s.onEmpty;
        }
    }
    if (!scripted) {
        // Sees the box before it has an answer. If it returns, the backend or the default still
        // answers.
        if (onEmpty != nullptr)
            onEmpty(box);
        box.answer = backend ? backend(owner, box.text.c_str(), box.caption.c_str(), type)
                             : HostDefaultMessageBoxAnswer(type);
    }
    if (backend == nullptr || scripted)
        std::fprintf(stderr, "[%s] %s\n", box.caption.c_str(), box.text.c_str());
    std::lock_guard<std::mutex> guard(s.lock);
    s.shown.push_back(box);
    return box.answer;
}

void HostSetMessageBoxBackend(HostMessageBoxFn fn) {
    std::lock_guard<std::mutex> guard(State().lock);
    State().backend = fn;
}

void HostScriptMessageBoxAnswers(std::vector<int> answers) {
    std::lock_guard<std::mutex> guard(State().lock);
    // Replaces answers left over from an earlier script.
    State().script.assign(answers.begin(), answers.end());
}

void HostSetMessageBoxStrict(HostScriptEmptyFn onEmpty) {
    std::lock_guard<std::mutex> guard(State().lock);
    State().onEmpty = onEmpty;
}

size_t HostScriptedAnswersLeft() {
    std::lock_guard<std::mutex> guard(State().lock);
    return State().script.size();
}

std::vector<HostShownBox> HostShownMessageBoxes() {
    std::lock_guard<std::mutex> guard(State().lock);
    return State().shown;
}

void HostClearShownMessageBoxes() {
    std::lock_guard<std::mutex> guard(State().lock);
    State().shown.clear();
}
