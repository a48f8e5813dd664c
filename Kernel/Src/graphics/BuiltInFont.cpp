// The built-in font, made at compile time from its glyph drawings: codes 0 to 127, line
// height 8. Codes 0 to 31 and 127 are blank cells 2 pixels wide and 1 row high (the tab,
// 9, is 19 wide); the printable codes have the widths below and 7 rows ('*' 5, '+' and
// 'z' 8). A drawing gives the ink columns of each row ('#'), rows separated by blanks;
// the columns up to the cell width stay clear.
#include "FontResource.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace {

// Subtracted from a code to index both tables below: 'A', code 65, is entry 33.
constexpr int kFirstPrintable = 32;
constexpr int kCodeCount = 128;
// The exact size, which BuildFont enforces. The offsets take 2 * 128 = 256 bytes, the blank cells
// 32 * 3 + 5 = 101 and the drawn glyphs 855, which leaves 6 for the header. A drawn glyph costs 2
// bytes plus one for each row, so adding or removing a row means changing this number, while a new
// width within 8 does not.
constexpr size_t kFontBytes = 1218;

// Cell widths in pixels, in the same order as kDrawings. None may pass 8, because a drawn row is
// stored in a single byte. A cell may be wider than its drawing: 'A' has 4 drawn columns in a cell
// of 5, which leaves a clear column on its right.
constexpr uint8_t kWidths[95] = {
    4, 2, 5, 6, 4, 6, 4, 3, 4, 4, 6, 4, 3, 5, 4, 5, // 32-47
    5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 2, 3, 4, 4, 4, 4, // 48-63
    8, 5, 5, 5, 5, 5, 5, 5, 5, 4, 5, 5, 5, 6, 6, 5, // 64-79
    5, 6, 5, 5, 6, 5, 6, 6, 6, 6, 5, 3, 5, 3, 4, 4, // 80-95
    3, 5, 5, 5, 5, 5, 5, 5, 5, 2, 4, 4, 2, 6, 5, 5, // 96-111
    5, 5, 5, 5, 4, 5, 6, 6, 5, 5, 5, 4, 3, 4, 5,    // 112-126
};

// One drawing for each code from 32 to 126, in code order. Exactly one blank belongs between rows,
// since a doubled or trailing blank would count as another, empty row. Rows without ink still
// matter: the two at the top of 'a' push its ink down to the third row.
constexpr std::string_view kDrawings[95] = {
    "... ... ... ... ... ... ...",                             // space
    "# # # # . # .",                                           // !
    "#.#. #.#. .... .... .... .... ....",                      // "
    ".#.#. ##### .#.#. ##### .#.#. ..... .....",               // #
    ".#. ### #.. ### ..# ### .#.",                             // $
    "##..# ##.#. ..#.. .#.## #..## ..... .....",               // %
    ".#. #.# .#. #.# #.# .## ...",                             // &
    ".# .# #. .. .. .. ..",                                    // '
    "..# .#. #.. #.. #.. .#. ..#",                             // (
    "#.. .#. ..# ..# ..# .#. #..",                             // )
    "..#.. #.#.# .###. #.#.# ..#..",                           // *
    "... ... .#. ### .#. ... ... ...",                         // +
    ".. .. .. .. .. .# #.",                                    // ,
    ".... .... .... #### .... .... ....",                      // -
    "... ... ... ... ... .#. ...",                             // .
    "...# ...# ..#. .#.. #... #... ....",                      // /
    ".##. #..# #.## ##.# #..# .##. ....",                      // 0
    ".#.. ##.. .#.. .#.. .#.. ###. ....",                      // 1
    ".##. #..# ..#. .#.. #... #### ....",                      // 2
    "###. ...# .##. ...# ...# ###. ....",                      // 3
    "#..# #..# #### ...# ...# ...# ....",                      // 4
    "#### #... ###. ...# ...# ###. ....",                      // 5
    ".##. #... ###. #..# #..# .##. ....",                      // 6
    "#### ...# ..#. .#.. .#.. .#.. ....",                      // 7
    ".##. #..# .##. #..# #..# .##. ....",                      // 8
    ".##. #..# #..# .### ...# .##. ....",                      // 9
    ". # . . # . .",                                           // :
    ".. .# .. .. .# #. ..",                                    // ;
    "... ..# .#. #.. .#. ..# ...",                             // <
    "... ... ### ... ### ... ...",                             // =
    "... #.. .#. ..# .#. #.. ...",                             // >
    "##. ..# ..# .#. ... .#. ...",                             // ?
    ".#####. #.....# #.###.# #.#.#.# #.####. #...... .#####.", // @
    ".##. #..# #..# #### #..# #..# ....",                      // A
    "###. #..# ###. #..# #..# ###. ....",                      // B
    ".### #... #... #... #... .### ....",                      // C
    "###. #..# #..# #..# #..# ###. ....",                      // D
    "#### #... ###. #... #... #### ....",                      // E
    "#### #... ###. #... #... #... ....",                      // F
    ".### #... #.## #..# #..# .### ....",                      // G
    "#..# #..# #### #..# #..# #..# ....",                      // H
    "### .#. .#. .#. .#. ### ...",                             // I
    "...# ...# ...# ...# #..# .##. ....",                      // J
    "#..# #.#. ##.. #.#. #..# #..# ....",                      // K
    "#... #... #... #... #... #### ....",                      // L
    "#...# ##.## #.#.# #...# #...# #...# .....",               // M
    "#...# ##..# #.#.# #..## #...# #...# .....",               // N
    ".##. #..# #..# #..# #..# .##. ....",                      // O
    "###. #..# #..# ###. #... #... ....",                      // P
    ".###. #...# #...# #.#.# #..#. .##.# .....",               // Q
    "###. #..# #..# ###. #.#. #..# ....",                      // R
    ".### #... .##. ...# ...# ###. ....",                      // S
    "##### ..#.. ..#.. ..#.. ..#.. ..#.. .....",               // T
    "#..# #..# #..# #..# #..# .##. ....",                      // U
    "#...# #...# #...# .#.#. .#.#. ..#.. .....",               // V
    "#...# #...# #.#.# #.#.# ##.## #...# .....",               // W
    "#...# .#.#. ..#.. ..#.. .#.#. #...# .....",               // X
    "#...# .#.#. ..#.. ..#.. ..#.. ..#.. .....",               // Y
    "#### ...# ..#. .#.. #... #### ....",                      // Z
    "## #. #. #. #. ## ..",                                    // [
    "#... #... .#.. ..#. ...# ...# ....",                      // backslash
    "## .# .# .# .# ## ..",                                    // ]
    ".#. #.# ... ... ... ... ...",                             // ^
    "... ... ... ... ... ... ###",                             // _
    "#. .# .. .. .. .. ..",                                    // `
    ".... .... .### #..# #..# .### ....",                      // a
    "#... #... ###. #..# #..# ###. ....",                      // b
    ".... .... .### #... #... .### ....",                      // c
    "...# ...# .### #..# #..# .### ....",                      // d
    ".... .... .##. #### #... .### ....",                      // e
    "..## .#.. #### .#.. .#.. .#.. ....",                      // f
    ".... .... .### #..# .### ...# .##.",                      // g
    "#... #... ###. #..# #..# #..# ....",                      // h
    "# . # # # # .",                                           // i
    "..# ... ..# ..# ..# #.# .#.",                             // j
    "#.. #.. #.# ##. #.# #.# ...",                             // k
    "# # # # # # .",                                           // l
    "..... ..... ##.#. #.#.# #.#.# #.#.# .....",               // m
    ".... .... ###. #..# #..# #..# ....",                      // n
    ".... .... .##. #..# #..# .##. ....",                      // o
    ".... .... ###. #..# ###. #... #...",                      // p
    ".... .... .### #..# .### ...# ...#",                      // q
    ".... .... #.## ##.. #... #... ....",                      // r
    ".... .... .### ##.. ..## ###. ....",                      // s
    ".#. .#. ### .#. .#. ..# ...",                             // t
    ".... .... #..# #..# #..# .### ....",                      // u
    "..... ..... #...# #...# .#.#. ..#.. .....",               // v
    "..... ..... #...# #.#.# #.#.# .#.#. .....",               // w
    ".... .... #..# .##. .##. #..# ....",                      // x
    ".... .... #..# #..# .### ...# .##.",                      // y
    ".... .... #### ..#. .#.. #### .... ....",                 // z
    "..# .#. .#. #.. .#. .#. ..#",                             // {
    ".# .# .# .# .# .# .#",                                    // |
    "#.. .#. .#. ..# .#. .#. #..",                             // }
    ".... .#.# #.#. .... .... .... ....",                      // ~
};

// Counts separators, so '*' with 4 blanks has 5 rows. The result must agree with the number of row
// bytes the loop in BuildFont emits, because it is stored in front of them.
constexpr int RowCount(std::string_view drawing) {
    int rows = 1;
    for (char c : drawing)
        rows += c == ' ' ? 1 : 0;
    return rows;
}

// Fills the font image in two ways: Put appends at the running position, while Put16At writes at a
// given place and leaves that position alone. This lets offsets be entered in the table while the
// glyphs are being appended behind it.
struct Writer {
    std::array<uint8_t, kFontBytes> bytes{};
    size_t at = 0;
    constexpr void Put(uint32_t v) {
        // During compile-time evaluation a throw is a build error, so an oversized font never
        // reaches the program.
        if (at >= kFontBytes)
            throw "the built-in font overflows its size";
        bytes[at++] = static_cast<uint8_t>(v);
    }
    // Stores the low byte first: 1218, which is 0x04C2, becomes C2 04. Bits above the sixteenth
    // are dropped.
    constexpr void Put16At(size_t where, uint32_t v) {
        bytes[where] = static_cast<uint8_t>(v);
        bytes[where + 1] = static_cast<uint8_t>(v >> 8);
    }
};

// Lays out the header, then one 16-bit offset for each code, then the glyphs, each made of a width
// byte, a row count byte and its row bits. A single pass over the codes fills both the offsets and
// the glyphs.
constexpr std::array<uint8_t, kFontBytes> BuildFont() {
    Writer w;
    w.Put16At(0, 0);          // lowChar
    // The value written is 128, one more than the last code that has a glyph.
    w.Put16At(2, kCodeCount); // highChar
    w.Put16At(4, 8);          // lineHeight
    // Appending starts behind the offset table, at 6 + 256 = 262.
    w.at = kFontHeaderSize + 2 * kCodeCount;
    for (int code = 0; code < kCodeCount; ++code) {
        // Must run before the glyph's first Put, while the position still marks its start. Offsets
        // count from the beginning of the font: code 0 is at 262, and code 1 at 265 after a 3-byte
        // blank cell.
        w.Put16At(kFontHeaderSize + 2 * code, static_cast<uint32_t>(w.at));
        if (code < kFirstPrintable || code == 127) {
            const int width = code == 9 ? 19 : 2;
            w.Put(static_cast<uint32_t>(width));
            w.Put(1);
            // A row takes one byte for every 8 columns or part of them: (2 + 7) / 8 = 1, and for
            // the tab (19 + 7) / 8 = 3.
            for (int b = 0; b < (width + 7) / 8; ++b)
                w.Put(0);
            continue;
        }
        const std::string_view drawing = kDrawings[code - kFirstPrintable];
        const int width = kWidths[code - kFirstPrintable];
        w.Put(static_cast<uint32_t>(width));
        w.Put(static_cast<uint32_t>(RowCount(drawing)));
        uint32_t row = 0;
        int column = 0;
        // Runs one step past the last character, because the last row has no blank after it to end
        // it. The end test stands first in the condition below so that nothing is read beyond the
        // drawing.
        for (size_t i = 0; i <= drawing.size(); ++i) {
            if (i == drawing.size() || drawing[i] == ' ') {
                w.Put(row);
                row = 0;
                column = 0;
                continue;
            }
            // Ink at column 8 or later would be shifted out of the row byte and vanish, so the
            // build stops instead. A drawing narrower than its cell passes.
            if (column >= width || column >= 8)
                throw "a drawing is wider than its cell";
            // The leftmost column is the highest bit: "#.#." gives 0x80 | 0x20 = 0xA0. Any other
            // character except a blank leaves its column clear.
            if (drawing[i] == '#')
                row |= 0x80u >> column;
            ++column;
        }
    }
    // Put catches a font that is too long, and this catches one that is too short, which would
    // otherwise end in unused zero bytes.
    if (w.at != kFontBytes)
        throw "the built-in font does not fill its size";
    return w.bytes;
}

// Being constexpr, this forces BuildFont to run in the compiler, which turns its throws into build
// errors and leaves no work for startup.
constexpr std::array<uint8_t, kFontBytes> kBuiltInFont = BuildFont();

} // namespace

// The span refers to the constant array itself, so it stays valid for the whole run and callers
// have nothing to release.
std::span<const uint8_t> BuiltInFontBytes() {
    return kBuiltInFont;
}
