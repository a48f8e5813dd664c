// Collects the kernel's alerts instead of showing them, for the life of the object (the
// previous error manager comes back afterwards).
#pragma once

#include "KernelErrorMgr.h"
#include "Singletons.h"

#include <string>
#include <vector>

class AlertLog : public KernelErrorMgr {
public:
    AlertLog() : mPrevious(gErrorMgr) { gErrorMgr = this; }
    ~AlertLog() override { gErrorMgr = mPrevious; }
    AlertLog(const AlertLog&) = delete;
    AlertLog& operator=(const AlertLog&) = delete;

    int AlertBox(const std::string& text) override {
        alerts.push_back(text);
        return 0;
    }

    std::vector<std::string> alerts;

private:
    KernelErrorMgr* mPrevious;
};
