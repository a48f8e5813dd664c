// Cels over kernel bitmaps in memory, and solid-colour cels.
#include "CelObj.h"

#include "CelPixels.h"
#include "KernelBitmap.h"
#include "KernelErrorMgr.h"
#include "PixelBuffer.h"

#include <cstring>

// Reads the bitmap's header into the common record. Nothing is cached, and the pixels stay in the
// bitmap's memory.
CelObjMem::CelObjMem(uint16_t bitmap) {
    mCelInfo.type = kCelMemory;
    mCelInfo.bitmap = bitmap;
    mTransparent = 1;
    mCompression = kCompressionNone;
    mMirrored = 0;
    const CelBytes bytes = GetCelSource().GetBitmap(bitmap);
    const uint8_t* h = bytes.data;
    // The header must be whole and its pixels must lie inside the block.
    bool valid = h != nullptr && bytes.size >= kBitmapHeaderSize &&
                 LoadU32(h + kBitmapPixelOffset2) == kBitmapHeaderSize;
    // Computed only for a valid header, since the loads read from it, and in 64 bits so that
    // offset plus size cannot wrap past the check.
    const uint64_t pixelsEnd =
        valid ? uint64_t{LoadU32(h + kBitmapPixelOffset)} +
                    uint64_t{LoadU16(h + kBitmapWidth)} * LoadU16(h + kBitmapHeight)
              : 0;
    valid = valid && pixelsEnd <= bytes.size;
    if (!valid) {
        KernelErrorMgr::AlertAt("Celobj", __LINE__, "Invalid Text bitmap %x", bitmap);
        // Width, height and needed length are still 0 here, so ResolvePixels finds nothing and the
        // cel draws nothing.
        return;
    }
    mWidth = LoadU16(h + kBitmapWidth);
    mHeight = LoadU16(h + kBitmapHeight);
    // The origin is signed: a stored 0xFFFF becomes -1.
    mOriginX = static_cast<int16_t>(LoadU16(h + kBitmapOriginX));
    mOriginY = static_cast<int16_t>(LoadU16(h + kBitmapOriginY));
    mSkipColour = h[kBitmapSkipColour];
    mScriptWidth = LoadU16(h + kBitmapScriptWidth);
    mScriptHeight = LoadU16(h + kBitmapScriptHeight);
    mPaletteOffset = static_cast<int32_t>(LoadU32(h + kBitmapPaletteOffset));
    mCelOffset = 0;
    const uint16_t flags = LoadU16(h + kBitmapFlags);
    mTransparent = flags & kBitmapFlagSkip;
    // Reduced to 0 or 1 because the draw code compares mRemap with 1; the transparent flag is only
    // tested against 0 and can stay a masked bit.
    mRemap = (flags & kBitmapFlagRemap) ? 1 : 0;
    mPixelOffset = LoadU32(h + kBitmapPixelOffset);
    mDataNeeded = pixelsEnd;
}

CelObj* CelObjMem::Duplicate() const {
    return new ("celobj", __LINE__) CelObjMem(*this);
}

void CelObjMem::DrawTo(PixelBuffer& target, const Qel_Rect& rect, Qel_Point point, bool mirrored) {
    DrawScaledTo(target, rect, point, Ratio(1, 1), Ratio(1, 1), mirrored);
}

CelBytes CelObjMem::GetResourcePointer() {
    return GetCelSource().GetBitmap(mCelInfo.bitmap);
}

CelObjColor::CelObjColor(uint8_t colour, int32_t width, int32_t height) {
    mCelInfo.type = kCelColour;
    mCelInfo.colour = colour;
    mWidth = width;
    mHeight = height;
    mScriptWidth = 640;
    mScriptHeight = 480;
}

CelObj* CelObjColor::Duplicate() const {
    return new ("celobj", __LINE__) CelObjColor(*this);
}

void CelObjColor::DrawTo(PixelBuffer&, const Qel_Rect&, Qel_Point, bool) {
    // A solid colour has no pixel data to draw from; Draw fills rectangles instead.
    KernelErrorMgr::FatalAt("Celobj", __LINE__, "Unsupported method");
}

void CelObjColor::Draw(PixelBuffer& target, const CelDrawItem&, const Qel_Rect& rect, bool) {
    if (rect.IsEmpty())
        return;
    // The bottom row is included: top 2 and bottom 4 fill three rows. Nothing is clipped here, so
    // the rectangle must already lie inside the target.
    for (int32_t row = rect.top; row <= rect.bottom; ++row)
        std::memset(target.Address(rect.left, row), mCelInfo.colour,
                    static_cast<size_t>(rect.Width()));
}

CelBytes CelObjColor::GetResourcePointer() {
    // Inherited methods that fetch pixels, such as ReadPixel inside the cel, end up here for a
    // solid colour.
    KernelErrorMgr::FatalAt("Celobj", __LINE__, "Unsupported method");
}
