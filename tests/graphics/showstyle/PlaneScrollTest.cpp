// Plane scrolls on a headless screen: the steps landing on the target, a new picture
// sliding in at once or frame by frame, and the refused calls.
#include "PlaneScroll.h"

#include "FatalHook.h"
#include "SceneFixture.h"

#include "winapi/HostClock.h"

#include <string>
#include <vector>

namespace {

// A fixture for scrolls that move a plane's items and exchange its picture. The tests either fill
// in a PlaneScroll and call StepScroll directly, or start one with SetScroll and drive it by
// advancing the host clock, calling ProcessScrolls and drawing a frame. Results are read from item
// positions, the scroll list and the pixels shown.
class PlaneScrolls : public SceneTest {
protected:
    // The picture pixel the screen shows at (x, y) of the picture plane.
    uint8_t PlanePixel(int32_t x, int32_t y) {
        return Pixel(kPictureRect.left + x, kPictureRect.top + y);
    }
    // Counts the plane's live items that show the given picture; empty slots in the item list are
    // skipped, and items marked as deleted do not count.
    static int PictureItems(const Plane& plane, int32_t picture) {
        int n = 0;
        for (int i = 0; i < plane.mItems.Count(); ++i)
            if (const ScreenItem* item = plane.mItems[i])
                n += item->mPicture == picture && !item->mDeleted;
        return n;
    }
};

TEST_F(PlaneScrolls, TheLastStepLandsOnTheTarget) {
    Plane* plane = ColourPlane({0, 0, 199, 199}, 1, 5);
    ScreenItem* item = ViewItem(plane, kView, 50, 50, 1);
    Frame();
    struct Case {
        const char* name;
        int32_t stepX, remainingX, stepY, remainingY;
        std::vector<int32_t> moves;
    };
    // The remaining distance has the opposite sign to the step and is used up towards zero: -30
    // with step 8 gives moves of 8, 8, 8 and a final 6. With both steps zero, the whole distance
    // is covered in one move, so 40 moves the item by -40.
    const Case cases[] = {
        {"right", 8, -30, 0, 0, {8, 8, 8, 6}},    {"left", -8, 30, 0, 0, {-8, -8, -8, -6}},
        {"exactly", 8, -16, 0, 0, {8, 8}},        {"up", 0, 0, -8, 20, {-8, -8, -4}},
        {"no step: at once", 0, 0, 0, 40, {-40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaneScroll scroll;
        scroll.mPlane = plane->mId;
        scroll.mStepX = c.stepX;
        scroll.mRemainingX = c.remainingX;
        scroll.mStepY = c.stepY;
        scroll.mRemainingY = c.remainingY;
        // Old and new picture are the same, so finishing a scroll leaves the plane's picture as it
        // was for the next case.
        scroll.mOldPicture = scroll.mNewPicture = plane->mPicture;
        // A step needs the clock to be past the start tick, so it is set one tick back; the
        // waiting scroll below starts at the current tick and must stay still.
        scroll.mStartTick = mInput->time->GetTicks() - 1;
        std::vector<int32_t> moves;
        int done = 0;
        for (int i = 0; i < 10 && !done; ++i) {
            const Qel_Point before = item->mPos;
            done = StepScroll(&scroll);
            // One axis is at rest in each case, so the sum of both differences is the move along
            // the other.
            moves.push_back(item->mPos.x - before.x + item->mPos.y - before.y);
        }
        EXPECT_EQ(moves, c.moves);
        EXPECT_EQ(done, 1);
    }
    // Before its start tick has passed a scroll does not move.
    PlaneScroll waiting;
    waiting.mPlane = plane->mId;
    waiting.mStepX = 8;
    waiting.mRemainingX = -30;
    waiting.mStartTick = mInput->time->GetTicks();
    EXPECT_EQ(StepScroll(&waiting), 0);
    EXPECT_EQ(waiting.mRemainingX, -30);
}

TEST_F(PlaneScrolls, ScrollingAtOnceEndsOnTheNewPicture) {
    Plane* plane = PicturePlane(kPictureRect, kPicture, 5);
    Frame();
    EXPECT_EQ(PlanePixel(10, 10), PicturePixel(kPicture, 10, 10));
    SetScroll(plane->mId, 40, 0, kPicture2, 0, -1, 0);
    EXPECT_EQ(ScrollList(), nullptr);
    EXPECT_EQ(plane->mPicture, kPicture2);
    // The old picture's items must be gone or marked as deleted once the new picture has taken
    // over.
    EXPECT_EQ(PictureItems(*plane, kPicture), 0);
    Frame();
    for (const Qel_Point p : {Qel_Point{0, 0}, Qel_Point{123, 45}, Qel_Point{399, 299}})
        EXPECT_EQ(PlanePixel(p.x, p.y), PicturePixel(kPicture2, p.x, p.y));
}

TEST_F(PlaneScrolls, AnAnimatedScrollMovesOnceAFrame) {
    Plane* plane = PicturePlane(kPictureRect, kPicture, 5);
    Frame();
    // Upwards: the new picture comes in from below.
    SetScroll(plane->mId, 0, -100, kPicture2, 1, 10, 0);
    PlaneScroll* scroll = FindScroll(plane->mId);
    ASSERT_NE(scroll, nullptr);
    // The distance is the plane's height of 300, positive because the step is negative.
    EXPECT_EQ(scroll->mRemainingY, 300);
    EXPECT_EQ(scroll->mOldPicture, kPicture);
    EXPECT_EQ(scroll->mDelay, 10);
    // Twenty ticks exceed the delay of 10, so the next ProcessScrolls call takes one step.
    HostClockAdvance(20);
    ProcessScrolls();
    Frame();
    // After one step of 100 the old picture has moved up by 100 and the new one starts at row 200:
    // plane row 250 shows new row 50, and row 150 shows old row 250.
    EXPECT_EQ(PlanePixel(5, 250), PicturePixel(kPicture2, 5, 50));
    EXPECT_EQ(PlanePixel(5, 150), PicturePixel(kPicture, 5, 250));
    EXPECT_TRUE(CaptureShowsFrame(kPictureRect)); // both pictures, as the window shows them
    int frames = 1;
    for (; ScrollList() != nullptr && frames < 10; ++frames) {
        HostClockAdvance(20);
        ProcessScrolls();
        Frame();
    }
    // The first step was counted before the loop, so 300 pixels at 100 a frame make three frames.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(plane->mPicture, kPicture2);
    Frame();
    EXPECT_EQ(PlanePixel(5, 150), PicturePixel(kPicture2, 5, 150));
    EXPECT_TRUE(CaptureShowsFrame());
}

TEST_F(PlaneScrolls, ScrollingOntoTheSamePictureKeepsIt) {
    Plane* plane = PicturePlane(kPictureRect, kPicture, 5);
    Frame();
    SetScroll(plane->mId, -80, 0, kPicture, 0, -1, 0);
    EXPECT_EQ(plane->mPicture, kPicture);
    // Old and new picture share one number here, so clearing away the old picture's items must not
    // take the new ones with them.
    EXPECT_GT(PictureItems(*plane, kPicture), 0);
    Frame();
    EXPECT_EQ(PlanePixel(200, 100), PicturePixel(kPicture, 200, 100));
}

TEST_F(PlaneScrolls, BadCallsAreRefusedAndAScrollEndsWithItsPlane) {
    Plane* plane = PicturePlane(kPictureRect, kPicture, 5);
    Plane* undrawn = ColourPlane({0, 0, 9, 9}, 1, 6);
    // No frame has been drawn since the plane was added, and SetScroll does not find it until one
    // has.
    EXPECT_FATAL(SetScroll(undrawn->mId, 8, 0, kPicture2, 1, -1, 0), 255,
                 "KernelInterface::SetScroll - Plane not found");
    Frame();
    EXPECT_FATAL(SetScroll(plane->mId, 8, 8, kPicture2, 1, -1, 0), 255,
                 NumberedReport(kFatalPlaneScrollsBothWays));
    // This succeeds because the refused diagonal call above left no scroll behind; the repeated
    // call is then refused while this one is still in the list.
    SetScroll(plane->mId, 8, 0, kPicture2, 1, -1, 0);
    EXPECT_FATAL(SetScroll(plane->mId, 8, 0, kPicture2, 1, -1, 0), 255,
                 NumberedReport(kFatalPlaneAlreadyScrolling));
    mRoot->DeletePlane(plane->mId);
    Frame();
    HostClockAdvance(20);
    // The scroll's plane is gone by now, so processing has to drop the scroll from the list
    // instead of stepping it.
    ProcessScrolls();
    EXPECT_EQ(ScrollList(), nullptr);
}

} // namespace
