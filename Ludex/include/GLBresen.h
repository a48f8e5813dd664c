// An integer line stepper in the manner of Bresenham's: it moves a point toward a
// destination by whole steps along the longer axis, spreads the shorter axis's remainder
// with an error term, and lands exactly on the destination with its last step.
#pragma once

#include "GLPoint.h"

class GL_EXPORT GLBresen {
public:
    // cur and dest are not owned; a step component of 0 or below counts as 1.
    GLBresen(GLPoint* cur, GLPoint* dest, const GLPoint& step);
    GLBresen(const GLBresen&) = delete;
    GLBresen& operator=(const GLBresen&) = delete;

    // One step; 1 when cur is on dest afterwards.
    int DoMove();

    int StepsLeft() const { return mStepsLeft; }

    GL_ALLOCATION_OPERATORS

private:
    GLPoint* mCur;
    GLPoint* mDest;
    GLPoint mMainStep;
    GLPoint mExtraStep;
    int mError = 0;
    int mRemainder = 0;
    int mPeriod = 1;
    int mStepsLeft = 1;
};
