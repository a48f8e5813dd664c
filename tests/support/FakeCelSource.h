// Fakes behind the cel seams: resources and kernel bitmaps held as byte strings, a
// remap state with settable tables, and a bottom-up frame buffer. The source and the
// remap state install themselves for their lifetime and empty the cel cache around it.
#pragma once

#include "CelRemap.h"
#include "CelSource.h"
#include "PixelBuffer.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class FakeCelSource : public CelSource {
public:
    FakeCelSource();
    ~FakeCelSource() override;
    FakeCelSource(const FakeCelSource&) = delete;
    FakeCelSource& operator=(const FakeCelSource&) = delete;

    // Stores the bytes (held until replaced; the returned string may be changed in place).
    std::string& PutResource(int32_t type, int32_t number, std::string bytes);
    std::string& PutBitmap(uint16_t handle, std::string bytes);
    void RemoveResource(int32_t type, int32_t number);
    int Fetches(int32_t type, int32_t number) const;
    const std::vector<std::string>& Palettes() const { return mPalettes; }

    CelBytes GetResource(int32_t type, int32_t number) override;
    CelBytes GetBitmap(uint16_t handle) override;
    void SubmitPaletteData(CelBytes palette) override;

private:
    std::map<std::pair<int32_t, int32_t>, std::string> mResources;
    std::map<std::pair<int32_t, int32_t>, int> mFetches;
    std::map<uint16_t, std::string> mBitmaps;
    std::vector<std::string> mPalettes;
};

class FakeRemap {
public:
    FakeRemap();
    ~FakeRemap();
    FakeRemap(const FakeRemap&) = delete;
    FakeRemap& operator=(const FakeRemap&) = delete;

    // Makes a remap colour (236..244) active with a table; table[i] = i + shift (mod 256).
    void Activate(int colour, int shift);
    // Keeps the active count non-zero without any active colour.
    void SetCount(int32_t count) { mCount = count; }
    uint8_t Recolour(int colour, uint8_t under) const {
        return mTables[kRemapLastColour - colour][under];
    }
    bool IsActive(int colour) const { return mActive[colour] != 0; }

private:
    uint8_t mActive[256] = {};
    uint8_t mTables[kRemapTableCount][256] = {};
    int32_t mCount = 0;
};

// A frame buffer that stores its last row first: rows are rowBytes apart.
class BottomUpBuffer : public PixelBuffer {
public:
    BottomUpBuffer(int32_t rowBytes, int32_t height)
        : PixelBuffer(rowBytes), mHeight(height), mStore(size_t(rowBytes) * height) {
        mPixels = mStore.data();
    }
    uint8_t* Address(int32_t x, int32_t y) override {
        return mPixels + static_cast<int64_t>(mHeight - y - 1) * mWidth + x;
    }
    uint8_t* GetPixels() override { return mPixels; }
    void SetPixels(uint8_t* pixels) override { mPixels = pixels; }
    void Fill(int32_t colour) override {
        std::fill(mStore.begin(), mStore.end(), static_cast<uint8_t>(colour));
    }
    bool IsEmpty() const override { return mPixels == nullptr; }
    int32_t Height() const { return mHeight; }

private:
    int32_t mHeight;
    std::vector<uint8_t> mStore;
    uint8_t* mPixels = nullptr;
};
