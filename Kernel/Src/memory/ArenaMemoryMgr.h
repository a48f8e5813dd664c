// A memory manager over an area of its own, for programs that size no kernel heap
// (tools, tests, benchmarks). The area is allocated with the object and freed with it.
#pragma once

#include "MemoryMgr.h"

class ArenaMemoryMgr : public MemoryMgr {
public:
    explicit ArenaMemoryMgr(uint64_t bytes);
    ~ArenaMemoryMgr() override;

    uint64_t TotalSize() override { return mBytes; }
    // The area, or null when asking for more than it holds.
    void* GetHeap(uint64_t asking) override { return asking <= mBytes ? mArena : nullptr; }

private:
    uint8_t* mArena = nullptr;
    uint64_t mBytes = 0;
};
