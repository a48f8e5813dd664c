// The game object library against the real kernel, headless: the game loop puts frames
// out through the kernel's service object and ends on Control+End from the event manager.
#include "EventMgr.h"
#include "GLEventHandlerSet.h"
#include "GLGame.h"
#include "GLGlobal.h"
#include "GLQuitHandler.h"
#include "GLUser.h"
#include "GraphicsRootFixture.h"
#include "KernelEvent.h"
#include "KernelInterface.h"
#include "Pixdx3D.h"
#include "Plane.h"
#include "Singletons.h"

#include <gtest/gtest.h>

class FRPGame : public GLGame {};

namespace {
// Counts the cycles and, at the third, presses Control+End through the event manager.
class Presser : public GLObject {
public:
    void DoIt() override {
        if (++cycles == 3) {
            KernelEvent e;
            e.type = kEventKeyDown;
            e.message = GLQuitHandler::kMessage;
            e.modifiers = kModControl;
            e.point = Qel_Point{0, 0};
            gEventMgr->Post(e);
        }
    }
    int cycles = 0;
};
} // namespace

class GameOnKernelTest : public GraphicsRootTest {};

TEST_F(GameOnKernelTest, AGamePutsOutFramesAndStopsOnQuit) {
    auto* kernel = new ("Test", __LINE__) KernelInterface;
    DLLInit(kernel);
    // Something to show: a coloured kernel plane over the screen.
    auto* plane = new ("Test", __LINE__)
        Plane(kPictureColour, 200, Qel_Rect{0, 0, 639, 479}, 0, 1, Qel_Point{0, 0}, 0, 0);
    mRoot->AddPlane(plane);
    PIXDX3D device = Pixdx3DDeviceOfWindow(Screen().Window());
    ASSERT_NE(device, nullptr);
    PixdxCapture before{};
    Pixdx3DGetCapture(device, &before);

    auto* game = new FRPGame;
    GLDLLInit(game);
    Presser presser;
    GLQuitHandler quit;
    game->GetDoItList()->AddToEnd(&presser);
    game->GetUser()->GetPrimas()->AddToEnd(&quit);
    game->Play();

    EXPECT_EQ(presser.cycles, 3);
    EXPECT_EQ(game->GetQuit(), 1);
    PixdxCapture after{};
    ASSERT_EQ(Pixdx3DGetCapture(device, &after), 0);
    EXPECT_GT(after.presentCount, before.presentCount);
    EXPECT_NE(Presented(320, 240), 0u);

    game->GetDoItList()->Remove(&presser);
    game->GetUser()->GetPrimas()->Remove(&quit);
    delete game;
    GLDLLInit(nullptr);
    mRoot->DeletePlane(plane->mId);
    delete kernel;
}
