// Plane, screen-item, bitmap, text, palette, remap, robot and movie operations. Those that
// are one call of a graphics manager forward to it; the others are not wired to their
// managers yet and answer 0 (null, nothing) without changing anything.
#include "GraphicsMgr.h"
#include "KernelErrorMgr.h"
#include "KernelInterface.h"
#include "MemoryMgr.h"
#include "MulGraphMgr.h"
#include "PaletteMgr.h"
#include "Plane.h"
#include "PlaneScroll.h"
#include "Polygon.h"
#include "ScreenItem.h"
#include "ShowStyle.h"
#include "Singletons.h"
#include "TextMgr.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

constexpr int32_t kTicksPerSecond = 60;
constexpr int32_t kMainScreen = 0;
constexpr int32_t kMaxPolygonPoints = 0x7FFF;

enum RobotStatus : int32_t { kRobotNone = 0, kRobotPlaying = 1, kRobotAtEnd = 2, kRobotPaused = 3 };

int32_t RobotStatusNow() {
    return gGraphMgr != nullptr ? gGraphMgr->GetRobotStatus() : kRobotNone;
}

// The plane when a screen holds it.
bool Held(const Plane* plane) {
    return plane != nullptr && gGraphMgr != nullptr && gGraphMgr->FindPlaneScreen(plane->mId) >= 0;
}

[[noreturn]] void DuckUnsupported() {
    KernelErrorMgr::Fatal("Duck not supported!");
}

} // namespace

// ---- Screen items, lines, polygons.

int32_t KernelInterface::GetNowSeenRect(Plane* plane, ScreenItem* item, Qel_Rect* rect) {
    ScreenItem* found = nullptr;
    if (plane == nullptr || item == nullptr || rect == nullptr || gGraphMgr == nullptr ||
        !gGraphMgr->FindScreenItem(plane->mId, item->mId, &found))
        return 0;
    gGraphMgr->GetScreenItemRect(plane->mId, item->mId, *rect);
    return 1;
}
int32_t KernelInterface::NumLoops(int32_t) {
    return 0;
}
int32_t KernelInterface::NumCels(int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::CelWide(int32_t, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::CelHigh(int32_t, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::GetHighPlanePri() {
    return gGraphMgr != nullptr ? gGraphMgr->GetHighPlanePri(kMainScreen) : 0;
}
int32_t KernelInterface::GetHighItemPri(Plane* plane) {
    return Held(plane) ? gGraphMgr->TopScreenItem(plane->mId) : 0;
}
int32_t KernelInterface::IsOnMe(Qel_Point*, Plane*, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::AddScreenItem(ScreenItem* item) {
    if (item == nullptr || gGraphMgr == nullptr)
        return 0;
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
int32_t KernelInterface::AddLine(Plane*, Qel_Point*, Qel_Point*, int32_t, int32_t, int32_t, int32_t,
                                 int32_t) {
    return 0;
}
int32_t KernelInterface::DeleteLine(Plane*, int32_t) {
    return 0;
}
int32_t KernelInterface::UpdateLine(Plane*, int32_t, Qel_Point*, Qel_Point*, int32_t, int32_t,
                                    int32_t, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::AddPolygon(Plane*, const int32_t*, int32_t, int32_t, int32_t, int32_t,
                                    int32_t, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::DeletePolygon(Plane*, int32_t) {
    return 0;
}
int32_t KernelInterface::UpdatePolygon(Plane*, int32_t, const int32_t*, int32_t, int32_t, int32_t,
                                       int32_t, int32_t, int32_t, int32_t) {
    return 0;
}

// ---- Bitmaps (not wired but for the release of a bitmap block).

MemHandle KernelInterface::BitmapCreate(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                        int32_t) {
    return MemHandle();
}
MemHandle KernelInterface::BitmapCreateFromView(int32_t, int32_t, int32_t, int32_t, int32_t,
                                                int32_t, const uint8_t*) {
    return MemHandle();
}
int32_t KernelInterface::BitmapDispose(MemHandle bitmap) {
    if (IsValidHandle(bitmap.Number()) == 0)
        return 0;
    gMemoryMgr->Free(bitmap.Number());
    return 1;
}
void KernelInterface::BitmapDrawLine(MemHandle*, int32_t, int32_t, int32_t, int32_t, int32_t,
                                     int32_t, int32_t) {}
void KernelInterface::BitmapDrawView(MemHandle*, int32_t, int32_t, int32_t, int32_t, int32_t,
                                     int32_t, int32_t) {}
void KernelInterface::BitmapDrawText(MemHandle*, const char*, int32_t, int32_t, int32_t, int32_t,
                                     int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                     int32_t) {}
void KernelInterface::BitmapFillRect(MemHandle*, Qel_Rect*, int32_t) {}
void KernelInterface::BitmapDrawBitmap(MemHandle*, MemHandle*, int32_t, int32_t, int32_t) {}
int32_t KernelInterface::BitmapInvertRect(MemHandle*, Qel_Rect*, int32_t, int32_t) {
    return 0;
}
void KernelInterface::BitmapSetOrigin(MemHandle*, int32_t, int32_t) {}
void KernelInterface::BitmapRemap(MemHandle*, const uint8_t*) {}
MemHandle KernelInterface::BitmapDuplicate(MemHandle*, int32_t, int32_t) {
    return MemHandle();
}
MemHandle KernelInterface::BitmapScale(MemHandle*, const int32_t*) {
    return MemHandle();
}
int32_t KernelInterface::BitmapGetByte(MemHandle*, int32_t) {
    return 0;
}
int32_t KernelInterface::BitmapGetPixel(MemHandle*, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::BitmapGetWidth(MemHandle*) {
    return 0;
}
int32_t KernelInterface::BitmapToClipboard(MemHandle*) {
    return 0;
}
MemHandle KernelInterface::BitmapReadBMP(MemHandle, int32_t, int32_t, int32_t, int32_t, int32_t) {
    return MemHandle();
}

// ---- Planes.

// One display step: a running transition takes the whole step; otherwise the scrolls move
// on and every changed screen is drawn.
int32_t KernelInterface::FrameOut(int32_t) {
    if (gGraphMgr == nullptr)
        return 0;
    if (ShowStylesPending())
        return ProcessShowStyles();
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
    gGraphMgr->DeletePlane(plane->mId);
    return 1;
}
int32_t KernelInterface::UpdatePlane(Plane* plane) {
    if (plane == nullptr || gGraphMgr == nullptr)
        return 0;
    gGraphMgr->UpdatePlane(plane);
    return 1;
}
void KernelInterface::AddPicAt(Plane*, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void KernelInterface::DeletePic(Plane*, int32_t) {}
int32_t KernelInterface::RepaintPlane(Plane*) {
    return 0;
}
void KernelInterface::SetShowStyle(int32_t planeId, int32_t style, int32_t seconds, int32_t colour,
                                   int32_t animate, int32_t frameOutNow, int32_t frameOutMode,
                                   const int32_t* fadeRanges, int32_t rangeCount,
                                   int32_t divisions) {
    if (gGraphMgr == nullptr || rangeCount < 0)
        return;
    ::SetShowStyle(planeId, style, seconds, colour, animate, frameOutNow, frameOutMode, fadeRanges,
                   fadeRanges != nullptr ? rangeCount : 0, divisions);
}
int32_t KernelInterface::ShowStylePercent(Plane* plane) {
    return plane != nullptr ? ::ShowStylePercent(plane->mId) : 0;
}
void KernelInterface::SetScroll(Plane* plane, int32_t stepX, int32_t stepY, int32_t newPicture,
                                int32_t animate, int32_t delay, int32_t mirror) {
    if (plane == nullptr || gGraphMgr == nullptr)
        return;
    ::SetScroll(plane->mId, stepX, stepY, newPicture, animate, delay, mirror);
}
void KernelInterface::MovePlaneItems(Plane* plane, int32_t dx, int32_t dy, int32_t movePictures) {
    if (!Held(plane))
        return;
    gGraphMgr->GetScreen(gGraphMgr->FindPlaneScreen(plane->mId))
        ->MovePlaneItems(plane->mId, dx, dy, movePictures);
}
int32_t KernelInterface::IsHiRes() {
    return 1;
}
int32_t KernelInterface::ObjectIntersect(ScreenItem*, Plane*, ScreenItem*, Plane*) {
    return 0;
}
void KernelInterface::BaseLineSpan(Qel_Rect*, int32_t, int32_t, int32_t, int32_t, int32_t) {}

// ---- Robot.

void KernelInterface::RobotInit(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
int32_t KernelInterface::RobotShowFrame(int32_t, int32_t, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::RobotGetFrameRect(Qel_Rect*) {
    return 0;
}
int32_t KernelInterface::RobotResume() {
    return 0;
}
int32_t KernelInterface::RobotPause() {
    return 0;
}
int32_t KernelInterface::RobotGetFrameNo() {
    return 0;
}
int32_t KernelInterface::RobotSetPri(int32_t) {
    return 0;
}
int32_t KernelInterface::RobotDoneYet() {
    return RobotStatusNow() == kRobotAtEnd ? 1 : 0;
}
int32_t KernelInterface::RobotIsPlaying() {
    return RobotStatusNow() != kRobotNone ? 1 : 0;
}
int32_t KernelInterface::RobotTerminate() {
    if (gGraphMgr != nullptr)
        gGraphMgr->TerminateRobot();
    return 0;
}
int32_t KernelInterface::RobotGetCue() {
    return 0;
}
int32_t KernelInterface::RobotIsPaused() {
    return RobotStatusNow() == kRobotPaused ? 1 : 0;
}

// ---- Text (not wired but for the text resolution).

int32_t KernelInterface::TextSize(Qel_Rect*, const char*, int32_t, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::TextSizeDefault(Qel_Rect*, const char*, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::TextWidth(const char*, int32_t) {
    return 0;
}
int32_t KernelInterface::TextToClipboard(const char*) {
    return 0;
}
int32_t KernelInterface::FontLineHeight(int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::FontSetResolution(int32_t xResolution, int32_t yResolution) {
    if (xResolution < 1 || yResolution < 1)
        return 0;
    return SetTextResolution(xResolution, yResolution);
}

// ---- Palettes and remapping.

Palette* KernelInterface::PaletteLoad(int32_t, Palette*) {
    return nullptr;
}
int32_t KernelInterface::PaletteSetFromResource(int32_t) {
    return 0;
}
int32_t KernelInterface::PaletteSetFade(int32_t, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::PaletteFindColor(int32_t, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::PaletteSetGamma(int32_t) {
    return 0;
}
int32_t KernelInterface::PalVaryStart(int32_t, int32_t, int32_t, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::PalVarySetPercent(int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::PalVaryGetPercent() {
    return gPaletteMgr != nullptr ? gPaletteMgr->VaryGetPercent() : 0;
}
int32_t KernelInterface::PalVarySetTime(int32_t seconds) {
    if (gPaletteMgr != nullptr && seconds >= 0)
        gPaletteMgr->VarySetTime(static_cast<int32_t>(
            std::min<int64_t>(static_cast<int64_t>(seconds) * kTicksPerSecond, INT32_MAX)));
    return 0;
}
int32_t KernelInterface::PalVaryKill() {
    if (gPaletteMgr != nullptr)
        gPaletteMgr->VaryKill();
    return 0;
}
int32_t KernelInterface::PalVaryMergeTarget(int32_t) {
    return 0;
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
int32_t KernelInterface::PalVarySetTarget(int32_t) {
    return 0;
}
int32_t KernelInterface::PalVarySetStart(int32_t) {
    return 0;
}
int32_t KernelInterface::PalVaryMergeStart(int32_t) {
    return 0;
}
int32_t KernelInterface::PalCycleStart(int32_t, int32_t, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::PalCycleDoCycle(int32_t, int32_t) {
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

void KernelInterface::CelRect(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, Qel_Rect*) {}
void KernelInterface::CelRectScaled(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                    int32_t, Qel_Rect*) {}
int32_t KernelInterface::CelInfoGetOriginX(int32_t, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::CelInfoGetOriginY(int32_t, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::CelInfoGetPixel(int32_t, int32_t, int32_t, int32_t, int32_t) {
    return 0;
}
void KernelInterface::MorphOn() {}
int32_t KernelInterface::SetHotRectanglesActive(int32_t flag) {
    if (gGraphMgr != nullptr)
        gGraphMgr->SetHotRectanglesActive(flag, kMainScreen);
    return 0;
}
int32_t KernelInterface::SetHotRectangles(Qel_Rect*, int32_t) {
    return 0;
}

// ---- The absent movie format ends the program.

void KernelInterface::DuckUnsupported1(int32_t, int32_t) {
    DuckUnsupported();
}
void KernelInterface::DuckUnsupported2(int32_t, int32_t, int32_t, int32_t, int32_t) {
    DuckUnsupported();
}
void KernelInterface::DuckUnsupported3(int32_t) {
    DuckUnsupported();
}
void KernelInterface::DuckUnsupported4(int32_t, int32_t, int32_t, int32_t, int32_t) {
    DuckUnsupported();
}
void KernelInterface::DuckUnsupported5(int32_t) {
    DuckUnsupported();
}
void KernelInterface::DuckUnsupported6(int32_t) {
    DuckUnsupported();
}
void KernelInterface::DuckUnsupported7() {
    DuckUnsupported();
}
void KernelInterface::DuckUnsupported8(int32_t) {
    DuckUnsupported();
}

// ---- VMD movies.

int32_t KernelInterface::VMDOpen(const char*, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::VMDInit(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::VMDPlay(int32_t, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::VMDStop() {
    return 0;
}
int32_t KernelInterface::VMDResume() {
    return 0;
}
int32_t KernelInterface::VMDClose() {
    return 0;
}
int32_t KernelInterface::VMDGetFrameCount() {
    return 0;
}
int32_t KernelInterface::VMDGetFrameNumber() {
    return 0;
}
int32_t KernelInterface::VMDGetStatus() {
    return 0;
}
int32_t KernelInterface::VMDGetFramesSkipped() {
    return 0;
}
void KernelInterface::VMDSetPalette() {}
int32_t KernelInterface::VMDRestrictPalette(int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::VMDShowCursor(int32_t) {
    return 0;
}
BlobList* KernelInterface::VMDInitBlobs() {
    return nullptr;
}
void KernelInterface::VMDStopBlobs() {}
int32_t KernelInterface::VMDAddBlob(int32_t, int32_t, int32_t, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::VMDDeleteBlob(int32_t) {
    return 0;
}
void KernelInterface::VMDBlackOut(int32_t, int32_t, int32_t, int32_t) {}
int32_t KernelInterface::VMDSetSkip(int32_t) {
    return 0;
}
int32_t KernelInterface::VMDGetWidth() {
    return 0;
}
int32_t KernelInterface::VMDGetHeight() {
    return 0;
}
MemHandle KernelInterface::VMDGetBitmap() {
    KernelErrorMgr::Alert("KernelInterface::VMDGetBitmap not supported");
    return MemHandle();
}
Plane* KernelInterface::VMDSetPlane(int32_t, Plane*) {
    return nullptr;
}
int32_t KernelInterface::VMDSetCachePercent(int32_t) {
    return 0;
}
void KernelInterface::VMDSetVisibleRect(int32_t, int32_t, int32_t, int32_t) {}
int32_t KernelInterface::VMDClearVisibleRect() {
    return 0;
}
int32_t KernelInterface::VMDSetFrameRate(int32_t) {
    return 0;
}

// ---- Polygons, planes and screen items made for the library.

// A point on an edge counts as inside.
int32_t KernelInterface::InPolygon(int32_t x, int32_t y, const int32_t* points, int32_t count) {
    if (points == nullptr || count < 1 || count > kMaxPolygonPoints)
        return 0;
    std::vector<PolyPoint> vertices(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        vertices[i] =
            PolyPoint{static_cast<int16_t>(points[2 * i]), static_cast<int16_t>(points[2 * i + 1])};
    return PointInPolygon(PolyPoint{static_cast<int16_t>(x), static_cast<int16_t>(y)}, vertices);
}
Plane* KernelInterface::NewPlane(int32_t, int32_t, Qel_Rect*, int32_t, int32_t, Qel_Point*, int32_t,
                                 int32_t) {
    return nullptr;
}
void KernelInterface::UpdatePlaneRect(Plane*) {}
ScreenItem* KernelInterface::NewScreenItem(Plane* plane, CelInfo* cel, Qel_Point position,
                                           ScaleInfo scale) {
    if (plane == nullptr || cel == nullptr)
        return nullptr;
    return new ("KernelInterface", __LINE__) ScreenItem(plane->mId, *cel, position, scale);
}
void KernelInterface::DestroyScreenItem(ScreenItem* item) {
    delete item;
}
int32_t KernelInterface::AddPictureCels(Plane*) {
    return 0;
}
int32_t KernelInterface::EditText(char*, int32_t, int32_t, int32_t, int32_t, int32_t, MemHandle*,
                                  int32_t, int32_t, int32_t, Plane*, int32_t, int32_t, int32_t,
                                  const char*, int32_t, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::InputText(char*, int32_t, const char*, int32_t) {
    return 0;
}

// ---- AVI movies.

int32_t KernelInterface::AVIOpen(int32_t, const char*) {
    return 0;
}
int32_t KernelInterface::AVIClose(int32_t) {
    return 0;
}
int32_t KernelInterface::AVIPut(int32_t, int32_t, int32_t, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::AVIPutDoubled(int32_t, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::AVIPlay(int32_t, int32_t, int32_t, int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::AVIStop(int32_t) {
    return 0;
}
int32_t KernelInterface::AVIPause(int32_t) {
    return 0;
}
int32_t KernelInterface::AVICue(int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::AVISeek(int32_t, int32_t) {
    return 0;
}
int32_t KernelInterface::AVIResume(int32_t) {
    return 0;
}
int32_t KernelInterface::AVISetPalette(int32_t) {
    return 0;
}
int32_t KernelInterface::AVIGetLength(int32_t) {
    return 0;
}
int32_t KernelInterface::AVIGetPosition(int32_t) {
    return 0;
}
int32_t KernelInterface::AVIGetState(int32_t) {
    return 0;
}
int32_t KernelInterface::AVIGetFramesSkipped(int32_t) {
    return 0;
}
int32_t KernelInterface::AVIWaitForEnd(int32_t) {
    return 0;
}
