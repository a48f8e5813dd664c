// The script object model as the drawing code sees it (ScriptObjectAccess): properties
// of objects by kernel selector index, kernel lists and word Arrays, all in memory-
// manager blocks.
#pragma once

#include "ScriptObjectAccess.h"

class ScriptObjectModel : public ScriptObjectAccess {
public:
    bool IsObject(uint16_t handle) override;
    // Fatal error 47 for a handle that is no object.
    int16_t GetProperty(uint16_t object, int selector) override;
    void SetProperty(uint16_t object, int selector, int16_t value) override;
    void ClearChanged(uint16_t object) override;
    // The first node of the HandleList in a List block, the next link and word 4 of a
    // node; a handle that is no valid block of them is fatal error 47.
    uint16_t FirstNode(uint16_t kernelList) override;
    uint16_t NextNode(uint16_t node) override;
    uint16_t NodeValue(uint16_t node) override;
    bool ReadWords(uint16_t array, std::span<int16_t> words) override;
    uint16_t NewWordArray(std::span<const int16_t> words) override;
};

// The one the kernel hands to its drawing code.
ScriptObjectModel& TheScriptObjectModel();
