// Messages, messagers and narrators over the fake kernel's message cursor and mixer: the
// timing of text and speech lines, skipping, and the narrator as the event hog.
#include "GLButton.h"
#include "GLCue.h"
#include "GLMessage.h"
#include "GLMessager.h"
#include "GLNarrator.h"
#include "LudexScene.h"

namespace {

int gButtonPresses = 0;
void Press(GLEvent*, GLObject*) {
    ++gButtonPresses;
}

class MessageTest : public SceneGameTest {
protected:
    static constexpr int kModule = 20;
    void SetUp() override {
        SceneGameTest::SetUp();
        mKernel.tickStep = 1;
        // A conversation of three lines (noun 1, verb 2, cond 3) and a single line.
        mKernel.PutMessage(kModule, 1, 2, 3, 1, 7, std::string(40, 'a'));
        mKernel.PutMessage(kModule, 1, 2, 3, 2, 7, std::string(10, 'b'));
        mKernel.PutMessage(kModule, 1, 2, 3, 3, 7, std::string(4, 'c'));
        mKernel.PutMessage(kModule, 5, 2, 3, 1, 8, "four");
        mMessager = std::make_unique<GLMessager>();
    }
    void TearDown() override {
        mMessager.reset();
        SceneGameTest::TearDown();
    }
    GLNarrator* Talker() const { return mMessager->GetTalkers()->First(); }
    // Cycles until the narrator ends its line; the cycles that took.
    int CyclesUntilDone(int limit = 1000) {
        for (int n = 1; n <= limit; ++n) {
            Cycle();
            if (Talker()->IsTalking() == 0)
                return n;
        }
        return -1;
    }
    std::unique_ptr<GLMessager> mMessager;
    Recorder mCaller{mLog, "caller"};
};

TEST_F(MessageTest, ThreeLinesOfTextRunFiveTicksACharacter) {
    mGame->SetSpeechOn(0);
    const uint32_t start = mGame->GetCurTicks();
    EXPECT_EQ(1, mMessager->Say(kModule, 1, 2, 3, 0, &mCaller));
    EXPECT_EQ(std::string(40, 'a'), mMessager->GetMessage()->GetText());
    EXPECT_EQ(start + 200, Talker()->GetEndTime());
    // The line ends in the first cycle whose tick count is past 200 ticks after Say.
    CyclesUntilDone();
    EXPECT_EQ(start + 201, mGame->GetCurTicks());
    // Line 2 has its own time (its end is not added to line 1's).
    Cycle(); // the narrator's cue reaches the messager, which says line 2
    ASSERT_EQ(2, mMessager->GetMessage()->GetSeq());
    EXPECT_EQ(mGame->GetCurTicks() + 50, Talker()->GetEndTime());
    CyclesUntilDone();
    Cycle();
    EXPECT_EQ(3, mMessager->GetMessage()->GetSeq());
    CyclesUntilDone();
    Cycle(3);
    EXPECT_EQ(std::vector<std::string>{"caller cued"}, mLog);
    EXPECT_EQ(1, mMessager->GetTalkers()->NumElements()); // one narrator for every line
    EXPECT_EQ(1, mKernel.CountOf("MessageNext 20 1 2 3 3"));
}

TEST_F(MessageTest, SpeechLinesLastThePlayResultAndOneTick) {
    mKernel.PutSpeech(kModule, 5, 2, 3, 1, 149); // the play result is 150
    const uint32_t start = mGame->GetCurTicks();
    mMessager->Say(kModule, 5, 2, 3, 1, &mCaller);
    EXPECT_EQ(1, mKernel.CountOf("AudioPlay36 20 5 2 3 1 0 127 0"));
    EXPECT_EQ(start + 151, Talker()->GetEndTime());
    CyclesUntilDone();
    EXPECT_EQ(start + 152, mGame->GetCurTicks());
    EXPECT_EQ(1, mKernel.CountOf("AudioStop36 20 5 2 3 1"));
    Cycle(2);
    EXPECT_EQ(std::vector<std::string>{"caller cued"}, mLog);
    EXPECT_EQ(0, mKernel.CountOf("MessageNext 20 5 2 3 2")); // seq 1 alone
    // A sequence number says that line alone.
    mLog.clear();
    mMessager->Say(kModule, 1, 2, 3, 2, &mCaller);
    CyclesUntilDone();
    Cycle(3);
    EXPECT_EQ(std::vector<std::string>{"caller cued"}, mLog);
    EXPECT_EQ(0, mKernel.CountOf("MessageNext 20 1 2 3 3"));
}

TEST_F(MessageTest, EveryLineStartsItsOwnTime) {
    // Neither text nor speech: each line may end in the cycle after it starts.
    mGame->SetTextOn(0);
    mMessager->Say(kModule, 1, 2, 3, 0, &mCaller);
    for (int line = 1; line <= 3; ++line) {
        EXPECT_EQ(mGame->GetCurTicks(), Talker()->GetEndTime()) << "line " << line;
        CyclesUntilDone();
        Cycle();
    }
    Cycle(2);
    EXPECT_EQ(std::vector<std::string>{"caller cued"}, mLog);
}

class Escaper : public Recorder {
public:
    using Recorder::Recorder;
    void Cue(GLCue* cue) override { mLog.push_back("caller cued " + std::to_string(cue->value)); }
};

TEST_F(MessageTest, EscapeInLineTwoSkipsTheRestAndCuesTheCallerWithOne) {
    Escaper caller(mLog, "caller");
    mMessager->Say(kModule, 1, 2, 3, 0, &caller);
    Talker()->Done(0);
    Cycle();
    ASSERT_EQ(2, mMessager->GetMessage()->GetSeq());
    mKernel.PostEvent(GLEvent::kKeyUp, 27, 0);
    Cycle(3);
    EXPECT_EQ(std::vector<std::string>{"caller cued 1"}, mLog);
    EXPECT_EQ(0, mKernel.CountOf("MessageNext 20 1 2 3 3"));
    // The next run starts unskipped.
    mLog.clear();
    mMessager->Say(kModule, 5, 2, 3, 1, &caller);
    mKernel.PostEvent(GLEvent::kKeyUp, 13, 0);
    Cycle(3);
    EXPECT_EQ(std::vector<std::string>{"caller cued 0"}, mLog);
}

TEST_F(MessageTest, MouseUpsEndOrSkipByTheirModifiers) {
    struct Case {
        uint16_t modifiers;
        std::string cue;
    } cases[] = {{0, "caller cued 0"}, {1, "caller cued 1"}, {3, "caller cued 1"}};
    Escaper caller(mLog, "caller");
    for (const Case& c : cases) {
        mLog.clear();
        mMessager->Say(kModule, 5, 2, 3, 1, &caller);
        mKernel.PostEvent(GLEvent::kMouseDown, 0, c.modifiers, Qel_Point{5, 5});
        Cycle();
        EXPECT_EQ(1, Talker()->IsTalking()); // swallowed
        mKernel.PostEvent(GLEvent::kMouseUp, 0, c.modifiers, Qel_Point{5, 5});
        Cycle(3);
        EXPECT_EQ(std::vector<std::string>{c.cue}, mLog);
    }
}

TEST_F(MessageTest, TheNarratorTakesAClickMeantForAButton) {
    gButtonPresses = 0;
    GLButton button(mPlane.get(), kButtonView, 2, 3, GLPoint(100, 100), 5);
    button.Show();
    button.Enable(1);
    button.SetMouseUpFnct(Press);
    Click(GLEvent::kMouseDown, 110, 110);
    Click(GLEvent::kMouseUp, 110, 110);
    ASSERT_EQ(1, gButtonPresses);

    mMessager->Say(kModule, 1, 2, 3, 0, &mCaller);
    Click(GLEvent::kMouseDown, 110, 110);
    Click(GLEvent::kMouseUp, 110, 110);
    EXPECT_EQ(1, gButtonPresses);
    EXPECT_EQ(0, Talker()->IsTalking() != 0 && mMessager->GetMessage()->GetSeq() == 1);
    mMessager.reset(); // while line 2 talks: no cue to a deleted messager
    Cycle(3);
    EXPECT_EQ(0, mGame->GetUser()->GetHogs()->NumElements());
}

TEST_F(MessageTest, DeletingATalkingMessagerCuesNobody) {
    mMessager->Say(kModule, 1, 2, 3, 0, &mCaller);
    GLNarrator* talker = Talker();
    EXPECT_EQ(1, mGame->GetDoItList()->IsInList(talker));
    mMessager.reset();
    EXPECT_EQ(0, mGame->GetUser()->GetHogs()->NumElements());
    Cycle(3);
    EXPECT_TRUE(mLog.empty());
}

TEST_F(MessageTest, AMissingMessageCuesTheCallerAtOnce) {
    EXPECT_EQ(0, mMessager->Say(kModule, 9, 9, 9, 0, &mCaller));
    Cycle(2);
    EXPECT_EQ(std::vector<std::string>{"caller cued"}, mLog);
    EXPECT_EQ(0, mGame->GetUser()->GetHogs()->NumElements());
}

TEST_F(MessageTest, FillKeepsTheKeysAndReplacesItsText) {
    GLMessage m;
    EXPECT_EQ(-1, m.GetModule());
    EXPECT_EQ(0, m.Fill(kModule, 5, 5, 5, 1));
    EXPECT_EQ(nullptr, m.GetText());
    EXPECT_EQ(7, m.Fill(kModule, 1, 2, 3, 1));
    const int blocks = mKernel.LiveBlocks();
    EXPECT_EQ(7, m.Fill());
    EXPECT_EQ(std::string(10, 'b'), m.GetText());
    EXPECT_EQ(7, m.Fill());
    EXPECT_EQ(3, m.GetSeq());
    EXPECT_EQ(0, m.Fill());
    EXPECT_EQ(blocks, mKernel.LiveBlocks()); // the old texts were freed
}

} // namespace
