// The palette manager's working state: the source palette the game asked for, the palette
// composed from it for the coming frame (vary, cycles, fades) and the palette last handed
// to the hardware. Both palette managers do all their palette work here.
#pragma once

#include "Palette.h"
#include "TrackedAlloc.h"

#include <cstdint>

class HardwarePalette;
class PaletteData;
class SaveStream;

// One colour cycle: colours first .. first+count-1 rotate by position in the next palette.
struct PalCycle : public Tracked {
    int32_t first = 0;
    int32_t count = 0;
    int32_t position = 0; // 0 .. count-1
    int32_t forward = 1;
    int32_t lastTick = 0;
    int32_t delay = 0; // ticks between steps; 0 = never steps by time
    int32_t pauseCount = 0;
};

class PalWork : public Tracked {
public:
    static constexpr int kCycles = 10;
    // The start palette of the game.
    static constexpr int kStartPalette = 999;

    // Sets the brightness level from the configuration and submits palette 999.
    PalWork();
    virtual ~PalWork();
    PalWork(const PalWork&) = delete;
    PalWork& operator=(const PalWork&) = delete;

    const Palette& GetCurrent() const { return mCurrent; }
    const Palette& GetSource() const { return mSource; }
    const Palette& GetNext() const { return mNext; }
    const uint8_t* GetCycleMap() const { return mCycleMap; }

    void SetBrightness(int level);
    void BrightnessOff();

    int UpdateForFrame();
    int UpdateWithoutEffects();
    // Merges the palette's used entries into source; 1 when source stayed as it was.
    int MergeSource(const Palette& palette);
    // Merges a stored image unless it was merged at this version, then stamps it; 1 when
    // source stayed as it was.
    int SubmitPaletteData(PaletteData& data);

    void CycleStart(int first, int last, int direction, int delay);
    void DoCycle(int first, int steps);
    void CycleResume(int first);
    void CyclePause(int first);
    void CycleResumeAll();
    void CyclePauseAll();
    void CycleOff(int first);
    void CycleOffAll();

    void VarySetTarget(const Palette& palette);
    void VaryMergeTarget(const Palette& palette);
    void VarySetStart(const Palette& palette);
    void VaryMergeStart(const Palette& palette);
    void VaryStart(const Palette& target, int percent, int ticks, int first, int last);
    void VarySetPercent(int percent, int ticks, int first, int last);
    void VarySetTime(int ticks);
    int VaryGetPercent() const;
    void VaryKill();
    void VaryResume();
    void VaryPause();

    void SetFade(int percent, int first, int last);
    void ResetFade();

    // Hands current to the hardware when it changed or a submit is forced; 1 when it did.
    int UpdateHardware(HardwarePalette& hardware);

    void BeginSaveRestore(SaveStream* stream, int saving);
    void SaveRestore(SaveStream* stream, int saving);

    // State for inspection.
    const PalCycle* Cycle(int place) const { return mCycles[place]; }
    int VaryDirection() const { return mVaryDirection; }
    int VaryPercent() const { return mVaryPercent; }
    int VaryTargetPercent() const { return mVaryTargetPercent; }
    int VaryStepTicks() const { return mVaryStepTicks; }
    int VaryFirst() const { return mVaryFirst; }
    int VaryLast() const { return mVaryLast; }
    const Palette* VaryStartPalette() const { return mVaryStart; }
    const Palette* VaryTargetPalette() const { return mVaryTarget; }
    int Fade(int color) const { return mFade[color]; }
    int Version() const { return mVersion; }
    int Changed() const { return mChanged; }
    int ForceSubmit() const { return mForceSubmit; }

protected:
    virtual void ApplyCycles();
    virtual void ApplyVary();
    virtual void ApplyFades();

private:
    PalCycle* FindCycle(int first) const;
    void ClearCycleMap(const PalCycle& cycle);
    void FreeCycles();
    void FreeVaryPalettes();
    void RotateCycle(const PalCycle& cycle);
    void ApplyVaryTiming(int percent, int ticks);
    void ApplyStepRule(int ticks, int difference);
    int RemapPaletteCheck();

    Palette mCurrent;
    Palette mNext;
    PalCycle* mCycles[kCycles] = {};
    int32_t mVaryDirection = 0;
    int32_t mVaryPercent = 0;
    int32_t mVaryTargetPercent = 0;
    int32_t mVaryFirst = 0;
    int32_t mVaryLast = 255;
    int32_t mVaryPauseCount = 0;
    int32_t mVaryStepTicks = 0;
    int32_t mVaryLastTick = 0;
    Palette mSource;
    int32_t mForceSubmit = 0;
    int32_t mFade[256];
    int32_t mVersion = 1;
    int32_t mChanged = 0;
    uint8_t mCycleMap[256] = {};
    Palette* mVaryStart = nullptr;
    Palette* mVaryTarget = nullptr;
};
