// The hardware palette of a 256-colour display: one logical GDI palette, selected into
// every registered device context as the foreground palette and animated in place.
#pragma once

#include "HardwarePalette.h"

#include "winapi/GdiPalette.h"

class WinPalette : public HardwarePalette {
public:
    static constexpr int kContexts = 10;

    WinPalette();
    ~WinPalette() override;

    // Registers the context (counted): the first registration selects and realises the
    // palette in it. With every place taken the context keeps its own palette.
    void AddBitmap(DibHeader* info, HDC dc) override;
    // The last unregistration selects the context's former palette back.
    void DeleteBitmap(DibHeader* info, HDC dc) override;
    void SetHardwareColors(const Palette& palette) override;
    // Realises the palette again in the context registered at the place.
    void Realize(int index) override;

    HPALETTE Handle() const { return mPalette; }
    HDC Context(int index) const { return mContexts[index]; }
    int RefCount(int index) const { return mRefCounts[index]; }

private:
    HPALETTE mPalette = nullptr;
    HPALETTE mSaved[kContexts] = {};
    HDC mContexts[kContexts] = {};
    int mRefCounts[kContexts] = {};
    LOGPALETTE mLogPalette;
};
