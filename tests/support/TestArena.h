// A small memory manager for one test: an area of its own, set up and installed as
// gMemoryMgr for the life of the object (the previous manager comes back afterwards).
//     TestArena arena;                 // 192 KB
//     uint16_t h = arena->Alloc(MemType::Text | kMemMovable, 10);
#pragma once

#include "ArenaMemoryMgr.h"

class TestArena {
public:
    explicit TestArena(uint32_t bytes = 192 * 1024);
    ~TestArena();
    TestArena(const TestArena&) = delete;
    TestArena& operator=(const TestArena&) = delete;

    MemoryMgr& Mgr() { return mMgr; }
    MemoryMgr* operator->() { return &mMgr; }

private:
    ArenaMemoryMgr mMgr;
    MemoryMgr* mPrevious;
};
