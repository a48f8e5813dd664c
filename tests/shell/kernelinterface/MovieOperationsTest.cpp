// Robot, VMD and AVI operations of the service object against recording players: the
// argument rules applied before a player is reached, and the robot's resume and cues.
#include "AlertLog.h"
#include "FatalHook.h"
#include "KernelInterface.h"
#include "RecordingMoviePlayers.h"
#include "SceneFixture.h"

#include <string>
#include <vector>

namespace {

// Makes the kernel's movie calls and compares what reaches the recording players with the
// arguments given. MovieOperations holds the service object with a VMD and an AVI recorder;
// declaring the recorders as members is all the wiring done here. RobotOperations adds a factory,
// starts a robot on a plane and then writes straight into its playback record, so a test decides
// state, frame and cues itself. The tests prepare that record or a recorder's reply, make the
// call, then read call strings, settings or returned status.
class MovieOperations : public SceneTest {
protected:
    KernelInterface kernel;
    KernelInterface* ki = &kernel;
    RecordingVmdPlayer vmd;
    RecordingAviPlayer avi;
};

class RobotOperations : public MovieOperations {
protected:
    // The scene comes first because the plane is built on it, and the plane before RobotInit,
    // which ends fatally for an id no plane carries. The playback fields are written last, over
    // whatever the start left in them.
    void SetUp() override {
        MovieOperations::SetUp();
        mPlane = ColourPlane({0, 0, 639, 479}, 1, 5);
        ki->RobotInit(300, mPlane->mId, 9, 20, 30, 128);
        robot = RecordingRobotFactory::Made();
        ASSERT_NE(robot, nullptr);
        RobotPlayback& p = robot->mPlayback;
        p.state = kRobotPlaying;
        p.frameCount = 50;
        p.frameRate = 10;
        p.hasAudio = true;
        // Cues at frames 5, 20 and 30.
        p.masterCues[0] = {20, 2};
        // The entries stand out of frame order, 20 before 5, which lets the cue tests tell table
        // order from time order.
        p.masterCues[1] = {5, 1};
        p.masterCues[2] = {30, 3};
        for (int i = 0; i < kRobotCues; ++i)
            p.cues[i] = p.masterCues[i];
    }
    // The robot goes before the scene that holds its plane. A test body may already have
    // terminated it, as the status test does, so the call has to accept having no robot.
    void TearDown() override {
        ki->RobotTerminate();
        MovieOperations::TearDown();
    }
    RecordingRobotFactory factory;
    // Borrowed from the factory and meant for the robot made last; after another RobotInit it has
    // to be fetched again.
    RecordingRobot* robot = nullptr;
    Plane* mPlane = nullptr;
};

TEST_F(RobotOperations, InitScalesOnlyWhenNotUnscaled) {
    EXPECT_EQ(robot->params.scale, ScaleInfo());
    EXPECT_EQ(robot->params.resource, 300);
    EXPECT_EQ(robot->params.priority, 9);
    ki->RobotInit(301, mPlane->mId, 9, 20, 30, 64);
    robot = RecordingRobotFactory::Made();
    EXPECT_EQ(robot->params.scale, (ScaleInfo{64, 64, 100, kScaleXY}));
    EXPECT_FATAL(ki->RobotInit(302, mPlane->mId + 999, 9, 0, 0, 128), 255,
                 "MulGraphMgr::InitRobot - Cant find planeID!");
}

// Walks one robot through playing, paused, at end and terminated. The last two differ: at the end
// the cue is -1, while after termination the cue, the frame number and the playing state are 0.
TEST_F(RobotOperations, StatusQueriesPauseAndForwarders) {
    EXPECT_EQ(ki->RobotIsPlaying(), 1);
    EXPECT_EQ(ki->RobotDoneYet(), 0);
    EXPECT_EQ(ki->RobotResume(), kRobotPlaying); // not paused: the status
    ki->RobotShowFrame(7, 50000, 4, 50000);
    ki->RobotSetPri(12);
    EXPECT_EQ(ki->RobotPause(), kRobotPaused);
    EXPECT_EQ(ki->RobotIsPaused(), 1);
    EXPECT_EQ(ki->RobotPause(), kRobotPaused); // not playing: the status, no call
    EXPECT_EQ(robot->calls,
              (std::vector<std::string>{"SetFrame 7 50000 4 50000", "SetPriority 12", "Pause"}));
    robot->mPlayback.frame = 14;
    EXPECT_EQ(ki->RobotGetFrameNo(), 14);
    Qel_Rect rect;
    ki->RobotGetFrameRect(&rect);
    robot->mPlayback.state = kRobotAtEnd;
    EXPECT_EQ(ki->RobotDoneYet(), 1);
    EXPECT_EQ(ki->RobotGetCue(), -1);
    ki->RobotTerminate();
    EXPECT_EQ(ki->RobotIsPlaying(), 0);
    EXPECT_EQ(ki->RobotGetFrameNo(), 0);
    EXPECT_EQ(ki->RobotGetCue(), 0);
}

// A call gives at most one cue, the first table entry still waiting whose frame the clock has
// reached. At frame 25 that is entry 0 (frame 20, value 2), then entry 1 (frame 5, value 1).
TEST_F(RobotOperations, CuesComeInTableOrderOnceTheClockReachesThem) {
    robot->frameNow = 25;
    EXPECT_EQ(ki->RobotGetCue(), 2); // frame 20, first in the table
    EXPECT_EQ(robot->mPlayback.nextFrame, 21);
    EXPECT_EQ(ki->RobotGetCue(), 1);
    EXPECT_EQ(ki->RobotGetCue(), 0); // frame 30 not yet
    robot->frameNow = 900;           // past the end: up to the last frame
    EXPECT_EQ(ki->RobotGetCue(), 3);
    EXPECT_EQ(ki->RobotGetCue(), 0);
}

// The clock at 40 has passed all three cues, so it is the pause that holds them back. Frame 10 is
// then set between the cues at 5 and 20, which makes the resume drop one cue and keep two.
TEST_F(RobotOperations, PausedRobotsKeepTheirCuesAndResumePastTheFrame) {
    robot->frameNow = 40;
    ki->RobotPause();
    EXPECT_EQ(ki->RobotGetCue(), 0);
    EXPECT_EQ(robot->mPlayback.cues[0].frame, 20); // kept
    robot->mPlayback.frame = 10;
    EXPECT_EQ(ki->RobotResume(), kRobotPlaying);
    EXPECT_EQ(robot->mPlayback.state, kRobotPlaying);
    EXPECT_EQ(robot->mPlayback.resumeFrame, 10);
    EXPECT_TRUE(robot->mPlayback.audioStarting);
    EXPECT_EQ(robot->calls.back(), "SetStartTime 10");
    EXPECT_EQ(robot->calls[robot->calls.size() - 2], "StartAudioAt 60"); // 10 x 60 / 10
    EXPECT_EQ(ki->RobotGetCue(), 0);                                     // while the audio starts
    robot->mPlayback.audioStarting = false;
    EXPECT_EQ(ki->RobotGetCue(), 2);
    EXPECT_EQ(ki->RobotGetCue(), 3);
    EXPECT_EQ(ki->RobotGetCue(), 0); // frame 5 lay before the resume frame
}

// For rate 0 the product 10 x 60 is not divided and the audio starts at 0. For frame count 0 the
// last frame would be -1; it is held at 0, so the cue at frame 0 is due and those at 5, 20 and 30
// are not.
TEST_F(RobotOperations, ARateOrFrameCountOfZeroNeverDividesOrReachesBack) {
    ki->RobotPause();
    robot->mPlayback.frameRate = 0;
    robot->mPlayback.frame = 10;
    ki->RobotResume();
    EXPECT_EQ(robot->calls[robot->calls.size() - 2], "StartAudioAt 0");
    robot->mPlayback.audioStarting = false;
    robot->mPlayback.frameCount = 0;
    robot->mPlayback.masterCues[3] = {0, 9};
    robot->mPlayback.cues[3] = {0, 9};
    robot->frameNow = 40;
    EXPECT_EQ(ki->RobotGetCue(), 9); // only frame 0 is reached
    EXPECT_EQ(ki->RobotGetCue(), 0);
}

TEST_F(MovieOperations, VmdPlayTakesTheStopFrameAndEveryN) {
    struct Case {
        int32_t flags, frame1, frame2, frameCount;
        int32_t stop, everyN;
    };
    // Flag 0x10 turns frame 1 into the stop frame, held to the movie's length: 500 of 100 frames
    // becomes 99 and -1 becomes 0. Flag 0x20 alone takes frame 2 as the interval, or frame 1 when
    // frame 2 is -1: 7 and 12 give 12, 7 and -1 give 7.
    const Case cases[] = {
        {0x30, 50, -1, 100, 50, 3},                            // stop at 50, every third frame
        {0x10, 500, -1, 100, 99, 0},                           // the stop frame is at most the last
        {0x10, -1, -1, 100, 0, 0},   {0x20, 7, -1, 100, 0, 7}, // every-n from frame 1 without 0x10
        {0x20, 7, 12, 100, 0, 12},                             // or from frame 2
        {0x20, 7, 500, 100, 0, 99},  {0x20, -4, -1, 100, 0, 0}, // 0 or below: no every-n report
        {0x20, 0, -1, 100, 0, 0},    {0x30, 50, 9, 0, 0, 0},    // no frames: never -1
        {0x01, 50, 9, 100, 0, 0},
    };
    for (const Case& c : cases) {
        vmd.frameCount = c.frameCount;
        vmd.playResult = 0x10;
        EXPECT_EQ(ki->VMDPlay(c.flags, c.frame1, c.frame2), 0x10);
        ASSERT_FALSE(vmd.playedWith.empty());
        EXPECT_EQ(vmd.playedWith.back().stopFrame, c.stop) << c.flags << " " << c.frame1;
        EXPECT_EQ(vmd.playedWith.back().everyN, c.everyN) << c.flags << " " << c.frame1;
        EXPECT_EQ(vmd.calls.back(), "Play " + std::to_string(c.flags));
    }
    ki->VMDResume();
    EXPECT_EQ(vmd.calls.back(), "Play 0");
}

TEST_F(MovieOperations, VmdSettingsAndForwarders) {
    ki->VMDOpen("intro.vmd", -1, 3);
    EXPECT_EQ(vmd.calls.back(), "Open intro.vmd 512");
    EXPECT_EQ(vmd.mSettings.keptFlag, 1);
    EXPECT_TRUE(vmd.mSettings.skipFrames);
    EXPECT_FALSE(vmd.mSettings.skipFromConfig);
    ki->VMDOpen("b.vmd", 64, 2);
    EXPECT_EQ(vmd.calls.back(), "Open b.vmd 64");
    EXPECT_EQ(vmd.mSettings.keptFlag, 0);

    // The four flags combine to 0x311 and come back unchanged. A boost of 30 is stored as 130
    // percent, and the last boosted colour is cut from 300 to 255.
    EXPECT_EQ(ki->VMDInit(10, 20, 0x10 | 0x01 | 0x100 | 0x200, 30, 5, 300), 0x311);
    EXPECT_EQ(vmd.mSettings.position, (Qel_Point{10, 20}));
    EXPECT_EQ(vmd.mSettings.boostPercent, 130);
    EXPECT_EQ(vmd.mSettings.boostLast, 255);
    EXPECT_TRUE(vmd.mSettings.doubleHeight);
    ki->VMDInit(0, 0, 0, 30, 0, 0);
    EXPECT_EQ(vmd.mSettings.boostPercent, 100);
    EXPECT_FALSE(vmd.mSettings.doubleHeight);

    // The blob's last two corners reach the player swapped; sizes are kept to 2..32.
    EXPECT_EQ(ki->VMDAddBlob(40, 1, 2, 3, 4), 4);
    EXPECT_EQ(vmd.calls.back(), "AddBlob 32 1 2 4 3");
    ki->VMDAddBlob(0, 1, 2, 3, 4);
    EXPECT_EQ(vmd.calls.back(), "AddBlob 2 1 2 4 3");
    ki->VMDDeleteBlob(4);
    EXPECT_EQ(vmd.calls.back(), "DeleteBlob 4");

    EXPECT_EQ(ki->VMDSetFrameRate(15), 15);
    EXPECT_EQ(vmd.mSettings.frameRate, 15);
    EXPECT_EQ(ki->VMDSetFrameRate(0), 0); // refused: no division by zero later
    EXPECT_EQ(vmd.mSettings.frameRate, 15);
    EXPECT_EQ(ki->VMDSetCachePercent(40), 40);
    EXPECT_EQ(ki->VMDShowCursor(1), 1);
    EXPECT_EQ(ki->VMDRestrictPalette(10, 20), 10);
    ki->VMDSetPalette();
    EXPECT_TRUE(vmd.mSettings.paletteFlag);
    ki->VMDBlackOut(1, 2, 3, 4);
    EXPECT_TRUE(vmd.mSettings.blackOutOn);
    ki->VMDSetVisibleRect(5, 6, 7, 8);
    EXPECT_EQ(vmd.calls.back(), "SetVisibleRect 5 6 7 8");
    EXPECT_EQ(ki->VMDClearVisibleRect(), 1);
    EXPECT_EQ(ki->VMDGetWidth(), 320);
    EXPECT_EQ(ki->VMDGetFrameCount(), 100);
    EXPECT_EQ(ki->VMDStop(), 0);
    // Closing takes back the 40 percent cache and the palette flag set above, so the next movie
    // does not inherit them.
    ki->VMDClose();
    EXPECT_EQ(vmd.mSettings.cachePercent, 100);
    EXPECT_FALSE(vmd.mSettings.paletteFlag);
    AlertLog alerts;
    EXPECT_EQ(ki->VMDGetBitmap().Number(), 0);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_NE(alerts.alerts[0].find("KernelInterface::VMDGetBitmap not supported"),
              std::string::npos);
}

TEST_F(MovieOperations, AviSlotsForwardOneToOne) {
    EXPECT_EQ(ki->AVIOpen(2, "a.avi"), 7);
    ki->AVIPut(2, 1, 2, 3, 4);
    ki->AVIPlay(2, 0, 10, 1, 8);
    ki->AVICue(2, 5);
    ki->AVIWaitForEnd(3);
    ki->AVIClose(2);
    EXPECT_EQ(avi.calls,
              (std::vector<std::string>{"Open 2 a.avi", "Put 2 1 2 3 4", "Play 2 0 10 1 8",
                                        "Cue 2 5", "WaitForEnd 3", "Close 2"}));
    EXPECT_FATAL(ki->DuckUnsupported7(), 255, "Duck not supported!");
}

} // namespace
