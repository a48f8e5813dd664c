// What the world database manager and the flag manager need of the game object: its
// error reporter, its quit flag and the folder it started in (for the free-space check).
#pragma once

#include "FRPErrorCode.h"

class FRPGameHooks {
public:
    virtual ~FRPGameHooks() = default;
    // Reports the error with its detail (a file name, or null for none).
    virtual void ReportError(FRPErrorCode code, const char* detail, FRPErrorMode mode) = 0;
    virtual void SetQuitFlag() = 0;
    // The game's start-up folder, as FileGetCwd gave it.
    virtual const char* StartFolder() = 0;
};
