// Forwarding kernel functions of views, planes, screen items, lines, pictures, palettes
// and text.
#include "Array.h"
#include "ByteOrder.h"
#include "KernelArgs.h"
#include "KernelCalls.h"
#include "KernelErrorMgr.h"
#include "KernelInterface.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "ScreenItem.h"
#include "ScriptObject.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Sent to the service in place of an argument the script left out, and as the palette number for
// kCurrentPalette.
constexpr int32_t kNoValue = -1;
// UpdateLine's value for a priority the script left out; it differs from kNoValue, which stands
// there for a missing colour.
constexpr int32_t kKeepPriority = -9999;
constexpr int32_t kLinePriority = 1000;
constexpr int32_t kLineColour = 255;
constexpr int32_t kLineThickness = 1;
constexpr int32_t kWholePercent = 100;
// Compared with the unsigned argument, so a script's -1 matches.
constexpr uint16_t kCurrentPalette = 0xFFFF;
constexpr uint32_t kRectWords = 4;
constexpr uint32_t kRectFirstWord = 2; // rectangles go into words 2..5 of their block

// The plane of an object's plane property, or null.
Plane* PlaneOfItemObject(uint16_t object) {
    // The property may hold a value that is no object, for instance 0; it is tested first so that
    // PlaneOfObject gets a real object, and the caller must be ready for null.
    const uint16_t plane = GetObjectProperty(object, kSelPlane, true);
    return ScriptObject::IsObject(plane) ? PlaneOfObject(plane) : nullptr;
}

// Argument k, or the default when the script passed fewer.
int32_t ArgOr(const uint16_t* args, int k, int32_t fallback) {
    // Arguments count from 1: with five passed, ArgOr(args, 6, d) gives d. An argument passed as 0
    // stays 0 and does not become the default.
    return k <= KernelArgCount(args) ? SignedArg(args, k) : fallback;
}

// Scripts find left, top, right and bottom in this order, at words 2, 3, 4 and 5.
void WriteRect(uint16_t block, const Qel_Rect& rect) {
    const int32_t values[kRectWords] = {rect.left, rect.top, rect.right, rect.bottom};
    WriteBlockWords(block, kRectFirstWord, values, kRectWords);
}

enum CelInfoFunction { kOriginX, kOriginY, kCelInfo2, kCelInfo3, kPixel };
enum TextFunction { kTextSize, kTextWidth, kText2, kText3 };
enum FontFunction { kLineHeight, kSetResolution };
// Starts at 1, so sub-function 0 lands in KPalette's default and does nothing.
enum PaletteFunction { kFromResource = 1, kSetFade, kFindColor, kSetGamma };
// Numbers 0 to 9 as scripts pass them. Start and target have separate set and merge calls, so the
// order here is easy to mix up and must be kept.
enum PalVaryFunction {
    kVaryStart,
    kVarySetPercent,
    kVaryGetPercent,
    kVaryKill,
    kVaryMergeTarget,
    kVarySetTime,
    kVaryPause,
    kVarySetTarget,
    kVarySetStart,
    kVaryMergeStart,
};
enum PalCycleFunction { kCycleStart, kCycleDo, kCyclePause, kCycleResume, kCycleOff };
enum RemapFunction {
    kRemapOff,
    kRemapByRange,
    kRemapByPercent,
    kRemapToGray,
    kRemapToPercentGray,
    kRemapNoMatch
};

} // namespace

// Argument 1 is an object, not a view number: the view comes from its property. The cast restores
// the sign of the 16-bit value, so 0xFFFF reaches the service as -1.
void KNumLoops(uint16_t* args) {
    if (KernelInterface* k = Service())
        SetAcc(k->NumLoops(
            static_cast<int16_t>(GetObjectProperty(KernelArg(args, 1), kSelView, true))));
}

// As in KNumLoops the numbers come from the object's properties, here view and loop.
void KNumCels(uint16_t* args) {
    const uint16_t object = KernelArg(args, 1);
    if (KernelInterface* k = Service())
        SetAcc(k->NumCels(static_cast<int16_t>(GetObjectProperty(object, kSelView, true)),
                          static_cast<int16_t>(GetObjectProperty(object, kSelLoop, true))));
}

// The object is checked before the service is tested, so a bad handle is caught with or without
// one. An object whose plane property names no object is still asked about, with a null plane.
void KIsOnMe(uint16_t* args) {
    KernelInterface* k = Service();
    const uint16_t object = KernelArg(args, 3);
    ScriptObject::CheckObject(object);
    if (k == nullptr)
        return;
    Qel_Point point{SignedArg(args, 1), SignedArg(args, 2)};
    SetAcc(k->IsOnMe(&point, PlaneOfItemObject(object), object, SignedArg(args, 4)));
}

void KCelWide(uint16_t* args) {
    if (KernelInterface* k = Service())
        SetAcc(k->CelWide(SignedArg(args, 1), SignedArg(args, 2), SignedArg(args, 3)));
}

void KCelHigh(uint16_t* args) {
    if (KernelInterface* k = Service())
        SetAcc(k->CelHigh(SignedArg(args, 1), SignedArg(args, 2), SignedArg(args, 3)));
}

void KFrameOut(uint16_t* args) {
    // The flag is 1 unless exactly one argument is passed: FrameOut() sends 1 and FrameOut(0)
    // sends 0.
    if (KernelInterface* k = Service())
        k->FrameOut(KernelArgCount(args) == 1 ? SignedArg(args, 1) : 1);
}

void KCelInfo(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    // Shared by the three queries that reach the service; kPixel adds a position in arguments 5
    // and 6.
    const int32_t view = SignedArg(args, 2), loop = SignedArg(args, 3), cel = SignedArg(args, 4);
    switch (KernelArg(args, 1)) {
    case kOriginX:
        return SetAcc(k->CelInfoGetOriginX(view, loop, cel));
    case kOriginY:
        return SetAcc(k->CelInfoGetOriginY(view, loop, cel));
    // Answered with 0 without asking the service, unlike an unknown number, which leaves the
    // accumulator as it was.
    case kCelInfo2:
    case kCelInfo3:
        return SetAcc(0);
    case kPixel:
        // The mask keeps the colour in 0..255: a byte that came back sign-extended as -1 is
        // answered as 255.
        return SetAcc(k->CelInfoGetPixel(view, loop, cel, SignedArg(args, 5), SignedArg(args, 6)) &
                      0xFF);
    default:
        return;
    }
}

void KDeletePlane(uint16_t* args) {
    // Resolved before the service is tested, so the lookup runs even when there is no service to
    // call.
    Plane* plane = PlaneOfObject(KernelArg(args, 1));
    if (KernelInterface* k = Service())
        k->DeletePlane(plane);
}

void KRepaintPlane(uint16_t* args) {
    Plane* plane = PlaneOfObject(KernelArg(args, 1));
    if (KernelInterface* k = Service())
        k->RepaintPlane(plane);
}

void KGetHighPlanePri(uint16_t*) {
    if (KernelInterface* k = Service())
        SetAcc(k->GetHighPlanePri());
}

void KGetHighItemPri(uint16_t* args) {
    Plane* plane = PlaneOfObject(KernelArg(args, 1));
    if (KernelInterface* k = Service())
        SetAcc(k->GetHighItemPri(plane));
}

// The cell list in argument 9 and the divisions in argument 10 are optional. The list is copied
// into 32-bit values that live until this function returns, so the service gets a pointer that is
// good for the length of the call.
void KSetShowStyle(uint16_t* args) {
    const int argc = KernelArgCount(args);
    std::vector<int32_t> cells;
    if (argc >= 9) {
        const uint16_t cellArray = KernelArg(args, 9);
        const Array a(cellArray);
        const MemHandle h(cellArray);
        // The loop below loads 16 bits from each element's address, so elements of another size
        // would be misread.
        if (!h.IsValid() || h.Type() != MemType::Array || a.elementSize() != 2)
            KernelErrorMgr::Fatal("SetShowStyle: the cell list %u is no Array of 16-bit elements",
                                  cellArray);
        // Widened one by one with their sign: a cell stored as 0xFFFF becomes -1. A null address
        // ends the list early, and the cells gathered so far are used.
        for (int32_t i = 0; i < a.size(); ++i) {
            const uint8_t* p = a.calcAddress(i);
            if (p == nullptr)
                break;
            cells.push_back(static_cast<int16_t>(LoadU16(p)));
        }
    }
    const int32_t divisions = argc >= 10 ? SignedArg(args, 10) : kNoValue;
    // The service takes the plane's object first and the style second, the reverse of the script's
    // order. Argument 5 is not passed on. An empty list goes out as null with length 0.
    if (KernelInterface* k = Service())
        k->SetShowStyle(KernelArg(args, 2), SignedArg(args, 1), SignedArg(args, 3),
                        SignedArg(args, 4), SignedArg(args, 6), SignedArg(args, 7),
                        SignedArg(args, 8), cells.empty() ? nullptr : cells.data(),
                        static_cast<int32_t>(cells.size()), divisions);
}

void KShowStylePercent(uint16_t* args) {
    Plane* plane = PlaneOfObject(KernelArg(args, 1));
    if (KernelInterface* k = Service())
        SetAcc(k->ShowStylePercent(plane));
}

void KSetScroll(uint16_t* args) {
    Plane* plane = PlaneOfObject(KernelArg(args, 1));
    // Arguments 6 and 7 are optional and become -1 and 0.
    if (KernelInterface* k = Service())
        k->SetScroll(plane, SignedArg(args, 2), SignedArg(args, 3), SignedArg(args, 4),
                     SignedArg(args, 5), ArgOr(args, 6, kNoValue), ArgOr(args, 7, 0));
}

void KIsHiRes(uint16_t*) {
    if (KernelInterface* k = Service())
        SetAcc(k->IsHiRes());
}

void KText(uint16_t* args) {
    KernelInterface* k = Service();
    // The command is looked at before the service, so an unknown one is fatal even when there is
    // no service.
    switch (KernelArg(args, 1)) {
    case kTextSize: {
        // A copy, so the characters stay in place and end in a zero while the service measures
        // them.
        const std::string text(ScriptText(KernelArg(args, 3)));
        const int32_t font = SignedArg(args, 4), width = SignedArg(args, 5);
        const int32_t mode = ArgOr(args, 6, 0);
        Qel_Rect rect;
        if (k != nullptr) {
            // A negative width asks for the default width; 0 is passed on as a real width.
            if (width < 0)
                k->TextSizeDefault(&rect, text.c_str(), font, mode);
            else
                k->TextSize(&rect, text.c_str(), font, width, mode);
        }
        // The result goes into the script's block in argument 2; the accumulator is not changed.
        WriteRect(KernelArg(args, 2), rect);
        return;
    }
    case kTextWidth: {
        // There is no rectangle block here, so the text is argument 2 and the font argument 3, one
        // place earlier than in kTextSize.
        const std::string text(ScriptText(KernelArg(args, 2)));
        if (k != nullptr)
            SetAcc(k->TextWidth(text.c_str(), SignedArg(args, 3)));
        return;
    }
    // Accepted without effect; dropping these cases would send both numbers to the fatal default.
    case kText2:
    case kText3:
        return;
    default:
        KernelErrorMgr::Fatal("Unknown command in call to KText.");
    }
}

// As in KText an unknown command is fatal with or without a service, while KPalette ignores one.
void KFont(uint16_t* args) {
    KernelInterface* k = Service();
    switch (KernelArg(args, 1)) {
    case kLineHeight:
        if (k != nullptr)
            SetAcc(k->FontLineHeight(SignedArg(args, 2), 1));
        return;
    case kSetResolution:
        if (k != nullptr)
            k->FontSetResolution(SignedArg(args, 2), SignedArg(args, 3));
        return;
    default:
        KernelErrorMgr::Fatal("Unknown command in call to KFont.");
    }
}

void KObjectIntersect(uint16_t* args) {
    const uint16_t first = KernelArg(args, 1), second = KernelArg(args, 2);
    ScriptObject::CheckObject(first);
    ScriptObject::CheckObject(second);
    // Both start as null, so the service gets a null plane for an item whose lookup sets none.
    Plane *plane1 = nullptr, *plane2 = nullptr;
    ScreenItem* item1 = ItemOfObject(first, &plane1);
    ScreenItem* item2 = ItemOfObject(second, &plane2);
    if (KernelInterface* k = Service())
        SetAcc(k->ObjectIntersect(item1, plane1, item2, plane2));
}

void KPalette(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    switch (KernelArg(args, 1)) {
    case kFromResource:
        k->PaletteSetFromResource(SignedArg(args, 2));
        return;
    case kSetFade:
        // The script's last argument comes first in the service's call; arguments 2 and 3 follow
        // in their order.
        k->PaletteSetFade(SignedArg(args, 4), SignedArg(args, 2), SignedArg(args, 3));
        return;
    case kFindColor:
        SetAcc(k->PaletteFindColor(SignedArg(args, 2), SignedArg(args, 3), SignedArg(args, 4)));
        return;
    case kSetGamma:
        k->PaletteSetGamma(SignedArg(args, 2));
        return;
    default:
        return;
    }
}

void KPalVary(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    const int argc = KernelArgCount(args);
    switch (KernelArg(args, 1)) {
    case kVaryStart: {
        // Read as unsigned: apart from the mark 0xFFFF, which becomes -1, numbers stay positive.
        // 0x8000 is palette 32768 here, where SignedArg would give a negative number.
        const int32_t palette =
            KernelArg(args, 2) == kCurrentPalette ? kNoValue : KernelArg(args, 2);
        // Arguments 3 and 4 change places on the way to the service. Argument 4 is the percentage
        // and becomes 100 when left out; arguments 5 and 6 become -1.
        k->PalVaryStart(palette, ArgOr(args, 4, kWholePercent), SignedArg(args, 3),
                        ArgOr(args, 5, kNoValue), ArgOr(args, 6, kNoValue));
        return;
    }
    case kVarySetPercent:
        k->PalVarySetPercent(SignedArg(args, 2), ArgOr(args, 3, 0));
        return;
    case kVaryGetPercent:
        return SetAcc(k->PalVaryGetPercent());
    case kVaryKill:
        k->PalVaryKill();
        return;
    case kVaryMergeTarget:
        return SetAcc(k->PalVaryMergeTarget(SignedArg(args, 2)));
    case kVarySetTime:
        k->PalVarySetTime(SignedArg(args, 2));
        return;
    case kVaryPause:
        // One sub-function serves both directions: a second argument other than 0 pauses, while 0
        // or no second argument resumes.
        if (argc >= 2 && KernelArg(args, 2) != 0)
            k->PalVaryPause();
        else
            k->PalVaryResume();
        return;
    case kVarySetTarget:
        return SetAcc(k->PalVarySetTarget(SignedArg(args, 2)));
    case kVarySetStart:
        return SetAcc(k->PalVarySetStart(SignedArg(args, 2)));
    case kVaryMergeStart:
        return SetAcc(k->PalVaryMergeStart(SignedArg(args, 2)));
    default:
        return;
    }
}

void KPalCycle(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    // A call with the sub-function alone means every cycle for pause, resume and off. The colour
    // read next is then not used by those three cases.
    const bool all = KernelArgCount(args) == 1;
    const int32_t colour = SignedArg(args, 2);
    switch (KernelArg(args, 1)) {
    case kCycleStart:
        // The optional argument 5 goes before argument 4 in the service's call and is 0 when left
        // out.
        k->PalCycleStart(colour, SignedArg(args, 3), ArgOr(args, 5, 0), SignedArg(args, 4));
        return;
    case kCycleDo:
        // Moves by one step when the script gives no number of steps.
        k->PalCycleDoCycle(colour, ArgOr(args, 3, 1));
        return;
    case kCyclePause:
        all ? k->PalCyclePauseAll() : k->PalCyclePause(colour);
        return;
    case kCycleResume:
        all ? k->PalCycleResumeAll() : k->PalCycleResume(colour);
        return;
    case kCycleOff:
        all ? k->PalCycleOffAll() : k->PalCycleOff(colour);
        return;
    default:
        return;
    }
}

void KRemapColors(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    const int32_t colour = SignedArg(args, 2);
    switch (KernelArg(args, 1)) {
    case kRemapOff:
        // The same rule as in KPalCycle: without a colour the call applies to all remaps.
        KernelArgCount(args) == 1 ? k->RemapOffAll() : k->RemapOff(colour);
        return;
    case kRemapByRange:
        k->RemapByRange(colour, SignedArg(args, 3), SignedArg(args, 4), SignedArg(args, 5));
        return;
    case kRemapByPercent:
        k->RemapByPercent(colour, SignedArg(args, 3));
        return;
    case kRemapToGray:
        k->RemapToGray(colour, SignedArg(args, 3));
        return;
    case kRemapToPercentGray:
        k->RemapToPercentGray(colour, SignedArg(args, 3), SignedArg(args, 4));
        return;
    case kRemapNoMatch:
        k->RemapSetNoMatchRange(colour, SignedArg(args, 3));
        return;
    default:
        return;
    }
}

void KAddLine(uint16_t* args) {
    Plane* plane = PlaneOfObject(KernelArg(args, 1));
    Qel_Point from{SignedArg(args, 2), SignedArg(args, 3)},
        to{SignedArg(args, 4), SignedArg(args, 5)};
    // A new line gets priority 1000, colour 255 and thickness 1 where the script leaves them out.
    // The service's answer goes back to the script, and DeleteLine and UpdateLine take a line in
    // argument 1.
    if (KernelInterface* k = Service())
        SetAcc(k->AddLine(plane, &from, &to, ArgOr(args, 6, kLinePriority),
                          ArgOr(args, 7, kLineColour), ArgOr(args, 8, 0), ArgOr(args, 9, 0),
                          ArgOr(args, 10, kLineThickness)));
}

void KDeleteLine(uint16_t* args) {
    // The line is argument 1 and the plane argument 2, unlike AddLine, where the plane comes
    // first.
    Plane* plane = PlaneOfObject(KernelArg(args, 2));
    if (KernelInterface* k = Service())
        k->DeleteLine(plane, KernelArg(args, 1));
}

void KUpdateLine(uint16_t* args) {
    Plane* plane = PlaneOfObject(KernelArg(args, 2));
    Qel_Point from{SignedArg(args, 3), SignedArg(args, 4)},
        to{SignedArg(args, 5), SignedArg(args, 6)};
    // A missing priority or colour is sent as -9999 or -1, not as AddLine's 1000 and 255.
    // Arguments 9 to 11 fall back to 0, 0 and 1 exactly as for a new line, so a script that drew
    // with other values has to pass them again.
    if (KernelInterface* k = Service())
        k->UpdateLine(plane, KernelArg(args, 1), &from, &to, ArgOr(args, 7, kKeepPriority),
                      ArgOr(args, 8, kNoValue), ArgOr(args, 9, 0), ArgOr(args, 10, 0),
                      ArgOr(args, 11, kLineThickness));
}

void KDeletePolygon(uint16_t* args) {
    // Same order as DeleteLine: the polygon is argument 1 and its plane argument 2.
    Plane* plane = PlaneOfObject(KernelArg(args, 2));
    if (KernelInterface* k = Service())
        k->DeletePolygon(plane, KernelArg(args, 1));
}

void KSetPalStyleRange(uint16_t* args) {
    if (KernelInterface* k = Service())
        k->SetPalStyleRange(SignedArg(args, 1), SignedArg(args, 2));
}

void KAddPicAt(uint16_t* args) {
    Plane* plane = PlaneOfObject(KernelArg(args, 1));
    // Arguments 5 and 6 may be missing and are then 0 and 1.
    if (KernelInterface* k = Service())
        k->AddPicAt(plane, SignedArg(args, 2), SignedArg(args, 3), SignedArg(args, 4),
                    ArgOr(args, 5, 0), ArgOr(args, 6, 1));
}

void KMorphOn(uint16_t*) {
    if (KernelInterface* k = Service())
        k->MorphOn();
}

void KSetHotRectangles(uint16_t* args) {
    KernelInterface* k = Service();
    if (k == nullptr)
        return;
    // A single argument is the active flag; otherwise argument 1 is a count and argument 2 the
    // array.
    if (KernelArgCount(args) == 1) {
        k->SetHotRectanglesActive(SignedArg(args, 1));
        return;
    }
    // At most the rectangles the array's data holds.
    uint32_t bytes = 0;
    const uint8_t* data = ArrayData(KernelArg(args, 2), &bytes);
    // A rectangle is four words, 8 bytes: an array of 20 bytes yields 20 / 8 = 2 rectangles even
    // if the script says 5. With no bytes the count is 0 and data is not touched.
    const uint32_t count = std::min<uint32_t>(KernelArg(args, 1), bytes / (2 * kRectWords));
    constexpr int32_t kUnset = static_cast<int32_t>(0x89ABCDEF);
    // The fill value does not reach the service, since the loop below overwrites all count
    // entries.
    std::vector<Qel_Rect> rects(count, Qel_Rect{kUnset, kUnset, kUnset, kUnset});
    for (uint32_t i = 0; i < count; ++i) {
        // Rectangle i starts at byte 8 * i, so the third one is read from bytes 16 to 23. The
        // casts keep the sign: 0xFFFB is -5.
        const uint8_t* r = data + 2 * kRectWords * i;
        rects[i] = {static_cast<int16_t>(LoadU16(r)), static_cast<int16_t>(LoadU16(r + 2)),
                    static_cast<int16_t>(LoadU16(r + 4)), static_cast<int16_t>(LoadU16(r + 6))};
    }
    // A count of 0 is passed on as an empty list, which is a different request from switching the
    // rectangles off with one argument.
    k->SetHotRectangles(rects.data(), static_cast<int32_t>(count));
}

void KDeletePic(uint16_t* args) {
    Plane* plane = PlaneOfObject(KernelArg(args, 1));
    if (KernelInterface* k = Service())
        k->DeletePic(plane, SignedArg(args, 2));
}
