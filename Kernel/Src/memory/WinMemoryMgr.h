// The memory manager of the Windows shell: its area is the manager's part of the kernel
// heap (see KernelHeap.h).
#pragma once

#include "MemoryMgr.h"

class WinMemoryMgr : public MemoryMgr {
public:
    // The size of the manager's part of the kernel heap.
    uint64_t TotalSize() override;
    // The start of the kernel heap; asking for more than the manager's part ends the
    // program ("asking:%d, have:%d", exit code 255).
    void* GetHeap(uint64_t asking) override;
};
