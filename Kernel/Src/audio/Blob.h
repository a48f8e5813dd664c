// The mosaic rectangles of the VMD player: up to ten rectangles of the frame, each
// coarsened after every decoded frame into square blocks of the colour of their top-left
// pixel.
#pragma once

#include "TrackedAlloc.h"

#include <cstdint>

// One mosaic rectangle, inclusive, in frame pixels.
struct Blob {
    int32_t top = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t right = 0;
    int32_t stride = 0; // the frame width
    int32_t size = 2;   // the block side
};

class BlobList : public Tracked {
public:
    static constexpr int kSlots = 10;
    static constexpr int32_t kMinSize = 2;
    static constexpr int32_t kMaxSize = 32;

    BlobList(int32_t width, int32_t height) : mWidth(width), mHeight(height) {}

    // The slot it took, or -1 when all ten are used. The rectangle is held to the frame.
    int32_t Add(int32_t size, int32_t top, int32_t left, int32_t bottom, int32_t right);
    // Frees slot n; false for a number that names no slot.
    bool Delete(int32_t n);
    const Blob* At(int n) const { return n >= 0 && n < kSlots && mUsed[n] ? &mBlobs[n] : nullptr; }
    // Coarsens the rectangles in a frame of width x height pixels.
    void Apply(uint8_t* pixels, int32_t width, int32_t height) const;

private:
    int32_t mWidth;
    int32_t mHeight;
    Blob mBlobs[kSlots];
    bool mUsed[kSlots] = {};
};
