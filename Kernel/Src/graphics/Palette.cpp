/*
 * Holds 256-colour palettes, finds nearest colours in them, and converts between palettes and the
 * stored byte image. Reading goes through a PaletteData view, whose constructor checks and limits
 * the colour range once, so Palette::Read can copy entries without further bounds tests. Writing
 * goes the other way: the block size is computed from the Bitmap's size, and the palette image is
 * laid down directly behind the pixels. A Bitmap must be allocated before its palette can be
 * stored, because storing only fills a block that is already large enough.
 */
#include "Palette.h"

#include "KernelErrorMgr.h"
#include "MemHandle.h"
#include "MemoryMgr.h"
#include "Singletons.h"

#include <algorithm>
#include <cstring>

namespace {

// Works byte by byte, low byte first, because the stamp need not be aligned: with one palette it
// lies at 15 + 18 = 33.
uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void WriteU32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

// The staged squared distance: stops adding as soon as the sum reaches best. Returns
// the sum where it stopped (the full sum when the colour is nearer than best).
inline int StagedDistance(const PalColor& c, int r, int g, int b, int best) {
    int d = (c.r - r) * (c.r - r);
    if (d >= best)
        return d;
    d += (c.g - g) * (c.g - g);
    if (d >= best)
        return d;
    return d + (c.b - b) * (c.b - b);
}

// Larger than any real distance (3 x 255 x 255 = 195075), so the first colour examined is always
// accepted.
constexpr int kNoDistance = 0xFFFFF;

} // namespace

Palette::Palette() {
    std::memset(mColors, 0, sizeof(mColors));
}

Palette::Palette(const PaletteData& data) : Palette() {
    Read(data);
}

void Palette::Read(const PaletteData& data) {
    std::memset(mColors, 0, sizeof(mColors));
    if (data.Count() == 0 || data.Data() == nullptr)
        return;
    // A view with a count and data has passed the header checks, and its colour count is already
    // cut to the image and to entry 255. Neither the reads nor the writes below need tests of
    // their own.
    const uint8_t* e = data.Data() + PaletteData::EntryHeaderOffset(data.Count());
    const uint8_t* p = e + PaletteData::kEntries;
    int first = data.First();
    int count = data.ColorCount();
    if (e[PaletteData::kForm] == 0) {
        for (int i = 0; i < count; ++i, p += 4)
            mColors[first + i] = PalColor{p[1], p[2], p[3], p[0]};
    } else {
        // In this form the entries are three bytes without a used byte of their own, so one byte
        // from the header serves them all.
        uint8_t used = e[PaletteData::kSharedUsed];
        for (int i = 0; i < count; ++i, p += 3)
            mColors[first + i] = PalColor{p[0], p[1], p[2], used};
    }
}

bool Palette::operator==(const Palette& other) const {
    // The used bytes take part too, so two palettes with the same colours but different used bytes
    // are unequal.
    return std::memcmp(mColors, other.mColors, sizeof(mColors)) == 0;
}

void Palette::Merge(const Palette& other) {
    for (int i = 0; i < kColors; ++i)
        if (other.mColors[i].used != 0)
            mColors[i] = other.mColors[i];
}

void Palette::Invert(int start, int end) {
    start = std::max(start, 0);
    end = std::min(end, kColors);
    for (int i = start; i < end; ++i) {
        mColors[i].r = static_cast<uint8_t>(255 - mColors[i].r);
        mColors[i].g = static_cast<uint8_t>(255 - mColors[i].g);
        mColors[i].b = static_cast<uint8_t>(255 - mColors[i].b);
    }
}

int Palette::Match(uint8_t r, uint8_t g, uint8_t b, int first, int last) const {
    first = std::max(first, 0);
    last = std::min(last, kColors);
    int best = kNoDistance;
    int result = 0;
    for (int i = first; i < last; ++i) {
        int d = StagedDistance(mColors[i], r, g, b, best);
        // Strictly less, so a later colour at the same distance does not replace an earlier one. A
        // distance cut short by StagedDistance is at least best and can never pass here.
        if (d < best) {
            best = d;
            result = i;
        }
    }
    return result;
}

int Palette::MatchExcluding(uint8_t r, uint8_t g, uint8_t b, int seed, int* distance,
                            const uint8_t* excluded, int first, int last) const {
    first = std::max(first, 0);
    last = std::min(last, kColors);
    int best = kNoDistance;
    int result = -1;
    int reported = seed;
    for (int i = first; i < last; ++i) {
        if (excluded != nullptr && excluded[i] != 0)
            continue;
        int d = StagedDistance(mColors[i], r, g, b, best);
        // Recorded for each examined colour, not just the winner. Seeking black among (3,0,0) and
        // (10,0,0) returns the first, at distance 9, but reports 100 from the second.
        reported = d;
        if (d < best) {
            best = d;
            result = i;
        }
    }
    if (distance != nullptr)
        *distance = reported;
    return result;
}

PaletteData::PaletteData(uint8_t* image, size_t size) {
    if (image == nullptr || size <= kCountOffset) {
        if (image != nullptr)
            mDamage = "the image is too short for its header";
        return;
    }
    // The count is a signed byte, so 0x80 and above are refused as negative. Zero gives an empty
    // view without damage.
    int count = static_cast<int8_t>(image[kCountOffset]);
    if (count == 0)
        return;
    if (count < 0) {
        mDamage = "the palette count is negative";
        return;
    }
    size_t e = EntryHeaderOffset(count);
    if (size < e + kEntries) {
        mDamage = "the image is too short for its palette header";
        return;
    }
    // The members are set only after the header is known to fit, so an early return leaves the
    // view empty.
    mData = image;
    mSize = size;
    mCount = count;
    mStamp = ReadU32(image + e + kStamp);
    mFirst = image[e + kFirstColor];
    mColorCount = image[e + kColorCount] | (image[e + kColorCount + 1] << 8);
    if (mFirst + mColorCount > Palette::kColors) {
        // With first 250 and 10 colours, 6 remain, for entries 250 to 255.
        mColorCount = Palette::kColors - mFirst;
        mDamage = "the colours reach beyond entry 255";
    }
    size_t entrySize = image[e + kForm] == 0 ? 4 : 3;
    // Cannot wrap below zero, since the size was checked against e + kEntries above. This second
    // limit works on the count already cut, and its message replaces the earlier one.
    size_t available = (size - e - kEntries) / entrySize;
    if (static_cast<size_t>(mColorCount) > available) {
        mColorCount = static_cast<int>(available);
        mDamage = "the colour entries are cut short";
    }
}

uint32_t PaletteData::SetStamp(uint32_t value) {
    if (mCount == 0 || mData == nullptr)
        return 0;
    uint8_t* stamp = mData + EntryHeaderOffset(mCount) + kStamp;
    // The view keeps the count and stamp it read at construction. If either differs now, the
    // memory no longer holds the same image, and writing would damage something else.
    if (static_cast<int8_t>(mData[kCountOffset]) != mCount || ReadU32(stamp) != mStamp)
        KernelErrorMgr::FatalNumAt("Palette", __LINE__, kFatalViewPaletteChanged);
    WriteU32(stamp, value);
    // Keeps the view in step with the image, so a second SetStamp passes the check above.
    mStamp = value;
    return value;
}

size_t BitmapWithPaletteSize(int width, int height) {
    if (width < 0 || height < 0)
        return 0;
    // For 320 x 200 this is 46 + 64000 + 1061 = 65107. A zero side still gives header and palette,
    // 1107 bytes; the product is taken in size_t to avoid int overflow.
    return kBitmapHeaderSize + static_cast<size_t>(width) * static_cast<size_t>(height) +
           kBitmapPaletteSize;
}

bool WriteBitmapPalette(uint8_t* block, size_t blockSize, int width, int height,
                        const Palette& palette) {
    size_t total = BitmapWithPaletteSize(width, height);
    if (block == nullptr || total == 0 || total > blockSize)
        return false;
    // Counted from the computed total, not from blockSize, so the palette follows the pixels even
    // in a larger block.
    uint8_t* p = block + total - kBitmapPaletteSize;
    p[0] = 14;
    p[8] = 1;
    p[9] = 0;
    p[10] = 1; // one palette
    p[11] = 0;
    uint8_t* e = p + PaletteData::EntryHeaderOffset(1);
    e[PaletteData::kFirstColor] = 0;
    e[11] = 0;
    e[12] = 4;
    // Low byte 0 and high byte 1 are read back as 0 + 1 x 256 = 256.
    e[PaletteData::kColorCount] = 0; // 256 colours
    e[PaletteData::kColorCount + 1] = 1;
    e[PaletteData::kSharedUsed] = 1;
    e[PaletteData::kForm] = 0; // 4-byte entries
    WriteU32(e + PaletteData::kStamp, 1);
    // The entries start at 15 + 22 = 37, and 256 x 4 bytes more end exactly at 1061.
    uint8_t* c = e + PaletteData::kEntries;
    for (int i = 0; i < Palette::kColors; ++i, c += 4) {
        c[0] = palette[i].used;
        c[1] = palette[i].r;
        c[2] = palette[i].g;
        c[3] = palette[i].b;
    }
    return true;
}

void AllocBitmapWithPalette(MemHandle& out, int width, int height) {
    // Negative sides count as 0 here; passed on as they are, they would give a size of 0.
    size_t size = BitmapWithPaletteSize(std::max(width, 0), std::max(height, 0));
    // A size beyond 32 bits is more than any arena: the manager's out-of-memory end.
    uint32_t request = size > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(size);
    if (gMemoryMgr == nullptr)
        KernelErrorMgr::Fatal("A Bitmap of %d x %d asked for before the memory manager exists",
                              width, height);
    out = MemHandle(gMemoryMgr->Alloc(MemType::Bitmap | kMemMovable, request));
}

bool StoreBitmapPalette(MemHandle bitmap, int width, int height, const Palette& palette) {
    if (!bitmap.IsValid())
        return false;
    return WriteBitmapPalette(static_cast<uint8_t*>(bitmap.Pointer()), bitmap.Size(), width, height,
                              palette);
}
