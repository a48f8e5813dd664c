// Records the errors the 3D engine reports.
#pragma once

#include "QuorErrorReporter.h"

#include <string>
#include <vector>

// Keeps the reported errors in call order for tests to inspect. The detail text is copied, so it
// outlives the call, and null becomes empty.
class RecordingQuorReporter : public QuorErrorReporter {
public:
    struct Report {
        QuorErrorCode code;
        std::string detail;
        QuorErrorMode mode;
    };
    void ReportError(QuorErrorCode code, const char* detail, QuorErrorMode mode) override {
        reports.push_back({code, detail != nullptr ? detail : "", mode});
    }
    std::vector<Report> reports;
};
