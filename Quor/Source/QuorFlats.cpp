// Floors, ceilings and the sky: the extents walls record per column, turned into
// horizontal spans after the walk, and the panorama behind sky walls and sky ceilings.
#include "CurrentLevel.h"
#include "QuorFlatPixels.h"
#include "QuorFrame.h"
#include "QuorRenderer.h"
#include "QuorShadeTables.h"
#include "QuorWorkers.h"
#include "WadLevel.h"
#include "WadLumps.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint16_t kSectorMask = 0x7FFF;
constexpr int kSectorCeiling = 2;
constexpr int32_t kUnitScale = 5;

// The sky: panorama rows per screen row (0.7 in 16.16, and as a row of a span in 20.12),
// and the row offset of the panorama's top.
constexpr int64_t kSkyRowStep = 45875;
constexpr int64_t kSkySpanRowFactor = 286720;
constexpr int32_t kSkyRowOffset = 76;
constexpr int32_t kSkyHeadingColumns = 8;
constexpr int32_t kPanoramaMask = 0xFFFF;

// How far ahead the flat rows ask for a column's extents.
constexpr int kPrefetchColumns = 8;

} // namespace

void QuorRenderer::SetSkyTexture(int k, const uint8_t* data) {
    if (k < 0 || k >= kSkyTextures)
        return;
    const bool fits =
        data != nullptr && WadI16(data) >= kSkyRows && WadU16(data + 2) >= kSkyColumns;
    mSky[static_cast<size_t>(k)] = fits ? data : nullptr;
    if (!fits)
        return;
    if (mSkyRows.empty())
        mSkyRows.resize(size_t(kSkyRows) * kSkyPanoramaColumns);
    // A band of rows at a time, so that the rows written and the columns read stay in
    // the cache while the band crosses every column.
    constexpr int kBandRows = 16;
    static_assert(kSkyRows % kBandRows == 0);
    uint8_t* const to = mSkyRows.data() + size_t(k) * kSkyColumns;
    for (int band = 0; band < kSkyRows; band += kBandRows) {
        for (int column = 0; column < kSkyColumns; ++column) {
            const uint8_t* from = data + 8 + size_t(column) * kSkyRows;
            for (int row = band; row < band + kBandRows; ++row)
                to[size_t(row) * kSkyPanoramaColumns + size_t(column)] = from[row];
        }
    }
}

void QuorRenderer::RecordFloorPick(FlatTracker& tracker, int column, int row, int sector) {
    int32_t top = 0, bottom = 0;
    if (RecordFloorExtent(tracker, column, row, sector, top, bottom) && mPick.armed != 0 &&
        column == mPick.mouseX && PickRow(top, bottom))
        Hit(QuorPickResult::kFloor, WadI16(mLevel->lumps->Sector(sector) + 24));
}

[[gnu::always_inline]] inline void QuorRenderer::DrawClosedSpan(int row, RowSpan& span) {
    DrawFlatSpan(row, span.start, static_cast<int>(span.close >> 16) - 1,
                 static_cast<uint16_t>(span.close & 0xFFFF));
    span.close = kNoClose;
    span.start = -1;
}

[[gnu::always_inline]] inline void QuorRenderer::DrawPendingClose(int row) {
    RowSpan& span = mRowSpans[static_cast<size_t>(row)];
    if (span.close != kNoClose)
        DrawClosedSpan(row, span);
}

[[gnu::always_inline]] inline void QuorRenderer::DrawFlatEntry(int column, const FlatEntry& entry,
                                                               int firstRow, int lastRow) {
    const int top = std::max<int>(entry.top, firstRow);
    const int bottom = std::min<int>(entry.bottom, lastRow);
    if (entry.open != 0) {
        // A row whose span closed at the previous column with the same sector goes on.
        const uint32_t goesOn = CloseKey(column - 1, entry.sector);
        // Either way the row is left open with no close pending.
        for (int row = top; row <= bottom; ++row) {
            RowSpan& span = mRowSpans[static_cast<size_t>(row)];
            const uint32_t pending = span.close;
            if (pending != goesOn) {
                if (pending != kNoClose)
                    DrawClosedSpan(row, span);
                span.start = column;
            }
            span.close = kNoClose;
        }
        return;
    }
    const uint32_t close = CloseKey(column, entry.sector);
    for (int row = top; row <= bottom; ++row) {
        RowSpan& span = mRowSpans[static_cast<size_t>(row)];
        if (span.close != kNoClose)
            DrawClosedSpan(row, span);
        span.close = span.start >= 0 ? close : kNoClose;
    }
}

void QuorRenderer::DrawPendingCloses(int firstRow, int lastRow) {
    for (int row = std::max(mFirstRow, firstRow); row <= std::min(mLastRow, lastRow); ++row)
        DrawPendingClose(row);
}

void QuorRenderer::MakeFlatSurface(uint16_t sector, FlatSurface& out) const {
    const WadLumps& lumps = *mLevel->lumps;
    out.kind = FlatSurface::kNone;
    out.shaded = nullptr;
    const int32_t index = sector & kSectorMask;
    if (index >= lumps.SectorCount())
        return;
    const bool ceiling = (sector & kCeilingBit) != 0;
    const uint8_t* record = lumps.Sector(index);
    const int8_t textureIndex = static_cast<int8_t>(
        record[ceiling ? WadRecord::kSectorCeilingName : WadRecord::kSectorFloorName]);
    if (textureIndex <= 0 || textureIndex >= mLevel->textureCount)
        return;
    const LevelTexture& texture = mLevel->textures[textureIndex];
    if (texture.data == nullptr)
        return;
    if (ceiling && texture.sky != 0) {
        out.kind = FlatSurface::kSky;
        return;
    }
    const int32_t e = texture.columnLength;
    if (e <= 0 || int64_t(texture.columnCount) < e)
        return; // a flat is square: e columns of e texels
    const int64_t s = texture.scale > 0 ? texture.scale : kUnitScale;
    const int64_t p = int64_t(WadI16(record + (ceiling ? kSectorCeiling : 0))) + mCamera.eyeZ;
    out.kind = FlatSurface::kFlat;
    out.texels = texture.data + 8;
    out.size = e;
    out.mask = static_cast<uint32_t>(int64_t(e) * e - 1);
    out.draw = nullptr; // chosen by the caller
    out.depth = int64_t(mHalfWidth) * s * p * 16;
    out.uBase = static_cast<uint32_t>((s * (e * mFlatX5 + mFlatY5)) * 16);
    out.shadeIndex = static_cast<int16_t>(ShadeIndex(WadI16(record + WadRecord::kSectorLight)));
}

void QuorRenderer::BeginFlatSurfaces() {
    ++mFlatFrame;
    mFlatX5 = mCamera.x / 5;
    mFlatY5 = mCamera.y / 5;
    const size_t sectors = static_cast<size_t>(std::max(0, mLevel->lumps->SectorCount()));
    if (mFlatSurfaces.size() < 2 * sectors)
        mFlatSurfaces.resize(2 * sectors);
    mFlatSurfaceSlots = mFlatSurfaces.size();
    const size_t blocks =
        (std::min<size_t>(sectors, kSectorMarks) + kClaimSectors - 1) / kClaimSectors;
    if (mSurfaceClaimCount < blocks) {
        mSurfaceClaims = std::make_unique<std::atomic<uint64_t>[]>(blocks);
        mSurfaceClaimCount = blocks;
    }
}

void QuorRenderer::MakeFlatSurfaces() {
    // The surfaces of the sectors the walk drew (the only ones with extents); any other
    // sector's surface is made span by span.
    BeginFlatSurfaces();
    MakeSectorSurfaces(*mWalks.front(), false);
}

void QuorRenderer::MakeSectorSurfaces(const Walk& walk, bool claim) {
    const size_t sectors = static_cast<size_t>(std::max(0, mLevel->lumps->SectorCount()));
    const size_t marked = std::min<size_t>(sectors, kSectorMarks);
    SurfaceCache cache;
    // By blocks of sectors: the sectors of a block the walk marked, less those another walk
    // of the frame took first; a claim word holds the frame's low bits and the block's
    // sectors taken (a word of an earlier frame, none).
    const uint64_t frame = mFlatFrame & 0xFFFFFFFF;
    for (size_t block = 0; block * kClaimSectors < marked; ++block) {
        const size_t base = block * kClaimSectors;
        const size_t count = std::min<size_t>(kClaimSectors, marked - base);
        uint32_t mine = 0;
        for (size_t i = 0; i < count; ++i)
            mine |= walk.sectorDrawn[base + i] != 0 ? uint32_t{1} << i : 0;
        if (mine == 0)
            continue;
        if (claim) {
            std::atomic<uint64_t>& taken = mSurfaceClaims[block];
            uint64_t word = taken.load(std::memory_order_relaxed);
            uint32_t got = 0;
            for (;;) {
                const uint32_t before = (word >> 32) == frame ? static_cast<uint32_t>(word) : 0;
                got = mine & ~before;
                if (got == 0 || taken.compare_exchange_weak(word, frame << 32 | (before | mine),
                                                            std::memory_order_relaxed))
                    break;
            }
            mine = got;
        }
        for (; mine != 0; mine &= mine - 1)
            MakeSectorSurface(base + static_cast<size_t>(std::countr_zero(mine)), cache);
    }
}

void QuorRenderer::MakeSectorSurface(size_t k, SurfaceCache& cache) {
    const bool shaded = QuorFlatPixels::ShadedFaster();
    for (uint16_t flag : {uint16_t{0}, kCeilingBit}) {
        FlatSurface& surface = mFlatSurfaces[2 * k + (flag != 0 ? 1 : 0)];
        MakeFlatSurface(static_cast<uint16_t>(k | flag), surface);
        surface.frame = mFlatFrame;
        if (surface.kind == FlatSurface::kFlat) {
            if (surface.size != cache.drawSize || cache.draw == nullptr) {
                cache.drawSize = surface.size;
                cache.draw = QuorFlatPixels::DrawerFor(static_cast<uint32_t>(cache.drawSize));
            }
            surface.draw = cache.draw;
        }
        if (shaded && surface.kind == FlatSurface::kFlat &&
            surface.mask < ShadedFlat::kMostTexels) {
            const size_t side = flag != 0 ? 1 : 0;
            if (surface.texels != cache.lastTexels[side] || cache.lastShaded[side] == nullptr ||
                cache.lastShaded[side]->count != surface.mask + 1) {
                cache.lastTexels[side] = surface.texels;
                cache.lastShaded[side] = ShadedFlatOf(surface.texels, surface.mask + 1);
                cache.lastDraw[side] =
                    QuorFlatPixels::ShadedDrawerFor(static_cast<uint32_t>(surface.size));
            }
            surface.shaded = cache.lastShaded[side];
            surface.drawShaded = cache.lastDraw[side];
        }
    }
}

void QuorRenderer::CheckShadedTables() {
    const uint8_t* tables = mShades->Table(0);
    const size_t bytes = size_t(kShadeTables) * QuorShadeTables::kTableSize;
    if (mShadedTables.size() == bytes && std::memcmp(mShadedTables.data(), tables, bytes) == 0)
        return;
    mShadedTables.assign(tables, tables + bytes);
    for (ShadedFlat& flat : mShadedFlats)
        for (std::atomic<uint8_t>& made : flat.made)
            made.store(ShadedFlat::kNotMade, std::memory_order_relaxed);
}

QuorRenderer::ShadedFlat* QuorRenderer::ShadedFlatOf(const uint8_t* texels, uint32_t count) {
    // A texture already checked for this frame is taken without the lock: no one changes
    // it until the next frame.
    for (ShadedFlat& flat : mShadedFlats)
        if (flat.frame.load(std::memory_order_acquire) == mFlatFrame && flat.texels == texels &&
            flat.count == count)
            return &flat;
    const std::lock_guard<std::mutex> lock(mShadedLock);
    if (mShadedTablesFrame != mFlatFrame) {
        mShadedTablesFrame = mFlatFrame;
        CheckShadedTables();
    }
    return CheckShadedFlat(texels, count);
}

QuorRenderer::ShadedFlat* QuorRenderer::CheckShadedFlat(const uint8_t* texels, uint32_t count) {
    // The texture's own copies, checked once a frame; else those least lately drawn, of a
    // texture no span of this frame reads.
    ShadedFlat* free = nullptr;
    for (ShadedFlat& flat : mShadedFlats) {
        const uint64_t frame = flat.frame.load(std::memory_order_relaxed);
        if (flat.texels == texels && flat.count == count) {
            if (frame != mFlatFrame) {
                if (std::memcmp(flat.source.data(), texels, count) != 0) {
                    std::memcpy(flat.source.data(), texels, count);
                    for (std::atomic<uint8_t>& made : flat.made)
                        made.store(ShadedFlat::kNotMade, std::memory_order_relaxed);
                }
                flat.frame.store(mFlatFrame, std::memory_order_release);
            }
            return &flat;
        }
        if (frame != mFlatFrame &&
            (free == nullptr || frame < free->frame.load(std::memory_order_relaxed)))
            free = &flat;
    }
    if (free == nullptr)
        return nullptr;
    free->texels = texels;
    free->count = count;
    free->source.assign(texels, texels + count);
    if (free->shaded.size() < size_t(kShadeTables) * count)
        free->shaded.resize(size_t(kShadeTables) * count);
    for (std::atomic<uint8_t>& made : free->made)
        made.store(ShadedFlat::kNotMade, std::memory_order_relaxed);
    free->frame.store(mFlatFrame, std::memory_order_release);
    return free;
}

[[gnu::always_inline]] inline bool QuorRenderer::UseShaded(ShadedFlat& flat, int shade,
                                                           QuorFlatPixels::Span& pixels) {
    std::atomic<uint8_t>& made = flat.made[static_cast<size_t>(shade)];
    uint8_t* copy = flat.shaded.data() + size_t(shade) * flat.count;
    uint8_t state = made.load(std::memory_order_acquire);
    if (state != ShadedFlat::kMade) [[unlikely]] {
        if (state != ShadedFlat::kNotMade ||
            !made.compare_exchange_strong(state, ShadedFlat::kMaking, std::memory_order_acquire))
            return false;
        QuorFlatPixels::Shade(copy, pixels.texels, static_cast<int>(flat.count), pixels.table);
        made.store(ShadedFlat::kMade, std::memory_order_release);
    }
    pixels.texels = copy;
    pixels.table = nullptr;
    return true;
}

void QuorRenderer::DrawFlats() {
    const int64_t across = mHalfWidth - 1 != 0 ? mHalfWidth - 1 : 1;
    mFlatAcrossUnit = across == 1 || across == -1 ? across : 0;
    if (mFlatAcrossUnit == 0 && mFlatAcross.Divisor() != across)
        mFlatAcross = QuorReciprocal(across);
    mFlatCosineBias = mCos < 0 ? QuorMath::kScale - 1 : 0;
    mFlatSineBias = mSin < 0 ? QuorMath::kScale - 1 : 0;
    if (!mSurfacesMade)
        MakeFlatSurfaces();
    mSurfacesMade = false;
    if (mWorkers == nullptr || mWorkers->Threads() <= 1) {
        DrawFlatRows(0, kRows);
        return;
    }
    // Bands of rows, taken by the threads as they come free; each row is drawn whole by
    // one thread, so the frame does not depend on which thread drew it. A frame the bands
    // the walks sorted the extents for do not fit reads the columns.
    if (!RowBandsFit()) {
        MakeRowBands();
        mRowBandsReady = false;
    }
    OrderFlatBands();
    mWorkers->Run(mFlatJob);
    mRowBandsReady = false;
}

void QuorRenderer::PlanFlatBands() {
    // Even bands: what a band of rows costs changes too much from frame to frame for the
    // last frame's costs to share the rows out better, and the threads take the bands as
    // they come free.
    const int bands = mFlatJob.bands;
    mFlatBandFirst.resize(static_cast<size_t>(bands) + 1);
    const int first = mFirstRow, end = std::max(mFirstRow, mLastRow + 1);
    mFlatBandFirst[0] = first;
    mFlatBandFirst[static_cast<size_t>(bands)] = end;
    const int rows = std::max(1, (mLastRow - first + bands) / bands);
    for (int band = 1; band < bands; ++band)
        mFlatBandFirst[static_cast<size_t>(band)] = std::min(first + band * rows, end);
}

void QuorRenderer::OrderFlatBands() {
    // An insertion sort by falling time that keeps bands of one time in their order (and
    // allocates nothing).
    const int bands = std::min(mFlatJob.bands, kMostFlatBands);
    for (int band = 0; band < bands; ++band) {
        const int64_t nanos = mFlatBandNanos[static_cast<size_t>(band)];
        int k = band;
        for (; k > 0 && mFlatBandNanos[mFlatBandOrder[static_cast<size_t>(k) - 1]] < nanos; --k)
            mFlatBandOrder[static_cast<size_t>(k)] = mFlatBandOrder[static_cast<size_t>(k) - 1];
        mFlatBandOrder[static_cast<size_t>(k)] = static_cast<uint8_t>(band);
    }
}

bool QuorRenderer::RowBandsFit() const {
    return mRowBandFirst == mFirstRow && mRowBandLast == mLastRow &&
           mRowBandCount == mFlatJob.bands && mRowBandWalks == static_cast<int>(mWalks.size()) &&
           mFlatBandFirst.size() == size_t(mFlatJob.bands) + 1 &&
           mBandExtents.size() == size_t(mFlatJob.bands) * mWalks.size();
}

void QuorRenderer::MakeRowBands() {
    PlanFlatBands();
    // A row outside the drawing limits belongs to the outer band on its side.
    const int bands = mFlatJob.bands;
    const int end = mFlatBandFirst[static_cast<size_t>(bands)];
    for (int band = 0; band < bands; ++band) {
        const int from = band == 0 ? 0 : mFlatBandFirst[static_cast<size_t>(band)];
        const int to = mFlatBandFirst[static_cast<size_t>(band) + 1];
        if (band > 0 && from >= end)
            break; // the bands left have no rows
        std::fill(mRowBand.begin() + from, to >= end ? mRowBand.end() : mRowBand.begin() + to,
                  static_cast<uint8_t>(band));
    }
    mRowBandFirst = mFirstRow;
    mRowBandLast = mLastRow;
    mRowBandCount = mFlatJob.bands;
    mRowBandWalks = static_cast<int>(mWalks.size());
    mBandExtents.resize(size_t(mFlatJob.bands) * mWalks.size());
}

void QuorRenderer::SortFlatExtents(const Walk& walk, int walkIndex) {
    if (!RowBandsFit())
        return;
    // Where the next extent of each band's list of the walk goes and where the list ends,
    // kept here while the columns are read.
    const int bands = std::min(mFlatJob.bands, kMostFlatBands);
    const size_t walks = mWalks.size();
    std::array<BandExtent*, kMostFlatBands> next{}, ends{};
    std::array<bool, kMostFlatBands> full{};
    for (int band = 0; band < bands; ++band) {
        BandExtent* list = mBandExtents[size_t(band) * walks + size_t(walkIndex)].entries.data();
        next[static_cast<size_t>(band)] = list;
        ends[static_cast<size_t>(band)] = list + kBandExtents;
    }
    for (int column = walk.firstColumn; column < walk.lastColumn; ++column) {
        const FlatEntry* entries = mFlatEntries[static_cast<size_t>(column)].data();
        const int count = mFlatCount[static_cast<size_t>(column)];
        for (int e = 0; e < count; ++e) {
            const FlatEntry& entry = entries[e];
            // Rows past 0..kRows change nothing: an extent with none there is left out.
            const int top = std::max<int>(entry.top, 0);
            const int bottom = std::min<int>(entry.bottom, kRows);
            if (bottom < top)
                continue;
            const int first = mRowBand[static_cast<size_t>(top)];
            const int last = std::min<int>(mRowBand[static_cast<size_t>(bottom)], bands - 1);
            for (int band = first; band <= last; ++band) {
                BandExtent*& to = next[static_cast<size_t>(band)];
                if (to == ends[static_cast<size_t>(band)]) [[unlikely]] {
                    full[static_cast<size_t>(band)] = true;
                    continue;
                }
                std::memcpy(&to->entry, &entry, sizeof entry);
                to->column = column;
                ++to;
            }
        }
    }
    for (int band = 0; band < mFlatJob.bands; ++band) {
        BandExtents& list = mBandExtents[size_t(band) * walks + size_t(walkIndex)];
        list.count = band < bands
                         ? static_cast<int>(next[static_cast<size_t>(band)] - list.entries.data())
                         : 0;
        list.full = band < bands ? full[static_cast<size_t>(band)] : true;
    }
}

bool QuorRenderer::FlatBandRange(int band, int& firstRow, int& lastRow) const {
    if (static_cast<size_t>(band) + 1 >= mFlatBandFirst.size())
        return false;
    const int from = mFlatBandFirst[static_cast<size_t>(band)];
    const int to = mFlatBandFirst[static_cast<size_t>(band) + 1] - 1;
    if (from > mLastRow || to < from)
        return false;
    // The outer bands also take any rows outside the drawing limits.
    firstRow = band == 0 ? 0 : from;
    lastRow = to == mLastRow ? int(kRows) : to;
    return true;
}

void QuorRenderer::DrawFlatBand(int band) {
    int firstRow = 0, lastRow = 0;
    if (!FlatBandRange(band, firstRow, lastRow))
        return;
    bool sorted = mRowBandsReady;
    const size_t walks = mWalks.size();
    for (int w = 0; sorted && w < mWalkCount; ++w)
        sorted = !mBandExtents[size_t(band) * walks + size_t(mWalkOrder[size_t(w)]->slot)].full;
    if (sorted)
        DrawBandExtents(band, firstRow, lastRow);
    else
        DrawFlatRows(firstRow, lastRow);
}

void QuorRenderer::DrawBandExtents(int band, int firstRow, int lastRow) {
    // The walks' lists in the order of their columns.
    const size_t walks = mWalks.size();
    for (int w = 0; w < mWalkCount; ++w) {
        const BandExtents& list =
            mBandExtents[size_t(band) * walks + size_t(mWalkOrder[size_t(w)]->slot)];
        for (int k = 0; k < list.count; ++k) {
            const BandExtent& e = list.entries[static_cast<size_t>(k)];
            DrawFlatEntry(e.column, e.entry, firstRow, lastRow);
        }
    }
    DrawPendingCloses(firstRow, lastRow);
}

void QuorRenderer::DrawFlatRows(int firstRow, int lastRow) {
    for (int column = mFirstColumn; column < mLastColumn; ++column) {
        // The walks may have written the extents on other threads: ask for the lines of
        // the columns ahead while this one is read.
        if (column + kPrefetchColumns < mLastColumn)
            __builtin_prefetch(mFlatEntries[static_cast<size_t>(column + kPrefetchColumns)].data());
        const auto& entries = mFlatEntries[static_cast<size_t>(column)];
        const int count = mFlatCount[static_cast<size_t>(column)];
        for (int e = 0; e < count; ++e)
            DrawFlatEntry(column, entries[static_cast<size_t>(e)], firstRow, lastRow);
    }
    DrawPendingCloses(firstRow, lastRow);
}

[[gnu::always_inline]] inline void QuorRenderer::DrawSurfaceSpan(int row, int x1, int x2,
                                                                 const FlatSurface& surface) {
    if (surface.kind != FlatSurface::kFlat) {
        if (surface.kind == FlatSurface::kSky)
            DrawSkySpan(row, x1, x2);
        return;
    }
    // The divisions by reciprocals.
    FlatRowDepth& depth = mFlatRowDepth[static_cast<size_t>(row)];
    if (depth.horizon != mHorizon) [[unlikely]] {
        const int64_t o = int64_t(row) - mHorizon;
        depth.divisor = QuorReciprocal((o != 0 ? o : 1) * kUnitScale);
        depth.horizon = mHorizon;
    }
    const int64_t distance = depth.divisor.Divide(surface.depth);
    // Products that wrap as the 64-bit values they are.
    auto perColumn = [&](uint64_t n) {
        return mFlatAcrossUnit != 0
                   ? static_cast<int64_t>(n * static_cast<uint64_t>(mFlatAcrossUnit))
                   : mFlatAcross.Divide(static_cast<int64_t>(n));
    };
    const uint64_t fromCentre = static_cast<uint64_t>(int64_t(x1) - mCentre);
    const uint64_t leftProduct = fromCentre * static_cast<uint64_t>(distance);
    const int64_t left = perColumn(leftProduct);
    const int64_t right = perColumn(leftProduct + (static_cast<uint64_t>(distance) << 16));
    // RotatePrecise (distance, y) for the span's two ends, each value split into its low 10
    // bits and the rest (Div1024 truncating toward zero): x = times (distance, cos) -
    // times (y, sin), y = times (distance, sin) + times (y, cos); the steps take only the
    // y terms. times (v, by) = (v >> 10) * by + (v & 1023) * by / 1024 rounded toward
    // zero is floor (v * by / 1024) for by >= 0 and its ceiling for by < 0: one product
    // with a bias of 1023 for a negative factor. The texture coordinates keep only bits
    // 0..19 of their sums and the steps bits 4..35 of their differences, so every value is
    // taken modulo 2^64: the products' lost high bits reach none of them.
    const uint64_t cosine = static_cast<uint64_t>(int64_t(mCos));
    const uint64_t sine = static_cast<uint64_t>(int64_t(mSin));
    auto times = [](int64_t v, uint64_t by, uint64_t bias) {
        return (static_cast<uint64_t>(v) * by + bias) >> QuorMath::kScaleShift;
    };
    const uint64_t leftSine = times(left, sine, mFlatSineBias);
    const uint64_t leftCosine = times(left, cosine, mFlatCosineBias);
    // Texture coordinates wrap as 32-bit unsigned values; the steps keep their sign.
    const auto u = static_cast<uint32_t>(
        (uint64_t{surface.uBase} - times(distance, cosine, mFlatCosineBias) + leftSine) << 12);
    const auto v = static_cast<uint32_t>((times(distance, sine, mFlatSineBias) + leftCosine) << 12);
    const auto du = static_cast<uint32_t>((leftSine - times(right, sine, mFlatSineBias)) >> 4);
    const auto dv =
        static_cast<uint32_t>((times(right, cosine, mFlatCosineBias) - leftCosine) >> 4);
    const int shadeIndex = surface.shadeIndex;
    const int shade =
        shadeIndex == 0 ? 0 : std::clamp(shadeIndex + RowLight(row), 0, kShadeTables - 1);
    QuorFlatPixels::Span pixels{mBuffer + size_t(row) * QuorFrame::kStride + x1,
                                x2 - x1 + 1,
                                surface.texels,
                                mShades->Table(shade),
                                u,
                                v,
                                du,
                                dv,
                                surface.mask,
                                static_cast<uint32_t>(surface.size)};
    if (surface.shaded != nullptr && UseShaded(*surface.shaded, shade, pixels)) [[likely]]
        surface.drawShaded(pixels);
    else
        surface.draw(pixels);
}

// Drawn inline in DrawClosedSpan, the one call of every span.
[[gnu::always_inline]] inline void QuorRenderer::DrawFlatSpan(int row, int x1, int x2,
                                                              uint16_t sector) {
    // 0 <= x1 <= x2 < kColumns.
    if (static_cast<unsigned>(x2) >= unsigned{kColumns} ||
        static_cast<unsigned>(x1) > static_cast<unsigned>(x2) || row >= kRows)
        return;
    // Slot 2 * sector + 1 for a ceiling: the sector's bits turned left by one.
    const size_t slot = std::rotl(sector, 1);
    if (slot < mFlatSurfaceSlots && mFlatSurfaces[slot].frame == mFlatFrame) [[likely]]
        DrawSurfaceSpan(row, x1, x2, mFlatSurfaces[slot]);
    else
        DrawUnmadeSpan(row, x1, x2, sector);
}

void QuorRenderer::DrawUnmadeSpan(int row, int x1, int x2, uint16_t sector) {
    FlatSurface made;
    MakeFlatSurface(sector, made);
    if (made.kind == FlatSurface::kFlat)
        made.draw = QuorFlatPixels::DrawerFor(static_cast<uint32_t>(made.size));
    DrawSurfaceSpan(row, x1, x2, made);
}

void QuorRenderer::DrawSkyColumn(int column, int32_t top, int32_t bottom) {
    const int32_t screenColumn = mResolution != 0 ? column : 2 * column;
    const int32_t p = (screenColumn + mCamera.heading * kSkyHeadingColumns) & kPanoramaMask;
    const uint8_t* texture = mSky[static_cast<size_t>((p >> 8) & (kSkyTextures - 1))];
    if (texture == nullptr)
        return;
    const uint8_t* texels = texture + 8 + size_t(p & (kSkyColumns - 1)) * kSkyRows;
    const int64_t screenRow = mResolution != 0 ? top : 2 * int64_t(top);
    const int64_t k = screenRow - int64_t(mViewHeight) * mCamera.look / 480 + kSkyRowOffset;
    const int64_t step = mResolution != 0 ? kSkyRowStep : 2 * kSkyRowStep;
    int64_t position = k * kSkyRowStep;
    const uint8_t* table = mShades->ViewLight();
    uint8_t* out = mBuffer + size_t(top) * QuorFrame::kStride + size_t(column);
    for (int32_t row = top; row <= bottom; ++row) {
        *out = table[texels[std::clamp<int64_t>(position >> 16, 0, kSkyRows - 1)]];
        out += QuorFrame::kStride;
        position += step;
    }
}

void QuorRenderer::DrawSkySpan(int row, int x1, int x2) {
    const int64_t screenRow = mResolution != 0 ? row : 2 * int64_t(row);
    const int64_t k = screenRow - int64_t(mViewHeight) * mCamera.look / 480 + kSkyRowOffset;
    const size_t panoramaRow = static_cast<size_t>(
        std::clamp<int64_t>((k * kSkySpanRowFactor / 100) >> 12, 0, kSkyRows - 1));
    // One column more than a flat span, inside the drawing limits.
    const int last = std::min(x2 + 1, mLastColumn - 1);
    const int32_t columnsPerPixel = mResolution != 0 ? 1 : 2;
    int32_t p =
        ((mResolution != 0 ? x1 : 2 * x1) + mCamera.heading * kSkyHeadingColumns) & kPanoramaMask;
    const uint8_t* table = mShades->ViewLight();
    uint8_t* out = mBuffer + size_t(row) * QuorFrame::kStride;
    // Runs of columns inside one panorama texture.
    for (int x = x1; x <= last;) {
        const int left = (kSkyColumns - (p & (kSkyColumns - 1)) + columnsPerPixel - 1) /
                         columnsPerPixel; // columns before the next texture
        const int run = std::min(left, last - x + 1);
        if (mSky[static_cast<size_t>((p >> 8) & (kSkyTextures - 1))] != nullptr) {
            const uint8_t* texels = mSkyRows.data() + panoramaRow * kSkyPanoramaColumns +
                                    size_t(p & (kSkyPanoramaColumns - 1));
            if (columnsPerPixel == 1) {
                QuorFlatPixels::Shade(out + x, texels, run, table);
            } else {
                for (int k = 0; k < run; ++k)
                    out[x + k] = table[texels[2 * k]];
            }
        }
        x += run;
        p = (p + run * columnsPerPixel) & kPanoramaMask;
    }
}
