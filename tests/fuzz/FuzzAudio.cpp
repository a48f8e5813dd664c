// The readers of digital-audio data from the install folder on arbitrary bytes: the kernel
// audio header and WAVE reader (a sample is refused or its data lie inside the bytes, and
// decoding them stays inside its output), both audio map walks, and the lip-sync list.
#include "AudioFormat.h"
#include "AudioMap.h"
#include "FuzzSupport.h"
#include "LipSync.h"

#include <algorithm>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AudioMemorySource source(data, size);
    AudioSampleFormat f;
    if (ReadAudioHeader(source, f) == AudioHeaderStatus::kOk) {
        if (f.dataOffset < 0 ||
            f.dataOffset + static_cast<int64_t>(f.dataSize) > static_cast<int64_t>(size))
            __builtin_trap();
        const size_t n = std::min<size_t>(f.dataSize, 4096);
        std::vector<uint8_t> out(n * static_cast<size_t>(f.SizeFactor()));
        DpcmState state;
        state.Reset(f.bits);
        if (f.kind != 0)
            DpcmDecode(data + f.dataOffset, n, out.data(), f, state);
        f.PlayTicks();
    }
    for (int32_t n : {0, 1, 5, 7, 255, 65535, -1})
        FindSfxMapOffset(data, size, n);
    Audio36Entry e;
    for (int k = 0; k < 4; ++k)
        FindModuleMapEntry(data, size, {0, k, k + 1, k + 2, k + 3}, e);
    // The lip-sync list: every pair read lies inside the bytes, and the walk ends.
    int32_t cursor = 0;
    int16_t time = 0, cue = 0;
    size_t pairs = 0;
    while (NextSyncPair(data, size, cursor, time, cue))
        if (++pairs > size / 4 || static_cast<size_t>(cursor) * 2 > size)
            __builtin_trap();
    return 0;
}
