// The median-cut quantiser: the histogram of a Bitmap, the box cuts and the colours they
// give.
#include "ColorCube.h"
#include "BitmapTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

struct CellCount {
    int r, g, b; // channel values of the cell
    uint32_t n;
};

std::vector<Rgb> Colours(const ColorList& list) {
    std::vector<Rgb> out;
    for (int i = 0; i < list.Count(); ++i)
        out.push_back(list[i]);
    return out;
}

std::vector<Rgb> Quantized(std::initializer_list<CellCount> cells, unsigned count,
                           unsigned percent) {
    CubeHistogram histogram;
    for (const CellCount& c : cells)
        histogram.Cell(CubeCellIndex(c.r, c.g, c.b)) += c.n;
    ColorList out;
    BoxList boxes(&histogram);
    boxes.Build(count, percent, out);
    return Colours(out);
}

// A snapped, shrunk box over the cells of the histogram.
ColorBox BoxOver(const CubeHistogram& histogram) {
    ColorBox box(&histogram);
    box.mMin[0] = box.mMin[1] = box.mMin[2] = 0;
    box.mMax[0] = box.mMax[1] = box.mMax[2] = 255;
    box.Shrink();
    return box;
}

TEST(ColorCube, OneColourGivesItsCellsLowerEdgeWhateverTheCount) {
    for (unsigned count : {1u, 5u, 10u, 256u}) {
        EXPECT_EQ((std::vector<Rgb>{{96, 40, 200}}), Quantized({{100, 45, 201, 7}}, count, 50))
            << count;
        EXPECT_EQ((std::vector<Rgb>{{248, 248, 248}}), Quantized({{255, 255, 255, 3}}, count, 50))
            << "white, " << count;
    }
    EXPECT_TRUE(Quantized({{100, 45, 201, 7}}, 0, 50).empty());
    EXPECT_TRUE(Quantized({}, 8, 50).empty()) << "nothing counted";
}

TEST(ColorCube, PopulationCutsComeBeforeVolumeCuts) {
    // Three cells along red: 0 and 8 heavy, 248 light. The median cut separates the two
    // heavy cells first; the midpoint cut separates the light far cell first.
    const std::initializer_list<CellCount> cells = {{0, 0, 0, 100}, {8, 0, 0, 100}, {248, 0, 0, 1}};
    struct Case {
        unsigned count, percent;
        std::vector<Rgb> want;
    } cases[] = {
        {2, 100, {{0, 0, 0}, {10, 0, 0}}},             // one median cut: 8 x 100 + 248 over 101
        {2, 0, {{4, 0, 0}, {248, 0, 0}}},              // one midpoint cut at 128
        {3, 67, {{0, 0, 0}, {8, 0, 0}, {248, 0, 0}}},  // median, then midpoint of the high box
        {3, 0, {{0, 0, 0}, {248, 0, 0}, {8, 0, 0}}},   // two midpoint cuts, the new box at the end
        {10, 50, {{0, 0, 0}, {8, 0, 0}, {248, 0, 0}}}, // one colour per occupied cell at most
        {2, 300, {{0, 0, 0}, {8, 0, 0}}},              // more population cuts than colours asked
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.want, Quantized(cells, c.count, c.percent)) << c.count << " " << c.percent;
}

TEST(ColorCube, MedianCutPositions) {
    struct Case {
        std::vector<uint32_t> counts; // along red, one cell each from 0
        int lowMax;                   // red maximum of the low half
    } cases[] = {
        {{1, 100}, 7},    // two cells: always between them
        {{1, 1, 100}, 7}, // three cells: always after the first
        {{100, 1, 1}, 7},
        {{10, 10, 10, 10}, 15},           // the sum reaching half exactly
        {{10, 1, 10, 10, 10}, 23},        // the sum passing half is nearer
        {{10, 9, 30, 1, 1}, 15},          // the sum before it is nearer
        {{1, 1, 1, 1, 1, 1, 1, 100}, 47}, // the search ends two cells before the end
    };
    for (const Case& c : cases) {
        CubeHistogram histogram;
        for (size_t i = 0; i < c.counts.size(); ++i)
            histogram.Cell(CubeCellIndex(8 * static_cast<int>(i), 0, 0)) = c.counts[i];
        const ColorBox box = BoxOver(histogram);
        ColorBox low(&histogram), high(&histogram);
        box.SplitAtMedian(low, high, ColorBox::kRed);
        EXPECT_EQ(c.lowMax, low.mMax[ColorBox::kRed]) << c.counts.size();
        EXPECT_EQ(c.lowMax + 1, high.mMin[ColorBox::kRed]);
        EXPECT_EQ(box.mTotal, low.mTotal + high.mTotal);
        EXPECT_EQ(box.mCells, low.mCells + high.mCells);
    }
}

TEST(ColorCube, BoxBoundsMeansAndSplitAxes) {
    CubeHistogram histogram;
    histogram.Cell(CubeCellIndex(0, 16, 8)) = 1;
    histogram.Cell(CubeCellIndex(16, 40, 8)) = 3;
    ColorBox box = BoxOver(histogram);
    EXPECT_EQ(0, box.mMin[0]);
    EXPECT_EQ(23, box.mMax[0]);
    EXPECT_EQ(16, box.mMin[1]);
    EXPECT_EQ(47, box.mMax[1]);
    EXPECT_EQ(8, box.mMin[2]);
    EXPECT_EQ(15, box.mMax[2]);
    EXPECT_EQ(4, box.mTotal);
    EXPECT_EQ(2, box.mCells);
    EXPECT_EQ((Rgb{12, 34, 8}), box.MeanColor()); // (16 x 3) / 4, (16 + 120) / 4
    EXPECT_TRUE(box.mSplittable);

    // Green is the longest side (32 against 24): both cuts go across it.
    ColorBox low(&histogram), high(&histogram);
    box.SplitAtMidpoint(low, high);
    EXPECT_EQ(23, low.mMax[1]) << "each half shrinks to its cells";
    EXPECT_EQ(40, high.mMin[1]);
    box.SplitAtMedianLongest(low, high);
    EXPECT_EQ(23, low.mMax[1]);
    EXPECT_FALSE(low.mSplittable) << "one cell left";

    // Red and blue equally long: the midpoint cut prefers blue, the median cut red.
    CubeHistogram cube;
    cube.Cell(CubeCellIndex(0, 0, 8)) = 1;
    cube.Cell(CubeCellIndex(8, 0, 0)) = 1;
    const ColorBox even = BoxOver(cube);
    even.SplitAtMidpoint(low, high);
    EXPECT_EQ(7, low.mMax[2]);
    EXPECT_EQ(15, low.mMax[0]);
    even.SplitAtMedianLongest(low, high);
    EXPECT_EQ(7, low.mMax[0]);
    EXPECT_EQ(15, low.mMax[2]);
}

TEST(ColorCube, TheBoxToCut) {
    CubeHistogram histogram;
    for (int r : {0, 8, 64, 72, 200})
        histogram.Cell(CubeCellIndex(r, 0, 0)) = 5;
    auto box = [&](int from, int to) {
        ColorBox b(&histogram);
        b.mMin[0] = from;
        b.mMax[0] = to;
        b.mMin[1] = b.mMin[2] = 0;
        b.mMax[1] = b.mMax[2] = 7;
        b.Shrink();
        return b;
    };
    BoxList list(&histogram);
    EXPECT_EQ(-1, list.LargestPopulation());
    EXPECT_EQ(-1, list.LargestVolume());
    list.Add(box(200, 207)); // one cell: never cut
    list.Add(box(0, 15));    // total 10, 2 cells long
    list.Add(box(64, 79));   // total 10, 2 cells long
    list.Add(box(8, 207));   // total 20, the largest volume
    EXPECT_EQ(3, list.LargestPopulation());
    EXPECT_EQ(3, list.LargestVolume());
    BoxList ties(&histogram);
    ties.Add(box(200, 207));
    ties.Add(box(0, 15));
    ties.Add(box(64, 79));
    EXPECT_EQ(1, ties.LargestPopulation()) << "equal totals: the earlier box";
    EXPECT_EQ(1, ties.LargestVolume()) << "equal volumes: the earlier box";
}

TEST(ColorCube, BitmapsAddTheirPixelsThroughTheirPalettes) {
    BitmapKit kit;
    const Palette palette = MakePalette({{255, 0, 0}, {0, 0, 255}, {0, 255, 0}});
    // Colour 2 is the skip colour and counts all the same.
    KernelBitmapSpec spec;
    spec.width = 3;
    spec.height = 2;
    spec.pixels = {0, 0, 0, 1, 2, 2};
    spec.skipColour = 2;
    spec.palette = BitmapPaletteImage(palette);
    const uint16_t a = kit.NewBitmap(spec);
    const uint16_t b = kit.NewPaletteBitmap(2, 1, {1, 1}, palette);

    ColorCube cube;
    cube.Reset();
    cube.AddBitmap(a);
    cube.AddBitmap(b);
    const CubeHistogram& h = *cube.Histogram();
    EXPECT_EQ(3u, h.Cell(CubeCellIndex(255, 0, 0)));
    EXPECT_EQ(3u, h.Cell(CubeCellIndex(0, 0, 255)));
    EXPECT_EQ(2u, h.Cell(CubeCellIndex(0, 255, 0)));
    EXPECT_EQ(0u, h.Cell(0)) << "unused palette entries add nothing";

    std::vector<Rgb> colours = Colours(cube.Quantize(3, 50));
    ASSERT_EQ(3u, colours.size());
    for (const Rgb& want : {Rgb{248, 0, 0}, Rgb{0, 0, 248}, Rgb{0, 248, 0}})
        EXPECT_NE(colours.end(), std::find(colours.begin(), colours.end(), want));

    cube.Reset();
    EXPECT_EQ(0u, cube.Histogram()->Cell(CubeCellIndex(255, 0, 0))) << "a new histogram";
    cube.Release();
    EXPECT_EQ(nullptr, cube.Histogram());
    EXPECT_EQ(0, cube.Quantize(3, 50).Count());
}

TEST(ColorCube, RequestsBeyond256ColoursGive256) {
    // Two Bitmaps of 256 colours each fill 512 cells, more than a colour list keeps: larger
    // requests are cut to 256 colours and cut the cube as a request for 256 does.
    BitmapKit kit;
    ColorCube cube;
    cube.Reset();
    for (int half = 0; half < 2; ++half) {
        Palette palette;
        std::vector<uint8_t> pixels(256 * 2);
        for (int k = 0; k < 256; ++k) {
            const int cell = (half * 256 + k) * 61 % CubeHistogram::kCells;
            palette[k] = {static_cast<uint8_t>((cell >> 10 & 31) << 3),
                          static_cast<uint8_t>((cell >> 5 & 31) << 3),
                          static_cast<uint8_t>((cell & 31) << 3), 1};
            pixels[k] = static_cast<uint8_t>(k);
            pixels[256 + k] = static_cast<uint8_t>(k % 7);
        }
        cube.AddBitmap(kit.NewPaletteBitmap(256, 2, pixels, palette));
    }
    const std::vector<Rgb> full = Colours(cube.Quantize(256, 50));
    ASSERT_EQ(256u, full.size());
    for (unsigned count : {257u, 300u, 1000u, 0xFFFFFFFFu})
        EXPECT_EQ(full, Colours(cube.Quantize(count, 50))) << count;
    // A population share past the box list's 300 boxes still gives 256 colours.
    EXPECT_EQ(256, cube.Quantize(1000, 200).Count());
    EXPECT_EQ(256, cube.Quantize(0xFFFFFFFFu, 0xFFFFFFFFu).Count());
}

TEST(ColorCube, ColourListsKeep256AndCopyWhole) {
    ColorList list;
    for (int i = 0; i < 300; ++i)
        list.Add({static_cast<uint8_t>(i), 1, 2});
    EXPECT_EQ(256, list.Count());
    EXPECT_EQ(255, list[255].r);
    ColorList copy(list);
    ColorList assigned;
    assigned.Add({9, 9, 9});
    assigned = copy;
    ColorList& self = assigned;
    assigned = self;
    EXPECT_EQ(Colours(list), Colours(copy));
    EXPECT_EQ(Colours(list), Colours(assigned));
}

} // namespace
