// The file-operation state: what kind of file work is running (mode) and whether a disk
// error was seen. The file layer clears the error flag when each of its functions
// starts; the kernel's file and save operations set the mode around their work.
#pragma once

#include "KernelObject.h"

#include <atomic>

class DiskErrorMgr : public KernelObject {
public:
    enum Mode { kIdle = 0, kFileCall = 1, kExistenceCheck = 2 };

    DiskErrorMgr() = default;
    ~DiskErrorMgr() override = default;

    int GetMode() const { return mMode.load(); }
    void SetMode(int mode) { mMode.store(mode); }
    bool HasError() const { return mDiskError.load() != 0; }
    void SetError() { mDiskError.store(1); }
    void ClearError() { mDiskError.store(0); }

private:
    // The background loader uses the file layer too, hence atomics.
    std::atomic<int> mMode{kIdle};
    std::atomic<int> mDiskError{0};
};

// Sets the mode for a scope and puts the previous one back.
class DiskErrorMode {
public:
    explicit DiskErrorMode(int mode);
    ~DiskErrorMode();
    DiskErrorMode(const DiskErrorMode&) = delete;
    DiskErrorMode& operator=(const DiskErrorMode&) = delete;

private:
    int mPrevious;
};
