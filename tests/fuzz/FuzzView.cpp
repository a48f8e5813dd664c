// The view reader on arbitrary resources: loops, mirrored loops, cels, link points and
// the cel pixels (drawn). A damaged view ends in a fatal report naming it.
#include "FuzzCel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzCelScene scene;
    scene.source.PutResource(kResView, 1, std::string(reinterpret_cast<const char*>(data), size));
    try {
        const int32_t loops = CelObjView::NumLoops(1);
        for (int32_t loop = 0; loop < loops && loop < 8; ++loop) {
            const int32_t cels = CelObjView::NumCels(1, loop);
            for (int32_t c = 0; c < cels && c < 8; ++c) {
                try {
                    CelObjView cel(1, loop, c);
                    FuzzDrawCel(cel);
                    const int32_t first = cel.GetFirstLink();
                    cel.GetNextLink(first);
                    cel.GetLinkPoint(first, 1);
                    cel.GetLinkPoint(first, 0);
                } catch (const FatalExit&) {
                }
            }
        }
    } catch (const FatalExit&) {
    }
    CelObj::DeleteCache();
    return 0;
}
