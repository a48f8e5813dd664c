/*
 * Slides a new picture into a plane step by step and drops the old one on arrival. SetScroll
 * places the new picture a full plane size away and records that distance; StepScroll then reduces
 * it to 0 while moving the plane's items by the same amount. An animated scroll is owned by the
 * list at gScrolls until ProcessScrolls finishes it or DeleteAllScrolls frees it, while any other
 * is run and freed inside SetScroll. Planes are kept by id and looked up on each step, so no plane
 * pointer outlives a frame.
 */
#include "PlaneScroll.h"

#include "GraphicsMgr.h"
#include "KernelErrorMgr.h"
#include "MulGraphMgr.h"
#include "Plane.h"
#include "PollMessages.h"
#include "Singletons.h"
#include "TimeMgr.h"

#include <algorithm>

namespace {

constexpr const char* kModule = "Scroll";

PlaneScroll* gScrolls = nullptr;

uint32_t Ticks() {
    return gTimeMgr != nullptr ? gTimeMgr->GetTicks() : 0;
}

// The lower bound is one above INT32_MIN so that LandStep can negate the result without overflow.
int32_t Clamp32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN + 1, INT32_MAX));
}

// The step that lands on 0 once the next one would reach or pass it. A step of 0 with a
// way still to go takes it at once, so every scroll ends.
void LandStep(int32_t& step, int32_t& remaining) {
    // With -320 to go and a step of 100, the distance runs -220, -120, -20; the next step would
    // pass 0, so it is cut to 20. An axis with neither step nor distance stays at 0.
    const int64_t r = remaining, s = step;
    if (s == 0 || r * (r + s) <= 0)
        step = -remaining;
    remaining = Clamp32(int64_t{remaining} + step);
}

void Unlink(PlaneScroll* scroll) {
    // Walking the links rather than the nodes lets the head be removed like any other entry. The
    // scroll is not freed here.
    for (PlaneScroll** link = &gScrolls; *link != nullptr; link = &(*link)->mNext) {
        if (*link == scroll) {
            *link = scroll->mNext;
            return;
        }
    }
}

} // namespace

PlaneScroll* ScrollList() {
    return gScrolls;
}

PlaneScroll* FindScroll(int32_t planeId) {
    for (PlaneScroll* s = gScrolls; s != nullptr; s = s->mNext)
        if (s->mPlane == planeId)
            return s;
    return nullptr;
}

void SetScroll(int32_t planeId, int32_t stepX, int32_t stepY, int32_t newPicture, int32_t animate,
               int32_t delay, int32_t mirror) {
    if (FindScroll(planeId) != nullptr)
        KernelErrorMgr::FatalNumAt(kModule, __LINE__, kFatalPlaneAlreadyScrolling);
    if (stepX != 0 && stepY != 0)
        KernelErrorMgr::FatalNumAt(kModule, __LINE__, kFatalPlaneScrollsBothWays);
    // Without a step the scroll would never reach its end.
    if (stepX == 0 && stepY == 0) {
        KernelErrorMgr::AlertAt(kModule, __LINE__, "A scroll of plane %d without a step is ignored",
                                planeId);
        return;
    }
    Plane* visible = nullptr;
    if (gGraphMgr == nullptr || !gGraphMgr->FindVisiblePlane(planeId, &visible))
        KernelErrorMgr::FatalAt(kModule, __LINE__, "KernelInterface::SetScroll - Plane not found");
    GraphicsMgr* screen = gGraphMgr->GetScreen(gGraphMgr->FindVisiblePlaneScreen(planeId));
    Plane* plane = nullptr;
    if (!screen->mPlaneList.FindPlane(planeId, &plane))
        KernelErrorMgr::FatalNumAt(kModule, __LINE__, kFatalNoSuchPlane, planeId);

    auto* scroll = new (kModule, __LINE__) PlaneScroll();
    scroll->mStepX = stepX;
    scroll->mStepY = stepY;
    scroll->mNewPicture = newPicture;
    scroll->mPlane = planeId;
    scroll->mAnimate = animate;
    scroll->mDelay = delay != -1 ? delay : 0;
    scroll->mStartTick = Ticks();

    // The new picture goes one plane width (or height) away on the side it comes from.
    const Qel_Rect& r = plane->mPlaneRect;
    // Edges are inclusive: columns 0 to 319 are 320 wide. A positive stepX puts the new picture at
    // -320, so it comes in from the left.
    const int64_t width = int64_t{r.right} - r.left + 1, height = int64_t{r.bottom} - r.top + 1;
    Qel_Point offset;
    if (stepX != 0)
        scroll->mRemainingX = offset.x = Clamp32(stepX > 0 ? -width : width);
    else
        scroll->mRemainingY = offset.y = Clamp32(stepY < 1 ? height : -height);
    // Read before AddPicAt, so that it names the picture being scrolled away, which StepScroll
    // later hands to DeletePic.
    scroll->mOldPicture = plane->mPicture;
    screen->mPlaneList.AddPicAt(planeId, newPicture, offset, mirror);

    if (animate != 0) {
        scroll->mNext = gScrolls;
        gScrolls = scroll;
        return;
    }
    int done;
    // This scroll is not linked into the list, so ProcessScrolls cannot step it as well. Each step
    // is shown before the result is tested, the last one included.
    do {
        done = StepScroll(scroll);
        gGraphMgr->FrameOutAll();
        PollMessages();
    } while (!done);
    delete scroll;
}

int StepScroll(PlaneScroll* scroll) {
    // The signed difference survives the clock wrapping: a start of 0xFFFFFFFE and a clock of 1
    // give -3, so the scroll moves.
    if (static_cast<int32_t>(scroll->mStartTick - Ticks()) >= 0)
        return 0;
    GraphicsMgr* screen = gGraphMgr != nullptr
                              ? gGraphMgr->GetScreen(gGraphMgr->FindPlaneScreen(scroll->mPlane))
                              : nullptr;
    if (screen == nullptr)
        return 1; // the plane is gone: nothing left to move
    LandStep(scroll->mStepX, scroll->mRemainingX);
    LandStep(scroll->mStepY, scroll->mRemainingY);
    int done = 0;
    if (scroll->mRemainingX == 0 && scroll->mRemainingY == 0) {
        // Scrolled onto the picture it already had, the plane keeps the new cels.
        if (scroll->mOldPicture != scroll->mNewPicture)
            screen->mPlaneList.DeletePic(scroll->mPlane, scroll->mOldPicture, scroll->mNewPicture);
        done = 1;
    }
    // Also runs on the finishing step, since the shortened step from LandStep still has to be
    // applied.
    screen->MovePlaneItems(scroll->mPlane, scroll->mStepX, scroll->mStepY, 1);
    return done;
}

void ProcessScrolls() {
    for (PlaneScroll* scroll = gScrolls; scroll != nullptr;) {
        // Taken before the step, because a finished scroll is deleted.
        PlaneScroll* next = scroll->mNext;
        if (StepScroll(scroll)) {
            Unlink(scroll);
            delete scroll;
        }
        scroll = next;
    }
}

void DeleteAllScrolls() {
    while (gScrolls != nullptr) {
        PlaneScroll* gone = gScrolls;
        gScrolls = gone->mNext;
        delete gone;
    }
}
