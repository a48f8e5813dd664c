// Kernel Bitmaps made and changed for callers, and text measured in a font. Pixel work
// goes straight to the Bitmap's block; positions and rectangles from callers are outside
// input: reads outside a Bitmap answer 0, writes are clipped to it, and a Bitmap larger
// than a header can describe is refused.
#include "BitmapBlock.h"
#include "BitmapOps.h"
#include "BmpReader.h"
#include "CallerText.h"
#include "CelObj.h"
#include "KernelBitmap.h"
#include "KernelErrorMgr.h"
#include "KernelInterface.h"
#include "LineBitmap.h"
#include "MemoryMgr.h"
#include "Palette.h"
#include "PaletteHost.h"
#include "PixelBuffer.h"
#include "Singletons.h"
#include "TextMgr.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr const char* kModule = "KernelInterface";
constexpr int64_t kMaxBitmapSide = 0xFFFF; // the header holds 16-bit sizes
// Scales count in 128ths: 128 keeps the size, 256 doubles it and 64 halves it.
constexpr int32_t kUnscaled = 128;
// Stands for "not given" in the colour arguments of BitmapCreateFromView as well as in positions.
constexpr int32_t kDefaultPosition = -1;
constexpr int32_t kOwnResolution = -1;

// Whether a Bitmap of the size fits a header and the memory manager's whole area.
bool BitmapFits(int64_t width, int64_t height) {
    // The sides are tested before they are multiplied, so the product stays far inside 64 bits. A
    // missing memory manager counts as no fit, which lets NewBitmap use gMemoryMgr without a test
    // of its own.
    return width >= 0 && height >= 0 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
           gMemoryMgr != nullptr &&
           kBitmapHeaderSize + static_cast<uint64_t>(width * height) <= gMemoryMgr->AreaSize();
}

// A new Bitmap with every pixel the fill colour; a null handle with an alert when the size
// can't be held.
MemHandle NewBitmap(int64_t width, int64_t height, int32_t skip, int32_t fill, int32_t originX,
                    int32_t originY, int32_t resX, int32_t resY, bool remap) {
    if (!BitmapFits(width, height)) {
        // Scaled sizes come in as 64-bit values, so they are clamped to what %d can print.
        KernelErrorMgr::AlertAt(
            kModule, __LINE__, "A Bitmap of %d x %d is too large to make",
            static_cast<int32_t>(std::clamp<int64_t>(width, INT32_MIN, INT32_MAX)),
            static_cast<int32_t>(std::clamp<int64_t>(height, INT32_MIN, INT32_MAX)));
        return MemHandle();
    }
    const size_t pixels = static_cast<size_t>(width * height);
    const uint16_t handle = gMemoryMgr->Alloc(MemType::Bitmap | kMemMovable,
                                              static_cast<uint32_t>(kBitmapHeaderSize + pixels));
    // The block is movable, so its address is used only within this function and callers get the
    // handle.
    auto* block = static_cast<uint8_t*>(gMemoryMgr->Pointer(handle));
    InitBitmapHeader(block, static_cast<uint16_t>(width), static_cast<uint16_t>(height), skip,
                     static_cast<int16_t>(originX), static_cast<int16_t>(originY),
                     static_cast<uint16_t>(resX), static_cast<uint16_t>(resY), false, remap);
    // Header bytes from 40 up to the first pixel are zeroed, whatever the block held before; the
    // pixels start right behind them.
    std::memset(block + 40, 0, kBitmapHeaderSize - 40);
    std::memset(block + kBitmapHeaderSize, static_cast<uint8_t>(fill), pixels);
    return MemHandle(handle);
}

BitmapBlock Open(const MemHandle* bitmap) {
    // A null pointer is opened as handle 0, so the operations need no null test before they call
    // this.
    return OpenBitmap(bitmap != nullptr ? bitmap->Number() : 0, kModule, __LINE__);
}

// The rectangle cut to the Bitmap; empty when nothing of it is inside.
Qel_Rect ClipTo(const BitmapBlock& b, const Qel_Rect& rect) {
    // Edges are inclusive, so the last column is width - 1. On a 320 x 200 Bitmap, {-5, 10, 400,
    // 250} becomes {0, 10, 319, 199}. A rectangle wholly outside comes back with an edge past its
    // opposite, which callers must test before they use the sizes.
    return Qel_Rect{std::max(rect.left, 0), std::max(rect.top, 0),
                    std::min(rect.right, b.width - 1), std::min(rect.bottom, b.height - 1)};
}

void DrawCel(CelObj& cel, const BitmapBlock& b, Qel_Point at) {
    // With a side of 0 the inclusive clip rectangle below would end at -1.
    if (b.width == 0 || b.height == 0)
        return;
    // The buffer is laid over the Bitmap's own pixels, so the cel is drawn straight into the
    // block.
    MemBuffer target(b.width, b.height, b.Pixels());
    cel.DrawTo(target, Qel_Rect{0, 0, b.width - 1, b.height - 1}, at, cel.mMirrored != 0);
}

// Copies the source's pixels 1:1 with its top-left at (x, y), cut to the target.
void CopyPixels(const BitmapBlock& to, const BitmapBlock& from, int64_t x, int64_t y) {
    // Sums are 64-bit, so a position near the int32 limit can't wrap. With x = -3, a source 10
    // wide and a target 5 wide, left is 0 and right is min(7, 5) = 5: five bytes per row, read
    // from source column 3. Skip-coloured pixels are copied like the others.
    const int64_t left = std::max<int64_t>(x, 0), top = std::max<int64_t>(y, 0);
    const int64_t right = std::min<int64_t>(x + from.width, to.width);
    const int64_t bottom = std::min<int64_t>(y + from.height, to.height);
    if (left >= right || top >= bottom)
        return;
    for (int64_t row = top; row < bottom; ++row)
        std::memmove(to.Pixels() + row * to.width + left,
                     from.Pixels() + (row - y) * from.width + (left - x),
                     static_cast<size_t>(right - left));
}

// The table needs an entry for each of the 256 byte values, since the pixel itself is the index.
void RemapPixels(const BitmapBlock& b, const uint8_t* table) {
    uint8_t* p = b.Pixels();
    for (size_t i = 0; i < b.PixelCount(); ++i)
        p[i] = table[p[i]];
}

// The last column (row) of a side scaled by s 128ths: s x n / 128 - 1 when enlarging,
// else (n - 1) x s / 128; the scaled side is that plus 1.
int64_t ScaledSide(int64_t n, int64_t s) {
    // For 10 pixels, s = 256 gives 20, s = 128 gives 9 + 1 = 10, and s = 64 gives 9 x 64 / 128 =
    // 4, plus 1, so 5. With n and s at least 1 the result is at least 1.
    return (s > kUnscaled ? s * n / kUnscaled - 1 : (n - 1) * s / kUnscaled) + 1;
}

} // namespace

MemHandle KernelInterface::BitmapCreate(int32_t width, int32_t height, int32_t skip, int32_t fill,
                                        int32_t xResolution, int32_t yResolution, int32_t flag) {
    // Only xResolution is tested: -1 there replaces both values, and the yResolution passed with
    // it is ignored.
    if (xResolution == kOwnResolution) {
        xResolution = textResolutionX;
        yResolution = textResolutionY;
    }
    return NewBitmap(width, height, skip, fill, 0, 0, xResolution, yResolution, flag != 0);
}

MemHandle KernelInterface::BitmapCreateFromView(int32_t view, int32_t loop, int32_t cel,
                                                int32_t skip, int32_t fill, int32_t flag,
                                                const uint8_t* remapTable) {
    CelObjView celObj(view, loop, cel);
    // With both left at -1, the Bitmap starts out filled with the cel's skip colour and also has
    // it as its own skip colour.
    skip = skip == kDefaultPosition ? celObj.mSkipColour : skip;
    fill = fill == kDefaultPosition ? celObj.mSkipColour : fill;
    MemHandle bitmap =
        NewBitmap(celObj.mWidth, celObj.mHeight, skip, fill, celObj.mOriginX, celObj.mOriginY,
                  celObj.mScriptWidth, celObj.mScriptHeight, flag != 0);
    // Number 0 means NewBitmap refused the size and has already raised the alert.
    if (bitmap.Number() == 0)
        return bitmap;
    DrawCel(celObj, Open(&bitmap), Qel_Point{0, 0});
    // The remap runs over the whole Bitmap, so pixels still in the fill colour are translated
    // along with the cel's.
    if (remapTable != nullptr)
        BitmapRemap(&bitmap, remapTable);
    return bitmap;
}

int32_t KernelInterface::BitmapDispose(MemHandle bitmap) {
    // An invalid handle frees nothing and answers 0; 1 means the block was freed.
    if (IsValidHandle(bitmap.Number()) == 0)
        return 0;
    gMemoryMgr->Free(bitmap.Number());
    return 1;
}

void KernelInterface::BitmapDrawLine(MemHandle* bitmap, int32_t x1, int32_t y1, int32_t x2,
                                     int32_t y2, int32_t colour, int32_t style, int32_t pattern) {
    const BitmapBlock b = Open(bitmap);
    LineSegment line{{x1, y1}, {x2, y2}};
    // DrawLine gets the left end first: (5, 5) to (2, 9) is passed as (2, 9) to (5, 5).
    if (line.b.x < line.a.x)
        std::swap(line.a, line.b);
    // The low 16 bits are repeated in the upper half, so 0xF0F0 becomes 0xF0F0F0F0. The mask keeps
    // the sign bits of a negative pattern out.
    const uint32_t bits = static_cast<uint32_t>(pattern) & 0xFFFFu;
    DrawLine(line, static_cast<uint8_t>(colour), style, bits | bits << 16,
             LineTarget{b.Pixels(), b.width, b.height});
}

void KernelInterface::BitmapDrawView(MemHandle* bitmap, int32_t view, int32_t loop, int32_t cel,
                                     int32_t x, int32_t y, int32_t originX, int32_t originY) {
    CelObjView celObj(view, loop, cel);
    const BitmapBlock b = Open(bitmap);
    // A missing position falls back to the Bitmap's origin and a missing origin to the cel's, so
    // with all four at -1 the two origins coincide.
    x = x == kDefaultPosition ? b.originX : x;
    y = y == kDefaultPosition ? b.originY : y;
    originX = originX == kDefaultPosition ? celObj.mOriginX : originX;
    originY = originY == kDefaultPosition ? celObj.mOriginY : originY;
    // Taken in 64 bits because the difference of two caller values can exceed int32. Once the cel
    // is known to touch the Bitmap, left and top lie between minus the cel's size and the Bitmap's
    // size, so the casts below lose nothing.
    const int64_t left = int64_t{x} - originX, top = int64_t{y} - originY;
    if (left >= b.width || top >= b.height || left + celObj.mWidth <= 0 ||
        top + celObj.mHeight <= 0)
        return;
    DrawCel(celObj, b, Qel_Point{static_cast<int32_t>(left), static_cast<int32_t>(top)});
}

void KernelInterface::BitmapDrawText(MemHandle* bitmap, const char* text, int32_t left, int32_t top,
                                     int32_t right, int32_t bottom, int32_t fore, int32_t back,
                                     int32_t skip, int32_t font, int32_t alignment, int32_t border,
                                     int32_t dim) {
    if (bitmap == nullptr || text == nullptr || gTextMgr == nullptr)
        return;
    const Qel_Rect clip = ClipTo(Open(bitmap), Qel_Rect{left, top, right, bottom});
    if (clip.IsEmpty())
        return;
    const TempText block(text);
    // The text is laid out in the clipped size, not the caller's: left = -10 and right = 99 on a
    // wide Bitmap give 100 columns starting at column 0.
    const int32_t width = clip.right - clip.left + 1, height = clip.bottom - clip.top + 1;
    MemHandle drawn = gTextMgr->CreateTextBitmap(
        width, height, Qel_Rect{0, 0, width - 1, height - 1}, block.Handle(), fore, back, skip,
        static_cast<uint16_t>(font), alignment, border, dim, false);
    if (drawn.Number() == 0)
        return;
    // The target is opened afresh, because making the text Bitmap allocates and may have moved the
    // block. The copy is opaque, background included.
    CopyPixels(Open(bitmap), Open(&drawn), clip.left, clip.top);
    // The text Bitmap is only a temporary, so it is freed once its pixels are copied.
    gMemoryMgr->Free(drawn.Number());
}

void KernelInterface::BitmapFillRect(MemHandle* bitmap, Qel_Rect* rect, int32_t colour) {
    if (rect == nullptr)
        return;
    const BitmapBlock b = Open(bitmap);
    const Qel_Rect clip = ClipTo(b, *rect);
    // The column test stands in the loop condition because a clip with left past right would turn
    // the memset length into a huge unsigned number.
    for (int32_t row = clip.top; row <= clip.bottom && clip.left <= clip.right; ++row)
        std::memset(b.Pixels() + static_cast<size_t>(row) * b.width + clip.left,
                    static_cast<uint8_t>(colour), static_cast<size_t>(clip.right - clip.left + 1));
}

void KernelInterface::BitmapDrawBitmap(MemHandle* bitmap, MemHandle* source, int32_t x, int32_t y,
                                       int32_t noAlignment) {
    const BitmapBlock to = Open(bitmap);
    const BitmapBlock from = Open(source);
    // With noAlignment set, -1 is a real coordinate. Otherwise it lines up the origins: a target
    // origin of 50 and a source origin of 20 place the source at 30.
    if (noAlignment == 0) {
        x = x == kDefaultPosition ? to.originX - from.originX : x;
        y = y == kDefaultPosition ? to.originY - from.originY : y;
    }
    CopyPixels(to, from, x, y);
}

int32_t KernelInterface::BitmapInvertRect(MemHandle* bitmap, Qel_Rect* rect, int32_t colour1,
                                          int32_t colour2) {
    if (rect == nullptr || gTextMgr == nullptr)
        return 0;
    const BitmapBlock b = Open(bitmap);
    const Qel_Rect clip = ClipTo(b, *rect);
    // The answer is 0 whether or not anything was inverted, so it tells the caller nothing.
    if (clip.IsEmpty())
        return 0;
    gTextMgr->InvertRect(*bitmap, b.width, clip.left, clip.top, clip.right, clip.bottom, colour1,
                         colour2, false);
    return 0;
}

void KernelInterface::BitmapSetOrigin(MemHandle* bitmap, int32_t x, int32_t y) {
    const BitmapBlock b = Open(bitmap);
    // The header holds 16-bit origins, so larger values lose their upper bits; memcpy writes them
    // without relying on the alignment of the block.
    const int16_t origin[2] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
    std::memcpy(b.block + kBitmapOriginX, &origin[0], 2);
    std::memcpy(b.block + kBitmapOriginY, &origin[1], 2);
}

void KernelInterface::BitmapRemap(MemHandle* bitmap, const uint8_t* table) {
    if (table != nullptr)
        RemapPixels(Open(bitmap), table);
}

MemHandle KernelInterface::BitmapDuplicate(MemHandle* source, int32_t, int32_t) {
    const BitmapBlock from = Open(source);
    // The fill of 0 is only passing, since the copy below covers every pixel. A source without a
    // skip colour hands on -1.
    MemHandle copy =
        NewBitmap(from.width, from.height, from.hasSkip ? from.skipColour : -1, 0, from.originX,
                  from.originY, from.scriptWidth, from.scriptHeight, false);
    // The source is opened again because NewBitmap allocates, and a movable block may no longer be
    // where the first view found it.
    if (copy.Number() != 0)
        CopyPixels(Open(&copy), Open(source), 0, 0);
    return copy;
}

MemHandle KernelInterface::BitmapScale(MemHandle* source, const int32_t* scales) {
    // Scales below 1 are refused, so ScaledSide works with positive factors only.
    if (scales == nullptr || scales[0] < 1 || scales[1] < 1)
        return MemHandle();
    const BitmapBlock from = Open(source);
    if (from.width == 0 || from.height == 0)
        return MemHandle();
    // Sizes go in as 64-bit values so that NewBitmap can refuse them: 1000 columns at scale 12800
    // would be 100000, past the header's limit. The fill is the source's skip colour, so pixels
    // the drawing leaves alone keep it.
    MemHandle scaled =
        NewBitmap(ScaledSide(from.width, scales[0]), ScaledSide(from.height, scales[1]),
                  from.hasSkip ? from.skipColour : -1, from.skipColour, from.originX, from.originY,
                  from.scriptWidth, from.scriptHeight, false);
    if (scaled.Number() == 0)
        return scaled;
    const BitmapBlock to = Open(&scaled);
    // The source is read as a cel through its handle, so the scaling itself is left to the cel
    // drawing code.
    CelObjMem cel(source->Number());
    MemBuffer target(to.width, to.height, to.Pixels());
    cel.DrawScaledTo(target, Qel_Rect{0, 0, to.width - 1, to.height - 1}, Qel_Point{0, 0},
                     Ratio(scales[0], kUnscaled), Ratio(scales[1], kUnscaled), false);
    return scaled;
}

int32_t KernelInterface::BitmapGetByte(MemHandle* bitmap, int32_t offset) {
    const BitmapBlock b = Open(bitmap);
    // Offsets count pixels row by row: in a Bitmap 10 wide, 23 is column 3 of row 2.
    if (offset < 0 || static_cast<size_t>(offset) >= b.PixelCount())
        return 0;
    return b.Pixels()[offset];
}

int32_t KernelInterface::BitmapGetPixel(MemHandle* bitmap, int32_t x, int32_t y) {
    const BitmapBlock b = Open(bitmap);
    // Each axis is tested by itself; a test of the combined offset alone would let an x past the
    // right edge read from the next row.
    if (x < 0 || y < 0 || x >= b.width || y >= b.height)
        return 0;
    return b.Pixels()[static_cast<size_t>(y) * b.width + x];
}

int32_t KernelInterface::BitmapGetWidth(MemHandle* bitmap) {
    return Open(bitmap).width;
}

// The host's clipboard takes text only.
int32_t KernelInterface::BitmapToClipboard(MemHandle*) {
    return 0;
}

MemHandle KernelInterface::BitmapReadBMP(MemHandle fileName, int32_t width, int32_t height,
                                         int32_t paletteResource, int32_t colourCount,
                                         int32_t firstColour) {
    // The wanted size is checked before the file is read. Unless both sides are positive, no
    // scaling is done and the Bitmap keeps the file's size.
    if (width > 0 && height > 0 && !BitmapFits(width, height)) {
        KernelErrorMgr::AlertAt(kModule, __LINE__, "A Bitmap of %d x %d is too large to make",
                                width, height);
        return MemHandle();
    }
    // strnlen stops at the block's size, so text without a terminator isn't read past its end. The
    // copy also keeps the name usable if reading the file moves memory. An invalid handle gives an
    // empty name.
    const std::string name =
        fileName.Number() != 0 && gMemoryMgr != nullptr && gMemoryMgr->IsValid(fileName.Number())
            ? std::string(static_cast<const char*>(fileName.Pointer()),
                          strnlen(static_cast<const char*>(fileName.Pointer()), fileName.Size()))
            : std::string();
    MemHandle bitmap;
    if (ReadBmpFile(name.c_str(), bitmap) != kBmpRead || bitmap.Number() == 0)
        return MemHandle();
    if (paletteResource != 0) {
        Palette target;
        // If the palette can't be read, the pixels keep the values they got from the file. The
        // range is passed as its start and start plus count: 10 with 236 colours gives 10 and 246.
        if (ReadPaletteResource(paletteResource, target))
            MatchBitmapToPalette(bitmap.Number(), target, firstColour, firstColour + colourCount);
    } else {
        QuantizeBitmap(bitmap.Number(), colourCount, firstColour);
    }
    if (width > 0 && height > 0) {
        // The handle goes through a variable and is wrapped again, so the result names whichever
        // Bitmap ScaleBitmap leaves in it.
        uint16_t handle = bitmap.Number();
        ScaleBitmap(handle, width, height);
        bitmap = MemHandle(handle);
    }
    return bitmap;
}

// ---- Text in a font.

int32_t KernelInterface::TextSize(Qel_Rect* rect, const char* text, int32_t font, int32_t width,
                                  int32_t mode) {
    if (rect == nullptr || text == nullptr || gTextMgr == nullptr)
        return 0;
    const TempText block(text);
    // The font stays set on the text manager after the call. The measurement comes back in *rect;
    // the return value is 0 on every path.
    gTextMgr->SetFont(static_cast<uint16_t>(font));
    gTextMgr->TextSize(block.Handle(), width, *rect, mode != 0);
    return 0;
}

int32_t KernelInterface::TextSizeDefault(Qel_Rect* rect, const char* text, int32_t font,
                                         int32_t mode) {
    return TextSize(rect, text, font, -1, mode);
}

int32_t KernelInterface::TextWidth(const char* text, int32_t font) {
    if (text == nullptr || gTextMgr == nullptr)
        return 0;
    const TempText block(text);
    gTextMgr->SetFont(static_cast<uint16_t>(font));
    return gTextMgr->TextWidth(block.Handle());
}

int32_t KernelInterface::FontLineHeight(int32_t font, int32_t scaled) {
    if (gTextMgr == nullptr)
        return 0;
    gTextMgr->SetFont(static_cast<uint16_t>(font));
    const int64_t height = gTextMgr->LineHeight();
    if (scaled == 0)
        return static_cast<int32_t>(height);
    const int64_t resY = textResolutionY > 0 ? textResolutionY : 480;
    // Converts to a 480-line screen and rounds up: height 9 at resolution 200 gives (4320 + 199) /
    // 200 = 22. A resolution that isn't positive counts as 480, which leaves the height as it is.
    return static_cast<int32_t>((height * 480 + resY - 1) / resY);
}

int32_t KernelInterface::FontSetResolution(int32_t xResolution, int32_t yResolution) {
    // Sizes below 1 are refused with 0 and leave the current resolution alone.
    if (xResolution < 1 || yResolution < 1)
        return 0;
    return SetTextResolution(xResolution, yResolution);
}
