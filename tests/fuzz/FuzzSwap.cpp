// Swap files read back on arbitrary files: a swap file is refused or read into a new
// block, or into a block it grows, that holds exactly what the file says it holds.
#include "FuzzResources.h"
#include "MemoryMgr.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    FuzzResourceInstall();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ResourceMgr* mgr = nullptr;
    if (mgr == nullptr) {
        FuzzServe("RESMAP.000", ResMapBytes({}));
        FuzzServe("RESZIL.000", "");
        mgr = FuzzStartResources();
        if (mgr == nullptr)
            __builtin_trap();
    }
    FuzzServe("PATCH\\1.swp", std::string_view(reinterpret_cast<const char*>(data), size), true);
    try {
        const uint16_t back = mgr->ReadSwap(1, "swp");
        if (back != 0)
            gMemoryMgr->Free(back);
        uint16_t into = gMemoryMgr->Alloc(MemType::Text | kMemMovable, 8);
        const uint32_t got = mgr->ReadSwapInto(1, "swp", &into);
        if (got > gMemoryMgr->Descriptor(into).Requested())
            __builtin_trap();
        gMemoryMgr->Free(into);
    } catch (const FatalExit&) {
        // What the report left half done goes with the manager and its memory.
        FuzzStopResources();
        mgr = nullptr;
    }
    return 0;
}
