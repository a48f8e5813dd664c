/*
 * Passes engine errors to a sink, or to KernelExit without one.
 */
#include "QuorErrors.h"

#include "KernelExit.h"

#include <string>

namespace {
constexpr int kFatalExitCode = 255;
}

void QuorReport(QuorErrorSink* sink, QuorErrorCode code, const char* detail) {
    if (sink != nullptr) {
        sink->ReportError(code, detail);
        return;
    }
    // Code 3 with detail "x" gives "3D engine error 3 (x)"; null detail adds nothing.
    KernelExit(kFatalExitCode, "3D engine error " + std::to_string(static_cast<int>(code)) +
                                   (detail != nullptr ? std::string(" (") + detail + ")" : ""));
}
