// Internal layout of devices and surfaces, shared with the native presenter.
#pragma once

#include "Pixdx3D.h"

#include <vector>

struct Pixdx3DSurface {
    Pixdx3DDevice* device = nullptr;
    int width = 0;
    int height = 0;
    // The pixels: the texture's own memory while it is locked for writing (when the
    // native side keeps a streaming texture's pixels between locks), else `pixels`.
    uint32_t* memory = nullptr;
    int pitch = 0; // pixels from one row of `memory` to the next
    std::vector<uint32_t> pixels;
    bool direct = false;        // `memory` is the native texture's
    bool textureLocked = false; // the native texture is locked and `memory` valid
    RECT rect{};
    bool rectSet = false;
    RECT fitted{}; // the rectangle fitted into the window's current size
    RECT dirty{};  // pixels handed out for writing since the native side last took them
    bool dirtySet = false;
    void* native = nullptr;

    // Notes that the pixels of r (the whole surface when null) may have changed.
    void MarkDirty(const RECT* r) {
        const RECT all{0, 0, width, height};
        const RECT& add = r != nullptr ? *r : all;
        if (!dirtySet) {
            dirty = add;
            dirtySet = true;
            return;
        }
        if (add.left < dirty.left)
            dirty.left = add.left;
        if (add.top < dirty.top)
            dirty.top = add.top;
        if (add.right > dirty.right)
            dirty.right = add.right;
        if (add.bottom > dirty.bottom)
            dirty.bottom = add.bottom;
    }
};

struct Pixdx3DDevice {
    HWND window = nullptr;
    int windowWidth = 0; // size the presentation rectangles were given for
    int windowHeight = 0;
    std::vector<Pixdx3DSurface*> surfaces;
    Pixdx3DSurface* order[8] = {};
    int orderCount = 0;
    bool locked = false;
    void* native = nullptr;
    uint32_t presentCount = 0;
    DWORD lastTimes[16] = {};
    const Pixdx3DSurface* captured = nullptr; // first shown surface of the last presentation
};

namespace pixdx {
// What a new surface holds.
constexpr uint32_t kOpaqueBlack = 0xFF000000u;

// Native presentation (SDL2); each answers false when the window has no native side.
bool NativeCreate(Pixdx3DDevice& device);
void NativeRelease(Pixdx3DDevice& device);
// Makes the surface's texture; when the texture keeps its pixels between locks the
// surface becomes direct, its memory the texture's, filled with opaque black.
bool NativeSurface(Pixdx3DSurface& surface);
void NativeFreeSurface(Pixdx3DSurface& surface);
void NativePresent(Pixdx3DDevice& device);
// Fits a rectangle of the aspect of `given` into a window of width x height (letter-box).
RECT Fit(const RECT& given, int givenWidth, int givenHeight, int width, int height);
} // namespace pixdx
