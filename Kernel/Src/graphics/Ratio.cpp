/*
 * Brings a ratio to smaller terms by trial division: 640/480 becomes 4/3, while 14/7 stays 14/7.
 */
#include "Ratio.h"

void Ratio::Reduce() {
    if (mNumer == mDenom) {
        mNumer = mDenom = 1;
        return;
    }
    static const int32_t kFactors[] = {2, 3, 5};
    for (int32_t factor : kFactors) {
        while (mNumer % factor == 0 && mDenom % factor == 0) {
            mNumer /= factor;
            mDenom /= factor;
        }
    }
}
