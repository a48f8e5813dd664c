// Writer of stored palette images: palette resources (type 11, ".pal") as they stand in a
// volume, and the same image as a loose patch file.
#pragma once

#include "Palette.h"

#include <cstdint>
#include <string>
#include <vector>

struct PaletteImage {
    int first = 0;                // first colour index
    std::vector<PalColor> colors; // colours first .. first + size - 1
    // 3-byte form: r, g, b entries that all take sharedUsed; else 4-byte used, r, g, b.
    bool threeByteForm = false;
    uint8_t sharedUsed = 1;
    uint32_t stamp = 0;
    int paletteCount = 1; // only the first palette is written and read
};

// The used entries of a palette as one image over first .. last (inclusive).
PaletteImage PaletteImageOf(const Palette& palette, int first = 0, int last = 255);

// The stored image (the resource's data).
std::string WritePaletteResource(const PaletteImage& image);
// A loose patch file: type byte, header bytes (the fourth one counting the extra header
// bytes that follow), then the resource data.
std::string WritePalettePatchFile(const std::string& resource, int extraHeaderBytes = 0);
// The patch file name of a palette number ("999.pal").
std::string PalettePatchFileName(int number);
