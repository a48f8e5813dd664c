// The palette manager: owns the palette the game asks for (source), composes the palette
// shown each frame (cycles, vary, fades) and hands it to the hardware palette when it
// changed. One exists per process (gPaletteMgr): WinPalMgrTrue on a true-colour display,
// WinPalMgr on a 256-colour one.
#pragma once

#include "HardwarePalette.h"
#include "KernelObject.h"
#include "SaveSection.h"

#include <cstdint>

class Palette;
class PaletteData;

// Callers work through this interface and need not know which display kind is in use. Everything
// that changes colours is pure virtual, so a concrete manager must supply it all, directly or
// through WinPalMgrBase.
class PaletteMgr : public KernelObject {
public:
    // The three getters return references to live palettes, not snapshots. Copy the palette if its
    // colours must survive the next update.
    virtual const Palette& GetCurrent() = 0;
    virtual const Palette& GetSource() = 0;
    virtual const Palette& GetNext() = 0;
    virtual void SetBrightness(int level) = 0;
    virtual void BrightnessOff() = 0;
    virtual const uint8_t* GetCycleMap() = 0;
    virtual int UpdateForFrame() = 0;
    virtual int UpdateWithoutEffects() = 0;
    // Like SubmitPaletteData, returns 1 when source stayed as it was, so the result is the reverse
    // of a changed flag.
    virtual int MergeSource(const Palette& palette) = 0;
    virtual int SubmitPaletteData(PaletteData& data) = 0;
    // The first colour is also the cycle's key: the later calls for a single cycle name it by that
    // number. A delay of 0 means time never steps it, leaving DoCycle to move it.
    virtual void CycleStart(int first, int last, int direction, int delay) = 0;
    virtual void DoCycle(int first, int steps) = 0;
    virtual void CycleResume(int first) = 0;
    virtual void CyclePause(int first) = 0;
    virtual void CycleResumeAll() = 0;
    virtual void CyclePauseAll() = 0;
    virtual void CycleOff(int first) = 0;
    virtual void CycleOffAll() = 0;
    virtual void VarySetTarget(const Palette& palette) = 0;
    virtual void VaryMergeTarget(const Palette& palette) = 0;
    virtual void VarySetStart(const Palette& palette) = 0;
    virtual void VaryMergeStart(const Palette& palette) = 0;
    virtual void VaryStart(const Palette& target, int percent, int ticks, int first, int last) = 0;
    virtual void VarySetPercent(int percent, int ticks, int first, int last) = 0;
    virtual void VarySetTime(int ticks) = 0;
    virtual int VaryGetPercent() = 0;
    virtual void VaryKill() = 0;
    virtual void VaryResume() = 0;
    virtual void VaryPause() = 0;
    virtual void SetFade(int percent, int first, int last) = 0;
    virtual void ResetFade() = 0;
    // Returns 1 when the palette was handed over and 0 when nothing had changed and no submit was
    // forced.
    virtual int UpdateHardware() = 0;
    virtual void Realize(int screen) = 0;

private:
    // Gives every palette manager its place in the save sections. It is built before the derived
    // manager exists, so during construction the pointer may be stored, but no virtual call
    // through it can reach a derived override.
    SaveSectionEntry mSaveSection{SaveSection::Palette, this};
};

// A declaration is enough because the class below only returns a reference, which keeps the
// working state's layout out of this header.
class PalWork;

// The managers that reach a hardware palette object. Every palette operation forwards
// to the manager's PalWork.
class WinPalMgrBase : public PaletteMgr {
public:
    void BeginSaveRestore(SaveStream* stream, int saving) override;
    void SaveRestore(SaveStream* stream, int saving) override;

    const Palette& GetCurrent() override;
    const Palette& GetSource() override;
    const Palette& GetNext() override;
    void SetBrightness(int level) override;
    void BrightnessOff() override;
    const uint8_t* GetCycleMap() override;
    int UpdateForFrame() override;
    int UpdateWithoutEffects() override;
    int MergeSource(const Palette& palette) override;
    int SubmitPaletteData(PaletteData& data) override;
    void CycleStart(int first, int last, int direction, int delay) override;
    void DoCycle(int first, int steps) override;
    void CycleResume(int first) override;
    void CyclePause(int first) override;
    void CycleResumeAll() override;
    void CyclePauseAll() override;
    void CycleOff(int first) override;
    void CycleOffAll() override;
    void VarySetTarget(const Palette& palette) override;
    void VaryMergeTarget(const Palette& palette) override;
    void VarySetStart(const Palette& palette) override;
    void VaryMergeStart(const Palette& palette) override;
    void VaryStart(const Palette& target, int percent, int ticks, int first, int last) override;
    void VarySetPercent(int percent, int ticks, int first, int last) override;
    void VarySetTime(int ticks) override;
    int VaryGetPercent() override;
    void VaryKill() override;
    void VaryResume() override;
    void VaryPause() override;
    void SetFade(int percent, int first, int last) override;
    void ResetFade() override;
    // Takes no argument, unlike the PalWork method of the same name, which must be given the
    // hardware object; the base has both at hand through Work() and Hardware().
    int UpdateHardware() override;
    void Realize(int screen) override;

    // These three are not part of PaletteMgr, so a caller needs a WinPalMgrBase to reach them.
    virtual void AddBitmap(DibHeader* info, HDC dc);
    virtual void DeleteBitmap(DibHeader* info, HDC dc);
    virtual void SetHardwareColors(const Palette& palette);

    // The working state and the hardware object of the concrete manager.
    virtual PalWork& Work() = 0;
    // The base holds neither object itself, so nothing that uses Work() or Hardware() may run in
    // its constructor or destructor.
    virtual HardwarePalette& Hardware() = 0;
};
