// The hardware palette of a true-colour display: the colours are written into the colour
// tables of the registered frame-copy bitmap headers, and a realise redraws the window.
#pragma once

#include "HardwarePalette.h"

class WinTrueColorTable : public HardwarePalette {
public:
    static constexpr int kBitmaps = 10;

    WinTrueColorTable() = default;

    // Appends the record; an eleventh record is a fatal error.
    void AddBitmap(DibHeader* info, HDC dc) override;
    // Removes the record, moving the later ones down; an unregistered one is fatal.
    void DeleteBitmap(DibHeader* info, HDC dc) override;
    // Writes the colours as blue, green, red into every registered record, slot 255 white.
    void SetHardwareColors(const Palette& palette) override;
    // Shows the whole window of the screen again.
    void Realize(int screen) override;

    int Count() const { return mCount; }
    DibHeader* Bitmap(int index) const { return mBitmaps[index]; }

private:
    DibHeader* mBitmaps[kBitmaps] = {};
    int mCount = 0;
};
