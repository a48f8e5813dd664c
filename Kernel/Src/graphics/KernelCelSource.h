// The kernel's cel source: resources from the resource manager, kernel bitmaps from the
// memory manager. The application installs it once both managers exist.
#pragma once

#include "CelSource.h"

class KernelCelSource : public CelSource {
public:
    // A resource that does not exist is none; one that does is loaded (Get).
    CelBytes GetResource(int32_t type, int32_t number) override;
    CelBytes GetBitmap(uint16_t handle) override;
    // Palette images go to the palette manager (nowhere while there is none).
    void SubmitPaletteData(CelBytes palette) override;
};

KernelCelSource& TheKernelCelSource();
