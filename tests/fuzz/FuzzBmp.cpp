// The BMP file reader on arbitrary files: a file is refused, reported as damaged, or
// becomes a bitmap whose pixels and palette lie inside its block.
#include "BmpReader.h"
#include "FuzzSupport.h"
#include "MemHandle.h"
#include "MemoryMgr.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    FuzzInstall();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzServe("FUZZ.BMP", std::string_view(reinterpret_cast<const char*>(data), size));
    MemHandle bitmap;
    try {
        if (ReadBmpFile("FUZZ.BMP", bitmap) == kBmpRead && bitmap.IsNull())
            __builtin_trap();
    } catch (const FatalExit&) {
    }
    if (bitmap && gMemoryMgr->IsValid(bitmap.Number()))
        gMemoryMgr->Free(bitmap.Number());
    return 0;
}
