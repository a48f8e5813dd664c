// A generated installation with the waveOut audio manager on the null device: the
// effects and speech volumes with their maps are written by the tests, the clock is the
// virtual clock, and the capture holds what the device played.
#pragma once

#include "AudioFiles.h"
#include "AudioWin.h"
#include "ResourceInstall.h"
#include "Singletons.h"
#include "TimeMgr.h"

#include "winapi/HostClock.h"
#include "winapi/WaveOut.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

// What the null device played, as 16-bit samples.
inline std::vector<int16_t> CapturedPcm16() {
    const std::vector<uint8_t> bytes = HostWaveCapture();
    std::vector<int16_t> out(bytes.size() / 2);
    if (!out.empty())
        std::memcpy(out.data(), bytes.data(), out.size() * 2);
    return out;
}

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        HostClockSetVirtual(true);
        HostWaveCaptureClear();
        mSavedTime = gTimeMgr;
        mTime.reset(new ("AudioTest", __LINE__) WinTimeMgr(false));
        gTimeMgr = mTime.get();
    }
    void TearDown() override {
        if (mAudio) {
            gAudioMgr = nullptr;
            mAudio.reset();
        }
        install.Stop();
        gTimeMgr = mSavedTime;
        HostWaveCaptureClear();
    }

    // The effects volume with its map 65535, and the speech volume with the map of module.
    void WriteEffects(const EffectsVolumeWriter& sfx) {
        install.Write("RESOURCE.SFX", sfx.Volume());
        install.WritePatch(kResMap, 65535, sfx.Index());
    }
    void WriteSpeech(int module, const SpeechVolumeWriter& aud) {
        install.Write("RESOURCE.AUD", aud.Volume());
        install.WritePatch(kResMap, static_cast<uint16_t>(module), aud.Map());
    }

    // Makes the manager and the resource manager; false when Init failed.
    AudioWin& Start() {
        mAudio.reset(new ("AudioTest", __LINE__) AudioWin());
        EXPECT_EQ(mAudio->Init(), 1);
        gAudioMgr = mAudio.get();
        install.Start();
        return *mAudio;
    }
    AudioWin& Audio() { return *mAudio; }

    // Runs the clock forward in 10 ms steps, servicing the audio as the message poll does.
    void Advance(uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += 10) {
            HostClockAdvance(10);
            mAudio->Service();
        }
    }
    static std::vector<int16_t> Capture16() { return CapturedPcm16(); }

    ResourceInstall install;

private:
    std::unique_ptr<WinTimeMgr> mTime;
    TimeMgr* mSavedTime = nullptr;
    std::unique_ptr<AudioWin> mAudio;
};

// n samples of one 16-bit value.
inline std::string Constant16(int16_t value, size_t n) {
    return Pcm16Bytes(std::vector<int16_t>(n, value));
}
