// Remapping: colours 236 to 244 can be remap colours. A cel pixel of such a colour is not
// drawn as itself but recolours what lies under it through that colour's 256-entry table.
// The remap manager keeps one record per active remap colour and rebuilds its table when
// the palette or the settings change; the tables and the active bytes are shared with the
// cel blitters.
#pragma once

#include "CelRemap.h"
#include "KernelObject.h"
#include "SaveSection.h"

#include <cstdint>

// Matching chooses among the colours below the remap range.
constexpr int kRemapMatchColors = 236;

// The process-wide remap state; the remap manager binds it for the cel blitters
// (SetCelRemapState).
struct RemapState {
    // Table k belongs to colour 244 - k. Entries 246..255 map every colour to itself.
    uint8_t tables[kRemapTableCount][256];
    // 1 for each remap colour that has a record.
    uint8_t active[256];
    int32_t activeCount;
    // Palette indices matching must not choose: start .. start + count - 1.
    int32_t noMatchStart;
    int32_t noMatchCount;
    // Set by every change of the remap settings, cleared by the palette check.
    int32_t dirty;
};
extern RemapState gRemapState;

// The table of a remap colour (236..244).
inline uint8_t* RemapTable(int color) {
    return gRemapState.tables[kRemapLastColour - color];
}
inline bool IsRemapColorActive(uint8_t color) {
    return gRemapState.active[color] != 0;
}

// One active remap colour.
class Remap : public Tracked {
public:
    enum Type { kNone = 0, kByRange = 1, kByPercent = 2, kToGray = 3, kToPercentGray = 4 };

    // Starts from the palette manager's current palette and the identity table.
    explicit Remap(int color);

    // Rebuilds the table when the settings or the palette changed; 1 when an entry changed.
    int Update(int changed);

    int32_t mPercent = 100;
    int32_t mGrayPercent = 0;
    int32_t mFrom = 0;
    int32_t mTo = 0;
    int32_t mDelta = 0;
    int32_t mType = kNone;
    int32_t mLastPercent = 100;
    int32_t mLastGrayPercent = 0;
    uint8_t mTarget[kRemapMatchColors][3];
    uint8_t mSource[kRemapMatchColors][3];
    uint8_t mPaletteChanged[kRemapMatchColors];
    int32_t mDistance[kRemapMatchColors];
    uint8_t* mTable;

private:
    int RebuildByRange();
    int RebuildByColor();
};

class RemapMgr : public KernelObject {
public:
    RemapMgr();
    ~RemapMgr() override;
    RemapMgr(const RemapMgr&) = delete;
    RemapMgr& operator=(const RemapMgr&) = delete;

    // Colour 0 switches every remap off.
    void RemapOff(int color);
    // 1 when set; 235 when to is beyond 235; 0 when refused otherwise.
    int RemapByRange(int color, int from, int to, int delta);
    void RemapByPercent(int color, int percent);
    void RemapToGray(int color, int grayPercent);
    void RemapToPercentGray(int color, int grayPercent, int percent);
    void SetNoMatchRange(int start, int count);
    // The palette check of every frame: rebuilds the tables that need it; non-zero when
    // an entry of some table changed.
    int UpdatePalette(int changed);

    void BeginSaveRestore(SaveStream* stream, int saving) override;
    void SaveRestore(SaveStream* stream, int saving) override;

    // The record of a remap colour, or null.
    Remap* Record(int color) const;

private:
    Remap*& Place(int color) { return mRemaps[kRemapLastColour - color]; }
    Remap* Ensure(int color);
    void FreeAll();

    Remap* mRemaps[kRemapTableCount] = {};
    // The graphics root stands over it in the graphics section while there is one.
    SaveSectionEntry mSaveSection{SaveSection::Graphics, this};
};

// The remap manager the palette manager's frame check reaches (the one embedded in the
// graphics root), null while none exists.
extern RemapMgr* gRemapMgr;
