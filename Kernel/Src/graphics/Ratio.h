// A scale factor numerator / denominator (for example text resolution : cel resolution).
#pragma once

#include <cstdint>

struct Ratio {
    int32_t mNumer = 1;
    int32_t mDenom = 1;

    constexpr Ratio() = default;
    constexpr Ratio(int32_t numer, int32_t denom) : mNumer(numer), mDenom(denom) {}

    // Term by term: 2/2 is not 1/1.
    constexpr bool operator==(const Ratio&) const = default;

    // Equal terms become 1/1; otherwise only the common factors 2, 3 and 5 are removed.
    void Reduce();
};
