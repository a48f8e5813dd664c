/*
 * Forwards each palette manager call to one of two objects: Work(), which takes the calls on
 * palettes, cycles, variations, fades and brightness, or Hardware(), which takes those that touch
 * the display. Both are virtual accessors, so the same bodies serve the manager with a logical
 * palette and the one with colour tables. UpdateHardware is where the two objects meet.
 */
#include "WinPalMgr.h"

// The palette is owned here through its base type, the type Hardware() hands out. WinPalMgrTrue
// holds its table as a plain member and needs no new or delete.
WinPalMgr::WinPalMgr() {
    mPalette = new ("Palmgr", __LINE__) WinPalette;
}

// Hardware() dereferences this pointer, so no hardware call may follow.
WinPalMgr::~WinPalMgr() {
    delete mPalette;
}

void WinPalMgrBase::BeginSaveRestore(SaveStream* stream, int saving) {
    Work().BeginSaveRestore(stream, saving);
}
void WinPalMgrBase::SaveRestore(SaveStream* stream, int saving) {
    Work().SaveRestore(stream, saving);
}

const Palette& WinPalMgrBase::GetCurrent() {
    return Work().GetCurrent();
}
const Palette& WinPalMgrBase::GetSource() {
    return Work().GetSource();
}
const Palette& WinPalMgrBase::GetNext() {
    return Work().GetNext();
}
void WinPalMgrBase::SetBrightness(int level) {
    Work().SetBrightness(level);
}
void WinPalMgrBase::BrightnessOff() {
    Work().BrightnessOff();
}
const uint8_t* WinPalMgrBase::GetCycleMap() {
    return Work().GetCycleMap();
}
int WinPalMgrBase::UpdateForFrame() {
    return Work().UpdateForFrame();
}
int WinPalMgrBase::UpdateWithoutEffects() {
    return Work().UpdateWithoutEffects();
}
int WinPalMgrBase::MergeSource(const Palette& palette) {
    return Work().MergeSource(palette);
}
int WinPalMgrBase::SubmitPaletteData(PaletteData& data) {
    return Work().SubmitPaletteData(data);
}
// DoCycle, CycleResume, CyclePause and CycleOff are given only the first colour, so a cycle is
// identified by where it starts.
void WinPalMgrBase::CycleStart(int first, int last, int direction, int delay) {
    Work().CycleStart(first, last, direction, delay);
}
void WinPalMgrBase::DoCycle(int first, int steps) {
    Work().DoCycle(first, steps);
}
void WinPalMgrBase::CycleResume(int first) {
    Work().CycleResume(first);
}
void WinPalMgrBase::CyclePause(int first) {
    Work().CyclePause(first);
}
void WinPalMgrBase::CycleResumeAll() {
    Work().CycleResumeAll();
}
void WinPalMgrBase::CyclePauseAll() {
    Work().CyclePauseAll();
}
void WinPalMgrBase::CycleOff(int first) {
    Work().CycleOff(first);
}
void WinPalMgrBase::CycleOffAll() {
    Work().CycleOffAll();
}
void WinPalMgrBase::VarySetTarget(const Palette& palette) {
    Work().VarySetTarget(palette);
}
void WinPalMgrBase::VaryMergeTarget(const Palette& palette) {
    Work().VaryMergeTarget(palette);
}
void WinPalMgrBase::VarySetStart(const Palette& palette) {
    Work().VarySetStart(palette);
}
void WinPalMgrBase::VaryMergeStart(const Palette& palette) {
    Work().VaryMergeStart(palette);
}
void WinPalMgrBase::VaryStart(const Palette& target, int percent, int ticks, int first, int last) {
    Work().VaryStart(target, percent, ticks, first, last);
}
void WinPalMgrBase::VarySetPercent(int percent, int ticks, int first, int last) {
    Work().VarySetPercent(percent, ticks, first, last);
}
void WinPalMgrBase::VarySetTime(int ticks) {
    Work().VarySetTime(ticks);
}
int WinPalMgrBase::VaryGetPercent() {
    return Work().VaryGetPercent();
}
void WinPalMgrBase::VaryKill() {
    Work().VaryKill();
}
void WinPalMgrBase::VaryResume() {
    Work().VaryResume();
}
void WinPalMgrBase::VaryPause() {
    Work().VaryPause();
}
void WinPalMgrBase::SetFade(int percent, int first, int last) {
    Work().SetFade(percent, first, last);
}
void WinPalMgrBase::ResetFade() {
    Work().ResetFade();
}
// The work object gets the hardware as an argument and holds no link to it in this class, which
// lets one PalWork type serve either display.
int WinPalMgrBase::UpdateHardware() {
    return Work().UpdateHardware(Hardware());
}
void WinPalMgrBase::Realize(int screen) {
    Hardware().Realize(screen);
}
// WinPalette ignores the header and counts registrations by context alone, so each call needs a
// matching DeleteBitmap with the same context.
void WinPalMgrBase::AddBitmap(DibHeader* info, HDC dc) {
    Hardware().AddBitmap(info, dc);
}
void WinPalMgrBase::DeleteBitmap(DibHeader* info, HDC dc) {
    Hardware().DeleteBitmap(info, dc);
}
void WinPalMgrBase::SetHardwareColors(const Palette& palette) {
    Hardware().SetHardwareColors(palette);
}
