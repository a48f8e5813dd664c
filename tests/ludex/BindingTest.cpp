#include "GLCue.h"
#include "GLCursor.h"
#include "GLPlaneManager.h"
#include "GLPoint.h"
#include "GLRect.h"
#include "GLUser.h"
#include "KernelList.h"
#include "LudexFixture.h"

TEST_F(LudexTest, TheGameIsNullUntilItIsBound) {
    EXPECT_EQ(GetGame(), nullptr);
    EXPECT_EQ(GL_GLOBAL::GetGame(), nullptr);
    FRPGame* game = new FRPGame;
    EXPECT_EQ(GetGame(), nullptr); // made, not yet bound
    GLDLLInit(game);
    EXPECT_EQ(GetGame(), game);
    EXPECT_EQ(theGame, game);
    EXPECT_EQ(&theGame, &GL_GLOBAL::theGame);
    GLInit();
    GLCleanUp();
    EXPECT_EQ(GetGame(), game);
    delete game;
}

TEST_F(LudexTest, RandomNumbersComeFromTheKernel) {
    mKernel.ticks = 1234;
    GLSeedRandom();
    EXPECT_EQ(mKernel.seed, 1234u);
    EXPECT_EQ(GLRandom(5, 5), 5ul);
    for (int i = 0; i < 50; ++i) {
        const unsigned long r = GLRandom(0, 99);
        EXPECT_LE(r, 99ul);
    }
}

TEST_F(LudexTest, ObjectsMadeOnOneSideAreDeletedOnTheOther) {
    // The test makes a user, a plane manager and a cursor; the game takes them over and its
    // destructor (library code) deletes them.
    auto* user = new GLUser;
    auto* planes = new GLPlaneManager;
    auto* cursor = new GLCursor;
    EXPECT_TRUE(mKernel.Owns(user));
    EXPECT_TRUE(mKernel.Owns(planes));
    EXPECT_TRUE(mKernel.Owns(cursor));
    auto* game = new FRPGame(cursor, user, planes);
    EXPECT_EQ(game->GetUser(), user);
    EXPECT_EQ(game->GetPlaneManager(), planes);
    EXPECT_EQ(game->GetCursor(), cursor);
    GLDLLInit(game);
    // A cue the test makes is deleted by the library when it is delivered.
    Recorder client(mLog, "client");
    new GLCue(&client, nullptr, 0, nullptr);
    game->DoIt();
    EXPECT_EQ(mLog, std::vector<std::string>{"client cued"});
    delete game;
    // What the library makes for the caller (a rectangle copy), the test frees.
    Qel_Rect* r = GLRect(Qel_Rect{1, 2, 3, 4}).MakeQel();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(*r, (Qel_Rect{1, 2, 3, 4}));
    EXPECT_EQ(mKernel.AllocationsFrom("glrect"), 1);
    mKernel.Free(r);
}

TEST_F(LudexTest, EveryAllocationNamesItsUnit) {
    auto* game = new FRPGame;
    GLDLLInit(game);
    EXPECT_EQ(mKernel.AllocationsFrom("Ludex"), 1);  // the game itself, made by the test
    EXPECT_EQ(mKernel.AllocationsFrom("Glgame"), 3); // plane manager, user, per-cycle list
    EXPECT_EQ(mKernel.AllocationsFrom("Gluser"), 3); // hogs, primas, orphans
    EXPECT_EQ(mKernel.AllocationsFrom("Glevent"), 1);
    EXPECT_GE(mKernel.AllocationsFrom("Klist"), 5);
    EXPECT_GE(mKernel.AllocationsFrom("glpoint"), 2);
    delete game;
}
