/*
 * Keeps the list of presentation devices and the surfaces each one owns, and checks every argument
 * before state changes or the native presenter is called. A caller creates a device, then
 * surfaces, gives each surface a rectangle and puts them in a display order. After that each frame
 * goes through lock, buffer pointer, writing, and unlock with trigger, which records the time and
 * draws. Window changes arrive separately through a listener that refits the rectangles and draws
 * the last picture again. Without a native side the same calls work on plain memory.
 */
#include "PixdxDevice.h"

#include "winapi/HostClock.h"
#include "winapi/HostWindows.h"

#include <algorithm>
#include <cstring>
#include <mutex>

using namespace pixdx;

namespace {

// Guards the device list alone, not the devices in it.
std::mutex gLock;
std::vector<Pixdx3DDevice*> gDevices;
// Guards every surface's fitted rectangle: the main thread fits it again when the window
// changes, and the cursor's follow step on the timer thread reads it to scale the pointer.
std::mutex gFitLock;

// Edges are half-open, so right may equal the width, while an empty rectangle is refused. A null
// one stands for the whole surface.
bool ValidRect(const Pixdx3DSurface& s, const RECT* r) {
    return r == nullptr || (r->left >= 0 && r->top >= 0 && r->left < r->right &&
                            r->top < r->bottom && r->right <= s.width && r->bottom <= s.height);
}

// Fits every placed surface of the window's devices into its new size and shows the
// last picture again.
void WindowChanged(HWND window, int width, int height, bool exposed) {
    // The matches are copied so that gLock is not held while drawing; it is not recursive, and a
    // lookup by window takes it too.
    std::vector<Pixdx3DDevice*> devices;
    {
        std::lock_guard<std::mutex> guard(gLock);
        for (Pixdx3DDevice* d : gDevices)
            if (d->window == window)
                devices.push_back(d);
    }
    for (Pixdx3DDevice* d : devices) {
        // A size of zero leaves the fitted rectangles as they are; the picture is then drawn only
        // when the window was exposed.
        if (width > 0 && height > 0) {
            std::lock_guard<std::mutex> guard(gFitLock);
            for (Pixdx3DSurface* s : d->surfaces)
                if (s->rectSet)
                    s->fitted = Fit(s->rect, d->windowWidth, d->windowHeight, width, height);
        }
        if (exposed || width > 0)
            NativePresent(*d);
    }
}

} // namespace

namespace pixdx {

// An unchanged window size returns the rectangle untouched, position included. Otherwise only its
// aspect counts, and the result is the largest such rectangle, centred. For 640x480 going into
// 1920x1080, full width would need a height of 1440, so the height becomes 1080 and the width
// 1440, giving left 240 and right 1680.
RECT Fit(const RECT& given, int givenWidth, int givenHeight, int width, int height) {
    if (givenWidth == width && givenHeight == height)
        return given;
    int w = given.right - given.left, h = given.bottom - given.top;
    if (w <= 0 || h <= 0)
        return given;
    // The products are taken in 64 bits so that large sizes cannot overflow before the division.
    int64_t fw = width, fh = int64_t(width) * h / w;
    if (fh > height) {
        fh = height;
        fw = int64_t(height) * w / h;
    }
    LONG left = static_cast<LONG>((width - fw) / 2), top = static_cast<LONG>((height - fh) / 2);
    return RECT{left, top, static_cast<LONG>(left + fw), static_cast<LONG>(top + fh)};
}

} // namespace pixdx

PIXDXRESULT Pixdx3DCreate(HWND window, PIXDX3D* device) {
    if (device == nullptr || window == nullptr)
        return PIXDX_E_INVALIDARG;
    *device = nullptr;
    auto* d = new (std::nothrow) Pixdx3DDevice();
    if (d == nullptr)
        return PIXDX_E_OUTOFMEMORY;
    d->window = window;
    if (HostBackendIsSdl()) {
        if (!HostNativeWindowSize(window, &d->windowWidth, &d->windowHeight)) {
            delete d;
            return PIXDX_E_NOWINDOW;
        }
        if (!NativeCreate(*d)) {
            delete d;
            return PIXDX_E_DEVICE;
        }
        HostSetNativeWindowListener(WindowChanged);
    } else {
        HostScreenSize(&d->windowWidth, &d->windowHeight);
    }
    // Listed last, so a failed creation has nothing to take out of the list.
    std::lock_guard<std::mutex> guard(gLock);
    gDevices.push_back(d);
    *device = d;
    return PIXDX_OK;
}

PIXDXRESULT Pixdx3DSurfaceCreate(PIXDX3D device, int width, int height, PIXDX3DSURFACE* surface) {
    if (device == nullptr || surface == nullptr || width <= 0 || height <= 0 || width > 8192 ||
        height > 8192)
        return PIXDX_E_INVALIDARG;
    auto* s = new (std::nothrow) Pixdx3DSurface();
    if (s == nullptr)
        return PIXDX_E_OUTOFMEMORY;
    s->device = device;
    s->width = width;
    s->height = height;
    // Needs the width and height set above; it makes the first upload cover the whole surface.
    s->MarkDirty(nullptr);
    if (device->native != nullptr && !NativeSurface(*s)) {
        delete s;
        return PIXDX_E_DEVICE;
    }
    // Also reached with a texture that does not keep its pixels; memory and pitch from the trial
    // lock are replaced here.
    if (!s->direct) {
        s->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), kOpaqueBlack);
        s->memory = s->pixels.data();
        s->pitch = width;
    }
    device->surfaces.push_back(s);
    *surface = s;
    return PIXDX_OK;
}

PIXDXRESULT Pixdx3DSurfaceSetPresentationRect(PIXDX3DSURFACE surface, const RECT* rect) {
    if (surface == nullptr || rect == nullptr || rect->right <= rect->left ||
        rect->bottom <= rect->top)
        return PIXDX_E_INVALIDARG;
    Pixdx3DDevice& d = *surface->device;
    int width = d.windowWidth, height = d.windowHeight;
    if (d.native != nullptr)
        HostNativeWindowSize(d.window, &width, &height);
    // The rectangle is read in the window size stored at creation, even if the window has since
    // been resized.
    const RECT fitted = Fit(*rect, d.windowWidth, d.windowHeight, width, height);
    std::lock_guard<std::mutex> guard(gFitLock);
    surface->rect = *rect;
    surface->rectSet = true;
    surface->fitted = fitted;
    return PIXDX_OK;
}

// Answers with the fitted rectangle, which differs from the one set once the window has changed
// size.
PIXDXRESULT Pixdx3DSurfaceGetPresentationRect(PIXDX3DSURFACE surface, RECT* rect) {
    if (surface == nullptr || rect == nullptr)
        return PIXDX_E_INVALIDARG;
    std::lock_guard<std::mutex> guard(gFitLock);
    if (!surface->rectSet)
        return PIXDX_E_INVALIDARG;
    *rect = surface->fitted;
    return PIXDX_OK;
}

PIXDXRESULT Pixdx3DSetDisplayOrder(PIXDX3D device, PIXDX3DSURFACE* surfaces, int count) {
    if (device == nullptr || count < 0 || count > 8 || (count > 0 && surfaces == nullptr))
        return PIXDX_E_INVALIDARG;
    // All entries are checked before any is copied, so a refused call leaves the old order in
    // force.
    for (int i = 0; i < count; ++i)
        if (surfaces[i] == nullptr || surfaces[i]->device != device)
            return PIXDX_E_INVALIDARG;
    std::copy(surfaces, surfaces + count, device->order);
    device->orderCount = count;
    return PIXDX_OK;
}

PIXDXRESULT Pixdx3DLock(PIXDX3D device) {
    if (device == nullptr)
        return PIXDX_E_INVALIDARG;
    // A plain flag: it holds up no thread and does not nest, so one unlock ends any number of
    // locks.
    device->locked = true;
    return PIXDX_OK;
}

PIXDXRESULT Pixdx3DSurfacePeekBufferPtr(PIXDX3DSURFACE surface, const RECT* rect, uint32_t** pixels,
                                        int* pitch) {
    if (surface == nullptr || pixels == nullptr || pitch == nullptr || !ValidRect(*surface, rect))
        return PIXDX_E_INVALIDARG;
    // Counted in pixels by pitch, which can exceed the width: left 10, top 2 with a pitch of 640
    // gives 1290.
    size_t offset = rect ? static_cast<size_t>(rect->top) * surface->pitch + rect->left : 0;
    *pixels = surface->memory + offset;
    *pitch = surface->pitch;
    return PIXDX_OK;
}

PIXDXRESULT Pixdx3DSurfaceGetBufferPtr(PIXDX3DSURFACE surface, const RECT* rect, uint32_t** pixels,
                                       int* pitch) {
    if (surface != nullptr && !surface->device->locked)
        return PIXDX_E_NOTLOCKED;
    PIXDXRESULT result = Pixdx3DSurfacePeekBufferPtr(surface, rect, pixels, pitch);
    // Peek leaves this mark out, so pixels written through its pointer alone are not uploaded for
    // a surface that is not direct. Fetch the pointer anew for each frame, as presenting can move
    // a direct surface's memory.
    if (result == PIXDX_OK)
        surface->MarkDirty(rect);
    return result;
}

PIXDXRESULT Pixdx3DUnlock(PIXDX3D device) {
    if (device == nullptr || !device->locked)
        return device == nullptr ? PIXDX_E_INVALIDARG : PIXDX_E_NOTLOCKED;
    // The dirty rectangles stay, so what was written waits for the next presentation.
    device->locked = false;
    return PIXDX_OK;
}

PIXDXRESULT Pixdx3DUnlockAndTrigger(PIXDX3D device) {
    if (PIXDXRESULT r = Pixdx3DUnlock(device))
        return r;
    // The slot is taken before the count rises: the 17th presentation overwrites slot 0, and (17 -
    // 1) % 16 finds it again.
    device->lastTimes[device->presentCount % 16] = timeGetTime();
    device->presentCount++;
    device->captured = device->orderCount > 0 ? device->order[0] : nullptr;
    NativePresent(*device);
    return PIXDX_OK;
}

PIXDXRESULT Pixdx3DRelease(PIXDX3D device) {
    if (device == nullptr)
        return PIXDX_E_INVALIDARG;
    {
        std::lock_guard<std::mutex> guard(gLock);
        gDevices.erase(std::remove(gDevices.begin(), gDevices.end(), device), gDevices.end());
    }
    // Textures go before the renderer, because SDL destroys a renderer's remaining textures along
    // with it.
    for (Pixdx3DSurface* s : device->surfaces) {
        NativeFreeSurface(*s);
        delete s;
    }
    NativeRelease(*device);
    delete device;
    return PIXDX_OK;
}

PIXDXRESULT Pixdx3DGetCapture(PIXDX3D device, PixdxCapture* capture) {
    if (device == nullptr || capture == nullptr)
        return PIXDX_E_INVALIDARG;
    capture->presentCount = device->presentCount;
    std::memcpy(capture->lastTimes, device->lastTimes, sizeof capture->lastTimes);
    const Pixdx3DSurface* s = device->captured;
    // Points into the live surface rather than a copy, so it must not be used after the device is
    // released.
    capture->frame = s ? s->memory : nullptr;
    capture->width = s ? s->width : 0;
    capture->height = s ? s->height : 0;
    capture->pitch = s ? s->pitch : 0;
    return PIXDX_OK;
}

PIXDX3D Pixdx3DDeviceOfWindow(HWND window) {
    std::lock_guard<std::mutex> guard(gLock);
    for (Pixdx3DDevice* d : gDevices)
        if (d->window == window)
            return d;
    return nullptr;
}
