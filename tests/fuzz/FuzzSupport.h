// Shared pieces of the fuzz targets: the kernel they run in, the installation their
// files are served from (from memory, through the host layer's memory files), and the
// framing of inputs that hold several files (FuzzInputs.h).
#pragma once

#include "ArenaMemoryMgr.h"
#include "FuzzInputs.h"
#include "KernelExit.h"
#include "PathTranslate.h"
#include "Sandbox.h"
#include "Singletons.h"
#include "TrackedAlloc.h"

#include "winapi/Files.h"
#include "winapi/HostMemoryFiles.h"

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
    setenv("BELMOR_BACKEND", "headless", 1);
    SetKernelExitHook(FuzzThrowingExit);
    MarkKernelMainThread();
    TrackedAllocUsePrivatePools();
    static ArenaMemoryMgr memory(4 << 20);
    memory.Init(4 << 20);
    gMemoryMgr = &memory;
}

// An installation for the whole run (install, scratch and save folders); its files are
// served from memory by FuzzServe.
inline Sandbox& FuzzInstall() {
    static Sandbox box;
    return box;
}

// Serves the bytes as the file the kernel opens under the name for reading: the name as
// the path translation reads it, or in the save folder (toSaveFolder).
inline void FuzzServe(const std::string& name, std::string_view bytes, bool toSaveFolder = false) {
    std::string path = name;
    if (toSaveFolder ? RedirectToSaveFolder(path) : TranslatePath(path, GENERIC_READ))
        HostServeMemoryFile(path, bytes);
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
