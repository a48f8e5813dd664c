/*
 * Serialises textures, shade tables and the texture name table into byte strings, with no file
 * access. Name rows pass through SortedTextureNames when order matters; TextureNameTable itself
 * neither sorts nor checks them.
 */
#include "EngineDataWriter.h"

#include "ByteWriter.h"

#include <algorithm>

namespace {

constexpr int kShadeTables = 35;
constexpr int kNameField = 12;

} // namespace

std::string TextureResource(int16_t columnLength, uint16_t columnCount, int16_t scale,
                            const std::vector<uint8_t>& pixels) {
    ByteWriter w;
    w.I16(columnLength);
    w.U16(columnCount);
    w.I16(scale);
    w.I16(0);
    // The size is not compared with the header, so the caller must supply columnLength *
    // columnCount bytes for the two to agree.
    w.Bytes(pixels.data(), pixels.size());
    return w.Take();
}

std::string PatternTexture(int16_t columnLength, uint16_t columnCount, uint8_t first) {
    std::vector<uint8_t> pixels;
    // The column is the outer loop because pixels are stored column by column. Values wrap at 256:
    // with first = 1, column 15 starts at 241 and column 16 at 1 again.
    for (int c = 0; c < columnCount; ++c)
        for (int r = 0; r < columnLength; ++r)
            pixels.push_back(static_cast<uint8_t>((c * 16 + r + first) % 256));
    return TextureResource(columnLength, columnCount, 0, pixels);
}

std::string ShadeTablesResource() {
    ByteWriter w;
    for (int k = 0; k < kShadeTables; ++k)
        for (int i = 0; i < 256; ++i)
            w.U8(static_cast<uint32_t>(i * (kShadeTables - k) / kShadeTables));
    return w.Take();
}

std::string TextureNameTable(const std::vector<TextureNameRow>& rows) {
    ByteWriter w;
    w.Bytes("QTXN");
    w.U16(static_cast<uint32_t>(rows.size()));
    for (const TextureNameRow& row : rows) {
        // Cutting at 11 keeps the last byte of the 12-byte field free of name text.
        w.FixedText(row.first.substr(0, kNameField - 1), kNameField);
        w.U16(row.second);
    }
    return w.Take();
}

std::vector<TextureNameRow> SortedTextureNames(std::vector<TextureNameRow> rows) {
    // Stability matters for repeated names: they stay in input order, so the erase below keeps the
    // first. A digit sorts before a letter, which puts FF010A0 ahead of FF01A0, and a prefix such
    // as GW019A goes before GW019A0.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TextureNameRow& a, const TextureNameRow& b) {
                         return a.first.compare(b.first) < 0;
                     });
    rows.erase(std::unique(rows.begin(), rows.end(),
                           [](const TextureNameRow& a, const TextureNameRow& b) {
                               return a.first == b.first;
                           }),
               rows.end());
    return rows;
}

std::vector<TextureNameRow> DemoTextureNames() {
    return SortedTextureNames({
        {"10811A0", 5539},
        {"10812A0", 5975},
        {"10813A0", 5976},
        {"10814A0", 5540},
        {"WLOCK01", 6030},
        {"WLOCK02", 6031},
        {"WLOCK03", 6032},
        {"WLOCK04", 6033},
        // The two pairs whose order a byte-wise comparison fixes.
        {"FF010A0", 5100},
        {"FF01A0", 5101},
        {"GW019A", 5102},
        {"GW019A0", 5103},
        // The demo level's walls, flat and sky.
        {"DEMOWALL", 5000},
        {"DEMOFLAT", 5001},
        {"DEMOSKY", 5002},
    });
}
