// The pixels of one cel as the view and picture writers take them, and the run-length
// encoder they share.
#pragma once

#include "ByteWriter.h"

#include <cstdint>
#include <string>
#include <vector>

// One run-length row given as its control and literal bytes, written exactly as given.
struct RleRowBytes {
    std::string control;
    std::string literals;
};

struct CelImage {
    uint16_t width = 0;
    uint16_t height = 0;
    std::vector<uint8_t> pixels; // width x height, row by row
    uint8_t skipColour = 255;
    bool rle = false;
    // Run-length rows written as given instead of encoding the pixels (rle only).
    std::vector<RleRowBytes> rawRows;
    // Cel flags; -1: bit 7 with bit 0 (a skip-colour pixel occurs) and bit 1 (a remap
    // colour 236..255 occurs) computed from the pixels.
    int32_t flags = -1;
    // Compression byte; -1: 138 for rle, else 0.
    int32_t compression = -1;
};

// A width x height cel of the given pixels.
CelImage MakeCelImage(uint16_t width, uint16_t height, std::vector<uint8_t> pixels,
                      uint8_t skipColour = 255, bool rle = false);

// Encodes one row: skip-colour runs, fill runs of 3 or more, literal runs otherwise.
RleRowBytes EncodeRleRow(const uint8_t* row, int width, uint8_t skipColour);

// Where a cel's pixel data went.
struct CelDataOffsets {
    uint32_t pixels = 0;   // pixels, or the control bytes
    uint32_t literals = 0; // literal bytes
    uint32_t rowTable = 0;
};

// Appends the cel's pixel data (uncompressed pixels, or control bytes, literal bytes and
// the row table) to out, which will lie at offset base of the resource.
CelDataOffsets WriteCelData(ByteWriter& out, const CelImage& cel, size_t base);

// Writes the 36 bytes every cel record starts with; x and y are the displacement (views)
// or the origin (pictures). Offsets are absolute.
void WriteCelRecordStart(ByteWriter& out, const CelImage& cel, int16_t x, int16_t y,
                         const CelDataOffsets& at);
