// The edit record, the key handling and the caret. The dialogs are in
// TextEditDialogs.cpp.
#include "TextEdit.h"

#include "ByteOrder.h"
#include "KernelBitmap.h"
#include "KernelErrorMgr.h"
#include "KernelString.h"
#include "MemoryMgr.h"
#include "Singletons.h"
#include "TextMgr.h"
#include "TimeMgr.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

// Read and Write move the record with memcpy, which is valid only for a trivially copyable type.
static_assert(std::is_trivially_copyable_v<EditRecord>);
// NewRecord allocates kRecordSize bytes, so a record that outgrew them would be written past its
// block.
static_assert(sizeof(EditRecord) <= EditField::kRecordSize);

bool EditField::sInsertMode = true;
bool EditField::sReplaceOnFirstKey = false;
// One blink time serves every field: showing or hiding any caret moves it for all.
uint32_t EditField::sNextBlink = 0;

namespace {
constexpr const char* kModule = "Edit";

TextMgr& Mgr() {
    if (gTextMgr == nullptr)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "Text edited before the text manager exists");
    return *gTextMgr;
}

// Without a time manager the time stands at 0, so Blink never finds its moment passed and the
// caret stays as it is.
uint32_t Now() {
    return gTimeMgr != nullptr ? gTimeMgr->GetTicks() : 0;
}

// The pixel size of the record's Bitmap, from its header.
Qel_Rect BitmapArea(MemHandle bitmap) {
    if (!bitmap.IsValid() || bitmap.Size() < kBitmapHeaderSize)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "Edit field Bitmap %u is no Bitmap",
                                bitmap.Number());
    // The edges are inclusive, so a Bitmap 200 wide gives right = 199, and a width of 0 gives an
    // empty area.
    const auto* header = static_cast<const uint8_t*>(bitmap.Pointer());
    return Qel_Rect{0, 0, LoadU16(header + kBitmapWidth) - 1, LoadU16(header + kBitmapHeight) - 1};
}

Qel_Rect ToText(const Qel_Rect& r) {
    return Qel_Rect{ScriptToTextX(r.left), ScriptToTextY(r.top), ScriptToTextX(r.right),
                    ScriptToTextY(r.bottom)};
}

char* TextBytes(MemHandle text) {
    return static_cast<char*>(text.Pointer());
}

} // namespace

// ---- The record ------------------------------------------------------------------------

MemHandle EditField::NewRecord(const EditRecord& record) {
    if (gMemoryMgr == nullptr)
        KernelErrorMgr::FatalAt(kModule, __LINE__,
                                "Edit record asked for before the memory manager");
    MemHandle block(gMemoryMgr->Alloc(MemType::Edit_Struct | kMemMovable, kRecordSize));
    // Clears the bytes after the record as well, which Write does not touch.
    block.Clear();
    Write(block, record);
    return block;
}

// Gives a copy, so no address into the movable block is held while drawing allocates. Changes to
// the copy are lost unless the caller passes it to Write.
EditRecord EditField::Read(MemHandle record) {
    if (!record.IsValid() || record.Type() != MemType::Edit_Struct ||
        record.Size() < sizeof(EditRecord))
        KernelErrorMgr::FatalAt(kModule, __LINE__, "Handle %u is no edit record", record.Number());
    EditRecord fields;
    std::memcpy(&fields, record.Pointer(), sizeof fields);
    return fields;
}

// Replaces the whole record, so the caller starts from a copy made by Read.
void EditField::Write(MemHandle record, const EditRecord& fields) {
    Read(record); // the same check
    std::memcpy(record.Pointer(), &fields, sizeof fields);
}

// ---- Keys ------------------------------------------------------------------------------

void EditField::MakeCurrent(const EditRecord& r) {
    TextMgr& mgr = Mgr();
    const MemHandle bitmap(r.bitmap);
    const Qel_Rect area = BitmapArea(bitmap);
    mgr.SetBitmap(bitmap, static_cast<uint16_t>(area.Width()),
                  static_cast<uint16_t>(area.Height()));
    mgr.SetFont(r.font);
    mgr.SetText(MemHandle(r.text));
    // The record is in script units and the manager's text rectangle in text pixels, hence the
    // conversion.
    mgr.SetTextRect(ToText(r.textRect));
    // The redraw uses the record's colours, whatever text was drawn since.
    mgr.SetForeColor(r.foreColor);
    mgr.SetBackColor(r.backColor);
}

bool EditField::ApplyKey(EditRecord& r, uint32_t key, bool& redraw) {
    TextMgr& mgr = Mgr();
    const MemHandle text(r.text);
    uint32_t len = TextLength(text);
    // The text may have been shortened since the cursor was stored, so the cursor is brought back
    // to its end.
    uint32_t c = std::min<uint32_t>(r.cursor, len);
    bool changed = false;
    auto erase = [&](uint32_t at) {
        char* s = TextBytes(text);
        // Needs at < len. For "abcd" and at 1 it moves three bytes, "cd" and the zero, leaving
        // "acd". len is not updated, so the cases that erase leave the switch straight after.
        std::memmove(s + at, s + at + 1, len - at); // the zero comes along
        changed = true;
    };
    switch (key) {
    case kEditKeyBackspace:
        sReplaceOnFirstKey = false;
        if (c > 0)
            --c;
        if (c < len)
            erase(c);
        break;
    // The replace flag can stay set: the text is empty now, so the next typed character has
    // nothing to replace.
    case kEditKeyCtrlC:
        if (len > 0) {
            TextBytes(text)[0] = 0;
            changed = true;
        }
        c = 0;
        break;
    // Any cursor or erasing key shows that the old text is to be kept, so the flag is dropped and
    // the next character joins the text instead of replacing it.
    case kEditKeyHome:
        sReplaceOnFirstKey = false;
        c = 0;
        break;
    case kEditKeyLeft:
        sReplaceOnFirstKey = false;
        if (c > 0)
            --c;
        break;
    case kEditKeyRight:
        sReplaceOnFirstKey = false;
        if (c < len)
            ++c;
        break;
    case kEditKeyEnd:
        sReplaceOnFirstKey = false;
        c = len;
        break;
    case kEditKeyInsert:
        sReplaceOnFirstKey = false;
        sInsertMode = !sInsertMode;
        // The text stays the same, but the caret changes its shape with the mode and must be drawn
        // anew.
        redraw = true;
        break;
    case kEditKeyDelete:
        sReplaceOnFirstKey = false;
        if (c < len)
            erase(c);
        break;
    default: {
        // Code 256 would store a zero byte and cut the text there: typed characters are
        // the codes 32 to 255.
        if (key < 32 || key > 255)
            break;
        // The text is emptied before the limits are tested, so they are judged for an empty text.
        // The change is reported even if the new character is then refused.
        if (sReplaceOnFirstKey) {
            sReplaceOnFirstKey = false;
            if (len > 0) {
                TextBytes(text)[0] = 0;
                changed = true;
            }
            len = 0;
            c = 0;
        }
        const auto ch = static_cast<char>(key);
        // The characters the text block holds besides its zero; the text never grows past
        // its block.
        const uint32_t room = text.Size() > 0 ? text.Size() - 1 : 0;
        // Overwriting a character needs no room; only appending does. When this test fails, either
        // c has reached maxLength or the text fills its block, and both make the insert branch
        // fail too, so overwrite mode never inserts.
        if (!sInsertMode && c < r.maxLength && (c < len || len < room)) {
            char* s = TextBytes(text);
            // The old zero is about to be overwritten, so a new one goes after it. The room test
            // above guarantees that byte.
            if (c == len)
                s[c + 1] = 0;
            s[c++] = ch;
            changed = true;
        } else if (len < r.maxLength && len < room &&
                   mgr.TextWidth(text) + mgr.CharWidth(static_cast<uint8_t>(key), true) <
                       r.textRect.Width()) {
            char* s = TextBytes(text); // measuring may have loaded a font
            // Moves the tail with its zero: for "abd" with c 2 the two bytes "d" and zero move up,
            // and the new character lands at 2. The width test is strict: in a rectangle 100 wide,
            // a text of 92 takes a character of 7 but not one of 8.
            std::memmove(s + c + 1, s + c, len - c + 1);
            s[c++] = ch;
            changed = true;
        }
        break;
    }
    }
    r.cursor = static_cast<uint16_t>(c);
    return changed;
}

void EditField::Redraw(EditRecord& r) {
    TextMgr& mgr = Mgr();
    // The caret goes first, while its old pixels are still there to swap back. If it stayed marked
    // as shown, Show would return at once and the refilled field would have no caret.
    Hide(r);
    mgr.FillRect(r.textRect, true);
    mgr.SetText(MemHandle(r.text));
    mgr.SetTextRect(ToText(r.textRect));
    mgr.DrawText();
    Show(r);
}

// Works on a copy of the record from start to end: the key changes the text block directly, while
// cursor and caret changes reach the record only through the final Write.
int EditField::HandleKey(const KernelEvent& event, MemHandle record) {
    EditRecord r = Read(record);
    MakeCurrent(r);
    // Done before the old position is noted, so that a text shortened elsewhere does not pass for
    // a cursor move.
    r.cursor = static_cast<uint16_t>(std::min<uint32_t>(r.cursor, TextLength(MemHandle(r.text))));
    const uint16_t before = r.cursor;
    bool redraw = false;
    const bool changed = event.type == kEventKeyDown && ApplyKey(r, event.message, redraw);
    if (changed || redraw) {
        Redraw(r);
    } else if (r.cursor != before) {
        // Hide restores the old place from the stored rectangle, and Show then works out the new
        // one.
        Hide(r);
        Show(r);
    } else {
        Blink(r);
    }
    // Written back even if the text did not change, since a blink alters caretShown and caretRect.
    Write(record, r);
    return changed ? 1 : 0;
}

// ---- The caret -------------------------------------------------------------------------

void EditField::SwapCaret(const EditRecord& r) {
    const MemHandle bitmap(r.bitmap);
    const Qel_Rect area = BitmapArea(bitmap);
    // A caret past the Bitmap's edge (overwriting may run the text past its rectangle)
    // swaps only what lies inside.
    const Qel_Rect p = Qel_Rect::Clip(ToText(r.caretRect), area);
    if (p.IsEmpty())
        return;
    // The swap undoes itself when repeated on the same rectangle and colours, which is why Show
    // and Hide share it.
    Mgr().InvertRect(bitmap, area.Width(), p.left, p.top, p.right, p.bottom, r.foreColor,
                     r.backColor, false);
}

void EditField::Show(EditRecord& r) {
    if (r.caretShown != 0)
        return;
    TextMgr& mgr = Mgr();
    // ShowCursor and BlinkCursor come here without MakeCurrent, so the font is set before anything
    // is measured.
    mgr.SetFont(r.font);
    const int32_t bottom = r.textRect.top + mgr.ScriptLineHeight() - 1;
    const MemHandle text(r.text);
    const uint32_t len = TextLength(text);
    const uint32_t c = std::min<uint32_t>(r.cursor, len);
    // With textRect.left 1, 24 units of text before the cursor and a character 8 wide, the caret
    // covers 25 to 32. At the end of the text it is as wide as a blank.
    const int32_t left = r.textRect.left + mgr.TextWidthPart(text, 0, static_cast<int32_t>(c));
    const auto under = static_cast<uint8_t>(c < len ? TextOf(text)[c] : ' ');
    const int32_t right = left + mgr.CharWidth(under, true) - 1;
    // In insert mode a line one unit high at the foot of the text, in overwrite mode a block of
    // full line height. It must be stored before SwapCaret, which reads it.
    r.caretRect = Qel_Rect{left, sInsertMode ? bottom : r.textRect.top, right, bottom};
    SwapCaret(r);
    r.caretShown = 1;
    sNextBlink = Now() + kBlinkTicks;
}

void EditField::Hide(EditRecord& r) {
    if (r.caretShown == 0)
        return;
    // Uses the stored rectangle, not a new measurement, because text, cursor or mode may have
    // changed since the caret was drawn.
    SwapCaret(r);
    r.caretShown = 0;
    sNextBlink = Now() + kBlinkTicks;
}

void EditField::Blink(EditRecord& r) {
    // The signed difference survives the tick counter's wrap: set at 0xFFFFFFF0, the next blink is
    // at 14, and the difference is -30 until time moves on. The caret toggles from tick 15.
    if (static_cast<int32_t>(Now() - sNextBlink) <= 0)
        return;
    if (r.caretShown != 0)
        Hide(r);
    else
        Show(r);
}

void EditField::ShowCursor(MemHandle record) {
    EditRecord r = Read(record);
    Show(r);
    Write(record, r);
}

void EditField::HideCursor(MemHandle record) {
    EditRecord r = Read(record);
    Hide(r);
    Write(record, r);
}

void EditField::BlinkCursor(MemHandle record) {
    EditRecord r = Read(record);
    Blink(r);
    Write(record, r);
}
