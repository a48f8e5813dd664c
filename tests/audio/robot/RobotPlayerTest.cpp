// The robot player on the virtual clock: cels placed as screen items, cues, the end of
// play, the sound it feeds, resumes inside the primers and past them, and the kernel save.
#include "RobotSpecs.h"

#include "FatalHook.h"
#include "KernelBitmap.h"
#include "MemoryMgr.h"
#include "SaveGame.h"
#include "TestArena.h"

#include <algorithm>

namespace {

class RobotVersions : public RobotTest, public ::testing::WithParamInterface<uint16_t> {};

TEST_P(RobotVersions, PlaysThroughPlacingCelsDeliveringCuesOnceAndFeedingItsSound) {
    Start(ThreeCelRobot(GetParam()));
    Init();
    EXPECT_EQ(kernel.RobotIsPaused(), 1);
    EXPECT_EQ(kernel.RobotResume(), kRobotPlaying);
    Frame();
    Robot& robot = Player();
    ASSERT_EQ(robot.CelCount(), 3);
    // Each cel's bottom-left is its origin, at the robot's place plus its offset.
    const Qel_Point expect[3] = {{kX, kY + 9}, {kX + 30, kY + 5 + 7}, {kX + 50, kY + 20 + 9}};
    for (int i = 0; i < 3; ++i) {
        ScreenItem* item = robot.Item(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->mPos.x, expect[i].x) << i;
        EXPECT_EQ(item->mPos.y, expect[i].y) << i;
        EXPECT_EQ(item->mFixedPriority, 1);
        EXPECT_EQ(item->mPriority, kPriority);
        EXPECT_EQ(item->mCelInfo.type, kCelMemory);
    }
    EXPECT_EQ(Pixel(kX + 5, kY + 5), 40);  // the stored cel
    EXPECT_EQ(Pixel(kX + 30, kY + 5), 60); // the LZS cel: a chunk of four rows, then the next
    EXPECT_EQ(Pixel(kX + 30, kY + 5 + 6), 60 + 6);
    for (int r = 0; r < 5; ++r) // the half-height cel: every stored row twice
        for (int d = 0; d < 2; ++d)
            EXPECT_EQ(Pixel(kX + 52, kY + 20 + 2 * r + d), 100 + r) << r;

    // Polled each cycle, a cue comes once; a cue frame due before it was shown is passed
    // over.
    std::vector<int32_t> cues, shown = {0};
    for (int i = 0; i < 400 && kernel.RobotDoneYet() == 0; ++i) {
        Frame();
        if (kernel.RobotDoneYet() == 0 && shown.back() != kernel.RobotGetFrameNo())
            shown.push_back(kernel.RobotGetFrameNo());
        for (int32_t cue = kernel.RobotGetCue(); cue > 0; cue = kernel.RobotGetCue())
            cues.push_back(cue);
        HostClockAdvance(1);
    }
    EXPECT_EQ(cues, (std::vector<int32_t>{30, 50}));
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 1, 2, 4, 6, 7}));
    EXPECT_EQ(kernel.RobotDoneYet(), 1);
    EXPECT_EQ(kernel.RobotGetCue(), -1);
    EXPECT_EQ(Pixel(kX + 5, kY + 5), 40 + 7);
}

TEST_P(RobotVersions, ItsSoundIsTheEvenAndOddSamplesInterleavedPrimersFirst) {
    Start(ThreeCelRobot(GetParam()));
    Init();
    kernel.RobotResume();
    const std::vector<int32_t> shown = PlayToEnd();
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(kernel.RobotDoneYet(), 1);
    Advance(3000);
    int64_t first = -1;
    EXPECT_EQ(WrongThreeCelSamples(Capture16(), &first), 0) << "first at " << first;
    EXPECT_EQ(Audio()->GetActiveCount(), 0); // the stream played out and ended
}

INSTANTIATE_TEST_SUITE_P(Versions, RobotVersions, ::testing::Values(5, 6));

TEST_F(RobotTest, VersionsFiveAndSixGiveTheSameFramePositions) {
    std::vector<int64_t> positions[2];
    for (int v = 0; v < 2; ++v) {
        Start(ThreeCelRobot(v == 0 ? 5 : 6), false);
        Init();
        positions[v] = Player().File().mFramePositions;
        kernel.RobotTerminate();
    }
    EXPECT_EQ(positions[0].size(), 8u);
    // The tables differ in size; the packets begin at the next 2048 boundary either way.
    EXPECT_EQ(positions[0].front() % 2048, 0);
    std::vector<int64_t> a = positions[0], b = positions[1];
    for (auto& p : a)
        p -= positions[0].front();
    for (auto& p : b)
        p -= positions[1].front();
    EXPECT_EQ(a, b);
}

TEST_F(RobotTest, PacketsFollowTheTablesAtTheNext2048Boundary) {
    // The header, a palette block, the 32-bit tables of two frames and the cue tables.
    const size_t tables = 60 + 2 * 2 * 4 + 256 * 6;
    RobotSpec spec = ThreeCelRobot(6, 2);
    spec.sound = false;
    struct Case {
        size_t palette;
        int64_t firstPacket;
    };
    for (const Case& c : {Case{0, 2048}, Case{2048 - tables, 2048}, Case{2049 - tables, 4096}}) {
        spec.palette.assign(c.palette, '\x22');
        Start(spec, false);
        Init();
        EXPECT_EQ(Player().File().mFirstPacket, c.firstPacket) << c.palette;
        kernel.RobotShowFrame(1, 50000, 50000, 50000);
        Frame();
        EXPECT_EQ(Pixel(kX + 5, kY + 5), 41) << c.palette;
        kernel.RobotTerminate();
    }
}

TEST_F(RobotTest, ALateClockShowsTheLastFrameBeforeTheEnd) {
    Start(ThreeCelRobot(6), false);
    Init();
    kernel.RobotResume();
    Frame();
    HostClockAdvance(60000);
    Frame();
    EXPECT_EQ(kernel.RobotGetFrameNo(), 7);
    EXPECT_EQ(kernel.RobotDoneYet(), 0);
    Frame();
    EXPECT_EQ(kernel.RobotDoneYet(), 1);
    EXPECT_EQ(Player().SkippedFrames(), 6);
    EXPECT_EQ(Player().LargestSkip(), 6);
}

TEST_F(RobotTest, AClockPastACueFrameResumesPlayAfterIt) {
    Start(ThreeCelRobot(6), false);
    Init();
    kernel.RobotResume();
    Frame();
    HostClockAdvance(450); // frame 4 is due, frame 3 (a cue) was never shown
    EXPECT_EQ(kernel.RobotGetCue(), 30);
    Frame();
    EXPECT_EQ(kernel.RobotGetFrameNo(), 4);
    EXPECT_EQ(kernel.RobotGetCue(), 0);
}

TEST_F(RobotTest, ShowFrameDrawsPausedAndKeepsWhatIsPassedAs50000) {
    Start(ThreeCelRobot(6), false);
    Init();
    kernel.RobotShowFrame(2, 50000, 50000, 50000);
    Frame();
    Robot& robot = Player();
    EXPECT_EQ(kernel.RobotIsPaused(), 1);
    EXPECT_EQ(robot.Item(0)->mPos.x, kX);
    EXPECT_EQ(robot.Item(0)->mPriority, kPriority);
    EXPECT_EQ(Pixel(kX + 5, kY + 5), 42);
    // The same frame again at another place: the cels move.
    kernel.RobotShowFrame(2, 200, 100, 4);
    Frame();
    EXPECT_EQ(robot.Item(0)->mPos.x, 200);
    EXPECT_EQ(robot.Item(0)->mPos.y, 100);
    EXPECT_EQ(robot.Item(0)->mPriority, 4);
    // The frame's rectangle: all its cels.
    Qel_Rect rect;
    EXPECT_EQ(kernel.RobotGetFrameRect(&rect), 8);
    EXPECT_EQ(rect, (Qel_Rect{200, 100 - 9, 200 + 59, 100 + 20}));
}

TEST_F(RobotTest, WithTheOriginFlagAFrameShownAgainStandsOnItsBottomRow) {
    RobotSpec spec = ThreeCelRobot(6, 3);
    spec.originFlag = 1;
    Start(spec, false);
    Init();
    kernel.RobotShowFrame(2, 50000, 50000, 50000);
    kernel.RobotShowFrame(2, 200, 100, 50000);
    EXPECT_EQ(Player().Item(0)->mPos.y, 100 + 10 - 1);
    EXPECT_EQ(Player().Item(1)->mPos.y, 100 + 5 + 8 - 1);
    Frame();
    EXPECT_EQ(Pixel(205, 105), 42);
}

TEST(RobotAudioQueueTest, AnEleventhPacketDropsTheOldest) {
    TestArena arena;
    RobotAudioQueue queue;
    const uint8_t data[4] = {1, 2, 3, 4};
    for (int i = 0; i < 11; ++i)
        queue.Add(i, 4, data);
    EXPECT_EQ(queue.Count(), 10);
    EXPECT_EQ(queue.At(0).position, 1);
    EXPECT_EQ(queue.At(9).position, 10);
    queue.Finish();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(queue.State(), RobotAudioQueue::kFinished);
}

TEST_F(RobotTest, AFrameWithoutCelsDeletesTheItemsOfTheFrameBefore) {
    RobotSpec spec = ThreeCelRobot(6, 3);
    spec.frames[1].cels.clear();
    Start(spec, false);
    Init();
    kernel.RobotShowFrame(0, 50000, 50000, 50000);
    Frame();
    EXPECT_EQ(Player().CelCount(), 3);
    kernel.RobotShowFrame(1, 50000, 50000, 50000);
    Frame();
    EXPECT_EQ(Player().CelCount(), 0);
    EXPECT_EQ(Player().Item(0), nullptr);
    EXPECT_EQ(Pixel(kX + 5, kY + 5), 1); // the plane's colour again
}

TEST_F(RobotTest, ScaledRobotsPlaceTheirCelsScaled) {
    Start(ThreeCelRobot(6), false);
    Init(64);
    kernel.RobotShowFrame(0, 50000, 50000, 50000);
    ScreenItem* item = Player().Item(1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->mPos.x, (kX + 30) * 64 / 128);
    EXPECT_EQ(item->mReserved1, ((kX + 30) * 64 / 128) * 64 % 128);
    EXPECT_EQ(item->mPos.y, (kY + 12) * 64 / 128);
    EXPECT_EQ(item->mScale, (ScaleInfo{64, 64, 100, kScaleXY}));
}

TEST_F(RobotTest, TheStartQueuesExactlyThePrimersAndPausesTheChannels) {
    Start(ThreeCelRobot(6), false);
    Init();
    kernel.RobotResume();
    const RobotAudioQueue& q = Player().AudioQueue();
    ASSERT_EQ(q.Count(), 2);
    EXPECT_EQ(q.State(), RobotAudioQueue::kPaused);
    EXPECT_EQ(q.At(0).position, 0);
    EXPECT_EQ(q.At(0).size, kEvenPrimer);
    EXPECT_EQ(q.At(1).position, 1);
    EXPECT_EQ(q.At(1).size, kOddPrimer);
}

std::string Packet(const RobotAudioQueue::Packet& p) {
    auto* data = static_cast<const char*>(gMemoryMgr->Lock(p.handle));
    std::string bytes(data, static_cast<size_t>(p.size));
    gMemoryMgr->Unlock(p.handle);
    return bytes;
}

TEST_F(RobotTest, AResumeInsideThePrimersQueuesTheirTailsThenTheBlocks) {
    RobotSpec spec = ThreeCelRobot(6);
    for (size_t i = 0; i < spec.evenPrimer.size(); ++i)
        spec.evenPrimer[i] = static_cast<char>(i % 251);
    for (size_t i = 0; i < spec.oddPrimer.size(); ++i)
        spec.oddPrimer[i] = static_cast<char>(i % 241);
    Start(spec, false);
    Init();
    kernel.RobotShowFrame(2, 50000, 50000, 50000);
    kernel.RobotResume(); // at 12 ticks: sample 4410 of the stream
    const RobotAudioQueue& q = Player().AudioQueue();
    EXPECT_EQ(q.Base(), 4410);
    ASSERT_EQ(q.Count(), 4); // both tails, then the blocks of frames 0 and 1
    EXPECT_EQ(q.At(0).position, 4410);
    EXPECT_EQ(Packet(q.At(0)), spec.evenPrimer.substr(2205));
    EXPECT_EQ(q.At(1).position, 4411);
    EXPECT_EQ(Packet(q.At(1)), spec.oddPrimer.substr(2205));
    EXPECT_EQ(q.At(2).position, RobotBlockPosition(spec, 0));
    EXPECT_EQ(q.At(3).position, RobotBlockPosition(spec, 1));
}

TEST_F(RobotTest, AResumePastThePrimersStartsInsideTheBlocksThatSpanIt) {
    RobotSpec spec = ThreeCelRobot(6, 12);
    for (auto& f : spec.frames)
        for (size_t i = 0; i < f.audio.size(); ++i)
            f.audio[i] = static_cast<char>(i % 253);
    Start(spec, false);
    Init();
    kernel.RobotShowFrame(9, 50000, 50000, 50000);
    kernel.RobotResume(); // 54 ticks: sample 19845, made even
    const RobotAudioQueue& q = Player().AudioQueue();
    const int32_t p = 19844;
    ASSERT_GE(q.Count(), 2);
    // Block 0 (even) spans the position: its rest from there; then block 1 (odd) from the
    // next, odd sample.
    const int32_t s0 = RobotBlockPosition(spec, 0), s1 = RobotBlockPosition(spec, 1);
    EXPECT_EQ(q.At(0).position, p);
    EXPECT_EQ(Packet(q.At(0)), spec.frames[0].audio.substr(static_cast<size_t>((p - s0) / 2)));
    EXPECT_EQ(q.At(1).position, p + 1);
    EXPECT_EQ(Packet(q.At(1)), spec.frames[1].audio.substr(static_cast<size_t>((p + 1 - s1) / 2)));
    // Then the blocks up to the target frame, the oldest dropped past ten.
    EXPECT_EQ(q.Count(), 9);
    EXPECT_EQ(q.At(8).position, RobotBlockPosition(spec, 8));
}

TEST_F(RobotTest, SaveReloadAndRestorePutTheRobotBackPausedAtItsFrame) {
    Start(ThreeCelRobot(6), false);
    Init();
    kernel.RobotResume();
    for (int i = 0; i < 400 && kernel.RobotGetFrameNo() < 4; ++i) {
        Frame();
        HostClockAdvance(1);
    }
    kernel.RobotPause();
    ASSERT_EQ(kernel.RobotGetFrameNo(), 4);
    SaveGame stream;
    stream.StartMemory();
    for (KernelObject::Pass pass : {&KernelObject::BeginSaveRestore, &KernelObject::SaveRestore,
                                    &KernelObject::EndSaveRestore})
        mRoot->Visit(pass, &stream, 1);
    // Reloaded after the save: the paused frame is drawn again.
    EXPECT_EQ(Player().CelCount(), 3);
    Frame();
    EXPECT_EQ(Pixel(kX + 5, kY + 5), 44);
    const std::string saved = stream.MemoryBytes();
    kernel.RobotShowFrame(6, 50000, 50000, 50000);
    stream.StartMemory(saved);
    for (KernelObject::Pass pass : {&KernelObject::BeginSaveRestore, &KernelObject::SaveRestore,
                                    &KernelObject::EndSaveRestore})
        mRoot->Visit(pass, &stream, 0);
    ASSERT_FALSE(stream.Failed());
    EXPECT_EQ(kernel.RobotIsPaused(), 1);
    EXPECT_EQ(kernel.RobotGetFrameNo(), 4);
    EXPECT_EQ(Player().CelCount(), 0); // nothing drawn until shown or resumed
    kernel.RobotResume();
    Frame();
    EXPECT_EQ(Player().CelCount(), 3);
    EXPECT_EQ(Pixel(kX + 5, kY + 5), 44);
    // The cue of frame 3 lay before the frame play resumed at.
    for (int i = 0; i < 400 && kernel.RobotDoneYet() == 0; ++i) {
        Frame();
        const int32_t cue = kernel.RobotGetCue();
        EXPECT_NE(cue, 30);
        HostClockAdvance(1);
    }
}

} // namespace
