/*
 * Installs scripted message-box answers and a callback that fails the test, and takes both away on
 * destruction.
 */
#include "ScriptedBoxes.h"

#include <gtest/gtest.h>

namespace {
void FailOnUnscripted(const HostShownBox& box) {
    ADD_FAILURE() << "message box shown with no scripted answer left: [" << box.caption << "] "
                  << box.text;
}
} // namespace

ScriptedBoxes::ScriptedBoxes(std::vector<int> answers) {
    // Cleared first, so Shown leaves out boxes from earlier tests.
    HostClearShownMessageBoxes();
    HostScriptMessageBoxAnswers(std::move(answers));
    HostSetMessageBoxStrict(FailOnUnscripted);
}

ScriptedBoxes::~ScriptedBoxes() {
    HostSetMessageBoxStrict(nullptr);
    HostScriptMessageBoxAnswers({});
}
