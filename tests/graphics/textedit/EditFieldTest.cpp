// The edit field: key handling, the redraw, the caret's shapes and blinking, and the
// checks on what a record names.
#include "TextFixture.h"

#include "FatalHook.h"
#include "KernelEvent.h"
#include "MemoryMgr.h"
#include "Singletons.h"
#include "TextEdit.h"
#include "TimeMgr.h"

#include "winapi/HostClock.h"

#include <vector>

namespace {

// Sets just the type and the code; the other fields keep the defaults of KernelEvent.
KernelEvent KeyDown(uint32_t code) {
    KernelEvent event;
    event.type = kEventKeyDown;
    event.message = code;
    return event;
}

class EditFieldTest : public TextTest {
protected:
    // The insert mode and the replace flag are static state of EditField, shared by all fields, so
    // they are put back to known values before a test and again after it.
    void SetUp() override {
        TextTest::SetUp();
        gTimeMgr = mTime = new ("Test", 1) WinTimeMgr(false);
        gTextMgr = mText = new ("Test", 2) TextMgr();
        EditField::SetInsertMode(true);
        EditField::SetReplaceOnFirstKey(false);
    }
    // Undoes SetUp in reverse: the text manager goes before the time manager, and each global
    // pointer is cleared before its object is deleted, so nothing can reach a dead manager through
    // it. The base fixture is torn down last.
    void TearDown() override {
        EditField::SetInsertMode(true);
        EditField::SetReplaceOnFirstKey(false);
        gTextMgr = nullptr;
        delete mText;
        gTimeMgr = nullptr;
        delete mTime;
        TextTest::TearDown();
    }

    // A field of the block font (glyphs 4 x 6, line height 8) drawn 1 on 2 into a bitmap
    // of width x 10 pixels, the text rectangle covering it; the text block holds
    // maxLength characters.
    MemHandle Field(const std::string& text, uint16_t maxLength, int32_t width = 40,
                    uint16_t cursor = 0) {
        MemHandle t = Text(text);
        // Room for maxLength characters and the closing zero: "ab" with a maximum of 5 gets 6
        // bytes. Taking the larger of the two lengths keeps a text that is longer than maxLength
        // from being cut.
        t.Realloc(static_cast<uint32_t>(std::max<size_t>(maxLength, text.size())) + 1);
        return FieldOn(t, maxLength, width, cursor);
    }
    // Leaves the size of the text block alone, so a test can give the record a maxLength that the
    // block has no room for. The rectangle's right and bottom edges are inclusive: a width of 40
    // gives columns 0 to 39, and rows 0 to 9 make the 10 pixels of height.
    MemHandle FieldOn(MemHandle text, uint16_t maxLength, int32_t width, uint16_t cursor) {
        EditRecord r;
        r.textRect = Qel_Rect{0, 0, width - 1, 9};
        r.bitmap = mText
                       ->CreateTextBitmap(width, 10, r.textRect, text, 1, 2, 9, kBlockFont, 0, -1,
                                          0, false)
                       .Number();
        r.bitmapWidth = width;
        r.text = text.Number();
        // The same colours and font that the bitmap was made with. The record has to repeat them
        // because a later key redraws the text from the record.
        r.foreColor = 1;
        r.backColor = 2;
        r.skipColor = 9;
        r.font = kBlockFont;
        r.cursor = cursor;
        r.maxLength = maxLength;
        return EditField::NewRecord(r);
    }
    // Returns the record by value, so a result shows the field at the moment of the call and has
    // to be read again after a key.
    static EditRecord Rec(MemHandle field) { return EditField::Read(field); }
    static std::string TextIn(MemHandle field) { return TextOf(MemHandle(Rec(field).text)); }
    static MemHandle BitmapOf(MemHandle field) { return MemHandle(Rec(field).bitmap); }
    // A row of the field's bitmap: '.' background, '1' text colour.
    static std::string FieldRow(MemHandle field, int y) { return Row(BitmapOf(field), y, 2); }
    // Copies what follows the bitmap header, so that two states of the same field can be compared
    // pixel by pixel after the bitmap has changed.
    static std::vector<uint8_t> Pixels(MemHandle field) {
        const MemHandle bitmap = BitmapOf(field);
        const auto* p = static_cast<const uint8_t*>(bitmap.Pointer());
        return std::vector<uint8_t>(p + kBitmapHeaderSize, p + bitmap.Size());
    }

    WinTimeMgr* mTime = nullptr;
    TextMgr* mText = nullptr;
};

TEST_F(EditFieldTest, KeysEditTheTextAndMoveTheCaret) {
    struct Case {
        const char* name;
        const char* text;
        uint16_t cursor;
        bool insert;
        uint16_t maxLength;
        int32_t width;
        std::vector<uint32_t> keys;
        const char* expect;
        uint16_t cursorAfter;
        // What HandleKey returned for the last of the keys; the results of earlier keys are not
        // compared. It is 1 when the key changed the text and 0 when it did not, even if the caret
        // moved.
        int lastResult;
    };
    // The two width rows pin the limit for inserting: "abc" takes 3 x 4 = 12 pixels, which a
    // rectangle 12 wide refuses and one 13 wide accepts. Backspace at the first place takes the
    // character under the caret, so "abc" becomes "bc" and the caret stays at 0. In overwrite mode
    // a full text still accepts keys as long as the caret stands on a character.
    const Case cases[] = {
        {"backspace in the middle", "abc", 2, true, 5, 40, {kEditKeyBackspace}, "ac", 1, 1},
        {"backspace at the first place", "abc", 0, true, 5, 40, {kEditKeyBackspace}, "bc", 0, 1},
        {"backspace on nothing", "", 0, true, 5, 40, {kEditKeyBackspace}, "", 0, 0},
        {"delete in the middle", "abc", 1, true, 5, 40, {kEditKeyDelete}, "ac", 1, 1},
        {"delete at the end", "abc", 3, true, 5, 40, {kEditKeyDelete}, "abc", 3, 0},
        {"ctrl+c", "abc", 2, true, 5, 40, {kEditKeyCtrlC}, "", 0, 1},
        {"caret stops at both ends",
         "abc",
         1,
         true,
         5,
         40,
         {kEditKeyLeft, kEditKeyLeft, kEditKeyRight, kEditKeyRight, kEditKeyRight, kEditKeyRight},
         "abc",
         3,
         0},
        {"end, home",
         "abc",
         1,
         true,
         5,
         40,
         {kEditKeyEnd, kEditKeyHome, kEditKeyRight},
         "abc",
         1,
         0},
        {"typing inserts", "ac", 1, true, 5, 40, {'b'}, "abc", 2, 1},
        {"full text takes nothing", "abc", 1, true, 3, 40, {'x'}, "abc", 1, 0},
        {"too wide for the rectangle", "ab", 2, true, 5, 12, {'c'}, "ab", 2, 0},
        {"just fits the rectangle", "ab", 2, true, 5, 13, {'c'}, "abc", 3, 1},
        {"overwrite", "abc", 1, false, 3, 40, {'X', 'Y'}, "aXY", 3, 1},
        {"overwrite extends", "abc", 3, false, 4, 40, {'d'}, "abcd", 4, 1},
        {"overwrite stops at the maximum", "abc", 3, false, 3, 40, {'d'}, "abc", 3, 0},
        {"codes that are no characters", "ab", 2, true, 5, 40, {31, 256, 0x3B00}, "ab", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditField::SetInsertMode(c.insert);
        const MemHandle field = Field(c.text, c.maxLength, c.width, c.cursor);
        // No expected result is -1, so a row whose key list was empty would fail here.
        int result = -1;
        for (uint32_t key : c.keys)
            result = EditField::HandleKey(KeyDown(key), field);
        EXPECT_EQ(c.expect, TextIn(field));
        EXPECT_EQ(c.cursorAfter, Rec(field).cursor);
        EXPECT_EQ(c.lastResult, result);
    }
}

TEST_F(EditFieldTest, TheFirstTypedCharacterReplacesTheText) {
    const MemHandle typed = Field("old", 5);
    // The caret stands at 0, so without the flag 'n' would be inserted and give "nold". The
    // replacement uses the flag up, which is why it reads false afterwards.
    EditField::SetReplaceOnFirstKey(true);
    EXPECT_EQ(1, EditField::HandleKey(KeyDown('n'), typed));
    EXPECT_EQ("n", TextIn(typed));
    EXPECT_FALSE(EditField::ReplaceOnFirstKey());

    const MemHandle moved = Field("old", 5);
    EditField::SetReplaceOnFirstKey(true);
    // The right arrow ends the replacing and moves the caret from 0 to 1, so the 'n' that follows
    // goes in between "o" and "ld".
    EditField::HandleKey(KeyDown(kEditKeyRight), moved);
    EditField::HandleKey(KeyDown('n'), moved);
    EXPECT_EQ("onld", TextIn(moved));

    // Which keys end the replacing.
    const std::pair<uint32_t, bool> keys[] = {
        {kEditKeyCtrlC, true},   {kEditKeyBackspace, false}, {kEditKeyHome, false},
        {kEditKeyLeft, false},   {kEditKeyRight, false},     {kEditKeyEnd, false},
        {kEditKeyInsert, false}, {kEditKeyDelete, false},    {0x3B00, true},
    };
    // The second value of a pair says whether the flag is still set after the key. Ctrl+C keeps it
    // although it empties the text, and so does 0x3B00, a code the field does not use.
    for (const auto& [key, stays] : keys) {
        SCOPED_TRACE(key);
        const MemHandle field = Field("old", 5);
        // Set again in each round, since most of the keys clear it for all fields.
        EditField::SetReplaceOnFirstKey(true);
        EditField::HandleKey(KeyDown(key), field);
        EXPECT_EQ(stays, EditField::ReplaceOnFirstKey());
    }
}

TEST_F(EditFieldTest, AChangeRedrawsTheTextInTheRecordsColours) {
    // Two glyphs of 4 pixels fill columns 0 to 7, so the caret at position 2 covers columns 8 to
    // 11. In insert mode it is a line in row 7, the last row of the 8-pixel line.
    const MemHandle field = Field("ab", 5, 20, 2);
    EditField::ShowCursor(field);
    EXPECT_EQ("11111111............", FieldRow(field, 0)); // the text
    EXPECT_EQ("........1111........", FieldRow(field, 7)); // the caret after it
    // Another text drawn meanwhile leaves the manager in other colours.
    mText->SetForeColor(7);
    mText->SetBackColor(8);
    // The redraw has to take its colours from the record: with 7 and 8 the rows below would not
    // match. The new glyph fills columns 8 to 11, where the old caret stood, and the caret moves
    // on to columns 12 to 15.
    EXPECT_EQ(1, EditField::HandleKey(KeyDown('c'), field));
    EXPECT_EQ("111111111111........", FieldRow(field, 0));
    EXPECT_EQ("111111111111........", FieldRow(field, 5));
    EXPECT_EQ("............1111....", FieldRow(field, 7));
    EXPECT_EQ("....................", FieldRow(field, 9));
}

TEST_F(EditFieldTest, TheCaretIsALineInInsertModeAndABlockOtherwise) {
    // "ab" is drawn over columns 0 to 7 of rows 0 to 5.
    struct Case {
        bool insert;
        uint16_t cursor;
        // Edges are inclusive. The line has row 7 as both top and bottom, the block runs from row
        // 0 to row 7.
        Qel_Rect caret;
        const char* row0;
        const char* row7;
    };
    // The caret exchanges text and background colour in its rectangle. A block over the "b"
    // therefore turns row 0 of columns 4 to 7 to background and row 7 to text colour, while past
    // the end of the text both rows turn to text colour.
    const Case cases[] = {
        {true, 1, {4, 7, 7, 7}, "11111111........", "....1111........"},
        {false, 1, {4, 0, 7, 7}, "1111............", "....1111........"},
        // At the end the caret is as wide as a space.
        {true, 2, {8, 7, 11, 7}, "11111111........", "........1111...."},
        {false, 2, {8, 0, 11, 7}, "111111111111....", "........1111...."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "insert " << c.insert << ", cursor " << c.cursor);
        EditField::SetInsertMode(c.insert);
        const MemHandle field = Field("ab", 5, 16, c.cursor);
        // Taken before the caret is shown; hiding it must bring back exactly these pixels.
        const std::vector<uint8_t> plain = Pixels(field);
        EditField::ShowCursor(field);
        EXPECT_EQ(c.caret, Rec(field).caretRect);
        EXPECT_EQ(1, Rec(field).caretShown);
        EXPECT_EQ(c.row0, FieldRow(field, 0));
        EXPECT_EQ(c.row7, FieldRow(field, 7));
        // In the block cases a second exchange would turn row 0 back, so caretShown has to guard
        // the drawing.
        EditField::ShowCursor(field); // already shown: nothing
        EXPECT_EQ(c.row0, FieldRow(field, 0));
        EditField::HideCursor(field);
        EXPECT_EQ(0, Rec(field).caretShown);
        EXPECT_EQ(plain, Pixels(field));
        EditField::HideCursor(field); // already hidden: nothing
        EXPECT_EQ(plain, Pixels(field));
    }
}

TEST_F(EditFieldTest, TheCaretBlinksEveryThirtyTicks) {
    const MemHandle field = Field("ab", 5);
    EditField::ShowCursor(field);
    // The clock runs at 60 ticks a second, so 30 ticks are half a second. Showing the caret also
    // sets the time of the next blink.
    EXPECT_EQ(mTime->GetTicks() + EditField::kBlinkTicks, EditField::NextBlink());
    HostClockAdvance(400); // 24 ticks
    EditField::BlinkCursor(field);
    EXPECT_EQ(1, Rec(field).caretShown);
    // Now 600 ms or 36 ticks have passed since the caret was shown, more than the 30 it waits.
    HostClockAdvance(200);
    EditField::BlinkCursor(field);
    EXPECT_EQ(0, Rec(field).caretShown);
    // The next blink counts from the moment of this one, not from the time it was due: 36 + 30 =
    // 66 ticks after the first showing, not 60.
    EXPECT_EQ(mTime->GetTicks() + EditField::kBlinkTicks, EditField::NextBlink());

    // Events that are no key-down only let it blink.
    KernelEvent up = KeyDown('x');
    up.type = kEventKeyUp;
    // Another 36 ticks make the blink due, so the key-up brings the caret back. The null event
    // after it comes at the same tick and changes nothing.
    HostClockAdvance(600);
    EXPECT_EQ(0, EditField::HandleKey(up, field));
    EXPECT_EQ(1, Rec(field).caretShown);
    EXPECT_EQ(0, EditField::HandleKey(KernelEvent(), field));
    EXPECT_EQ(1, Rec(field).caretShown); // not yet time again
    EXPECT_EQ("ab", TextIn(field));
}

TEST_F(EditFieldTest, TheInsertKeyRedrawsWithTheOtherCaret) {
    const MemHandle field = Field("ab", 5, 16, 1);
    EditField::ShowCursor(field);
    // The result is 0 because the text stays the same, yet the field is redrawn: the line under
    // "b" becomes a block and row 0 loses columns 4 to 7. Row 7 looks alike in both modes.
    EXPECT_EQ(0, EditField::HandleKey(KeyDown(kEditKeyInsert), field));
    EXPECT_FALSE(EditField::InsertMode());
    EXPECT_EQ("1111............", FieldRow(field, 0));
    EXPECT_EQ("....1111........", FieldRow(field, 7));
    EditField::HandleKey(KeyDown(kEditKeyInsert), field);
    EXPECT_TRUE(EditField::InsertMode());
    // The "b" is whole again, so nothing of the block is left under the new line caret.
    EXPECT_EQ("11111111........", FieldRow(field, 0));
    EXPECT_EQ("....1111........", FieldRow(field, 7));
}

TEST_F(EditFieldTest, ACaretPastTheBitmapsEdgeSwapsOnlyWhatIsInside) {
    // Overwriting runs the text past its 8-pixel rectangle; the caret behind it would
    // otherwise land in the next rows.
    EditField::SetInsertMode(false);
    const MemHandle field = Field("ab", 5, 8, 2);
    // Overwrite mode takes the character although 12 pixels do not fit into 8; the same key in
    // insert mode is refused for width. The caret at position 3 would start at column 12, which in
    // a bitmap 8 wide is column 4 of the next row.
    EXPECT_EQ(1, EditField::HandleKey(KeyDown('c'), field));
    EXPECT_EQ("abc", TextIn(field));
    // "c" wraps to a second line, of which two rows fit.
    const char* rows[10] = {"11111111", "11111111", "11111111", "11111111", "11111111",
                            "11111111", "........", "........", "1111....", "1111...."};
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(rows[y], FieldRow(field, y)) << "row " << y;
    // Hiding has to keep to the same limits as showing; the check of the heap then tells whether a
    // write went past a block.
    EditField::HideCursor(field);
    EXPECT_TRUE(gMemoryMgr->Verify());
}

TEST_F(EditFieldTest, TheCaretFollowsTheTextResolution) {
    // At 320 x 240 a script unit is half a pixel; the caret's rows are the Bitmap's.
    SetTextResolution(320, 240);
    MemHandle text = Text("ab");
    // Five characters and the closing zero, to match maxLength. The field is built by hand because
    // FieldOn passes false as the last argument of CreateTextBitmap, where this test needs true.
    text.Realloc(6);
    EditRecord r;
    r.textRect = Qel_Rect{0, 0, 39, 19};
    r.bitmap =
        mText->CreateTextBitmap(40, 20, r.textRect, text, 1, 2, 9, kBlockFont, 0, -1, 0, true)
            .Number();
    r.bitmapWidth = 40;
    r.text = text.Number();
    r.foreColor = 1;
    r.backColor = 2;
    r.font = kBlockFont;
    r.cursor = 1;
    r.maxLength = 5;
    const MemHandle field = EditField::NewRecord(r);
    EditField::ShowCursor(field);
    // The record holds the caret in script units, the bitmap in pixels: columns 8 to 15 halve to 4
    // to 7, and row 15 to row 7. The 40 units of width likewise give rows of 20 pixels.
    EXPECT_EQ((Qel_Rect{8, 15, 15, 15}), Rec(field).caretRect);
    EXPECT_EQ("....1111............", FieldRow(field, 7));
    EXPECT_EQ("11111111............", FieldRow(field, 0));
}

TEST_F(EditFieldTest, TypingNeverOutgrowsTheTextBlock) {
    // The record allows 10 characters, the block holds the text alone.
    for (bool insert : {true, false}) {
        EditField::SetInsertMode(insert);
        // FieldOn leaves the block as Text made it, so the block and not maxLength is the limit in
        // both modes.
        const MemHandle field = FieldOn(Text("ab"), 10, 40, 2);
        EXPECT_EQ(0, EditField::HandleKey(KeyDown('c'), field));
        EXPECT_EQ("ab", TextIn(field));
        // Backspace frees one place and 'c' then fits, which shows that the refusal came from the
        // full block.
        EXPECT_EQ(1, EditField::HandleKey(KeyDown(kEditKeyBackspace), field));
        EXPECT_EQ(1, EditField::HandleKey(KeyDown('c'), field));
        EXPECT_EQ("ac", TextIn(field));
    }
}

TEST_F(EditFieldTest, AHandleThatIsNoEditRecordIsFatal) {
    const MemHandle text = Text("abc");
    // A handle of another type and a null handle end in the same report.
    EXPECT_FATAL(EditField::HandleKey(KeyDown('x'), text), 255, "no edit record");
    EXPECT_FATAL(EditField::ShowCursor(MemHandle()), 255, "no edit record");
    // NewRecord accepts a text block as the bitmap; the type is checked when the field is used.
    // This record passes the first check, so the report is about the bitmap.
    EditRecord r;
    r.text = text.Number();
    r.bitmap = text.Number();
    const MemHandle field = EditField::NewRecord(r);
    EXPECT_EQ(MemType::Edit_Struct, field.Type());
    EXPECT_EQ(EditField::kRecordSize, field.Size());
    EXPECT_FATAL(EditField::HandleKey(KeyDown('x'), field), 255, "is no Bitmap");
}

} // namespace
