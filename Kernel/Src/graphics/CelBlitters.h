// The cel blitters: one per combination of compression, transparency, mirroring, scaling
// and pixel rule, so that no per-pixel test is made for a property that does not apply.
//
// Pixel rules by family:
//   plain:    skip-colour pixels are left; compressed fill runs are drawn whole.
//   NoRemap:  colours 236 and up and skip-colour pixels are never drawn.
//   Remap:    colours below 236 are drawn, an active remap colour recolours the pixel
//             already there through its table, other colours are left.
#pragma once

#include "CelPixels.h"
#include "QelTypes.h"
#include "Ratio.h"
#include "RleRowUnpack.h"

class PixelBuffer;

// One draw: the cel, the clip in destination pixels (inclusive) and the cel's position on
// the destination (unscaled: its top-left; scaled: its scaled top-left, with the ratios).
struct CelBlit {
    CelPixels cel;
    Qel_Rect clip;
    Qel_Point pos;
    Ratio ratioX;
    Ratio ratioY;
    bool mirrored = false; // read by the scaled blitters
};

using CelBlitter = void (*)(const CelBlit& blit, PixelBuffer& target);

// Black-row mode: while set, the opaque blitters fill every destination row of even y
// with colour 0 instead of drawing it. Set only for the duration of a screen-item draw.
extern int32_t gCelInterlace;

// The record the inner row loops read their arguments from; filled for every row.
struct CelRowParams {
    const uint8_t* source = nullptr; // first source pixel (row, decoded row buffer)
    uint8_t* destination = nullptr;  // first destination pixel
    const int32_t* xMap = nullptr;   // scaled loops: source column of each destination column
    int32_t first = 0;               // scaled: first x map entry; compressed: pixels to skip
    int32_t count = 0;               // destination pixels to draw
    uint8_t skipColour = 0;
};
extern CelRowParams gCelRowParams;

// The pieces plain run-length rows are unpacked in (by default the widest the processor
// runs; wider ones than it runs are narrowed). Gives the setting before.
RleUnpackWidth SetCelRleUnpackWidth(RleUnpackWidth width);

// Whether plain transparent rows of up to 64 pixels are drawn with masked moves where the
// processor has them (the default; off, with sixteen-byte moves). Gives the setting
// before. CelMaskedRowsRun: whether this processor has them.
bool SetCelMaskedRows(bool on);
bool CelMaskedRowsRun();
// Whether plain transparent rows of 16 to 32 pixels (drawn without masked moves) are
// blended by byte selects where the processor has them (the default; off, by masks of
// and, and-not and or). Gives the setting before.
bool SetCelBlendRows(bool on);

// Plain family.
void RleRowsMirrored(const CelBlit& blit, PixelBuffer& target);
void RleRows(const CelBlit& blit, PixelBuffer& target);
void CopyRowsMirrored(const CelBlit& blit, PixelBuffer& target);
void CopyRows(const CelBlit& blit, PixelBuffer& target);
void SkipRowsMirrored(const CelBlit& blit, PixelBuffer& target);
void SkipRows(const CelBlit& blit, PixelBuffer& target);
void ScaledRleRows(const CelBlit& blit, PixelBuffer& target);
void ScaledCopyRows(const CelBlit& blit, PixelBuffer& target);
void ScaledSkipRows(const CelBlit& blit, PixelBuffer& target);

// Skipping family: never draws remap-range colours.
void RleRowsMirroredNoRemap(const CelBlit& blit, PixelBuffer& target);
void RleRowsNoRemap(const CelBlit& blit, PixelBuffer& target);
void SkipRowsMirroredNoRemap(const CelBlit& blit, PixelBuffer& target);
void SkipRowsNoRemap(const CelBlit& blit, PixelBuffer& target);
void ScaledRleRowsNoRemap(const CelBlit& blit, PixelBuffer& target);
void ScaledSkipRowsNoRemap(const CelBlit& blit, PixelBuffer& target);

// Applying family: recolours through the active remap tables.
void RleRowsMirroredRemap(const CelBlit& blit, PixelBuffer& target);
void RleRowsRemap(const CelBlit& blit, PixelBuffer& target);
void SkipRowsMirroredRemap(const CelBlit& blit, PixelBuffer& target);
void SkipRowsRemap(const CelBlit& blit, PixelBuffer& target);
void ScaledRleRowsRemap(const CelBlit& blit, PixelBuffer& target);
void ScaledSkipRowsRemap(const CelBlit& blit, PixelBuffer& target);
