// Plane scrolls: a picture plane's contents move by a fixed step per frame until a new
// picture, added beside the old one, has slid into place. Pending scrolls live in one
// process-wide list, newest first; the service object's frame-out steps them with
// ProcessScrolls while no transition is pending.
#pragma once

#include "TrackedAlloc.h"

#include <cstdint>

struct PlaneScroll : public Tracked {
    int32_t mPlane = 0;
    int32_t mStepX = 0;
    int32_t mRemainingX = 0;
    int32_t mStepY = 0;
    int32_t mRemainingY = 0;
    int32_t mNewPicture = 0;
    int32_t mOldPicture = 0; // the plane's picture before the scroll
    int32_t mAnimate = 0;    // 0: the scroll ran to its end when it was set
    int32_t mDelay = 0;      // kept for the caller
    uint32_t mStartTick = 0; // the scroll moves once the clock has passed it
    PlaneScroll* mNext = nullptr;
};

PlaneScroll* ScrollList();
PlaneScroll* FindScroll(int32_t planeId);
inline bool ScrollsPending() {
    return ScrollList() != nullptr;
}

// Scrolls the plane to the new picture, which comes in from the side the step points away
// from (one of the steps must be 0). Animate 0 runs the scroll to its end before it
// returns. A scroll of a plane that already scrolls is fatal (kFatalPlaneAlreadyScrolling), so are
// two non-zero steps (kFatalPlaneScrollsBothWays), a plane that is not visible and one its screen
// does not list (kFatalNoSuchPlane).
void SetScroll(int32_t planeId, int32_t stepX, int32_t stepY, int32_t newPicture, int32_t animate,
               int32_t delay, int32_t mirror);
// Steps every pending scroll and frees the finished ones.
void ProcessScrolls();
// One step of the scroll: 1 when it has reached its target (or its plane is gone).
int StepScroll(PlaneScroll* scroll);
// Frees every pending scroll.
void DeleteAllScrolls();
