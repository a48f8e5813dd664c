/*
 * Holds one 16-byte-aligned block from constructor to destructor.
 */
#include "ArenaMemoryMgr.h"

#include "KernelErrorMgr.h"

#include <cstdlib>

ArenaMemoryMgr::ArenaMemoryMgr(uint64_t bytes) : mBytes((bytes + 15) & ~uint64_t{15}) {
    // aligned_alloc wants a multiple of 16: 20 bytes become 32, 0 allocates 16.
    mArena = static_cast<uint8_t*>(std::aligned_alloc(16, mBytes != 0 ? mBytes : 16));
    if (mArena == nullptr)
        KernelErrorMgr::Fatal("Can't allocate %u bytes in %s(%d)", mBytes, "Memmgr", __LINE__);
}

ArenaMemoryMgr::~ArenaMemoryMgr() {
    std::free(mArena);
}
