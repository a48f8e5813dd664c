// A cel source for scene tests that show kernel bitmaps: resources from the scene's fake
// source, kernel bitmaps from the memory manager.
#pragma once

#include "CelSource.h"
#include "KernelCelSource.h"

class MemoryBitmapSource : public CelSource {
public:
    explicit MemoryBitmapSource(CelSource& resources) : mResources(resources) {}
    CelBytes GetResource(int32_t type, int32_t number) override {
        return mResources.GetResource(type, number);
    }
    CelBytes GetBitmap(uint16_t handle) override { return TheKernelCelSource().GetBitmap(handle); }
    void SubmitPaletteData(CelBytes palette) override { mResources.SubmitPaletteData(palette); }

private:
    CelSource& mResources;
};
