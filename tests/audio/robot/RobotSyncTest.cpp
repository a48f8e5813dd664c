// The robot keeping in step with its sound: after 300 ticks of play, every 20 ticks the
// frame rate moves one frame a second toward what the audio manager has played, unless
// "adjustPerDAC" says no.
#include "RobotSpecs.h"

#include "RecordingAudioMgr.h"

namespace {

// Takes every block, reports the robot stream at a set place and counts what the robot
// asks of it.
class ReportingAudio : public RecordingAudioMgr {
public:
    int32_t FeedRobotAudio(MemHandle, int32_t, int32_t) override {
        ++robotCalls;
        return 1;
    }
    int32_t GetRobotAudioStatus(int32_t* played, int32_t* now, int32_t* end, int32_t* outRate,
                                int32_t* outBits) override {
        ++robotCalls;
        *played = *now = *end = current;
        *outRate = rate;
        *outBits = 16;
        return 1;
    }
    int32_t PauseChannel(int32_t) override {
        ++robotCalls;
        return 1;
    }
    int32_t ResumeChannel(int32_t) override {
        ++robotCalls;
        return 1;
    }
    void Service() override { ++robotCalls; }
    int32_t current = 0;
    int32_t rate = 22050;
    int robotCalls = 0;
};

TEST_F(RobotTest, WithoutSoundTheAudioManagerIsNeverCalled) {
    RobotSpec spec = ThreeCelRobot(6);
    spec.sound = false;
    Start(spec, false);
    ReportingAudio audio;
    Init();
    kernel.RobotResume();
    PlayToEnd();
    EXPECT_EQ(kernel.RobotDoneYet(), 1);
    EXPECT_EQ(audio.robotCalls, 0);
    // With sound it is.
    kernel.RobotTerminate();
    Start(ThreeCelRobot(6), false);
    Init();
    kernel.RobotResume();
    PlayToEnd();
    EXPECT_GT(audio.robotCalls, 0);
}

TEST_F(RobotTest, TheRateMovesTowardTheSoundUnlessTheConfigurationSaysNo) {
    constexpr int32_t kBytesPerFrame = 22050 / 10 * 2;
    struct Case {
        const char* what;
        const char* adjust;  // "adjustPerDAC", null when absent
        int32_t framesAhead; // of the sound before the frames shown (-1: none played)
        int32_t rate;
        int32_t expect;
    };
    const Case cases[] = {
        {"sound behind", nullptr, -1, 22050, 9},
        {"sound ahead", nullptr, 40, 22050, 11},
        {"in step", nullptr, 0, 22050, 10},
        {"adjusting off", "False", -1, 22050, 10},
        {"adjusting off, lower case", "f", 40, 22050, 10},
        {"no bytes per frame", nullptr, -1, 5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        install.SetKey("adjustPerDAC", c.adjust != nullptr ? std::vector<std::string>{c.adjust}
                                                           : std::vector<std::string>{});
        Start(ThreeCelRobot(6, 100), false);
        ReportingAudio audio;
        audio.rate = c.rate;
        Init();
        kernel.RobotResume();
        int32_t seen = 10;
        const uint32_t start = gTimeMgr->GetTicks();
        for (int i = 0; i < 2000 && gTimeMgr->GetTicks() - start < 330; ++i) {
            Frame();
            const int32_t frame = kernel.RobotGetFrameNo();
            audio.current = c.framesAhead < 0 ? 0 : (frame + c.framesAhead) * kBytesPerFrame;
            if (Player().CurrentRate() != 10)
                seen = Player().CurrentRate();
            HostClockAdvance(1);
        }
        EXPECT_EQ(seen, c.expect);
        kernel.RobotTerminate();
    }
}

} // namespace
