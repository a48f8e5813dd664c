// A robot's sound as the audio managers take it: 16-bit DPCM blocks of two half-rate
// streams, the even samples in blocks whose position is divisible by 4 and the odd ones in
// the others. Positions count bytes of the full-rate 16-bit stream, so a block of n codes
// covers the positions P to P + 4n, every second sample slot. The blocks are decoded into
// a ring of that stream (stream byte q at q mod its size), which the manager plays from.
#pragma once

#include <cstddef>
#include <cstdint>

// How much of each half has been written: the even extent starts at 0, the odd one at 2.
struct RobotHalves {
    int64_t filled[2] = {0, 2};
};

enum class RobotBlockResult {
    kCovered, // its half already reaches its end (or it ends before the start): taken
    kFull,    // its half already reaches the capacity: nothing taken, offer it again
    kTaken,   // written whole
    kPartly,  // written up to the capacity: offer it again for the rest
};

// The ring [start, capacity) of the stream; start is a multiple of 4.
struct RobotRing {
    uint8_t* bytes = nullptr;
    size_t size = 0;
    int64_t start = 0;
    int64_t capacity = 0;
};

// Decodes the block of size codes at position into its half of the ring, in pieces of
// the scratch (scratchBytes at least 2), predictors from 0. The samples before the later
// of the start and the half's extent are dropped; those at or past the capacity are cut
// off. When the half's extent lies before the block, the slots neither half has reached
// become silence and this half's slots that the other half covers are the average of
// their neighbours.
RobotBlockResult WriteRobotBlock(const RobotRing& ring, RobotHalves& halves, const uint8_t* codes,
                                 int32_t size, int32_t position, uint8_t* scratch,
                                 size_t scratchBytes);

// The half's slots from its extent up to upTo, in a range the other half covers, become
// the average of their neighbours (used when feeding ends with one half behind).
void FillRobotHalf(const RobotRing& ring, RobotHalves& halves, int half, int64_t upTo);

// The half a block position feeds: 0 even, 1 odd.
inline int RobotHalfOf(int32_t position) {
    return position % 4 == 0 ? 0 : 1;
}
