// The presentation library: a device per window that shows 32-bit surfaces, each
// stretched into its presentation rectangle, in a chosen order. Surfaces are written
// between a lock and an unlock; the unlock with trigger presents them. With the SDL2
// backend a device draws its surfaces into the native window (and fits them again when
// the window changes size); a surface's memory is then the locked pixels of its
// streaming texture, so what is written goes to the window with no copy of its own.
// Headless, the surfaces stay in memory and every presentation is captured for tests.
#pragma once

#include "winapi/WinTypes.h"

#include <cstdint>

struct Pixdx3DDevice;
struct Pixdx3DSurface;
using PIXDX3D = Pixdx3DDevice*;
using PIXDX3DSURFACE = Pixdx3DSurface*;

// Result codes (0 is success).
#define PIXDX_OK 0
#define PIXDX_E_INVALIDARG 0x80070057u
#define PIXDX_E_OUTOFMEMORY 0x8007000Eu
#define PIXDX_E_NOWINDOW 0x88760001u
#define PIXDX_E_NOTLOCKED 0x88760002u
#define PIXDX_E_DEVICE 0x88760003u

using PIXDXRESULT = uint32_t;

PIXDXRESULT Pixdx3DCreate(HWND window, PIXDX3D* device);
PIXDXRESULT Pixdx3DSurfaceCreate(PIXDX3D device, int width, int height, PIXDX3DSURFACE* surface);
// The rectangle (left, top, right, bottom; right and bottom exclusive) in window pixels.
PIXDXRESULT Pixdx3DSurfaceSetPresentationRect(PIXDX3DSURFACE surface, const RECT* rect);
PIXDXRESULT Pixdx3DSurfaceGetPresentationRect(PIXDX3DSURFACE surface, RECT* rect);
PIXDXRESULT Pixdx3DSetDisplayOrder(PIXDX3D device, PIXDX3DSURFACE* surfaces, int count);
PIXDXRESULT Pixdx3DLock(PIXDX3D device);
// Address of the rectangle's top-left pixel (whole surface for a null rectangle) and
// the row pitch in pixels. Get needs the device locked; Peek reads at any time.
PIXDXRESULT Pixdx3DSurfaceGetBufferPtr(PIXDX3DSURFACE surface, const RECT* rect, uint32_t** pixels,
                                       int* pitch);
PIXDXRESULT Pixdx3DSurfacePeekBufferPtr(PIXDX3DSURFACE surface, const RECT* rect, uint32_t** pixels,
                                        int* pitch);
PIXDXRESULT Pixdx3DUnlockAndTrigger(PIXDX3D device);
PIXDXRESULT Pixdx3DUnlock(PIXDX3D device);
// Releases the device and its surfaces.
PIXDXRESULT Pixdx3DRelease(PIXDX3D device);

// Capture for tests: how many presentations the device made, the clock (timeGetTime)
// of the last ones, and the first shown surface of the last presentation (0xAARRGGBB
// rows of `width` pixels, `pitch` pixels apart; what was presented unless written since).
struct PixdxCapture {
    uint32_t presentCount;
    DWORD lastTimes[16]; // lastTimes[(presentCount - 1) % 16] is the newest
    const uint32_t* frame;
    int width;
    int height;
    int pitch;
};
PIXDXRESULT Pixdx3DGetCapture(PIXDX3D device, PixdxCapture* capture);
// The device that presents into a window (nullptr when none).
PIXDX3D Pixdx3DDeviceOfWindow(HWND window);
