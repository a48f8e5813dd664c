// A checked view of a kernel Bitmap's memory block: the header fields the Bitmap
// operations use, with the pixels known to lie inside the block. Bitmap blocks are
// movable, so a view is valid only until the next allocation.
#pragma once

#include "Palette.h"

#include <cstddef>
#include <cstdint>

struct BitmapBlock {
    uint16_t handle = 0;
    uint8_t* block = nullptr;
    size_t size = 0;
    int32_t width = 0;
    int32_t height = 0;
    int16_t originX = 0;
    int16_t originY = 0;
    uint8_t skipColour = 0;
    bool hasSkip = false;
    uint16_t scriptWidth = 0;
    uint16_t scriptHeight = 0;
    uint32_t paletteOffset = 0; // 0: no palette block

    uint8_t* Pixels() const { return block + kBitmapHeaderSize; }
    size_t PixelCount() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }
    // Whether a palette block of the Bitmap's size lies behind the pixels.
    bool HasPaletteBlock() const;
    // The palette block's colours; all zero when the Bitmap has none.
    Palette ReadPalette() const;
    // Rewrites the palette block; nothing when the Bitmap has none.
    void StorePalette(const Palette& palette) const;
};

// The view of a Bitmap's block. A handle that is no valid block, a block too short for its
// header or pixels, or pixels that are not at offset 46 end the program with a text naming
// the module, line and handle.
BitmapBlock OpenBitmap(uint16_t handle, const char* module, int line);

// The view of a Bitmap whose own colours an operation needs (use names the operation in
// the error): a Bitmap without a palette block ends the program like a damaged one.
BitmapBlock OpenPaletteBitmap(uint16_t handle, const char* use, const char* module, int line);
