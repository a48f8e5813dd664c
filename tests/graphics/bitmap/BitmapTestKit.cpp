/*
 * Builds Bitmaps and raw blocks in the test arena and reads them back as pixel lists or text rows.
 * A description is first written to bytes, then a block of exactly that size is allocated and
 * filled, so the code under test meets a complete memory image. The readers open the block again
 * through its handle.
 */
#include "BitmapTestKit.h"

#include "MemoryMgr.h"
#include "PaletteWriter.h"

#include <cstring>

std::string BitmapPaletteImage(const Palette& palette) {
    return WritePaletteResource(PaletteImageOf(palette));
}

uint16_t BitmapKit::NewBitmap(const KernelBitmapSpec& spec) {
    const std::string bytes = WriteKernelBitmap(spec);
    const uint16_t h =
        mArena->Alloc(MemType::Bitmap | kMemMovable, static_cast<uint32_t>(bytes.size()));
    std::memcpy(mArena->Pointer(h), bytes.data(), bytes.size());
    return h;
}

uint16_t BitmapKit::NewPaletteBitmap(int w, int h, std::vector<uint8_t> pixels,
                                     const Palette& palette) {
    KernelBitmapSpec spec;
    spec.width = static_cast<uint16_t>(w);
    spec.height = static_cast<uint16_t>(h);
    spec.pixels = std::move(pixels);
    spec.skipColour = -1;
    spec.palette = BitmapPaletteImage(palette);
    return NewBitmap(spec);
}

uint16_t BitmapKit::NewBlock(const std::vector<uint8_t>& bytes) {
    const uint16_t h =
        mArena->Alloc(MemType::Text | kMemMovable, static_cast<uint32_t>(bytes.size()));
    std::memcpy(mArena->Pointer(h), bytes.data(), bytes.size());
    return h;
}

// The pixels are copied out, so the result stays usable after the Bitmap is changed or freed.
std::vector<uint8_t> BitmapKit::Pixels(uint16_t bitmap) {
    const BitmapBlock b = View(bitmap);
    return {b.Pixels(), b.Pixels() + b.PixelCount()};
}

std::vector<std::string> BitmapKit::Rows(uint16_t bitmap, const std::map<uint8_t, char>& legend) {
    const BitmapBlock b = View(bitmap);
    std::vector<std::string> rows;
    for (int y = 0; y < b.height; ++y) {
        std::string row;
        for (int x = 0; x < b.width; ++x) {
            // Rows follow each other without padding, so pixel (x, y) is at y * width + x.
            const auto found = legend.find(b.Pixels()[size_t(y) * b.width + x]);
            row += found == legend.end() ? '?' : found->second;
        }
        rows.push_back(row);
    }
    return rows;
}

Palette MakePalette(std::initializer_list<Rgb> colours) {
    Palette p;
    int i = 0;
    // Colours fill entries from 0 upwards; the list must not exceed the palette's 256 entries.
    for (const Rgb& c : colours)
        p[i++] = {c.r, c.g, c.b, 1};
    return p;
}
