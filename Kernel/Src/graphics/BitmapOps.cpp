/*
 * Recolours, scales and joins kernel Bitmaps, which are reached by handle through OpenBitmap. A
 * view holds a raw pointer into a movable block, so it is opened again after work that may
 * allocate. Colour changes share one path: a 256-entry map is built, then MapPixels rewrites the
 * pixels in place. The palette is stored last, because matching still reads the old one. Scaling
 * and linking can leave the caller with a different handle from the one it had.
 */
#include "BitmapOps.h"

#include "BitmapBlock.h"
#include "CelObj.h"
#include "ColorCube.h"
#include "KernelErrorMgr.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "MulGraphMgr.h"
#include "PixelBuffer.h"
#include "ScreenItem.h"
#include "ScriptObjectAccess.h"
#include "Singletons.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kModule = "BitmapOps";

// The colours used by pixels that are not the skip colour (every pixel when the Bitmap
// has none).
void MarkUsedColours(const BitmapBlock& b, bool used[256]) {
    std::fill(used, used + 256, false);
    const uint8_t* p = b.Pixels();
    for (size_t i = 0, n = b.PixelCount(); i < n; ++i)
        used[p[i]] = true;
    // Taken out after the loop, which marks it like any other value; this saves a test per pixel.
    if (b.hasSkip)
        used[b.skipColour] = false;
}

void MapPixels(const BitmapBlock& b, const uint8_t map[256]) {
    uint8_t* p = b.Pixels();
    for (size_t i = 0, n = b.PixelCount(); i < n; ++i)
        p[i] = map[p[i]];
}

// Each used colour of the Bitmap's own palette moves to its nearest colour in target
// among first .. last - 1; the others keep their index.
void MatchUsedColours(const BitmapBlock& b, const Palette& target, int first, int last) {
    bool used[256];
    MarkUsedColours(b, used);
    const Palette own = b.ReadPalette();
    uint8_t map[256];
    // The skip colour counts as unused, so it maps to itself and skipped pixels stay skipped.
    for (int i = 0; i < 256; ++i)
        map[i] = used[i]
                     ? static_cast<uint8_t>(target.Match(own[i].r, own[i].g, own[i].b, first, last))
                     : static_cast<uint8_t>(i);
    MapPixels(b, map);
}

ScreenItem* ItemOf(ScriptObjectAccess& script, uint16_t object) {
    const int32_t plane = ReadScriptProperty(script, object, kSelPlane, kModule);
    ScreenItem* item = nullptr;
    if (gGraphMgr == nullptr || !gGraphMgr->FindScreenItem(plane, object, &item) || item == nullptr)
        KernelErrorMgr::FatalAt(kModule, __LINE__,
                                "CelLink: object %u has no screen item in plane %d", object, plane);
    return item;
}

// The Bitmap view of a new block of the size for the caller to fill.
BitmapBlock NewBitmap(int32_t width, int32_t height, uint8_t skip, const CelObj& like) {
    // Computed in 64 bits so that the product can't wrap before the check: in 32 bits, 65536 x
    // 65536 would give 0.
    const uint64_t size = kBitmapHeaderSize + uint64_t(width) * uint64_t(height);
    if (width > 0xFFFF || height > 0xFFFF || size > UINT32_MAX || gMemoryMgr == nullptr)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "CelLink: a Bitmap of %d x %d is too large",
                                width, height);
    const uint16_t handle =
        gMemoryMgr->Alloc(MemType::Bitmap | kMemMovable, static_cast<uint32_t>(size));
    auto* block = static_cast<uint8_t*>(gMemoryMgr->Pointer(handle));
    std::memset(block, 0, static_cast<size_t>(size));
    InitBitmapHeader(block, static_cast<uint16_t>(width), static_cast<uint16_t>(height), skip,
                     static_cast<int16_t>(like.mOriginX), static_cast<int16_t>(like.mOriginY),
                     static_cast<uint16_t>(like.mScriptWidth),
                     static_cast<uint16_t>(like.mScriptHeight), false, false);
    // Reads back the header just written, so InitBitmapHeader has to run first.
    return OpenBitmap(handle, kModule, __LINE__);
}

void DrawCelInto(CelObj& cel, const BitmapBlock& b, Qel_Point at) {
    // The rectangle below has inclusive edges, so a zero size would give an edge of -1.
    if (b.width == 0 || b.height == 0)
        return;
    MemBuffer target(b.width, b.height, b.Pixels());
    cel.DrawTo(target, {0, 0, b.width - 1, b.height - 1}, at, cel.mMirrored != 0);
}

} // namespace

void RemapBitmap(ScriptObjectAccess& script, uint16_t bitmap, uint16_t table) {
    // The table may be given as an object, whose data property then supplies the handle. A handle
    // of 0 means no remapping and leaves the Bitmap as it is.
    if (script.IsObject(table))
        table = static_cast<uint16_t>(script.GetProperty(table, kSelData));
    if (table == 0)
        return;
    if (gMemoryMgr == nullptr || !gMemoryMgr->IsValid(table) ||
        gMemoryMgr->Descriptor(table).Requested() < 256)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "Remap table %u is not a block of 256 colours",
                                table);
    const BitmapBlock b = OpenBitmap(bitmap, kModule, __LINE__);
    uint8_t map[256];
    std::memcpy(map, gMemoryMgr->Pointer(table), sizeof map);
    MapPixels(b, map);
}

int32_t ViewNumLoops(int32_t view) {
    return CelObjView::NumLoops(view);
}

int32_t ViewNumCels(int32_t view, int32_t loop) {
    // An out-of-range loop has 0 cels and is not passed on to CelObjView::NumCels.
    if (loop < 0 || loop >= CelObjView::NumLoops(view))
        return 0;
    return CelObjView::NumCels(view, loop);
}

void MatchBitmapToPalette(uint16_t bitmap, const Palette& target, int first, int last) {
    first = std::clamp(first, 0, Palette::kColors);
    // The lower bound is the clamped first, so a reversed range becomes empty: first 10 and last 5
    // give 10 to 10, and no entry is stored below.
    last = std::clamp(last, first, Palette::kColors);
    const BitmapBlock b = OpenPaletteBitmap(bitmap, "match", kModule, __LINE__);
    MatchUsedColours(b, target, first, last);
    // The palette keeps exactly the entries the pixels were matched to.
    Palette stored;
    for (int i = first; i < last; ++i)
        stored[i] = {target[i].r, target[i].g, target[i].b, 1};
    b.StorePalette(stored);
}

void QuantizeBitmap(uint16_t bitmap, int count, int first) {
    first = std::clamp(first, 0, Palette::kColors);
    // Limits count to the entries from first onwards, so first + count can't pass the end of the
    // palette.
    count = std::clamp(count, 0, Palette::kColors - first);
    // Called only for its check that a palette block exists; the view is dropped.
    OpenPaletteBitmap(bitmap, "quantise", kModule, __LINE__);
    ColorCube cube;
    cube.Reset();
    cube.AddBitmap(bitmap);
    const ColorList colours = cube.Quantize(static_cast<unsigned>(count), 50);
    cube.Release();

    Palette chosen;
    for (int i = 0; i < colours.Count(); ++i)
        chosen[first + i] = {colours[i].r, colours[i].g, colours[i].b, 1};
    // Opened only now because the cube's work may have moved the block.
    const BitmapBlock b = OpenBitmap(bitmap, kModule, __LINE__);
    MatchUsedColours(b, chosen, first, first + colours.Count());
    b.StorePalette(chosen);
}

void ScaleBitmap(uint16_t& bitmap, int32_t width, int32_t height) {
    const BitmapBlock old = OpenBitmap(bitmap, kModule, __LINE__);
    // The old sizes are divisors for the origin and the ratios below, so zero must be refused. The
    // new ones have to fit the header's 16-bit fields.
    if (width < 1 || width > 0xFFFF || height < 1 || height > 0xFFFF || old.width == 0 ||
        old.height == 0)
        KernelErrorMgr::FatalAt(kModule, __LINE__,
                                "Bitmap %u of %d x %d can't be scaled to %d x %d", bitmap,
                                old.width, old.height, width, height);
    // From here on only old's header fields are used: its block may move.
    const BitmapBlock& from = old;
    // Both palette values are taken before the allocation, while the old block's pointer still
    // holds.
    const bool hadPalette = old.HasPaletteBlock();
    const Palette palette = old.ReadPalette();

    MemHandle handle;
    AllocBitmapWithPalette(handle, width, height);
    BitmapBlock to;
    to.block = static_cast<uint8_t*>(handle.Pointer());
    to.size = handle.Size();
    to.width = width;
    to.height = height;
    // The origin keeps its relative place: x 20 in a width of 100 becomes 50 in a width of 250.
    // The product is 64-bit so that it can't overflow. A skip of -1 stands for a Bitmap without a
    // skip colour.
    InitBitmapHeader(to.block, static_cast<uint16_t>(width), static_cast<uint16_t>(height),
                     from.hasSkip ? from.skipColour : -1,
                     static_cast<int16_t>(int64_t{from.originX} * width / from.width),
                     static_cast<int16_t>(int64_t{from.originY} * height / from.height),
                     from.scriptWidth, from.scriptHeight, true, false);
    std::memset(to.block + 40, 0, kBitmapHeaderSize - 40);
    // Pixels the old Bitmap skips show the skip colour; a palette block that receives no
    // colours holds none.
    std::memset(to.Pixels(), from.hasSkip ? from.skipColour : 0, to.PixelCount());
    std::memset(to.Pixels() + to.PixelCount(), 0, kBitmapPaletteSize);

    // Opened by handle, not through old.block, which may be out of date after the allocation.
    CelObjMem cel(bitmap);
    MemBuffer target(width, height, to.Pixels());
    cel.DrawScaledTo(target, {0, 0, width - 1, height - 1}, {0, 0}, Ratio(width, from.width),
                     Ratio(height, from.height), false);
    if (hadPalette)
        WriteBitmapPalette(to.block, to.size, width, height, palette);
    // The old block is the source of the drawing above, so it is freed only afterwards. The
    // caller's handle is then replaced, and other copies of the old number are no longer valid.
    gMemoryMgr->Free(bitmap);
    bitmap = handle.Number();
}

uint16_t LinkCels(ScriptObjectAccess& script, uint16_t objectA, uint16_t objectB,
                  int32_t linkType) {
    ScreenItem* itemA = ItemOf(script, objectA);
    ScreenItem* itemB = ItemOf(script, objectB);
    CelObjView celA(itemA->mCelInfo.resource, itemA->mCelInfo.loop, itemA->mCelInfo.cel);
    CelObjView celB(itemB->mCelInfo.resource, itemB->mCelInfo.loop, itemB->mCelInfo.cel);

    // The second argument picks the coordinate, 1 for x and 0 for y; -1 is taken as no link point
    // of this type.
    const int32_t linkX = celA.GetLinkPoint(linkType, 1);
    if (linkX == -1)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "No type for CelLink x");
    const int32_t linkY = celA.GetLinkPoint(linkType, 0);
    if (linkY == -1)
        KernelErrorMgr::FatalAt(kModule, __LINE__, "No type for CelLink y");

    // The canvas: A's current picture, grown to hold B at the link point; a negative
    // offset moves A right or down instead.
    const bool showsBitmap = itemA->mCelInfo.type == kCelMemory && itemA->mCelInfo.bitmap != 0;
    int32_t width = celA.mWidth;
    int32_t height = celA.mHeight;
    if (showsBitmap) {
        const BitmapBlock current = OpenBitmap(itemA->mCelInfo.bitmap, kModule, __LINE__);
        width = current.width;
        height = current.height;
    }
    const int32_t currentWidth = width;
    const int32_t currentHeight = height;
    // B's origin is to land on the link point. With link x 5, B's origin x 20, A 100 wide and B
    // 200 wide, dx is -15 and the width becomes 185. The negative branch then makes it 200, draws
    // A from x 15 and puts B at 0.
    int32_t dx = linkX - celB.mOriginX;
    int32_t dy = linkY - celB.mOriginY;
    width = std::max(width, dx + celB.mWidth);
    height = std::max(height, dy + celB.mHeight);
    Qel_Point shiftA{0, 0};
    if (dx < 0) {
        width -= dx;
        shiftA.x = -dx;
        dx = 0;
    }
    if (dy < 0) {
        height -= dy;
        shiftA.y = -dy;
        dy = 0;
    }
    // A negative offset always enlarges the canvas, so a nonzero shiftA only occurs together with
    // a new canvas, the one place that applies it.
    const bool grew = width > currentWidth || height > currentHeight;

    uint16_t handle = itemA->mCelInfo.bitmap;
    if (!showsBitmap || grew) {
        // NewBitmap clears the pixels to 0, which is also the skip colour given here, so areas
        // that neither cel covers are skipped.
        const BitmapBlock canvas = NewBitmap(width, height, 0, celA);
        DrawCelInto(celA, canvas, shiftA);
        handle = canvas.handle;
        itemA->mCelInfo.type = kCelMemory;
        itemA->mCelInfo.bitmap = handle;
        // The cast keeps the 16 bits but can change the sign: handle 40000 is passed as -25536.
        script.SetProperty(objectA, kSelBitmap, static_cast<int16_t>(handle));
    }
    // Opening by handle serves both the new canvas and the kept Bitmap, and gives a pointer that
    // is current after A was drawn.
    DrawCelInto(celB, OpenBitmap(handle, kModule, __LINE__), {dx, dy});
    // Needed even when the handle is unchanged, since the pixels behind it are not.
    itemA->Update();
    return handle;
}
