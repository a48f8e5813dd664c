// The world tables of the RPG framework in a sandbox: the record types registered, a
// database manager over ".\rdata" and ".\rwdata", and game hooks that record what is
// reported.
#pragma once

#include "FRPDatabaseMgr.h"
#include "FRPGameHooks.h"
#include "FRPRecordRegistry.h"
#include "SandboxDbConfig.h"
#include "WorldTableFixture.h"

#include <string>
#include <vector>

class RecordingGameHooks : public FRPGameHooks {
public:
    struct Report {
        FRPErrorCode code;
        std::string detail;
        FRPErrorMode mode;
    };

    void ReportError(FRPErrorCode code, const char* detail, FRPErrorMode mode) override {
        reports.push_back({code, detail != nullptr ? detail : "", mode});
    }
    void SetQuitFlag() override { quit = true; }
    const char* StartFolder() override { return "C:\\"; }

    std::vector<Report> reports;
    bool quit = false;
};

class FrpsysFixture : public WorldTableFixture {
protected:
    FrpsysFixture() {
        FRPRegisterWorldRecords();
        db.SetConfig(SandboxDbConfig());
    }

    RecordingGameHooks hooks;
    FRPDatabaseMgr db{&kernel, &hooks};
};
