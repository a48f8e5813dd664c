/*
 * Switches the file-operation mode for a scope and restores it afterwards, doing nothing while
 * gDiskErrorMgr is null.
 */
#include "DiskErrorMgr.h"

#include "Singletons.h"

DiskErrorMode::DiskErrorMode(int mode) : mPrevious(DiskErrorMgr::kIdle) {
    if (gDiskErrorMgr != nullptr) {
        mPrevious = gDiskErrorMgr->GetMode();
        gDiskErrorMgr->SetMode(mode);
    }
}

DiskErrorMode::~DiskErrorMode() {
    if (gDiskErrorMgr != nullptr)
        gDiskErrorMgr->SetMode(mPrevious);
}
