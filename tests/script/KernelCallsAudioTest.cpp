// DoAudio's forms by sub-function and argument count, through the service object to an
// audio manager that records its calls; forms given too few arguments read nothing past
// the count and leave the result; DoSound's constant and refused forms.
#include "KernelCallsAudio.h"
#include "AlertLog.h"
#include "KernelCall.h"
#include "KernelInterface.h"
#include "RecordingAudioMgr.h"
#include "Singletons.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Feeds KDoAudio and KDoSound raw argument blocks and compares the calls that reach a recording
// audio manager, and the accumulator left behind, with what is expected. The fixture puts its own
// service object into gKernelInterface for the length of a test. Blocks carry poison words behind
// their counted arguments, so a form that reads too far shows it in its recorded calls. The
// accumulator is preset to a marker, which tells an answer of 0 from no answer at all.
constexpr uint16_t kPoison = 0xBEEF; // words past the count: a form that reads one shows it
// Differs from the answers expected in these tests, such as 0, 1, 42 and 55.
constexpr int32_t kUntouched = -12345;

class KernelCallsAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The service is a member and goes away with the fixture, so TearDown has to put the
        // former pointer back.
        mSaved = gKernelInterface;
        gKernelInterface = &kernel;
        KernelAccumulator() = kUntouched;
    }
    void TearDown() override { gKernelInterface = mSaved; }

    // Calls DoAudio with the arguments (the count is theirs) and answers the audio
    // manager's calls other than the initialisation check.
    std::vector<std::string> Audio(std::initializer_list<int> arguments) {
        return Call(KDoAudio, arguments);
    }
    // The first word of the block is the count and covers the given arguments alone; the poison
    // that follows is not counted.
    std::vector<std::string> Call(KernelFunction f, std::initializer_list<int> arguments) {
        std::vector<uint16_t> block{static_cast<uint16_t>(arguments.size())};
        for (int a : arguments)
            block.push_back(static_cast<uint16_t>(a));
        // Twelve further words also keep a read past the count inside the vector, where it yields
        // a recognisable value.
        block.insert(block.end(), 12, kPoison);
        // Calls recorded earlier in the same test would otherwise be mixed into this answer.
        audio.calls.clear();
        f(block.data());
        std::vector<std::string> out;
        for (const std::string& c : audio.calls)
            if (c != "IsInitialized")
                out.push_back(c);
        return out;
    }
    using Calls = std::vector<std::string>;

    RecordingAudioMgr audio;
    KernelInterface kernel;

private:
    KernelInterface* mSaved = nullptr;
};

} // namespace

TEST_F(KernelCallsAudioTest, FormsByArgumentCount) {
    struct Case {
        std::vector<int> args;
        Calls calls;
    };
    // A row has the argument words, led by the sub-function, and the calls in their expected
    // order. For play the count picks the form: five words, {2, 100, 0, 90, 8}, are still Play,
    // while the six of {2, 1000, 2, 3, 4, 5} take the last five as a key for Play36. Many setters
    // are followed by the matching getter, as in SetRate and then GetRate.
    const std::vector<Case> cases = {
        // Play: loop only when above 1 unsigned, so -1 loops and 1 does not.
        {{2, 100, -1, 64}, {"Play 100 1 64 0 0"}},
        {{2, 100, 1}, {"Play 100 0 127 0 0"}},
        {{2, 100, 0, 90, 8}, {"Play 100 0 90 8 0"}},
        {{2, 1000, 2, 3, 4, 5}, {"Play36 1000 2 3 4 5 0 127 0"}},
        {{2, 1000, 2, 3, 4, 5, -1, 70}, {"Play36 1000 2 3 4 5 1 70 0"}},
        {{1, 100}, {"Preload 100 0 127 0"}},
        {{1, 1000, 2, 3, 4, 5, 2}, {"Preload36 1000 2 3 4 5 1 127"}},
        {{3}, {"StopAll", "GetActiveCount"}},
        {{3, 100, 9}, {"Stop 100 9", "GetActiveCount"}},
        {{3, 1000, 2, 3, 4, 5}, {"Stop36 1000 2 3 4 5", "GetActiveCount"}},
        {{4, 100}, {"Pause 100 0"}},
        {{5, 1000, 2, 3, 4, 5}, {"Resume36 1000 2 3 4 5"}},
        {{6, 100, 4}, {"GetPosition 100 4"}},
        {{7, 0}, {"ResetRate", "GetRate"}},
        {{7, 22050}, {"SetRate 22050", "GetRate"}},
        {{8, 90}, {"SetGlobalVolume 90", "GetGlobalVolume"}},
        {{8, -1, 100}, {"GetVolume 100 0"}}, // -1 only reads
        {{8, 60, 100, 3}, {"SetVolume 100 60 3", "GetVolume 100 3"}},
        {{8, 60, 1000, 2, 3, 4, 5}, {"SetVolume36 1000 2 3 4 5 60", "GetVolume36 1000 2 3 4 5"}},
        {{10, 8}, {"SetBits 8", "GetBits"}},
        {{11, 3, 100}, {"SetDistort 100 3 0"}},
        {{12, 0}, {"SetAutoVolAdjust 0", "GetAutoVolAdjust"}},
        {{13, 0}, {"ResetChannels", "GetChannels"}},
        {{14}, {"SetStreamLimit 0"}},
        {{15, 100, 0, 5, 10, 1}, {"Fade 100 0 5 10 1 0"}},
        {{15, 100, 0, 5, 10, 1, 7}, {"Fade 100 0 5 10 1 7"}},
        // By key alone: to 0 in steps of 10 every 30 ticks, stopped at the end.
        {{16, 1000, 2, 3, 4, 5}, {"Fade36 1000 2 3 4 5 0 30 10 1"}},
        {{16, 1000, 2, 3, 4, 5, 40, 6, 2}, {"Fade36 1000 2 3 4 5 40 6 2 1"}},
        {{16, 1000, 2, 3, 4, 5, 40, 6, 2, 0}, {"Fade36 1000 2 3 4 5 40 6 2 0"}},
        {{18, 1}, {"SetDACCritical 1", "GetDACCritical"}},
        {{19, -1, 100}, {"SetLoop 100 1 0"}},
        {{19, 1, 100, 6}, {"SetLoop 100 0 6"}},
        {{20, 30, 100}, {"GetChannels", "SetPan 100 30 0"}},
        {{21, 100, 6}, {"StopPan 100 6"}},
        {{21, 1000, 2, 3, 4, 5}, {"StopPan36 1000 2 3 4 5"}},
    };
    for (const Case& c : cases) {
        Calls got;
        // Built by hand because a vector known at run time cannot be passed as the
        // initializer_list that Audio takes.
        std::vector<uint16_t> words{static_cast<uint16_t>(c.args.size())};
        for (int a : c.args)
            words.push_back(static_cast<uint16_t>(a));
        words.insert(words.end(), 12, kPoison);
        audio.calls.clear();
        KDoAudio(words.data());
        // The initialisation check comes with the calls but says nothing about the form, so it is
        // dropped before comparing.
        for (const std::string& s : audio.calls)
            if (s != "IsInitialized")
                got.push_back(s);
        EXPECT_EQ(got, c.calls) << "DoAudio " << testing::PrintToString(c.args);
    }
}

TEST_F(KernelCallsAudioTest, TooFewArgumentsDoNothingAndKeepTheResult) {
    // Each form named with one argument fewer than it reads.
    const std::vector<std::vector<int>> cases = {
        {3, 1000, 2, 3},
        {3, 1000, 2, 3, 4},
        {4, 1000, 2, 3},
        {5, 1000, 2, 3, 4},
        {6, 1000, 2, 3},
        {7},
        {8},
        {8, 60, 1000, 2, 3},
        {8, 60, 1000, 2, 3, 4},
        {10},
        {11},
        {11, 3, 1000, 2, 3, 4},
        {12},
        {13},
        {15, 100, 0, 5, 10},
        {16, 1000, 2, 3, 4},
        {16, 1000, 2, 3, 4, 5, 40},
        {16, 1000, 2, 3, 4, 5, 40, 6},
        {18},
        {19, -1},
        {19, -1, 1000, 2, 3, 4},
        {20, 30},
        {20, 30, 1000, 2, 3, 4},
        {21},
        {21, 1000, 2, 3, 4},
        {1, 1000, 2, 3, 4, 5, 6, 7, 8},
    };
    // In a row such as {19, -1} the sound's number is missing, and the word in its place is
    // poison.
    for (const std::vector<int>& args : cases) {
        std::vector<uint16_t> words{static_cast<uint16_t>(args.size())};
        for (int a : args)
            words.push_back(static_cast<uint16_t>(a));
        words.insert(words.end(), 12, kPoison);
        audio.calls.clear();
        // Set again for every row, or a result changed by one row would be blamed on those after
        // it.
        KernelAccumulator() = kUntouched;
        KDoAudio(words.data());
        for (const std::string& s : audio.calls) {
            EXPECT_EQ(s, "IsInitialized") << "DoAudio " << testing::PrintToString(args);
            // 0xBEEF is 48879 in decimal, the text a recorded call would contain had it taken a
            // poison word.
            EXPECT_EQ(s.find(std::to_string(kPoison)), std::string::npos);
        }
        // Leaving the accumulator alone is part of the rule: a call that is too short does not
        // answer 0.
        EXPECT_EQ(KernelAccumulator(), kUntouched) << testing::PrintToString(args);
    }
}

TEST_F(KernelCallsAudioTest, ResultsAndTheUninitialisedManager) {
    // Two different values show where an answer comes from: the play length is the manager's
    // return value, the position is what it hands back through its out parameter.
    audio.result = 55;
    audio.outValue = 42;
    Audio({2, 100});
    EXPECT_EQ(KernelAccumulator(), 55) << "the play length";
    Audio({6, 100});
    EXPECT_EQ(KernelAccumulator(), 42) << "the position";
    // Sub-function 9 answers whether the manager is initialised as 1 or 0, so the 55 it returns
    // becomes 1.
    Audio({9});
    EXPECT_EQ(KernelAccumulator(), 1);
    audio.result = 0; // IsInitialized answers 0 too: every function answers 0
    // Preset again so that the 0 checked next must have been written by the call.
    KernelAccumulator() = kUntouched;
    // No Play is recorded: an uninitialised manager ends the call before the form is looked at.
    EXPECT_TRUE(Audio({2, 100}).empty());
    EXPECT_EQ(KernelAccumulator(), 0);
    KernelAccumulator() = kUntouched;
    Audio({9});
    EXPECT_EQ(KernelAccumulator(), 0);
}

TEST_F(KernelCallsAudioTest, UnknownFunctionAlertsAndAnswersZero) {
    // Has to exist before the call so that the alert lands in it.
    AlertLog alerts;
    // 22 lies above the sub-functions used in the tables of this test. SetUp preset the
    // accumulator, so the 0 is a real answer.
    Audio({22, 1});
    EXPECT_EQ(KernelAccumulator(), 0);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    EXPECT_NE(alerts.alerts[0].find("Error 29:"), std::string::npos) << alerts.alerts[0];
    EXPECT_NE(alerts.alerts[0].find("Kcallaud"), std::string::npos) << alerts.alerts[0];
}

TEST_F(KernelCallsAudioTest, DoSoundConstantAndEmptyForms) {
    struct Case {
        int function;
        int32_t result;
    };
    // Sub-functions 0, 1, 3 and 19 answer 0 and 4 answers 1; the others in the list leave the
    // accumulator as it was.
    for (const Case& c :
         {Case{1, 0}, Case{3, 0}, Case{19, 0}, Case{4, 1}, Case{2, kUntouched}, Case{5, kUntouched},
          Case{12, kUntouched}, Case{20, kUntouched}, Case{40, kUntouched}, Case{0, 0}}) {
        KernelAccumulator() = kUntouched;
        Call(KDoSound, {c.function});
        EXPECT_EQ(KernelAccumulator(), c.result) << "DoSound " << c.function;
    }
    // The object forms without their object read nothing.
    for (int f : {6, 7, 8, 9, 10, 11, 14, 16, 17}) {
        // The block's count is 1, so the word where the object would stand is poison and must not
        // be used.
        KernelAccumulator() = kUntouched;
        EXPECT_TRUE(Call(KDoSound, {f}).empty());
        EXPECT_EQ(KernelAccumulator(), kUntouched);
    }
}
