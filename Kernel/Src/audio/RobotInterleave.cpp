/*
 * Merges half-rate DPCM blocks into one ring of 16-bit samples, the two halves taking alternate
 * slots. WriteRobotBlock works out which codes fall between the half's extent and the capacity,
 * fills a gap before them through FillGap, decodes, and moves the extent on. The extents carry
 * over between calls, so a block cut at the capacity goes on where it stopped when offered again.
 * FillRobotHalf brings up a lagging half without a block.
 */
#include "RobotInterleave.h"

#include "AudioFormat.h"

#include <algorithm>

namespace {
constexpr int32_t kRobotRate = 22050;
constexpr int32_t kRobotBits = 16;
constexpr int32_t kRobotKind = 1;
constexpr int64_t kSlot = 2;     // bytes of one sample slot
constexpr int64_t kHalfStep = 4; // bytes from one sample of a half to its next

// The second byte is taken at at + 1 without wrapping, so the position must be even and the ring's
// size too.
int16_t RingSample(const RobotRing& ring, int64_t position) {
    const size_t at = static_cast<size_t>(position % static_cast<int64_t>(ring.size));
    return static_cast<int16_t>(static_cast<uint16_t>(ring.bytes[at] | ring.bytes[at + 1] << 8));
}
void SetRingSample(const RobotRing& ring, int64_t position, int32_t value) {
    const size_t at = static_cast<size_t>(position % static_cast<int64_t>(ring.size));
    const auto u = static_cast<uint16_t>(value);
    ring.bytes[at] = static_cast<uint8_t>(u);
    ring.bytes[at + 1] = static_cast<uint8_t>(u >> 8);
}

// Leaves both extents as they are, so the other half's next block still overwrites the silence.
// With start 0, the even half filled to 12 and the odd one to 2, filling the odd half up to 14
// silences position 12, averages 2 and 6 from their neighbours, and copies 8 into 10, which has no
// later neighbour yet.
void FillGap(const RobotRing& ring, const RobotHalves& halves, int half, int64_t upTo) {
    const int other = 1 - half;
    const int64_t otherFilled = halves.filled[other];
    for (int64_t q = otherFilled; q < upTo; q += kHalfStep)
        SetRingSample(ring, q, 0);
    for (int64_t q = halves.filled[half]; q < upTo; q += kHalfStep) {
        const bool before = q - kSlot >= ring.start && q - kSlot < otherFilled;
        const bool after = q + kSlot < otherFilled;
        int32_t value = 0;
        if (before && after)
            value = (RingSample(ring, q - kSlot) + RingSample(ring, q + kSlot)) / 2;
        else if (before)
            value = RingSample(ring, q - kSlot);
        SetRingSample(ring, q, value);
    }
}
} // namespace

void FillRobotHalf(const RobotRing& ring, RobotHalves& halves, int half, int64_t upTo) {
    if (halves.filled[half] >= upTo)
        return;
    FillGap(ring, halves, half, upTo);
    halves.filled[half] = upTo;
}

RobotBlockResult WriteRobotBlock(const RobotRing& ring, RobotHalves& halves, const uint8_t* codes,
                                 int32_t size, int32_t position, uint8_t* scratch,
                                 size_t scratchBytes) {
    const int half = RobotHalfOf(position);
    const int64_t p = position;
    const int64_t end = p + kHalfStep * size;
    // Raised first, so that nothing before the start is filled or written.
    halves.filled[0] = std::max(halves.filled[0], ring.start);
    halves.filled[1] = std::max(halves.filled[1], ring.start + kSlot);
    if (halves.filled[half] >= end || end <= ring.start)
        return RobotBlockResult::kCovered;
    if (halves.filled[half] >= ring.capacity)
        return RobotBlockResult::kFull;
    // The samples kept: from the later of the stream start and the half's extent, before
    // the capacity.
    const int64_t from = std::max(ring.start + kSlot * half, halves.filled[half]);
    // Both bounds round up. For 10 codes at position 8, an extent of 20 and a capacity of 30,
    // first is 3 and last is 6: positions 20, 24 and 28 are written and the extent becomes 32.
    const int64_t first = from > p ? (from - p + kHalfStep - 1) / kHalfStep : 0;
    const int64_t last = std::min<int64_t>(size, (ring.capacity - p + kHalfStep - 1) / kHalfStep);
    if (first < last) {
        if (halves.filled[half] < p + kHalfStep * first)
            FillGap(ring, halves, half, p + kHalfStep * first);
        // Decoded in pieces that fit the scratch, the predictor carried over.
        AudioSampleFormat f;
        f.rate = kRobotRate;
        f.bits = kRobotBits;
        f.channels = 1;
        f.kind = kRobotKind;
        DpcmState state;
        state.Reset(kRobotBits);
        const int64_t piece = std::max<int64_t>(static_cast<int64_t>(scratchBytes) / kSlot, 1);
        // Decoding starts at code 0 even when the first samples are dropped, since each DPCM value
        // builds on the one before.
        for (int64_t a = 0; a < last; a += piece) {
            const int64_t b = std::min(a + piece, last);
            DpcmDecode(codes + a, static_cast<size_t>(b - a), scratch, f, state);
            for (int64_t k = std::max(a, first); k < b; ++k) {
                const uint8_t* s = scratch + kSlot * (k - a);
                SetRingSample(ring, p + kHalfStep * k,
                              static_cast<int16_t>(static_cast<uint16_t>(s[0] | s[1] << 8)));
            }
        }
        halves.filled[half] = std::max(halves.filled[half], p + kHalfStep * last);
    }
    // A block lying wholly past the capacity also gives kPartly, with its half's extent unmoved.
    return ring.capacity >= end ? RobotBlockResult::kTaken : RobotBlockResult::kPartly;
}
