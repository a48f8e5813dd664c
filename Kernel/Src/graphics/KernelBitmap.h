// The kernel bitmap: a memory block holding a 46-byte header, width x height pixels row
// by row and an optional palette image. Its first 36 bytes have the layout of a view or
// picture cel record, so one reader serves all three.
#pragma once

#include <cstdint>

constexpr uint32_t kBitmapHeaderSize = 46;

// Header offsets.
enum BitmapHeaderField : uint32_t {
    kBitmapWidth = 0,       // u16
    kBitmapHeight = 2,      // u16
    kBitmapOriginX = 4,     // i16
    kBitmapOriginY = 6,     // i16
    kBitmapSkipColour = 8,  // u8
    kBitmapCompression = 9, // u8, always 0
    kBitmapFlags = 10,      // u16: bit 0 skip colour used, bit 1 remap colours
    kBitmapDataSize = 12,   // u32
    kBitmapPaletteOffset = 20,
    kBitmapPixelOffset = 24,
    kBitmapPixelOffset2 = 28, // readers require 46 here
    kBitmapScriptWidth = 36,  // u16
    kBitmapScriptHeight = 38, // u16
};

constexpr uint16_t kBitmapFlagSkip = 1;
constexpr uint16_t kBitmapFlagRemap = 2;

// Writes the first 40 bytes of the header (the last 6 are left as they are). The skip
// colour counts as used when it is not negative.
void InitBitmapHeader(uint8_t* header, uint16_t width, uint16_t height, int32_t skipColour,
                      int16_t originX, int16_t originY, uint16_t scriptWidth, uint16_t scriptHeight,
                      bool hasPalette, bool remap);
