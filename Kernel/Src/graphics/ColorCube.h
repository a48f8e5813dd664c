// Colour quantisation by median cut on a 15-bit colour cube. The pixels of a Bitmap are
// counted into a 32 x 32 x 32 histogram of cells 8 channel units wide; the occupied part
// of the cube is cut into boxes, first by population and then by size, and each box gives
// the count-weighted mean of its cells' lower edges.
#pragma once

#include "TrackedAlloc.h"

#include <cstdint>

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    bool operator==(const Rgb&) const = default;
};

// The cell of a colour: (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3).
constexpr int CubeCellIndex(int r, int g, int b) {
    return (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3);
}

// One counter per cell, held in three blocks (16,368 + 16,368 + 32 counters). A new
// histogram is all zero.
class CubeHistogram : public Tracked {
public:
    static constexpr int kCells = 32768;
    static constexpr int kBlockCells = 16368;

    CubeHistogram();
    ~CubeHistogram();
    CubeHistogram(const CubeHistogram&) = delete;
    CubeHistogram& operator=(const CubeHistogram&) = delete;

    uint32_t& Cell(int index) { return mBlocks[index / kBlockCells][index % kBlockCells]; }
    uint32_t Cell(int index) const { return mBlocks[index / kBlockCells][index % kBlockCells]; }

private:
    uint32_t* mBlocks[3] = {};
};

// A box of cells: inclusive bounds in channel units (empty: maxima -1, minima 0x7FFF),
// the pixel count and the number of occupied cells.
class ColorBox : public Tracked {
public:
    enum Axis : int { kRed = 0, kGreen = 1, kBlue = 2 };

    explicit ColorBox(const CubeHistogram* histogram, int cellsPerAxis = 32);
    ColorBox(const ColorBox&) = default;
    ColorBox& operator=(const ColorBox&) = default;
    virtual ~ColorBox() = default;

    // Widens the bounds to the colour and counts weight pixels (nothing for weight 0).
    void AddColor(const Rgb& colour, uint32_t weight);
    // Moves the minima down and the maxima up to cell edges.
    void Snap();
    // Whether a side is longer than one cell; clears the splittable flag for good when not.
    bool CanSplit();
    // Bounds, total and cells from the occupied cells inside the bounds; then Snap and
    // CanSplit.
    virtual bool Shrink();
    void SplitAtMidpoint(ColorBox& low, ColorBox& high) const;
    void SplitAtMedianLongest(ColorBox& low, ColorBox& high) const;
    void SplitAtMedian(ColorBox& low, ColorBox& high, int axis) const;
    // The count-weighted mean of the occupied cells' lower edges (black for an empty box).
    Rgb MeanColor() const;

    int32_t Side(int axis) const { return mMax[axis] - mMin[axis] + 1; }
    int64_t Volume() const { return int64_t{Side(kRed)} * Side(kGreen) * Side(kBlue); }

    int32_t mSplittable = 1;
    int32_t mMax[3] = {-1, -1, -1}; // rMax, gMax, bMax
    int32_t mMin[3] = {0x7FFF, 0x7FFF, 0x7FFF};
    int64_t mTotal = 0;
    int32_t mCells = 0;
    int32_t mStep;
    int32_t mStepMask;
    int32_t mEdgeMask;
    int32_t mCellsPerAxis;
    int32_t mShift;
    const CubeHistogram* mHistogram;

private:
    // Calls visit(cell index, r, g, b) for every cell inside the bounds, b fastest.
    template <class Visit> void ForEachCell(Visit&& visit) const;
    void SplitAt(ColorBox& low, ColorBox& high, int axis, int32_t cut) const;
};

// At most 256 colours in the order they were added; adding to a full list does nothing.
class ColorList : public Tracked {
public:
    static constexpr int kCapacity = 256;

    ColorList();
    ColorList(const ColorList& other);
    ColorList& operator=(const ColorList& other);
    ~ColorList();

    void Add(const Rgb& colour);
    int Count() const { return mCount; }
    int Capacity() const { return mCapacity; }
    const Rgb& operator[](int index) const { return mColors[index]; }

private:
    int mCapacity = kCapacity;
    int mCount = 0;
    Rgb* mColors = nullptr;
};

// The boxes of one quantisation; it owns them.
class BoxList : public Tracked {
public:
    static constexpr int kMaxBoxes = 300;

    BoxList(const CubeHistogram* histogram, int cellsPerAxis = 32);
    ~BoxList();
    BoxList(const BoxList&) = delete;
    BoxList& operator=(const BoxList&) = delete;

    // Appends a copy (nothing once the list holds kMaxBoxes).
    void Add(const ColorBox& box);
    // The splittable box of the largest total (never one of total 0) / of the largest
    // volume; ties keep the lowest position; -1 when there is none.
    int LargestPopulation() const;
    int LargestVolume() const;
    // Cuts the occupied cube into boxes and adds the mean colour of the first count boxes
    // to out.
    void Build(unsigned count, unsigned percent, ColorList& out);

    int Count() const { return mCount; }
    const ColorBox& Box(int index) const { return *mBoxes[index]; }

private:
    // Splits the box at p: the low half replaces it, the high half goes to the end.
    template <class Split> void SplitBox(int p, Split&& split);

    int mCellsPerAxis;
    int mCount = 0;
    ColorBox* mBoxes[kMaxBoxes] = {};
    const CubeHistogram* mHistogram;
};

class ColorCube : public Tracked {
public:
    ColorCube() = default;
    ~ColorCube();
    ColorCube(const ColorCube&) = delete;
    ColorCube& operator=(const ColorCube&) = delete;

    // A new, all-zero histogram in place of the current one.
    void Reset();
    // Adds the pixels of a Bitmap that carries a palette block (fatal for a handle that is
    // no Bitmap); calls accumulate.
    void AddBitmap(uint16_t bitmap);
    // At most count colours (no more than 256), in the order of the boxes.
    ColorList Quantize(unsigned count, unsigned percent);
    // Frees the histogram.
    void Release();

    const CubeHistogram* Histogram() const { return mHistogram; }

private:
    CubeHistogram* mHistogram = nullptr;
};
