// The kernel's random numbers: a 32-bit linear congruential generator whose state (the
// seed) is part of a kernel save, so a restored game continues the same sequence.
#pragma once

#include "KernelObject.h"

#include <cstdint>

// The seed's place in the kernel save walk; the seed itself is process-wide.
class RandomSeed : public KernelObject {
public:
    void SaveRestore(SaveStream* stream, int saving) override;
};

extern RandomSeed gRandomSeed;

// One step of the generator; a seed of 0 is first taken from the clock (in seconds).
uint32_t NextRandom();
// A number from low to high (low when high is below low) after one step: bits 8 to 23 of
// the new seed scale the range.
int32_t Random(int32_t low, int32_t high);
uint32_t GetRandomSeed();
// 0 makes the next step seed itself from the clock.
void SetRandomSeed(uint32_t seed);
