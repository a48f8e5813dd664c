/*
 * Keeps one GDI palette and a counted table of the device contexts it is selected into. The
 * palette starts black but for white at 255; SetHardwareColors then changes the colours in place
 * for all contexts together, and Realize maps the palette again for one of them.
 */
#include "WinPalette.h"

#include "Palette.h"

namespace {

// Colour 255 is always white, and never collapsed onto another entry.
void SetWhite255(LOGPALETTE& log) {
    log.palPalEntry[255] = PALETTEENTRY{255, 255, 255, PC_NOCOLLAPSE};
}

} // namespace

WinPalette::WinPalette() {
    mLogPalette.palVersion = 0x300;
    mLogPalette.palNumEntries = 256;
    // PC_RESERVED is needed because AnimatePalette changes only entries that carry it.
    for (int i = 0; i < 255; ++i)
        mLogPalette.palPalEntry[i] = PALETTEENTRY{0, 0, 0, PC_RESERVED};
    SetWhite255(mLogPalette);
    mPalette = CreatePalette(&mLogPalette);
}

WinPalette::~WinPalette() {
    if (mPalette != nullptr)
        DeleteObject(mPalette);
}

void WinPalette::AddBitmap(DibHeader*, HDC dc) {
    if (dc == nullptr)
        return;
    for (int i = 0; i < kContexts; ++i) {
        if (mContexts[i] == dc) {
            ++mRefCounts[i];
            return;
        }
    }
    // A free place is looked for only after the whole table has been checked: with the context at
    // 3 and place 1 free, a single joint loop would register it twice.
    for (int i = 0; i < kContexts; ++i) {
        if (mContexts[i] == nullptr) {
            mContexts[i] = dc;
            mRefCounts[i] = 1;
            mSaved[i] = SelectPalette(dc, mPalette, FALSE);
            RealizePalette(dc);
            return;
        }
    }
}

void WinPalette::DeleteBitmap(DibHeader*, HDC dc) {
    if (dc == nullptr)
        return;
    for (int i = 0; i < kContexts; ++i) {
        if (mContexts[i] != dc)
            continue;
        if (--mRefCounts[i] <= 0) {
            SelectPalette(dc, mSaved[i], FALSE);
            mContexts[i] = nullptr;
            mSaved[i] = nullptr;
            mRefCounts[i] = 0;
        }
        return;
    }
}

void WinPalette::SetHardwareColors(const Palette& palette) {
    int level = GetBrightnessLevel();
    for (int i = 0; i < 256; ++i) {
        const PalColor& c = palette[i];
        mLogPalette.palPalEntry[i] =
            PALETTEENTRY{BrightnessCorrect(c.r, level), BrightnessCorrect(c.g, level),
                         BrightnessCorrect(c.b, level), PC_RESERVED};
    }
    // The loop has just overwritten entry 255, so white is put back before the colours go out.
    SetWhite255(mLogPalette);
    AnimatePalette(mPalette, 0, 256, mLogPalette.palPalEntry);
}

void WinPalette::Realize(int index) {
    if (index < 0 || index >= kContexts)
        return;
    // Makes the next RealizePalette map the entries afresh instead of keeping the former mapping.
    UnrealizeObject(mPalette);
    SelectPalette(mContexts[index], mPalette, FALSE);
    RealizePalette(mContexts[index]);
}
