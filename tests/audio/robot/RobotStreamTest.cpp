// The waveOut manager's robot stream: blocks of the two half streams fed as the robot's
// audio queue feeds them, interleaved into the output, refused when the ring is full,
// held while paused, and the stream's effect on other samples.
#include "../AudioFixture.h"

#include "FatalHook.h"
#include "MemoryMgr.h"

namespace {

// A block of DPCM codes in a memory block, as the robot's queue hands it over.
class Block {
public:
    explicit Block(const std::string& codes) {
        mHandle = MemHandle(gMemoryMgr->Alloc(kMemMovable | MemType::Audio_Res,
                                              static_cast<uint32_t>(codes.size())));
        std::memcpy(mHandle.Pointer(), codes.data(), codes.size());
    }
    ~Block() { gMemoryMgr->Free(mHandle.Number()); }
    MemHandle Handle() const { return mHandle; }

private:
    MemHandle mHandle;
};

constexpr char kUp = 0x01;                      // +8 a sample
constexpr char kDown = static_cast<char>(0x81); // -8 a sample

// The first index of the capture where the stream begins (its first two samples).
size_t StreamStart(const std::vector<int16_t>& got, int16_t a, int16_t b) {
    for (size_t i = 0; i + 1 < got.size(); ++i)
        if (got[i] == a && got[i + 1] == b)
            return i;
    return got.size();
}

class RobotStream : public AudioFixture {
protected:
    int32_t Feed(const Block& b, int32_t size, int32_t position) {
        return Audio().FeedRobotAudio(b.Handle(), size, position);
    }
};

TEST_F(RobotStream, TheTwoHalvesPlayInterleavedOnceBothCame) {
    install.SetKey("dacSize", {"1024"}); // a scratch smaller than a decoded block
    AudioWin& audio = Start();
    Block even(std::string(3000, kUp)), odd(std::string(3000, kDown));
    EXPECT_EQ(Feed(even, 3000, 400), 0) << "no stream begins past its start";
    EXPECT_EQ(Feed(even, 3000, 0), 1);
    int32_t played = 0, current = 0, end = 0, rate = 0, bits = 0;
    EXPECT_EQ(audio.GetRobotAudioStatus(&played, &current, &end, &rate, &bits), 0)
        << "not playing before the odd half came";
    EXPECT_EQ(Feed(odd, 3000, 2), 1);
    ASSERT_EQ(audio.GetRobotAudioStatus(&played, &current, &end, &rate, &bits), 1);
    EXPECT_EQ(rate, 22050);
    EXPECT_EQ(bits, 16);
    EXPECT_GT(end, 0);
    Advance(100);
    ASSERT_EQ(audio.GetRobotAudioStatus(&played, &current, &end, &rate, &bits), 1);
    EXPECT_GT(played, 0);
    EXPECT_GE(current, played);
    EXPECT_LE(current, end);
    EXPECT_EQ(audio.FeedRobotAudio(MemHandle(), -1, -1), 1); // feeding ends
    Advance(1000);
    const std::vector<int16_t> got = Capture16();
    const size_t at = StreamStart(got, 8, -8);
    ASSERT_LE(at + 6000, got.size());
    int wrong = 0;
    for (int k = 0; k < 3000; ++k) {
        wrong += got[at + 2 * k] != static_cast<int16_t>(8 * (k + 1));
        wrong += got[at + 2 * k + 1] != static_cast<int16_t>(-8 * (k + 1));
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(audio.GetActiveCount(), 0); // played out
}

TEST_F(RobotStream, SizeZeroRemovesTheStreamAndEightSamplesLeaveNoRoomForOne) {
    EffectsVolumeWriter sfx;
    for (int n = 1; n <= 8; ++n)
        sfx.AddAudio(n, 22050, kQel16Bit, Constant16(100, 40000));
    WriteEffects(sfx);
    AudioWin& audio = Start();
    Block even(std::string(300, kUp)), odd(std::string(300, kDown));
    Feed(even, 300, 0);
    Feed(odd, 300, 2);
    int32_t v[5];
    ASSERT_EQ(audio.GetRobotAudioStatus(v, v + 1, v + 2, v + 3, v + 4), 1);
    EXPECT_EQ(audio.FeedRobotAudio(MemHandle(), 0, 0), 1);
    EXPECT_EQ(audio.GetRobotAudioStatus(v, v + 1, v + 2, v + 3, v + 4), 0);
    EXPECT_EQ(audio.GetActiveCount(), 0);
    for (int n = 1; n <= 8; ++n)
        ASSERT_GT(audio.Play(n, 0, 127, 0, 0), 0);
    EXPECT_EQ(Feed(even, 300, 0), 0);
    EXPECT_EQ(audio.GetActiveCount(), 8);
}

TEST_F(RobotStream, AFullRingRefusesTheRestAndBlocksBehindTheStartAreTaken) {
    install.SetKey("maxSubmits", {"4"});
    install.SetKey("minSubmits", {"2"});
    Start();
    // The ring holds 4 x 4096 stream bytes: 8192 samples, 4096 of each half.
    Block even(std::string(5000, kUp)), odd(std::string(5000, kDown));
    EXPECT_EQ(Feed(even, 5000, 0), 0); // the tail beyond the ring must come again
    EXPECT_EQ(Feed(even, 5000, 0), 0); // nothing more fits
    EXPECT_EQ(Feed(odd, 5000, 2), 0);
    Advance(300);
    // The ring moved on: the rest fits (the first block offered again is no new stream).
    EXPECT_EQ(Feed(even, 5000, 0), 1);
    EXPECT_EQ(Feed(odd, 5000, 2), 1);
    EXPECT_EQ(Feed(odd, 5000, 2), 1); // already filled
}

TEST_F(RobotStream, PausedRobotStreamsWaitUntilResumed) {
    AudioWin& audio = Start();
    audio.PauseChannel(-3);
    Block even(std::string(500, kUp)), odd(std::string(500, kDown));
    Feed(even, 500, 0);
    Feed(odd, 500, 2);
    int32_t v[5];
    EXPECT_EQ(audio.GetRobotAudioStatus(v, v + 1, v + 2, v + 3, v + 4), 0);
    Advance(200);
    EXPECT_EQ(StreamStart(Capture16(), 8, -8), Capture16().size());
    EXPECT_EQ(audio.ResumeChannel(-3), 1);
    EXPECT_EQ(audio.GetRobotAudioStatus(v, v + 1, v + 2, v + 3, v + 4), 1);
    audio.FeedRobotAudio(MemHandle(), -1, -1); // less than an output buffer: it ends
    Advance(200);
    const std::vector<int16_t> got = Capture16();
    EXPECT_LT(StreamStart(got, 8, -8), got.size());
}

TEST_F(RobotStream, BuffersMixedAheadOfTheDataAreMixedAgainWhenItComes) {
    AudioWin& audio = Start();
    Block even(std::string(3000, kUp)), odd(std::string(3000, kDown));
    Feed(even, 3000, 0);
    Feed(odd, 3000, 2);
    audio.TopUp(); // mixes far beyond the 12000 bytes fed
    Feed(even, 3000, 12000);
    Feed(odd, 3000, 12002);
    audio.FeedRobotAudio(MemHandle(), -1, -1);
    Advance(1000);
    const std::vector<int16_t> got = Capture16();
    const size_t at = StreamStart(got, 8, -8);
    ASSERT_LT(at + 12000, got.size());
    int wrong = 0;
    for (int k = 0; k < 6000; ++k) // each block starts its ramp again
        wrong += got[at + 2 * static_cast<size_t>(k)] != static_cast<int16_t>(8 * (k % 3000 + 1));
    EXPECT_EQ(wrong, 0);
}

TEST_F(RobotStream, AStreamPausedInPlayGoesOnWhereItStopped) {
    AudioWin& audio = Start();
    Block even(std::string(4000, kUp)), odd(std::string(4000, kDown));
    Feed(even, 4000, 0);
    Feed(odd, 4000, 2);
    audio.FeedRobotAudio(MemHandle(), -1, -1);
    Advance(50);
    EXPECT_EQ(audio.PauseChannel(-3), 1);
    Advance(200);
    EXPECT_EQ(audio.ResumeChannel(-3), 1);
    Advance(1000);
    // The even samples in order, and after the pause on from the output block that was
    // playing (its part heard before the pause comes again): nothing skipped.
    std::vector<int16_t> evens;
    const std::vector<int16_t> got = Capture16();
    for (size_t i = StreamStart(got, 8, -8); i + 1 < got.size(); i += 2)
        if (got[i] != 0)
            evens.push_back(got[i] / 8);
    ASSERT_FALSE(evens.empty());
    EXPECT_EQ(evens.back(), 4000);
    int backSteps = 0;
    for (size_t i = 1; i < evens.size(); ++i) {
        if (evens[i] == evens[i - 1] + 1)
            continue;
        ++backSteps;
        EXPECT_LT(evens[i], evens[i - 1]) << "a gap at " << evens[i - 1];
        EXPECT_LE(evens[i - 1] - evens[i], 2048 / 2) << "more than an output block again";
    }
    EXPECT_GE(backSteps, 1);
    EXPECT_LE(backSteps, 2); // the block's first sample may come twice at the edge
}

TEST_F(RobotStream, AMissingBlockOfOneHalfIsMadeFromItsNeighbours) {
    AudioWin& audio = Start();
    Block even(std::string(400, kUp)), odd(std::string(100, kDown));
    Feed(even, 400, 0);
    Feed(odd, 100, 2);           // odd samples 0..99
    Feed(odd, 100, 2 + 4 * 200); // odd samples 200..299: 100..199 are missing
    audio.FeedRobotAudio(MemHandle(), -1, -1);
    Advance(500);
    const std::vector<int16_t> got = Capture16();
    const size_t at = StreamStart(got, 8, -8);
    ASSERT_LT(at + 800, got.size());
    for (int k = 100; k < 200; ++k) // the average of the even samples around it
        EXPECT_EQ(got[at + 2 * k + 1], (8 * (k + 1) + 8 * (k + 2)) / 2) << k;
    EXPECT_EQ(got[at + 2 * 200 + 1], -8);
}

TEST_F(RobotStream, TheDacCriticalFlagStartsOtherSamplesAtOnceWhileARobotPlays) {
    EffectsVolumeWriter sfx;
    sfx.AddAudio(5, 22050, kQel16Bit, Constant16(1000, 20000));
    WriteEffects(sfx);
    for (int critical = 0; critical < 2; ++critical) {
        AudioWin& audio = Start();
        audio.SetDACCritical(critical);
        Block even(std::string(3000, kUp)), odd(std::string(3000, kDown));
        Feed(even, 3000, 0);
        Feed(odd, 3000, 2);
        Advance(100);
        ASSERT_GT(audio.Play(5, 0, 127, 0, 0), 0);
        HostClockAdvance(20);
        int32_t position = -1;
        audio.GetPosition(5, &position, 0);
        // Placed behind the lead it has not started; with the flag it started at once.
        EXPECT_EQ(position > 0, critical == 1) << critical;
        audio.StopAll();
    }
}

TEST_F(RobotStream, AStreamJoiningAFixedFormatWaitsForACompletionFirst) {
    EffectsVolumeWriter sfx;
    sfx.AddAudio(5, 22050, kQel16Bit, Constant16(1000, 40000));
    WriteEffects(sfx);
    AudioWin& audio = Start();
    audio.SetRate(22050);
    ASSERT_GT(audio.Play(5, 0, 127, 0, 0), 0);
    Advance(30);
    Block even(std::string(300, kUp)), odd(std::string(300, kDown));
    Feed(even, 300, 0);
    const uint32_t before = gTimeMgr->GetTicks();
    Feed(odd, 300, 2);
    EXPECT_GT(gTimeMgr->GetTicks(), before); // it waited for a buffer to complete
    int32_t v[5];
    EXPECT_EQ(audio.GetRobotAudioStatus(v, v + 1, v + 2, v + 3, v + 4), 1);
}

TEST_F(RobotStream, AMovieTrackStopsAfterTheNextBufferCompletion) {
    AudioWin& audio = Start();
    MemHandle track(gMemoryMgr->Alloc(kMemMovable | MemType::Audio_Res, 8192));
    track.Fill(0x10);
    AudioStreamBuffer stream;
    stream.handle = track;
    ASSERT_EQ(audio.StartStream(stream), 1);
    Advance(30);
    const uint32_t before = gTimeMgr->GetTicks();
    EXPECT_EQ(audio.StopStream(), 1);
    EXPECT_GT(gTimeMgr->GetTicks(), before);
    EXPECT_EQ(audio.GetActiveCount(), 0);
    EXPECT_EQ(audio.StopStream(), 0);
    gMemoryMgr->Free(track.Number());
}

TEST_F(RobotStream, AMovieCannotStartWhileARobotStreamWaitsForItsSecondHalf) {
    AudioWin& audio = Start();
    Block even(std::string(300, kUp));
    Feed(even, 300, 0);
    MemHandle track(gMemoryMgr->Alloc(kMemMovable | MemType::Audio_Res, 4096));
    AudioStreamBuffer stream;
    stream.handle = track;
    EXPECT_FATAL(audio.StartStream(stream), 255, "VMD started while ROBOT still playing");
    gMemoryMgr->Free(track.Number());
}

} // namespace
