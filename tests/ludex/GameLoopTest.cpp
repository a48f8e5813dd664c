/*
 * Checks the order of work in a game cycle and what happens when objects change the game's state
 * on the way. A cycle walks the per-cycle list, sends the frame out and then dispatches one event;
 * Play repeats this until the quit flag is set. The walk goes by position, so entries that leave
 * or arrive during it shift their neighbours and change who runs. Further tests cover who deletes
 * the cursor and which keys raise the quit flag.
 */
#include "GLCue.h"
#include "GLCursor.h"
#include "GLEvent.h"
#include "GLEventHandlerSet.h"
#include "GLQuitHandler.h"
#include "GLUser.h"
#include "LudexFixture.h"

namespace {
// Notes its deletion.
class NotedCursor : public GLCursor {
public:
    explicit NotedCursor(int* deleted) : mDeleted(deleted) {}
    ~NotedCursor() override { ++*mDeleted; }
    int* mDeleted;
};

// Quits in its DoIt and notes what the kernel saw until then.
class Quitter : public GLObject {
public:
    Quitter(FakeKernel& k, std::vector<std::string>& log) : mKernel(k), mLog(log) {}
    void DoIt() override {
        // The frame count at this moment tells whether DoIt ran before the cycle's frame-out; 0
        // means it did.
        mLog.push_back("quitter at frame " + std::to_string(mKernel.frames));
        theGame->SetQuit(1);
    }
    FakeKernel& mKernel;
    std::vector<std::string>& mLog;
};

// A handler that notes the events it is offered.
class Listener : public GLObject {
public:
    explicit Listener(std::vector<std::string>& log) : mLog(log) {}
    int HandleEvent(GLEvent* e) override {
        mLog.push_back("event " + std::to_string(e->type));
        return 0;
    }
    std::vector<std::string>& mLog;
};
} // namespace

// Play looks at the flag before its first cycle, so no frame goes out, yet hands are turned on.
TEST_F(GameTest, PlayWithQuitSetTurnsHandsOnAndReturns) {
    mGame->SetQuit(1);
    mGame->Play();
    EXPECT_EQ(mGame->GetUser()->IsHandsOn(), 1);
    EXPECT_EQ(mKernel.frames, 0);
}

TEST_F(GameTest, ACycleRunsObjectsThenFrameOutThenOneEvent) {
    mKernel.ticks = 500;
    Quitter quitter(mKernel, mLog);
    Listener listener(mLog);
    mGame->GetDoItList()->AddToEnd(&quitter);
    mGame->GetUser()->GetPrimas()->AddToEnd(&listener);
    mKernel.PostEvent(kEventKeyDown, 'a', 0);
    mKernel.PostEvent(kEventKeyDown, 'b', 0);
    mGame->Play();
    // The loop ends after the cycle's frame-out and event dispatch; one event a cycle.
    EXPECT_EQ(mLog, (std::vector<std::string>{"quitter at frame 0", "event 4"}));
    EXPECT_EQ(mKernel.frames, 1);
    EXPECT_EQ(mGame->GetCurTicks(), 500u);
}

// B slides from place 1 into place 0 when A leaves, and the walk goes on to place 1, now past the
// end. B therefore runs in the second cycle.
TEST_F(GameTest, AnEntryThatRemovesItselfDelaysTheNextOneACycle) {
    Recorder a(mLog, "A"), b(mLog, "B");
    a.onDoIt = [](Recorder& self) { theGame->GetDoItList()->Remove(&self); };
    mGame->GetDoItList()->AddToEnd(&a);
    mGame->GetDoItList()->AddToEnd(&b);
    Cycle();
    EXPECT_EQ(mLog, std::vector<std::string>{"A"});
    Cycle();
    EXPECT_EQ(mLog, (std::vector<std::string>{"A", "B"}));
}

// Adding at the front turns A, B into new, A, B while the walk is at place 0. The next place, 1,
// holds A again, and place 2 holds B.
TEST_F(GameTest, AddingAtTheFrontDuringTheWalkRunsTheRunningEntryAgain) {
    Recorder a(mLog, "A"), b(mLog, "B"), fresh(mLog, "new");
    a.context = &fresh;
    a.onDoIt = [](Recorder& self) {
        auto* list = theGame->GetDoItList();
        list->AddToFront(static_cast<Recorder*>(self.context));
    };
    mGame->GetDoItList()->AddToEnd(&a);
    mGame->GetDoItList()->AddToEnd(&b);
    Cycle();
    // A is shifted one place back and runs once more; the new object waits a cycle.
    EXPECT_EQ(mLog, (std::vector<std::string>{"A", "A", "B"}));
    mLog.clear();
    Cycle();
    EXPECT_EQ(mLog, (std::vector<std::string>{"new", "A", "B"}));
}

// The two shifts cancel out: A, B becomes B and then new, B, so place 1 still holds B when the
// walk moves on.
TEST_F(GameTest, RemovingItselfThenAddingAtTheFrontNeitherRepeatsNorSkips) {
    Recorder a(mLog, "A"), b(mLog, "B"), fresh(mLog, "new");
    a.context = &fresh;
    a.onDoIt = [](Recorder& self) {
        auto* list = theGame->GetDoItList();
        list->Remove(&self);
        list->AddToFront(static_cast<Recorder*>(self.context));
    };
    mGame->GetDoItList()->AddToEnd(&a);
    mGame->GetDoItList()->AddToEnd(&b);
    Cycle();
    EXPECT_EQ(mLog, (std::vector<std::string>{"A", "B"}));
}

// The game owns its cursor and deletes it on replacement, on null and at its own end. Setting the
// same one again must not delete it, or the game would keep a dangling pointer.
TEST_F(GameTest, SettingTheCursorDeletesTheOldOneButNotTheSame) {
    int deleted = 0;
    auto* first = new NotedCursor(&deleted);
    mGame->SetCursor(first);
    mGame->SetCursor(first);
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(mGame->GetCursor(), first);
    mGame->SetCursor(new NotedCursor(&deleted));
    EXPECT_EQ(deleted, 1);
    mGame->SetCursor(nullptr);
    EXPECT_EQ(deleted, 2);
    mGame->SetCursor(new NotedCursor(&deleted));
    delete mGame; // the game deletes its cursor
    mGame = nullptr;
    EXPECT_EQ(deleted, 3);
}

// The modifiers must equal 4 exactly: 7 contains that bit and is still refused. Key-up counts like
// key-down.
TEST_F(GameTest, TheQuitHandlerTakesControlEndOnly) {
    struct Case {
        int16_t type, message, modifiers;
        int claimed;
    };
    for (const Case& c : {Case{kEventKeyDown, 0x4F00, 4, 1}, Case{kEventKeyUp, 0x4F00, 4, 1},
                          Case{kEventKeyDown, 0x4F00, 0, 0}, Case{kEventKeyDown, 0x4F00, 7, 0},
                          Case{kEventKeyDown, 0x4700, 4, 0}}) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.message) + " " +
                     std::to_string(c.modifiers));
        // The cases share one game, so a flag raised by an earlier one has to be cleared.
        mGame->SetQuit(0);
        GLQuitHandler quit;
        GLEvent e;
        e.type = c.type;
        e.message = c.message;
        e.modifiers = c.modifiers;
        EXPECT_EQ(quit.HandleEvent(&e), c.claimed);
        EXPECT_EQ(mGame->GetQuit(), c.claimed);
    }
}

TEST_F(GameTest, ControlEndEndsPlayAfterThatCyclesFrameOut) {
    GLQuitHandler quit;
    mGame->GetUser()->GetPrimas()->AddToEnd(&quit);
    // The hook runs within the frame-out, ahead of event dispatch. A key posted in frame 3 is
    // therefore handled in that same cycle, and Play returns without a fourth frame.
    mKernel.onFrameOut = [](FakeKernel& k, void*) {
        if (k.frames == 3)
            k.PostEvent(kEventKeyDown, 0x4F00, 4);
    };
    mGame->Play();
    EXPECT_EQ(mKernel.frames, 3);
    EXPECT_EQ(mGame->GetQuit(), 1);
}
