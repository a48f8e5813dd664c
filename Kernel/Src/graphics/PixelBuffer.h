// Pixel destinations that cels are drawn into: the abstract 8-bit buffer and a top-down
// buffer over memory owned by somebody else.
#pragma once

#include <cstdint>

class PixelBuffer {
public:
    explicit PixelBuffer(int32_t width) : mWidth(width) {}
    virtual ~PixelBuffer();

    // Address of the pixel at column x, row y (no bounds test; callers clip).
    virtual uint8_t* Address(int32_t x, int32_t y) = 0;
    virtual uint8_t* GetPixels() = 0;
    virtual void SetPixels(uint8_t* pixels) = 0;
    // Sets every pixel to the colour index (its low byte).
    virtual void Fill(int32_t colour) = 0;
    virtual bool IsEmpty() const = 0;

    int32_t Width() const { return mWidth; }

protected:
    int32_t mWidth;
};

// Rows stored top-down, each exactly width bytes long. Never frees its pixels.
class MemBuffer : public PixelBuffer {
public:
    MemBuffer(int32_t width, int32_t height, uint8_t* pixels)
        : PixelBuffer(width), mHeight(height), mPixels(pixels) {}

    uint8_t* Address(int32_t x, int32_t y) override {
        return mPixels + static_cast<int64_t>(y) * mWidth + x;
    }
    uint8_t* GetPixels() override { return mPixels; }
    void SetPixels(uint8_t* pixels) override { mPixels = pixels; }
    void Fill(int32_t colour) override;
    bool IsEmpty() const override { return mPixels == nullptr; }

    int32_t Height() const { return mHeight; }

private:
    int32_t mHeight;
    uint8_t* mPixels;
};
