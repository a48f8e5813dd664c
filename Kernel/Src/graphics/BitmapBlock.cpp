/*
 * Turns a memory handle into a checked BitmapBlock and reads or writes the palette behind its
 * pixels. OpenBitmap tests handle, header and pixel extent in that order, as each test relies on
 * the one before. The palette is judged separately, since a Bitmap may have none.
 */
#include "BitmapBlock.h"

#include "ByteOrder.h"
#include "KernelErrorMgr.h"
#include "MemoryMgr.h"
#include "Singletons.h"

bool BitmapBlock::HasPaletteBlock() const {
    // The palette must start right after the last pixel: a 10 x 10 Bitmap with its 46-byte header
    // needs offset 146. The block must also be long enough to hold it.
    return paletteOffset != 0 && paletteOffset == kBitmapHeaderSize + PixelCount() &&
           BitmapWithPaletteSize(width, height) <= size;
}

Palette BitmapBlock::ReadPalette() const {
    // Looser than HasPaletteBlock: a nonzero offset inside the block is enough, and the length
    // left behind it is passed along.
    if (paletteOffset == 0 || paletteOffset >= size)
        return Palette();
    return Palette(PaletteData(block + paletteOffset, size - paletteOffset));
}

void BitmapBlock::StorePalette(const Palette& palette) const {
    if (HasPaletteBlock())
        WriteBitmapPalette(block, size, width, height, palette);
}

BitmapBlock OpenBitmap(uint16_t handle, const char* module, int line) {
    if (gMemoryMgr == nullptr || !gMemoryMgr->IsValid(handle))
        KernelErrorMgr::FatalAt(module, line, "Bitmap handle %u is not a valid memory block",
                                handle);
    BitmapBlock b;
    b.handle = handle;
    b.block = static_cast<uint8_t*>(gMemoryMgr->Pointer(handle));
    b.size = gMemoryMgr->Descriptor(handle).Requested();
    const uint8_t* h = b.block;
    // The size is tested first so that the offset is not read from a block shorter than the
    // header.
    if (b.size < kBitmapHeaderSize || LoadU32(h + kBitmapPixelOffset) != kBitmapHeaderSize)
        KernelErrorMgr::FatalAt(module, line, "Block %u holds no Bitmap header", handle);
    b.width = LoadU16(h + kBitmapWidth);
    b.height = LoadU16(h + kBitmapHeight);
    if (kBitmapHeaderSize + b.PixelCount() > b.size)
        KernelErrorMgr::FatalAt(module, line, "Bitmap %u of %d x %d is larger than its block",
                                handle, b.width, b.height);
    b.originX = static_cast<int16_t>(LoadU16(h + kBitmapOriginX));
    b.originY = static_cast<int16_t>(LoadU16(h + kBitmapOriginY));
    b.skipColour = h[kBitmapSkipColour];
    b.hasSkip = (LoadU16(h + kBitmapFlags) & kBitmapFlagSkip) != 0;
    b.scriptWidth = LoadU16(h + kBitmapScriptWidth);
    b.scriptHeight = LoadU16(h + kBitmapScriptHeight);
    b.paletteOffset = LoadU32(h + kBitmapPaletteOffset);
    return b;
}

BitmapBlock OpenPaletteBitmap(uint16_t handle, const char* use, const char* module, int line) {
    const BitmapBlock b = OpenBitmap(handle, module, line);
    if (!b.HasPaletteBlock())
        KernelErrorMgr::FatalAt(module, line, "Bitmap %u has no palette block to %s", handle, use);
    return b;
}
