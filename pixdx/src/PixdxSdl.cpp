// Native presentation through SDL2: a renderer per device and a streaming texture per
// surface; the shown surfaces are drawn in order into their fitted rectangles, the
// first one opaque and the others blended by their alpha. A texture that keeps its
// pixels between locks (the software and OpenGL renderers' do) stays locked, and its
// pixels are the surface's memory, written in place; it is unlocked only to be drawn.
// Other textures are updated from the surface's own memory.
#include "PixdxDevice.h"

#include "winapi/HostWindows.h"

#ifndef BELMOR_HAVE_SDL2
namespace pixdx {
bool NativeCreate(Pixdx3DDevice&) {
    return false;
}
void NativeRelease(Pixdx3DDevice&) {}
bool NativeSurface(Pixdx3DSurface&) {
    return true;
}
void NativeFreeSurface(Pixdx3DSurface&) {}
void NativePresent(Pixdx3DDevice&) {}
} // namespace pixdx
#else
#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace pixdx {

bool NativeCreate(Pixdx3DDevice& device) {
    auto* window = static_cast<SDL_Window*>(HostNativeWindow(device.window));
    if (window == nullptr)
        return false;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        std::fprintf(stderr, "SDL cannot make a renderer: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    device.native = renderer;
    return true;
}

void NativeRelease(Pixdx3DDevice& device) {
    if (device.native != nullptr)
        SDL_DestroyRenderer(static_cast<SDL_Renderer*>(device.native));
    device.native = nullptr;
}

namespace {

// Locks the whole texture of a direct surface; its memory is then the texture's pixels.
bool LockTexture(Pixdx3DSurface& surface) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(static_cast<SDL_Texture*>(surface.native), nullptr, &pixels, &pitch) != 0)
        return false;
    surface.textureLocked = true;
    if (pitch % 4 != 0 || pitch / 4 < surface.width) {
        SDL_UnlockTexture(static_cast<SDL_Texture*>(surface.native));
        surface.textureLocked = false;
        return false;
    }
    surface.memory = static_cast<uint32_t*>(pixels);
    surface.pitch = pitch / 4;
    return true;
}

void UnlockTexture(Pixdx3DSurface& surface) {
    if (!surface.textureLocked)
        return;
    SDL_UnlockTexture(static_cast<SDL_Texture*>(surface.native));
    surface.textureLocked = false;
    surface.memory = nullptr;
}

// Whether the texture gives back at the next lock what was written at the last (SDL
// only promises write-only pixels); true leaves the texture locked, filled with opaque
// black.
bool TextureKeepsPixels(Pixdx3DSurface& surface) {
    if (!LockTexture(surface))
        return false;
    for (int y = 0; y < surface.height; ++y)
        std::fill_n(surface.memory + size_t(y) * surface.pitch, surface.width, kOpaqueBlack);
    UnlockTexture(surface);
    if (!LockTexture(surface))
        return false;
    bool kept = true;
    for (int y = 0; y < surface.height && kept; ++y) {
        const uint32_t* row = surface.memory + size_t(y) * surface.pitch;
        kept = std::all_of(row, row + surface.width, [](uint32_t p) { return p == kOpaqueBlack; });
    }
    if (!kept)
        UnlockTexture(surface);
    return kept;
}

// After an upload failed to lock the texture again: the surface keeps its pixels in
// memory of its own from now on (what the texture held is lost; the next frame draws it
// again).
void StopDirect(Pixdx3DSurface& surface) {
    surface.direct = false;
    surface.pixels.assign(size_t(surface.width) * size_t(surface.height), kOpaqueBlack);
    surface.memory = surface.pixels.data();
    surface.pitch = surface.width;
    surface.MarkDirty(nullptr);
}

} // namespace

bool NativeSurface(Pixdx3DSurface& surface) {
    auto* renderer = static_cast<SDL_Renderer*>(surface.device->native);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                          surface.width, surface.height);
    if (texture == nullptr)
        return false;
    surface.native = texture;
    surface.direct = TextureKeepsPixels(surface);
    return true;
}

void NativeFreeSurface(Pixdx3DSurface& surface) {
    UnlockTexture(surface);
    if (surface.native != nullptr)
        SDL_DestroyTexture(static_cast<SDL_Texture*>(surface.native));
    surface.native = nullptr;
}

void NativePresent(Pixdx3DDevice& device) {
    auto* renderer = static_cast<SDL_Renderer*>(device.native);
    if (renderer == nullptr)
        return;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < device.orderCount; ++i) {
        Pixdx3DSurface& s = *device.order[i];
        auto* texture = static_cast<SDL_Texture*>(s.native);
        if (texture == nullptr || !s.rectSet)
            continue;
        if (s.direct) {
            // The unlock hands the written pixels to the renderer; the surface is locked
            // again once the picture is shown.
            UnlockTexture(s);
            s.dirtySet = false;
        } else if (s.dirtySet) {
            // Only the part written since the last upload goes to the texture.
            SDL_Rect part{s.dirty.left, s.dirty.top, s.dirty.right - s.dirty.left,
                          s.dirty.bottom - s.dirty.top};
            SDL_UpdateTexture(texture, &part,
                              s.pixels.data() + size_t(s.dirty.top) * s.width + s.dirty.left,
                              s.width * 4);
            s.dirtySet = false;
        }
        SDL_SetTextureBlendMode(texture, i == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_Rect to{s.fitted.left, s.fitted.top, s.fitted.right - s.fitted.left,
                    s.fitted.bottom - s.fitted.top};
        SDL_RenderCopy(renderer, texture, nullptr, &to);
    }
    SDL_RenderPresent(renderer);
    for (int i = 0; i < device.orderCount; ++i) {
        Pixdx3DSurface& s = *device.order[i];
        if (s.direct && !s.textureLocked && !LockTexture(s))
            StopDirect(s);
    }
}

} // namespace pixdx
#endif
