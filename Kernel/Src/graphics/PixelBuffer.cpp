/*
 * Sets a whole 8-bit buffer to one colour, doing nothing without pixels or area.
 */
#include "PixelBuffer.h"

#include <cstring>

PixelBuffer::~PixelBuffer() = default;

void MemBuffer::Fill(int32_t colour) {
    if (mPixels == nullptr || mWidth <= 0 || mHeight <= 0)
        return;
    std::memset(mPixels, colour & 0xFF, static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight));
}
