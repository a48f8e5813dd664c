/*
 * Keeps a packed list of bitmap headers and copies palette colours into their colour tables.
 * SetHardwareColors reaches just the records registered when it is called, so a bitmap added later
 * keeps its own colours until the next call.
 */
#include "WinTrueColorTable.h"

#include "KernelErrorMgr.h"
#include "Palette.h"
#include "PaletteHost.h"

void WinTrueColorTable::AddBitmap(DibHeader* info, HDC) {
    if (mCount >= kBitmaps)
        KernelErrorMgr::Fatal("WinPalMgrTrue::AddBitmap - more than %d bitmaps!", kBitmaps);
    mBitmaps[mCount++] = info;
}

void WinTrueColorTable::DeleteBitmap(DibHeader* info, HDC) {
    for (int i = 0; i < mCount; ++i) {
        if (mBitmaps[i] != info)
            continue;
        // Closes the gap so that slots 0 to mCount - 1 stay in use: with three records, deleting
        // index 0 moves 1 and 2 down and clears slot 2.
        for (int j = i; j + 1 < mCount; ++j)
            mBitmaps[j] = mBitmaps[j + 1];
        mBitmaps[--mCount] = nullptr;
        return;
    }
    KernelErrorMgr::Fatal("WinPalMgrTrue::DeleteBitmap - Bitmap not found!");
}

void WinTrueColorTable::SetHardwareColors(const Palette& palette) {
    int level = GetBrightnessLevel();
    for (int k = 0; k < mCount; ++k) {
        RGBQUAD* slots = mBitmaps[k]->info.bmiColors;
        for (int i = 0; i < 256; ++i) {
            const PalColor& c = palette[i];
            slots[i].rgbBlue = BrightnessCorrect(c.b, level);
            slots[i].rgbGreen = BrightnessCorrect(c.g, level);
            slots[i].rgbRed = BrightnessCorrect(c.r, level);
        }
        // Must follow the loop, which also fills slot 255 from the palette.
        slots[255].rgbBlue = slots[255].rgbGreen = slots[255].rgbRed = 255;
    }
}

void WinTrueColorTable::Realize(int screen) {
    GetPaletteHost().ShowScreen(screen);
}
