/*
 * Keeps one record for each remap colour in use and rebuilds that colour's 256-entry table when
 * its settings or the palette change. The setters only store parameters and raise
 * gRemapState.dirty; UpdatePalette then lets each record rebuild its table and lowers the flag.
 * Tables, active flags and the active count live in gRemapState, whose addresses the constructor
 * hands to the cel code, so changes there need no further call. A save holds the settings but not
 * the tables, which are rebuilt after a restore.
 */
#include "RemapMgr.h"

#include "KernelErrorMgr.h"
#include "Palette.h"
#include "PaletteMgr.h"
#include "SaveStream.h"
#include "Singletons.h"

#include <algorithm>
#include <cstring>

namespace {

// Every table starts as the identity, so a table never maps a colour to 0 by accident.
constexpr RemapState InitialRemapState() {
    RemapState state{};
    for (auto& table : state.tables)
        for (int i = 0; i < 256; ++i)
            table[i] = static_cast<uint8_t>(i);
    return state;
}

} // namespace

RemapState gRemapState = InitialRemapState();
RemapMgr* gRemapMgr = nullptr;

namespace {

bool IsRemapColor(int color) {
    return color >= kRemapFirstColour && color <= kRemapLastColour;
}

// Without a palette manager a default-constructed palette stands in, so records can be made and
// rebuilt before one exists. It is static because a reference to it is returned.
const Palette& CurrentPalette() {
    static const Palette kBlack;
    return gPaletteMgr != nullptr ? gPaletteMgr->GetCurrent() : kBlack;
}

const Palette& NextPalette() {
    static const Palette kBlack;
    return gPaletteMgr != nullptr ? gPaletteMgr->GetNext() : kBlack;
}

void SetIdentity(uint8_t* table) {
    for (int i = 0; i < 256; ++i)
        table[i] = static_cast<uint8_t>(i);
}

// Only the upper end is limited, and only on request; otherwise the low eight bits are kept. 260
// gives 255 with the limit and 4 without.
uint8_t Limit255(int64_t value, bool limit) {
    return static_cast<uint8_t>(limit && value > 255 ? 255 : value);
}

// The gray level of a colour (its luminance, 0..255).
int64_t GrayLevel(int r, int g, int b) {
    // The weights add up to 100, so a gray colour keeps its level; pure red (255, 0, 0) gives 7650
    // / 100 = 76.
    return (r * 30 + g * 59 + b * 11) / 100;
}

} // namespace

// Records.

Remap::Remap(int color) : mTable(RemapTable(color)) {
    const Palette& current = CurrentPalette();
    for (int i = 0; i < kRemapMatchColors; ++i) {
        mTarget[i][0] = mSource[i][0] = current[i].r;
        mTarget[i][1] = mSource[i][1] = current[i].g;
        mTarget[i][2] = mSource[i][2] = current[i].b;
        // Marking every colour as changed makes the first RebuildByColor compute every target,
        // even when the palette still equals mSource.
        mPaletteChanged[i] = 1;
        mDistance[i] = 0;
    }
    // The table belongs to gRemapState and outlives the record, so what an earlier record of this
    // colour left there is wiped.
    SetIdentity(mTable);
}

// Answers non-zero when a table entry changed. Without new settings or a palette change the table
// is left as it is.
int Remap::Update(int changed) {
    if (!gRemapState.dirty && !changed)
        return 0;
    switch (mType) {
    case kNone:
        return 0;
    case kByRange:
        return RebuildByRange();
    case kByPercent:
    case kToGray:
    case kToPercentGray:
        return RebuildByColor();
    default:
        KernelErrorMgr::Fatal("Illegal remap type %d", mType);
    }
}

// With mFrom 10, mTo 20 and mDelta 5, colours 10 to 20 map to 15 to 25 and the others to
// themselves. The sum is cut to eight bits.
int Remap::RebuildByRange() {
    int result = 0;
    for (int i = 0; i < kRemapMatchColors; ++i) {
        uint8_t entry =
            i >= mFrom && i <= mTo ? static_cast<uint8_t>(i + mDelta) : static_cast<uint8_t>(i);
        if (mTable[i] != entry) {
            mTable[i] = entry;
            result = 1;
        }
    }
    // This rebuild compares no palette colours. Should the record later change to a percent or
    // gray type, the marks make RebuildByColor compute every target anew.
    std::memset(mPaletteChanged, 1, sizeof(mPaletteChanged));
    return result;
}

// Works in two passes: the first computes the wanted colour (mTarget) of each palette entry, the
// second finds the palette colour nearest to it where the old match may no longer hold.
int Remap::RebuildByColor() {
    const Palette& palette = mType == kByPercent ? NextPalette() : CurrentPalette();
    // Each type compares only the percentages it uses, so a leftover value of another type does
    // not force a rebuild.
    bool settingsChanged = (mType != kToGray && mPercent != mLastPercent) ||
                           (mType != kByPercent && mGrayPercent != mLastGrayPercent);
    uint8_t targetChanged[kRemapMatchColors] = {};
    // Colour 0 is left out of both passes and keeps its table entry.
    for (int i = 1; i < kRemapMatchColors; ++i) {
        const PalColor& c = palette[i];
        if (c.r != mSource[i][0] || c.g != mSource[i][1] || c.b != mSource[i][2]) {
            mPaletteChanged[i] = 1;
            mSource[i][0] = c.r;
            mSource[i][1] = c.g;
            mSource[i][2] = c.b;
        }
        if (!settingsChanged && !mPaletteChanged[i])
            continue;
        const int rgb[3] = {c.r, c.g, c.b};
        int64_t gray = GrayLevel(c.r, c.g, c.b);
        uint8_t w[3];
        for (int k = 0; k < 3; ++k) {
            int64_t v = rgb[k];
            if (mType == kByPercent) {
                // At 50 percent a component of 200 becomes 100; at 150 percent it would be 300 and
                // is held at 255. Up to 100 percent no limit is needed.
                w[k] = Limit255(v * mPercent / 100, mPercent > 100);
            } else if (mType == kToGray) {
                // Moves the component towards the gray level by mGrayPercent: 200 with gray 100 at
                // 25 percent gives 200 - 25 = 175.
                w[k] = static_cast<uint8_t>(v + (gray - v) * mGrayPercent / 100);
            } else {
                // The gray level is scaled first and then blended in: gray 100 at mPercent 150 is
                // 150, and a component of 200 moved halfway there is 175.
                int64_t t = gray * mPercent / 100;
                w[k] = Limit255(v + (t - v) * mGrayPercent / 100, mPercent > 100);
            }
        }
        // A recomputed target that comes out the same does not count as changed, which spares the
        // second pass a search.
        if (std::memcmp(w, mTarget[i], 3) != 0) {
            std::memcpy(mTarget[i], w, 3);
            targetChanged[i] = 1;
        }
    }

    // Matching never chooses the no-match range (bounded to the palette) or a cycling
    // colour.
    uint8_t excluded[256] = {};
    // The sum is taken in 64 bits so that a large start and count cannot overflow. Start 250 with
    // count 10 excludes 250 to 255; start -5 with count 10 excludes 0 to 4.
    int64_t start = std::max<int64_t>(gRemapState.noMatchStart, 0);
    int64_t end = std::min<int64_t>(
        static_cast<int64_t>(gRemapState.noMatchStart) + gRemapState.noMatchCount, 256);
    for (int64_t i = start; i < end; ++i)
        excluded[i] = 1;
    if (gPaletteMgr != nullptr) {
        const uint8_t* cycleMap = gPaletteMgr->GetCycleMap();
        for (int i = 0; i < 256; ++i)
            excluded[i] |= cycleMap[i] != 0 ? 1 : 0;
    }

    const Palette& next = NextPalette();
    int result = 0;
    for (int j = 1; j < kRemapMatchColors; ++j) {
        int d = mTable[j];
        bool rematch;
        if (d >= kRemapMatchColors) {
            // Not a match result (a range remap left it): always matched again.
            rematch = true;
        } else if (!targetChanged[j]) {
            // The wanted colour is the same, so the match stands unless the palette colour it
            // points to has moved.
            rematch = mPaletteChanged[d] != 0;
        } else {
            // When target and matched colour both changed, the match is kept only if its stored
            // distance is below 100 and the new squared distance is no larger. With 50 stored, an
            // offset of (3, 4, 0) gives 25 and keeps it; (6, 8, 0) gives 100 and searches again.
            int dr = mTarget[j][0] - mSource[d][0];
            int dg = mTarget[j][1] - mSource[d][1];
            int db = mTarget[j][2] - mSource[d][2];
            rematch = !mPaletteChanged[d] || mDistance[j] >= 100 ||
                      dr * dr + dg * dg + db * db > mDistance[j];
        }
        if (!rematch)
            continue;
        int distance = 0;
        int e = next.MatchExcluding(mTarget[j][0], mTarget[j][1], mTarget[j][2], mDistance[j],
                                    &distance, excluded, 0, kRemapMatchColors);
        // An answer of -1 or of the same colour leaves both the entry and its stored distance
        // untouched.
        if (e != -1 && e != d) {
            mTable[j] = static_cast<uint8_t>(e);
            mDistance[j] = distance;
            result = 1;
        }
    }
    // Cleared only after the whole pass, because an entry consults the mark of the colour it maps
    // to, not just its own.
    std::memset(mPaletteChanged, 0, sizeof(mPaletteChanged));
    mLastPercent = mPercent;
    mLastGrayPercent = mGrayPercent;
    return result;
}

// The manager.

RemapMgr::RemapMgr() {
    for (uint8_t* table : gRemapState.tables)
        SetIdentity(table);
    std::memset(gRemapState.active, 0, sizeof(gRemapState.active));
    gRemapState.activeCount = 0;
    gRemapState.noMatchStart = 0;
    gRemapState.noMatchCount = 0;
    gRemapState.dirty = 0;
    gRemapMgr = this;
    SetCelRemapState(
        CelRemapState{gRemapState.active, &gRemapState.tables[0][0], &gRemapState.activeCount});
}

RemapMgr::~RemapMgr() {
    FreeAll();
    // A manager that a newer one has replaced must not disconnect the newer one from the cel code.
    if (gRemapMgr == this) {
        gRemapMgr = nullptr;
        SetCelRemapState(CelRemapState{});
    }
}

void RemapMgr::FreeAll() {
    for (Remap*& r : mRemaps) {
        delete r;
        r = nullptr;
    }
    std::memset(gRemapState.active, 0, sizeof(gRemapState.active));
    gRemapState.activeCount = 0;
}

// Records are stored from the last remap colour downwards: kRemapLastColour is at index 0.
// SaveRestore counts the same way.
Remap* RemapMgr::Record(int color) const {
    return IsRemapColor(color) ? mRemaps[kRemapLastColour - color] : nullptr;
}

// The colour must be a remap colour; the setters check it first. An existing record comes back
// with its settings and table, and only a new one is counted, so activeCount follows the number of
// records.
Remap* RemapMgr::Ensure(int color) {
    Remap*& place = Place(color);
    if (place == nullptr) {
        place = new ("Remap", __LINE__) Remap(color);
        gRemapState.active[color] = 1;
        ++gRemapState.activeCount;
    }
    return place;
}

void RemapMgr::RemapOff(int color) {
    // Colour 0 stands for all remaps at once.
    if (color == 0) {
        FreeAll();
        gRemapState.dirty = 1;
        return;
    }
    if (!IsRemapColor(color))
        return;
    Remap*& place = Place(color);
    if (place == nullptr)
        return;
    // Each setter gives its record a type, so one still at kNone here is a fatal error.
    if (place->mType == Remap::kNone)
        KernelErrorMgr::FatalAt("Remap", __LINE__, "Remap Should not be off");
    gRemapState.active[color] = 0;
    --gRemapState.activeCount;
    delete place;
    place = nullptr;
    gRemapState.dirty = 1;
}

int RemapMgr::RemapByRange(int color, int from, int to, int delta) {
    if (!IsRemapColor(color) || from < 0)
        return 0;
    // A range reaching past the last match colour is refused before a record is made, and the
    // answer is that colour's index, not 1.
    if (to > kRemapMatchColors - 1)
        return kRemapMatchColors - 1;
    Remap* r = Ensure(color);
    r->mFrom = from;
    r->mTo = to;
    r->mDelta = delta;
    r->mType = Remap::kByRange;
    gRemapState.dirty = 1;
    return 1;
}

void RemapMgr::RemapByPercent(int color, int percent) {
    if (!IsRemapColor(color))
        return;
    Remap* r = Ensure(color);
    // A gray percentage set earlier stays in the record; this type does not read it.
    r->mPercent = percent;
    r->mType = Remap::kByPercent;
    gRemapState.dirty = 1;
}

void RemapMgr::RemapToGray(int color, int grayPercent) {
    if (!IsRemapColor(color))
        return;
    Remap* r = Ensure(color);
    r->mGrayPercent = grayPercent;
    r->mType = Remap::kToGray;
    gRemapState.dirty = 1;
}

void RemapMgr::RemapToPercentGray(int color, int grayPercent, int percent) {
    if (!IsRemapColor(color))
        return;
    Remap* r = Ensure(color);
    r->mGrayPercent = grayPercent;
    r->mPercent = percent;
    r->mType = Remap::kToPercentGray;
    gRemapState.dirty = 1;
}

void RemapMgr::SetNoMatchRange(int start, int count) {
    gRemapState.noMatchStart = start;
    gRemapState.noMatchCount = count;
}

int RemapMgr::UpdatePalette(int changed) {
    int result = 0;
    // The results are combined with |= so that every record is updated, even after one has
    // reported a change.
    for (Remap* r : mRemaps)
        if (r != nullptr)
            result |= r->Update(changed);
    // Lowered only after the loop, since each record's Update reads the flag.
    gRemapState.dirty = 0;
    return result;
}

void RemapMgr::BeginSaveRestore(SaveStream*, int saving) {
    if (!saving)
        FreeAll();
}

void RemapMgr::SaveRestore(SaveStream* stream, int saving) {
    if (!saving)
        FreeAll();
    // The count goes through a local: on a restore Ensure counts the records as it makes them, and
    // a count read straight into the state would be added to.
    int32_t activeCount = gRemapState.activeCount;
    stream->SaveRestoreInt(&activeCount, saving);
    stream->SaveRestoreInt(&gRemapState.noMatchCount, saving);
    stream->SaveRestoreInt(&gRemapState.noMatchStart, saving);
    // Saving and restoring must follow the same order: from the last colour down, a presence flag,
    // then the six settings if it is set.
    for (int k = 0; k < kRemapTableCount; ++k) {
        int color = kRemapLastColour - k;
        int32_t present = mRemaps[k] != nullptr ? 1 : 0;
        stream->SaveRestoreInt(&present, saving);
        if (present == 0)
            continue;
        Remap* r = saving ? mRemaps[k] : Ensure(color);
        for (int32_t* field :
             {&r->mType, &r->mPercent, &r->mGrayPercent, &r->mFrom, &r->mTo, &r->mDelta})
            stream->SaveRestoreInt(field, saving);
    }
    // The restored records still have identity tables; the flag makes the next UpdatePalette build
    // them.
    if (!saving)
        gRemapState.dirty = 1;
}
