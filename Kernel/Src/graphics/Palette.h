// The kernel's 256-colour palette, the view of a stored palette image and the
// nearest-colour rule used wherever a colour must be found.
#pragma once

#include "KernelBitmap.h"
#include "TrackedAlloc.h"

#include <cstddef>
#include <cstdint>

// One palette entry: red, green, blue and the used byte (non-zero when the entry carries
// a colour; a merge copies only used entries).
struct PalColor {
    uint8_t r;
    uint8_t g;
    uint8_t b;
    uint8_t used;

    bool operator==(const PalColor&) const = default;
};

class MemHandle;
class PaletteData;

// Exactly 256 entries of 4 bytes, held and copied by value. A new palette is all zero.
class Palette : public Tracked {
public:
    static constexpr int kColors = 256;

    Palette();
    explicit Palette(const PaletteData& data);
    Palette(const Palette&) = default;
    Palette& operator=(const Palette&) = default;

    // All entries zero, then the first palette of the image.
    void Read(const PaletteData& data);
    bool operator==(const Palette& other) const;
    bool operator!=(const Palette& other) const { return !(*this == other); }
    // Copies every entry of other whose used byte is non-zero.
    void Merge(const Palette& other);
    // Complements r, g and b of the entries start .. end-1.
    void Invert(int start, int end);

    // Nearest colour among first .. last-1 (0 for an empty range); ties keep the lower
    // index.
    int Match(uint8_t r, uint8_t g, uint8_t b, int first, int last) const;
    // Nearest colour among first .. last-1 whose excluded byte is 0, or -1. distance
    // receives the last running sum computed (seed when every index was excluded).
    int MatchExcluding(uint8_t r, uint8_t g, uint8_t b, int seed, int* distance,
                       const uint8_t* excluded, int first, int last) const;

    PalColor& operator[](int index) { return mColors[index]; }
    const PalColor& operator[](int index) const { return mColors[index]; }
    PalColor* Colors() { return mColors; }
    const PalColor* Colors() const { return mColors; }

private:
    PalColor mColors[kColors];
};

static_assert(sizeof(Palette) == 1024, "a palette is 256 entries of 4 bytes");

// A view of one stored palette image in memory (palette resources and the palette block
// behind a Bitmap's pixels). The view knows the size of the image and never reads or
// writes outside it: a damaged image gives an empty view or fewer colours, and Damage()
// says what was wrong.
class PaletteData {
public:
    PaletteData() = default;
    PaletteData(uint8_t* image, size_t size);

    uint8_t* Data() const { return mData; }
    size_t Size() const { return mSize; }
    int Count() const { return mCount; }
    uint32_t Stamp() const { return mStamp; }
    // The first palette's colour range and form as they will be read.
    int First() const { return mFirst; }
    int ColorCount() const { return mColorCount; }
    // Null for a sound image, else a short text naming the fault.
    const char* Damage() const { return mDamage; }

    // Writes the image's stamp (after checking the image did not change behind the view);
    // 0 and nothing written for an empty view.
    uint32_t SetStamp(uint32_t value);

    // Offsets within a stored image.
    static constexpr size_t kCountOffset = 10;
    static size_t EntryHeaderOffset(int count) { return 13 + 2 * static_cast<size_t>(count); }
    static constexpr size_t kFirstColor = 10;
    static constexpr size_t kColorCount = 14;
    static constexpr size_t kSharedUsed = 16;
    static constexpr size_t kForm = 17;
    static constexpr size_t kStamp = 18;
    static constexpr size_t kEntries = 22;

private:
    uint8_t* mData = nullptr;
    size_t mSize = 0;
    int mCount = 0;
    uint32_t mStamp = 0;
    int mFirst = 0;
    int mColorCount = 0;
    const char* mDamage = nullptr;
};

// The palette block behind a Bitmap's pixels: a stored image with one palette of 256
// 4-byte entries, 1061 bytes, at 46 + width x height (kBitmapHeaderSize).
constexpr size_t kBitmapPaletteSize = 1061;
// Bytes of a Bitmap of the size with a palette block (0 for a negative size).
size_t BitmapWithPaletteSize(int width, int height);
// Writes the palette block into a Bitmap block of blockSize bytes; false (nothing
// written) when the block is too small for the size.
bool WriteBitmapPalette(uint8_t* block, size_t blockSize, int width, int height,
                        const Palette& palette);
// A movable Bitmap block (memory type code 0x24C) for a width x height Bitmap with a
// palette block; the caller writes the header (palette flag set) and the pixels.
void AllocBitmapWithPalette(MemHandle& out, int width, int height);
// Writes the palette block behind the pixels of the Bitmap (entries used, r, g, b); false
// when the handle is not valid or its block is too small for the size.
bool StoreBitmapPalette(MemHandle bitmap, int width, int height, const Palette& palette);
