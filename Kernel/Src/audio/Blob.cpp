/*
 * Keeps a fixed table of rectangles and coarsens them in place in an 8-bit frame. Add clips a
 * rectangle to the frame size given at construction, and Apply clips it again to the frame it is
 * handed. Slots are worked in ascending order, so where two rectangles overlap, the later slot
 * samples pixels the earlier one has already changed.
 */
#include "Blob.h"

#include <algorithm>
#include <cstring>

int32_t BlobList::Add(int32_t size, int32_t top, int32_t left, int32_t bottom, int32_t right) {
    for (int n = 0; n < kSlots; ++n) {
        if (mUsed[n])
            continue;
        Blob& b = mBlobs[n];
        // The lower bound also keeps the block side positive; with a side of 0 the loops in Apply
        // would never advance.
        b.size = std::clamp(size, kMinSize, kMaxSize);
        b.top = std::max(top, 0);
        b.left = std::max(left, 0);
        b.bottom = std::min(bottom, mHeight - 1);
        b.right = std::min(right, mWidth - 1);
        b.stride = mWidth;
        mUsed[n] = true;
        return n;
    }
    return -1;
}

bool BlobList::Delete(int32_t n) {
    if (n < 0 || n >= kSlots)
        return false;
    mUsed[n] = false;
    return true;
}

void BlobList::Apply(uint8_t* pixels, int32_t width, int32_t height) const {
    for (int n = 0; n < kSlots; ++n) {
        if (!mUsed[n])
            continue;
        const Blob& b = mBlobs[n];
        // Held to the frame the list was made for and to the one given.
        const int32_t bottom = std::min(b.bottom, height - 1);
        const int32_t right = std::min(b.right, width - 1);
        for (int32_t y = b.top; y <= bottom; y += b.size) {
            // The last block is cut at the inclusive edge: with size 8, top 0 and bottom 19,
            // blocks start at rows 0, 8 and 16, and the last has 19 - 16 + 1 = 4 rows.
            const int32_t rows = std::min(b.size, bottom - y + 1);
            for (int32_t x = b.left; x < right; x += b.size) {
                const int32_t columns = std::min(b.size, right - x + 1);
                const uint8_t colour = pixels[static_cast<size_t>(y) * width + x];
                for (int32_t r = 0; r < rows; ++r)
                    std::memset(pixels + static_cast<size_t>(y + r) * width + x, colour,
                                static_cast<size_t>(columns));
            }
        }
    }
}
