// How the 3D engine reports the errors it can't handle: the game installs its error
// reporter, which shows the numbered message with its detail and, in mode 0, ends the
// program.
#pragma once

enum class QuorErrorCode : int {
    kLoadFailed = 4, // memory or data for the 3D world could not be had (detail: the source)
    kInternal = 7,   // an internal object or operation failed
    // World tables (detail: the table's file name).
    kOpenTable = 11,
    kInsertRecord = 13,
    kRemoveRecord = 14,
    kUpdateRecord = 15,
    kMissingRecord = 16,
};

enum class QuorErrorMode : int {
    kFatal = 0,
    kNotice = 2,
};

class QuorErrorReporter {
public:
    virtual ~QuorErrorReporter() = default;
    // detail names what failed (a texture, a resource), or is null.
    virtual void ReportError(QuorErrorCode code, const char* detail, QuorErrorMode mode) = 0;
};
