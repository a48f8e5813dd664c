// The kernel's single-line text editing: an edit record ties a Text handle to the text
// Bitmap it is drawn in; key events edit the text in place and redraw it through the text
// manager (gTextMgr); a caret blinks by swapping the text's two colours. The modal input
// box with a title and the kernel's yes/no question box are built on it.
//
// Positions and rectangles of a record are in script coordinates (640 x 480). Two
// switches are shared by every edit for the whole run: insert mode (on at start, toggled
// by the Insert key) and the replace-on-first-key flag (set by a dialog before its event
// loop: the first typed character then replaces the whole text). Main thread only.
#pragma once

#include "KernelEvent.h"
#include "MemHandle.h"
#include "QelTypes.h"
#include "ZilFormat.h"

#include <cstdint>
#include <string>

// The edit record, kept in a memory block of type Edit_Struct.
struct EditRecord {
    uint16_t bitmap = 0;      // the Bitmap the text is drawn in
    int32_t bitmapWidth = 0;  // that Bitmap's width in script units
    uint16_t text = 0;        // the Text handle being edited
    Qel_Rect textRect;        // where the text is drawn inside the Bitmap
    int32_t borderColor = -1; // frame colour of the box, -1 none
    uint16_t foreColor = 0;
    uint16_t backColor = 0;
    uint16_t skipColor = 0;
    uint16_t font = 0;
    uint16_t cursor = 0;     // the character before which typing goes
    uint16_t caretShown = 0; // non-zero while the caret is drawn
    Qel_Rect caretRect;      // the area the caret swaps
    uint16_t maxLength = 0;  // most characters the text may hold
};

// Key codes the field knows.
enum : uint32_t {
    kEditKeyCtrlC = 3,
    kEditKeyBackspace = 8,
    kEditKeyEnter = 13,
    kEditKeyEscape = 27,
    kEditKeyHome = 0x4700,
    kEditKeyLeft = 0x4B00,
    kEditKeyRight = 0x4D00,
    kEditKeyEnd = 0x4F00,
    kEditKeyInsert = 0x5200,
    kEditKeyDelete = 0x5300,
};

class EditField {
public:
    static constexpr uint32_t kRecordSize = 72;
    static constexpr uint32_t kBlinkTicks = 30;

    // A new Edit_Struct block holding the record; the owner frees it (gMemoryMgr->Free).
    static MemHandle NewRecord(const EditRecord& record);
    // The record of a block; a handle that is no edit record ends the program with a
    // report naming it.
    static EditRecord Read(MemHandle record);
    static void Write(MemHandle record, const EditRecord& fields);

    // Edits the text by one key-down event and redraws what changed; any other event
    // lets the caret blink. 1 when the text changed (and was redrawn), else 0.
    static int HandleKey(const KernelEvent& event, MemHandle record);
    // Draws the caret unless shown / removes it when shown.
    static void ShowCursor(MemHandle record);
    static void HideCursor(MemHandle record);
    // Toggles the caret once its blink time has passed.
    static void BlinkCursor(MemHandle record);

    static bool InsertMode() { return sInsertMode; }
    static void SetInsertMode(bool on) { sInsertMode = on; }
    static bool ReplaceOnFirstKey() { return sReplaceOnFirstKey; }
    static void SetReplaceOnFirstKey(bool on) { sReplaceOnFirstKey = on; }
    // The tick count of the caret's next blink.
    static uint32_t NextBlink() { return sNextBlink; }

private:
    // Makes the record current in the text manager: its Bitmap, font, text, text
    // rectangle and colours.
    static void MakeCurrent(const EditRecord& r);
    static void Show(EditRecord& r);
    static void Hide(EditRecord& r);
    static void Blink(EditRecord& r);
    // Swaps the record's colours inside the caret rectangle, cut to the Bitmap.
    static void SwapCaret(const EditRecord& r);
    // Applies the key to the text; reports whether the text changed and whether the field
    // needs a redraw all the same.
    static bool ApplyKey(EditRecord& r, uint32_t key, bool& redraw);
    static void Redraw(EditRecord& r);

    static bool sInsertMode;
    static bool sReplaceOnFirstKey;
    static uint32_t sNextBlink;
};

// The modal input box: a titled box centred in the 320 x 200 area on a plane of the given
// priority, edited until Enter (1) or Escape (0). The answer Text block is sized to
// maxLength + 1 bytes first and edited in place; it comes back without leading or
// trailing blanks. A maximum length below 1 shows nothing and gives 0.
int RunInputDialog(MemHandle answer, MemHandle title, int32_t maxLength, int32_t priority);

// The platform's task-modal Yes/No box with the caption and the formatted text (at most
// 255 characters), the game's cursor hidden meanwhile. 1 for Yes, 0 for No.
int AskYesNoText(const char* caption, const std::string& text);
template <class... A> int AskYesNo(const char* caption, const char* format, const A&... args) {
    return AskYesNoText(caption, ZilFormatArgs(format != nullptr ? format : "", args...));
}
