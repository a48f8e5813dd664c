// Truncating division of 64-bit values by a divisor that stays the same for many of them,
// done as a multiply by the divisor's reciprocal: with 2^l >= d and
// m = floor(2^(63 + l) / d) + 1, floor(n / d) = (n * m) >> (63 + l) for every
// 0 <= n < 2^63, so the quotient is exactly that of the / operator.
#pragma once

#include <bit>
#include <cstdint>

class QuorReciprocal {
public:
    QuorReciprocal() = default;
    // d > 0.
    explicit QuorReciprocal(int64_t d)
        : mDivisor(d), mShift(63 + std::bit_width(static_cast<uint64_t>(d - 1))),
          mMultiplier(static_cast<uint64_t>((static_cast<unsigned __int128>(1) << mShift) /
                                            static_cast<uint64_t>(d)) +
                      1) {}

    int64_t Divisor() const { return mDivisor; }

    // n / d, rounded toward zero.
    int64_t Divide(int64_t n) const {
        const uint64_t magnitude = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
        if ((magnitude >> 63) != 0 || mDivisor == 1)
            return n / mDivisor; // -2^63, or the one divisor whose shift is below 64
        // The shift is 64 or more: the high half of the product, shifted by the rest.
        const uint64_t high =
            static_cast<uint64_t>((static_cast<unsigned __int128>(magnitude) * mMultiplier) >> 64);
        const uint64_t q = high >> (mShift - 64);
        return n < 0 ? -static_cast<int64_t>(q) : static_cast<int64_t>(q);
    }

private:
    int64_t mDivisor = 1;
    int mShift = 63;
    uint64_t mMultiplier = (uint64_t(1) << 63) + 1;
};
