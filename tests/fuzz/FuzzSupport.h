// Shared pieces of the fuzz targets: the kernel they run in, and each target can
// write its seed inputs (made by our own writers) into the folder named by
// BELMOR_FUZZ_SEEDS before fuzzing starts.
#pragma once

#include "ArenaMemoryMgr.h"
#include "KernelExit.h"
#include "Singletons.h"
#include "TrackedAlloc.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

inline void FuzzThrowingExit(int code, const std::string& text) {
    throw FatalExit(code, text);
}

// The kernel a target runs in: fatal ends throw, this is the main thread, the tracked
// allocator has its pools and a memory manager with an area of its own is installed.
inline void FuzzKernelSetUp() {
    SetKernelExitHook(FuzzThrowingExit);
    MarkKernelMainThread();
    TrackedAllocUsePrivatePools();
    static ArenaMemoryMgr memory(4 << 20);
    memory.Init(4 << 20);
    gMemoryMgr = &memory;
}

inline void FuzzWriteSeeds(const std::vector<std::string>& seeds) {
    const char* dir = std::getenv("BELMOR_FUZZ_SEEDS");
    if (dir == nullptr)
        return;
    for (size_t k = 0; k < seeds.size(); ++k) {
        const std::string path = std::string(dir) + "/seed" + std::to_string(k);
        if (FILE* f = std::fopen(path.c_str(), "wb")) {
            std::fwrite(seeds[k].data(), 1, seeds[k].size(), f);
            std::fclose(f);
        }
    }
}

// Reads small numbers off the front of the input (0 once it is used up).
struct FuzzBytes {
    const uint8_t* data;
    size_t size;
    uint32_t Take(uint32_t bytes) {
        uint32_t v = 0;
        for (uint32_t k = 0; k < bytes && size > 0; ++k, ++data, --size)
            v = v << 8 | *data;
        return v;
    }
};
