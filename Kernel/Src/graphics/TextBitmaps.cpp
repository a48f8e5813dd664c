// The text manager's bitmap makers: a text bitmap, text over a view's cel, and a titled
// box.
#include "TextMgr.h"

#include "CelObj.h"
#include "KernelBitmap.h"
#include "KernelErrorMgr.h"
#include "MemoryMgr.h"
#include "PixelBuffer.h"
#include "ScreenItem.h"
#include "Singletons.h"

#include <algorithm>

namespace {
constexpr const char* kModule = "Font";
} // namespace

// Both sizes must fit 16 bits, because the members and the header store them that way; anything
// else ends the program. The skip colour goes into the header, so callers set mSkipColor first.
// The result is the address of the header, and the pixels begin kBitmapHeaderSize bytes after it.
uint8_t* TextMgr::NewBitmap(int32_t width, int32_t height) {
    if (width < 0 || height < 0 || width > 0xFFFF || height > 0xFFFF)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "A text Bitmap of %d x %d can not be made",
                                width, height);
    if (gMemoryMgr == nullptr)
        KernelErrorMgr::FatalAt(kModule, __LINE__,
                                "A text Bitmap asked for before the memory manager");
    mBitmapWidth = static_cast<uint16_t>(width);
    mBitmapHeight = static_cast<uint16_t>(height);
    // A pixel address held for an earlier bitmap must not be used for this one; CreateTextBitmap
    // sets it again once the new block exists.
    mPixelsHeld = nullptr;
    mUnsetFrom = -1;
    // The product is taken in 64 bits: 65535 x 65535 is 4294836225, which a 32-bit int can not
    // hold.
    const uint64_t size = kBitmapHeaderSize + uint64_t{mBitmapWidth} * mBitmapHeight;
    mBitmap =
        MemHandle(gMemoryMgr->Alloc(MemType::Bitmap | kMemMovable, static_cast<uint32_t>(size)));
    // The block is movable and not locked here, so the address is good only until the next
    // allocation.
    auto* block = static_cast<uint8_t*>(mBitmap.Pointer());
    InitBitmapHeader(block, mBitmapWidth, mBitmapHeight, mSkipColor, 0, 0,
                     static_cast<uint16_t>(textResolutionX), static_cast<uint16_t>(textResolutionY),
                     false, false);
    return block;
}

// Edges are inclusive. In a 100 x 20 bitmap with minTop 0, {-5, 3, 120, 30} becomes {0, 3, 99,
// 19}. A rectangle wholly outside becomes {0, 0, -1, -1}, whose width and height are 0, so later
// steps have no area to work on.
void TextMgr::ClipRect(int32_t minTop) {
    const int32_t w = mBitmapWidth, h = mBitmapHeight;
    Qel_Rect& r = mRect;
    if (r.right >= 0 && r.bottom >= minTop && r.left <= w - 1 && r.top <= h - 1) {
        r.left = std::max(r.left, 0);
        r.top = std::max(r.top, minTop);
        r.right = std::min(r.right, w - 1);
        r.bottom = std::min(r.bottom, h - 1);
    } else {
        r = Qel_Rect{0, 0, -1, -1};
    }
}

// Stores the request in the manager's members, which the clipping, filling and drawing steps then
// read, so the members keep these values afterwards. The caller gets the handle of a new block and
// frees it.
MemHandle TextMgr::CreateTextBitmap(int32_t width, int32_t height, const Qel_Rect& rect,
                                    MemHandle text, int32_t fore, int32_t back, int32_t skip,
                                    uint16_t font, int32_t alignment, int32_t border, int32_t dim,
                                    bool scaled) {
    mBorderColor = static_cast<uint16_t>(border);
    mTitleHeight = 0;
    SetFont(font);
    if (scaled) {
        width = ScriptToTextX(width);
        height = ScriptToTextY(height);
    }
    mRect = scaled ? ToText(rect) : rect;
    SetText(text);
    mForeColor = static_cast<uint16_t>(fore);
    mBackColor = static_cast<uint16_t>(back);
    mSkipColor = static_cast<uint16_t>(skip);
    mAlignment = static_cast<int16_t>(alignment);
    mDim = static_cast<uint16_t>(dim);
    // ClipRect needs the bitmap's size before the block exists, so the clamped values serve only
    // for that. NewBitmap gets the unclamped ones and reports them: a width of -3 counts as 0 here
    // and then ends the program there.
    mBitmapWidth = static_cast<uint16_t>(std::clamp(width, 0, 0xFFFF));
    mBitmapHeight = static_cast<uint16_t>(std::clamp(height, 0, 0xFFFF));
    ClipRect(0);
    uint8_t* const block = NewBitmap(width, height);
    // With a border the order is fill, frame, text, since each step paints over the one before.
    if (HasBorder()) {
        FillRect(WholeBitmap(), false);
        DrawFrame(WholeBitmap(), 1, mBorderColor, false);
        DrawText();
        return mBitmap;
    }
    // The background is filled as the lines are drawn: each row is written once. The
    // pixels stay where they are until something is allocated.
    mPixelsHeld = block + kBitmapHeaderSize;
    // This path makes no FillRect call, so the background depends on these three calls staying
    // together and in this order.
    BeginLaying();
    DrawText();
    FinishLaying();
    return mBitmap;
}

// The bitmap takes its size from the cel, not from the caller, and rect is always in script units.
// Without text the result is the cel with at most a filled box; with fore equal to clear the
// letters are holes that show the cel; otherwise the text is drawn over it.
MemHandle TextMgr::CreateTextBitmapOnView(ScriptObjectAccess& objects, uint16_t viewObject,
                                          const Qel_Rect& rect, MemHandle text, int32_t fore,
                                          int32_t back, uint16_t font, int32_t clear,
                                          int32_t border, int32_t dim) {
    const Qel_Rect textRect = ToText(rect);
    mForeColor = static_cast<uint16_t>(fore);
    mDim = static_cast<uint16_t>(dim);
    SetText(text);
    SetFont(font);
    mBorderColor = static_cast<uint16_t>(border);
    mTitleHeight = 0;
    const int32_t view = ReadScriptProperty(objects, viewObject, kSelView, kModule);
    const int32_t loop = ReadScriptProperty(objects, viewObject, kSelLoop, kModule);
    const int32_t celNumber = ReadScriptProperty(objects, viewObject, kSelCel, kModule);
    CelObjView cel(view, loop, celNumber);
    // Set before NewBitmap, which records it in the header, and before the fill that uses it.
    mSkipColor = cel.mSkipColour;
    // A cel of unknown resolution (0) counts as 640 x 480.
    const int32_t resX = cel.mScriptWidth > 0 ? cel.mScriptWidth : 640;
    const int32_t resY = cel.mScriptHeight > 0 ? cel.mScriptHeight : 480;
    // Scales from the cel's own resolution to the text's: a cel 100 wide made for 320 gives 100 *
    // 640 / 320 = 200 when the text resolution is 640.
    const auto width = static_cast<int32_t>(int64_t{cel.mWidth} * textResolutionX / resX);
    const auto height = static_cast<int32_t>(int64_t{cel.mHeight} * textResolutionY / resY);
    mBitmapWidth = static_cast<uint16_t>(std::clamp(width, 0, 0xFFFF));
    mBitmapHeight = static_cast<uint16_t>(std::clamp(height, 0, 0xFFFF));
    mRect = textRect;
    ClipRect(0);
    NewBitmap(width, height);
    // Pixels the cel leaves untouched then hold the skip colour instead of whatever the new block
    // contained.
    FillArea(WholeBitmap(), mSkipColor);
    {
        // Locked while the cel draws: fetching the view again may allocate.
        auto* block = static_cast<uint8_t*>(mBitmap.Lock());
        MemBuffer buffer(mBitmapWidth, mBitmapHeight, block + kBitmapHeaderSize);
        cel.DrawScaledTo(buffer, WholeBitmap(), Qel_Point{0, 0}, Ratio(textResolutionX, resX),
                         Ratio(textResolutionY, resY), false);
        mBitmap.Unlock();
    }
    mBackColor = static_cast<uint16_t>(back);
    // A clear background leaves the cel visible behind the letters. With clear letters the box
    // must not be filled here either, or the holes would show the box colour instead of the cel.
    if (fore != clear && back != clear)
        FillRect(mRect, false);
    if (mText.IsNull())
        return mBitmap;
    if (fore == clear) {
        // Cut-out letters: a background box with the text, from a manager of its own so
        // that this one keeps its state; everything but the letters is copied over.
        const int32_t w = mRect.Width(), h = mRect.Height();
        // The box is as large as the clipped rectangle, so the copy below stays inside this
        // bitmap.
        TextMgr cutter;
        MemHandle box =
            cutter.CreateTextBitmap(w, h, Qel_Rect{0, 0, w - 1, h - 1}, mText, fore, back,
                                    mSkipColor, mFont, mAlignment, border, 0, false);
        // Both addresses are taken after the last allocation, and the loop allocates nothing, so
        // they hold until the copy is done.
        const auto* from = static_cast<const uint8_t*>(box.Pointer()) + kBitmapHeaderSize;
        uint8_t* to = Pixels();
        const auto letter = static_cast<uint8_t>(fore);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                // The two bitmaps have different row lengths. With the rectangle at left 10, top 5
                // in a bitmap 100 wide, box pixel (2, 1) goes to 6 * 100 + 10 + 2 = 612.
                const uint8_t pixel = from[int64_t{y} * w + x];
                if (pixel != letter)
                    to[int64_t{mRect.top + y} * mBitmapWidth + mRect.left + x] = pixel;
            }
        gMemoryMgr->Free(box.Number());
        return mBitmap;
    }
    // Here the frame runs round the whole bitmap; in the cut-out case above it is the cutter's and
    // runs round the text rectangle.
    if (HasBorder())
        DrawFrame(WholeBitmap(), 1, mBorderColor, false);
    DrawText();
    return mBitmap;
}

MemHandle TextMgr::CreateTitledBitmap(int32_t width, int32_t height, const Qel_Rect& bodyRect,
                                      MemHandle bodyText, int32_t bodyFore, int32_t back,
                                      int32_t skip, uint16_t bodyFont, int32_t bodyAlignment,
                                      int32_t border, MemHandle title, int32_t titleFore,
                                      int32_t titleBack, uint16_t titleFont, bool scaled) {
    if (scaled) {
        width = ScriptToTextX(width);
        height = ScriptToTextY(height);
    }
    mSkipColor = static_cast<uint16_t>(skip);
    mBorderColor = static_cast<uint16_t>(border);
    if (title.IsNull())
        KernelErrorMgr::FatalNumAt(kModule, 311, kFatalTitledBoxWithoutTitle);
    SetFont(titleFont);
    SetText(title);
    int32_t tw = 0, th = 0;
    // The margins are added to the measured size: a title of 80 x 12 needs 82 x 13, and 84 x 15
    // with a border. If that exceeds the box, the program ends.
    MeasureText(0, kWholeText, tw, th);
    tw += 2;
    th += 1;
    if (HasBorder()) {
        tw += 2;
        th += 2;
    }
    if (tw > width || th > height)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "Title too big for window: (%d, %d)  (%d, %d)",
                                tw, th, width, height);
    mTitleHeight = static_cast<uint16_t>(th);
    mAlignment = 1;
    mForeColor = static_cast<uint16_t>(titleFore);
    mDim = 0;
    NewBitmap(width, height);
    const int32_t w = mBitmapWidth, h = mBitmapHeight;
    // FillRect takes no colour argument and paints in mBackColor, which is therefore switched
    // between the box, the title band and later the body.
    mBackColor = static_cast<uint16_t>(back);
    FillRect(WholeBitmap(), false);
    mBackColor = static_cast<uint16_t>(titleBack);
    mRect = Qel_Rect{0, 0, w - 1, th - 1};
    FillRect(mRect, false);
    if (HasBorder()) {
        DrawFrame(mRect, 1, mBorderColor, false);
        // Shrunk only after the frame is drawn, so the frame follows the band's edge and the title
        // stays clear of it.
        mRect = Qel_Rect{mRect.left + 2, mRect.top + 2, mRect.right - 2, mRect.bottom - 2};
    }
    DrawText();

    SetText(bodyText);
    mBackColor = static_cast<uint16_t>(back);
    mForeColor = static_cast<uint16_t>(bodyFore);
    mAlignment = static_cast<int16_t>(bodyAlignment);
    mRect = scaled ? ToText(bodyRect) : bodyRect;
    SetFont(bodyFont);
    // The body may start no higher than the band's last row. With th 15, a body top of 3 moves to
    // 14, which is also the top row of the lower frame, so the two frames share one line.
    ClipRect(th - 1);
    if (HasBorder())
        DrawFrame(Qel_Rect{0, th - 1, w - 1, h - 1}, 1, mBorderColor, false);
    // A body rectangle lower than one line, or clipped away entirely, leaves the box with its
    // title only.
    if (mRect.Height() >= mLineHeight)
        DrawText();
    return mBitmap;
}
