// The error message file reader on arbitrary files: every numbered message, cached or
// read at its request, stays inside the file and inside the message capacity.
#include "FuzzSupport.h"
#include "KernelErrorMgr.h"

#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    FuzzInstall();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzServe("MORVEK.ERR", std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        std::unique_ptr<KernelErrorMgr> errors(new ("Fuzz", __LINE__) KernelErrorMgr("MORVEK.ERR"));
        errors->LoadMessages();
        std::string text;
        for (int n : {0, 1, 2, 7, 24, 25, 26, 40, 99, 100, 999, 1000, 65535, -1}) {
            errors->GetMessage(n, text);
            if (text.size() > KernelErrorMgr::kMessageCapacity)
                __builtin_trap();
        }
    } catch (const FatalExit&) {
    }
    return 0;
}
