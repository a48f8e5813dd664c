// Writes kernel bitmap blocks: the 46-byte header, the pixels and an optional palette.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct KernelBitmapSpec {
    uint16_t width = 0;
    uint16_t height = 0;
    std::vector<uint8_t> pixels; // width x height, row by row
    int32_t skipColour = 255;    // below 0: no skip colour (its byte is then 0xFF)
    int16_t originX = 0;
    int16_t originY = 0;
    uint16_t scriptWidth = 640;
    uint16_t scriptHeight = 480;
    bool remap = false;
    std::string palette;
};

std::string WriteKernelBitmap(const KernelBitmapSpec& spec);
