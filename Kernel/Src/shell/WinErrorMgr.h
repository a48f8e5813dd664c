// The error reporter of the Windows shell: debug text goes to the debug output channel,
// and at shutdown the gathered panic text (or else the quit text) is shown in a box.
#pragma once

#include "KernelErrorMgr.h"

class WinErrorMgr : public KernelErrorMgr {
public:
    using KernelErrorMgr::KernelErrorMgr;
    // Shows "Panic" with the panic text, or else "Quit" with the quit text, when not empty.
    ~WinErrorMgr() override;

    void Reserved9(int, int) override {}
    void DebugText(const std::string& text) override;
};
