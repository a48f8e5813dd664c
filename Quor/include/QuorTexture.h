// The engine's texture format (a type-5 resource): i16 column length (a power of two for
// walls; flats are square), u16 column count, i16 scale (0: one pixel per world unit,
// else a pixel covers 5 / scale units), i16 unused, then the 8-bit pixels column by
// column, column-length bytes each. Colour 0 shows through in masked textures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct QuorTexture {
    static constexpr int kHeaderSize = 8;

    int32_t columnLength = 0;
    int32_t columnCount = 0;
    int32_t scale = 0;
    const uint8_t* pixels = nullptr;

    // The texture over the bytes of a resource, or false with the reason when the header
    // does not fit them: the column length and the count must be above 0 and all columns
    // inside the size.
    static bool Read(const uint8_t* data, size_t size, QuorTexture& texture, std::string& why);

    // Column c (wrapped into the count): column-length bytes.
    const uint8_t* Column(int32_t c) const {
        const int32_t k = ((c % columnCount) + columnCount) % columnCount;
        return pixels + static_cast<size_t>(k) * static_cast<size_t>(columnLength);
    }
    // A texture whose first pixel is 0 is drawn masked.
    bool IsMasked() const { return pixels[0] == 0; }
};
