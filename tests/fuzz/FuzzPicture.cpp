// The picture reader on arbitrary resources: every cel with its place and priority, and
// its pixels (drawn). A damaged picture ends in a fatal report naming it.
#include "FuzzCel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCelScene scene;
    scene.source.PutResource(kResPic, 2, std::string(reinterpret_cast<const char*>(data), size));
    int32_t count = 1;
    for (int32_t c = 0; c < count && c < 8; ++c) {
        try {
            CelObjPic cel(2, c);
            count = cel.mCelCount;
            FuzzDrawCel(cel);
        } catch (const FatalExit&) {
        }
    }
    CelObj::DeleteCache();
    return 0;
}
