// Writer of font resources (type 7, ".fon"): the header, the glyph offset table indexed
// by character code (entries below lowChar are written as 0) and the glyphs, each
// {width, height} and height rows of ceil(width / 8) bytes, leftmost pixel in the top bit.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct FontGlyphSpec {
    uint8_t width = 0;
    // One string per row, '#' a foreground pixel (rows may be shorter than the width).
    std::vector<std::string> rows;
};

struct FontSpec {
    int16_t lowChar = 0;
    int16_t highChar = 0; // one past the last code
    uint16_t lineHeight = 8;
    // Glyphs by code; a code from lowChar to highChar - 1 without one gets a blank glyph
    // of width 0 and height 0.
    std::map<int, FontGlyphSpec> glyphs;
};

std::string WriteFont(const FontSpec& spec);

// A blank-free glyph of width x height, every pixel set.
FontGlyphSpec SolidGlyph(uint8_t width, uint8_t height);

// The demo installation's font 1: the built-in font's printable characters at twice
// the size (codes 32 to 126, line height 16).
std::string DemoFontResource();
