/*
 * Walks a point to a destination in a fixed number of steps, spreading the shorter axis over them
 * with an integer error term. The constructor plans the steps and each DoMove takes one through
 * the caller's two pointers, which must stay valid meanwhile.
 */
#include "GLBresen.h"
#include "GLAlloc.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

GL_DEFINE_ALLOCATION_OPERATORS(GLBresen)

namespace {
// Steps of size step that cover distance (the last one may be short).
int64_t StepsOver(int64_t distance, int64_t step) {
    return distance / step + (distance % step != 0 ? 1 : 0);
}
} // namespace

// From (0, 0) to (10, 3) with step (2, 2), x needs 5 steps and y needs 2, so the period is 5, the
// main step (2, 0), the extra step (0, 1) and the remainder 3.
GLBresen::GLBresen(GLPoint* cur, GLPoint* dest, const GLPoint& step) : mCur(cur), mDest(dest) {
    int64_t dx = int64_t{dest->GetX()} - cur->GetX();
    int64_t dy = int64_t{dest->GetY()} - cur->GetY();
    const int signX = dx < 0 ? -1 : 1;
    const int signY = dy < 0 ? -1 : 1;
    dx = std::llabs(dx);
    dy = std::llabs(dy);
    const int64_t sx = std::max(step.GetX(), 1);
    const int64_t sy = std::max(step.GetY(), 1);
    const int64_t nx = StepsOver(dx, sx);
    const int64_t ny = StepsOver(dy, sy);
    // With no steps on either axis the divisions below would be by zero.
    if (nx == 0 && ny == 0)
        return; // already there: one step lands on the destination
    int64_t period = 0;
    if (ny <= nx) {
        mMainStep.SetPoint(static_cast<int>(signX * sx), static_cast<int>(signY * (dy / nx)));
        mExtraStep.SetPoint(0, signY);
        mRemainder = static_cast<int>(dy % nx);
        period = nx;
    } else {
        mMainStep.SetPoint(static_cast<int>(signX * (dx / ny)), static_cast<int>(signY * sy));
        mExtraStep.SetPoint(signX, 0);
        mRemainder = static_cast<int>(dx % ny);
        period = ny;
    }
    mPeriod = static_cast<int>(std::min<int64_t>(period, INT32_MAX));
    mStepsLeft = mPeriod;
    // In the example the error starts at -2, so y rises on steps 1, 3 and 4.
    mError = -(mPeriod / 2);
}

int GLBresen::DoMove() {
    const int taken = mStepsLeft--;
    // Copying the destination absorbs a short final step.
    if (taken == 1) {
        *mCur = *mDest;
    } else {
        *mCur += mMainStep;
        mError += mRemainder;
        if (mError >= 0) {
            mError -= mPeriod;
            *mCur += mExtraStep;
        }
    }
    return *mCur == *mDest ? 1 : 0;
}
