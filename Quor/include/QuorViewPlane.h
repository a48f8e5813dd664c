// The full-screen plane of the 3D view: an opaque plane with one screen item whose cel is
// a 640 x 481 8-bit kernel bitmap, the renderer's frame buffer. At half resolution the
// renderer draws 320 x 240 into the bitmap's top-left corner and the item shows it
// doubled; the stride stays 640. The plane also holds the shade tables.
#pragma once

#include "GLPlane.h"
#include "QuorFrame.h"
#include "QuorShadeTables.h"

#include <memory>

class GLScreenItem;
class KernelInterface;
class KernelMemBitmap;
class QuorErrorReporter;

class QuorViewPlane : public GLOpaquePlane {
public:
    static constexpr int kPriority = -9999;
    static constexpr int kSkipColour = 0;
    static constexpr int kFillColour = 255;

    // frame is the engine-wide frame state (it stays the caller's); the kernel makes the
    // bitmap; the reporter (may be null) hears of damaged shade tables.
    QuorViewPlane(KernelInterface* kernel, QuorFrame* frame, QuorErrorReporter* reporter);
    // Disposes the screen item and the bitmap, then the plane.
    ~QuorViewPlane() override;

    // Full resolution: viewport 640 x 480, resolution flag 1, scale (128, 128, 100, 0).
    void ResetScale();
    // Half resolution: viewport 320 x 240, resolution flag 0, scale (256, 256, 200, 1).
    void HalfScale();
    // The shade tables of the type-5 resource; 1 or 0 (QuorShadeTables::Load).
    int LoadShadeTables(int resourceNumber);
    // Makes the palette resource the screen palette; 1.
    int SetViewPalette(int paletteNumber);
    // Reads the pixel address again from the bitmap's handle into the frame state.
    uint8_t* RefreshFrameBuffer();

    QuorShadeTables& Shades() { return mShades; }
    GLScreenItem* Item() const { return mItem.get(); }
    KernelMemBitmap* Bitmap() const;
    uint16_t BitmapHandle() const;

private:
    class FrameBitmap;

    KernelInterface* mKernel;
    QuorFrame* mFrame;
    QuorErrorReporter* mReporter;
    std::unique_ptr<FrameBitmap> mBitmap;
    std::unique_ptr<GLScreenItem> mItem;
    QuorShadeTables mShades;
};
