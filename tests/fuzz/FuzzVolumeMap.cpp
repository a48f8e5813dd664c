// The map reader on arbitrary bytes: a map is either refused as damaged or every lookup
// stays inside it.
#include "FuzzSupport.h"
#include "ResourceFiles.h"
#include "Singletons.h"
#include "VolumeMap.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzKernelSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VolumeMap map(VolumeMap::kMainMapHandle);
    try {
        map.Parse(std::vector<uint8_t>(data, data + size), "fuzz.map");
    } catch (const FatalExit&) {
        return 0;
    }
    for (int type = 0; type < 28; ++type)
        for (uint32_t n : {0u, 1u, 2u, 3u, 7u, 100u, 999u, 0x7FFFu, 0xFFFEu, 0xFFFFu})
            map.Find(type, static_cast<uint16_t>(n));
    // Every record of every section answers for its own number.
    const uint8_t* b = map.Data();
    for (size_t at = 0; b[at] != 0xFF; at += 3) {
        const size_t start = b[at + 1] | b[at + 2] << 8, end = b[at + 4] | b[at + 5] << 8;
        for (size_t r = start; r < end; r += 6)
            map.Find(b[at], static_cast<uint16_t>(b[r] | b[r + 1] << 8));
    }
    map.Free();
    return 0;
}
