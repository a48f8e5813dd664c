// What puts the composed palette on the screen: a logical GDI palette on a 256-colour
// display (WinPalette), the colour tables of the frame copies' bitmap headers on a
// true-colour display (WinTrueColorTable). Both take colours through the brightness
// correction and always show colour 255 as white.
#pragma once

#include "TrackedAlloc.h"

#include "winapi/Gdi.h"

#include <cstdint>

class Palette;

// The bitmap-info record of a frame copy: the BITMAPINFO layout (header and 256 colour
// slots) followed by the colour-table use passed to the copy calls.
struct DibHeader {
    struct Info {
        BITMAPINFOHEADER bmiHeader;
        RGBQUAD bmiColors[256];
    } info;
    DWORD usage; // DIB_PAL_COLORS: the table holds palette indices; DIB_RGB_COLORS: colours

    // The record as the bitmap copy calls take it.
    const BITMAPINFO* BitmapInfo() const { return reinterpret_cast<const BITMAPINFO*>(&info); }
};

static_assert(sizeof(DibHeader) == 1068, "the bitmap-info record is 1068 bytes");

// Fills the record for a width x height 8-bit frame. On a 256-colour display the colour
// table maps onto the selected palette (16-bit indices 0..255); on a true-colour display
// it holds colours, all black until the palette manager writes them.
void BuildDibHeader(DibHeader& header, int width, int height, bool trueColorDisplay);
// The same for the display this process runs on.
void BuildDibHeader(DibHeader& header, int width, int height);

// Brightness: -1 = off, 0..5 = a correction level. Every value set is clamped to -1..5.
void SetBrightnessLevel(int level);
int GetBrightnessLevel();
// The six correction curves, [level][component value].
extern const uint8_t kBrightnessTables[6][256];
// A component as it reaches the hardware at the current brightness level.
inline uint8_t BrightnessCorrect(uint8_t value, int level) {
    return level < 0 ? value : kBrightnessTables[level][value];
}

class HardwarePalette : public Tracked {
public:
    virtual ~HardwarePalette() = default;
    virtual void AddBitmap(DibHeader* info, HDC dc) = 0;
    virtual void DeleteBitmap(DibHeader* info, HDC dc) = 0;
    // Takes the 256 colours of the palette (its used bytes are not passed on).
    virtual void SetHardwareColors(const Palette& palette) = 0;
    virtual void Realize(int index) = 0;
};
