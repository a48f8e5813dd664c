/*
 * Lays out a bitmap block as header, pixels and palette, with offsets computed from the header
 * size of 46.
 */
#include "KernelBitmapWriter.h"

#include "ByteWriter.h"

std::string WriteKernelBitmap(const KernelBitmapSpec& spec) {
    const uint32_t pixels = uint32_t{spec.width} * spec.height;
    ByteWriter out;
    out.U16(spec.width);
    out.U16(spec.height);
    out.I16(spec.originX);
    out.I16(spec.originY);
    out.U8(static_cast<uint32_t>(spec.skipColour));
    out.U8(0);
    out.U16((spec.skipColour >= 0 ? 1u : 0u) | (spec.remap ? 2u : 0u));
    out.U32(pixels);
    out.U32(0);
    // For 4 x 3 pixels the palette starts at 46 + 12 = 58; 0 means none.
    out.U32(spec.palette.empty() ? 0 : 46 + pixels);
    out.U32(46);
    out.U32(46);
    out.U32(0);
    out.U16(spec.scriptWidth);
    out.U16(spec.scriptHeight);
    out.Fill(6);
    std::vector<uint8_t> image = spec.pixels;
    // Pads or cuts to width * height, so the palette offset holds.
    image.resize(pixels, 0);
    out.Bytes(image.data(), image.size());
    out.Bytes(spec.palette);
    return out.Take();
}
