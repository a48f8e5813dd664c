// Where the cel readers get their bytes and hand their palettes: resources by type and
// number (the resource manager), kernel bitmaps by memory handle (the memory manager) and
// palette images (the palette manager). The kernel installs its managers behind this;
// tests install fakes.
#pragma once

#include "ResTypeId.h"

#include <cstddef>
#include <cstdint>

// A block of data and its size; data is null when there is none.
struct CelBytes {
    const uint8_t* data = nullptr;
    size_t size = 0;
};

class CelSource {
public:
    virtual ~CelSource();
    // The resource's data, loading it when needed; none when it does not exist.
    virtual CelBytes GetResource(int32_t type, int32_t number) = 0;
    // The data of a kernel bitmap's memory block; none unless the handle is valid
    // (non-zero, below the descriptor count, descriptor in use).
    virtual CelBytes GetBitmap(uint16_t handle) = 0;
    // Hands a palette image (palette resource format) to the palette manager.
    virtual void SubmitPaletteData(CelBytes palette) = 0;
};

// The installed source; a source that has nothing when none is installed.
CelSource& GetCelSource();
void SetCelSource(CelSource* source);
