/*
 * Puts a software-drawn picture on screen: a kernel bitmap holds the pixels, a screen item on this
 * plane shows it, and the shared frame record tells the renderer where to write. The constructor
 * builds bitmap, item, scale and buffer pointer in that order, since each step uses the one
 * before. Scale changes update the frame's viewport and the item together, so what is drawn
 * matches what is shown.
 */
#include "QuorViewPlane.h"

#include "GLPoint.h"
#include "GLScreenItem.h"
#include "KernelInterface.h"
#include "KernelMemBitmap.h"
#include "ScreenItem.h"

#include <cstring>

namespace {

constexpr int kScriptWidth = 640;
constexpr int kScriptHeight = 480;
constexpr ScaleInfo kFullScale{128, 128, 100, 0};
constexpr ScaleInfo kHalfScale{256, 256, 200, 1};

} // namespace

// The bitmap object the screen item shows: it owns the kernel bitmap's handle.
class QuorViewPlane::FrameBitmap : public KernelMemBitmap {
public:
    FrameBitmap(KernelInterface* kernel, uint16_t handle) : mKernel(kernel), mNumber(handle) {
        // The base class reaches the handle through this pointer into the object itself, so a
        // copied or moved instance would still point at the old one.
        mHandle = &mNumber;
    }
    ~FrameBitmap() override {
        if (mNumber != 0)
            mKernel->BitmapDispose(MemHandle(mNumber));
    }

private:
    KernelInterface* mKernel;
    uint16_t mNumber;
};

QuorViewPlane::QuorViewPlane(KernelInterface* kernel, QuorFrame* frame, QuorErrorReporter* reporter)
    : GLOpaquePlane(0, 0, QuorFrame::kWidth - 1, QuorFrame::kHeight - 1, 0, kPriority, 0,
                    Qel_Point{}),
      mKernel(kernel), mFrame(frame), mReporter(reporter) {
    const MemHandle handle =
        mKernel->BitmapCreate(QuorFrame::kWidth, QuorFrame::kHeight, kSkipColour, kFillColour,
                              kScriptWidth, kScriptHeight, 0);
    mBitmap = std::make_unique<FrameBitmap>(mKernel, handle.Number());
    mItem =
        std::make_unique<GLScreenItem>(this, mBitmap.get(), GLPoint(0, 0), kPriority, kFullScale);
    ResetScale();
    if (uint8_t* pixels = RefreshFrameBuffer())
        std::memset(pixels, 0, size_t(QuorFrame::kStride) * QuorFrame::kHeight);
}

QuorViewPlane::~QuorViewPlane() {
    // The item was given a raw pointer to the bitmap, so it goes first.
    mItem.reset();
    mBitmap.reset();
    // The frame outlives the pixels, so its pointer is cleared rather than left dangling.
    if (mFrame != nullptr)
        mFrame->buffer = nullptr;
}

void QuorViewPlane::ResetScale() {
    if (mFrame != nullptr) {
        mFrame->SetViewport(0, 0, 639, 480);
        mFrame->fullResolution = 1;
    }
    mItem->SetScale(kFullScale, 0);
}

void QuorViewPlane::HalfScale() {
    if (mFrame != nullptr) {
        // Columns 0..319 are 320 wide; kHalfScale doubles kFullScale's factors (256 against 128),
        // so they span 640.
        mFrame->SetViewport(0, 0, 319, 240);
        mFrame->fullResolution = 0;
    }
    mItem->SetScale(kHalfScale, 0);
}

int QuorViewPlane::LoadShadeTables(int resourceNumber) {
    return mShades.Load(resourceNumber, mReporter);
}

int QuorViewPlane::SetViewPalette(int paletteNumber) {
    mKernel->PaletteSetFromResource(paletteNumber);
    return 1;
}

uint8_t* QuorViewPlane::RefreshFrameBuffer() {
    auto* base = static_cast<uint8_t*>(mKernel->HandleToPointer(BitmapHandle()));
    // Pixels start after the bitmap's header; a null base stays null instead of becoming a small
    // bogus address.
    uint8_t* pixels = base != nullptr ? base + QuorFrame::kBitmapHeaderSize : nullptr;
    if (mFrame != nullptr)
        mFrame->buffer = pixels;
    return pixels;
}

KernelMemBitmap* QuorViewPlane::Bitmap() const {
    return mBitmap.get();
}

uint16_t QuorViewPlane::BitmapHandle() const {
    return mBitmap != nullptr ? mBitmap->GetHandle() : 0;
}
