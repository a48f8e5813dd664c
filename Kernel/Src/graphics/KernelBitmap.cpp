/*
 * Writes a kernel bitmap's header field by field as little-endian bytes, placing the pixels right
 * after the header and any palette image after the pixels.
 */
#include "KernelBitmap.h"

namespace {

void Put16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void Put32(uint8_t* p, uint32_t v) {
    Put16(p, v & 0xFFFF);
    Put16(p + 2, v >> 16);
}

} // namespace

void InitBitmapHeader(uint8_t* header, uint16_t width, uint16_t height, int32_t skipColour,
                      int16_t originX, int16_t originY, uint16_t scriptWidth, uint16_t scriptHeight,
                      bool hasPalette, bool remap) {
    const uint32_t pixels = uint32_t{width} * height;
    Put16(header + kBitmapWidth, width);
    Put16(header + kBitmapHeight, height);
    Put16(header + kBitmapOriginX, static_cast<uint16_t>(originX));
    Put16(header + kBitmapOriginY, static_cast<uint16_t>(originY));
    // A skip colour of -1 stores 255 here and leaves the flag bit clear, so only the flag tells it
    // from a real 255.
    header[kBitmapSkipColour] = static_cast<uint8_t>(skipColour);
    header[kBitmapCompression] = 0;
    Put16(header + kBitmapFlags,
          (skipColour >= 0 ? kBitmapFlagSkip : 0) | (remap ? kBitmapFlagRemap : 0));
    Put32(header + kBitmapDataSize, pixels);
    Put32(header + 16, 0);
    // With a palette, 320 x 200 pixels give 46 + 64000 = 64046; 0 stands for no palette image.
    Put32(header + kBitmapPaletteOffset, hasPalette ? kBitmapHeaderSize + pixels : 0);
    Put32(header + kBitmapPixelOffset, kBitmapHeaderSize);
    Put32(header + kBitmapPixelOffset2, kBitmapHeaderSize);
    Put32(header + 32, 0);
    Put16(header + kBitmapScriptWidth, scriptWidth);
    Put16(header + kBitmapScriptHeight, scriptHeight);
}
