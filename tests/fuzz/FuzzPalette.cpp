// The palette image reader on arbitrary bytes: a view of a damaged image is empty or
// reads fewer colours, never outside the image; the stamp is written inside it.
#include "FuzzSupport.h"
#include "Palette.h"

#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact copy on the heap, so an access past its end is caught.
    std::vector<uint8_t> image(data, data + size);
    PaletteData view(image.data(), image.size());
    Palette palette;
    palette.Read(view);
    view.SetStamp(0x12345678);
    return 0;
}
