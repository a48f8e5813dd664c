/*
 * Turns glyphs drawn as text rows into a font resource, and makes the demo font by enlarging the
 * built-in one. The offset table is reserved first and patched as glyphs are appended, since their
 * positions are not known earlier.
 */
#include "FontWriter.h"

#include "ByteWriter.h"
#include "FontResource.h"

std::string WriteFont(const FontSpec& spec) {
    ByteWriter w;
    w.I16(spec.lowChar);
    w.I16(spec.highChar);
    w.U16(spec.lineHeight);
    // The table starts at code 0 whatever lowChar is; a highChar of 0 or less gives an empty
    // table.
    const int count = spec.highChar > 0 ? spec.highChar : 0;
    const size_t table = w.Size();
    w.Fill(2 * static_cast<size_t>(count));
    for (int code = spec.lowChar < 0 ? 0 : spec.lowChar; code < count; ++code) {
        // Offsets count from the start of the resource. With highChar 127 the first glyph lies at
        // 6 + 2 * 127 = 260. They are 16 bits wide, which limits the font's size.
        w.PatchU16(table + 2 * static_cast<size_t>(code), static_cast<uint32_t>(w.Size()));
        const auto found = spec.glyphs.find(code);
        const FontGlyphSpec blank;
        const FontGlyphSpec& glyph = found != spec.glyphs.end() ? found->second : blank;
        w.U8(glyph.width);
        w.U8(static_cast<uint32_t>(glyph.rows.size()));
        // Rounds up to whole bytes: a width of 9 takes two.
        const size_t rowBytes = (glyph.width + 7u) / 8u;
        for (const std::string& row : glyph.rows) {
            for (size_t b = 0; b < rowBytes; ++b) {
                uint32_t bits = 0;
                for (size_t k = 0; k < 8; ++k) {
                    const size_t x = b * 8 + k;
                    if (x < row.size() && x < glyph.width && row[x] == '#')
                        bits |= 0x80u >> k;
                }
                w.U8(bits);
            }
        }
    }
    return w.Take();
}

FontGlyphSpec SolidGlyph(uint8_t width, uint8_t height) {
    return FontGlyphSpec{width, std::vector<std::string>(height, std::string(width, '#'))};
}

std::string DemoFontResource() {
    const std::span<const uint8_t> bytes = BuiltInFontBytes();
    const FontResource builtIn(CelBytes{bytes.data(), bytes.size()}, -1);
    FontSpec spec;
    spec.lowChar = 32;
    spec.highChar = 127;
    spec.lineHeight = 16;
    for (int code = 32; code < 127; ++code) {
        const FontGlyph g = builtIn.Glyph(code);
        FontGlyphSpec big;
        big.width = static_cast<uint8_t>(2 * g.width);
        for (int y = 0; y < 2 * g.height; ++y) {
            std::string row;
            // Halving both coordinates turns a source pixel into a 2 x 2 block; columns 4 and 5
            // both read source column 2.
            for (int x = 0; x < big.width; ++x)
                row += g.Bit(x / 2, y / 2) ? '#' : '.';
            big.rows.push_back(row);
        }
        spec.glyphs[code] = big;
    }
    return WriteFont(spec);
}
