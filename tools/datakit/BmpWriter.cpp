/*
 * Lays out a bitmap file from a spec. WriteBmp first works out the row size and the offsets, since
 * the file header at the front has to quote them, then appends the headers, the colour table and
 * the rows in file order. Spec fields are not checked against each other, so contradictory values
 * go into the file as given.
 */
#include "BmpWriter.h"

#include "ByteWriter.h"

#include <algorithm>

// The product is taken in 64 bits so that a large width cannot overflow it, and a negative width
// counts as 0. Example: 10 pixels of 4 bits are 40 bits, rounded up to 2 words, or 8 bytes.
uint32_t BmpRowBytes(int32_t width, uint32_t bits) {
    return static_cast<uint32_t>((uint64_t(std::max(width, 0)) * bits + 31) / 32 * 4);
}

std::string WriteBmp(const BmpSpec& spec) {
    const bool core = spec.headerSize <= 12;
    const uint32_t entrySize = core ? 3 : 4;
    const uint32_t bits = uint32_t{spec.planes} * spec.bitCount;
    const uint32_t rowBytes = BmpRowBytes(spec.width, bits);
    const uint32_t tableAt = 14 + spec.headerSize;
    const uint32_t pixelsAt = spec.pixelOffset != 0
                                  ? spec.pixelOffset
                                  : tableAt + entrySize * static_cast<uint32_t>(spec.colors.size());
    const int32_t rows = std::max(spec.height, 0);

    ByteWriter info;
    info.U32(spec.headerSize);
    if (core) {
        info.U16(static_cast<uint32_t>(spec.width));
        info.U16(static_cast<uint32_t>(spec.height));
    } else {
        info.I32(spec.width);
        info.I32(spec.topDown ? -spec.height : spec.height);
    }
    info.U16(spec.planes);
    info.U16(spec.bitCount);
    if (!core) {
        info.U32(spec.compression);
        info.U32(rowBytes * static_cast<uint32_t>(rows));
        info.U32(2835); // 72 dots per inch
        info.U32(2835);
        info.U32(static_cast<uint32_t>(spec.colorsUsed < 0 ? int64_t(spec.colors.size())
                                                           : spec.colorsUsed));
        info.U32(0);
    }
    std::string header = info.Take();
    // The fields above fill exactly 12 bytes in the core form and 40 otherwise. Resizing cuts them
    // or adds zeros, so the header always has the size it declares; a size of 108 gets 68 zero
    // bytes.
    header.resize(spec.headerSize, '\0');

    ByteWriter out;
    out.U16(spec.type);
    // The declared file size counts every row, even when storedRows leaves some out below.
    out.U32(pixelsAt + rowBytes * static_cast<uint32_t>(rows));
    out.U16(0);
    out.U16(0);
    out.U32(pixelsAt);
    out.Bytes(header);
    for (const BmpColor& c : spec.colors) {
        out.U8(c.b);
        out.U8(c.g);
        out.U8(c.r);
        if (!core)
            out.U8(0);
    }
    // Fills the gap only when the pixel offset lies beyond the table; with a smaller offset the
    // rows still follow the table directly.
    if (out.Size() < pixelsAt)
        out.Fill(pixelsAt - out.Size());

    // Rows bottom first unless top-down; values packed from the high bits of each byte.
    const int32_t stored = spec.storedRows < 0 ? rows : std::min(spec.storedRows, rows);
    for (int32_t i = 0; i < stored; ++i) {
        const int32_t y = spec.topDown ? i : rows - 1 - i;
        std::string row(rowBytes, '\0');
        for (int32_t x = 0; x < spec.width; ++x) {
            const size_t at = size_t(y) * size_t(spec.width) + size_t(x);
            // Missing pixels are written as 0, so a short pixel list is allowed.
            const uint32_t value = at < spec.pixels.size() ? spec.pixels[at] : 0;
            const uint64_t bit = uint64_t(x) * bits;
            if (bits >= 8) {
                if (bit / 8 < row.size())
                    row[bit / 8] = static_cast<char>(value);
            } else if (bits > 0) {
                // The leftmost pixel takes the highest bits. At 4 bits, pixel 0 is shifted by 4
                // and pixel 1 by 0, and both are merged into byte 0.
                const uint32_t shift = 8 - bits - static_cast<uint32_t>(bit % 8);
                row[bit / 8] = static_cast<char>(static_cast<uint8_t>(row[bit / 8]) |
                                                 ((value & ((1u << bits) - 1)) << shift));
            }
        }
        out.Bytes(row);
    }
    return out.Take();
}
