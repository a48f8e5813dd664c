// A headless screen with the robot player installed, a generated installation holding the
// robots the tests write, the waveOut manager (or, with directSound set, the DirectSound
// manager) on the null device and the virtual clock;
// the kernel interface drives the robot as the game object library would.
#pragma once

#include "../AudioFixture.h"
#include "AudioDS.h"
#include "AudioWin.h"
#include "KernelInterface.h"
#include "ResourceInstall.h"
#include "Robot.h"
#include "RobotWriter.h"
#include "SceneFixture.h"
#include "Singletons.h"
#include "TimeMgr.h"

#include "winapi/HostClock.h"
#include "winapi/WaveOut.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

class RobotTest : public SceneTest {
protected:
    static constexpr uint16_t kRobot = 300;
    static constexpr int32_t kX = 100, kY = 50, kPriority = 9;

    void SetUp() override {
        SceneTest::SetUp();
        UseMemoryBitmaps();
        HostClockSetVirtual(true);
        HostWaveCaptureClear();
        mSavedTime = gTimeMgr;
        mTime.reset(new ("RobotTest", __LINE__) WinTimeMgr(false));
        gTimeMgr = mTime.get();
        Robot::Install();
        plane = ColourPlane({0, 0, 639, 479}, 1, 5);
    }
    void TearDown() override {
        kernel.RobotTerminate();
        SetRobotFactory(nullptr);
        if (mAudio) {
            gAudioMgr = nullptr;
            mAudio.reset();
        }
        install.Stop();
        gTimeMgr = mSavedTime;
        SceneTest::TearDown();
        HostWaveCaptureClear();
    }

    // The installation with the robot, the audio manager (unless without) and the
    // resource manager.
    void Start(const RobotSpec& spec, bool withAudio = true) {
        install.WritePatch(kResRobot, kRobot, RobotBytes(spec));
        if (withAudio) {
            if (directSound)
                mAudio.reset(new ("RobotTest", __LINE__) DSoundAudioMgr());
            else
                mAudio.reset(new ("RobotTest", __LINE__) AudioWin());
            ASSERT_EQ(mAudio->Init(), 1);
            gAudioMgr = mAudio.get();
        }
        install.Start();
    }
    void Init(int32_t scale = 128) {
        kernel.RobotInit(kRobot, plane->mId, kPriority, kX, kY, scale);
    }
    Robot& Player() { return *static_cast<Robot*>(mRoot->GetRobot()); }
    AudioMgr* Audio() { return mAudio.get(); }

    // Frame-outs until the robot ends (at most n), noting the frame shown by each.
    std::vector<int32_t> PlayToEnd(int n = 400) {
        std::vector<int32_t> shown;
        for (int i = 0; i < n && kernel.RobotDoneYet() == 0; ++i) {
            Frame();
            const bool fresh = shown.empty() || shown.back() != kernel.RobotGetFrameNo();
            if (kernel.RobotDoneYet() == 0 && fresh)
                shown.push_back(kernel.RobotGetFrameNo());
            HostClockAdvance(1);
        }
        return shown;
    }
    // Runs the clock forward, servicing the audio as the message poll does.
    void Advance(uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += 10) {
            HostClockAdvance(10);
            if (mAudio)
                mAudio->Service();
        }
    }
    static std::vector<int16_t> Capture16() { return CapturedPcm16(); }

    KernelInterface kernel;
    ResourceInstall install;
    Plane* plane = nullptr;
    bool directSound = false; // read by Start

private:
    std::unique_ptr<WinTimeMgr> mTime;
    TimeMgr* mSavedTime = nullptr;
    std::unique_ptr<AudioMgr> mAudio;
};

// DPCM codes of one half: code 0x01 adds 8 to each sample, 0x81 takes 8 away.
constexpr char kRising = 0x01;
constexpr char kFalling = static_cast<char>(0x81);
// The k-th sample of a block of such codes (every block starts from 0).
inline int16_t RampSample(char code, int64_t k) {
    return static_cast<int16_t>((code == kRising ? 8 : -8) * (k + 1));
}
