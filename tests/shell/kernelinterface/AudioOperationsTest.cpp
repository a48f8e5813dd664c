// The audio and lip-sync operations forward to the audio manager unchanged.
#include "KernelInterface.h"
#include "RecordingAudioMgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One row of the table: a call with fixed arguments, and the text the recording manager is
// expected to log for it.
struct Forward {
    // The pointer is handed to each row, though only those that read a position or a sample's
    // volume pass it on.
    std::function<int32_t(KernelInterface&, int32_t*)> call;
    std::string expected;
};

// Key 1000, 2, 3, 4, 5 throughout.
#define K 1000, 2, 3, 4, 5

// The log text is the manager's method name and then its arguments in order, so a swapped or
// dropped argument shows up as a different string: AudioPlay(3, 1, 100, 7, 0) must give "Play 3 1
// 100 7 0". AudioSetPan isn't listed because it asks for the channel count first and so makes more
// than one call; it has its own tests below.
const Forward kForwards[] = {
    {[](KernelInterface& k, int32_t*) { return k.AudioGetActiveCount(); }, "GetActiveCount"},
    {[](KernelInterface& k, int32_t*) { return k.AudioIsInitialized(); }, "IsInitialized"},
    {[](KernelInterface& k, int32_t*) { return k.AudioSetStreamLimit(9); }, "SetStreamLimit 9"},
    {[](KernelInterface& k, int32_t*) { return k.AudioPreload36(K, 1, 90); },
     "Preload36 1000 2 3 4 5 1 90"},
    {[](KernelInterface& k, int32_t*) { return k.AudioPreload(12, 1, 90, 6); },
     "Preload 12 1 90 6"},
    {[](KernelInterface& k, int32_t*) { return k.AudioPlay36(K, 0, 80, 1); },
     "Play36 1000 2 3 4 5 0 80 1"},
    {[](KernelInterface& k, int32_t*) { return k.AudioPlay(3, 1, 100, 7, 0); }, "Play 3 1 100 7 0"},
    {[](KernelInterface& k, int32_t*) { return k.AudioStopAll(); }, "StopAll"},
    {[](KernelInterface& k, int32_t*) { return k.AudioStop36(K); }, "Stop36 1000 2 3 4 5"},
    {[](KernelInterface& k, int32_t*) { return k.AudioStop(3, 0); }, "Stop 3 0"},
    {[](KernelInterface& k, int32_t*) { return k.AudioSetLoop36(K, 1); },
     "SetLoop36 1000 2 3 4 5 1"},
    {[](KernelInterface& k, int32_t*) { return k.AudioSetLoop(3, 1, 8); }, "SetLoop 3 1 8"},
    {[](KernelInterface& k, int32_t*) { return k.AudioPauseAll(); }, "PauseAll"},
    {[](KernelInterface& k, int32_t*) { return k.AudioPause36(K); }, "Pause36 1000 2 3 4 5"},
    {[](KernelInterface& k, int32_t*) { return k.AudioPause(3, 8); }, "Pause 3 8"},
    {[](KernelInterface& k, int32_t*) { return k.AudioResumeAll(); }, "ResumeAll"},
    {[](KernelInterface& k, int32_t*) { return k.AudioResume36(K); }, "Resume36 1000 2 3 4 5"},
    {[](KernelInterface& k, int32_t*) { return k.AudioResume(3, 8); }, "Resume 3 8"},
    {[](KernelInterface& k, int32_t* o) { return k.AudioGetGlobalPosition(o); },
     "GetGlobalPosition"},
    {[](KernelInterface& k, int32_t* o) { return k.AudioGetPosition36(K, o); },
     "GetPosition36 1000 2 3 4 5"},
    {[](KernelInterface& k, int32_t* o) { return k.AudioGetPosition(3, o, 8); }, "GetPosition 3 8"},
    {[](KernelInterface& k, int32_t*) { return k.AudioSetRate(22050); }, "SetRate 22050"},
    {[](KernelInterface& k, int32_t*) { return k.AudioResetRate(); }, "ResetRate"},
    {[](KernelInterface& k, int32_t*) { return k.AudioGetRate(); }, "GetRate"},
    {[](KernelInterface& k, int32_t*) { return k.AudioSetBits(16); }, "SetBits 16"},
    {[](KernelInterface& k, int32_t*) { return k.AudioResetBits(); }, "ResetBits"},
    {[](KernelInterface& k, int32_t*) { return k.AudioGetBits(); }, "GetBits"},
    {[](KernelInterface& k, int32_t*) { return k.AudioSetChannels(1); }, "SetChannels 1"},
    {[](KernelInterface& k, int32_t*) { return k.AudioResetChannels(); }, "ResetChannels"},
    {[](KernelInterface& k, int32_t*) { return k.AudioGetAutoVolAdjust(); }, "GetAutoVolAdjust"},
    {[](KernelInterface& k, int32_t*) { return k.AudioSetAutoVolAdjust(0); }, "SetAutoVolAdjust 0"},
    {[](KernelInterface& k, int32_t*) { return k.AudioSetGlobalDistort(3); }, "SetGlobalDistort 3"},
    {[](KernelInterface& k, int32_t*) { return k.AudioSetDistort36(K, 6); },
     "SetDistort36 1000 2 3 4 5 6"},
    {[](KernelInterface& k, int32_t*) { return k.AudioSetDistort(3, 6, 8); }, "SetDistort 3 6 8"},
    {[](KernelInterface& k, int32_t*) { return k.AudioGetGlobalVolume(); }, "GetGlobalVolume"},
    {[](KernelInterface& k, int32_t* o) { return k.AudioGetVolume36(K, o); },
     "GetVolume36 1000 2 3 4 5"},
    {[](KernelInterface& k, int32_t* o) { return k.AudioGetVolume(3, o, 8); }, "GetVolume 3 8"},
    {[](KernelInterface& k, int32_t*) { return k.AudioSetGlobalVolume(127); },
     "SetGlobalVolume 127"},
    {[](KernelInterface& k, int32_t*) { return k.AudioSetVolume36(K, 60); },
     "SetVolume36 1000 2 3 4 5 60"},
    {[](KernelInterface& k, int32_t*) { return k.AudioSetVolume(3, 60, 8); }, "SetVolume 3 60 8"},
    {[](KernelInterface& k, int32_t*) { return k.AudioFade(3, 0, 2, 10, 1, 8); },
     "Fade 3 0 2 10 1 8"},
    {[](KernelInterface& k, int32_t*) { return k.AudioGetTrackedSample(); }, "GetTrackedSample"},
    {[](KernelInterface& k, int32_t*) { return k.AudioSetPan36(K, 25); },
     "SetPan36 1000 2 3 4 5 25"},
    {[](KernelInterface& k, int32_t*) { return k.AudioStopPan36(K); }, "StopPan36 1000 2 3 4 5"},
    {[](KernelInterface& k, int32_t*) { return k.AudioStopPan(3, 8); }, "StopPan 3 8"},
    {[](KernelInterface& k, int32_t*) { return k.AudioGetDACCritical(); }, "GetDACCritical"},
    {[](KernelInterface& k, int32_t*) { return k.AudioSetDACCritical(1); }, "SetDACCritical 1"},
    {[](KernelInterface& k, int32_t*) { return k.AudioFade36(K, 0, 2, 0, 1); },
     "Fade36 1000 2 3 4 5 0 2 0 1"},
};

} // namespace

TEST(AudioOperations, EachForwardsItsArgumentsAndAnswersTheManagersResult) {
    KernelInterface kernel;
    for (const Forward& f : kForwards) {
        // Nothing hands this object to the kernel: while it exists it is the manager the
        // operations find. A new one for each row keeps the call list down to that row.
        RecordingAudioMgr audio;
        audio.result = 77;
        int32_t out = 0;
        EXPECT_EQ(f.call(kernel, &out), 77) << f.expected;
        // Must stop the test on failure, because calls[0] is read next.
        ASSERT_EQ(audio.calls.size(), 1u) << f.expected;
        EXPECT_EQ(audio.calls[0], f.expected);
        // Picks out the rows with an out value by name. "Position" matches all three position
        // calls, while "GetVolume" matches GetVolume36 and GetVolume but not GetGlobalVolume,
        // which answers through its result alone.
        const bool hasOut = f.expected.find("Position") != std::string::npos ||
                            f.expected.find("GetVolume") != std::string::npos;
        // The recorder writes 42 through the pointer; other rows must leave the initial 0.
        EXPECT_EQ(out, hasOut ? 42 : 0) << f.expected;
    }
}

TEST(AudioOperations, WithoutAnAudioManagerEachAnswersZeroAndLeavesItsOutAlone) {
    KernelInterface kernel;
    for (const Forward& f : kForwards) {
        // Neither 0 nor 42, so a stray write of either would be noticed.
        int32_t out = -5;
        EXPECT_EQ(f.call(kernel, &out), 0) << f.expected;
        EXPECT_EQ(out, -5) << f.expected;
    }
}

// Pan needs stereo output; otherwise the channel count is the answer and the manager's pan
// is not reached.
TEST(AudioOperations, SetPanAnswersTheChannelCountUnlessTheOutputIsStereo) {
    KernelInterface kernel;
    struct Case {
        int32_t channels;
        int32_t answer;
        bool reachesPan;
    };
    // With 1 or 0 channels the count itself comes back and the 77 of the recorder isn't seen. With
    // 2 the pan call is made and its 77 is the answer.
    for (const Case& c : {Case{1, 1, false}, Case{2, 77, true}, Case{0, 0, false}}) {
        RecordingAudioMgr audio;
        audio.result = 77;
        audio.channels = c.channels;
        EXPECT_EQ(kernel.AudioSetPan(3, 50, 8), c.answer) << c.channels;
        // The channel count is asked for in each case, so this entry always comes first.
        std::vector<std::string> expected = {"GetChannels"};
        if (c.reachesPan)
            expected.push_back("SetPan 3 50 8");
        EXPECT_EQ(audio.calls, expected);
    }
}

// The channel count is read through the object's own table.
TEST(AudioOperations, SetPanAsksTheChannelCountThroughTheTable) {
    // Overrides the query to answer 1 without going to the manager. An empty call list then proves
    // that SetPan used the override, and that a count of 1 kept it from the pan call.
    struct Mono : KernelInterface {
        int32_t AudioGetChannels() override { return 1; }
    } kernel;
    RecordingAudioMgr audio;
    EXPECT_EQ(kernel.AudioSetPan(3, 50, 0), 1);
    EXPECT_TRUE(audio.calls.empty());
}

TEST(AudioOperations, LipSyncForwardsAndEndsAtOnceWithoutAManager) {
    KernelInterface kernel;
    // Both start at 5, a value none of the calls below produces, so each change can be traced to a
    // call.
    int16_t cue = 5;
    int16_t time = 5;
    {
        RecordingAudioMgr audio;
        audio.result = 33;
        // SyncStart wraps the manager's result in a value object, whereas SyncStart36 gives it
        // back as a plain number.
        EXPECT_EQ(kernel.SyncStart(14, &cue).Number(), 33);
        EXPECT_EQ(cue, 0);
        EXPECT_EQ(kernel.SyncStart36(K, &cue), 33);
        kernel.SyncNext(&time, &cue);
        // The recorder supplies 10 and 20, and different values reveal swapped pointers.
        EXPECT_EQ(time, 10);
        EXPECT_EQ(cue, 20);
        kernel.SyncStop();
        // The cue and time pointers aren't part of the log, only the key or number of the sync
        // resource.
        EXPECT_EQ(audio.calls, (std::vector<std::string>{"StartSync 14", "StartSync36 1000 2 3 4 5",
                                                         "NextSync", "StopSync"}));
    }
    // The recorder went with the block above, so no manager is left. The cue of -1 tells the
    // caller that the sync is already over.
    EXPECT_TRUE(kernel.SyncStart(14, &cue).IsNull());
    EXPECT_EQ(cue, -1);
    // Here the missing manager is answered with -1, unlike the audio operations, which answer 0.
    EXPECT_EQ(kernel.SyncStart36(K, &cue), -1);
    kernel.SyncNext(&time, &cue);
    EXPECT_EQ(time, -1);
    EXPECT_EQ(cue, -1);
    // Has nothing to check; it only has to return without a manager.
    kernel.SyncStop();
}
