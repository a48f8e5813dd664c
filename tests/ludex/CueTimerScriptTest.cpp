#include "GLCue.h"
#include "GLScript.h"
#include "GLTimer.h"
#include "LudexFixture.h"

namespace {
std::vector<std::string>* gStates;

void NoteState(GLScript* script, int state) {
    gStates->push_back("state " + std::to_string(state) + " v" + std::to_string(script->value));
}

class ScriptTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        gStates = &mLog;
    }
    int ListCount() const { return mGame->GetDoItList()->NumElements(); }
    // Seconds of the day for h:m:s.
    static uint32_t At(int h, int m, int s) { return static_cast<uint32_t>(h * 3600 + m * 60 + s); }
};

// Sends a cue to the script in its context when it runs.
class Sender : public GLObject {
public:
    void DoIt() override {
        if (target != nullptr)
            new GLCue(target, this, 0, nullptr);
        target = nullptr;
    }
    GLObject* target = nullptr;
};
} // namespace

TEST_F(ScriptTest, ACueIsPostedAtTheFrontAndDeliveredNextCycle) {
    Recorder client(mLog, "client");
    Recorder runner(mLog, "runner");
    runner.context = &client;
    runner.onDoIt = [](Recorder& self) {
        if (self.context != nullptr)
            new GLCue(static_cast<Recorder*>(self.context), nullptr, 5, nullptr);
        self.context = nullptr;
    };
    mGame->GetDoItList()->AddToEnd(&runner);
    Cycle();
    // The cue went in front of the runner (which therefore ran again) and was not reached.
    EXPECT_EQ(mLog, (std::vector<std::string>{"runner", "runner"}));
    EXPECT_EQ(ListCount(), 2);
    mLog.clear();
    Cycle();
    // The delivered cue left the list, so the runner behind it waits until the next cycle.
    EXPECT_EQ(mLog, std::vector<std::string>{"client cued"});
    EXPECT_EQ(ListCount(), 1);
    mGame->GetDoItList()->Remove(&runner);
}

TEST_F(ScriptTest, DeletedCuesAndTimersLeaveTheList) {
    Recorder client(mLog, "client");
    auto* cue = new GLCue(&client, nullptr, 0, nullptr);
    auto* timer = new GLTimer(&client, GLTimer::kCycles, 5);
    EXPECT_EQ(ListCount(), 2);
    delete cue;
    delete timer;
    EXPECT_EQ(ListCount(), 0);
    Cycle();
    EXPECT_TRUE(mLog.empty());
}

TEST_F(ScriptTest, TimersCountCyclesAndTicks) {
    Recorder client(mLog, "client");
    new GLTimer(&client, GLTimer::kCycles, 3, 1);
    Cycle(2);
    EXPECT_TRUE(mLog.empty());
    Cycle();
    EXPECT_EQ(mLog, std::vector<std::string>{"client cued"});
    // Ticks: due at the game's tick count of the arming cycle + n.
    mLog.clear();
    mKernel.tickStep = 10;
    Cycle(); // the game's tick count is now 30
    new GLTimer(&client, GLTimer::kTicks, 25);
    Cycle(3); // ticks 40, 50 checked; fires at 60 >= 55
    EXPECT_EQ(mLog, std::vector<std::string>{"client cued"});
    // An unknown type never fires.
    mLog.clear();
    auto* never = new GLTimer(&client, static_cast<GLTimer::TimerType>(9), 1);
    Cycle(5);
    EXPECT_TRUE(mLog.empty());
    delete never;
}

TEST_F(ScriptTest, ZeroCyclesFireOnTheNextCycle) {
    Recorder client(mLog, "client");
    new GLTimer(&client, GLTimer::kCycles, 0);
    Cycle();
    EXPECT_EQ(mLog, std::vector<std::string>{"client cued"});
    mLog.clear();
    auto* script = new GLScript(NoteState);
    script->SetCycles(0);
    Cycle();
    EXPECT_EQ(mLog, (std::vector<std::string>{"state 0 v0", "state 1 v0"}));
    delete script;
}

TEST_F(ScriptTest, SecondsAreRealSecondsAcrossTheClocksTurns) {
    struct Case {
        uint32_t start;
        unsigned long wait;
    };
    // Plain, across a minute, an hour, 12:59:59 -> 1:00:00 and noon (11:59 -> 12:00).
    for (const Case& c : {Case{At(3, 10, 5), 10}, Case{At(3, 10, 55), 10}, Case{At(3, 59, 58), 5},
                          Case{At(0, 59, 59), 3}, Case{At(11, 59, 58), 4}, Case{At(12, 59, 59), 3},
                          Case{At(23, 59, 59), 2}}) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.wait));
        mLog.clear();
        mKernel.clockSeconds = c.start;
        mKernel.clockStep = 1;
        Recorder client(mLog, "client");
        new GLTimer(&client, GLTimer::kSeconds, c.wait);
        int cycles = 0;
        while (mLog.empty() && cycles < 100) {
            Cycle();
            ++cycles;
        }
        // Checked once a cycle; the clock moves one second per frame-out after the check.
        EXPECT_EQ(cycles, static_cast<int>(c.wait) + 1);
    }
}

TEST_F(ScriptTest, AScriptRunsItsFirstStateInItsConstructor) {
    auto* first = new GLScript(NoteState);
    auto* fifth = new GLScript(NoteState, 5, 9);
    EXPECT_EQ(mLog, (std::vector<std::string>{"state 0 v0", "state 5 v9"}));
    EXPECT_EQ(fifth->GetState(), 5);
    EXPECT_EQ(fifth->client, fifth);
    EXPECT_EQ(fifth->cuer, nullptr);
    // No wait armed: it stays quiet on the list.
    Cycle(3);
    EXPECT_EQ(mLog.size(), 2u);
    delete first;
    delete fifth;
    EXPECT_EQ(ListCount(), 0);
}

TEST_F(ScriptTest, AWaitOfThreeCyclesArmedFromDoItAdvancesThreeCyclesLater) {
    auto* script = new GLScript([](GLScript* s, int state) {
        NoteState(s, state);
        if (state == 0)
            s->SetCycles(1);
        else if (state == 1)
            s->SetCycles(3);
    });
    Cycle(); // state 1, from the script's own DoIt; arms three cycles
    EXPECT_EQ(mLog.back(), "state 1 v0");
    Cycle(2);
    EXPECT_EQ(mLog.size(), 2u);
    Cycle();
    EXPECT_EQ(mLog.back(), "state 2 v0");
    delete script;
}

TEST_F(ScriptTest, TicksAndSecondsAdvanceAScript) {
    mKernel.tickStep = 1;
    auto* script = new GLScript([](GLScript* s, int state) {
        NoteState(s, state);
        if (state == 0)
            s->SetTicks(0);
        else if (state == 1)
            s->SetSeconds(2);
    });
    Cycle(); // SetTicks(0) fires on the next walk
    EXPECT_EQ(mLog.back(), "state 1 v0");
    mKernel.clockSeconds = At(12, 59, 59);
    script->SetSeconds(2);
    mKernel.clockStep = 1;
    Cycle(2);
    EXPECT_EQ(mLog.size(), 2u);
    Cycle();
    EXPECT_EQ(mLog.back(), "state 2 v0");
    delete script;
}

TEST_F(ScriptTest, ACueToAScriptAdvancesItNextCycle) {
    auto* script = new GLScript(NoteState);
    Sender sender;
    sender.target = script;
    mGame->GetDoItList()->AddToEnd(&sender);
    Cycle();
    EXPECT_EQ(mLog, std::vector<std::string>{"state 0 v0"}); // not at once
    Cycle();
    EXPECT_EQ(mLog, (std::vector<std::string>{"state 0 v0", "state 1 v0"}));
    mGame->GetDoItList()->Remove(&sender);
    delete script;
}

TEST_F(ScriptTest, DeletingAScriptTellsItsCuer) {
    Recorder owner(mLog, "owner");
    auto* script = new GLScript(NoteState);
    script->cuer = &owner;
    delete script;
    EXPECT_EQ(mLog, (std::vector<std::string>{"state 0 v0", "owner cued"}));
    EXPECT_EQ(ListCount(), 0);
}

TEST_F(ScriptTest, AScriptDeletedInItsFirstStateGoesAtItsNextTurn) {
    Recorder other(mLog, "other");
    mGame->GetDoItList()->AddToEnd(&other);
    GLScript* script = new GLScript([](GLScript* s, int state) {
        NoteState(s, state);
        delete s; // inside the constructor: waits
    });
    ASSERT_TRUE(mKernel.Owns(script));
    EXPECT_EQ(script->GetState(), 0);
    script->Cue(nullptr); // neither advances nor takes cues meanwhile
    EXPECT_EQ(mLog, std::vector<std::string>{"state 0 v0"});
    const int blocks = mKernel.LiveBlocks();
    Cycle();
    EXPECT_EQ(mKernel.LiveBlocks(), blocks - 1);
    EXPECT_FALSE(mKernel.Owns(script));
    EXPECT_EQ(ListCount(), 1);
    // Leaving the list made the entry behind it wait a cycle.
    EXPECT_EQ(mLog, std::vector<std::string>{"state 0 v0"});
    Cycle();
    EXPECT_EQ(mLog.back(), "other");
    mGame->GetDoItList()->Remove(&other);
}

TEST_F(ScriptTest, AScriptDeletedInALaterStateGoesAtOnce) {
    new GLScript([](GLScript* s, int state) {
        NoteState(s, state);
        if (state == 0)
            s->SetCycles(1);
        else
            delete s;
    });
    Cycle();
    EXPECT_EQ(mLog, (std::vector<std::string>{"state 0 v0", "state 1 v0"}));
    EXPECT_EQ(ListCount(), 0);
}
