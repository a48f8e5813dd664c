/*
 * Swaps gMemoryMgr for a private arena, so overlapping instances must end in reverse order.
 */
#include "TestArena.h"

#include "Singletons.h"

TestArena::TestArena(uint32_t bytes) : mMgr(bytes), mPrevious(gMemoryMgr) {
    mMgr.Init(bytes);
    gMemoryMgr = &mMgr;
}

TestArena::~TestArena() {
    gMemoryMgr = mPrevious;
}
