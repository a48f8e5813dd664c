// Game time: a packed 32-bit value, minutes in the low byte, hours in the next byte and
// days in the high 16 bits.
#pragma once

#include <cstdint>

struct FRPTime {
    uint32_t mValue = 0;

    uint32_t Minutes() const { return mValue & 0xFF; }
    uint32_t Hours() const { return (mValue >> 8) & 0xFF; }
    uint32_t Days() const { return mValue >> 16; }
    bool operator==(const FRPTime&) const = default;
};
