// The modal input box on a headless screen, driven by scripted events on the virtual
// clock, and the yes/no question box.
#include "SceneFixture.h"
#include "ScriptedBoxes.h"

#include "CelObj.h"
#include "KernelString.h"
#include "PlaneList.h"
#include "Singletons.h"
#include "TextEdit.h"
#include "TextMgr.h"

#include "winapi/HostClock.h"

#include <deque>
#include <functional>
#include <vector>

namespace {

KernelEvent Key(uint32_t code, uint16_t type = kEventKeyDown) {
    KernelEvent event;
    event.type = type;
    event.message = code;
    return event;
}

// One step of the script: the clock moves on, the probe looks at the screen, then the
// event is handed out.
struct Step {
    KernelEvent event;
    uint32_t advanceMs = 0;
    std::function<void()> probe;
};

// Hands out the scripted events in order; a dialog that asks for more gets Escape.
class ScriptedEvents : public EventMgr {
public:
    int Get(KernelEvent* event, int mask) override {
        EXPECT_EQ(kEventAll, mask);
        if (steps.empty()) {
            ADD_FAILURE() << "more events asked for than scripted";
            *event = Key(kEditKeyEscape);
            return 1;
        }
        Step step = steps.front();
        steps.pop_front();
        if (step.advanceMs != 0)
            HostClockAdvance(step.advanceMs);
        if (step.probe)
            step.probe();
        *event = step.event;
        return event->type != kEventNull;
    }
    std::deque<Step> steps;
};

class InputDialogTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        UseMemoryBitmaps();
        gTextMgr = mText = new ("Test", 10) TextMgr();
        mSavedEvents = gEventMgr;
        gEventMgr = &mEvents;
        EditField::SetInsertMode(true);
        EditField::SetReplaceOnFirstKey(false);
    }
    void TearDown() override {
        EXPECT_TRUE(mEvents.steps.empty()) << "the dialog ended before its script";
        gEventMgr = mSavedEvents;
        gTextMgr = nullptr;
        delete mText;
        CelObj::DeleteCache();
        SceneTest::TearDown();
    }

    void Script(std::vector<Step> steps) { mEvents.steps.assign(steps.begin(), steps.end()); }
    // The plane of the box: the screen's only one while the box is up.
    Plane* BoxPlane() {
        PlaneList& planes = Screen().mPlaneList;
        EXPECT_EQ(1, planes.Count());
        return planes.Count() == 1 ? planes[0] : nullptr;
    }

    TextMgr* mText = nullptr;
    ScriptedEvents mEvents;
    EventMgr* mSavedEvents = nullptr;
};

TEST_F(InputDialogTest, AMaximumBelowOneShowsNothing) {
    const MemHandle answer = MemHandle().SetText("keep");
    for (int32_t maxLength : {0, -1}) {
        EXPECT_EQ(0, RunInputDialog(answer, MemHandle().SetText("Name"), maxLength, 200));
        EXPECT_EQ(std::string("keep"), TextOf(answer));
        EXPECT_EQ(0, Screen().mPlaneList.Count());
    }
}

TEST_F(InputDialogTest, TheAnswerIsEditedAndComesBackTrimmed) {
    struct Case {
        const char* name;
        const char* initial;
        std::vector<KernelEvent> events;
        int result;
        const char* answer;
    };
    const Case cases[] = {
        {"the first key replaces the text",
         "old",
         {Key(' '), Key('h'), Key('i'), Key(' '), Key(kEditKeyEnter)},
         1,
         "hi"},
        {"a caret key first keeps it",
         "ab",
         {Key(kEditKeyEnd), Key('c'), Key(kEditKeyEnter)},
         1,
         "abc"},
        {"a key-up is no key",
         "ab",
         {Key(kEditKeyEnter, kEventKeyUp), Key('x'), Key(kEditKeyEscape)},
         0,
         "x"},
        {"a longer text is cut to the maximum",
         "  abcdefghijkl",
         {Key(kEditKeyEnter)},
         1,
         "abcdefgh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MemHandle answer = MemHandle().SetText(c.initial);
        std::vector<Step> steps;
        for (const KernelEvent& event : c.events)
            steps.push_back(Step{event, 0, {}});
        Script(steps);
        EXPECT_EQ(c.result, RunInputDialog(answer, MemHandle().SetText("Name"), 10, 200));
        EXPECT_EQ(std::string(c.answer), TextOf(answer));
        EXPECT_EQ(11u, answer.Size());
        EXPECT_EQ(0, Screen().mPlaneList.Count()); // the box is gone
    }
    EXPECT_TRUE(gMemoryMgr->Verify());
}

TEST_F(InputDialogTest, TheBoxIsCentredOnTheScreen) {
    // The built-in font's "M" is 6 wide and its lines 8 high: W = 6 x maximum + 4 (or the
    // title's width + 4), H = 23.
    struct Case {
        int32_t maxLength;
        const char* title;
        Qel_Rect box;
    };
    const Case cases[] = {
        {10, "Name", {288, 228, 351, 250}},
        {2, "MMMMMMMMMMMMMMM", {273, 228, 366, 250}}, // the title is 90 wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Script({Step{Key(kEditKeyEscape), 0, [&] {
                         Plane* plane = BoxPlane();
                         ASSERT_NE(nullptr, plane);
                         EXPECT_EQ(c.box, plane->mGameRect);
                         EXPECT_EQ(300, plane->mPriority);
                     }}});
        RunInputDialog(MemHandle().SetText(""), MemHandle().SetText(c.title), c.maxLength, 300);
    }
}

TEST_F(InputDialogTest, TheCaretBlinksOnTheScreen) {
    // The text rectangle starts at (1, 12) of the box at (288, 228); the caret line under
    // the first character is row 12 + 8 - 1, colour 0 over the background 255.
    auto caret = [this] { return Pixel(289, 228 + 19); };
    Script({
        Step{KernelEvent(), 0, [&] { EXPECT_EQ(0, caret()); }},
        Step{KernelEvent(), 600, {}},
        Step{KernelEvent(), 0, [&] { EXPECT_EQ(255, caret()); }},
        Step{Key('M'), 600, {}},
        // Typing shows the caret after the new character and the character itself.
        Step{Key(kEditKeyEscape), 0,
             [&] {
                 EXPECT_EQ(255, caret());
                 EXPECT_EQ(0, Pixel(289 + 6, 228 + 19));
                 int ink = 0;
                 for (int y = 100; y < 107; ++y)
                     for (int x = 129; x < 135; ++x)
                         ink += Pixel(x, y) == 0;
                 EXPECT_GT(ink, 0);
             }},
    });
    const MemHandle answer = MemHandle().SetText("old");
    EXPECT_EQ(0, RunInputDialog(answer, MemHandle().SetText("Name"), 10, 200));
    EXPECT_EQ(std::string("M"), TextOf(answer));
}

TEST(AskYesNoTest, AnswersAndText) {
    struct Case {
        int answer;
        int result;
    };
    for (const Case c : {Case{IDYES, 1}, Case{IDNO, 0}}) {
        ScriptedBoxes boxes({c.answer});
        EXPECT_EQ(c.result, AskYesNo("Alert", "Overwrite %d games?", 3));
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_EQ("Alert", boxes.Shown()[0].caption);
        EXPECT_EQ("Overwrite 3 games?", boxes.Shown()[0].text);
        EXPECT_EQ(static_cast<UINT>(MB_YESNO), boxes.Shown()[0].type & 0xF);
    }
    // The text is at most 255 characters.
    ScriptedBoxes boxes({IDYES});
    AskYesNo("Alert", "%s", std::string(400, 'x'));
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(std::string(255, 'x'), boxes.Shown()[0].text);
}

} // namespace
