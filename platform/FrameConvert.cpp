#include "FrameConvert.h"

#include <cstdlib>
#include <cstring>

namespace {
// Below this many pixels a new pair table costs more than it saves.
constexpr size_t kPairTableWorth = 32768;
} // namespace

FrameConverter::FrameConverter() = default;

FrameConverter::~FrameConverter() {
    std::free(mPairs);
}

bool FrameConverter::PrepareTable(const uint32_t colours[256], size_t pixels) {
    if (mValid && std::memcmp(colours, mColours, sizeof mColours) == 0)
        return true;
    if (pixels < kPairTableWorth)
        return false;
    if (mPairs == nullptr) {
        mPairs = static_cast<uint64_t*>(std::aligned_alloc(64, 65536 * sizeof(uint64_t)));
        if (mPairs == nullptr)
            return false;
    }
    // Entry (high << 8 | low): the first pixel in memory is the low byte (little-endian).
    for (unsigned high = 0; high < 256; ++high) {
        uint64_t h = static_cast<uint64_t>(colours[high]) << 32;
        uint64_t* row = mPairs + (high << 8);
        for (unsigned low = 0; low < 256; ++low)
            row[low] = h | colours[low];
    }
    std::memcpy(mColours, colours, sizeof mColours);
    mValid = true;
    return true;
}

void FrameConverter::Convert(const uint32_t colours[256], const uint8_t* source,
                             ptrdiff_t sourceStride, uint32_t* destination,
                             ptrdiff_t destinationPitch, int width, int rows) {
    if (width <= 0 || rows <= 0)
        return;
    if (!PrepareTable(colours, static_cast<size_t>(width) * static_cast<size_t>(rows))) {
        for (int r = 0; r < rows; ++r) {
            const uint8_t* s = source + r * sourceStride;
            uint32_t* d = destination + r * destinationPitch;
            for (int x = 0; x < width; ++x)
                d[x] = colours[s[x]];
        }
        return;
    }
    const uint64_t* pairs = mPairs;
    int pairCount = width / 2;
    for (int r = 0; r < rows; ++r) {
        const uint8_t* s = source + r * sourceStride;
        uint32_t* d = destination + r * destinationPitch;
        int i = 0;
        for (; i + 4 <= pairCount; i += 4) {
            uint64_t four;
            std::memcpy(&four, s + 2 * i, 8);
            uint64_t p0 = pairs[four & 0xFFFF], p1 = pairs[(four >> 16) & 0xFFFF];
            uint64_t p2 = pairs[(four >> 32) & 0xFFFF], p3 = pairs[four >> 48];
            std::memcpy(d + 2 * i, &p0, 8);
            std::memcpy(d + 2 * i + 2, &p1, 8);
            std::memcpy(d + 2 * i + 4, &p2, 8);
            std::memcpy(d + 2 * i + 6, &p3, 8);
        }
        for (; i < pairCount; ++i) {
            uint16_t two;
            std::memcpy(&two, s + 2 * i, 2);
            std::memcpy(d + 2 * i, &pairs[two], 8);
        }
        if (width & 1)
            d[width - 1] = colours[s[width - 1]];
    }
}
