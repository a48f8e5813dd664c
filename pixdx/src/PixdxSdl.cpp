// Native presentation through SDL2: a renderer per device and a streaming texture per
// surface; the shown surfaces are drawn in order into their fitted rectangles, the
// first one opaque and the others blended by their alpha.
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

bool NativeSurface(Pixdx3DSurface& surface) {
    auto* renderer = static_cast<SDL_Renderer*>(surface.device->native);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                          surface.width, surface.height);
    if (texture == nullptr)
        return false;
    surface.native = texture;
    return true;
}

void NativeFreeSurface(Pixdx3DSurface& surface) {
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
        if (s.dirtySet) {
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
}

} // namespace pixdx
#endif
