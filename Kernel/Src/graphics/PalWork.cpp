/*
 * Builds the palette of a frame in stages and passes it to the hardware. Submitted palettes are
 * merged into mSource; UpdateForFrame derives mNext from it by vary, cycles and fades, and
 * UpdateHardware then copies mNext to mCurrent and sends it if they differed or a submit was
 * forced. The timed effects keep the tick of their last step and catch up when a frame is built,
 * so nothing moves between frames. mCycleMap marks the colours owned by a cycle, which keeps
 * cycles from overlapping. A saved game holds mSource and the effects' state but not mNext, which
 * the next frame builds anew.
 */
#include "PalWork.h"

#include "HardwarePalette.h"
#include "KernelErrorMgr.h"
#include "PaletteHost.h"
#include "RemapMgr.h"
#include "SaveStream.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t Now() {
    return GetPaletteHost().Ticks();
}

// Mathematical modulo (0 .. count-1) for any value.
int32_t Wrap(int64_t value, int32_t count) {
    // The % operator keeps the sign of the value, so a negative remainder is lifted by count: -1
    // over 8 colours gives 7. The count must be above 0.
    int64_t m = value % count;
    return static_cast<int32_t>(m < 0 ? m + count : m);
}

// Works in 64 bits because the lowest 32-bit value has no positive counterpart; that value is
// capped at INT32_MAX.
int32_t Magnitude(int64_t value) {
    int64_t m = value < 0 ? -value : value;
    return static_cast<int32_t>(std::min<int64_t>(m, INT32_MAX));
}

} // namespace

PalWork::PalWork() {
    // 100 percent leaves a colour as it is, and ApplyFades skips such entries.
    for (int32_t& f : mFade)
        f = 100;
    PaletteHost& host = GetPaletteHost();
    // The configured brightness counts from 1; 0 switches the correction off.
    SetBrightnessLevel(host.ConfigInt("brightness", 0, 0) - 1);
    uint8_t* image = nullptr;
    size_t size = 0;
    if (!host.GetPaletteResource(kStartPalette, &image, &size)) {
        KernelErrorMgr::Alert("Palette resource %d not found", kStartPalette);
        return;
    }
    PaletteData data(image, size);
    // Damage is reported but does not stop the start: whatever the data yields is still submitted.
    if (data.Damage() != nullptr)
        KernelErrorMgr::Alert("Palette resource %d is damaged: %s", kStartPalette, data.Damage());
    SubmitPaletteData(data);
}

PalWork::~PalWork() {
    FreeCycles();
    FreeVaryPalettes();
}

// Leaves mCycleMap alone. CycleOffAll clears the map itself, and SaveRestore relies on it being
// kept.
void PalWork::FreeCycles() {
    for (PalCycle*& c : mCycles) {
        delete c;
        c = nullptr;
    }
}

void PalWork::FreeVaryPalettes() {
    delete mVaryStart;
    delete mVaryTarget;
    mVaryStart = mVaryTarget = nullptr;
}

void PalWork::SetBrightness(int level) {
    SetBrightnessLevel(level);
    // A brightness change leaves the palette entries equal, so without this flag UpdateHardware
    // would see no difference and send nothing.
    mForceSubmit = 1;
}

void PalWork::BrightnessOff() {
    SetBrightnessLevel(-1);
    mForceSubmit = 1;
}

// Must run before UpdateHardware, which makes mCurrent equal to mNext and so hides the change from
// the remap manager.
int PalWork::RemapPaletteCheck() {
    int changed = mNext != mCurrent ? 1 : 0;
    return gRemapMgr != nullptr ? gRemapMgr->UpdatePalette(changed) : 0;
}

// The order matters: ApplyVary rewrites all 256 entries of mNext from the source or vary palettes,
// which removes the last frame's rotation and fading. Cycles then rotate the fresh colours and
// fades scale the result; without the full rewrite both would pile up from frame to frame.
int PalWork::UpdateForFrame() {
    ApplyVary();
    ApplyCycles();
    ApplyFades();
    // Closes the batch of merges: the next MergeSource compares again and can raise the version.
    mChanged = 0;
    return RemapPaletteCheck();
}

int PalWork::UpdateWithoutEffects() {
    mNext = mSource;
    mChanged = 0;
    return RemapPaletteCheck();
}

// Returns 1 when the merge changed nothing, otherwise 0. Once a change is noted, further merges
// before the next frame skip the comparison and return 0, so a batch of changes raises mVersion
// once.
int PalWork::MergeSource(const Palette& palette) {
    if (mChanged) {
        mSource.Merge(palette);
        return 0;
    }
    Palette before = mSource;
    mSource.Merge(palette);
    if (mSource == before)
        return 1;
    ++mVersion;
    mChanged = 1;
    return 0;
}

// The stamp records the version at which this data was last merged. While it still matches, the
// merge is skipped and 1 is returned, as for an unchanged palette.
int PalWork::SubmitPaletteData(PaletteData& data) {
    if (static_cast<uint32_t>(mVersion) == data.Stamp())
        return 1;
    int unchanged = MergeSource(Palette(data));
    data.SetStamp(static_cast<uint32_t>(mVersion));
    return unchanged;
}

int PalWork::UpdateHardware(HardwarePalette& hardware) {
    bool changed = mNext != mCurrent;
    if (changed)
        mCurrent = mNext;
    if (!changed && !mForceSubmit)
        return 0;
    mForceSubmit = 0;
    hardware.SetHardwareColors(mCurrent);
    return 1;
}

// Cycles.

PalCycle* PalWork::FindCycle(int first) const {
    for (PalCycle* c : mCycles)
        if (c != nullptr && c->first == first)
            return c;
    return nullptr;
}

void PalWork::ClearCycleMap(const PalCycle& cycle) {
    for (int i = 0; i < cycle.count; ++i)
        mCycleMap[cycle.first + i] = 0;
}

// Starts a cycle over the colours first to last, both included, or restarts the one that begins at
// first. A negative direction runs it backwards. A delay of 0 gives a cycle that ApplyCycles never
// steps, so it moves through DoCycle.
void PalWork::CycleStart(int first, int last, int direction, int delay) {
    first = std::clamp(first, 0, 255);
    last = std::clamp(last, 0, 255);
    if (last < first)
        return; // an empty or reversed range is refused
    uint32_t now = Now();
    PalCycle* cycle = FindCycle(first);
    if (cycle != nullptr) {
        // The old range is released first; otherwise the restarted cycle would intersect itself in
        // the check below.
        ClearCycleMap(*cycle);
    } else {
        for (PalCycle*& place : mCycles) {
            if (place == nullptr) {
                cycle = place = new ("Palmgr", __LINE__) PalCycle;
                break;
            }
        }
    }
    if (cycle == nullptr) {
        // Every place is taken: replace the cycle that stepped most recently.
        for (PalCycle* c : mCycles)
            if (cycle == nullptr || now - static_cast<uint32_t>(c->lastTick) <
                                        now - static_cast<uint32_t>(cycle->lastTick))
                cycle = c;
        ClearCycleMap(*cycle);
    }
    cycle->first = first;
    cycle->count = last - first + 1;
    cycle->position = 0;
    cycle->forward = direction >= 0 ? 1 : 0;
    cycle->lastTick = static_cast<int32_t>(now);
    cycle->delay = Magnitude(delay);
    cycle->pauseCount = 0;
    // Claims the colours one by one; a colour that still belongs to another cycle is fatal.
    // Starting 10 to 15 while a cycle covers 15 to 20 fails at 15.
    for (int c = first; c <= last; ++c) {
        if (mCycleMap[c] != 0)
            KernelErrorMgr::FatalAt("Palmgr", __LINE__, "cycles intersect");
        mCycleMap[c] = 1;
    }
}

// Steps a cycle by hand, even a paused one. The tick is renewed, so the next timed step comes a
// full delay later.
void PalWork::DoCycle(int first, int steps) {
    PalCycle* c = FindCycle(first);
    if (c == nullptr)
        return;
    c->lastTick = static_cast<int32_t>(Now());
    if (c->forward)
        c->position = Wrap(static_cast<int64_t>(c->position) + steps, c->count);
    else
        c->position =
            Wrap(static_cast<int64_t>(c->position) + c->count - Wrap(steps, c->count), c->count);
}

// Pauses nest: a cycle paused twice needs two resumes before it steps again.
void PalWork::CyclePause(int first) {
    if (PalCycle* c = FindCycle(first))
        ++c->pauseCount;
}

void PalWork::CycleResume(int first) {
    if (PalCycle* c = FindCycle(first)) {
        if (c->pauseCount > 0)
            --c->pauseCount;
        // Restarting the clock keeps the paused time from being caught up as a burst of steps.
        c->lastTick = static_cast<int32_t>(Now());
    }
}

void PalWork::CyclePauseAll() {
    for (PalCycle* c : mCycles)
        if (c != nullptr)
            c->position = c->first;
    for (PalCycle* c : mCycles) {
        if (c == nullptr)
            continue;
        c->position = Wrap(static_cast<int64_t>(c->position) + 1, c->count);
        RotateCycle(*c);
    }
    for (PalCycle* c : mCycles)
        if (c != nullptr)
            ++c->pauseCount;
}

void PalWork::CycleResumeAll() {
    uint32_t now = Now();
    for (PalCycle* c : mCycles) {
        if (c == nullptr)
            continue;
        if (c->pauseCount > 0)
            --c->pauseCount;
        c->lastTick = static_cast<int32_t>(now);
    }
}

void PalWork::CycleOff(int first) {
    for (PalCycle*& c : mCycles) {
        if (c != nullptr && c->first == first) {
            // Must come before the delete, since the range to clear is read from the cycle.
            ClearCycleMap(*c);
            delete c;
            c = nullptr;
            return;
        }
    }
}

void PalWork::CycleOffAll() {
    FreeCycles();
    std::memset(mCycleMap, 0, sizeof(mCycleMap));
}

// Entry i takes the colour found position places further on, wrapping at the end: with 4 colours
// at position 1, the first shows the second and the last shows the first. The copy is needed
// because the rotation writes over its own source. The position is absolute, so mNext must hold
// unrotated colours.
void PalWork::RotateCycle(const PalCycle& cycle) {
    PalColor copy[256];
    std::memcpy(copy, &mNext[cycle.first], sizeof(PalColor) * cycle.count);
    for (int i = 0; i < cycle.count; ++i)
        mNext[cycle.first + i] = copy[(i + cycle.position) % cycle.count];
}

void PalWork::ApplyCycles() {
    uint32_t now = Now();
    for (PalCycle* c : mCycles) {
        if (c == nullptr)
            continue;
        uint32_t last = static_cast<uint32_t>(c->lastTick);
        uint32_t delay = static_cast<uint32_t>(c->delay);
        if (delay != 0 && c->pauseCount == 0 && now > last + delay) {
            // Every whole delay past the last step is one step.
            uint32_t steps = (now - last - 1) / delay;
            c->lastTick = static_cast<int32_t>(last + steps * delay);
            int64_t moved = c->forward ? static_cast<int64_t>(steps) : -static_cast<int64_t>(steps);
            c->position = Wrap(c->position + moved, c->count);
        }
        // Paused and waiting cycles are rotated too, because mNext was rebuilt unrotated for this
        // frame.
        RotateCycle(*c);
    }
}

// Vary.

void PalWork::VarySetTarget(const Palette& palette) {
    delete mVaryTarget;
    mVaryTarget = new ("Palmgr", __LINE__) Palette(palette);
}

void PalWork::VarySetStart(const Palette& palette) {
    delete mVaryStart;
    mVaryStart = new ("Palmgr", __LINE__) Palette(palette);
}

void PalWork::VaryMergeTarget(const Palette& palette) {
    if (mVaryTarget != nullptr)
        mVaryTarget->Merge(palette);
    else
        mVaryTarget = new ("Palmgr", __LINE__) Palette(palette);
}

void PalWork::VaryMergeStart(const Palette& palette) {
    if (mVaryStart != nullptr)
        mVaryStart->Merge(palette);
    else
        mVaryStart = new ("Palmgr", __LINE__) Palette(palette);
}

// ticks per one-percent step over the difference; a negative time counts as its length.
void PalWork::ApplyStepRule(int ticks, int difference) {
    // The difference must not be 0; both callers check that. Going from 20 to 50 percent in 300
    // ticks gives 10 ticks a step, and from 50 to 20 gives -10, whose sign becomes the direction.
    // With 20 ticks over 30 percent the quotient is 0, and the vary jumps to its target.
    int32_t step = static_cast<int32_t>(Magnitude(ticks) / difference);
    if (step < 0) {
        mVaryDirection = -1;
        mVaryStepTicks = -step;
    } else if (step == 0) {
        mVaryPercent = mVaryTargetPercent;
        mVaryDirection = 0;
    } else {
        mVaryDirection = 1;
        mVaryStepTicks = step;
    }
}

void PalWork::ApplyVaryTiming(int percent, int ticks) {
    if (ticks == 0) {
        mVaryTargetPercent = mVaryPercent = percent;
        mVaryDirection = 0;
        return;
    }
    mVaryTargetPercent = percent;
    if (percent == mVaryPercent)
        mVaryDirection = 0;
    else
        ApplyStepRule(ticks, percent - mVaryPercent);
}

// The target is installed first because VarySetPercent sets the timing only when there is one. The
// present percentage is kept as the starting point.
void PalWork::VaryStart(const Palette& target, int percent, int ticks, int first, int last) {
    VarySetTarget(target);
    VarySetPercent(percent, ticks, first, last);
}

// A negative first or last leaves that bound of the colour range unchanged.
void PalWork::VarySetPercent(int percent, int ticks, int first, int last) {
    if (mVaryTarget != nullptr) {
        mVaryLastTick = static_cast<int32_t>(Now());
        ApplyVaryTiming(percent, ticks);
    }
    if (first >= 0)
        mVaryFirst = first;
    if (last >= 0)
        mVaryLast = last;
}

// Spreads the remaining distance over the new time, counted from now; a time of 0 finishes the
// vary at once.
void PalWork::VarySetTime(int ticks) {
    if (mVaryTarget == nullptr)
        return;
    mVaryLastTick = static_cast<int32_t>(Now());
    if (ticks != 0 && mVaryTargetPercent != mVaryPercent) {
        ApplyStepRule(ticks, mVaryTargetPercent - mVaryPercent);
    } else {
        mVaryPercent = mVaryTargetPercent;
        mVaryDirection = 0;
    }
}

// The sign tells the direction: -30 means 30 percent and falling.
int PalWork::VaryGetPercent() const {
    return mVaryDirection < 0 ? -mVaryPercent : mVaryPercent;
}

void PalWork::VaryPause() {
    mVaryDirection = 0;
    ++mVaryPauseCount;
}

void PalWork::VaryResume() {
    if (mVaryPauseCount > 0)
        --mVaryPauseCount;
    if (mVaryTarget == nullptr || mVaryPauseCount != 0)
        return;
    // VaryPause has cleared the direction, so it is found again from which side of the target the
    // percentage stands on. The step length survived the pause.
    if (mVaryPercent != mVaryTargetPercent && mVaryStepTicks != 0)
        mVaryDirection = mVaryTargetPercent > mVaryPercent ? 1 : -1;
    else
        mVaryPercent = mVaryTargetPercent;
}

void PalWork::VaryKill() {
    mVaryPauseCount = mVaryTargetPercent = mVaryPercent = mVaryFirst = mVaryDirection = 0;
    mVaryLast = 255;
    FreeVaryPalettes();
}

void PalWork::ApplyVary() {
    uint32_t now = Now();
    int32_t elapsed = static_cast<int32_t>(now - static_cast<uint32_t>(mVaryLastTick));
    while (elapsed > mVaryStepTicks && mVaryDirection != 0) {
        if (mVaryStepTicks <= 0) {
            // No step length (only a damaged restore gives one): the vary ends at once.
            mVaryPercent = mVaryTargetPercent;
            mVaryDirection = 0;
            break;
        }
        // Advances by one step length and not to the present, so a late frame catches up without
        // losing ticks: with a step of 10, last tick 100 and now 125, two steps are made and 5
        // ticks remain.
        mVaryLastTick = static_cast<int32_t>(static_cast<uint32_t>(mVaryLastTick) +
                                             static_cast<uint32_t>(mVaryStepTicks));
        // The direction is cleared one step length after the target is reached, and the addition
        // below then adds 0, so the percentage does not overshoot.
        if (mVaryPercent == mVaryTargetPercent)
            mVaryDirection = 0;
        mVaryPercent += mVaryDirection;
        elapsed = static_cast<int32_t>(Now() - static_cast<uint32_t>(mVaryLastTick));
    }
    if (mVaryPercent != 0 && mVaryTarget != nullptr) {
        for (int i = 0; i < 256; ++i) {
            if (i < mVaryFirst || i > mVaryLast) {
                mNext[i] = mSource[i];
                continue;
            }
            const PalColor& s = mVaryStart != nullptr ? (*mVaryStart)[i] : mSource[i];
            const PalColor& t = (*mVaryTarget)[i];
            auto blend = [this](int from, int to) {
                // At 25 percent, 100 towards 200 gives 100 + 100 * 25 / 100 = 125. The 64-bit
                // product cannot overflow.
                return static_cast<uint8_t>(from +
                                            static_cast<int64_t>(to - from) * mVaryPercent / 100);
            };
            mNext[i] = PalColor{blend(s.r, t.r), blend(s.g, t.g), blend(s.b, t.b), s.used};
        }
        return;
    }
    // At 0 percent or without a target, the start palette is shown inside the range if there is
    // one, otherwise the source.
    for (int i = 0; i < 256; ++i)
        mNext[i] = mVaryStart != nullptr && i >= mVaryFirst && i <= mVaryLast ? (*mVaryStart)[i]
                                                                              : mSource[i];
}

// Fades.

void PalWork::SetFade(int percent, int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, 255);
    for (int i = first; i <= last; ++i)
        mFade[i] = percent;
}

void PalWork::ResetFade() {
    for (int32_t& f : mFade)
        f = 100;
}

void PalWork::ApplyFades() {
    for (int i = 0; i < 256; ++i) {
        if (mFade[i] == 100)
            continue;
        uint32_t f = static_cast<uint32_t>(mFade[i]);
        auto fade = [f](uint8_t v) {
            // Values above 100 brighten up to the limit: 200 at 50 percent gives 100, and at 150
            // percent 300 is capped to 255.
            return static_cast<uint8_t>(std::min<uint32_t>(255, v * f / 100));
        };
        PalColor& c = mNext[i];
        c.r = fade(c.r);
        c.g = fade(c.g);
        c.b = fade(c.b);
    }
}

// Save and restore.

void PalWork::BeginSaveRestore(SaveStream*, int saving) {
    if (saving)
        return;
    FreeCycles();
    FreeVaryPalettes();
}

void PalWork::SaveRestore(SaveStream* stream, int saving) {
    // A new version makes palette data stamped before the restore count as not yet merged.
    if (!saving)
        ++mVersion;
    for (int32_t* field : {&mVaryDirection, &mVaryPercent, &mVaryTargetPercent, &mVaryFirst,
                           &mVaryLast, &mVaryPauseCount, &mChanged, &mVaryStepTicks})
        stream->SaveRestoreInt(field, saving);
    for (int32_t& f : mFade)
        stream->SaveRestoreInt(&f, saving);
    stream->SaveRestore(mCycleMap, sizeof(mCycleMap), saving);
    stream->SaveRestoreInt(&mVaryLastTick, saving);

    if (!saving) {
        // The map has just been read from the stream, so FreeCycles is right here and CycleOffAll
        // would wipe it.
        FreeCycles();
        FreeVaryPalettes();
    }
    int32_t cycles = 0;
    for (PalCycle* c : mCycles)
        cycles += c != nullptr ? 1 : 0;
    stream->SaveRestoreInt(&cycles, saving);
    if (!saving && (cycles < 0 || cycles > kCycles))
        KernelErrorMgr::Fatal("Damaged saved game: %d palette cycles", cycles);
    // Saving skips empty places and writes the cycles without gaps; restoring fills the places
    // from 0, so a cycle may change its place.
    for (int place = 0, done = 0; place < kCycles && done < cycles; ++place) {
        if (!saving)
            mCycles[place] = new ("Palmgr", __LINE__) PalCycle;
        PalCycle* c = mCycles[place];
        if (c == nullptr)
            continue;
        for (int32_t* field : {&c->first, &c->count, &c->position, &c->forward, &c->lastTick,
                               &c->delay, &c->pauseCount})
            stream->SaveRestoreInt(field, saving);
        // RotateCycle indexes mNext and its 256-entry copy with these numbers, so a range or
        // position outside them is refused here.
        if (!saving && (c->first < 0 || c->count < 1 || c->first + c->count > 256 ||
                        c->position < 0 || c->position >= c->count))
            KernelErrorMgr::Fatal("Damaged saved game: palette cycle from %d over %d colours",
                                  c->first, c->count);
        ++done;
    }

    // These flags go ahead of the palettes so that a restore knows which colour blocks follow and
    // can create the palettes before filling them.
    int32_t hasTarget = mVaryTarget != nullptr ? 1 : 0;
    int32_t hasStart = mVaryStart != nullptr ? 1 : 0;
    stream->SaveRestoreInt(&hasTarget, saving);
    stream->SaveRestoreInt(&hasStart, saving);
    stream->SaveRestore(mSource.Colors(), sizeof(Palette), saving);
    if (!saving) {
        // Replaces the value read above: the source counts as changed until the next frame is
        // built.
        mChanged = 1;
        ++mVersion;
        if (hasTarget == 1)
            mVaryTarget = new ("Palmgr", __LINE__) Palette;
        if (hasStart == 1)
            mVaryStart = new ("Palmgr", __LINE__) Palette;
    }
    if (mVaryTarget != nullptr)
        stream->SaveRestore(mVaryTarget->Colors(), sizeof(Palette), saving);
    if (mVaryStart != nullptr)
        stream->SaveRestore(mVaryStart->Colors(), sizeof(Palette), saving);
}
