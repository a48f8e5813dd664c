// The two modal text editors: the in-place edit box over a plane, and the titled input
// box. Callers' buffers may lie in movable kernel memory; they are followed across the
// allocations the editors make.
#include "CallerText.h"
#include "CelInfo.h"
#include "EventMgr.h"
#include "KernelInterface.h"
#include "KernelString.h"
#include "MemoryMgr.h"
#include "MulGraphMgr.h"
#include "Plane.h"
#include "ScreenItem.h"
#include "Singletons.h"
#include "TextEdit.h"
#include "TextMgr.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr const char* kModule = "KernelInterface";
constexpr int32_t kMainScreen = 0;
constexpr int32_t kNoTitleFont = -1;
constexpr int32_t kNoBorder = -1;
constexpr uint32_t kKeyTab = 9;
constexpr uint32_t kKeyUp = 0x4800;
constexpr uint32_t kKeyDown = 0x5000;

// Lines of h text pixels in script rows, rounded up; a resolution below 1 counts as 480.
int32_t ScriptRows(int32_t h) {
    const int64_t resY = textResolutionY > 0 ? textResolutionY : 480;
    return static_cast<int32_t>((int64_t{h} * 480 + resY - 1) / resY);
}

bool EndsEdit(const KernelEvent& event, const Qel_Rect& box) {
    if (event.type == kEventMouseDown)
        return !box.Contains(event.point.x, event.point.y);
    if (event.type != kEventKeyDown)
        return false;
    switch (event.message) {
    case kKeyTab:
    case kEditKeyEnter:
    case kEditKeyEscape:
    case kKeyUp:
    case kKeyDown:
        return true;
    default:
        return false;
    }
}

// The caller's text cut to the maximum length.
std::string CutText(const char* text, int32_t maxLength) {
    return std::string(text, strnlen(text, static_cast<size_t>(maxLength)));
}

} // namespace

// The arguments: text buffer, fore, back and skip colour, font, maximum length, the
// caller's Bitmap handle (0: a new text Bitmap), border colour (-1 none), x and y in the
// plane, plane, alignment, redraw at end, the text style value of a box without a title,
// title (null: none), the title's colours and the title font (-1 none).
int32_t KernelInterface::EditText(char* text, int32_t fore, int32_t back, int32_t skip,
                                  int32_t font, int32_t maxLength, MemHandle* bitmap,
                                  int32_t borderColour, int32_t x, int32_t y, Plane* plane,
                                  int32_t alignment, int32_t redrawAtEnd, int32_t lastStyle,
                                  const char* title, int32_t titleFore, int32_t titleBack,
                                  int32_t titleFont) {
    if (text == nullptr || bitmap == nullptr || plane == nullptr || maxLength < 1 ||
        gTextMgr == nullptr || gGraphMgr == nullptr || gEventMgr == nullptr ||
        gMemoryMgr == nullptr)
        return 0;
    maxLength = std::min<int32_t>(maxLength, 0xFFFF);
    const CallerPointer buffer(text);
    const CallerPointer handleAt(bitmap);
    const std::string incoming = CutText(text, maxLength);
    const TempText working(incoming.c_str());
    MemHandle workingText = working.Handle();
    workingText.Realloc(static_cast<uint32_t>(maxLength) + 1);
    const bool titled = title != nullptr && titleFont != kNoTitleFont;
    const TempText titleText(titled ? title : "");
    const Plane* holder = plane;
    const Qel_Rect planeRect = holder->mPlaneRect;
    const int32_t screen = holder->mScreen;

    // The box: maximum length letters M wide, one line high, a border and a title added.
    TextMgr& mgr = *gTextMgr;
    mgr.SetFont(static_cast<uint16_t>(font));
    const bool border = borderColour != kNoBorder;
    int64_t width = int64_t{mgr.CharWidth('M', true)} * maxLength + 1;
    int32_t height = ScriptRows(mgr.LineHeight()) + 1;
    int32_t titleRows = 0;
    if (border) {
        width += 4;
        height += 2;
    }
    if (titled) {
        mgr.SetFont(static_cast<uint16_t>(titleFont));
        titleRows = ScriptRows(mgr.LineHeight()) + 1 + (border ? 2 : 0);
        height += titleRows;
        mgr.SetFont(static_cast<uint16_t>(font));
    }
    const auto boxWidth = static_cast<int32_t>(std::min<int64_t>(width, 0x7FFF));
    const int32_t inset = border ? 2 : 0;
    const Qel_Rect textRect{inset, titleRows + inset / 2, boxWidth - 1 - inset,
                            height - 1 - inset / 2};
    Qel_Rect box{x, y, x + boxWidth - 1, y + height - 1};
    box.Offset(planeRect.left, planeRect.top);

    // The text Bitmap: the caller's, or one made here and released at the end.
    const bool madeBitmap = static_cast<MemHandle*>(handleAt.Get())->Number() == 0;
    if (madeBitmap) {
        const MemHandle drawn =
            titled
                ? mgr.CreateTitledBitmap(boxWidth, height, textRect, workingText, fore, back, skip,
                                         static_cast<uint16_t>(font), alignment,
                                         border ? borderColour : 0, titleText.Handle(), titleFore,
                                         titleBack, static_cast<uint16_t>(titleFont), true)
                : mgr.CreateTextBitmap(boxWidth, height, textRect, workingText, fore, back, skip,
                                       static_cast<uint16_t>(font), alignment,
                                       border ? borderColour : kNoBorder, lastStyle, true);
        *static_cast<MemHandle*>(handleAt.Get()) = drawn;
    }
    const uint16_t bitmapHandle = static_cast<MemHandle*>(handleAt.Get())->Number();

    EditRecord r;
    r.bitmap = bitmapHandle;
    r.bitmapWidth = boxWidth;
    r.text = workingText.Number();
    r.textRect = textRect;
    r.borderColor = borderColour;
    r.foreColor = static_cast<uint16_t>(fore);
    r.backColor = static_cast<uint16_t>(back);
    r.skipColor = static_cast<uint16_t>(skip);
    r.font = static_cast<uint16_t>(font);
    r.maxLength = static_cast<uint16_t>(maxLength);
    const MemHandle record = EditField::NewRecord(r);
    EditField::ShowCursor(record);

    auto* boxPlane = new (kModule, __LINE__) Plane(box, static_cast<int16_t>(screen));
    const int32_t boxPlaneId = boxPlane->mId;
    boxPlane->AddPictureCels();
    gGraphMgr->AddPlane(boxPlane);
    CelInfo cel;
    cel.type = kCelMemory;
    cel.bitmap = bitmapHandle;
    auto* item = new (kModule, __LINE__) ScreenItem(boxPlaneId, cel, Qel_Point{0, 0}, ScaleInfo());
    gGraphMgr->AddScreenItem(item);
    gGraphMgr->FrameOutAll();

    bool changed = false;
    KernelEvent event;
    for (;;) {
        gEventMgr->Get(&event, kEventAll);
        if (EndsEdit(event, box))
            break;
        if (EditField::HandleKey(event, record) != 0)
            changed = true;
        gGraphMgr->UpdateScreenItem(item);
        gGraphMgr->FrameOutAll();
    }

    gGraphMgr->DeletePlane(boxPlaneId);
    if (redrawAtEnd != 0)
        gGraphMgr->FrameOutAll();
    if (madeBitmap) {
        gMemoryMgr->Free(bitmapHandle);
        *static_cast<MemHandle*>(handleAt.Get()) = MemHandle();
    }
    gMemoryMgr->Free(record.Number());
    if (changed) {
        char* edited = static_cast<char*>(workingText.Pointer());
        StringTrim(edited, kTrimLeading | kTrimTrailing, 0);
        const std::string result = CutText(edited, maxLength);
        std::memcpy(buffer.Text(), result.c_str(), result.size() + 1);
    }
    gEventMgr->Post(event);
    return changed ? 1 : 0;
}

int32_t KernelInterface::InputText(char* buffer, int32_t size, const char* title,
                                   int32_t maxLength) {
    if (buffer == nullptr || maxLength < 1 || gGraphMgr == nullptr)
        return 0;
    const CallerPointer at(buffer);
    const TempText answer(CutText(buffer, maxLength).c_str());
    const TempText titleText(title != nullptr ? title : "");
    const int32_t priority = gGraphMgr->GetHighPlanePri(kMainScreen) + 1;
    const int result = RunInputDialog(answer.Handle(), titleText.Handle(), maxLength, priority);
    if (result != 0)
        CopyTextIfFits(at.Text(), size, static_cast<const char*>(answer.Handle().Pointer()));
    return result;
}
