// A game over the fake kernel with planes and views to put cels, buttons and polygons on,
// and helpers that post pointer events and run the cycles that dispatch them.
#pragma once

#include "GLCel.h"
#include "GLEvent.h"
#include "GLEventHandlerSet.h"
#include "GLPlane.h"
#include "GLPlaneManager.h"
#include "GLUser.h"
#include "LudexFixture.h"
#include "ScreenItem.h"

#include <memory>

class SceneGameTest : public GameTest {
protected:
    static constexpr int32_t kView = 100;       // loops of 1, 3, 4 and 5 cels, 20 x 10
    static constexpr int32_t kButtonView = 900; // three loops of 4 cels, 30 x 20

    void SetUp() override {
        GameTest::SetUp();
        mKernel.PutView(kView, {1, 3, 4, 5}, 20, 10);
        mKernel.PutView(kButtonView, {4, 4, 4}, 30, 20);
        mGame->GetUser()->IsHandsOn(1);
        mPlane = Plane(0, 0, 319, 199, 10);
    }
    void TearDown() override {
        mPlane.reset();
        GameTest::TearDown();
    }

    // A coloured plane, in the game's plane manager.
    std::unique_ptr<GLColoredPlane> Plane(int left, int top, int right, int bottom, int priority) {
        auto plane =
            std::make_unique<GLColoredPlane>(left, top, right, bottom, 5, priority, 0, Qel_Point{});
        mGame->GetPlaneManager()->Add(plane.get());
        return plane;
    }
    // The loop of kView with n cels.
    static short LoopOf(int cels) { return cels == 1 ? 0 : static_cast<short>(cels - 2); }
    std::unique_ptr<GLCel> Cel(AbsGLPlane* plane, int x, int y, int cels = 4, int cel = 0) {
        return std::make_unique<GLCel>(plane, kView, LoopOf(cels), static_cast<short>(cel),
                                       GLPoint(x, y), -9999, ScaleInfo());
    }
    // Posts a pointer event at a global position and dispatches it in one cycle.
    void Click(uint16_t type, int x, int y) {
        mKernel.PostEvent(type, 0, 0, Qel_Point{x, y});
        Cycle();
    }
    GLEvent& LastEvent() { return mGame->GetUser()->GetEvent(); }

    std::unique_ptr<GLColoredPlane> mPlane;
};

// Counts the events nobody else claimed.
class Orphan : public GLObject {
public:
    int HandleEvent(GLEvent*) override {
        ++events;
        return 0;
    }
    int events = 0;
};
