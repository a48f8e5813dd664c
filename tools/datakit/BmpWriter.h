// Writes Windows and OS/2 bitmap files (BMP): the 14-byte file header, an information
// header of any size, a colour table and the pixel rows padded to 4 bytes. Every field can
// be set, so tests can also build damaged and unsupported files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct BmpColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

struct BmpSpec {
    int32_t width = 0;
    int32_t height = 0;       // rows are given top row first either way
    bool topDown = false;     // a negative height in the file, rows stored top row first
    uint32_t headerSize = 40; // 12 for the OS/2 core form (16-bit width and height)
    uint16_t planes = 1;
    uint16_t bitCount = 8;
    uint32_t compression = 0;
    std::vector<BmpColor> colors; // the colour table (4-byte entries when headerSize > 12)
    std::vector<uint8_t> pixels;  // width x height values, packed below 8 bits per pixel
    uint16_t type = 0x4D42;       // "BM"
    // The pixel data offset; 0 = right after the colour table.
    uint32_t pixelOffset = 0;
    // The colours-used count written in headers longer than 12 bytes; -1 = the table's
    // length.
    int64_t colorsUsed = -1;
    // Rows actually stored (a file cut short); -1 = all of them.
    int32_t storedRows = -1;
};

// Bytes of one stored row: width x bits rounded up to whole 32-bit words.
uint32_t BmpRowBytes(int32_t width, uint32_t bits);
std::string WriteBmp(const BmpSpec& spec);
