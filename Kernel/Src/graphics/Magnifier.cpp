/*
 * Shows an enlarged picture through a lens cel: lens pixels of one colour are windows that receive
 * picture pixels, and the others stay as drawn. The constructor reads the script properties, draws
 * both cels into memory blocks, composes the first view and adds the screen item; Update then
 * follows the lens object. mLensCopy keeps the untouched lens as the mask, since Magnify
 * overwrites the window pixels in mDisplay. The blocks are movable, so pointers are fetched from
 * the handles again after a step that may move them.
 */
#include "Magnifier.h"

#include "CelObj.h"
#include "KernelBitmap.h"
#include "KernelErrorMgr.h"
#include "MemoryMgr.h"
#include "MulGraphMgr.h"
#include "PixelBuffer.h"
#include "ScreenItem.h"
#include "Singletons.h"

#include <cstring>
#include <initializer_list>

namespace {

constexpr const char* kModule = "Magnify";

// The display Bitmap and both copies are movable Bitmap blocks (type code 0x24C).
constexpr uint32_t kBlockFlags = MemType::Bitmap | kMemMovable;

uint32_t PixelCount(const CelObj& cel) {
    // Cel sizes are 16-bit, so the count and a Bitmap header fit in 32 bits.
    return static_cast<uint32_t>(cel.mWidth) * static_cast<uint32_t>(cel.mHeight);
}

// The pointer holds only until blocks may move. For mDisplay it is the start of the Bitmap header,
// not of the pixels.
uint8_t* BlockPixels(uint16_t block) {
    return static_cast<uint8_t*>(gMemoryMgr->Pointer(block));
}

// Fills the cel-sized pixel area at offset inside the block with fill and draws the cel
// over it at its top-left. The block stays locked while the cel fetches its data, which
// may load a resource and so move movable blocks.
void DrawCelInto(CelObj& cel, uint16_t block, uint32_t offset, uint8_t fill) {
    auto* data = static_cast<uint8_t*>(gMemoryMgr->Lock(block));
    MemBuffer buffer(cel.mWidth, cel.mHeight, data + offset);
    // Comes first so that places DrawTo leaves alone hold a known colour instead of old block
    // contents.
    buffer.Fill(fill);
    if (cel.mWidth > 0 && cel.mHeight > 0)
        cel.DrawTo(buffer, Qel_Rect{0, 0, cel.mWidth - 1, cel.mHeight - 1}, Qel_Point{0, 0}, false);
    gMemoryMgr->Unlock(block);
}

} // namespace

Magnifier::Magnifier(ScriptObjectAccess& objects, uint16_t magnifier, Magnifier* next)
    : mMagnifier(magnifier), mNext(next), mObjects(&objects) {
    auto read = [&objects](uint16_t object, int selector) -> int32_t {
        return ReadScriptProperty(objects, object, selector, kModule);
    };
    mLens = static_cast<uint16_t>(read(magnifier, kSelLens));
    mLensView = read(mLens, kSelView);
    mLensLoop = read(mLens, kSelLoop);
    mLensCel = read(mLens, kSelCel);
    CelObjView lens(mLensView, mLensLoop, mLensCel);
    CelObjView picture(read(magnifier, kSelView), read(magnifier, kSelLoop),
                       read(magnifier, kSelCel));

    const int32_t x0 = read(magnifier, kSelX), y0 = read(magnifier, kSelY);
    mPower = read(magnifier, kSelPower);
    // The area is the picture's size divided by the power.
    if (mPower < 1)
        KernelErrorMgr::FatalAt(kModule, __LINE__,
                                "Magnifier %d has the power %d: it must be 1 or more",
                                int{magnifier}, mPower);
    mPictureWidth = picture.mWidth;
    mPictureHeight = picture.mHeight;
    // The division rounds the size up: a picture 5 wide at power 2 gives 4 / 2 = 2, so the area
    // runs from x0 to x0 + 2 and its last column enlarges to picture column 4, still inside.
    mArea = Qel_Rect{x0, y0, x0 + (mPictureWidth - 1) / mPower, y0 + (mPictureHeight - 1) / mPower};
    mLensColour = static_cast<uint8_t>(read(magnifier, kSelLensColour));
    // Must be set before TakeLensCel, which writes it into the header and fills the lens area with
    // it.
    mSkipColour = lens.mSkipColour;
    const Qel_Point at{read(mLens, kSelX), read(mLens, kSelY)};
    const int32_t planeId = read(mLens, kSelPlane);

    TakeLensCel(lens);
    mPictureCopy = gMemoryMgr->Alloc(kBlockFlags, PixelCount(picture));
    DrawCelInto(picture, mPictureCopy, 0, picture.mSkipColour);
    // Needs mArea, mPower and all three blocks, so it runs after they are set up.
    Magnify(at.x, at.y);

    // The item draws the display Bitmap from its first frame on.
    CelInfo info;
    info.type = kCelMemory;
    info.bitmap = mDisplay;
    mScreenItem = new (kModule, __LINE__) ScreenItem(planeId, info, at, ScaleInfo(), magnifier);
    gGraphMgr->AddScreenItem(mScreenItem);
}

Magnifier::~Magnifier() {
    // A handle of 0 means there is no block to free. The screen item is not deleted here.
    for (uint16_t* block : {&mPictureCopy, &mDisplay, &mLensCopy}) {
        if (*block != 0 && gMemoryMgr != nullptr)
            gMemoryMgr->Free(*block);
        *block = 0;
    }
}

void Magnifier::TakeLensCel(CelObj& lens) {
    const uint32_t pixels = PixelCount(lens);
    // A zero mDisplay marks the first call. Later calls keep both handles and resize the blocks
    // only when the cel size differs, so the handle given to the screen item stays in use.
    if (mDisplay == 0) {
        mDisplay = gMemoryMgr->Alloc(kBlockFlags, kBitmapHeaderSize + pixels);
        mLensCopy = gMemoryMgr->Alloc(kBlockFlags, pixels);
    } else if (lens.mWidth != mLensWidth || lens.mHeight != mLensHeight) {
        gMemoryMgr->Realloc(mDisplay, kBitmapHeaderSize + pixels);
        gMemoryMgr->Realloc(mLensCopy, pixels);
    }
    mLensWidth = lens.mWidth;
    mLensHeight = lens.mHeight;
    mLensOriginX = lens.mOriginX;
    mLensOriginY = lens.mOriginY;

    uint8_t* header = BlockPixels(mDisplay);
    std::memset(header, 0, kBitmapHeaderSize);
    InitBitmapHeader(header, static_cast<uint16_t>(mLensWidth), static_cast<uint16_t>(mLensHeight),
                     mSkipColour, static_cast<int16_t>(mLensOriginX),
                     static_cast<int16_t>(mLensOriginY), static_cast<uint16_t>(lens.mScriptWidth),
                     static_cast<uint16_t>(lens.mScriptHeight), false, false);
    DrawCelInto(lens, mDisplay, kBitmapHeaderSize, mSkipColour);
    // Must run before Magnify replaces the lens-colour pixels in the display, because this copy is
    // then the only record of where they were.
    if (pixels != 0)
        std::memcpy(BlockPixels(mLensCopy), BlockPixels(mDisplay) + kBitmapHeaderSize, pixels);
}

void Magnifier::Update() {
    auto read = [this](int selector) -> int32_t {
        return ReadScriptProperty(*mObjects, mLens, selector, kModule);
    };
    const int32_t view = read(kSelView), loop = read(kSelLoop), cel = read(kSelCel);
    // The cel is loaded and drawn again only when it changes; a mere move just recomposes the
    // view. The magnifier's own picture, power and position are read only by the constructor.
    if (view != mLensView || loop != mLensLoop || cel != mLensCel) {
        mLensView = view;
        mLensLoop = loop;
        mLensCel = cel;
        CelObjView lens(view, loop, cel);
        TakeLensCel(lens);
        mScreenItem->mInsetRect = Qel_Rect{0, 0, mLensWidth - 1, mLensHeight - 1};
        mScreenItem->mUseInsetRect = 1;
    }
    mScreenItem->mPos = Qel_Point{read(kSelX), read(kSelY)};
    Magnify(mScreenItem->mPos.x, mScreenItem->mPos.y);
    gGraphMgr->UpdateScreenItem(mScreenItem);
}

void Magnifier::Magnify(int32_t x, int32_t y) {
    uint8_t* display = BlockPixels(mDisplay) + kBitmapHeaderSize;
    const uint8_t* lens = BlockPixels(mLensCopy);
    const int32_t width = mLensWidth, height = mLensHeight;
    // Outside the area the windows are reset to the skip colour, since an earlier call may have
    // left picture pixels in them.
    if (!mArea.Contains(x, y)) {
        const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
        for (size_t i = 0; i < count; ++i)
            if (lens[i] == mLensColour)
                display[i] = mSkipColour;
        return;
    }
    // The lens's origin shows the picture pixel that the point's place in the area
    // enlarges to; the rest of the lens shows its neighbours one for one.
    const uint8_t* picture = BlockPixels(mPictureCopy);
    // With power 2, area left 100, lens origin 10 and x 130, col0 is 30 * 2 - 10 = 50, so lens
    // column 10 shows picture column 60. Near the picture's left edge it can be negative.
    const int64_t col0 = (int64_t{x} - mArea.left) * mPower - mLensOriginX;
    const int64_t row0 = (int64_t{y} - mArea.top) * mPower - mLensOriginY;
    for (int32_t r = 0; r < height; ++r) {
        const int64_t row = row0 + r;
        const bool rowInside = row >= 0 && row < mPictureHeight;
        const size_t at = static_cast<size_t>(r) * static_cast<size_t>(width);
        for (int32_t c = 0; c < width; ++c) {
            if (lens[at + c] != mLensColour)
                continue;
            const int64_t col = col0 + c;
            // A window reaching past the picture's edge gets the skip colour, and the test also
            // keeps the index inside the copy.
            display[at + c] = rowInside && col >= 0 && col < mPictureWidth
                                  ? picture[row * mPictureWidth + col]
                                  : mSkipColour;
        }
    }
}
