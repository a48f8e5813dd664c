// The 3D engine's fatal reports: through the game's error reporter in the mode that
// shows the error and ends the program, or, without a reporter, an end at once.
#pragma once

#include "QuorErrorReporter.h"

#include <string>

// Under test a reporter may return: callers then leave what they were doing unchanged.
void QuorReport(QuorErrorReporter* reporter, QuorErrorCode code, const char* detail);
inline void QuorReport(QuorErrorReporter* reporter, QuorErrorCode code, const std::string& detail) {
    QuorReport(reporter, code, detail.c_str());
}
