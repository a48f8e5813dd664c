/*
 * Hands a fatal engine error to the reporter when there is one; without one, ends through
 * KernelExit with a message such as "3D engine error 3 (detail)".
 */
#include "QuorReport.h"

#include "KernelExit.h"

namespace {
constexpr int kFatalExitCode = 255;
}

void QuorReport(QuorErrorReporter* reporter, QuorErrorCode code, const char* detail) {
    if (reporter != nullptr) {
        reporter->ReportError(code, detail, QuorErrorMode::kFatal);
        return;
    }
    KernelExit(kFatalExitCode, "3D engine error " + std::to_string(static_cast<int>(code)) +
                                   (detail != nullptr ? std::string(" (") + detail + ")" : ""));
}
