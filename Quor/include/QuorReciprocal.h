// Truncating division of 64-bit values by a divisor d of magnitude 2 or more that stays the
// same for many of them, as a multiply: with 2^l >= |d| and m = floor(2^(63 + l) / |d|) + 1,
// floor(n / |d|) = (n * m) >> (63 + l) for every 0 <= n <= 2^63 (the magnitude of any 64-bit
// n), and the quotient takes the sign of n times that of d: the / operator's quotient.
#pragma once

#include <bit>
#include <cstdint>

class QuorReciprocal {
public:
    QuorReciprocal() : QuorReciprocal(2) {}
    explicit QuorReciprocal(int64_t d)
        : mDivisor(d), mSign(d < 0 ? ~uint64_t{0} : 0),
          mShift(std::bit_width(Magnitude(d) - 1) - 1),
          mMultiplier(static_cast<uint64_t>((static_cast<unsigned __int128>(1) << (mShift + 64)) /
                                            Magnitude(d)) +
                      1) {}

    int64_t Divisor() const { return mDivisor; }

    int64_t Divide(int64_t n) const {
        const uint64_t sign = static_cast<uint64_t>(n >> 63); // all ones for n < 0
        const uint64_t magnitude = (static_cast<uint64_t>(n) ^ sign) - sign;
        const uint64_t q = static_cast<uint64_t>(
                               (static_cast<unsigned __int128>(magnitude) * mMultiplier) >> 64) >>
                           mShift;
        const uint64_t quotientSign = sign ^ mSign;
        return static_cast<int64_t>((q ^ quotientSign) - quotientSign);
    }

private:
    static uint64_t Magnitude(int64_t d) {
        return d < 0 ? 0 - static_cast<uint64_t>(d) : static_cast<uint64_t>(d);
    }

    int64_t mDivisor;
    uint64_t mSign;
    int mShift; // l - 1
    uint64_t mMultiplier;
};
