// The memory manager's section of a saved game on arbitrary streams: it is refused as
// damaged (a fatal report) or restores a memory area that verifies.
#include "FuzzSupport.h"
#include "MemoryMgr.h"
#include "SaveGame.h"

#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryMgr* saved = gMemoryMgr;
    {
        ArenaMemoryMgr memory(256 * 1024);
        memory.Init(256 * 1024);
        gMemoryMgr = &memory;
        try {
            SaveGame stream;
            stream.StartMemory(std::string(reinterpret_cast<const char*>(data), size));
            memory.SaveRestore(&stream, 0);
            std::string why;
            if (!stream.Failed() && !memory.Verify(&why))
                __builtin_trap(); // a restore that passed left a broken area
        } catch (const FatalExit&) {
        }
        gMemoryMgr = saved;
    }
    return 0;
}
