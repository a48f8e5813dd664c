// The movie device's AVI reader on arbitrary files: a file is refused with its reason, or
// every frame decodes inside its picture, forward and back, and the sound stays inside
// the file.
#include "FuzzSupport.h"

#include "winapi/AviReader.h"

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AviReader reader;
    std::string error;
    if (!reader.Open(std::vector<uint8_t>(data, data + size), error)) {
        if (error.empty())
            __builtin_trap();
        return 0;
    }
    const int32_t frames = std::min(reader.FrameCount(), 300);
    for (int32_t n = 0; n < frames; ++n)
        reader.ShowFrame(n);
    reader.ShowFrame(0);
    reader.ShowFrame(frames - 1);
    if (reader.Picture().size() !=
        static_cast<size_t>(reader.Width()) * static_cast<size_t>(reader.Height()))
        __builtin_trap();
    if (reader.SoundBytes().size() > size)
        __builtin_trap();
    return 0;
}
