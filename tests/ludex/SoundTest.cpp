// The sound manager and sound tracks over the fake kernel's mixer: forwarding, watches
// that cue clients, the track file reader, and the walk of a track's circle.
#include "GLSndManager.h"
#include "GLSndNode.h"
#include "GLSndTrack.h"
#include "LudexFixture.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int32_t kWave = 12;
constexpr int32_t kAudio = 13;

class SoundTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        mKernel.tickStep = 1;
        mKernel.clockStep = 1; // one second of the clock per frame
        mSound = new GLSndManager;
    }
    void TearDown() override {
        delete mSound;
        GameTest::TearDown();
    }
    GLSndTrack* Track(const std::string& text) {
        mKernel.PutFile("ambient.trk", text);
        return mSound->CreateSndTrack("ambient.trk");
    }
    // The nodes of the circle, as type letters (S sound, W wait, G group).
    static std::string Shape(GLSndTrack* t) {
        std::string s;
        for (GLNode* n = t->GetHead()->next; n != t->GetHead(); n = n->next)
            s += n->type == GLNode::kSound ? 'S' : n->type == GLNode::kWait ? 'W' : 'G';
        return s;
    }
    std::vector<std::string> Plays() const {
        std::vector<std::string> plays;
        for (const std::string& c : mKernel.Calls())
            if (c.starts_with("AudioPlay "))
                plays.push_back(c);
        return plays;
    }
    GLSndManager* mSound = nullptr;
    Recorder mClient{mLog, "client"};
};

TEST_F(SoundTest, PlayWithAClientCuesItTheCycleAfterTheSampleEnded) {
    mKernel.PutSample(101, 5);
    mSound->Play(101, 0, 127, 0, &mClient, 0);
    EXPECT_EQ(1, mKernel.CountOf("AudioPlay 101 0 127 0 0"));
    int stoppedIn = -1;
    for (int cycle = 0; cycle < 10 && mLog.empty(); ++cycle) {
        Cycle();
        if (stoppedIn < 0 && !mKernel.IsPlaying(101))
            stoppedIn = cycle;
        // The sample ends in a frame-out; the next cycle's watch sees it and sends the
        // cue, which the cycle after delivers.
        if (!mLog.empty()) {
            EXPECT_EQ(stoppedIn + 2, cycle);
        }
    }
    EXPECT_EQ(std::vector<std::string>{"client cued"}, mLog);
    EXPECT_EQ(nullptr, mSound->GetWatches());
    // Play locks nothing, so its watch unlocks nothing.
    EXPECT_EQ(0, mKernel.CountOf("Unlock 12 101") + mKernel.CountOf("Unlock 13 101"));

    mSound->Play(102, 0, 127, 1, nullptr, 3);
    EXPECT_EQ(1, mKernel.CountOf("AudioPreload 102 0 127 3"));
}

TEST_F(SoundTest, StopAllSilencesEverySample) {
    mKernel.PutSample(101, 100);
    mKernel.PutSample(102, 100);
    mSound->Play(101, 0, 127, 0, nullptr, 0);
    mSound->Play(102, 1, 90, 0, nullptr, 0);
    mSound->Stop(5, 0);
    EXPECT_EQ(2, mKernel.PlayingCount());
    mSound->Stop(GLSndManager::kAllSamples, 0);
    EXPECT_EQ(1, mKernel.CountOf("AudioStopAll"));
    EXPECT_EQ(0, mKernel.PlayingCount());
}

TEST_F(SoundTest, FadeWatchesEndAtTheTargetOrWhenTheSampleStopped) {
    struct Case {
        int target;
        int stopAtEnd;
    } cases[] = {{50, 0}, {0, 1}};
    for (const Case& c : cases) {
        mLog.clear();
        mKernel.PutSample(201, 1000);
        mSound->Play(201, 0, 100, 0, nullptr, 0);
        mSound->Fade(201, c.target, 1, 10, c.stopAtEnd, &mClient, 0);
        for (int cycle = 0; cycle < 30 && mLog.empty(); ++cycle)
            Cycle();
        EXPECT_EQ(std::vector<std::string>{"client cued"}, mLog) << "target " << c.target;
        EXPECT_EQ(c.stopAtEnd == 0, mKernel.IsPlaying(201));
        EXPECT_EQ(nullptr, mSound->GetWatches());
        mSound->Stop(201, 0);
    }
    // A sample stopped before its fade target was reached ends the watch too.
    mLog.clear();
    mSound->Play(201, 0, 100, 0, nullptr, 0);
    mSound->Fade(201, 40, 10, 1, 0, &mClient, 0);
    mSound->Stop(201, 0);
    Cycle(2);
    EXPECT_EQ(std::vector<std::string>{"client cued"}, mLog);
}

TEST_F(SoundTest, SettersForwardAndZeroFollowsTheSamplesAgain) {
    mSound->SetBits(0);
    mSound->SetBits(16);
    mSound->SetRate(0);
    mSound->SetRate(22050);
    mSound->SetChannels(0);
    mSound->SetChannels(2);
    mSound->Distort(-1, 3, 0);
    mSound->Distort(7, 4, 2);
    for (const char* call : {"AudioResetBits", "AudioSetBits 16", "AudioResetRate",
                             "AudioSetRate 22050", "AudioResetChannels", "AudioSetChannels 2",
                             "AudioSetGlobalDistort 3", "AudioSetDistort 7 4 2"})
        EXPECT_EQ(1, mKernel.CountOf(call)) << call;
    mKernel.PutSample(7, 50);
    mKernel.ClearCalls();
    mSound->Pan(7, 20, 0);
    const std::vector<std::string> pan = {"AudioSetPan 7 20 0", "AudioPlay 7 0 127 0 0"};
    EXPECT_EQ(pan, mKernel.Calls());
    mSound->Pan(7, 30, 0); // playing now: only the pan
    EXPECT_EQ(1, mKernel.CountOf("AudioPlay 7 0 127 0 0"));
}

TEST_F(SoundTest, LockChoosesTheAudioTypeWhenSuchAResourceExists) {
    mKernel.PutResource(kAudio, 300);
    GLSndManager::Lock(300);
    GLSndManager::Lock(301);
    EXPECT_EQ(1, mKernel.LockCount(kAudio, 300));
    EXPECT_EQ(1, mKernel.LockCount(kWave, 301));
    GLSndManager::Unlock(300);
    GLSndManager::Unlock(301);
    EXPECT_EQ(0, mKernel.LockCount(kAudio, 300) + mKernel.LockCount(kWave, 301));
}

TEST_F(SoundTest, TracksGetIdsInOrderAndAreFoundAndDeleted) {
    GLSndTrack* a = mSound->CreateSndTrack();
    GLSndTrack* b = mSound->CreateSndTrack("missing.trk");
    EXPECT_EQ(1, a->GetTrackId());
    EXPECT_EQ(2, b->GetTrackId());
    EXPECT_EQ(b, mSound->GetSndTrack(2));
    EXPECT_EQ("", Shape(b)); // an unreadable file gives an empty idle track
    EXPECT_EQ(1, mSound->DeleteSndTrack(1));
    EXPECT_EQ(0, mSound->DeleteSndTrack(1));
    EXPECT_EQ(nullptr, mSound->GetSndTrack(1));
    EXPECT_EQ(0, mKernel.OpenFiles());
}

// The reader: keywords by prefix, optional values with their defaults, the line ends and
// the pieces of long lines.
TEST_F(SoundTest, TrackFilesReadLineByLine) {
    const std::string longLine = "SOUND 5" + std::string(112, ' ') + "WAIT 9\n"; // piece 2: WAIT 9
    struct Case {
        std::string text;
        std::string shape;
    } cases[] = {
        {"SOUND 1001 100\nWAIT 5 10\nPRS 1002 50\nPRS 1003\n", "SWG"},
        {"SOUND 1\nWAIT 2\n\nSOUND 3\n", "SW"},         // an empty line ends the file
        {"SOUND 1\r\nWAIT 2\r\n\r\nSOUND 3\r\n", "SW"}, // "\r" belongs to the line end
        {"SOUND 1\r\n   \t,\r\nSOUND 3", "S"},          // a line without a token ends it
        {"PRS 1\nSOUND 2\nPRS 3\nPRS 4", "GSG"},        // a SOUND line splits two groups
        {"SOUNDS 1\nWAITING 2\nPRSX 3\nNOISE 4\nsound 5\nWAIT 6", "SWGW"},
        {longLine, "SW"},
        // A line of exactly 119 characters: its "\r\n" is the end, not an empty line.
        {"SOUND 5" + std::string(112, ' ') + "\r\nWAIT 1\n", "SW"},
        {"SOUND 1\rWAIT 2\n", "S"}, // a lone "\r" inside a line separates tokens
    };
    for (const Case& c : cases) {
        GLSndTrack* t = Track(c.text);
        EXPECT_EQ(c.shape, Shape(t)) << c.text;
        EXPECT_EQ(0, mKernel.OpenFiles());
    }
}

TEST_F(SoundTest, TrackFileValuesAndDefaults) {
    GLSndTrack* t = Track("SOUND 7,90 0\t30 80\nSOUND\nWAIT -5 -3 0 60\nPRS 8 40 70 20\n"
                          "PRS +9x\nSOUND 99999999999999 -99999999999999\n");
    auto* s = static_cast<GLSndNode*>(t->GetHead()->next);
    EXPECT_EQ((std::vector<int>{7, 90, 0, 30, 80}),
              (std::vector<int>{s->sample, s->volume, s->mode, s->pan, s->chance}));
    auto* bare = static_cast<GLSndNode*>(s->next);
    EXPECT_EQ((std::vector<int>{0, 127, 1, 50, 100}),
              (std::vector<int>{bare->sample, bare->volume, bare->mode, bare->pan, bare->chance}));
    auto* w = static_cast<GLWaitNode*>(bare->next);
    // Negative seconds and ranges count as 0.
    EXPECT_EQ((std::vector<int>{0, 0, 0, 60}),
              (std::vector<int>{w->seconds, w->range, w->mode, w->chance}));
    auto* g = static_cast<GLPRSNode*>(w->next);
    ASSERT_EQ(2, g->count);
    EXPECT_EQ(9, g->Member(0)->sample); // the member added last is number 0
    EXPECT_EQ((std::vector<int>{8, 40, 70, 20, 1}),
              (std::vector<int>{g->Member(1)->sample, g->Member(1)->chance, g->Member(1)->volume,
                                g->Member(1)->pan, g->Member(1)->mode}));
    auto* big = static_cast<GLSndNode*>(g->next);
    EXPECT_EQ(2147483647, big->sample);
    EXPECT_EQ(-2147483647 - 1, big->volume);
}

TEST_F(SoundTest, ACircleOfOneSoundRepeatsItOneCycleAfterItEnded) {
    mKernel.PutSample(11, 3);
    GLSndTrack* t = Track("SOUND 11\nPLAY\n");
    EXPECT_EQ(1, mKernel.CountOf("AudioPlay 11 0 127 0 0"));
    Cycle(20);
    EXPECT_GE(mKernel.CountOf("AudioPlay 11 0 127 0 0"), 4);
    // Every lock the track took is given back (the last one once it has ended).
    t->Stop();
    Cycle(3);
    EXPECT_EQ(0, mKernel.LockCount(kWave, 11));
    EXPECT_EQ(0, mKernel.CountOf("Unlock of an unlocked resource 12 11"));
}

TEST_F(SoundTest, AStoppedTrackPlaysOnWhenPlayedAgain) {
    mKernel.PutSample(12, 2);
    GLSndTrack* t = Track("SOUND 12\nPLAY\n");
    t->Stop();
    EXPECT_EQ(1, t->IsStopped());
    Cycle(10);
    const int before = mKernel.CountOf("AudioPlay 12 0 127 0 0");
    Cycle(10);
    EXPECT_EQ(before, mKernel.CountOf("AudioPlay 12 0 127 0 0")); // idle
    t->Play();
    EXPECT_EQ(0, t->IsStopped());
    Cycle(20);
    EXPECT_GE(mKernel.CountOf("AudioPlay 12 0 127 0 0"), before + 3);
}

TEST_F(SoundTest, ATrackWithoutASampleStopsAndFadesWithoutKernelCalls) {
    GLSndTrack* t = mSound->CreateSndTrack();
    EXPECT_EQ(GLSndTrack::kNoSample, t->GetCurrentSample());
    t->Stop();
    EXPECT_EQ(1, t->Fade());
    EXPECT_EQ(0, t->Pause() + t->Resume());
    EXPECT_EQ(0, mKernel.CountOf("AudioStop -1 0") + mKernel.CountOf("AudioFade -1 0 5 60 1 0"));
    EXPECT_EQ(1, t->IsStopped());
    mKernel.PutSample(13, 50);
    t->AddSndNode(13, 127, 1, 50, 100);
    t->Play();
    t->Fade();
    EXPECT_EQ(1, mKernel.CountOf("AudioFade 13 0 5 60 1 0"));
}

TEST_F(SoundTest, FailedWaitsAndRunOnceNodesDoNotStallTheTrack) {
    mKernel.PutSample(21, 2);
    mKernel.PutSample(22, 2);
    GLSndTrack* t = mSound->CreateSndTrack();
    t->AddWaitNode(100, 0, 1, -1); // a chance no value 0-99 meets
    t->AddSndNode(21, 127, GLNode::kRunsOnce, 50, 100);
    t->AddSndNode(22, 127, 1, 40, -1); // never plays: no lock, no unlock
    t->Play();
    Cycle(20);
    EXPECT_EQ(1, mKernel.CountOf("AudioPlay 21 0 127 0 0"));
    EXPECT_EQ("WS", Shape(t)); // the run-once node is gone
    EXPECT_EQ(0, mKernel.CountOf("AudioPlay 22 0 127 0 0"));
    EXPECT_EQ(0, mKernel.CountOf("Lock 12 22") + mKernel.CountOf("Unlock 12 22"));
    EXPECT_EQ(0, mKernel.LockCount(kWave, 21));
    // The walk goes on: the wait and the silent sound keep being visited.
    // (a stalled track keeps its state; a walking one changes it every cycle)
    int changes = 0;
    for (int i = 0, last = t->GetState(); i < 10; ++i, last = t->GetState()) {
        Cycle();
        changes += t->GetState() != last;
    }
    EXPECT_GE(changes, 8);
}

TEST_F(SoundTest, TheLongestWaitATrackFileCanHoldIsArmedWithoutOverflow) {
    GLSndTrack* t = Track("WAIT 2147483647 2147483647\nPLAY\n");
    t->Play();
    Cycle(3);
    EXPECT_EQ("W", Shape(t));
}

TEST_F(SoundTest, DeletingAPlayingTrackGivesBackItsLock) {
    mKernel.PutSample(31, 100);
    mKernel.PutResource(kAudio, 31);
    GLSndTrack* t = Track("SOUND 31 100 1 20\nPLAY\n");
    EXPECT_EQ(1, mKernel.CountOf("AudioSetPan 31 20 0"));
    EXPECT_EQ(1, mKernel.LockCount(kAudio, 31));
    EXPECT_EQ(1, mSound->DeleteSndTrack(t->GetTrackId()));
    EXPECT_EQ(0, mKernel.LockCount(kAudio, 31));
    EXPECT_FALSE(mKernel.IsPlaying(31));
}

TEST_F(SoundTest, DeleteNodeRemovesTheFirstMatch) {
    GLSndTrack* t = Track("SOUND 1\nWAIT 4\nSOUND 2\nWAIT 4\n");
    EXPECT_EQ(1, t->DeleteWaitNode(4));
    EXPECT_EQ(1, t->DeleteSndNode(2));
    EXPECT_EQ(0, t->DeleteSndNode(2));
    EXPECT_EQ("SW", Shape(t));
}

// The library's generator: seed 1 at load, x = x * 214013 + 2531011, bits 16-30.
std::vector<int> ReferenceValues(int n) {
    std::vector<int> v;
    uint32_t seed = 1;
    for (int i = 0; i < n; ++i) {
        seed = seed * 214013u + 2531011u;
        v.push_back(static_cast<int>((seed >> 16) & 0x7FFF));
    }
    return v;
}

// Runs the example track and compares the plays and waits with the reference generator;
// true when they agree. It must be the first user of the generator in its process.
bool ExampleTrackFollowsTheGenerator(SoundTest& test, FakeKernel& kernel, FRPGame& game,
                                     GLSndManager& sound) {
    (void)test;
    kernel.PutSample(1001, 4);
    kernel.PutSample(1002, 4);
    kernel.PutSample(1003, 4);
    kernel.PutFile("ambient.trk", "SOUND 1001 100\nWAIT 5 10\nPRS 1002 50\nPRS 1003\nPLAY\n");
    sound.CreateSndTrack("ambient.trk");
    for (int i = 0; i < 120; ++i)
        game.DoIt();

    const std::vector<int> r = ReferenceValues(40);
    std::vector<std::string> expected;
    std::vector<int> waits;
    size_t k = 0;
    while (expected.size() < 9 && k + 3 < r.size()) {
        expected.push_back("AudioPlay 1001 0 100 0 0");
        waits.push_back(5 + r[k++] % 10);
        const int member = r[k++] % 2; // member 0 is 1003, the one added last
        if (r[k++] % 100 <= (member == 0 ? 100 : 50))
            expected.push_back(member == 0 ? "AudioPlay 1003 0 127 0 0"
                                           : "AudioPlay 1002 0 127 0 0");
    }
    // The plays in order, and the frames from each 1001 to the next node after the wait.
    std::vector<std::string> plays;
    std::vector<int> gaps;
    int frames = 0, at1001 = -1;
    for (const std::string& c : kernel.Calls()) {
        if (c == "FrameOut")
            ++frames;
        if (!c.starts_with("AudioPlay "))
            continue;
        if (at1001 >= 0 && c != "AudioPlay 1001 0 100 0 0")
            gaps.push_back(frames - at1001);
        at1001 = c == "AudioPlay 1001 0 100 0 0" ? frames : -1;
        plays.push_back(c);
    }
    bool ok = r[0] == 41 && r[1] == 18467 && r[2] == 6334 && r[3] == 26500 && r[4] == 19169;
    const size_t n = std::min(plays.size(), expected.size());
    ok = ok && n >= 5;
    for (size_t i = 0; i < n; ++i)
        if (plays[i] != expected[i]) {
            std::fprintf(stderr, "play %zu: %s, expected %s\n", i, plays[i].c_str(),
                         expected[i].c_str());
            ok = false;
        }
    // The frames from 1001 to the group are the sample's end, the polls and the wait of s
    // seconds of the clock (one a frame): the same beyond the wait on every pass.
    ok = ok && gaps.size() >= 3;
    for (size_t i = 0; i < gaps.size() && i < waits.size(); ++i)
        if (gaps[i] - waits[i] != gaps[0] - waits[0] || gaps[i] < waits[i]) {
            std::fprintf(stderr, "wait %zu: %d frames for %d seconds\n", i, gaps[i], waits[i]);
            ok = false;
        }
    return ok;
}

TEST_F(SoundTest, TheExampleTrackLoopsInTheOrderOfTheFixedGenerator) {
    // In a process of its own, so that the generator starts from its seed.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(ExampleTrackFollowsTheGenerator(*this, mKernel, *mGame, *mSound) ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
}

} // namespace
