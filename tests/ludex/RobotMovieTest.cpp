// Robots over the fake kernel's robot player (one robot open at a time, a frame per
// frame-out) and movies over its logged VMD and AVI calls.
#include "GLCast.h"
#include "GLMovie.h"
#include "GLMoviePlayer.h"
#include "GLRobot.h"
#include "LudexScene.h"

namespace {

// Supplies two robots, a plane to play them on and a caller that logs its cues.
class RobotTest : public SceneGameTest {
protected:
    void SetUp() override {
        SceneGameTest::SetUp();
        // Robot 500 has two cue points and ends within the 20 cycles the tests give it. Robot 600
        // has one, and is still playing after three cycles.
        mKernel.PutRobot(500, 10, {{2, 11}, {5, 22}});
        mKernel.PutRobot(600, 40, {{1, 7}});
    }
    // The robot is made but not started, so a test can set its caller and client first.
    std::unique_ptr<GLRobot> Robot(uint32_t number) {
        GLPoint at(30, 40);
        auto r = std::make_unique<GLRobot>(number, mPlane.get(), 50, at);
        return r;
    }
    // Looks only in the cast of mPlane; a robot on another plane counts as absent.
    bool InCast(GLRobot* r) const { return mPlane->GetCast()->GetDoItSet()->IsInList(r) != 0; }
    Recorder mCaller{mLog, "caller"};
};

TEST_F(RobotTest, TwoCuePointsCueTheCallerThriceAndTheClientComesBack) {
    auto client = Cel(mPlane.get(), 0, 0);
    client->Show();
    auto robot = Robot(500);
    robot->SetCaller(&mCaller);
    robot->SetClient(client.get());
    robot->Start(0, 1, 0);
    EXPECT_EQ(1, mKernel.CountOf("RobotInit 500 1 50 30 40 128"));
    EXPECT_EQ(1, mKernel.CountOf("RobotShowFrame 0 50000 50000 50000"));
    // The robot stands in for its client, which is hidden at the start and shown again at the end.
    EXPECT_EQ(0, client->IsVisible());
    EXPECT_TRUE(InCast(robot.get()));
    Cycle(20);
    // One cue for each of the two cue points and one for the end.
    EXPECT_EQ(3, std::count(mLog.begin(), mLog.end(), "caller cued"));
    EXPECT_EQ(GLRobot::kAtTheEnd, robot->GetLastCue());
    EXPECT_EQ(1, client->IsVisible());
    EXPECT_FALSE(InCast(robot.get()));
    EXPECT_EQ(0, mKernel.robotStatus);
}

TEST_F(RobotTest, AWaitedRobotReturnsOnlyAfterItsEnd) {
    auto robot = Robot(500);
    robot->SetCaller(&mCaller);
    // With a first argument of 1, Start runs the frames itself and returns when the robot has
    // ended.
    robot->Start(1, 0, 0);
    EXPECT_GE(mKernel.frames, 9);
    EXPECT_EQ(1, mKernel.CountOf("RobotTerminate 500"));
    EXPECT_FALSE(InCast(robot.get()));
    Cycle(2);
    // The wait passed both cue points, yet the caller hears just one cue.
    EXPECT_EQ(std::vector<std::string>{"caller cued"}, mLog);
}

// Stops a runaway wait loop after many frames.
void EndRunaway(FakeKernel& kernel, void*) {
    // The limit lies far above the length of robot 500. It lets a wait that would go on forever
    // come to an end, so the test fails on its frame count instead of hanging.
    if (kernel.frames > 1000)
        kernel.robotStatus = 2;
}

TEST_F(RobotTest, AWaitedRobotThatNeverOpenedEnds) {
    mKernel.onFrameOut = EndRunaway;
    // No robot 999 was put into the kernel, so there is nothing to open, and Start must return
    // without waiting for a single frame.
    auto robot = Robot(999);
    robot->Start(1, 0, 0);
    EXPECT_EQ(0, mKernel.frames);
    EXPECT_NE(0u, robot->GetRobotState() & GLRobot::kEnded);
}

TEST_F(RobotTest, PauseStopsTheCuesAndARestartClearsTheOldState) {
    auto robot = Robot(500);
    robot->SetCaller(&mCaller);
    robot->Start(0, 0, 0);
    robot->Pause();
    // Long enough to pass cue points if the robot were still running.
    Cycle(12);
    EXPECT_TRUE(mLog.empty());
    robot->Resume();
    Cycle(20);
    EXPECT_EQ(3, std::count(mLog.begin(), mLog.end(), "caller cued"));

    // Paused and terminated; started again it plays and reports from the start.
    mLog.clear();
    robot->Start(0, 0, 0);
    robot->Pause();
    robot->Terminate(0);
    EXPECT_TRUE(mLog.empty());
    robot->Start(0, 0, 0);
    // Both flags were left by the previous run. A remaining kPaused or kEnded would keep the new
    // run from giving its full three cues.
    EXPECT_EQ(0u, robot->GetRobotState() & (GLRobot::kEnded | GLRobot::kPaused));
    Cycle(20);
    EXPECT_EQ(3, std::count(mLog.begin(), mLog.end(), "caller cued"));
}

TEST_F(RobotTest, SetPlaneOfAStartedRobotIsIgnored) {
    // Declared before the robot, so it is destroyed after it; the robot ends the test on this
    // plane.
    auto other = Plane(0, 0, 99, 99, 20);
    auto robot = Robot(500);
    robot->Start(0, 0, 0);
    robot->SetPlane(other.get());
    EXPECT_EQ(mPlane.get(), robot->GetPlane());
    robot->Terminate(0);
    // Once terminated, the robot accepts the new plane and asks to be initialised again.
    robot->SetPlane(other.get());
    EXPECT_EQ(other.get(), robot->GetPlane());
    EXPECT_EQ(1, robot->NeedsInit());
}

TEST_F(RobotTest, AnotherRobotsStartEndsThePlayingOneAndDeletionsStayWithTheirOwn) {
    Recorder second(mLog, "second");
    auto a = Robot(500);
    auto b = Robot(600);
    a->SetCaller(&mCaller);
    b->SetCaller(&second);
    a->Start(0, 0, 0);
    // The player holds one robot at a time, so this start ends robot 500 and takes it out of the
    // cast.
    b->Start(0, 0, 0);
    EXPECT_FALSE(InCast(a.get()));
    EXPECT_EQ(GLRobot::kAtTheEnd, a->GetLastCue());
    Cycle(3);
    // The first cue comes from the forced end of robot 500, the second from the early cue point of
    // robot 600.
    EXPECT_EQ((std::vector<std::string>{"caller cued", "second cued"}), mLog);
    // Deleting the ended robot leaves the one playing alone.
    a.reset();
    EXPECT_EQ(0, mKernel.CountOf("RobotTerminate 600"));
    EXPECT_EQ(600, mKernel.robotNumber);
    b.reset(); // still playing: terminated without a cue
    EXPECT_EQ(1, mKernel.CountOf("RobotTerminate 600"));
    Cycle(2);
    EXPECT_EQ(2u, mLog.size());
}

// Movies need the kernel but no game, so this builds on LudexTest directly.
class MovieTest : public LudexTest {};

TEST_F(MovieTest, PlayingAClosedVmdOpensItAndPlaysToTheDefaultEvents) {
    GLMoviePlayer player(1040, AbsGLMovie::kVmd);
    player.Play();
    // Play asks for the status first, finds the movie closed and opens it under a name made from
    // its number. The whole log is compared, so an extra call would fail too.
    const std::vector<std::string> expected = {"VMDGetStatus", "VMDOpen 1040.VMD -1 0",
                                               "VMDShowCursor 1", "VMDPlay 3 -1 -1"};
    EXPECT_EQ(expected, mKernel.Calls());
}

TEST_F(MovieTest, APlayerWithoutAMovieRefusesEveryCall) {
    GLMoviePlayer none;
    // 7 is not a known kind of movie, so this player ends up without one, just like the default
    // one.
    GLMoviePlayer unknown(1040, 7);
    for (GLMoviePlayer* p : {&none, &unknown}) {
        // The results are added up so that one comparison covers all eight calls.
        EXPECT_EQ(0u, p->Open(0) + p->Close() + p->Play() + p->Stop() + p->Pause() + p->Resume() +
                          p->Cue(1) + p->Seek(1));
        EXPECT_EQ(0u, p->Open(5, 9, 0) + p->Play(5, 9));
        EXPECT_EQ(nullptr, p->GetMovie());
    }
    EXPECT_TRUE(mKernel.Calls().empty());
}

TEST_F(MovieTest, MakingANewMovieDeletesTheOwnedOne) {
    {
        GLMoviePlayer player;
        player.Open(1, AbsGLMovie::kVmd, 0);
        player.Open(2, AbsGLMovie::kAvi, 0);
        // Two movies were made but one block is left, so the second Open deleted the first movie.
        EXPECT_EQ(1, mKernel.AllocationsFrom("Glmovie"));
        player.Play(3, AbsGLMovie::kVmd);
        EXPECT_EQ(1, mKernel.AllocationsFrom("Glmovie"));
        // Declared after the player and therefore destroyed before it. The player must not count
        // it as its own, or it would delete an object on the stack.
        GLVmdMovie given(4);
        player.Play(&given);
        EXPECT_EQ(0, mKernel.AllocationsFrom("Glmovie"));
        EXPECT_EQ(0, player.OwnsMovie());
    }
    // A player made with a movie leaves it alive.
    auto* m = new GLAviMovie(5);
    { GLMoviePlayer player(m); }
    EXPECT_EQ(5, m->GetMovieNumber());
    delete m;
}

TEST_F(MovieTest, TheBoostFlagIsSetOnceAndKeptOnlyWhileABoostIsSet) {
    GLVmdMovie plain(7);
    plain.SetPos(GLPoint(3, 4), 0x10 | 0x1, 1);
    // No boost has been set, so 0x10 is dropped from the given flags and 0x1 remains.
    EXPECT_EQ(0x1, plain.GetPosFlags());
    GLVmdMovie movie(8);
    movie.SetRGBParams(RGBStruct{150, 10, 20}, 0);
    movie.SetRGBParams(RGBStruct{120, 10, 20}, 0);
    // Setting the boost twice leaves the flag at 0x10; it is not added up to 0x20.
    EXPECT_EQ(0x10, movie.GetPosFlags());
    movie.SetPos(GLPoint(3, 4), 0x1, 1);
    // The given 0x1 joins the kept 0x10 to make 17, and the colours are those of the second call.
    EXPECT_EQ(1, mKernel.CountOf("VMDInit 3 4 17 120 10 20"));
}

TEST_F(MovieTest, AviPlacementAndPlayRange) {
    GLAviMovie movie(77);
    movie.SetPos(GLPoint(10, 20), 1, 0);
    EXPECT_EQ(1, mKernel.CountOf("AVIPutDoubled 77 10 20"));
    EXPECT_EQ(1, movie.GetPosFlags());
    movie.SetWidthHeight(100, 80, 1);
    // The position comes from the earlier SetPos; only the size is new.
    EXPECT_EQ(1, mKernel.CountOf("AVIPut 77 10 20 100 80"));
    movie.SetPlayEvent(10, 50, static_cast<avi_play_type>(3), 0);
    movie.Play();
    // The first Play opens the file and then plays the range stored by SetPlayEvent.
    EXPECT_EQ(1, mKernel.CountOf("AVIOpen 77 77.AVI"));
    EXPECT_EQ(1, mKernel.CountOf("AVIPlay 77 10 50 3 0"));
    movie.Play(); // open now: not opened again
    EXPECT_EQ(1, mKernel.CountOf("AVIOpen 77 77.AVI"));
}

} // namespace
