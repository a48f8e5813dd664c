// Message boxes. Headless (and until a backend installs its own), a box prints its
// caption and text to stderr and answers from a scripted list; with no answer scripted
// it answers the choice that ends a retry loop: OK for OK boxes, No for Yes/No, Cancel
// for Retry/Cancel, OK/Cancel and Yes/No/Cancel, Abort for Abort/Retry/Ignore.
#pragma once

#include "winapi/WinTypes.h"

#include <string>
#include <vector>

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// The answer a box of this type gets when nobody is there to answer.
int HostDefaultMessageBoxAnswer(UINT type);

// A backend that shows real boxes installs its function here (nullptr: headless).
using HostMessageBoxFn = int (*)(HWND owner, const char* text, const char* caption, UINT type);
void HostSetMessageBoxBackend(HostMessageBoxFn fn);

// Test hooks.
struct HostShownBox {
    std::string caption;
    std::string text;
    UINT type;
    int answer;
};
// Answers for the next boxes, in order (IDOK, IDYES, IDNO, ...).
void HostScriptMessageBoxAnswers(std::vector<int> answers);
// Called when a box is shown while the scripted list is empty but strict mode is on
// (tests install a handler that fails the test). Pass nullptr to turn strict mode off.
using HostScriptEmptyFn = void (*)(const HostShownBox& box);
void HostSetMessageBoxStrict(HostScriptEmptyFn onEmpty);
size_t HostScriptedAnswersLeft();
std::vector<HostShownBox> HostShownMessageBoxes();
void HostClearShownMessageBoxes();
