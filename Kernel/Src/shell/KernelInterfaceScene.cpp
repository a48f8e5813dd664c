// Plane, screen-item, bitmap, text, palette, remap, robot and movie operations. Those that
// are one call of a graphics manager forward to it; the others are not wired to their
// managers yet and answer 0 (null, nothing) without changing anything.
#include "CelObj.h"
#include "CelRect.h"
#include "GraphicsMgr.h"
#include "KernelErrorMgr.h"
#include "KernelInterface.h"
#include "MemoryMgr.h"
#include "MulGraphMgr.h"
#include "Palette.h"
#include "PaletteHost.h"
#include "PaletteMgr.h"
#include "Plane.h"
#include "PlaneScroll.h"
#include "Polygon.h"
#include "ScreenItem.h"
#include "ShowStyle.h"
#include "Singletons.h"
#include "TextMgr.h"
#include "TrackedAlloc.h"

#include "winapi/Clipboard.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

constexpr const char* kModule = "KernelInterface";
// Turns the seconds a script passes into the tick counts that VaryStart, VarySetPercent and
// VarySetTime are given.
constexpr int32_t kTicksPerSecond = 60;
constexpr int32_t kLastColour = 255;
constexpr int kMatchableColours = 236; // the colours above are the remap colours
constexpr int32_t kCurrentPalette = -1;
constexpr int32_t kWholePercent = 100;
constexpr int32_t kNoSmallestColumn = 1000;
constexpr int32_t kMaxHotRectangles = 0x7FFF;
constexpr int32_t kMainScreen = 0;
constexpr int32_t kMaxPolygonPoints = 0x7FFF;

// Seconds as palette ticks, kept within 32 bits.
int32_t SecondsToTicks(int32_t seconds) {
    // The product is formed in 64 bits before the clamp. 2 seconds give 120 ticks, while 40000000
    // seconds would give 2400000000, which does not fit in 32 bits and becomes INT32_MAX. A
    // negative time keeps its sign.
    return static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{seconds} * kTicksPerSecond, INT32_MIN, INT32_MAX));
}

// The plane when a screen holds it.
bool Held(const Plane* plane) {
    // The null tests come first because the lookup reads plane->mId. A true result also tells the
    // caller that gGraphMgr is not null and that the screen index is not negative, so callers test
    // nothing further.
    return plane != nullptr && gGraphMgr != nullptr && gGraphMgr->FindPlaneScreen(plane->mId) >= 0;
}

// The plane as its screen's list holds it; fatal 107 when no list does.
Plane* ListedPlane(const Plane* plane, int line) {
    // The caller's object serves only for its mId; the work is then done on the object in the
    // screen's list, which may be a different one. The line argument is the caller's own __LINE__,
    // so the error names the operation that failed and not this helper.
    Plane* listed = nullptr;
    if (plane == nullptr || gGraphMgr == nullptr || !gGraphMgr->FindPlane(plane->mId, &listed))
        KernelErrorMgr::FatalNumAt(kModule, line, kFatalNoSuchPlane,
                                   plane != nullptr ? plane->mId : 0);
    // AddPicAt and DeletePic dereference this result untested, so they rely on the fatal error
    // above not coming back.
    return listed;
}

} // namespace

// ---- Screen items, lines, polygons.

int32_t KernelInterface::GetNowSeenRect(Plane* plane, ScreenItem* item, Qel_Rect* rect) {
    // Filled by the lookup but not read afterwards: the search only proves that the item is listed
    // in that plane before its rectangle is asked for by id. When the answer is 0 the caller's
    // rect is left as it was, which ObjectIntersect relies on by giving its rectangles a value
    // beforehand.
    ScreenItem* found = nullptr;
    if (plane == nullptr || item == nullptr || rect == nullptr || gGraphMgr == nullptr ||
        !gGraphMgr->FindScreenItem(plane->mId, item->mId, &found))
        return 0;
    gGraphMgr->GetScreenItemRect(plane->mId, item->mId, *rect);
    return 1;
}
int32_t KernelInterface::NumLoops(int32_t view) {
    return CelObjView::NumLoops(view);
}
int32_t KernelInterface::NumCels(int32_t view, int32_t loop) {
    return CelObjView::NumCels(view, loop);
}
int32_t KernelInterface::CelWide(int32_t view, int32_t loop, int32_t cel) {
    // A cel is built just to read its size. The width in the cel's own pixels goes through
    // CelToScriptX with the cel's mScriptWidth, so callers get script units and not cel pixels.
    const CelObjView celObj(view, loop, cel);
    return CelToScriptX(celObj.mWidth, celObj.mScriptWidth);
}
int32_t KernelInterface::CelHigh(int32_t view, int32_t loop, int32_t cel) {
    const CelObjView celObj(view, loop, cel);
    return CelToScriptY(celObj.mHeight, celObj.mScriptHeight);
}
int32_t KernelInterface::GetHighPlanePri() {
    return gGraphMgr != nullptr ? gGraphMgr->GetHighPlanePri(kMainScreen) : 0;
}
int32_t KernelInterface::GetHighItemPri(Plane* plane) {
    // Held must be tested first: it covers both a null plane and a null gGraphMgr, and either
    // would be dereferenced by the call after it.
    return Held(plane) ? gGraphMgr->TopScreenItem(plane->mId) : 0;
}
int32_t KernelInterface::IsOnMe(Qel_Point* point, Plane* plane, int32_t itemId,
                                int32_t checkPixel) {
    // Two separate lookups are needed: the item comes from its plane's item list, the plane from
    // the visible planes. Missing in either one, the item cannot be hit and the answer is 0.
    ScreenItem* item = nullptr;
    Plane* visible = nullptr;
    if (point == nullptr || plane == nullptr || gGraphMgr == nullptr ||
        !gGraphMgr->FindScreenItem(plane->mId, itemId, &item) ||
        !gGraphMgr->FindVisiblePlane(plane->mId, &visible))
        return 0;
    // A copy: the test builds rectangles and a cel that the item itself must not keep.
    ScreenItem copy(item->mPlaneId, item->mCelInfo, item->mPos, item->mScale, item->mId);
    // The constructor takes only the plane id, cel, position, scale and item id, so the remaining
    // fields are carried over by hand. A new ScreenItem field that affects its rectangles or the
    // hit test has to be added here too, or the copy will be tested differently from the item.
    copy.mZ = item->mZ;
    copy.mMirrored = item->mMirrored;
    copy.mPriority = item->mPriority;
    copy.mFixedPriority = item->mFixedPriority;
    copy.mUseInsetRect = item->mUseInsetRect;
    copy.mInsetRect = item->mInsetRect;
    // Has to follow the assignments above, since the rectangles are worked out from the copy's
    // fields, and it needs the visible plane found earlier.
    copy.CalcRects(*visible);
    return gGraphMgr->IsOnMe(*point, copy, *visible, checkPixel);
}
int32_t KernelInterface::AddScreenItem(ScreenItem* item) {
    if (item == nullptr || gGraphMgr == nullptr)
        return 0;
    // The 1 returned after this says that the item was handed to the manager; it does not carry a
    // result from the manager. The delete and update calls below, and the three plane calls,
    // answer in the same way.
    gGraphMgr->AddScreenItem(item);
    return 1;
}
int32_t KernelInterface::DeleteScreenItem(ScreenItem* item) {
    if (item == nullptr || gGraphMgr == nullptr)
        return 0;
    gGraphMgr->DeleteScreenItem(item);
    return 1;
}
int32_t KernelInterface::UpdateScreenItem(ScreenItem* item) {
    if (item == nullptr || gGraphMgr == nullptr)
        return 0;
    gGraphMgr->UpdateScreenItem(item);
    return 1;
}
// ---- Planes.

// One display step: a running transition takes the whole step; otherwise the scrolls move
// on and every changed screen is drawn.
int32_t KernelInterface::FrameOut(int32_t) {
    if (gGraphMgr == nullptr)
        return 0;
    // Comes before the scrolls, so a pending scroll stands still while a transition is pending and
    // goes on in a later call once ShowStylesPending is false.
    if (ShowStylesPending())
        return ProcessShowStyles();
    // Runs before the drawing so that the positions it changes are part of the frame drawn by this
    // same call.
    if (ScrollsPending())
        ProcessScrolls();
    return gGraphMgr->FrameOutAll();
}
int32_t KernelInterface::AddPlane(Plane* plane) {
    if (plane == nullptr || gGraphMgr == nullptr)
        return 0;
    gGraphMgr->AddPlane(plane);
    return 1;
}
int32_t KernelInterface::DeletePlane(Plane* plane) {
    if (plane == nullptr || gGraphMgr == nullptr)
        return 0;
    // Deletion goes by id, unlike AddPlane and UpdatePlane, which hand over the object itself.
    gGraphMgr->DeletePlane(plane->mId);
    return 1;
}
int32_t KernelInterface::UpdatePlane(Plane* plane) {
    if (plane == nullptr || gGraphMgr == nullptr)
        return 0;
    gGraphMgr->UpdatePlane(plane);
    return 1;
}
void KernelInterface::AddPicAt(Plane* plane, int32_t picture, int32_t x, int32_t y, int32_t mirror,
                               int32_t replace) {
    // The picture goes to the listed plane, not to the caller's object. A null or unlisted plane
    // ends in the fatal error and is not ignored as it is in AddPlane.
    ListedPlane(plane, __LINE__)->AddPicAt(picture, Qel_Point{x, y}, mirror, replace);
}
void KernelInterface::DeletePic(Plane* plane, int32_t picture) {
    ListedPlane(plane, __LINE__)->DeletePic(picture);
}
int32_t KernelInterface::RepaintPlane(Plane* plane) {
    // Searches the visible planes and not the list ListedPlane uses, so a plane missing there is
    // fatal here even when a screen's list holds it.
    Plane* visible = nullptr;
    if (plane == nullptr || gGraphMgr == nullptr ||
        !gGraphMgr->FindVisiblePlane(plane->mId, &visible))
        KernelErrorMgr::FatalNumAt(kModule, __LINE__, kFatalNoSuchPlane,
                                   plane != nullptr ? plane->mId : 0);
    GraphicsMgr* screen = gGraphMgr->GetScreen(gGraphMgr->FindVisiblePlaneScreen(plane->mId));
    // An empty rectangle is no error: there is nothing to show, and 0 says so.
    if (screen == nullptr || visible->mScreenRect.IsEmpty())
        return 0;
    screen->ShowRect(visible->mScreenRect);
    return 1;
}
void KernelInterface::SetShowStyle(int32_t planeId, int32_t style, int32_t seconds, int32_t colour,
                                   int32_t animate, int32_t frameOutNow, int32_t frameOutMode,
                                   const int32_t* fadeRanges, int32_t rangeCount,
                                   int32_t divisions) {
    // A negative range count drops the whole request. A null fadeRanges is allowed and forces the
    // count to 0, so the callee is not told of ranges it cannot read. The leading :: in the call
    // is needed, because the bare name would find this member again.
    if (gGraphMgr == nullptr || rangeCount < 0)
        return;
    ::SetShowStyle(planeId, style, seconds, colour, animate, frameOutNow, frameOutMode, fadeRanges,
                   fadeRanges != nullptr ? rangeCount : 0, divisions);
}
int32_t KernelInterface::ShowStylePercent(Plane* plane) {
    // A null plane reads as 100 percent, the same as a finished transition, so a caller waiting
    // for the end is not held up by it.
    return plane != nullptr ? ::ShowStylePercent(plane->mId) : kWholePercent;
}
void KernelInterface::SetScroll(Plane* plane, int32_t stepX, int32_t stepY, int32_t newPicture,
                                int32_t animate, int32_t delay, int32_t mirror) {
    if (plane == nullptr || gGraphMgr == nullptr)
        return;
    ::SetScroll(plane->mId, stepX, stepY, newPicture, animate, delay, mirror);
}
void KernelInterface::MovePlaneItems(Plane* plane, int32_t dx, int32_t dy, int32_t movePictures) {
    // The chained call below dereferences GetScreen's result directly, so the plane must first be
    // known to belong to a screen.
    if (!Held(plane))
        return;
    gGraphMgr->GetScreen(gGraphMgr->FindPlaneScreen(plane->mId))
        ->MovePlaneItems(plane->mId, dx, dy, movePictures);
}
int32_t KernelInterface::IsHiRes() {
    return 1;
}
int32_t KernelInterface::ObjectIntersect(ScreenItem* item1, Plane* plane1, ScreenItem* item2,
                                         Plane* plane2) {
    // Right and bottom edges are inclusive throughout, so an empty rectangle is written with -1
    // there; {0, 0, 0, 0} would already be one pixel.
    Qel_Rect a{0, 0, -1, -1}, b{0, 0, -1, -1};
    if (item1 == nullptr || plane1 == nullptr || item2 == nullptr || plane2 == nullptr ||
        GetNowSeenRect(plane1, item1, &a) == 0 || GetNowSeenRect(plane2, item2, &b) == 0)
        return 0;
    // The overlap runs from the larger of the left edges to the smaller of the right ones, and
    // likewise downwards. Columns 0..9 and 5..14 with the same rows give 5..9 by 5..9, which is 5
    // * 5 = 25. Rectangles sharing one column still overlap by a width of 1. The values are 64-bit
    // because the product of two large sides can exceed 32 bits.
    const int64_t left = std::max(a.left, b.left), right = std::min(a.right, b.right);
    const int64_t top = std::max(a.top, b.top), bottom = std::min(a.bottom, b.bottom);
    if (left > right || top > bottom)
        return 0;
    // The area is capped at INT32_MAX and not cut to its low bits, so a huge overlap cannot come
    // out as zero or negative.
    return static_cast<int32_t>(
        std::min<int64_t>((right - left + 1) * (bottom - top + 1), INT32_MAX));
}
// The opaque columns of rows of the cel: the leftmost and the rightmost, each with its
// row, placed at (x, y) in script coordinates.
void KernelInterface::BaseLineSpan(Qel_Rect* rect, int32_t view, int32_t loop, int32_t cel,
                                   int32_t x, int32_t y) {
    // The rectangle is both input and output: its top and bottom choose the rows to scan, and it
    // is then overwritten with the result. A caller must set these two again before each call.
    if (rect == nullptr)
        return;
    CelObjView celObj(view, loop, cel);
    const int32_t lastRow = celObj.mHeight - 1;
    const int32_t first = std::max(rect->top, 0);
    // A bottom of 0 stands for the last row. With a height of 50, top 40 and bottom 0 scan rows
    // 40..49, and so do top 40 and bottom 80. A top below the cel leaves no rows, and the loop
    // does not run.
    const int32_t last = std::min(rect->bottom == 0 ? lastRow : rect->bottom, lastRow);
    int32_t smallest = kNoSmallestColumn, smallestRow = 0, largest = -1, largestRow = 0;
    for (int32_t row = first; row <= last; ++row) {
        Qel_Rect span;
        celObj.ScanRowSpan(span, row);
        // A negative left marks a row without opaque pixels; taken as a column it would win as the
        // smallest and spoil the result.
        if (span.left < 0)
            continue;
        // Both comparisons are strict, so when several rows reach the same column the uppermost of
        // them is kept.
        if (span.left < smallest) {
            smallest = span.left;
            smallestRow = row;
        }
        if (span.right > largest) {
            largest = span.right;
            largestRow = row;
        }
    }
    // Still at its starting value of -1, so no scanned row had an opaque pixel. The empty
    // rectangle is given back without adding x and y, so callers can recognise it.
    if (largest < 0) {
        *rect = Qel_Rect{0, 0, -1, -1}; // no opaque pixel in the rows
        return;
    }
    if (celObj.mMirrored) {
        // Mirroring swaps which column is first, so the new first column is held apart until the
        // old smallest has been used. In a cel 100 wide, columns 10..29 become 100 - 29 - 1 = 70
        // and 100 - 10 - 1 = 89.
        const int32_t mirroredFirst = celObj.mWidth - largest - 1;
        largest = celObj.mWidth - smallest - 1;
        smallest = mirroredFirst;
    }
    const int32_t resX = celObj.mScriptWidth, resY = celObj.mScriptHeight;
    // Columns are taken relative to the cel's origin before scaling, so x and y are where the
    // origin lies, not the cel's corner. The subtraction is widened to 64 bits to keep it from
    // overflowing.
    rect->left = x + CelToScriptX(int64_t{smallest} - celObj.mOriginX, resX);
    rect->right = x + CelToScriptX(int64_t{largest} - celObj.mOriginX, resX);
    // Top and bottom are the rows of two separately found columns, so top may be greater than
    // bottom. The result describes two points and must not be treated as a bounding box.
    rect->top = y + CelToScriptY(int64_t{smallestRow} - celObj.mOriginY, resY);
    rect->bottom = y + CelToScriptY(int64_t{largestRow} - celObj.mOriginY, resY);
}

// ---- Text.

int32_t KernelInterface::TextToClipboard(const char* text) {
    return text != nullptr && HostSetClipboardText(text) ? 1 : 0;
}

// ---- Palettes and remapping.

Palette* KernelInterface::PaletteLoad(int32_t number, Palette* palette) {
    // The caller gets its own pointer back, filled from the resource; for null nothing is read and
    // null is returned.
    if (palette != nullptr)
        ReadPaletteResource(number, *palette);
    return palette;
}
int32_t KernelInterface::PaletteSetFromResource(int32_t number) {
    // The resource is read into a local palette first, so a failed read answers 0 before the
    // manager's palette is touched.
    Palette palette;
    if (gPaletteMgr == nullptr || !ReadPaletteResource(number, palette))
        return 0;
    return gPaletteMgr->MergeSource(palette);
}
// Colours from..to (from at least 0, to at most 255) shown at the percentage.
int32_t KernelInterface::PaletteSetFade(int32_t percent, int32_t from, int32_t to) {
    // The range is clipped, not refused: -5..300 becomes 0..255. If nothing remains, as with
    // 300..400, where to becomes 255, no fade is set and the answer is from and not the
    // percentage.
    from = std::max(from, 0);
    to = std::min(to, kLastColour);
    if (to < from)
        return from;
    if (gPaletteMgr != nullptr)
        gPaletteMgr->SetFade(percent, from, to);
    return percent;
}
int32_t KernelInterface::PaletteFindColor(int32_t red, int32_t green, int32_t blue) {
    if (gPaletteMgr == nullptr)
        return 0;
    // The casts keep the low 8 bits of each component, so 256 is matched as 0; callers should pass
    // 0..255.
    return gPaletteMgr->GetCurrent().Match(static_cast<uint8_t>(red), static_cast<uint8_t>(green),
                                           static_cast<uint8_t>(blue), 0, kMatchableColours);
}
int32_t KernelInterface::PaletteSetGamma(int32_t level) {
    if (gPaletteMgr == nullptr)
        return 0;
    // Level 0 switches the brightness off, and the levels from 1 up are shifted down by one: level
    // 1 sets brightness 0, level 3 sets 2.
    if (level != 0)
        gPaletteMgr->SetBrightness(level - 1);
    else
        gPaletteMgr->BrightnessOff();
    return 0;
}
// Towards the resource, or for -1 the current palette with the colours from..to inverted.
int32_t KernelInterface::PalVaryStart(int32_t number, int32_t percent, int32_t seconds,
                                      int32_t from, int32_t to) {
    if (gPaletteMgr == nullptr)
        return 0;
    Palette target;
    if (number == kCurrentPalette) {
        target = gPaletteMgr->GetCurrent();
        // Only the loop limits are clipped to valid colours; the used flag is carried over
        // unchanged. A colour of (255, 0, 100) becomes (0, 255, 155). The inversion works on the
        // local target, and the change on screen is left to VaryStart.
        for (int32_t i = std::max(from, 0); i <= std::min(to, kLastColour); ++i)
            target[i] = {static_cast<uint8_t>(255 - target[i].r),
                         static_cast<uint8_t>(255 - target[i].g),
                         static_cast<uint8_t>(255 - target[i].b), target[i].used};
    } else if (!ReadPaletteResource(number, target)) {
        return 0;
    }
    // From and to are passed on as given, not with the limits used by the loop above.
    gPaletteMgr->VaryStart(target, percent, SecondsToTicks(seconds), from, to);
    return 0;
}
int32_t KernelInterface::PalVarySetPercent(int32_t percent, int32_t seconds) {
    if (gPaletteMgr != nullptr)
        gPaletteMgr->VarySetPercent(percent, SecondsToTicks(seconds), -1, -1);
    return 0;
}
int32_t KernelInterface::PalVaryGetPercent() {
    return gPaletteMgr != nullptr ? gPaletteMgr->VaryGetPercent() : 0;
}
int32_t KernelInterface::PalVarySetTime(int32_t seconds) {
    // A negative time is ignored, while 0 is accepted and passed on.
    if (gPaletteMgr != nullptr && seconds >= 0)
        gPaletteMgr->VarySetTime(SecondsToTicks(seconds));
    return 0;
}
int32_t KernelInterface::PalVaryKill() {
    if (gPaletteMgr != nullptr)
        gPaletteMgr->VaryKill();
    return 0;
}
int32_t KernelInterface::PalVaryMergeTarget(int32_t number) {
    Palette palette;
    // If the palette cannot be read, the vary is left alone and the answer is the present
    // percentage, the same kind of value as on success. Callers therefore cannot tell a failure
    // from the result. The three similar calls below behave alike.
    if (gPaletteMgr == nullptr || !ReadPaletteResource(number, palette))
        return PalVaryGetPercent();
    gPaletteMgr->VaryMergeTarget(palette);
    return PalVaryGetPercent();
}
int32_t KernelInterface::PalVaryPause() {
    if (gPaletteMgr != nullptr)
        gPaletteMgr->VaryPause();
    return 0;
}
int32_t KernelInterface::PalVaryResume() {
    if (gPaletteMgr != nullptr)
        gPaletteMgr->VaryResume();
    return 0;
}
int32_t KernelInterface::PalVarySetTarget(int32_t number) {
    Palette palette;
    if (gPaletteMgr == nullptr || !ReadPaletteResource(number, palette))
        return PalVaryGetPercent();
    gPaletteMgr->VarySetTarget(palette);
    return PalVaryGetPercent();
}
int32_t KernelInterface::PalVarySetStart(int32_t number) {
    Palette palette;
    if (gPaletteMgr == nullptr || !ReadPaletteResource(number, palette))
        return PalVaryGetPercent();
    gPaletteMgr->VarySetStart(palette);
    return PalVaryGetPercent();
}
int32_t KernelInterface::PalVaryMergeStart(int32_t number) {
    Palette palette;
    if (gPaletteMgr == nullptr || !ReadPaletteResource(number, palette))
        return PalVaryGetPercent();
    gPaletteMgr->VaryMergeStart(palette);
    return PalVaryGetPercent();
}
int32_t KernelInterface::PalCycleStart(int32_t first, int32_t last, int32_t direction,
                                       int32_t delay) {
    // The first colour also identifies the cycle later: the step, pause, resume and off calls for
    // a single cycle take it as their key.
    if (gPaletteMgr != nullptr)
        gPaletteMgr->CycleStart(first, last, direction, delay);
    return 0;
}
int32_t KernelInterface::PalCycleDoCycle(int32_t first, int32_t steps) {
    if (gPaletteMgr != nullptr)
        gPaletteMgr->DoCycle(first, steps);
    return 0;
}
int32_t KernelInterface::PalCyclePauseAll() {
    if (gPaletteMgr != nullptr)
        gPaletteMgr->CyclePauseAll();
    return 0;
}
int32_t KernelInterface::PalCyclePause(int32_t first) {
    if (gPaletteMgr != nullptr)
        gPaletteMgr->CyclePause(first);
    return 0;
}
int32_t KernelInterface::PalCycleResumeAll() {
    if (gPaletteMgr != nullptr)
        gPaletteMgr->CycleResumeAll();
    return 0;
}
int32_t KernelInterface::PalCycleResume(int32_t first) {
    if (gPaletteMgr != nullptr)
        gPaletteMgr->CycleResume(first);
    return 0;
}
int32_t KernelInterface::PalCycleOffAll() {
    if (gPaletteMgr != nullptr)
        gPaletteMgr->CycleOffAll();
    return 0;
}
int32_t KernelInterface::PalCycleOff(int32_t first) {
    if (gPaletteMgr != nullptr)
        gPaletteMgr->CycleOff(first);
    return 0;
}
int32_t KernelInterface::SetPalStyleRange(int32_t from, int32_t to) {
    return ::SetPalStyleRange(from, to);
}
int32_t KernelInterface::RemapOffAll() {
    if (gGraphMgr != nullptr)
        gGraphMgr->Remaps().RemapOff(0);
    return 0;
}
int32_t KernelInterface::RemapOff(int32_t colour) {
    if (gGraphMgr != nullptr)
        gGraphMgr->Remaps().RemapOff(colour);
    return 0;
}
int32_t KernelInterface::RemapByRange(int32_t colour, int32_t from, int32_t to, int32_t delta) {
    // Here the manager's own answer is passed back; the other remap operations answer 0 whatever
    // happens.
    return gGraphMgr != nullptr ? gGraphMgr->Remaps().RemapByRange(colour, from, to, delta) : 0;
}
int32_t KernelInterface::RemapByPercent(int32_t colour, int32_t percent) {
    if (gGraphMgr != nullptr)
        gGraphMgr->Remaps().RemapByPercent(colour, percent);
    return 0;
}
int32_t KernelInterface::RemapToGray(int32_t colour, int32_t percent) {
    if (gGraphMgr != nullptr)
        gGraphMgr->Remaps().RemapToGray(colour, percent);
    return 0;
}
int32_t KernelInterface::RemapToPercentGray(int32_t colour, int32_t grayPercent,
                                            int32_t brightnessPercent) {
    if (gGraphMgr != nullptr)
        gGraphMgr->Remaps().RemapToPercentGray(colour, grayPercent, brightnessPercent);
    return 0;
}
int32_t KernelInterface::RemapSetNoMatchRange(int32_t start, int32_t count) {
    if (gGraphMgr != nullptr)
        gGraphMgr->Remaps().SetNoMatchRange(start, count);
    return 0;
}

// ---- Cels and hot rectangles.

void KernelInterface::CelRect(int32_t view, int32_t loop, int32_t cel, int32_t x, int32_t y,
                              int32_t z, Qel_Rect* rect) {
    // The result goes straight into the caller's rectangle; with null there is nowhere to put it
    // and the cel is not even looked up.
    if (rect != nullptr)
        CalcCelRect(view, loop, cel, x, y, z, *rect);
}
void KernelInterface::CelRectScaled(int32_t view, int32_t loop, int32_t cel, int32_t x, int32_t y,
                                    int32_t z, int32_t scaleX, int32_t scaleY, Qel_Rect* rect) {
    if (rect != nullptr)
        CalcScaledCelRect(view, loop, cel, x, y, z, scaleX, scaleY, *rect);
}
int32_t KernelInterface::CelInfoGetOriginX(int32_t view, int32_t loop, int32_t cel) {
    return CelObjView(view, loop, cel).mOriginX;
}
int32_t KernelInterface::CelInfoGetOriginY(int32_t view, int32_t loop, int32_t cel) {
    return CelObjView(view, loop, cel).mOriginY;
}
// Outside the cel the skip colour.
int32_t KernelInterface::CelInfoGetPixel(int32_t view, int32_t loop, int32_t cel, int32_t x,
                                         int32_t y) {
    CelObjView celObj(view, loop, cel);
    // Valid columns are 0 to mWidth - 1 and valid rows 0 to mHeight - 1, so x equal to mWidth is
    // already outside. The test keeps ReadPixel from being asked for a pixel the cel does not
    // have.
    if (x < 0 || y < 0 || x >= celObj.mWidth || y >= celObj.mHeight)
        return celObj.mSkipColour;
    return celObj.ReadPixel(x, y, false);
}
void KernelInterface::MorphOn() {}
int32_t KernelInterface::SetHotRectanglesActive(int32_t flag) {
    if (gGraphMgr != nullptr)
        gGraphMgr->SetHotRectanglesActive(flag, kMainScreen);
    return 0;
}
int32_t KernelInterface::SetHotRectangles(Qel_Rect* rects, int32_t count) {
    if (gGraphMgr == nullptr)
        return 0;
    // Done before the rectangles are examined, so even a call that ends up clearing the list
    // leaves hot rectangles switched on; SetHotRectanglesActive(0) turns them off.
    gGraphMgr->SetHotRectanglesActive(1, kMainScreen);
    // The screen owns and frees its array: it gets a copy of the caller's.
    Qel_Rect* copy = nullptr;
    // A null array, a count below 1 or one above the limit is not an error: copy stays null, and
    // the main screen then gets an empty list in place of its former one.
    if (rects != nullptr && count > 0 && count <= kMaxHotRectangles) {
        copy = static_cast<Qel_Rect*>(
            ZilAlloc(static_cast<size_t>(count) * sizeof(Qel_Rect), kModule, __LINE__));
        std::copy(rects, rects + count, copy);
    }
    gGraphMgr->SetHotRectangles(copy, copy != nullptr ? count : 0, kMainScreen);
    return 0;
}

// ---- Polygons, planes and screen items made for the library.

// A point on an edge counts as inside.
int32_t KernelInterface::InPolygon(int32_t x, int32_t y, const int32_t* points, int32_t count) {
    if (points == nullptr || count < 1 || count > kMaxPolygonPoints)
        return 0;
    // Count is the number of corners, not of integers: points holds x and y in turn, so 4 corners
    // need 8 values, and corner 1 comes from points[2] and points[3]. Coordinates are cut to 16
    // bits, so 40000 would turn into -25536.
    std::vector<PolyPoint> vertices(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        vertices[i] =
            PolyPoint{static_cast<int16_t>(points[2 * i]), static_cast<int16_t>(points[2 * i + 1])};
    return PointInPolygon(PolyPoint{static_cast<int16_t>(x), static_cast<int16_t>(y)}, vertices);
}
Plane* KernelInterface::NewPlane(int32_t pictureCode, int32_t colour, Qel_Rect* rect,
                                 int32_t screen, int32_t priority, Qel_Point* vanishingPoint,
                                 int32_t picture, int32_t mirrored) {
    if (rect == nullptr)
        return nullptr;
    // Without a vanishing point the plane gets (0, 0); only the rectangle is required. The new
    // plane is merely built here and is not known to gGraphMgr until AddPlane is called.
    const Qel_Point vanish = vanishingPoint != nullptr ? *vanishingPoint : Qel_Point{0, 0};
    return new (kModule, __LINE__)
        Plane(pictureCode, static_cast<uint8_t>(colour), *rect, static_cast<int16_t>(screen),
              priority, vanish, picture, mirrored);
}
void KernelInterface::UpdatePlaneRect(Plane* plane) {
    if (plane != nullptr)
        plane->UpdatePlaneRect();
}
ScreenItem* KernelInterface::NewScreenItem(Plane* plane, CelInfo* cel, Qel_Point position,
                                           ScaleInfo scale) {
    if (plane == nullptr || cel == nullptr)
        return nullptr;
    // The item takes the plane's id, not a pointer to it, and is not added to any list here;
    // AddScreenItem does that. DestroyScreenItem is the matching release.
    return new ("KernelInterface", __LINE__) ScreenItem(plane->mId, *cel, position, scale);
}
void KernelInterface::DestroyScreenItem(ScreenItem* item) {
    delete item;
}
int32_t KernelInterface::AddPictureCels(Plane* plane) {
    // A negative picture number means there are no cels to make, and the plane is left unchanged.
    if (plane == nullptr || plane->mPicture < 0)
        return 0;
    plane->AddPictureCels();
    return 1;
}
