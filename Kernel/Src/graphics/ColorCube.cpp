/*
 * Reduces the colours of one or more bitmaps to a short list by cutting the colour cube into
 * boxes. ColorCube::AddBitmap adds pixel counts to a histogram of 32 x 32 x 32 cells, and Quantize
 * gives that histogram to a BoxList. Build starts from one box around the cells in use, splits the
 * most populated boxes at their median, then the largest at their midpoint, and outputs the mean
 * colour of each box. Boxes keep only bounds and totals and read the counts from the shared
 * histogram, which must outlive them.
 */
#include "ColorCube.h"

#include "BitmapBlock.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kModule = "ColorCube";

} // namespace

// ---- Histogram --------------------------------------------------------------------------

CubeHistogram::CubeHistogram() {
    // The third block takes what the first two leave of kCells.
    const int cells[3] = {kBlockCells, kBlockCells, kCells - 2 * kBlockCells};
    for (int k = 0; k < 3; ++k) {
        const size_t bytes = sizeof(uint32_t) * static_cast<size_t>(cells[k]);
        mBlocks[k] = static_cast<uint32_t*>(ZilAlloc(bytes, kModule, __LINE__));
        std::memset(mBlocks[k], 0, bytes);
    }
}

CubeHistogram::~CubeHistogram() {
    for (uint32_t* block : mBlocks)
        ZilFree(block);
}

// ---- Boxes ------------------------------------------------------------------------------

ColorBox::ColorBox(const CubeHistogram* histogram, int cellsPerAxis)
    : mStep(256 / cellsPerAxis), mStepMask(mStep - 1), mEdgeMask(mStepMask ^ 0xFFFF),
      mCellsPerAxis(cellsPerAxis), mShift(0), mHistogram(histogram) {
    // Finds the shift that divides by the step: 32 cells per axis give step 8, step mask 7 and
    // shift 3. The masks and the shift need a step that is a power of two.
    for (int s = mStep; (s >>= 1) != 0;)
        ++mShift;
}

// Visits cells by their lower edges, so the minimums must lie on cell edges, as Snap leaves them.
// Blue is the lowest part of the index, so one blue step is one index further. An empty box, with
// its maximums below its minimums, visits nothing.
template <class Visit> void ColorBox::ForEachCell(Visit&& visit) const {
    for (int32_t r = mMin[kRed]; r <= mMax[kRed]; r += mStep)
        for (int32_t g = mMin[kGreen]; g <= mMax[kGreen]; g += mStep) {
            int index = CubeCellIndex(r, g, mMin[kBlue]);
            for (int32_t b = mMin[kBlue]; b <= mMax[kBlue]; b += mStep, ++index)
                visit(index, r, g, b);
        }
}

void ColorBox::AddColor(const Rgb& colour, uint32_t weight) {
    if (weight == 0)
        return;
    const int32_t c[3] = {colour.r, colour.g, colour.b};
    for (int axis = 0; axis < 3; ++axis) {
        mMax[axis] = std::max(mMax[axis], c[axis]);
        mMin[axis] = std::min(mMin[axis], c[axis]);
    }
    ++mCells;
    mTotal += weight;
}

// Widens the bounds to whole cells: with step 8, 13 to 41 becomes 8 to 47. A maximum of -1 marks
// an empty box, which stays as it is.
void ColorBox::Snap() {
    if (mMax[kRed] == -1)
        return;
    for (int axis = 0; axis < 3; ++axis) {
        mMin[axis] &= mEdgeMask;
        mMax[axis] |= mStepMask;
    }
}

// A box no wider than one cell on each axis cannot be cut. The result is kept in mSplittable,
// which the box pickers test.
bool ColorBox::CanSplit() {
    if (!mSplittable)
        return false;
    if (Side(kRed) > mStep || Side(kGreen) > mStep || Side(kBlue) > mStep)
        return true;
    mSplittable = 0;
    return false;
}

// Tightens the box to its occupied cells and recounts it. The new bounds are gathered apart
// because ForEachCell is still reading the old ones.
bool ColorBox::Shrink() {
    int32_t newMax[3] = {-1, -1, -1};
    int32_t newMin[3] = {0x7FFF, 0x7FFF, 0x7FFF};
    mCells = 0;
    mTotal = 0;
    ForEachCell([&](int index, int32_t r, int32_t g, int32_t b) {
        const uint32_t n = mHistogram->Cell(index);
        if (n == 0)
            return;
        ++mCells;
        mTotal += n;
        const int32_t c[3] = {r, g, b};
        for (int axis = 0; axis < 3; ++axis) {
            newMax[axis] = std::max(newMax[axis], c[axis]);
            newMin[axis] = std::min(newMin[axis], c[axis]);
        }
    });
    std::copy(newMax, newMax + 3, mMax);
    std::copy(newMin, newMin + 3, mMin);
    Snap();
    return CanSplit();
}

// The cut must lie on a cell edge. A cut at 64 ends the low box at 63 and starts the high one at
// 64; both then shrink to the cells they really use.
void ColorBox::SplitAt(ColorBox& low, ColorBox& high, int axis, int32_t cut) const {
    low = *this;
    high = *this;
    low.mMax[axis] = cut - 1;
    high.mMin[axis] = cut;
    low.Shrink();
    high.Shrink();
}

void ColorBox::SplitAtMidpoint(ColorBox& low, ColorBox& high) const {
    int axis = kBlue;
    if (Side(kGreen) > Side(axis))
        axis = kGreen;
    if (Side(kRed) > Side(axis))
        axis = kRed;
    // Rounds the middle up to a cell edge: minimum 0 and side 24 with step 8 give (0 + 12 + 7) &
    // ~7 = 16.
    SplitAt(low, high, axis, (mMin[axis] + (Side(axis) >> 1) + mStepMask) & mEdgeMask);
}

void ColorBox::SplitAtMedianLongest(ColorBox& low, ColorBox& high) const {
    int axis = kRed;
    if (Side(kGreen) > Side(axis))
        axis = kGreen;
    if (Side(kBlue) > Side(axis))
        axis = kBlue;
    SplitAtMedian(low, high, axis);
}

// Adds up the pixels in each slice across the axis and cuts at the slice edge whose running sum is
// nearest to half the total. Slices of 10, 50, 30 and 10 have half = 50; the sum goes from 10 to
// 60, 60 is nearer, and the cut falls after two slices. With fewer than three slices it falls
// after the first.
void ColorBox::SplitAtMedian(ColorBox& low, ColorBox& high, int axis) const {
    int64_t slice[32] = {};
    ForEachCell([&](int index, int32_t r, int32_t g, int32_t b) {
        const uint32_t n = mHistogram->Cell(index);
        const int32_t c[3] = {r, g, b};
        if (n != 0)
            slice[((c[axis] - mMin[axis]) >> mShift) & 31] += n;
    });
    const int32_t n = Side(axis) >> mShift;
    const int64_t half = mTotal >> 1;
    int32_t cut = 1;
    if (n >= 3) {
        int64_t sum = slice[0];
        int64_t prev = 0;
        for (int32_t k = 1;;) {
            if (sum >= half) {
                cut = (std::llabs(half - prev) > std::llabs(half - sum) || prev == 0) ? k : k - 1;
                break;
            }
            prev = sum;
            cut = k;
            sum += slice[k];
            // Stopping here keeps the cut at n - 2 or below, so the high box always gets the last
            // slice.
            if (++k == n - 1)
                break;
        }
    }
    SplitAt(low, high, axis, mMin[axis] + mStep * cut);
}

// Weights each cell's lower edge by its pixel count, so a box holding just the top cell gives 248
// for each component. An empty box gives a default Rgb, which avoids a division by zero.
Rgb ColorBox::MeanColor() const {
    int64_t sum[3] = {};
    int64_t count = 0;
    ForEachCell([&](int index, int32_t r, int32_t g, int32_t b) {
        const uint32_t n = mHistogram->Cell(index);
        if (n == 0)
            return;
        sum[kRed] += int64_t{r} * n;
        sum[kGreen] += int64_t{g} * n;
        sum[kBlue] += int64_t{b} * n;
        count += n;
    });
    if (count == 0)
        return {};
    return {static_cast<uint8_t>(sum[kRed] / count), static_cast<uint8_t>(sum[kGreen] / count),
            static_cast<uint8_t>(sum[kBlue] / count)};
}

// ---- Colour list ------------------------------------------------------------------------

ColorList::ColorList()
    : mColors(static_cast<Rgb*>(ZilAlloc(sizeof(Rgb) * kCapacity, kModule, __LINE__))) {}

// Allocates the full capacity, not just the count, so the copy can still be added to.
ColorList::ColorList(const ColorList& other)
    : mCapacity(other.mCapacity), mCount(other.mCount),
      mColors(static_cast<Rgb*>(
          ZilAlloc(sizeof(Rgb) * static_cast<size_t>(other.mCapacity), kModule, __LINE__))) {
    std::copy(other.mColors, other.mColors + mCount, mColors);
}

ColorList& ColorList::operator=(const ColorList& other) {
    if (this == &other)
        return *this;
    auto* colors = static_cast<Rgb*>(
        ZilAlloc(sizeof(Rgb) * static_cast<size_t>(other.mCapacity), kModule, __LINE__));
    std::copy(other.mColors, other.mColors + other.mCount, colors);
    // Released only after the new array has been filled.
    ZilFree(mColors);
    mColors = colors;
    mCapacity = other.mCapacity;
    mCount = other.mCount;
    return *this;
}

ColorList::~ColorList() {
    ZilFree(mColors);
}

// A colour added to a full list is dropped without notice.
void ColorList::Add(const Rgb& colour) {
    if (mCount < mCapacity)
        mColors[mCount++] = colour;
}

// ---- Box list ---------------------------------------------------------------------------

BoxList::BoxList(const CubeHistogram* histogram, int cellsPerAxis)
    : mCellsPerAxis(cellsPerAxis), mHistogram(histogram) {}

BoxList::~BoxList() {
    for (int i = 0; i < mCount; ++i)
        delete mBoxes[i];
}

// Stores a heap copy that the list deletes in its destructor. A full list drops the box.
void BoxList::Add(const ColorBox& box) {
    if (mCount < kMaxBoxes)
        mBoxes[mCount++] = new (kModule, __LINE__) ColorBox(box);
}

// Returns -1 when no box can be split. On a tie the earliest box wins.
int BoxList::LargestPopulation() const {
    int best = -1;
    int64_t total = 0;
    for (int i = 0; i < mCount; ++i)
        if (mBoxes[i]->mSplittable && mBoxes[i]->mTotal > total) {
            best = i;
            total = mBoxes[i]->mTotal;
        }
    return best;
}

int BoxList::LargestVolume() const {
    int best = -1;
    int64_t volume = 0;
    for (int i = 0; i < mCount; ++i)
        if (mBoxes[i]->mSplittable && (best == -1 || mBoxes[i]->Volume() > volume)) {
            best = i;
            volume = mBoxes[i]->Volume();
        }
    return best;
}

// The low half takes over slot p and the high half goes to the end, so each split adds one box.
// The halves are built in temporaries because the split still reads the box in slot p.
template <class Split> void BoxList::SplitBox(int p, Split&& split) {
    ColorBox low(mHistogram, mCellsPerAxis);
    ColorBox high(mHistogram, mCellsPerAxis);
    split(*mBoxes[p], low, high);
    *mBoxes[p] = low;
    Add(high);
}

void BoxList::Build(unsigned count, unsigned percent, ColorList& out) {
    ColorBox root(mHistogram, mCellsPerAxis);
    // Turns each cell's 5-bit parts back into 0..255. The scaled value stays in its own cell: 30
    // becomes 246, and 246 / 8 is 30 again.
    for (int i = 0; i < CubeHistogram::kCells; ++i) {
        const uint32_t n = mHistogram->Cell(i);
        if (n != 0)
            root.AddColor({static_cast<uint8_t>((i >> 10 & 31) * 255 / 31),
                           static_cast<uint8_t>((i >> 5 & 31) * 255 / 31),
                           static_cast<uint8_t>((i & 31) * 255 / 31)},
                          n);
    }
    // Nothing counted: no colour to give.
    if (root.mTotal == 0)
        return;
    root.Snap();
    // Called for its effect on mSplittable: a root of a single cell must not be picked for
    // splitting.
    root.CanSplit();
    Add(root);

    // The list keeps 256 colours and holds 300 boxes: requests are bounded by both.
    count = std::min<unsigned>(count, static_cast<unsigned>(out.Capacity()));
    // The share of boxes made by median splits: a count of 256 at 75 percent gives 192, and the
    // midpoint splits make the other 64.
    const uint64_t target =
        std::min<uint64_t>(uint64_t{count} * percent / 100, static_cast<uint64_t>(kMaxBoxes));
    if (target >= 2)
        while (static_cast<uint64_t>(mCount) < target) {
            const int p = LargestPopulation();
            if (p == -1)
                break;
            SplitBox(p, [](const ColorBox& box, ColorBox& low, ColorBox& high) {
                box.SplitAtMedianLongest(low, high);
            });
        }
    while (static_cast<unsigned>(mCount) < count) {
        const int p = LargestVolume();
        if (p == -1) {
            // No box can be cut further, so fewer colours come out than were asked for.
            count = static_cast<unsigned>(mCount);
            break;
        }
        SplitBox(p, [](const ColorBox& box, ColorBox& low, ColorBox& high) {
            box.SplitAtMidpoint(low, high);
        });
    }
    for (unsigned i = 0; i < count; ++i)
        out.Add(mBoxes[i]->MeanColor());
}

// ---- Cube -------------------------------------------------------------------------------

ColorCube::~ColorCube() {
    Release();
}

void ColorCube::Reset() {
    Release();
    mHistogram = new (kModule, __LINE__) CubeHistogram();
}

void ColorCube::Release() {
    delete mHistogram;
    // Cleared so that the next AddBitmap starts a new histogram and a second Release does nothing.
    mHistogram = nullptr;
}

void ColorCube::AddBitmap(uint16_t bitmap) {
    if (mHistogram == nullptr)
        Reset();
    const BitmapBlock b = OpenPaletteBitmap(bitmap, "count", kModule, __LINE__);
    uint32_t counts[256] = {};
    const uint8_t* p = b.Pixels();
    // Counting by palette index first means just 256 cell updates, however large the bitmap.
    // Several entries can fall in one cell, so their counts are added.
    for (size_t i = 0, n = b.PixelCount(); i < n; ++i)
        ++counts[p[i]];
    const Palette palette = b.ReadPalette();
    for (int k = 0; k < 256; ++k)
        mHistogram->Cell(CubeCellIndex(palette[k].r, palette[k].g, palette[k].b)) += counts[k];
}

ColorList ColorCube::Quantize(unsigned count, unsigned percent) {
    ColorList colours;
    if (mHistogram == nullptr)
        return colours;
    // 32 cells per axis must match the 5 bits per component of the histogram's index. The
    // histogram is only read, so more bitmaps can be added afterwards.
    BoxList boxes(mHistogram, 32);
    boxes.Build(count, percent, colours);
    return colours;
}
