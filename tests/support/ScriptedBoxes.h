// Scripted message-box answers for one test: the answers are given in order, a box
// shown after they ran out fails the test, and the boxes shown can be inspected.
#pragma once

#include "winapi/MessageBox.h"

#include <vector>

class ScriptedBoxes {
public:
    explicit ScriptedBoxes(std::vector<int> answers);
    ~ScriptedBoxes();
    std::vector<HostShownBox> Shown() const { return HostShownMessageBoxes(); }
    size_t Left() const { return HostScriptedAnswersLeft(); }
};
