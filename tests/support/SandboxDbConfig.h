// The database configuration of a sandboxed installation: read-only tables in ".\rdata"
// (the install folder's "rdata"), writable ones in ".\rwdata" (the scratch folder).
// Header-only: the test programs that use it link the RPG framework.
#pragma once

#include "FRPDbConfig.h"

inline FRPDbConfig SandboxDbConfig() {
    FRPDbConfig config;
    config.mode = 3;
    config.SetRoDir(".\\rdata");
    config.SetRwDir(".\\rwdata");
    return config;
}
