// A font's glyphs cut into tiles of 8 x 8 pixels, and the drawing of a whole line of text
// from them. A tile is one 64-bit word: byte r holds row r, the leftmost pixel in bit 0,
// bits past the glyph's width clear. A line is drawn eight rows at a time: every glyph's
// tiles are shifted into place and ORed into one word per 8 columns of the line, the
// words are turned into a 64-pixel mask per row, and each mask sets its pixels to the
// colour, a pixel under a clear bit staying as it is (or, drawn opaque, taking the
// background colour). With the processor's 64-byte operations, a font whose glyphs are
// all one tile is drawn 64 characters at a time instead: byte lookups give each
// character's row bits and width, and the row bits of eight characters, packed together
// by their widths, are the masks of the pixels they cover. With AVX2 the row bits of
// eight characters come from their tiles, transposed, and are packed into bits by row
// for the whole line before its rows are written, 32 pixels at a time. The pixels are
// those DrawGlyph gives glyph by glyph.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

enum class TextKernels; // TextLineScan.h

class GlyphTiles {
public:
    // Lines are drawn this way into bitmaps up to this wide, in fonts whose glyphs are at
    // most kMaxHeight rows high.
    static constexpr int32_t kMaxWidth = 2048;
    static constexpr int32_t kMaxHeight = 32;

    struct Font {
        uint16_t number;
        const uint8_t* bytes;
        size_t size;
        int32_t low; // codes low .. high - 1 have glyphs
        int32_t high;
        const uint8_t* widths;   // 256 entries
        const uint8_t* heights;  // 256 entries
        const uint32_t* glyphAt; // 256 entries: where each glyph's rows start in bytes
    };
    struct Target {
        uint8_t* pixels;
        int32_t width;
        int32_t height;
    };

    // Whether rows are written 64 or 32 pixels at a time with the processor's byte
    // permutes and blends, where it has them (the default); off, the portable path is
    // taken. Gives the setting before.
    static bool SetWide(bool on);
    // The kernels lines are drawn with, at most the best the processor runs. Gives the
    // kernels used before.
    static TextKernels SetKernels(TextKernels kernels);

    // Cuts the font's glyphs into tiles, unless they were cut from these bytes last.
    void Use(const Font& font) {
        if (font.number != mNumber || font.bytes != mBytes || font.size != mSize ||
            font.low != mLow || font.high != mHigh)
            Cut(font);
    }
    // Whether a line of this font can be drawn by DrawLine.
    bool Usable() const { return mUsable; }
    // Draws the characters at the pen (their top-left), all in one colour, dim (every
    // other pixel, by row) when asked; advance is the sum of their widths. False, with
    // nothing drawn, when the line does not lie wholly between the bitmap's left and right
    // edges or the bitmap is too wide; rows above and below the bitmap are left out.
    // widths, when given, are the characters' widths in this font, readable 32 bytes past
    // the last.
    bool DrawLine(const uint8_t* chars, int32_t count, int32_t penX, int32_t penY, int32_t advance,
                  uint8_t colour, bool dim, const Target& target,
                  const uint8_t* widths = nullptr) const {
        return Draw(chars, count, penX, penY, advance, Ink{colour, -1, dim}, target, widths);
    }
    // The rows a line of the font covers from the pen down: down to the lowest row any
    // glyph has a pixel in.
    int32_t Rows() const { return mRows; }
    // DrawLine that also sets every other pixel of the rows the line covers (Rows() rows
    // from the pen's, those inside the bitmap) to the background, across the bitmap's
    // whole width: what DrawLine gives over rows filled with the background first.
    bool DrawOpaqueLine(const uint8_t* chars, int32_t count, int32_t penX, int32_t penY,
                        int32_t advance, uint8_t colour, uint8_t background, bool dim,
                        const Target& target, const uint8_t* widths = nullptr) const {
        return Draw(chars, count, penX, penY, advance, Ink{colour, background, dim}, target,
                    widths);
    }

private:
    // Use of a font other than the one cut last.
    void Cut(const Font& font);
    // The line's colours: the glyphs' and, opaque, the background's (-1 when transparent).
    struct Ink {
        uint8_t colour;
        int32_t background;
        bool dim;
    };
    bool Draw(const uint8_t* chars, int32_t count, int32_t penX, int32_t penY, int32_t advance,
              const Ink& ink, const Target& target, const uint8_t* widths) const;
    // Draw's portable path, kept out of it so that the kernels' calls pay for none of its
    // state. end: the column after the line; keep: the dim pattern by row.
    __attribute__((noinline)) void DrawPortable(const uint8_t* chars, int32_t count, int32_t penX,
                                                int32_t penY, int64_t end, uint64_t keep,
                                                const Ink& ink, const Target& target) const;
    // The line through column words, blocks 64-pixel blocks from firstBlock on; rows: the
    // line's rows (null outside the bitmap); keep: the dim pattern by row.
    void DrawColumns(const uint8_t* chars, int32_t count, int32_t penX, int32_t firstBlock,
                     int32_t blocks, uint64_t keep, uint8_t* const* rows, const Ink& ink,
                     const Target& target) const;

    uint16_t mNumber = 0;
    const uint8_t* mBytes = nullptr;
    size_t mSize = 0;
    int32_t mLow = 0;
    int32_t mHigh = 0;
    bool mUsable = false;
    int32_t mGroups = 0; // row groups of 8 of the tallest glyph
    int32_t mRows = 0;   // rows down to the lowest with a pixel in any glyph
    uint8_t mWidth[256] = {};
    uint8_t mColumns[256] = {}; // tiles across a glyph; 0 for a glyph with no pixel set
    uint8_t mRowGroups[256] = {};
    bool mOneTileFont = false;    // every glyph with pixels is one tile
    uint64_t mOnlyTile[256] = {}; // in such a font, each glyph's tile
    // The byte tables of the 64-character lookups, kept on a 64-byte boundary inside
    // mTableSpace (the heap gives 16-byte alignment): the widths, the bits of a row byte
    // each glyph's width keeps, then byte r of each glyph's only tile, row by row.
    static constexpr size_t kTableBytes = 10 * 256;
    static constexpr size_t kWidthTable = 0;
    static constexpr size_t kKeptTable = 256;
    static constexpr size_t kRowTables = 512;
    uint8_t mTableSpace[kTableBytes + 64] = {};
    bool mLowCodes = false; // no glyph with a width at codes from 128 on
    const uint8_t* Tables() const {
        const auto at = reinterpret_cast<uintptr_t>(mTableSpace);
        return mTableSpace + ((64 - at % 64) % 64);
    }
    uint8_t* Tables() {
        return const_cast<uint8_t*>(static_cast<const GlyphTiles*>(this)->Tables());
    }
    uint32_t mTileAt[256] = {};
    std::vector<uint64_t> mTiles; // per glyph: row group by row group, columns left to right
};
