/*
 * Steps one process-wide seed, which drawing, seeding and saving all share.
 */
#include "RandomSeed.h"

#include "SaveStream.h"

#include <ctime>

RandomSeed gRandomSeed;

namespace {
uint32_t gSeed = 0;
} // namespace

void RandomSeed::SaveRestore(SaveStream* stream, int saving) {
    stream->SaveRestoreLong(&gSeed, saving);
}

uint32_t NextRandom() {
    if (gSeed == 0) {
        gSeed = static_cast<uint32_t>(std::time(nullptr));
        if (gSeed == 0) // the clock's second 0: any seed but 0 will do
            gSeed = 1;
    }
    gSeed = gSeed * 22707277u + 1u;
    return gSeed;
}

int32_t Random(int32_t low, int32_t high) {
    // The step comes first, so even a reversed range advances the sequence.
    uint32_t v = (NextRandom() >> 8) & 0xFFFF;
    if (high < low)
        return low;
    // Needs 64 bits, as the full int32_t span is 2^32 values; for 1 to 6, v = 32768 gives 1 + 3 =
    // 4.
    uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(high) - low + 1);
    return static_cast<int32_t>(low + static_cast<int64_t>(range * v / 65536));
}

uint32_t GetRandomSeed() {
    return gSeed;
}

void SetRandomSeed(uint32_t seed) {
    gSeed = seed;
}
