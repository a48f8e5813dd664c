// The common cel record: reading and checking a cel record's pixels, pixel queries, the
// draw dispatch to the blitters, the cel cache and the scale tables.
#include "CelObj.h"

#include "CelBlitters.h"
#include "CelDataReader.h"
#include "CelPixels.h"
#include "CelRemap.h"
#include "CelUnpackedRows.h"
#include "KernelErrorMgr.h"
#include "PixelBuffer.h"

#include <cstring>

namespace {

// ---- The cel cache ---------------------------------------------------------------------

struct CacheEntry {
    // The value gCacheCounter had at the entry's last hit or store; the smallest one marks the
    // entry to replace.
    int32_t lastUse = 0;
    // Owned by the cache: deleted when the slot is refilled and in DeleteCache. Null marks a free
    // slot.
    CelObj* cel = nullptr;
};

CacheEntry gCache[CelObj::kCacheSize];
int32_t gCacheCounter = 0;

// ---- The scale tables ------------------------------------------------------------------

struct ScaleSlot {
    // The ratios the two tables below were built for. Each axis is compared on its own, so a slot
    // that matches on one axis rebuilds only the other.
    Ratio ratioX;
    Ratio ratioY;
    int32_t tableX[CelObj::kScaleTableSize];
    int32_t tableY[CelObj::kScaleTableSize];
};

// With two slots, draws that alternate between two pairs of ratios rebuild nothing.
ScaleSlot gScaleSlots[2];
int gCurrentSlot = 0;
bool gScaleTablesBuilt = false;

// Entry k = floor(k x denominator / numerator), built by adding the denominator and
// carrying whole numerators; entries past the 32-bit range are held at its top.
void BuildScaleTable(int32_t* table, const Ratio& ratio) {
    // Both terms must be positive, which SetScaleTables checks before it gets here. The sums are
    // 64-bit so that a large quotient meets the clamp instead of wrapping.
    int64_t quotient = 0;
    int64_t remainder = 0;
    for (int k = 0; k < CelObj::kScaleTableSize; ++k) {
        table[k] = static_cast<int32_t>(quotient < INT32_MAX ? quotient : INT32_MAX);
        // For numerator 3 and denominator 2 the remainder goes 2, then 4 (carry 1, leaving 1),
        // then 3 (carry 1, leaving 0), so the table starts 0, 0, 1, 2.
        remainder += ratio.mDenom;
        if (remainder >= ratio.mNumer) {
            quotient += remainder / ratio.mNumer;
            remainder %= ratio.mNumer;
        }
    }
}

// ---- Draw selection --------------------------------------------------------------------

// Restores the black-row flag when a screen-item draw ends, also when it is cut short.
class InterlaceScope {
public:
    explicit InterlaceScope(int32_t interlace) { gCelInterlace = interlace; }
    // The flag goes back to 0, not to the value before, so these scopes must not be nested.
    ~InterlaceScope() { gCelInterlace = 0; }
    InterlaceScope(const InterlaceScope&) = delete;
    InterlaceScope& operator=(const InterlaceScope&) = delete;
};

// Compares terms, not values: 2/2 counts as unscaled as 1/1 does. One scaled axis is enough to
// send both through the scaled blitters.
bool IsScaled(const Ratio& x, const Ratio& y) {
    return x.mNumer != x.mDenom || y.mNumer != y.mDenom;
}

// scaledOpaqueCopies: the screen-item draw copies opaque scaled cels without the skip test.
CelBlitter PlainBlitter(bool scaled, bool rle, bool transparent, bool mirrored,
                        bool scaledOpaqueCopies) {
    // The scaled blitters have no mirrored twin to choose; they can learn the direction only from
    // the mirrored field that Blit fills in.
    if (scaled) {
        if (rle)
            return ScaledRleRows;
        return transparent || !scaledOpaqueCopies ? ScaledSkipRows : ScaledCopyRows;
    }
    // Run-length cels take the same blitter whether or not they are marked transparent, since
    // their skip pixels are runs of their own.
    if (rle)
        return mirrored ? RleRowsMirrored : RleRows;
    if (transparent)
        return mirrored ? SkipRowsMirrored : SkipRows;
    return mirrored ? CopyRowsMirrored : CopyRows;
}

// For cels with remap colours while no remap is active. There is no opaque variant, so the cel's
// transparent flag plays no part.
CelBlitter SkippingBlitter(bool scaled, bool rle, bool mirrored) {
    if (scaled)
        return rle ? ScaledRleRowsNoRemap : ScaledSkipRowsNoRemap;
    if (rle)
        return mirrored ? RleRowsMirroredNoRemap : RleRowsNoRemap;
    return mirrored ? SkipRowsMirroredNoRemap : SkipRowsNoRemap;
}

CelBlitter ApplyingBlitter(bool scaled, bool rle, bool mirrored) {
    if (scaled)
        return rle ? ScaledRleRowsRemap : ScaledSkipRowsRemap;
    if (rle)
        return mirrored ? RleRowsMirroredRemap : RleRowsRemap;
    return mirrored ? SkipRowsMirroredRemap : SkipRowsRemap;
}

// The blitter that draws a cel's unpacked rows as its run-length blitter draws its runs,
// or null where none does (the applying rules treat fill runs apart from their pixels).
CelBlitter UnpackedBlitter(CelBlitter rle) {
    struct Pair {
        CelBlitter rle, unpacked;
    };
    static constexpr Pair kPairs[] = {
        {RleRows, SkipRows},
        {RleRowsMirrored, SkipRowsMirrored},
        {ScaledRleRows, ScaledSkipRows},
        {RleRowsNoRemap, SkipRowsNoRemap},
        {RleRowsMirroredNoRemap, SkipRowsMirroredNoRemap},
        {ScaledRleRowsNoRemap, ScaledSkipRowsNoRemap},
    };
    // An applying blitter is not in the table and gives null, which makes Blit keep drawing from
    // the runs.
    for (const Pair& pair : kPairs)
        if (pair.rle == rle)
            return pair.unpacked;
    return nullptr;
}

bool gUnpackedRowsOn = true;

bool InRemapRange(uint8_t c) {
    return c >= kRemapFirstColour && c <= kRemapRangeEnd;
}

} // namespace

CelObj::~CelObj() = default;

// ---- Reading ---------------------------------------------------------------------------

uint16_t CelObj::ReadCelRecord(const CelDataReader& data) {
    // Going through uint32_t keeps the offset from being sign-extended when it widens to 64 bits.
    const uint64_t at = static_cast<uint32_t>(mCelOffset);
    const char* what = "a cel record";
    // The common part of the record is checked as one block of 36 bytes, which covers the last
    // field read below (offset 32, four bytes).
    data.Field(at, 36, what);
    mWidth = data.U16(at, what);
    mHeight = data.U16(at + 2, what);
    mSkipColour = data.U8(at + 8, what);
    mCompression = data.U8(at + 9, what);
    mPixelOffset = data.U32(at + 24, what);
    mLiteralOffset = data.U32(at + 28, what);
    mRowTableOffset = data.U32(at + 32, what);
    // The flags are returned and not stored, because only TakeValidFlags can tell whether their
    // bits mean anything.
    return data.U16(at + 10, what);
}

bool CelObj::TakeValidFlags(uint16_t flags) {
    // Flags 0x82 give transparent 0, remap 1 and true. Flags 0x03 lack bit 7 and give false, and
    // the caller must then settle the transparent flag another way, as the picture constructor
    // does with HasSkipPixels.
    if ((flags & 0x80) == 0)
        return false;
    mTransparent = flags & 1;
    mRemap = (flags >> 1) & 1;
    return true;
}

void CelObj::CheckPixels(const CelDataReader& data) {
    // A length of 0 means "no pixels" to ResolvePixels, so this check has to run before any pixel
    // query or draw; an empty cel keeps the 0.
    mDataNeeded = 0;
    if (mWidth == 0 || mHeight == 0)
        return;
    const uint64_t width = static_cast<uint32_t>(mWidth);
    const uint64_t height = static_cast<uint32_t>(mHeight);
    // Every compression but run-length is measured as a plain block, so a constructor has to
    // refuse unknown kinds first, as the picture one does.
    if (mCompression != kCompressionRle) {
        data.Field(mPixelOffset, width * height, "the pixel block");
        // The sum needs 64 bits: a cel of 65535 x 65535 takes 4294836225 bytes, and an offset on
        // top of that can pass the 32-bit range.
        mDataNeeded = mPixelOffset + width * height;
        return;
    }
    const CelBytes& bytes = data.Bytes();
    data.Field(mRowTableOffset, 8 * height, "the row table");
    // How long the two streams are is not known before the runs are walked, so only their starts
    // are checked here; the walk below checks the rest.
    data.Field(mPixelOffset, 0, "the control stream");
    data.Field(mLiteralOffset, 0, "the literal stream");
    CelPixels pixels;
    pixels.width = mWidth;
    pixels.height = mHeight;
    pixels.compressed = true;
    pixels.pixels = bytes.data + mPixelOffset;
    pixels.literals = bytes.data + mLiteralOffset;
    pixels.rowTable = bytes.data + mRowTableOffset;
    pixels.end = bytes.data + bytes.size;
    for (int32_t y = 0; y < mHeight; ++y) {
        RleRowReader row = pixels.RleRow(y);
        RleRun run;
        // The body is empty on purpose: the walk only brings the reader to the end of the row,
        // after which Damaged tells whether a run left the data.
        while (row.Next(run)) {
        }
        if (row.Damaged())
            data.Damaged(ZilFormatArgs("row %d of the cel runs past the end of its %u bytes", y,
                                       bytes.size));
    }
    // The rows were checked against the end of the whole data, so the check holds only for data at
    // least as long as this.
    mDataNeeded = bytes.size;
    pixels.skipColour = mSkipColour;
    KeepDrawnRows(pixels);
}

bool CelObj::ResolvePixels(CelPixels& out) {
    if (mWidth <= 0 || mHeight <= 0)
        return false;
    const CelBytes bytes = GetResourcePointer();
    // The data is fetched anew and may have gone or shrunk since CheckPixels measured it; then the
    // cel counts as having no pixels. The pointers set below belong to this fetch and should not
    // be kept for later calls.
    if (bytes.data == nullptr || bytes.size < mDataNeeded || mDataNeeded == 0)
        return false;
    out.width = mWidth;
    out.height = mHeight;
    out.skipColour = mSkipColour;
    out.compressed = mCompression == kCompressionRle;
    out.pixels = bytes.data + mPixelOffset;
    out.literals = out.compressed ? bytes.data + mLiteralOffset : nullptr;
    out.rowTable = out.compressed ? bytes.data + mRowTableOffset : nullptr;
    out.end = bytes.data + bytes.size;
    return true;
}

// ---- Pixel queries ---------------------------------------------------------------------

uint8_t CelObj::ReadPixel(int32_t x, int32_t y, bool mirrored) {
    // Mirroring comes before the range check and keeps outside columns outside: at width 10,
    // column 0 reads 9 and column 10 becomes -1.
    if (mirrored)
        x = mWidth - x - 1;
    CelPixels pixels;
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight || !ResolvePixels(pixels))
        return mSkipColour;
    if (!pixels.compressed)
        return pixels.Row(y)[x];
    RleRowReader row = pixels.RleRow(y);
    RleRun run;
    while (row.Next(run)) {
        // Here x counts from the start of the current run. With runs of 4 and 6 pixels, column 5
        // passes the first run, becomes 1 and reads the second pixel of the second run. A fill run
        // holds one colour byte for all its pixels.
        if (x < run.count) {
            if (run.kind == RleRun::kSkip)
                return mSkipColour;
            return run.kind == RleRun::kLiteral ? run.literals[x] : *run.literals;
        }
        x -= run.count;
    }
    return mSkipColour;
}

void CelObj::ScanRowSpan(Qel_Rect& out, int32_t row) {
    // The -1 also tells mark below that nothing has been found yet.
    out.left = -1;
    out.right = out.top = out.bottom = kUnsetValue;
    CelPixels pixels;
    if (row < 0 || row >= mHeight || !ResolvePixels(pixels))
        return;
    // The first call fixes the left edge and each call moves the right edge, so spans must arrive
    // in ascending column order.
    auto mark = [&out](int32_t first, int32_t last) {
        if (out.left < 0)
            out.left = first;
        out.right = last;
    };
    if (!pixels.compressed) {
        const uint8_t* p = pixels.Row(row);
        for (int32_t x = 0; x < mWidth; ++x) {
            if (p[x] != mSkipColour)
                mark(x, x);
        }
        return;
    }
    RleRowReader reader = pixels.RleRow(row);
    RleRun run;
    // The step uses the count of the run just handled, as it is evaluated before the next read. A
    // skip run of 3 and then a literal run of 4 mark columns 3 to 6.
    for (int32_t x = 0; reader.Next(run); x += run.count) {
        if (run.kind != RleRun::kSkip)
            mark(x, x + run.count - 1);
    }
}

int32_t CelObj::HasSkipPixels() {
    CelPixels pixels;
    if (!ResolvePixels(pixels))
        return 0;
    for (int32_t y = 0; y < mHeight; ++y) {
        if (!pixels.compressed) {
            if (std::memchr(pixels.Row(y), mSkipColour, static_cast<size_t>(mWidth)) != nullptr)
                return 1;
            continue;
        }
        RleRowReader reader = pixels.RleRow(y);
        RleRun run;
        while (reader.Next(run)) {
            if (run.kind == RleRun::kSkip)
                return 1;
        }
    }
    return 0;
}

int32_t CelObj::HasRemapPixels() {
    CelPixels pixels;
    if (!ResolvePixels(pixels))
        return 0;
    // A skip colour that lies in the remap range does not count, because its pixels are not drawn.
    auto remapLiteral = [this](uint8_t c) { return c != mSkipColour && InRemapRange(c); };
    for (int32_t y = 0; y < mHeight; ++y) {
        if (!pixels.compressed) {
            const uint8_t* p = pixels.Row(y);
            for (int32_t x = 0; x < mWidth; ++x) {
                if (remapLiteral(p[x]))
                    return 1;
            }
            continue;
        }
        RleRowReader reader = pixels.RleRow(y);
        RleRun run;
        while (reader.Next(run)) {
            // One look at the colour byte answers for the whole fill run; literal runs must be
            // searched pixel by pixel.
            if (run.kind == RleRun::kFill && InRemapRange(*run.literals))
                return 1;
            if (run.kind == RleRun::kLiteral) {
                for (int32_t i = 0; i < run.count; ++i) {
                    if (remapLiteral(run.literals[i]))
                        return 1;
                }
            }
        }
    }
    return 0;
}

void CelObj::SubmitPalette() {
    // Offset 0 stands for a cel without a palette.
    if (mPaletteOffset == 0)
        return;
    const CelBytes bytes = GetResourcePointer();
    const uint64_t at = static_cast<uint32_t>(mPaletteOffset);
    if (bytes.data == nullptr || at >= bytes.size)
        return;
    // The palette's own length is not known here, so everything from its start to the end of the
    // data is passed.
    GetCelSource().SubmitPaletteData({bytes.data + at, bytes.size - at});
}

// ---- Drawing ---------------------------------------------------------------------------

bool CelObj::SetUnpackedRows(bool on) {
    // The old setting is returned so that a caller can switch the rows off for a while and then
    // put back what was there.
    const bool was = gUnpackedRowsOn;
    gUnpackedRowsOn = on;
    return was;
}

const CelUnpackedRows* CelObj::UnpackedRows(const CelPixels& pixels) {
    // Rows found unusable are kept as well: the cel then returns null at once on later draws
    // instead of unpacking the same data again.
    if (mUnpackedRows != nullptr && mUnpackedRows->From(pixels))
        return mUnpackedRows->Usable() ? mUnpackedRows.get() : nullptr;
    // Cels of one key share one set of rows: many items showing the same cel then draw
    // from the same few cache lines. The cache's copy holds the rows it was last given;
    // they serve when they come from this very data, else new ones are unpacked and the
    // copy takes them too, so that the cel rebuilt from it has them.
    mUnpackedRows = nullptr;
    // One place for each cache slot, so the list cannot overflow.
    CelObj* sameKey[kCacheSize];
    int same = 0;
    for (CacheEntry& entry : gCache) {
        CelObj* cached = entry.cel;
        // Bitmap handle and colour are not compared, since DrawParts asks for unpacked rows of
        // view cels only. The record offset is, so cels whose records lie at different places
        // never share rows.
        if (cached == nullptr || cached == this || cached->mCelInfo.type != mCelInfo.type ||
            cached->mCelInfo.resource != mCelInfo.resource ||
            cached->mCelInfo.loop != mCelInfo.loop || cached->mCelInfo.cel != mCelInfo.cel ||
            cached->mCelOffset != mCelOffset)
            continue;
        if (mUnpackedRows == nullptr && cached->mUnpackedRows != nullptr &&
            cached->mUnpackedRows->From(pixels))
            mUnpackedRows = cached->mUnpackedRows;
        // Entries without fitting rows are collected too, so that the loop below can hand them the
        // rows found or made.
        sameKey[same++] = cached;
    }
    if (mUnpackedRows == nullptr)
        mUnpackedRows = std::make_shared<const CelUnpackedRows>(pixels);
    for (int k = 0; k < same; ++k)
        sameKey[k]->mUnpackedRows = mUnpackedRows;
    return mUnpackedRows->Usable() ? mUnpackedRows.get() : nullptr;
}

void CelObj::KeepDrawnRows(const CelPixels& pixels) {
    // A new object replaces the old one instead of changing it, because copies of the cel may
    // still share the old one.
    if (CelDrawnRows::Keeps(pixels))
        mDrawnRows = std::make_shared<const CelDrawnRows>(pixels);
    else
        mDrawnRows = nullptr;
}

void CelObj::Blit(CelBlitter blitter, PixelBuffer& target, const Qel_Rect* rects, int count,
                  Qel_Point pos, const Ratio& ratioX, const Ratio& ratioY, CelBlitter unpacked) {
    // Ratios with a term of 0 or below draw nothing.
    if (ratioX.mNumer <= 0 || ratioX.mDenom <= 0 || ratioY.mNumer <= 0 || ratioY.mDenom <= 0)
        return;
    CelBlit blit;
    if (!ResolvePixels(blit.cel))
        return;
    if (CelDrawnRows::Keeps(blit.cel)) {
        // Kept for the data and skip colour they were found from: else found again.
        if (mDrawnRows == nullptr || mDrawnRows->For(blit.cel) == nullptr)
            KeepDrawnRows(blit.cel);
        // The pointer cannot be null here: Keeps accepted these pixels, so KeepDrawnRows has made
        // the object if it was missing.
        blit.cel.drawnFromStart = mDrawnRows->For(blit.cel);
    }
    if (unpacked != nullptr) {
        // Mostly the rows of the last draw serve again.
        const CelUnpackedRows* rows =
            mUnpackedRows != nullptr && mUnpackedRows->From(blit.cel)
                ? (mUnpackedRows->Usable() ? mUnpackedRows.get() : nullptr)
                : UnpackedRows(blit.cel);
        // Pixels and blitter must change together, since one blitter reads plain rows and the
        // other reads runs. Without usable rows both stay as they were.
        if (rows != nullptr) {
            rows->PixelsIn(blit.cel);
            blitter = unpacked;
        }
    }
    blit.pos = pos;
    blit.ratioX = ratioX;
    blit.ratioY = ratioY;
    blit.mirrored = mDrawMirrored != 0;
    // Only the clip differs between the parts; position, ratios and pixels serve them all.
    for (int i = 0; i < count; ++i) {
        blit.clip = rects[i];
        blitter(blit, target);
    }
}

void CelObj::Draw(PixelBuffer& target, const CelDrawItem& item, const Qel_Rect& rect,
                  bool mirrored) {
    DrawParts(target, item, &rect, 1, mirrored);
}

void CelObj::DrawParts(PixelBuffer& target, const CelDrawItem& item, const Qel_Rect* rects,
                       int count, bool mirrored) {
    // Has to be set before Blit, which takes the direction from this member and not from a
    // parameter.
    mDrawMirrored = mirrored;
    const bool scaled = IsScaled(item.ratioX, item.ratioY);
    const bool rle = mCompression == kCompressionRle;
    CelBlitter blitter;
    if (mRemap == 0)
        blitter = PlainBlitter(scaled, rle, mTransparent != 0, mirrored, true);
    else if (mRemap == 1 && *GetCelRemapState().activeCount != 0)
        blitter = ApplyingBlitter(scaled, rle, mirrored);
    else
        blitter = SkippingBlitter(scaled, rle, mirrored);
    // View cels do not change under their key: their runs are unpacked once.
    const CelBlitter unpacked =
        gUnpackedRowsOn && rle && mCelInfo.type == kCelView ? UnpackedBlitter(blitter) : nullptr;
    // The scope needs a name: an unnamed temporary would end with this statement and clear the
    // flag before Blit runs.
    InterlaceScope interlace(item.interlace);
    Blit(blitter, target, rects, count, item.scaledPos, item.ratioX, item.ratioY, unpacked);
}

void CelObj::DrawScaledTo(PixelBuffer& target, const Qel_Rect& rect, Qel_Point point,
                          const Ratio& ratioX, const Ratio& ratioY, bool mirrored) {
    mDrawMirrored = mirrored;
    const bool scaled = IsScaled(ratioX, ratioY);
    const bool rle = mCompression == kCompressionRle;
    // Unlike DrawParts, this applies remaps without asking whether any is active, keeps the skip
    // test for opaque scaled cels, and uses neither black rows nor unpacked rows.
    const CelBlitter blitter = mRemap == 1
                                   ? ApplyingBlitter(scaled, rle, mirrored)
                                   : PlainBlitter(scaled, rle, mTransparent != 0, mirrored, false);
    Blit(blitter, target, &rect, 1, point, ratioX, ratioY);
}

// ---- The cache -------------------------------------------------------------------------

int CelObj::SearchCache(int32_t type, int32_t resource, int32_t loop, int32_t cel, uint16_t bitmap,
                        int* index) {
    for (int i = 0; i < kCacheSize; ++i) {
        const CelObj* cached = gCache[i].cel;
        if (cached == nullptr)
            continue;
        const CelInfo& info = cached->mCelInfo;
        if (info.resource == resource && info.loop == loop && info.cel == cel &&
            info.type == type && info.bitmap == bitmap) {
            // A hit counts as a use and protects the entry from early replacement. On a miss
            // neither the counter nor index is touched.
            gCache[i].lastUse = ++gCacheCounter;
            if (index != nullptr)
                *index = i;
            return 1;
        }
    }
    return 0;
}

int CelObj::FindCacheSlot() {
    int oldest = 0;
    for (int i = 0; i < kCacheSize; ++i) {
        // A free slot wins at once, so an entry is replaced only when the cache is full. With last
        // uses 7, 3 and 9, the entry with 3 goes.
        if (gCache[i].cel == nullptr)
            return i;
        if (gCache[i].lastUse < gCache[oldest].lastUse)
            oldest = i;
    }
    return oldest;
}

void CelObj::PutInCache() {
    const int slot = FindCacheSlot();
    // The copy is made before the old entry is deleted, so this works even when the cel is itself
    // that entry. Nothing here looks for an entry with the same key; callers search first.
    CelObj* copy = Duplicate();
    delete gCache[slot].cel;
    gCache[slot].cel = copy;
    gCache[slot].lastUse = ++gCacheCounter;
}

void CelObj::DeleteCache() {
    for (CacheEntry& entry : gCache) {
        delete entry.cel;
        entry = CacheEntry{};
    }
    // Can restart because the loop has cleared every stamp.
    gCacheCounter = 0;
}

CelObj* CelObj::CachedCel(int index) {
    // The cache keeps ownership: the pointer holds only until the slot is refilled or the cache
    // deleted, so callers should copy from it at once.
    return index >= 0 && index < kCacheSize ? gCache[index].cel : nullptr;
}

int CelObj::CacheCount() {
    int count = 0;
    for (const CacheEntry& entry : gCache)
        count += entry.cel != nullptr;
    return count;
}

// ---- The scale tables ------------------------------------------------------------------

bool CelObj::SetScaleTables(const Ratio& ratioX, const Ratio& ratioY) {
    // Turned away here because BuildScaleTable divides by the numerator.
    if (ratioX.mNumer <= 0 || ratioX.mDenom <= 0 || ratioY.mNumer <= 0 || ratioY.mDenom <= 0)
        return false;
    // The first call fills both slots with 1:1 tables, so from then on each slot's ratios describe
    // what its tables hold.
    if (!gScaleTablesBuilt) {
        for (ScaleSlot& slot : gScaleSlots) {
            slot.ratioX = slot.ratioY = Ratio(1, 1);
            BuildScaleTable(slot.tableX, slot.ratioX);
            BuildScaleTable(slot.tableY, slot.ratioY);
        }
        gScaleTablesBuilt = true;
    }
    for (int i = 0; i < 2; ++i) {
        // Both axes must match within one slot, as the two tables are always handed out from the
        // same slot.
        if (gScaleSlots[i].ratioX == ratioX && gScaleSlots[i].ratioY == ratioY) {
            gCurrentSlot = i;
            return true;
        }
    }
    // The slot not in use is rebuilt, so the tables of the previous pair stay intact until the
    // ratios change once more.
    ScaleSlot& slot = gScaleSlots[1 - gCurrentSlot];
    // When only one axis changes against this slot, the other table of 4096 entries is left as it
    // is.
    if (!(slot.ratioX == ratioX)) {
        BuildScaleTable(slot.tableX, ratioX);
        slot.ratioX = ratioX;
    }
    if (!(slot.ratioY == ratioY)) {
        BuildScaleTable(slot.tableY, ratioY);
        slot.ratioY = ratioY;
    }
    gCurrentSlot = 1 - gCurrentSlot;
    return true;
}

const int32_t* CelObj::ScaleTableX() {
    // Gives the slot current at the time of the call; fetch the pointer again after
    // SetScaleTables.
    return gScaleSlots[gCurrentSlot].tableX;
}

const int32_t* CelObj::ScaleTableY() {
    return gScaleSlots[gCurrentSlot].tableY;
}
