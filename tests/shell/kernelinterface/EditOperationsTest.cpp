// The service object's modal editors on a headless screen, fed by events queued before
// the call; the event that ends an edit goes back into the queue.
#include "CelObj.h"
#include "EventMgr.h"
#include "KernelInterface.h"
#include "MemoryMgr.h"
#include "SceneFixture.h"
#include "Singletons.h"
#include "TextEdit.h"
#include "TextMgr.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int32_t kBuiltInFont = 0xFFFF;

// The editor does not return until an ending event reaches it, so a test posts its events first,
// the ending one included, then calls Edit and looks at the buffer, the bitmap handle and what is
// left in the queue.
class EditOperations : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        UseMemoryBitmaps();
        gTextMgr = mText = new ("Test", 1) TextMgr();
        mSavedEvents = gEventMgr;
        gEventMgr = &mEvents;
        // Both settings belong to EditField itself and not to one edit, so each test fixes them.
        // With insert mode on and replacement off, x and y typed into "keep" give "xykeep".
        EditField::SetInsertMode(true);
        EditField::SetReplaceOnFirstKey(false);
        mPlane = ColourPlane({0, 0, 319, 199}, 5, 10);
        Frame();
    }
    void TearDown() override {
        // The globals let go of the queue and the text manager before either is destroyed; mEvents
        // dies with the fixture, after TearDown.
        gEventMgr = mSavedEvents;
        gTextMgr = nullptr;
        delete mText;
        CelObj::DeleteCache();
        SceneTest::TearDown();
    }
    void Keys(std::vector<uint32_t> keys) {
        for (uint32_t k : keys) {
            KernelEvent e;
            e.type = kEventKeyDown;
            e.message = k;
            mEvents.Post(e);
        }
    }
    // Edits the buffer with maximum length max and no title.
    int32_t Edit(char* buffer, int32_t max, MemHandle* bitmap, int32_t border = -1) {
        return ki->EditText(buffer, 0, 255, 250, kBuiltInFont, max, bitmap, border, 10, 10, mPlane,
                            0, 1, 0, nullptr, -1, -1, -1);
    }
    // The key the queue holds next (0 when empty).
    uint32_t QueuedKey() {
        KernelEvent e;
        // Get without the peek bit takes the event out, so the ending key of one edit is not
        // waiting at the start of the next.
        return mEvents.Get(&e, kEventKeyDown) != 0 ? e.message : 0;
    }

    TextMgr* mText = nullptr;
    EventMgr mEvents;
    EventMgr* mSavedEvents = nullptr;
    Plane* mPlane = nullptr;
    KernelInterface kernel;
    KernelInterface* ki = &kernel;
};

TEST_F(EditOperations, EscapeLeavesTheBufferAndIsQueuedAgain) {
    char buffer[32] = "keep";
    MemHandle bitmap;
    // Typing starts in front of the existing text. Escape ends the edit but does not undo it, so
    // the call answers 1 for a changed text.
    Keys({'x', 'y', kEditKeyEscape});
    EXPECT_EQ(Edit(buffer, 31, &bitmap), 1);
    EXPECT_STREQ(buffer, "xykeep");
    EXPECT_EQ(QueuedKey(), static_cast<uint32_t>(kEditKeyEscape));
    EXPECT_EQ(bitmap.Number(), 0); // the Bitmap it made is gone, and so is its handle
    EXPECT_EQ(Screen().mPlaneList.Count(), 1);

    // With nothing typed before Escape the answer is 0, here with a border given.
    Keys({kEditKeyEscape});
    EXPECT_EQ(Edit(buffer, 31, &bitmap, 3), 0);
    EXPECT_STREQ(buffer, "xykeep");
    EXPECT_EQ(QueuedKey(), static_cast<uint32_t>(kEditKeyEscape));
}

TEST_F(EditOperations, EditsEndOnTheirKeysAndComeBackTrimmedAndCut) {
    struct Case {
        const char* initial;
        int32_t max;
        std::vector<uint32_t> keys;
        int32_t changed;
        const char* result;
    };
    // In the first row " ab " loses its outer blanks. The next three end on a key other than
    // Enter. In the cut row "abcdefgh" becomes "abc", End moves behind the c and Backspace leaves
    // "ab".
    const Case cases[] = {
        {"", 31, {' ', 'a', 'b', ' ', kEditKeyEnter}, 1, "ab"},
        {"", 31, {'a', 9}, 1, "a"},
        {"", 31, {'a', 0x4800}, 1, "a"},
        {"", 31, {'a', 0x5000}, 1, "a"},
        // A text longer than the maximum is cut before the edit.
        {"abcdefgh", 3, {kEditKeyEnd, kEditKeyBackspace, kEditKeyEnter}, 1, "ab"},
        {"abc", 3, {'z', kEditKeyEnter}, 0, "abc"}, // full: the key changes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.initial + std::to_string(c.keys.size()));
        char buffer[32] = {};
        std::snprintf(buffer, sizeof buffer, "%s", c.initial);
        MemHandle bitmap;
        Keys(c.keys);
        EXPECT_EQ(Edit(buffer, c.max, &bitmap), c.changed);
        EXPECT_STREQ(buffer, c.result);
        // The last key of every row is the one that ends the edit, so it must be the one found in
        // the queue.
        EXPECT_EQ(QueuedKey(), c.keys.back());
    }
}

TEST_F(EditOperations, ACallersBitmapIsKeptAndAMouseClickOutsideEnds) {
    MemHandle own = ki->BitmapCreate(200, 20, 250, 255, 640, 480, 0);
    // The editor gets a copy of the handle, so a replaced bitmap would show as a number different
    // from own.
    MemHandle held = own;
    char buffer[8] = "";
    Keys({'q'});
    KernelEvent click;
    click.type = kEventMouseDown;
    // The 200 by 20 bitmap is placed at 10, 10, so this point is inside the plane but well outside
    // the edited field.
    click.point = Qel_Point{300, 190};
    mEvents.Post(click);
    EXPECT_EQ(Edit(buffer, 7, &held), 1);
    EXPECT_STREQ(buffer, "q");
    EXPECT_EQ(held.Number(), own.Number());
    EXPECT_EQ(ki->IsValidHandle(own.Number()), 1);
    KernelEvent again;
    EXPECT_EQ(mEvents.Get(&again, kEventMouseDown), 1);
    // The editor left the bitmap alive, so disposing of it stays with the caller.
    ki->BitmapDispose(own);
}

TEST_F(EditOperations, AMaximumBelowOneEditsNothing) {
    char buffer[8] = "same";
    MemHandle bitmap;
    // No event is queued here: the call has to return before it waits for one.
    EXPECT_EQ(Edit(buffer, 0, &bitmap), 0);
    EXPECT_EQ(ki->InputText(buffer, sizeof buffer, "Name", 0), 0);
    EXPECT_STREQ(buffer, "same");
    EXPECT_EQ(Screen().mPlaneList.Count(), 1);
}

TEST_F(EditOperations, InputTextCopiesTheAnswerOnlyWhenItFits) {
    struct Case {
        int32_t size;
        const char* result;
    };
    // The size counts the terminating zero. "c" needs two bytes, so sizes 8 and 2 take it and size
    // 1 leaves "ab", though the answer is 1 each time.
    for (const Case& c : {Case{8, "c"}, Case{2, "c"}, Case{1, "ab"}}) {
        char buffer[8] = "ab";
        Keys({'c', kEditKeyEnter}); // the first key replaces the whole text
        EXPECT_EQ(ki->InputText(buffer, c.size, "Name", 6), 1);
        EXPECT_STREQ(buffer, c.result) << c.size;
    }
}

} // namespace
