/*
 * Lays out a palette image byte by byte: a fixed header, two bytes per palette, then one entry
 * header and its colours. PaletteImageOf cuts the image from a palette, and WritePalettePatchFile
 * puts a loose file's header before finished resource bytes.
 */
#include "PaletteWriter.h"

#include "ByteWriter.h"
#include "ResTypeId.h"

PaletteImage PaletteImageOf(const Palette& palette, int first, int last) {
    PaletteImage image;
    image.first = first;
    // Both ends are included; a first above last gives an image without colours.
    for (int i = first; i <= last; ++i)
        image.colors.push_back(palette[i]);
    return image;
}

std::string WritePaletteResource(const PaletteImage& image) {
    ByteWriter w;
    w.Fill(10); // header bytes the reader skips
    w.U8(static_cast<uint32_t>(image.paletteCount));
    w.Fill(2);
    w.Fill(2 * static_cast<size_t>(image.paletteCount > 0 ? image.paletteCount : 0));
    // Without palettes the resource ends here, after 13 bytes.
    if (image.paletteCount == 0)
        return w.Take();
    // Entry header of the first palette.
    w.Fill(10);
    w.U8(static_cast<uint32_t>(image.first));
    w.Fill(3);
    w.U16(static_cast<uint32_t>(image.colors.size()));
    w.U8(image.sharedUsed);
    w.U8(image.threeByteForm ? 1 : 0);
    w.U32(image.stamp);
    // With one palette the colours start at offset 37, so 256 four-byte entries make 1061 bytes in
    // all.
    for (const PalColor& c : image.colors) {
        if (!image.threeByteForm)
            w.U8(c.used);
        w.U8(c.r);
        w.U8(c.g);
        w.U8(c.b);
    }
    return w.Take();
}

std::string WritePalettePatchFile(const std::string& resource, int extraHeaderBytes) {
    ByteWriter w;
    w.U8(0x80 | kResPal); // the palette type byte (bit 7 is not part of the type)
    w.U8(0);
    w.U8(0);
    // The count is stored in one byte, so it must lie in 0 .. 255.
    w.U8(static_cast<uint32_t>(extraHeaderBytes));
    w.Fill(static_cast<size_t>(extraHeaderBytes));
    w.Bytes(resource);
    return w.Take();
}

std::string PalettePatchFileName(int number) {
    return std::to_string(number) + ".pal";
}
