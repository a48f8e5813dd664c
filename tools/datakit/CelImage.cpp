/*
 * Turns a cel into resource bytes in two steps: WriteCelData appends the pixel data and returns
 * where it went, and WriteCelRecordStart writes those offsets into the cel's record. The data
 * offsets must thus be known before the record is written, and both steps need the same cel, since
 * the record also describes its size and packing. EncodeRleRow supplies the packed rows when none
 * are given ready-made.
 */
#include "CelImage.h"

CelImage MakeCelImage(uint16_t width, uint16_t height, std::vector<uint8_t> pixels,
                      uint8_t skipColour, bool rle) {
    CelImage cel;
    cel.width = width;
    cel.height = height;
    cel.pixels = std::move(pixels);
    // A short pixel list is filled up with the skip colour and a long one cut, so the cel holds
    // exactly width x height pixels.
    cel.pixels.resize(size_t{width} * height, skipColour);
    cel.skipColour = skipColour;
    cel.rle = rle;
    return cel;
}

// The control byte's top bits tell the runs apart: 0xC0 for skip runs, which need no literal, 0x80
// for fill runs with one literal, and a clear top bit for n literals. With skip colour 255, the
// row 255 255 7 7 7 1 2 gives control C2 83 02 and literals 07 01 02.
RleRowBytes EncodeRleRow(const uint8_t* row, int width, uint8_t skipColour) {
    RleRowBytes out;
    auto sameFrom = [&](int x) {
        int n = 1;
        // The length has only six bits beside the two marker bits, so 100 skip pixels become runs
        // of 63 and 37.
        while (x + n < width && n < 63 && row[x + n] == row[x])
            ++n;
        return n;
    };
    int x = 0;
    while (x < width) {
        const int same = sameFrom(x);
        if (row[x] == skipColour) {
            out.control += static_cast<char>(0xC0 | same);
            x += same;
        } else if (same >= 3) {
            out.control += static_cast<char>(0x80 | same);
            out.literals += static_cast<char>(row[x]);
            x += same;
        } else {
            int n = 0;
            // The first pixel has already failed both tests above, so n is at least 1 and the
            // outer loop moves on. The limit of 127 keeps the control byte's top bit clear.
            while (x + n < width && n < 127 && row[x + n] != skipColour && sameFrom(x + n) < 3)
                ++n;
            out.control += static_cast<char>(n);
            out.literals.append(reinterpret_cast<const char*>(row + x), static_cast<size_t>(n));
            x += n;
        }
    }
    return out;
}

CelDataOffsets WriteCelData(ByteWriter& out, const CelImage& cel, size_t base) {
    CelDataOffsets at;
    if (!cel.rle) {
        at.pixels = static_cast<uint32_t>(base + out.Size());
        out.Bytes(cel.pixels.data(), cel.pixels.size());
        return at;
    }
    std::vector<RleRowBytes> rows = cel.rawRows;
    if (rows.empty()) {
        for (int y = 0; y < cel.height; ++y)
            rows.push_back(
                EncodeRleRow(cel.pixels.data() + size_t{cel.width} * y, cel.width, cel.skipColour));
    }
    std::vector<uint32_t> controlAt, literalAt;
    at.pixels = static_cast<uint32_t>(out.Size());
    for (const RleRowBytes& row : rows) {
        // Table entries are relative to the start of their own section, so base is added only to
        // the three section offsets at the end.
        controlAt.push_back(static_cast<uint32_t>(out.Size() - at.pixels));
        out.Bytes(row.control);
    }
    at.literals = static_cast<uint32_t>(out.Size());
    for (const RleRowBytes& row : rows) {
        literalAt.push_back(static_cast<uint32_t>(out.Size() - at.literals));
        out.Bytes(row.literals);
    }
    at.rowTable = static_cast<uint32_t>(out.Size());
    // The table holds all control offsets first and then all literal offsets, not pairs. Control
    // rows of 3 and 2 bytes give the entries 0 and 3.
    for (uint32_t v : controlAt)
        out.U32(v);
    for (uint32_t v : literalAt)
        out.U32(v);
    at.pixels += static_cast<uint32_t>(base);
    at.literals += static_cast<uint32_t>(base);
    at.rowTable += static_cast<uint32_t>(base);
    return at;
}

void WriteCelRecordStart(ByteWriter& out, const CelImage& cel, int16_t x, int16_t y,
                         const CelDataOffsets& at) {
    int32_t flags = cel.flags;
    if (flags < 0) {
        flags = 0x80;
        for (uint8_t p : cel.pixels) {
            // The skip colour is tested first, so a skip colour of 255 does not count as a remap
            // colour.
            if (p == cel.skipColour)
                flags |= 1;
            else if (p >= 236)
                flags |= 2;
        }
        // Ready-made rows are not decoded to look for skip pixels, so the skip bit is set in any
        // case.
        if (!cel.rawRows.empty())
            flags |= 1;
    }
    out.U16(cel.width);
    out.U16(cel.height);
    out.I16(x);
    out.I16(y);
    out.U8(cel.skipColour);
    out.U8(cel.compression >= 0 ? static_cast<uint32_t>(cel.compression) : cel.rle ? 138 : 0);
    out.U16(static_cast<uint32_t>(flags));
    // This is the number of pixels, not the packed size.
    out.U32(size_t{cel.width} * cel.height);
    out.U32(0);
    out.U32(0);
    out.U32(at.pixels);
    out.U32(at.literals);
    out.U32(at.rowTable);
}
