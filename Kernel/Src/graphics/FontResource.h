// Font resources (type 7, ".fon"): a header {lowChar: i16; highChar: i16; lineHeight: u16},
// a table of signed 16-bit glyph offsets indexed by the character code itself (entry c at
// 6 + 2c), then the glyphs. A glyph is {width: u8; height: u8} followed by height rows of
// ceil(width / 8) bytes, most significant bit leftmost, a set bit drawn in the foreground.
//
// FontResource reads one font's bytes with every field checked: a field outside the data
// ends the program with a report naming the font ("Font 3 is damaged: ..."), never a read
// past the end. The built-in font (number 0xFFFF) is compiled into the program.
#pragma once

#include "CelSource.h"

#include <cstdint>
#include <span>

constexpr uint16_t kSystemFont = 0xFFFF;
constexpr uint32_t kFontHeaderSize = 6;

struct FontGlyph {
    uint8_t width = 0;
    uint8_t height = 0;
    const uint8_t* rows = nullptr; // height rows of RowBytes() bytes
    uint32_t RowBytes() const { return (width + 7u) / 8u; }
    bool Bit(int x, int y) const { return (rows[y * RowBytes() + x / 8] & (0x80 >> (x % 8))) != 0; }
};

class FontResource {
public:
    // Checks the header. number names the font in reports (0xFFFF: the built-in font).
    FontResource(CelBytes bytes, int32_t number);

    int32_t LowChar() const { return mLowChar; }
    // As stored: one past the last code with a glyph.
    int32_t HighChar() const { return mHighChar; }
    uint16_t LineHeight() const { return mLineHeight; }
    // The font's data, which glyph rows point into.
    CelBytes Bytes() const { return mBytes; }
    // The glyph of a code from LowChar to HighChar - 1 (0 to 255), checked against the data.
    FontGlyph Glyph(int code) const;

private:
    CelBytes mBytes;
    int32_t mNumber;
    int32_t mLowChar = 0;
    int32_t mHighChar = 0;
    uint16_t mLineHeight = 0;
};

// The built-in font's 1,218 bytes: codes 0 to 127, line height 8.
std::span<const uint8_t> BuiltInFontBytes();
