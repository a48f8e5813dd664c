// Conversion of 8-bit pixel rows into 32-bit pixels through a 256-entry colour table.
// A frame-sized conversion uses a table of pixel pairs (two source bytes to two output
// pixels at once), built again only when the colour table changes; small conversions
// look up pixel by pixel.
#pragma once

#include <cstddef>
#include <cstdint>

class FrameConverter {
public:
    FrameConverter();
    ~FrameConverter();
    FrameConverter(const FrameConverter&) = delete;
    FrameConverter& operator=(const FrameConverter&) = delete;

    // Converts `rows` rows of `width` pixels. Source row r starts at source + r *
    // sourceStride (a negative stride walks up a bottom-up bitmap); destination rows are
    // destinationPitch pixels apart.
    void Convert(const uint32_t colours[256], const uint8_t* source, ptrdiff_t sourceStride,
                 uint32_t* destination, ptrdiff_t destinationPitch, int width, int rows);

private:
    bool PrepareTable(const uint32_t colours[256], size_t pixels);

    uint64_t* mPairs = nullptr; // 65536 entries
    uint32_t mColours[256] = {};
    bool mValid = false;
};
