// Kernel Bitmaps for the bitmap tests: blocks written by the datakit writer into a test
// memory manager, and readers of their pixels, header fields and palette block.
#pragma once

#include "BitmapBlock.h"
#include "ColorCube.h"
#include "KernelBitmapWriter.h"
#include "Palette.h"
#include "TestArena.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The palette block image of a Bitmap: 256 four-byte entries.
std::string BitmapPaletteImage(const Palette& palette);

class BitmapKit {
public:
    // A Bitmap block of memory type Bitmap holding what the writer makes of the description.
    uint16_t NewBitmap(const KernelBitmapSpec& spec);
    // A w x h Bitmap of the pixels, no skip colour, with a palette block.
    uint16_t NewPaletteBitmap(int w, int h, std::vector<uint8_t> pixels, const Palette& palette);
    // A raw block of the bytes (type Text: no Bitmap, no object).
    uint16_t NewBlock(const std::vector<uint8_t>& bytes);

    static BitmapBlock View(uint16_t bitmap) { return OpenBitmap(bitmap, "test", 0); }
    static std::vector<uint8_t> Pixels(uint16_t bitmap);
    // The rows as text: each pixel the character the legend gives its colour, '?' when it
    // gives none.
    static std::vector<std::string> Rows(uint16_t bitmap, const std::map<uint8_t, char>& legend);

    TestArena mArena{1024 * 1024};
};

// A palette whose entries i are (r, g, b) given, all used; the rest zero.
Palette MakePalette(std::initializer_list<Rgb> colours);
