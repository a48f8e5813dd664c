// The errors the 3D engine reports to the game's error reporter (always in the mode that
// shows the error and ends the program), and the reporter as the engine sees it.
#pragma once

enum class QuorErrorCode : int {
    kAllocation = 4,
    kMissingLink = 7, // a missing record, link or level
    kOpenTable = 11,
    kInsertRecord = 13,
    kRemoveRecord = 14,
    kUpdateRecord = 15,
    kMissingRecord = 16,
};

class QuorErrorSink {
public:
    virtual ~QuorErrorSink() = default;
    // Shows the error with its detail (a file name or a description) and ends the program.
    virtual void ReportError(QuorErrorCode code, const char* detail) = 0;
};

// Reports through the sink; without one the program ends at once (exit code 255). Under
// test a sink may return: callers then leave what they were doing unchanged.
void QuorReport(QuorErrorSink* sink, QuorErrorCode code, const char* detail);
