// The modal input box and the yes/no question box.
#include "TextEdit.h"

#include "CelInfo.h"
#include "EventMgr.h"
#include "FontResource.h"
#include "KernelCursor.h"
#include "KernelErrorMgr.h"
#include "KernelString.h"
#include "MemoryMgr.h"
#include "MulGraphMgr.h"
#include "Plane.h"
#include "ScreenItem.h"
#include "ShellBoxes.h"
#include "Singletons.h"
#include "TextMgr.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr const char* kModule = "Edit";

// The box is centred within the script's 640 x 480 space (centring it in 320 x 200, an
// older screen's size, put it in the screen's upper-left quarter).
constexpr int32_t kAreaWidth = 640;
constexpr int32_t kAreaHeight = 480;

constexpr uint16_t kBoxFore = 0;
constexpr uint16_t kBoxBack = 255;
constexpr uint16_t kBoxSkip = 250;

void NeedManagers() {
    if (gTextMgr == nullptr || gGraphMgr == nullptr || gEventMgr == nullptr ||
        gMemoryMgr == nullptr)
        KernelErrorMgr::FatalAt(
            kModule, __LINE__, "The input box needs the memory, event, graphics and text managers");
}

bool IsKey(const KernelEvent& event, uint32_t key) {
    return event.type == kEventKeyDown && event.message == key;
}

} // namespace

// The answer block stays the caller's, while the Bitmap and the edit record live only as long as
// the box and are freed at the end.
int RunInputDialog(MemHandle answer, MemHandle title, int32_t maxLength, int32_t priority) {
    if (maxLength < 1)
        return 0;
    NeedManagers();
    // One byte more than the maximum, so the room ApplyKey finds in the block is at least
    // maxLength characters.
    answer.Realloc(static_cast<uint32_t>(maxLength) + 1);
    // A longer answer is cut to the maximum, and keeps its end.
    static_cast<char*>(answer.Pointer())[maxLength] = 0;

    TextMgr& mgr = *gTextMgr;
    mgr.SetFont(kSystemFont);
    const int64_t titleWidth = mgr.TextWidth(title);
    // Wide enough for maxLength letters M or for the title: 20 letters of 8 give 160, a title of
    // 200 wins, and the box becomes 204 wide. The 64-bit product keeps a huge maximum from
    // overflowing.
    const int64_t w = std::max(int64_t{mgr.CharWidth('M', true)} * maxLength, titleWidth);
    const auto width = static_cast<int32_t>(std::min<int64_t>(w + 4, INT32_MAX));
    const int32_t height = 2 * mgr.ScriptLineHeight() + 7;
    Qel_Rect box{0, 0, width - 1, height - 1};
    // For a width of 204 the offset is (639 - 203) / 2 = 218, so the box covers 218 to 421 with
    // equal margins.
    box.Offset((kAreaWidth - 1 + box.left - box.right) / 2,
               (kAreaHeight - 1 + box.top - box.bottom) / 2);

    EditRecord r;
    r.text = answer.Number();
    r.foreColor = kBoxFore;
    r.backColor = kBoxBack;
    r.skipColor = kBoxSkip;
    r.font = kSystemFont;
    r.borderColor = 0;
    r.maxLength = static_cast<uint16_t>(std::min<int32_t>(maxLength, 0xFFFF));
    // The lower half of the box: a line height of 10 gives a height of 27 and a text area from 14
    // to 25.
    r.textRect = Qel_Rect{1, height / 2 + 1, width - 2, height - 2};
    r.bitmapWidth = width;
    // The title gets the two colours the other way round, which sets its band off from the answer.
    r.bitmap =
        mgr.CreateTitledBitmap(width, height, r.textRect, answer, kBoxFore, kBoxBack, kBoxSkip,
                               kSystemFont, 0, 0, title, kBoxBack, kBoxFore, kSystemFont, true)
            .Number();
    const MemHandle record = EditField::NewRecord(r);
    // Drawn into the Bitmap before the screen item exists, so the first frame already shows the
    // caret.
    EditField::ShowCursor(record);

    auto* plane =
        new (kModule, __LINE__) Plane(kPictureColour, 0, box, 0, priority, Qel_Point{0, 0}, 0, 0);
    const int32_t planeId = plane->mId;
    gGraphMgr->AddPlane(plane);
    CelInfo cel;
    cel.type = kCelMemory;
    cel.bitmap = r.bitmap;
    auto* item = new (kModule, __LINE__) ScreenItem(planeId, cel, Qel_Point{0, 0}, ScaleInfo());
    gGraphMgr->AddScreenItem(item);
    gGraphMgr->FrameOutAll();
    EditField::SetReplaceOnFirstKey(true);

    int result = 0;
    for (;;) {
        KernelEvent event;
        gEventMgr->Get(&event, kEventAll);
        if (IsKey(event, kEditKeyEnter)) {
            result = 1;
            break;
        }
        if (IsKey(event, kEditKeyEscape))
            break;
        // HandleKey reports only text changes, so caret moves and blinks are found by comparing
        // the record before and after.
        const EditRecord before = EditField::Read(record);
        const int changed = EditField::HandleKey(event, record);
        const EditRecord after = EditField::Read(record);
        // The item's cel is built again only when the Bitmap changed.
        if (changed != 0 || after.caretShown != before.caretShown ||
            !(after.caretRect == before.caretRect))
            gGraphMgr->UpdateScreenItem(item);
        gGraphMgr->FrameOutAll();
    }

    // The item refers to the Bitmap by its handle, so the plane goes and a frame is put out before
    // the Bitmap is freed. The record is freed last, as it holds the Bitmap's number.
    gGraphMgr->DeletePlane(planeId);
    gGraphMgr->FrameOutAll();
    gMemoryMgr->Free(EditField::Read(record).bitmap);
    gMemoryMgr->Free(record.Number());
    // Runs after Escape too: the edits were made in place, so the caller must go by the result,
    // not by the text.
    StringTrim(static_cast<char*>(answer.Pointer()), kTrimLeading | kTrimTrailing, 0);
    return result;
}

int AskYesNoText(const char* caption, const std::string& text) {
    char buffer[256];
    // Cut to what the buffer holds with its zero: 300 characters become 255.
    const size_t length = std::min(text.size(), sizeof buffer - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = 0;
    KernelCursor* cursor = gGraphMgr != nullptr ? gGraphMgr->GetCursor() : nullptr;
    if (cursor != nullptr)
        cursor->Hide();
    const int no = ShowYesNoBox(buffer, caption);
    if (cursor != nullptr)
        cursor->Unhide();
    // ShowYesNoBox gives 0 for Yes, so the result is turned round.
    return no != 0 ? 0 : 1;
}
